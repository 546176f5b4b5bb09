// One game minute of a busy company: 20 routes with 5 flights each move through their
// daily cycle (the company's minute step runs every activated flight's UpdateStatus).
// The save sink and the airport scene are stand-ins that do nothing: the company saves
// on every status change, and the disk write is not what this measures. Each iteration
// is one minute of a simulated game day (the day rollover at 01:00 included), so every
// status change of the cycle is measured; the minute must not touch the heap.

#include <memory>

#include <benchmark/benchmark.h>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/ModelCompanyQueries.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"
#include "support/CountingAllocator.h"

namespace {

using namespace model;

constexpr int kRoutes = 20;
constexpr int kFlightsPerRoute = 5;
// Route ids run from 20001 to 20020. BuildBundle and BuildGame both count up from here, so a
// route's record finds its configuration by id.
constexpr int kFirstRoute = 20001;

// Counts the requests, so the benchmark can report how often a minute asks for a save.
struct NoSaves : ISaveSink {
    int64_t saves = 0;
    void SaveUser() override { ++saves; }
};

// An airport whose passengers appear at once and board when told.
struct StandInScene : IAirportScene {
    bool Exists() const override { return true; }
    bool IsInitialized() const override { return true; }
    // Only the arrivals change here; GameMinute moves them on board.
    void SpawnPassengers(PBFlight& flight, int32_t count) override { flight.passengerCount += count; }
};

// The configuration that BuildGame's records refer to. Ids and levels must agree between the two:
// city 1, airplane level 1, the route ids and the employees' character ids.
std::unique_ptr<config::PBConf> BuildBundle() {
    auto conf = std::make_unique<config::PBConf>();
    config::CityConfig city;
    city.id = 1;
    city.climate = 1;
    conf->allCities.push_back(city);
    config::ObjectConfig airplane;
    airplane.id = config::ids::kAirplane;
    conf->allObjects.push_back(airplane);
    config::ObjectLevelConfig row;
    row.objectId = config::ids::kAirplane;
    row.level = 1;
    row.attr1Kind = 3;
    row.attr1Value = 40;
    row.attr3Value = 3;
    conf->allObjectLevels.push_back(row);
    config::SkillConfig skill;
    skill.type = 1;
    skill.level = 1;
    skill.effectKind = 1;
    skill.routeBound = true;
    skill.value = 4;
    skill.conditionKind = 6;  // on airplane level 1
    skill.conditionValues = {1};
    conf->skills.push_back(skill);
    for (int i = 0; i < kRoutes; ++i) {
        config::RouteConfig route;
        route.id = kFirstRoute + i;
        route.cityId = 1;
        route.ticketPrice = 100;
        route.basePassengerFlow = 150;
        // Gates 1 to 4, five routes each.
        route.gateNumber = 1 + i % 4;
        // The same hours as BuildGame gives its flights with 5 + 3 * f; change both together.
        route.takeOffHours = {5, 8, 11, 14, 17};
        route.open = true;
        conf->allRoutes.push_back(route);
        for (int job = 0; job < 2; ++job) {
            config::PeopleConfig person;
            // Job 0 is the pilot, 11000 + i, and job 1 the hostess, 12000 + i. BuildGame uses the
            // same formula for characterId.
            person.id = (job == 0 ? 11000 : 12000) + i;
            person.type = job;
            person.strength = 20;
            person.charm = 20;
            person.stemina = 30;
            person.skills = {1};
            conf->peoples.push_back(person);
        }
    }
    return conf;
}

std::unique_ptr<PBViewUser> BuildGame() {
    auto user = std::make_unique<PBViewUser>();
    user->myCompany = std::make_unique<PBViewCompany>();
    PBViewCompany& company = *user->myCompany;
    company.currentLevel = 3;
    for (int i = 0; i < kRoutes; ++i) {
        auto route = std::make_unique<PBRoute>();
        route->type = kFirstRoute + i;
        route->level = 1;
        route->airplaneLevel = 1;
        route->seatLeve = 1;
        route->cityWeather = 1;
        route->cityUpgradableItems = {0, 0, 0, 0};
        for (int job = 0; job < 2; ++job) {
            // The company owns the employee and the route keeps a plain pointer. The pointer is
            // taken before the move into allEmployees, and it stays good when that vector grows,
            // because only the owning pointers move.
            auto e = std::make_unique<PBViewEmployee>();
            e->characterId = (job == 0 ? 11000 : 12000) + i;
            e->type = job;
            e->maxMood = 30;
            e->curMood = 30;
            (job == 0 ? route->pilot : route->hostress) = e.get();
            e->routeId = route->type;
            company.allEmployees.push_back(std::move(e));
        }
        for (int f = 0; f < kFlightsPerRoute; ++f) {
            auto flight = std::make_unique<PBFlight>();
            // One counter for the whole company, so the 100 flights have distinct ids.
            flight->id = ++company.lastFlightId;
            flight->routeType = route->type;
            flight->flightIdx = f;
            flight->name = "Flight";
            flight->takeOffHour = 5 + 3 * f;
            flight->bActivated = true;
            route->flights.push_back(std::move(flight));
        }
        company.allRoutes.push_back(std::move(route));
    }
    return user;
}

// Registers the addresses of its own members with process-wide services, so only one may exist at
// a time and it must outlive every use of them. Its unique_ptr member rules out copies, which
// would leave those addresses pointing at the wrong object.
struct Game {
    config::ConfigDatabase db;
    services::GameClock clock;
    ModelCompanyQueries companyQueries;
    NoSaves saves;
    StandInScene scene;
    std::unique_ptr<PBViewUser> user;
    int32_t minute = 0;  // game minutes since 00:00 of day 0

    Game() {
        db.Build(BuildBundle());
        config::ConfigDatabase::SetShared(&db);
        user = BuildGame();
        ModelServices::SetUser(user.get());
        ModelServices::SetClock(&clock);
        ModelServices::SetSaveSink(&saves);
        ModelServices::SetScene(&scene);
        config::CompanyQueries::SetCurrent(&companyQueries);
        // Comes last, once the configuration, user, clock, save sink and scene are all registered
        // for the routes to use.
        for (auto& route : user->myCompany->allRoutes) route->StartNewDay();
    }
    // The body runs before the members are destroyed, so no service is left pointing at a dead
    // one.
    ~Game() {
        ModelServices::Reset();
        config::CompanyQueries::SetCurrent(nullptr);
        config::ConfigDatabase::SetShared(nullptr);
    }

    // The clock's minute, the day's rollover at 01:00, then the company's minute step.
    void GameMinute() {
        ++minute;
        // Minute 1500, for example, gives 60, which is 01:00 on day 1. The clock is set before
        // anything else, so the whole step sees the new time.
        const int32_t ofDay = minute % 1440;
        clock.SetCalendar(1, 1, 1, minute / 1440, ofDay / 60, ofDay % 60);
        PBViewCompany& company = *user->myCompany;
        // The rollover precedes the status updates, so flights are updated against the new day in
        // the same minute.
        if (ofDay == 60)
            for (auto& route : company.allRoutes) route->StartNewDay();
        for (auto& route : company.allRoutes) {
            if (route->type == company.routeInRepair) continue;
            for (auto& flight : route->flights) {
                if (!flight->bActivated) continue;
                // Updated first, so the boarding check below sees this minute's status. A 5
                // o'clock flight boards at minute 300 - 20 = 280, or 04:40. The exact comparison
                // works because time moves by one minute per call and so cannot skip that value.
                flight->UpdateStatus();
                // Everyone who came boards 20 minutes before take-off.
                if (flight->status == FlightStatus::Boarding &&
                    clock.Hour() * 60 + clock.Minute() == flight->takeOffHour * 60 - 20)
                    flight->passengerOnBoard = flight->passengerCount;
            }
        }
    }
};

void BM_GameMinute(benchmark::State& state) {
    Game game;
    // Ends at minute 2880, midnight, so the measured part starts on a day boundary.
    for (int i = 0; i < 1440 * 2; ++i) game.GameMinute();  // warm up: two whole days
    // Saves made while warming up are subtracted from the reported rate.
    const int64_t savesBefore = game.saves.saves;
    int64_t takeOffs = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        game.GameMinute();
        // Makes the compiler treat the records as read, so their updates cannot be dropped.
        benchmark::ClobberMemory();
    }
    // Read straight after the loop, before the counters below can add allocations of their own.
    const int64_t allocated = allocations.Count();
    // Shows that flights really went through their cycle. Unlike the saves, no value from before
    // the loop is subtracted.
    for (auto& route : game.user->myCompany->allRoutes) takeOffs += route->GetTotalTakeOffs();
    state.counters["allocs_per_minute"] = benchmark::Counter(static_cast<double>(allocated) /
                                                             static_cast<double>(state.iterations()));
    state.counters["saves_per_minute"] = benchmark::Counter(
        static_cast<double>(game.saves.saves - savesBefore) / static_cast<double>(state.iterations()));
    state.counters["take_offs"] = static_cast<double>(takeOffs);
    // A single allocation in the whole run marks it as failed, so a rare one cannot hide in a
    // small average.
    if (allocated != 0) state.SkipWithError("the game minute allocated on the heap");
}
// A fixed count of 7,200 minutes, five whole days, gives every hour the same weight. A count
// chosen by the library could stop partway through a day and shift the averages.
BENCHMARK(BM_GameMinute)->Iterations(1440 * 5);

}  // namespace
