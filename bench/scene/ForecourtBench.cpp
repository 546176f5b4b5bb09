// The forecourt's traffic: cars driving their lanes and people standing about, with 4
// and with 40 of each, stepped 600 frames per iteration side by side. Reports the time
// per vehicle and frame (within 1.5x between the two sizes) and the heap allocations per
// frame once every car and person is out (target 0).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "scene/traffic/PeopleSpawner.h"
#include "scene/traffic/Vehicles.h"
#include "support/CountingAllocator.h"

namespace {

using engine::Engine;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerIteration = 600;
// Long enough that no car reaches its end while measured (8 units a second at most).
constexpr float kLaneLength = 1.0e6f;

void BuildForecourt(int count) {
    Engine::Instance().Reset();
    engine::Templates::Register("bench_car", engine::Json::parse(R"({"name": "Car",
        "behaviours": [{"type": "CarMover"}],
        "children": [{"name": "Body", "behaviours": [{"type": "MeshRenderer", "fields": {"shape": "box"}}]},
                     {"name": "Light", "active": false}]})"));
    engine::Templates::Register("bench_person", engine::Json::parse(R"({"name": "Person",
        "children": [{"name": "Body", "behaviours": [{"type": "MeshRenderer", "fields": {"shape": "box"}}]}]})"));
    scene::CarSpawner::currentCars = 0;
    scene::PeopleSpawner::totalPeoles = 0;
    GameObject::Create(std::string(scene::PeopleSpawner::kParentName));
    GameObject* road = GameObject::Create("Road");
    auto* spawner = road->AddComponent<scene::CarSpawner>();
    for (int lane = 0; lane < 4; ++lane) {
        GameObject* start = GameObject::Create("Start", road);
        start->transform().SetLocalPosition({0, 0, static_cast<float>(lane)});
        start->transform().SetLocalEulerAngles({0, 90, 0});
        GameObject* end = GameObject::Create("End", road);
        end->transform().SetLocalPosition({kLaneLength, 0, static_cast<float>(lane)});
        spawner->start.emplace_back(start);
        spawner->end.emplace_back(end);
    }
    spawner->prefab = {"bench_car"};
    spawner->maxCars = count;
    for (int i = 0; i < count; ++i) spawner->SpawnCar();
    for (int i = 0; i < count; ++i) {
        GameObject* at = GameObject::Create("PeopleSpawner" + std::to_string(i));
        at->transform().SetPosition({static_cast<float>(i), 0, 5});
        auto* people = at->AddComponent<scene::PeopleSpawner>();
        people->maxPeople = count;
        people->peoplePrefabs = {"bench_person"};
    }
    // Every spawner makes its person on the twentieth physics step; then all is still.
    Engine::Instance().StepFrames(120, kFrame);
}

void BM_Forecourt(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const int count = static_cast<int>(state.range(0));
    BuildForecourt(count);
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        for (int f = 0; f < kFramesPerIteration; ++f) Engine::Instance().Step(kFrame);
        allocations += scope.Count();
    }
    if (scene::CarSpawner::currentCars != count || scene::PeopleSpawner::totalPeoles != count)
        state.SkipWithError("the forecourt did not fill");
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / kFramesPerIteration, benchmark::Counter::kAvgIterations);
    state.counters["seconds_per_vehicle_frame"] = benchmark::Counter(
        static_cast<double>(count) * kFramesPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Instance().Reset();
}

}  // namespace

BENCHMARK(BM_Forecourt)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);
