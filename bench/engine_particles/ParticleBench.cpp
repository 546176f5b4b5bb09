// Cost of particle effects per frame: 1, 10 and 100 systems of some 60 live particles
// each, stepped by the frame loop and drawn, in a UI (the UI pass) and in front of a
// scene camera (the scene pass), on a canvas that records nothing. Reported: time per
// system and heap allocations per frame, which a steady effect must keep at 0.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

void AddSystem(GameObject& parent, int index) {
    GameObject* fx = GameObject::Create("Fx" + std::to_string(index), &parent);
    fx->transform().SetLocalPosition({static_cast<float>(index % 10) * 0.5f - 2.5f, static_cast<float>(index / 10) * 0.3f - 1.5f, 0});
    auto* system = fx->AddComponent<ParticleSystem>();
    system->SetCapacity(ParticleSystem::kDefaultCapacity);
    system->rateOverTime = 40;
    system->startLifetime = 1.5f;
    system->startSpeed = 0.3f;
    system->startSize = 0.05f;
    system->startSizeRandom = 0.5f;
    system->shape = ParticleSystem::Shape::Circle;
    system->gravityModifier = 0.02f;
}

template <typename Draw>
void RunFrames(benchmark::State& state, GameObject& parent, Draw&& draw) {
    const int systems = static_cast<int>(state.range(0));
    for (int i = 0; i < systems; ++i) AddSystem(parent, i);
    RecordingCanvas canvas;
    canvas.SetRecording(false);
    // Two seconds: every pool at its steady count, every buffer at its size.
    for (int i = 0; i < 120; ++i) {
        Engine::Instance().Step(1.0f / 60);
        draw(canvas);
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        Engine::Instance().Step(1.0f / 60);
        draw(canvas);
        allocations += scope.Count();
    }
    int live = 0;
    for (const ParticleSystem* s : ParticleSystem::All()) live += s->ParticleCount();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    state.counters["particles"] = benchmark::Counter(live);
    state.counters["time/system"] =
        benchmark::Counter(systems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Instance().Reset();
}

void BM_UiParticles(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UiRoot>();
    RunFrames(state, *root, [](Canvas& canvas) { UiRenderer::Draw(canvas); });
}
BENCHMARK(BM_UiParticles)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SceneParticles(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 3;
    GameObject* holder = GameObject::Create("Effects");
    RunFrames(state, *holder, [](Canvas& canvas) { SceneRenderer::Draw(canvas); });
}
BENCHMARK(BM_SceneParticles)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
