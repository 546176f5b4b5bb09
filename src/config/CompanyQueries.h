#pragma once
// What the configuration records ask about the player's company (its level, researched
// foods, task progress, an owned route). The data model implements it and registers it
// at start; until then every answer is "nothing": level 0, no food, no route.

#include <cstdint>
#include <optional>
#include <vector>

namespace config {

struct MainTaskConfig;

// The facts of one owned route that skill conditions test.
struct OwnedRouteFacts {
    int32_t configId = 0;  // the route's `type`
    int32_t level = 0;
    int32_t cityWeather = 0;
    int32_t airplaneLevel = 0;
    std::vector<int32_t> foodIds;
};

class CompanyQueries {
public:
    virtual ~CompanyQueries() = default;

    virtual int32_t CompanyLevel() const = 0;
    virtual bool IsFoodResearched(int32_t foodId) const = 0;
    virtual int32_t MainTaskProgress(const MainTaskConfig& task) const = 0;
    virtual std::optional<OwnedRouteFacts> FindOwnedRoute(int32_t routeType) const = 0;

    // The registered company, or one that answers "nothing".
    static const CompanyQueries& Current();
    static void SetCurrent(const CompanyQueries* company);
};

}  // namespace config
