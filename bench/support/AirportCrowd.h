#pragma once
// The crowded airport the scene and whole-game benchmarks share: check-in flights, every
// facility upgraded to serve them, passengers spread over the spawners, and the crowd count.

#include <cstdint>
#include <vector>

namespace model {
class PBFlight;
class PBViewCompany;
}  // namespace model

namespace bench {

// A new route of the company of the given open-route type, with one flight in check-in
// ("BF" and its number); returns the flight, which the company owns.
model::PBFlight* AddCheckInRoute(model::PBViewCompany& company, int32_t routeType, int32_t flightId, int number);

// What to do with a facility the level already gave a container.
enum class FurnishedFacilities { replace, keep };

// Every facility of the airport scene (desks, benches, shops, conveyors, gates) gets a
// container of the company serving these routes, with the upgrades that open its seats
// and cabins, and applies them.
void ServeEveryRoute(model::PBViewCompany& company, const std::vector<int32_t>& routeTypes,
                     FurnishedFacilities furnished);

// Passengers spawned round-robin at the scene's flight spawners, each for the next flight.
void SpawnRoundRobin(const std::vector<model::PBFlight*>& flights, int passengers);

// The active passengers of the scene by what they are doing.
struct CrowdState {
    int walking = 0;
    int queued = 0;
    int served = 0;
};
CrowdState CountCrowd();

}  // namespace bench
