// Cost of one physics step: the die alone, and 30 bodies (a table of plates), run side by
// side so the cost per body can be compared. Each body is thrown from a height with a
// spin, falls onto a ground box, tumbles and lands; every 100 steps (two seconds) all
// are thrown again, before they fall asleep, so every step simulates awake bodies. A
// steady world must step without allocating: Bullet's own allocations are counted too.

#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <new>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "support/CountingAllocator.h"
#include "support/InstructionCounter.h"

namespace {

using namespace engine;

constexpr int kStepsPerThrow = 100;

// Bullet allocates through btAlignedAlloc (malloc by default): send it through the
// counted operator new instead.
void* CountedAlloc(size_t size) { return ::operator new(size); }
void CountedFree(void* memory) { ::operator delete(memory); }
const bool kBulletCounted = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

struct Table {
    PhysicsWorld* world = nullptr;
    std::vector<RigidBody*> bodies;
    std::vector<Vec3> starts;
};

Table Build(int count) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    Table table;
    GameObject* root = GameObject::Create("World");
    table.world = root->AddComponent<PhysicsWorld>();
    GameObject* ground = GameObject::Create("Ground", root);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<PhysicsBoxCollider>()->size = {40, 1, 40};
    for (int i = 0; i < count; ++i) {
        // A 6 x 5 grid 1.5 apart: bodies land side by side, not on each other.
        GameObject* object = GameObject::Create("Body" + std::to_string(i), root);
        table.starts.push_back({(i % 6 - 2.5f) * 1.5f, 2.0f + 0.1f * static_cast<float>(i % 3), (i / 6 - 2.0f) * 1.5f});
        object->AddComponent<PhysicsBoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        table.bodies.push_back(object->AddComponent<RigidBody>());
    }
    Engine::Instance().StepFrames(1);  // behaviours start
    return table;
}

void Throw(Table& table) {
    for (size_t i = 0; i < table.bodies.size(); ++i) {
        RigidBody* body = table.bodies[i];
        body->transform().SetPosition(table.starts[i]);
        body->transform().SetEulerAngles({15.0f + static_cast<float>(i), 40, 5});
        body->SetVelocity({0.5f, 0, 0.3f});
        body->SetAngularVelocity({6, 4, -5});
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    (void)kBulletCounted;
    const int count = static_cast<int>(state.range(0));
    Table table = Build(count);
    const float step = Time::fixedDeltaTime;
    // Warm: two whole throws, so Bullet's arrays and pools reach their size.
    for (int t = 0; t < 2; ++t) {
        Throw(table);
        for (int s = 0; s < kStepsPerThrow; ++s) table.world->Step(step);
    }
    Throw(table);
    bench::InstructionCounter instructions;
    int64_t allocations = 0;
    int64_t instructionCount = 0;
    int steps = 0;
    for (auto _ : state) {
        if (steps % kStepsPerThrow == 0) Throw(table);
        ++steps;
        bench::AllocationScope scope;
        instructions.Start();
        table.world->Step(step);
        instructionCount += instructions.Stop();
        allocations += scope.Count();
    }
    int awake = 0;
    for (RigidBody* body : table.bodies) awake += body->IsSleeping() ? 0 : 1;
    state.counters["bodies"] = count;
    state.counters["awake_at_end"] = awake;
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["time/body"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (instructions.Available())
        state.counters["instr/body/step"] = benchmark::Counter(static_cast<double>(instructionCount) / count, benchmark::Counter::kAvgIterations);
    Engine::Instance().Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
