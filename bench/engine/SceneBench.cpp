// Frame cost of the scene runtime. The idle frame (1,000 objects with one ticking
// behaviour each, nothing created or destroyed) must allocate nothing once warm; with
// many behaviours that tick nothing beside it, it must cost about the same.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

constexpr int kObjects = 1000;
constexpr int kWarmUpFrames = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Turns its object a little every frame, like a typical idle animation.
class Spinner : public Behaviour {
protected:
    void Update() override { transform().SetLocalEulerAngles({0, angle_ += 1.0f, 0}); }
    void LateUpdate() override { ++lateTicks_; }
    void FixedUpdate() override { ++fixedTicks_; }

private:
    float angle_ = 0;
    int lateTicks_ = 0;
    int fixedTicks_ = 0;
};

// Does next to nothing, so the frame measures the runtime's own cost per behaviour.
class Ticker : public Behaviour {
protected:
    void Update() override { ++ticks_; }

private:
    int ticks_ = 0;
};

template <typename B = Spinner>
void BuildScene(int objects) {
    Engine::Instance().Reset();
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("Object" + std::to_string(i), i % 2 ? root : nullptr);
        go->AddComponent<B>();
    }
    Engine::Instance().StepFrames(kWarmUpFrames, kFrame);
}

// The measured frames, with the heap allocations they make.
void StepMeasuredFrames(benchmark::State& state) {
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        Engine::Instance().Step(kFrame);
        allocations += scope.Count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_IdleFrameBare(benchmark::State& state) {
    Log::SetStderr(false);
    BuildScene<Ticker>(static_cast<int>(state.range(0)));
    StepMeasuredFrames(state);
    Engine::Instance().Reset();
}

void BM_IdleFrame(benchmark::State& state) {
    Log::SetStderr(false);
    BuildScene(static_cast<int>(state.range(0)));
    StepMeasuredFrames(state);
    state.counters["objects"] = static_cast<double>(state.range(0));
    Engine::Instance().Reset();
}

// Does nothing per frame, like a renderer or a collider: the frame loop must not visit it.
class Passive : public Behaviour {
public:
    int data[4] = {};
};

// Objects shaped like a crowd: a dozen behaviours each, one of which ticks. The frame
// costs about what the ticking ones cost, whatever the number of passive ones, and
// grows with the objects, not faster.
void BM_IdleFrameMostlyPassive(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    constexpr int kPassivePerObject = 11;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("Walker" + std::to_string(i));
        for (int p = 0; p < kPassivePerObject / 2; ++p) go->AddComponent<Passive>();
        go->AddComponent<Ticker>();
        for (int p = kPassivePerObject / 2; p < kPassivePerObject; ++p) go->AddComponent<Passive>();
    }
    Engine::Instance().StepFrames(kWarmUpFrames, kFrame);
    StepMeasuredFrames(state);
    state.counters["seconds_per_object"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    Engine::Instance().Reset();
}

// The same frame with a task waiting on a timer on every root object: the scheduler's
// steady state must not allocate either.
void BM_FrameWithTimers(benchmark::State& state) {
    Log::SetStderr(false);
    BuildScene(static_cast<int>(state.range(0)));
    struct Waiter : Behaviour {
        Task Loop() {
            for (;;) co_await WaitSeconds(0.5f);
        }
    };
    for (auto& root : Scene::Current().Roots()) {
        auto* waiter = root->AddComponent<Waiter>();
        waiter->StartTask(waiter->Loop());
    }
    Engine::Instance().StepFrames(kWarmUpFrames * 10, kFrame);
    StepMeasuredFrames(state);
    Engine::Instance().Reset();
}

}  // namespace

BENCHMARK(BM_IdleFrame)->Arg(kObjects);
BENCHMARK(BM_IdleFrameBare)->Arg(kObjects);
BENCHMARK(BM_FrameWithTimers)->Arg(kObjects);
BENCHMARK(BM_IdleFrameMostlyPassive)->Arg(1000)->Arg(5000);
