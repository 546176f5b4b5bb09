/*
 * Loads an airport scene for a benchmark and then counts the result. Check-in flights go into the
 * company, facilities get containers listing the route types they serve, and passengers are then
 * spawned for the flights. The company owns the routes, flights and containers, while callers and
 * facilities are handed raw pointers, so the company has to outlive their use. The crowd count
 * reads the scene afresh on each call and changes nothing.
 */
#include "support/AirportCrowd.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/facilities/Facility.h"
#include "scene/facilities/SeatingFacility.h"
#include "scene/facilities/ToiletFacility.h"
#include "scene/passengers/FlightPassengerSpawner.h"
#include "scene/passengers/Passenger.h"

namespace bench {
namespace {

using scene::FacilityCategory;

// A placed-object type whose served routes are its parameter list.
constexpr int kContainerType = 10004;
// Upgrade children that set the tables and cabins of the seating kinds.
constexpr int kQueuePlacesChild = 11001;
constexpr int kArmchairsChild = 11009;
constexpr int kCabinsChild = 11006;
constexpr int kChildLevel = 4;

}  // namespace

model::PBFlight* AddCheckInRoute(model::PBViewCompany& company, int32_t routeType, int32_t flightId, int number) {
    auto route = std::make_unique<model::PBRoute>();
    route->type = routeType;
    route->airplaneLevel = 1;
    route->seatLeve = 1;
    auto flight = std::make_unique<model::PBFlight>();
    flight->id = flightId;
    flight->routeType = route->type;
    flight->name = "BF" + std::to_string(number);
    flight->status = model::FlightStatus::CheckIn;
    flight->bActivated = true;
    // Taken before the moves below empty the unique_ptr. Moving hands over ownership but leaves
    // the flight at the same address, so the pointer stays good while the company keeps the route.
    model::PBFlight* added = flight.get();
    route->flights.push_back(std::move(flight));
    company.allRoutes.push_back(std::move(route));
    return added;
}

void ServeEveryRoute(model::PBViewCompany& company, const std::vector<int32_t>& routeTypes,
                     FurnishedFacilities furnished) {
    scene::AirportSceneManager& manager = *scene::AirportSceneManager::Instance();
    auto& owned = company.allObjects[kContainerType];
    for (FacilityCategory category :
         {FacilityCategory::checkInDesk, FacilityCategory::securityDesk, FacilityCategory::boardingDesk,
          FacilityCategory::bench, FacilityCategory::shop, FacilityCategory::conveyer,
          FacilityCategory::boardingDeskPoint}) {
        for (const auto& ref : manager.FacilitiesOf(category)) {
            scene::Facility* facility = ref.Get();
            if (!facility) continue;
            // With keep, a facility that has a container is left wholly alone, its upgrades
            // included. With replace it gets a new one, and nothing is removed from the company's
            // list.
            if (furnished == FurnishedFacilities::keep && facility->GetContainer()) continue;
            auto container = std::make_unique<model::PBContainerObject>();
            container->type = kContainerType;
            // Numbering runs on from the containers of this type already owned: with 3 in the
            // list, the next gets level 4.
            container->level = static_cast<int32_t>(owned.size()) + 1;
            container->paramList = routeTypes;
            if (auto* seating = dynamic_cast<scene::SeatingFacility*>(facility))
                container->children[seating->countEffectType == 1 ? kQueuePlacesChild : kArmchairsChild] = kChildLevel;
            if (dynamic_cast<scene::ToiletFacility*>(facility)) container->children[kCabinsChild] = kChildLevel;
            // The children are filled in before this point so that they are in place for
            // ApplyUpgrades. The later push_back moves only the owner, not the container the
            // facility points to.
            facility->SetContainer(container.get());
            facility->ApplyUpgrades();
            owned.push_back(std::move(container));
        }
    }
}

void SpawnRoundRobin(const std::vector<model::PBFlight*>& flights, int passengers) {
    std::vector<scene::FlightPassengerSpawner*> spawners;
    if (engine::GameObject* holder = engine::GameObject::Find("Spawners", true))
        for (engine::Transform* child : holder->transform().Children())
            if (auto* s = child->gameObject().GetComponent<scene::FlightPassengerSpawner>()) spawners.push_back(s);
    // Also keeps the remainders below from dividing by zero.
    if (spawners.empty() || flights.empty()) return;
    // The two indexes wrap separately: with 4 spawners and 6 flights, passenger 5 goes to spawner
    // 1 and flight 5, and passenger 12 starts again at spawner 0 and flight 0.
    for (int i = 0; i < passengers; ++i)
        spawners[static_cast<size_t>(i) % spawners.size()]->SpawnForFlight(*flights[static_cast<size_t>(i) % flights.size()]);
}

CrowdState CountCrowd() {
    CrowdState crowd;
    engine::GameObject* parent = engine::GameObject::Find("Passengers", true);
    if (!parent) return crowd;
    for (engine::Transform* child : parent->transform().Children()) {
        auto* p = child->gameObject().GetComponent<scene::Passenger>();
        if (!p || !child->gameObject().ActiveSelf()) continue;
        switch (p->status) {
            case scene::CharStatus::moving:
            case scene::CharStatus::wandering: ++crowd.walking; break;
            case scene::CharStatus::inQueue: ++crowd.queued; break;
            case scene::CharStatus::inSerivce:
            case scene::CharStatus::leavingService: ++crowd.served; break;
            // Other states are left out, so the three counts can add up to less than the active
            // passengers.
            default: break;
        }
    }
    return crowd;
}

}  // namespace bench
