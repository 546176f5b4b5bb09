// Cost of drawing the 3D scene: the scene pass over N boxes, up to 10,000 (projection,
// clipping, shading and the painter's sort) on a canvas that draws nothing, the same on
// SDL's software renderer at 1280 x 720, and ray casts against N box colliders. The
// boxes stand on a square grid 1.5 units apart under a camera that shows some 70 x 40
// units, so the larger scenes reach well beyond the view. A steady scene must draw
// without allocating.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/DirectionalLight.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/Physics.h"
#include "engine/view3d/SceneRenderer.h"
#include "support/CountingAllocator.h"
#include "support/NullCanvas.h"

namespace {

using namespace engine;
using bench::NullCanvas;

// An airport-like view: an orthographic camera looking down at a ground quad with
// `boxes` boxes (each with a collider) on a square grid.
void BuildScene(int boxes) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({-30, 36, -30});
    eye->transform().SetEulerAngles({40, 45, 0});
    eye->AddComponent<Camera>()->orthographicSize = 20;
    GameObject::Create("Sun")->AddComponent<DirectionalLight>()->transform().SetEulerAngles({55, -35, 0});
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetEulerAngles({90, 0, 0});
    ground->transform().SetLocalScale({120, 120, 1});
    auto* quad = ground->AddComponent<MeshRenderer>();
    quad->shape = MeshRenderer::Shape::Quad;
    quad->sortingOrder = -1;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxes))));
    for (int i = 0; i < boxes; ++i) {
        GameObject* box = GameObject::Create("Box" + std::to_string(i));
        box->transform().SetPosition({(i % side - side / 2) * 1.5f, 0.5f, (i / side - side / 2) * 1.5f});
        box->AddComponent<MeshRenderer>()->color = Color::Rgb255(200, 180 + i % 60, 150);
        box->AddComponent<BoxCollider>();
    }
    Engine::Instance().StepFrames(2);
}

template <typename C>
void RunDraw(benchmark::State& state, C& canvas) {
    BuildScene(static_cast<int>(state.range(0)));
    SceneRenderer::Draw(canvas);  // warm: buffers reach their size
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        SceneRenderer::Draw(canvas);
        allocations += scope.Count();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    Engine::Instance().Reset();
}

void BM_ScenePassNullCanvas(benchmark::State& state) {
    NullCanvas canvas;
    RunDraw(state, canvas);
    state.counters["vertices/frame"] = benchmark::Counter(static_cast<double>(canvas.vertices) / (state.iterations() + 1));
}
BENCHMARK(BM_ScenePassNullCanvas)->Arg(100)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ScenePassSoftwareCanvas(benchmark::State& state) {
    std::string error;
    auto canvas = SdlCanvas::CreateOffscreen(1280, 720, &error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunDraw(state, *canvas);
}
BENCHMARK(BM_ScenePassSoftwareCanvas)->Arg(100)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RaycastBoxes(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)));
    Camera* camera = Camera::Main();
    int64_t allocations = 0;
    int hits = 0;
    float x = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        RaycastHit hit;
        x = std::fmod(x + 37.0f, 1280.0f);
        hits += Physics::Raycast(camera->ScreenPointToRay({x, 360, 0}), hit) ? 1 : 0;
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs/ray"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    Engine::Instance().Reset();
}
BENCHMARK(BM_RaycastBoxes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
