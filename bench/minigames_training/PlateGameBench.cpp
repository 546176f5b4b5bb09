// The plate game's cost: one physics step of the game (the world's step and the game's
// own) with 3 plates and with 30, side by side, and one whole game frame with its 30
// plates (the engine's frame with the fixed steps, the game's frame manager, and the
// scene and UI drawn on a canvas that draws nothing). The plates are thrown onto the
// table again every 100 steps, before they fall asleep, so the steps simulate awake
// bodies; the frame runs the game as played: the clock running, one plate picked and
// spinning. Reported per plate ("per_plate", seconds) with the heap allocations per step
// or frame ("allocs/iter", Bullet's own included): the cost per plate should stay within
// 1.5x between 3 and 30 plates, and a steady step or frame allocate nothing.

#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/SceneRenderer.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PlateMatchGame.h"
#include "minigames/training/TrainingRegistration.h"
#include "services/localization/Localization.h"
#include "support/CountingAllocator.h"
#include "support/NullCanvas.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace {

using training::MatchPlate;
using training::PlateMatchGame;

constexpr int kStepsPerThrow = 100;

void* CountedAlloc(size_t size) { return ::operator new(size); }
void CountedFree(void* memory) { ::operator delete(memory); }
const bool kBulletCounted = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

class Host final : public ui::UiHost {
public:
    ui::GuiManager* gui = nullptr;
    ui::GuiManager* Gui() override { return gui; }
};

// The play area of the airport level, built as the level builds it, and the game's frame.
class Table {
public:
    explicit Table(int plates) {
        (void)kBulletCounted;
        engine::Log::SetStderr(false);
        engine::Engine::Instance().Reset();
        engine::Preferences::UseMemory();
        engine::Random::Shared().Seed(43);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        texts_.LoadJson();
        services::Localization::SetShared(&texts_);
        engine::SceneRenderer::RegisterBehaviours();
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        training::RegisterTrainingGames();
        engine::SceneRenderer::Install();
        engine::GameObject* uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui_ = std::make_unique<ui::GuiManager>();
        host_.gui = gui_.get();
        ui::UiServices::SetHost(&host_);
        gui_->Loader().RegisterTemplate(ui::FrameIdTable::PairGame, "frame_pair_game");
        frame_ = static_cast<training::PairGameFrame*>(
            gui_->AddFrame(std::make_unique<training::PairGameFrame>(ui::FrameIdTable::PairGame)));

        engine::GameObject* area = engine::GameObject::Create("PairMatchArea");
        area->SetLayer(16);
        world = area->AddComponent<engine::PhysicsWorld>();
        engine::GameObject* camera = engine::GameObject::Create("Camera", area);
        camera->transform().SetLocalPosition({0, 9, -6.3f});
        camera->transform().SetLocalEulerAngles({55, 0, 0});
        engine::Camera* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = 2.7f;
        cam->cullingMask = (1u << 16) | (1u << 17);
        engine::GameObject::Create("Plates", area);
        engine::GameObject* top = engine::GameObject::Create("Table", area);
        top->SetLayer(16);
        top->transform().SetLocalPosition({0, -0.15f, 0});
        top->transform().SetLocalScale({6.4f, 0.3f, 4.4f});
        top->AddComponent<engine::MeshRenderer>()->sortingOrder = -1;
        top->AddComponent<engine::PhysicsBoxCollider>();
        game = area->AddComponent<PlateMatchGame>();
        game->playground_width = 2.6f;
        game->playground_height = 1.6f;
        gui_->OpenFrame(ui::FrameIdTable::PairGame);
        Frame();
        // The table laid with `plates` of the thirty.
        while (game->PlatesLeftToLay() > 0 && static_cast<int>(game->plates.size()) < plates) game->PhysicsStep(0);
        game->plateInfos.resize(game->plates.size());
        // Thrown from a grid over the table (6 x 5, 0.9 by 0.75 apart), so that each plate
        // lands on the table and the step's cost per plate compares between table sizes.
        for (size_t i = 0; i < game->plates.size(); ++i)
            starts_.push_back({(static_cast<float>(i % 6) - 2.5f) * 0.9f, 0.4f, (static_cast<float>(i / 6) - 2.0f) * 0.75f});
        Frame();
    }
    ~Table() {
        gui_.reset();
        ui::UiServices::SetHost(nullptr);
        engine::SceneRenderer::Uninstall();
        engine::RenderHooks::Clear();
        engine::Engine::Instance().Reset();
    }

    // Every plate thrown from where it was laid, with a spin.
    void Throw() {
        for (size_t i = 0; i < game->plates.size(); ++i) {
            engine::RigidBody* body = game->plates[i]->rgBdy.Get();
            if (!body || game->plates[i]->bSelected) continue;
            body->transform().SetPosition(starts_[i]);
            body->transform().SetEulerAngles({10.0f + static_cast<float>(i), 30, 5});
            body->SetVelocity({0.3f, 0, 0.2f});
            body->SetAngularVelocity({3, 2, -2});
        }
    }
    void Frame() {
        engine::Engine::Instance().Step(1.0f / 60.0f);
        gui_->Update();
        engine::RenderHooks::Render(canvas_);
    }
    // The clock runs, one plate picked.
    void StartPlaying() {
        game->OnPlateClicked(*game->plates.front());
    }

    engine::PhysicsWorld* world = nullptr;
    PlateMatchGame* game = nullptr;

private:
    services::Localization texts_;
    Host host_;
    std::unique_ptr<ui::GuiManager> gui_;
    training::PairGameFrame* frame_ = nullptr;
    std::vector<engine::Vec3> starts_;
    bench::NullCanvas canvas_;
};

void Report(benchmark::State& state, int plates, int64_t allocations) {
    state.counters["per_plate"] =
        benchmark::Counter(static_cast<double>(plates), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PlateGamePhysicsStep(benchmark::State& state) {
    const int plates = static_cast<int>(state.range(0));
    Table table(plates);
    if (static_cast<int>(table.game->plates.size()) != plates) state.SkipWithError("the table was not laid");
    const float step = engine::Time::fixedDeltaTime;
    // One round first, so the world's contact caches have grown to their size.
    table.Throw();
    for (int i = 0; i < kStepsPerThrow; ++i) table.world->Step(step);
    int steps = 0;
    table.Throw();
    int64_t throwAllocations = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        table.world->Step(step);
        table.game->PhysicsStep(step);
        if (++steps % kStepsPerThrow == 0) {
            state.PauseTiming();
            bench::AllocationScope thrown;
            table.Throw();
            throwAllocations += thrown.Count();
            state.ResumeTiming();
        }
    }
    Report(state, plates, allocations.Count() - throwAllocations);
}
BENCHMARK(BM_PlateGamePhysicsStep)->Arg(3)->Arg(30);

void BM_PlateGameFrame(benchmark::State& state) {
    Table table(30);
    table.StartPlaying();
    // Ten seconds of play, so every text and buffer has its size (Bullet's solver grows
    // its pools while the pile settles around the spinning plate).
    for (int i = 0; i < 600; ++i) table.Frame();
    table.game->timeLeft = PlateMatchGame::kTimeLimit - 1;
    bench::AllocationScope allocations;
    int frames = 0;
    for (auto _ : state) {
        table.Frame();
        // The clock is set back before it runs out, between measured frames.
        if (++frames % 600 == 0) {
            state.PauseTiming();
            table.game->timeLeft = PlateMatchGame::kTimeLimit - 1;
            state.ResumeTiming();
        }
    }
    Report(state, 30, allocations.Count());
}
BENCHMARK(BM_PlateGameFrame);

}  // namespace
