// One frame of the world map: the city labels (their rings running) over the map and the
// fly-by flying along its path with its camera, stepped by the engine and drawn by the
// scene pass onto a canvas that keeps nothing. Run with 0, 1 and 18 labels side by side;
// the last entry reports what a label costs with 1 and with 18 on the map and their ratio
// ("per_label_ratio", expected within 1.5), and every entry its allocations per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/pathfinding/BezierPath.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "scene/AirplaneMovers.h"
#include "scene/CityMapLabel.h"
#include "scene/SceneBehaviours.h"
#include "support/CountingAllocator.h"
#include "support/NullCanvas.h"

namespace {

using namespace engine;
using bench::NullCanvas;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmFrames = 120;

// The map as the level lays it out: its camera, the labels' parent, the labels (each
// with its ring running) and the fly-by on its path.
scene::AirplaneFlyby* BuildMap(int labels) {
    Log::SetStderr(false);
    Files::SetContentDir(AIRPORT_DATA_DIR);
    static bool registered = false;
    if (!registered) {
        scene::RegisterSceneBehaviours();
        registered = true;
    }
    Engine::Instance().Reset();
    Camera::SetScreenSize(1280, 720);
    GameObject* eye = GameObject::Create("MapCamera");
    eye->transform().SetPosition({-499, 7, -0.54f});
    eye->transform().SetEulerAngles({90, 0, 0});
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = false;
    GameObject* marks = GameObject::Create("CityMarks");
    marks->transform().SetPosition({-501.3f, 0, -0.75f});
    marks->transform().SetLocalScale({0.008f, 0.008f, 0.008f});
    for (int i = 0; i < labels; ++i) {
        GameObject* copy = Templates::Instantiate(scene::CityMapLabel::kTemplate, marks);
        auto* label = copy ? copy->GetComponent<scene::CityMapLabel>() : nullptr;
        if (!label) return nullptr;
        label->Init("City " + std::to_string(i + 1), i + 1, nullptr, 0);
        label->ShowProgress();
        copy->transform().SetLocalScale({-0.3f, -0.3f, 0.05f});
        copy->transform().SetLocalPosition({-420.0f + 80.0f * static_cast<float>(i), 0.01f, (i % 5 - 2) * 120.0f});
        copy->transform().SetLocalEulerAngles({90, 0, 0});
    }
    GameObject* pathObject = GameObject::Create("FlybyPath");
    auto* path = pathObject->AddComponent<PathCreator>();
    path->path.SetAnchors({{-508, 1.5f, 2.5f}, {-503, 1.8f, 3.1f}, {-497, 2.2f, 2.2f}, {-488, 2.8f, 2.9f}});
    GameObject* flybyCamera = GameObject::Create("FlybyCamera");
    flybyCamera->transform().SetPosition({-508, 8, 2});
    GameObject* plane = GameObject::Create("AirplaneFlyby");
    plane->transform().SetPosition({-508, 1.5f, 2.5f});
    plane->transform().SetLocalScale({0.08f, 0.08f, 0.08f});
    auto* flyby = plane->AddComponent<scene::AirplaneFlyby>();
    flyby->pathCreatorIn = path;
    flyby->camTrans = flybyCamera;
    if (GameObject* model = Templates::Instantiate("scene_airplane_1", plane)) flyby->airplanes.emplace_back(model);
    Engine::Instance().StepFrames(1);
    flyby->StartFlyby(1);
    return flyby;
}

std::map<int, double>& NanosPerFrame() {
    static std::map<int, double> figures;
    return figures;
}

void BM_WorldMapFrame(benchmark::State& state) {
    const int labels = static_cast<int>(state.range(0));
    scene::AirplaneFlyby* flyby = BuildMap(labels);
    if (!flyby) {
        state.SkipWithError("the label template did not load");
        return;
    }
    NullCanvas canvas;
    auto frame = [&] {
        if (!flyby->Running()) flyby->StartFlyby(1);
        Engine::Instance().Step(kDt);
        SceneRenderer::Draw(canvas);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    int64_t allocations = 0;
    double nanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench::AllocationScope scope;
        frame();
        allocations += scope.Count();
        nanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    NanosPerFrame()[labels] = nanos / static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["labels"] = labels;
    Engine::Instance().Reset();
}
BENCHMARK(BM_WorldMapFrame)->Arg(0)->Arg(1)->Arg(18)->Unit(benchmark::kMicrosecond);

// What a label adds to the frame, with one on the map and with eighteen.
void BM_WorldMapCostPerLabel(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NanosPerFrame().size());
    auto& f = NanosPerFrame();
    if (!f.contains(0) || !f.contains(1) || !f.contains(18)) {
        state.SkipWithError("run the frame entries first");
        return;
    }
    const double one = f[1] - f[0];
    const double eighteen = (f[18] - f[0]) / 18.0;
    state.counters["ns/label(1)"] = one;
    state.counters["ns/label(18)"] = eighteen;
    state.counters["per_label_ratio"] = one > 0 ? eighteen / one : 0;
}
BENCHMARK(BM_WorldMapCostPerLabel)->Iterations(1);

}  // namespace
