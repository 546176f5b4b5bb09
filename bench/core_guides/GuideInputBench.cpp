// A guide step's input restriction over the whole UI: RestrictInputToTarget (only the
// target's colliders answer; a step that blocks everything runs it every frame) and
// RestoreInput, over 200 and over 2,000 box colliders below the UI root, side by side in
// one run. Reported per collider ("ns/collider") and per call ("allocs/call", after a
// first warm call). The UI root is looked up by name once: after the warm call it is
// renamed, and the calls must still reach its colliders.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/guides/GuideManager.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Panel.h"
#include "support/CountingAllocator.h"
#include "ui/framework/frames/GuiManager.h"

namespace {

// Frames of 20 rows under the UI root, each row a button with a collider and a child
// label; the target is the first frame's first row.
engine::Transform* BuildUi(int colliders) {
    engine::Log::SetStderr(false);
    engine::Engine::Instance().Reset();
    engine::GameObject* root = engine::GameObject::Create(std::string(ui::GuiManager::kUiRootName));
    root->AddComponent<engine::Panel>();
    engine::Transform* target = nullptr;
    constexpr int kRowsPerFrame = 20;
    for (int f = 0; f * kRowsPerFrame < colliders; ++f) {
        engine::GameObject* frame = engine::GameObject::Create("Frame" + std::to_string(f), root);
        frame->AddComponent<engine::Panel>()->SetDepth(10 + f);
        engine::GameObject* window = engine::GameObject::Create("Window", frame);
        for (int r = 0; r < kRowsPerFrame && f * kRowsPerFrame + r < colliders; ++r) {
            engine::GameObject* row = engine::GameObject::Create("Row" + std::to_string(r), window);
            row->AddComponent<engine::BoxCollider>();
            engine::GameObject::Create("Label", row);
            if (!target) target = &row->transform();
        }
    }
    return target;
}

void Run(benchmark::State& state, bool restrict) {
    const int colliders = static_cast<int>(state.range(0));
    engine::Transform* target = BuildUi(colliders);
    {
        core::GuideManager guides;
        // The first calls find the UI root and warm up.
        guides.RestrictInputToTarget(target, false);
        guides.RestoreInput();
        engine::GameObject* root = engine::GameObject::Find(ui::GuiManager::kUiRootName);
        root->SetName("Renamed UI Root");
        engine::BoxCollider* other = root->transform().Find("Frame0/Window/Row1")->gameObject().GetComponent<engine::BoxCollider>();
        int64_t allocations = 0;
        double seconds = 0;
        for (auto _ : state) {
            bench::AllocationScope scope;
            const auto start = std::chrono::steady_clock::now();
            if (restrict) guides.RestrictInputToTarget(target, false);
            else guides.RestoreInput();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += scope.Count();
        }
        guides.RestrictInputToTarget(target, false);
        if (other->Enabled()) state.SkipWithError("the UI root was looked up again by name");
        state.counters["ns/collider"] =
            benchmark::Counter(seconds * 1e9 / colliders, benchmark::Counter::kAvgIterations);
        state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
    engine::Engine::Instance().Reset();
}

void BM_RestrictInputToTarget(benchmark::State& state) { Run(state, true); }
void BM_RestoreInput(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_RestrictInputToTarget)->Arg(200)->Arg(2000);
BENCHMARK(BM_RestoreInput)->Arg(200)->Arg(2000);

}  // namespace
