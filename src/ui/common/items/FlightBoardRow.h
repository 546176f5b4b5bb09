#pragma once
// A row of the flight board: flight code, route, take-off time, status and, while the
// flight is under way, its passengers; rows alternate dark and light backgrounds.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace config {
struct RouteConfig;
}
namespace model {
class PBFlight;
}

namespace ui {

class FlightBoardRow : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FlightBoardRow";
    static constexpr engine::Color kOddRowColor{0.51f, 0.67f, 0.81f, 1};
    static constexpr engine::Color kEvenRowColor{0, 0.33f, 0.56f, 1};

    engine::Ref<engine::Label> lb_code, lb_routeName, lb_takeoffTime, lb_status, lb_passengers;
    engine::Ref<engine::Sprite> sp_bg;
    // The flight shown (owned by its route) and its route's configuration.
    const model::PBFlight* flight = nullptr;
    const config::RouteConfig* routeConfig = nullptr;

    // Shows the flight in row `rowIndex` (0 is the first, dark row).
    void Init(const model::PBFlight* shown, int32_t rowIndex);
    void Refresh();
    // Whether a flight of this status shows its passengers (take-off to landing).
    static bool ShowsPassengers(int32_t status);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    // The route's text of the row: the route configuration's name.
    virtual std::string RouteText() const;
};

// A row of the flight list screen: a flight board row that names the route as the
// company shows it (its display name).
class FlightListRow : public FlightBoardRow {
public:
    static constexpr const char* kTypeName = "FlightListRow";

protected:
    std::string RouteText() const override;
};

}  // namespace ui
