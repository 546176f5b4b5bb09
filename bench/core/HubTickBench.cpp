// Cost of one idle frame of the service hub: every manager registered, the game in a
// state with nothing to do. The frame must allocate nothing.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/states/GameStates.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/CountingAllocator.h"

namespace {

constexpr int kWarmUpFrames = 10;

class IdleHub {
public:
    IdleHub() {
        const auto dir = std::filesystem::temp_directory_path() / "airport-bench-core";
        std::filesystem::create_directories(dir);
        engine::Files::SetDataDir(dir.string());
        engine::Log::SetStderr(false);
        engine::Preferences::UseMemory();
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
        core::GameServices::Create().Initialize();
        // Straight to the airport scene's state: no load or switch under way.
        core::GameServices::World()->Machine().SwitchTo(core::StateIds::kScene);
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }
    ~IdleHub() { core::GameServices::Shutdown(); }

    static void Frame() {
        core::GameServices* hub = core::GameServices::Instance();
        hub->Tick();
        hub->LateTick();
    }
};

void BM_IdleHubTick(benchmark::State& state) {
    IdleHub hub;
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        IdleHub::Frame();
        allocations += scope.Count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("the idle hub frame allocated");
}
BENCHMARK(BM_IdleHubTick);

}  // namespace
