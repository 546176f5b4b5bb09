/*
 * Answers which routes a placed airport object serves and which flights that comes to. For the
 * types in ServesByGate, the configured level row and the route's gate number decide; for the
 * others, the object's own saved list of route ids does. The lists of ids and flight lines are
 * built from the saved list alone, whatever the type.
 */
#include "model/records/PBContainerObject.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/ModelServices.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"

namespace model {
namespace {

bool Contains(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Level 0 stands for a child that is not there; the lookup does not add an entry.
int32_t PBContainerObject::GetChildLevel(int32_t childType) const {
    auto it = children.find(childType);
    return it == children.end() ? 0 : it->second;
}

bool PBContainerObject::ServesByGate(int32_t objectType) {
    namespace ids = config::ids;
    return objectType == ids::kSecurityCheck || objectType == ids::kWaitingBenches ||
           objectType == ids::kBoardingPoint || (objectType >= ids::kFirstShop && objectType <= ids::kLastAirportObject);
}

bool PBContainerObject::ServesRoute(int32_t routeId) const {
    if (ServesByGate(type)) {
        const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
        const config::ObjectLevelConfig* row = db.GetObjectLevel(type, level);
        const config::RouteConfig* route = db.GetRoute(routeId);
        if (row == nullptr || route == nullptr) return false;
        // The row's paramList holds gate numbers, while the object's own list of the same name
        // holds route ids. With 1 and 2 in the row, a route at gate 2 is served and one at gate 3
        // is not.
        return Contains(row->paramList, route->gateNumber);
    }
    return Contains(paramList, routeId);
}

std::optional<std::vector<int32_t>> PBContainerObject::GetServedRouteIds() const {
    // No value means no route is assigned; an empty list means routes are assigned but none has a
    // configuration.
    if (paramList.empty()) return std::nullopt;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    std::vector<int32_t> ids;
    for (int32_t routeId : paramList) {
        if (const config::RouteConfig* route = db.GetRoute(routeId)) ids.push_back(route->id);
    }
    return ids;
}

std::optional<std::vector<std::string>> PBContainerObject::GetServedFlightLines() const {
    if (paramList.empty()) return std::nullopt;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const PBViewCompany* company = ModelServices::LiveCompany();
    std::vector<std::string> lines;
    for (int32_t routeId : paramList) {
        const config::RouteConfig* routeConfig = db.GetRoute(routeId);
        if (routeConfig == nullptr) continue;
        const PBRoute* route = company ? company->FindRoute(routeId) : nullptr;
        // Without a live company every route is skipped here, so the result is an empty list, not
        // a missing one.
        if (route == nullptr) continue;
        for (const auto& flight : route->flights) {
            if (!flight->bActivated) continue;
            lines.push_back(flight->GetNameWithTime() + std::string(textkeys::kServedFlightSeparator) +
                            routeConfig->GetName());
        }
    }
    return lines;
}

}  // namespace model
