// Per-frame cost of the reward fly-in and of the HUD's ticker, next to an idle HUD in
// the same run: the main HUD's and resource bar's templates under a UI root, stepped
// 300 frames. Once warm nothing may allocate ("allocs/frame"), and a fly-in makes at
// most 20 icons whatever the amount ("icons": the same for 20 and for 5,000 coins).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "services/util/StateIds.h"
#include "support/CountingAllocator.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UIUtil.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/common/widgets/MessageFeed.h"

namespace {

constexpr int kFrames = 300;

// The game in its airport state, as far as the effects ask.
class AirportHost final : public ui::UiHost {
public:
    int32_t CurrentStateId() const override { return core::StateIds::kScene; }
};
AirportHost gHost;
// Frames of a fly-in before the first icon can land (2 s of flight).
constexpr int kFlightFrames = 110;

// The UI root with the main HUD (its ticker among it) and the resource bar where the
// game puts them.
ui::MessageFeed* SetUpHud() {
    engine::Log::SetStderr(false);
    engine::Files::SetContentDir(AIRPORT_DATA_DIR);
    engine::Engine::Instance().Reset();
    ui::RegisterCommonUiBehaviours();
    ui::UiServices::SetHost(&gHost);
    engine::UiRoot::SetScreenSize(1280, 720);
    engine::GameObject* root = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
    root->AddComponent<engine::UiRoot>();
    engine::Templates::Instantiate("hud_main", root);
    engine::GameObject* frame = engine::GameObject::Create("EmptyFrame", root);
    engine::Templates::Instantiate("res_bar", frame);
    engine::Engine::Instance().StepFrames(2);
    return ui::MessageFeed::Instance();
}

void TearDown() { engine::Engine::Instance().Reset(); }

int CountFlights() {
    int flights = 0;
    for (engine::Transform* child : ui::UiServices::FindUiRoot()->transform().Children())
        flights += child->gameObject().GetComponent<ui::FlyToTarget>() != nullptr;
    return flights;
}

void Report(benchmark::State& state, int64_t allocations, int64_t frames) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}

void BM_IdleHud(benchmark::State& state) {
    SetUpHud();
    engine::Engine::Instance().StepFrames(60);
    int64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        engine::Engine::Instance().StepFrames(kFrames);
        allocations += scope.Count();
        frames += kFrames;
    }
    Report(state, allocations, frames);
    TearDown();
}
BENCHMARK(BM_IdleHud)->Unit(benchmark::kMillisecond);

// The ticker holding 100 queued messages: they scroll, none has left yet in 300 frames.
void BM_FeedWithAHundredMessages(benchmark::State& state) {
    int64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ui::MessageFeed* feed = SetUpHud();
        for (int i = 0; i < 100; ++i) ui::UIUtil::AddScrollMsg("Flight AB" + std::to_string(100 + i) + " has departed", 0);
        engine::Engine::Instance().StepFrames(2);
        state.ResumeTiming();
        bench::AllocationScope scope;
        engine::Engine::Instance().StepFrames(kFrames);
        allocations += scope.Count();
        frames += kFrames;
        state.counters["messages"] = static_cast<double>(feed ? feed->msgList.size() : 0);
        state.PauseTiming();
        TearDown();
        state.ResumeTiming();
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_FeedWithAHundredMessages)->Unit(benchmark::kMillisecond);

// A fly-in of an amount of coins, launched and flown to the end (2.5 s at most): 300
// frames, the first 110 of them with every icon in the air.
void BM_RewardFlyIn(benchmark::State& state) {
    const auto amount = static_cast<int32_t>(state.range(0));
    int64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpHud();
        ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kCoins, amount, {0, 0, 0}, false);
        // The icons are made and start their flights.
        engine::Engine::Instance().StepFrames(2);
        state.counters["icons"] = CountFlights();
        state.ResumeTiming();
        // In flight (none lands before 2 s): the steady state.
        bench::AllocationScope scope;
        engine::Engine::Instance().StepFrames(kFlightFrames);
        allocations += scope.Count();
        frames += kFlightFrames;
        // Landing: each icon goes (the scene's list of objects to destroy may grow once).
        bench::AllocationScope landing;
        engine::Engine::Instance().StepFrames(kFrames - kFlightFrames);
        state.counters["landing allocs"] = static_cast<double>(landing.Count());
        state.counters["icons left"] = CountFlights();
        state.PauseTiming();
        TearDown();
        state.ResumeTiming();
    }
    Report(state, allocations, frames);
}
BENCHMARK(BM_RewardFlyIn)->ArgName("coins")->Arg(20)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
