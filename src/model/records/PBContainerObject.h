#pragma once
// Objects placed in the airport (desks, gates, building parts) with the levels of their
// child items and the routes they serve, and the saved form of one airplane.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace model {

class PBContainerObject {
public:
    using IsSavedRecord = void;

    int32_t type = 0;   // object configuration id; also its key in the company's objects
    int32_t level = 0;  // the level row (type, level) describes it
    std::map<int32_t, int32_t> children;  // child item type -> level; empty when absent
    std::vector<int32_t> paramList;       // route configuration ids it serves

    int32_t GetChildLevel(int32_t childType) const;
    bool ServesRoute(int32_t routeId) const;
    // Ids of the served routes that have a configuration, in order; none when the object
    // serves no route.
    std::optional<std::vector<int32_t>> GetServedRouteIds() const;
    // "flight name and time - route name" for every activated flight of the served
    // routes; none when the object serves no route.
    std::optional<std::vector<std::string>> GetServedFlightLines() const;

    // Objects whose served routes follow from their level row's gate numbers.
    static bool ServesByGate(int32_t objectType);

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("type", r.type);
        v("level", r.level);
        v("children", r.children);
        v("paramList", r.paramList);
    }
};

class AirplaneRecord {
public:
    using IsSavedRecord = void;

    int32_t id = 0;
    int32_t airplaneId = 0;  // airplane configuration id; also its key in the company's airplanes
    int32_t spareA = 0;
    int32_t spareB = 0;
    int32_t state = 0;
    int32_t spareC = 0;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("id", r.id);
        v("airplaneId", r.airplaneId);
        v("spareA", r.spareA);
        v("spareB", r.spareB);
        v("state", r.state);
        v("spareC", r.spareC);
    }
};

}  // namespace model
