// A crowd in a scaled-up airport (bench_airport: 24 check-in desks, 12 security desks,
// 12 bench rows, 4 conveyors, 10 shops, 12 boarding gates), 1,000 and then 5,000
// passengers of 12 flights in check-in, stepped at 60 frames a second of simulated time.
// A warm-up at the game's fast speed first spreads the crowd over queues, services,
// seats, shops and wander walks and lets every facility serve for a while (its first
// money popup, bubble and text lookups, the passengers' first long paths: what happens
// once and then never again); then the game speed goes back to normal for the measured
// frames. The save sink is a stub that counts. Each run reports, over its measured frames:
//
//   ms_per_frame             one frame's step (the scene, the passengers, the facilities)
//   median_ms_per_frame      the median frame (what a frame costs while no other program
//                            on the machine holds the caches and memory)
//   ns_per_passenger_frame   the same per passenger
//   instr_per_passenger_frame  user-space instructions per passenger and frame (hardware
//                            counter; -1 where the machine does not give one)
//   allocs_per_frame         heap allocations per frame in that steady state (target 0)
//   saves_per_frame          passenger list writes per frame (at most 1)
//   walking, queued, served  the crowd at the start of the measured frames
//
// CrowdScaling then gives the 5,000 figure over the 1,000 figure for time (mean and
// median frame) and instructions; our target is at most 5.5 (cost grows with the crowd,
// not its square).
// Under callgrind the measured frames of each run are the only instrumented part, each
// dumped on its own ("crowd-1000", "crowd-5000"):
//   valgrind --tool=callgrind --instr-atstart=no ./scene_passengers_bench
// AIRPORT_BENCH_WARMUP and AIRPORT_BENCH_FRAMES change the frame counts (3600 fast frames
// per 1,000 passengers, then 300 normal ones, and 600 measured); a short warm-up serves
// for instruction counts.
// AIRPORT_BENCH_STATES prints the crowd by status and need before the measured frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define AIRPORT_CALLGRIND 1
#endif

#include "config/ConfigDatabase.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "model/ModelServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/SceneBehaviours.h"
#include "scene/passengers/Passenger.h"
#include "scene/passengers/PassengerRecords.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "support/AirportCrowd.h"
#include "support/CountingAllocator.h"
#include "support/InstructionCounter.h"

namespace {

constexpr const char* kLevel = "bench_airport";
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kRoutes = 12;
constexpr int kCompanyLevel = 5;
// Normal-speed frames between the fast warm-up and the measured frames.
constexpr int kSettleFrames = 300;

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    const int n = std::atoi(value);
    return n > 0 ? n : fallback;
}

struct StubSaves : model::ISaveSink {
    int64_t users = 0;
    int64_t passengers = 0;
    void SaveUser() override { ++users; }
    void SavePassengers() override { ++passengers; }
};

// The game's data, texts and behaviours, loaded once.
void LoadGameDataOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::Files::SetContentDir(AIRPORT_DATA_DIR);
    engine::Files::SetDataDir("/tmp");
    engine::Log::SetStderr(false);
    engine::Preferences::UseMemory();
    static config::ConfigDatabase db;
    db.Reload();
    config::ConfigDatabase::SetShared(&db);
    static services::Localization texts(services::LanguageIds::Lang2);
    texts.LoadJson();
    services::Localization::SetShared(&texts);
    scene::RegisterSceneBehaviours();
}

// One airport with its crowd.
class Airport {
public:
    explicit Airport(int passengers) {
        LoadGameDataOnce();
        engine::Random::Shared().Seed(2024);
        engine::Engine::Instance().Reset();
        engine::ObjectPool::Shared().Clear();
        scene::Passenger::ResetShared();
        scene::PassengerRecords::SetStandIn(&records_);
        MakeCompany();
        model::ModelServices::SetUser(user_.get());
        model::ModelServices::SetClock(&clock_);
        model::ModelServices::SetSaveSink(&saves_);
        engine::Levels::LoadNow(kLevel);
        Frame();  // facilities and spawners register as they start
        bench::ServeEveryRoute(*user_->myCompany, routeTypes_, bench::FurnishedFacilities::replace);
        bench::SpawnRoundRobin(flights_, passengers);
    }
    ~Airport() {
        engine::Engine::Instance().Reset();
        engine::ObjectPool::Shared().Clear();
        scene::Passenger::ResetShared();
        scene::PassengerRecords::SetStandIn(nullptr);
        model::ModelServices::Reset();
    }

    void Frame() { engine::Engine::Instance().Step(kFrameSeconds); }
    int Passengers() const {
        const scene::AirportSceneManager* m = scene::AirportSceneManager::Instance();
        return m ? m->PassengerCount() : 0;
    }
    const StubSaves& Saves() const { return saves_; }
    // The game's speed mode, as the time acceleration sets it.
    void SetSpeed(int32_t speed) {
        clock_.SetSpeed(speed);
        if (scene::AirportSceneManager* m = scene::AirportSceneManager::Instance()) m->AdjustPassengerSpeeds();
    }
    bench::CrowdState State() const { return bench::CountCrowd(); }
    // What the crowd is doing: passengers by status and by need.
    void PrintStates() const {
        std::map<int, int> byStatus, byNeed;
        engine::GameObject* parent = engine::GameObject::Find("Passengers", true);
        if (!parent) return;
        for (engine::Transform* child : parent->transform().Children()) {
            auto* p = child->gameObject().GetComponent<scene::Passenger>();
            if (!p || !child->gameObject().ActiveSelf()) continue;
            ++byStatus[p->status];
            ++byNeed[p->currentNeed];
        }
        std::fprintf(stderr, "status:");
        for (auto [k, v] : byStatus) std::fprintf(stderr, " %d=%d", k, v);
        std::fprintf(stderr, "  need:");
        for (auto [k, v] : byNeed) std::fprintf(stderr, " %d=%d", k, v);
        std::fprintf(stderr, "\n");
    }

private:
    void MakeCompany() {
        user_ = std::make_unique<model::PBViewUser>();
        user_->myCompany = std::make_unique<model::PBViewCompany>();
        model::PBViewCompany& company = *user_->myCompany;
        company.currentLevel = kCompanyLevel;
        const auto& open = config::ConfigDatabase::Shared().openRoutes();
        for (int r = 0; r < kRoutes && r < static_cast<int>(open.size()); ++r) {
            const int32_t type = open[static_cast<size_t>(r)]->id;
            flights_.push_back(bench::AddCheckInRoute(company, type, 100 + r, r + 1));
            routeTypes_.push_back(type);
        }
    }

    std::unique_ptr<model::PBViewUser> user_;
    std::vector<model::PBFlight*> flights_;
    std::vector<int32_t> routeTypes_;
    model::PBPassengers records_;
    services::GameClock clock_;
    StubSaves saves_;
};

struct RunFigures {
    double msPerFrame = 0;
    double medianMsPerFrame = 0;
    double instructionsPerFrame = -1;
};
std::map<int, RunFigures>& Figures() {
    static std::map<int, RunFigures> figures;
    return figures;
}

void Crowd(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    // The crowd moves through the same facilities: five times the passengers take five
    // times as long to reach the same stage (busy queues everywhere, every facility used).
    const int warmup = EnvInt("AIRPORT_BENCH_WARMUP", 3600) * crowd / 1000;
    Airport airport(crowd);
    airport.SetSpeed(services::GameClock::kSpeedFast);
    for (int i = 0; i < warmup; ++i) airport.Frame();
    airport.SetSpeed(services::GameClock::kSpeedNormal);
    for (int i = 0; i < kSettleFrames; ++i) airport.Frame();
    const int inScene = airport.Passengers();
    const bench::CrowdState before = airport.State();
    if (std::getenv("AIRPORT_BENCH_STATES")) airport.PrintStates();
    const int64_t savesBefore = airport.Saves().passengers;
    // Each frame is timed on its own as well: on a shared machine some frames wait for
    // memory other programs took, and the median frame is what a frame costs without them.
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    bench::InstructionCounter instructions;
    bench::AllocationScope allocations;
    int64_t frames = 0;
#ifdef AIRPORT_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    instructions.Start();
    const auto start = std::chrono::steady_clock::now();
    auto frameStart = start;
    for (auto _ : state) {
        airport.Frame();
        const auto now = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
        frameStart = now;
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int64_t counted = instructions.Stop();
#ifdef AIRPORT_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::string dump = "crowd-" + std::to_string(crowd);
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
#endif
    const int64_t allocs = allocations.Count();
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["passengers"] = inScene;
    state.counters["walking"] = before.walking;
    state.counters["queued"] = before.queued;
    state.counters["served"] = before.served;
    const double msPerFrame = seconds * 1e3 * perFrame;
    std::sort(frameMs.begin(), frameMs.end());
    const double medianMs = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["median_ms_per_frame"] = medianMs;
    state.counters["ns_per_passenger_frame"] = inScene > 0 ? msPerFrame * 1e6 / inScene : 0;
    state.counters["instr_per_passenger_frame"] =
        counted >= 0 && inScene > 0 ? static_cast<double>(counted) * perFrame / inScene : -1.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) * perFrame;
    state.counters["saves_per_frame"] = static_cast<double>(airport.Saves().passengers - savesBefore) * perFrame;
    Figures()[crowd] = {msPerFrame, medianMs, counted >= 0 ? static_cast<double>(counted) * perFrame : -1.0};
}

void CrowdScaling(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Figures().size());
    const auto& f = Figures();
    auto small = f.find(1000), large = f.find(5000);
    if (small == f.end() || large == f.end()) return;
    if (small->second.msPerFrame > 0) state.counters["time_5000_over_1000"] = large->second.msPerFrame / small->second.msPerFrame;
    if (small->second.medianMsPerFrame > 0)
        state.counters["median_time_5000_over_1000"] = large->second.medianMsPerFrame / small->second.medianMsPerFrame;
    if (small->second.instructionsPerFrame > 0 && large->second.instructionsPerFrame > 0)
        state.counters["instructions_5000_over_1000"] = large->second.instructionsPerFrame / small->second.instructionsPerFrame;
}

}  // namespace

BENCHMARK(Crowd)->Arg(1000)->Arg(5000)->Iterations(EnvInt("AIRPORT_BENCH_FRAMES", 600))->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdScaling)->Iterations(1);
