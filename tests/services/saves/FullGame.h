#pragma once
// A full game in memory, as a player far into it has one: a player with a company of 20
// routes with 40 flights, 60 staff crewing them (some in two routes' crews), 600 reviews,
// placed objects, kitchen and reports; a game clock; 500 passengers in the airport.
// Shared by the save tests and the save benchmark.

#include <cstdint>
#include <memory>

#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"

namespace saves_test {

struct FullGame {
    static constexpr int kRoutes = 20;
    static constexpr int kFlightsPerRoute = 2;
    static constexpr int kPilots = 30;
    static constexpr int kAttendants = 30;
    static constexpr int kReviewsPerRoute = 30;
    static constexpr int kPassengers = 500;
    static constexpr int32_t kFirstRoute = 20001;
    static constexpr int32_t kFirstPilot = 11001;
    static constexpr int32_t kFirstAttendant = 12001;

    std::unique_ptr<model::PBViewUser> user;
    std::unique_ptr<model::GameTime> time;
    std::unique_ptr<model::PBPassengers> passengers;
};

FullGame MakeFullGame();
std::unique_ptr<model::PBViewUser> MakeFullUser();
std::unique_ptr<model::GameTime> MakeGameTime();
std::unique_ptr<model::PBPassengers> MakePassengers(int count, int flights);

}  // namespace saves_test
