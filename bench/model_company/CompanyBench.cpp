// The company controller in play: 20 routes with 5 flights each (all activated and
// crewed), 60 staff, 4 kitchen lines cooking and passengers in the airport, on the game's
// data set, the flights filling up and flying every game day. The save sink, the screens and the airport scene are stand-ins that do
// nothing (the controller saves every second and the flights on every status change).
//
//   PerSecondStep     the controller's per-second tick alone; it must not touch the heap
//   OneRealSecond/1   one real second driven by the game clock at normal speed:
//                     1 second tick, 20 kitchen steps, 2 game minutes
//   OneRealSecond/4   the same at speed 4: 1 second tick, 83 kitchen steps, 8 game minutes

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "model/ModelCompanyQueries.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "support/CountingAllocator.h"

namespace {

using namespace model;

constexpr int kRoutes = 20;
constexpr int kStaffPerJob = 30;
constexpr int kKitchenLines = 4;
constexpr int kPassengers = 200;
constexpr int64_t kTicksPerMs = engine::DateTime::kTicksPerMillisecond;

struct StubSaves : ISaveSink {
    int64_t writes = 0;
    void SaveUser() override { ++writes; }
    void SavePassengers() override { ++writes; }
};

struct InPlay : ICompanyGame {
    int32_t CurrentStateId() const override { return 5; }
};

// Passengers appear at once and board when called.
struct StandInScene : IAirportScene {
    bool Exists() const override { return true; }
    bool IsInitialized() const override { return true; }
    void SpawnPassengers(PBFlight& flight, int32_t count) override { flight.passengerCount += count; }
    void InformFlightPassengers(PBFlight& flight) override { flight.passengerOnBoard = flight.passengerCount; }
};

struct NoMinuteWork : services::ClockScene {
    void OnGameMinute() override {}
};

class World {
public:
    static World& Get() {
        static World world;
        return world;
    }

    CompanyController& Controller() { return *controller_; }
    services::GameClock& Clock() { return clock_; }
    // Moves the fake wall clock by `ms` and runs one clock frame.
    void Frame(int64_t ms) {
        wallTicks_ += ms * kTicksPerMs;
        clock_.Update();
    }
    void AdvanceTime(int64_t seconds) {
        clock_.SetTimeBase(engine::DateTime(clock_.TimeBase().Ticks() + seconds * engine::DateTime::kTicksPerSecond));
    }

private:
    World() {
        engine::Log::SetStderr(false);
        engine::Preferences::UseMemory();
        engine::Random::Shared().Seed(5);
        engine::DateTime::SetFixedLocalOffset(0);
        engine::DateTime::SetClockSource([this] { return wallTicks_; });
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        config::ConfigDatabase::SetShared(&db_);
        services::Localization::SetShared(&texts_);
        db_.Reload();
        db_.Build(ExtraRoutes());
        config::CompanyQueries::SetCurrent(&companyQueries_);

        clock_.SetScene(&minutes_);
        clock_.Start();
        clock_.SetTimeBase(engine::DateTime(2026, 3, 1, 9, 0, 0));
        ModelServices::SetClock(&clock_);
        ModelServices::SetSaveSink(&saves_);
        ModelServices::SetScene(&scene_);
        CompanyServices::SetGame(&game_);
        registry_.SetClock(&clock_);
        registry_.AddController(std::make_unique<CompanyController>());
        controller_ = dynamic_cast<CompanyController*>(registry_.GetController(ControllerRegistry::kCompanyControllerId));
        controller_->StartNewGame();
        BuildAirline();
    }

    // Two more routes beyond the data set's 18, like its first one.
    static std::unique_ptr<config::PBConf> ExtraRoutes() {
        auto conf = std::make_unique<config::PBConf>();
        const config::RouteConfig* first = config::ConfigDatabase::Shared().GetRoute(config::ids::kFirstRoute);
        for (int id : {20019, 20020}) {
            config::RouteConfig route = *first;
            route.id = id;
            conf->allRoutes.push_back(route);
        }
        return conf;
    }

    void BuildAirline() {
        CompanyController& c = *controller_;
        PBViewCompany& company = c.Company();
        for (const auto& [id, config] : config::ConfigDatabase::Shared().routes())
            if (c.FindRoute(id) == nullptr && static_cast<int>(company.allRoutes.size()) < kRoutes) {
                company.newRouteId = id;
                c.CompleteNewRoute();
            }
        int pilots = 0;
        int attendants = 0;
        for (const auto& [id, person] : config::ConfigDatabase::Shared().people()) {
            int& count = person->type == PBViewEmployee::kPilot ? pilots : attendants;
            if (person->type > PBViewEmployee::kAttendant || count >= kStaffPerJob) continue;
            auto employee = std::make_unique<PBViewEmployee>();
            employee->characterId = id;
            employee->type = person->type;
            // Trained and never tired: every flight of every route flies.
            employee->maxMood = employee->curMood = 1000000;
            employee->trainAddOn = 100;
            company.allEmployees.push_back(std::move(employee));
            ++count;
        }
        // Each route gets the next free pilot and attendant; the other 20 staff stay idle.
        std::vector<PBViewEmployee*> free[2];
        for (auto& e : company.allEmployees) free[e->type].push_back(e.get());
        for (size_t r = 0; r < company.allRoutes.size(); ++r) {
            PBRoute& route = *company.allRoutes[r];
            for (auto& flight : route.flights) flight->bActivated = true;
            route.SetPilot(*free[PBViewEmployee::kPilot][r], 0);
            route.SetAttendant(*free[PBViewEmployee::kAttendant][r], 0);
        }
        company.cash = 1'000'000'000;
        company.currentLevel = 20;
        while (c.GetKitchenLineCount() < kKitchenLines) c.BuyKitchenLine(0, false);
        int food = 1001;
        for (KitchenLine& line : company.kitchenLines) c.Line(line).SwitchFood(food++);
        company.energy = 0;
        company.energyRecoverStartTick = clock_.GetNow().Ticks();
        for (uint32_t i = 1; i <= kPassengers; ++i) {
            PBPassengerInfo passenger;
            passenger.id = i;
            c.Passengers().allInfo[i] = passenger;
        }
    }

    int64_t wallTicks_ = engine::DateTime(2026, 3, 1, 9, 0, 0).Ticks();
    config::ConfigDatabase db_;
    services::Localization texts_{services::LanguageIds::Lang2};
    services::GameClock clock_;
    ModelCompanyQueries companyQueries_;
    NoMinuteWork minutes_;
    StubSaves saves_;
    StandInScene scene_;
    InPlay game_;
    ControllerRegistry registry_;
    CompanyController* controller_ = nullptr;
};

void PerSecondStep(benchmark::State& state) {
    World& world = World::Get();
    CompanyController& controller = world.Controller();
    int64_t allocations = 0;
    for (auto _ : state) {
        world.AdvanceTime(1);
        bench::AllocationScope scope;
        controller.OnSecondTick(1);
        allocations += scope.Count();
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PerSecondStep);

void OneRealSecond(benchmark::State& state) {
    World& world = World::Get();
    world.Clock().SetSpeed(static_cast<int32_t>(state.range(0)));
    // Frames of 12 ms at speed 4 (one kitchen step each), 50 ms at normal speed.
    const int64_t frameMs = state.range(0) == 4 ? 12 : 50;
    const int64_t frames = (1000 + frameMs - 1) / frameMs;
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        for (int64_t i = 0; i < frames; ++i) world.Frame(frameMs);
        allocations += scope.Count();
    }
    state.counters["allocs/second"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["game days"] = static_cast<double>(world.Clock().DayCount());
    int64_t takeOffs = 0;
    for (const auto& route : world.Controller().Company().allRoutes)
        for (const auto& flight : route->flights) takeOffs += flight->totalTakeOffCount;
    state.counters["take-offs"] = static_cast<double>(takeOffs);
}
BENCHMARK(OneRealSecond)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
