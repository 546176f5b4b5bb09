// The kitchen in the whole game: four lines cooking the first recipe, 600 frames with
// the kitchen frame open on its lines page, and 600 frames of the same game with the
// frame closed, one after the other in one run. The belt products and the rows are
// reused ride after ride, so the open frame adds no allocation per frame: both are
// reported as "allocs/frame". KITCHEN_BENCH_PAGE (0-2) picks the page kept open.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

#include "app/GameRegistration.h"
#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "core/states/GameStates.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/input/RawInput.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/camera/CameraRig.h"
#include "scene/passengers/Passenger.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/CountingAllocator.h"
#include "support/WholeGameTeardown.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/FoodWrapper.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Integer division drops any remainder, so the game clock falls less than one tick short of a true
// sixtieth of a second each frame.
constexpr int64_t kFrameTicks = engine::DateTime::kTicksPerSecond / 60;
// 1,800 frames are 30 s of game time; the constructor allows twice that, 3,600 frames or 60 s.
constexpr int kBootFrames = 1800;
constexpr int kMeasuredFrames = 600;
constexpr int kLines = 4;
constexpr int32_t kRecipe = 1001;

// One whole game, booted by the constructor and taken down by the destructor. It works on
// process-wide singletons, so two must not be alive at once.
class KitchenGame {
public:
    KitchenGame() {
        // The process id keeps runs going on at the same time out of each other's saves; the
        // removal below clears what an earlier process with the same id left behind.
        dataDir_ = std::filesystem::temp_directory_path() / ("airport-bench-kitchen-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        engine::Files::SetDataDir(dataDir_.string());
        engine::Log::SetStderr(false);
        engine::Preferences::UseMemory();
        engine::Random::Shared().Seed(2024);
        // The start time is read before the clock is replaced. From then on time moves only
        // through Step(), and the source holds this object's address, so the object must stay in
        // place until teardown clears the source.
        now_ = engine::DateTime::Now().Ticks();
        engine::DateTime::SetClockSource([this] { return now_; });
        engine::RawInput::Instance().Reset();
        engine::RawInput::Instance().SetScreenSize(1280, 720);
        engine::Engine::Instance().Reset();
        engine::ObjectPool::Shared().Clear();
        scene::Passenger::ResetShared();
        scene::CameraRig::ResetShared();
        // Behaviours are registered once per process, however many games are built, while the
        // renderer below is installed for every game because each teardown uninstalls it.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::SceneRenderer::RegisterBehaviours();
            RegisterGameBehaviours(GameRegistration{.unattended = true});
        }
        engine::SceneRenderer::Install();
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
        ok_ = FramesUntil([] { return AtAirport(); }, kBootFrames * 2);
    }
    ~KitchenGame() {
        // Runs while the members are still alive: the clock source reads now_ until the teardown
        // clears it, and dataDir_ names the folder to delete.
        bench::TearDownWholeGame(dataDir_);
    }
    bool Ok() const { return ok_; }
    void Step() {
        engine::Camera::SetScreenSize(1280, 720);
        engine::Engine::Instance().Step(kFrameSeconds);
        engine::RawInput::Instance().EndFrame();
        // The clock moves after the engine step, so all code within one frame reads the same time.
        now_ += kFrameTicks;
    }
    // Null when there is no world or the registered controller is of another type.
    // FourLinesCooking and EmptyTheLines dereference the result unchecked, so call them only once
    // Ok() is true.
    static model::CompanyController* Controller() {
        core::GameWorld* world = core::GameServices::World();
        return world ? dynamic_cast<model::CompanyController*>(
                           world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId))
                     : nullptr;
    }
    // A player past the tutorial: no guide restricts the input each frame.
    void SkipGuides() {
        core::GuideManager& guides = core::GameServices::World()->Guides();
        // At most 30 advances, so a guide that never finishes cannot hang the benchmark.
        for (int guard = 0; guard < 30 && guides.IsGuiding(); ++guard) guides.AdvanceGuide();
        guides.guideEnabled = false;
        for (int i = 0; i < 5; ++i) Step();
    }
    // Four lines cooking the first recipe, into a storage that takes them.
    static void FourLinesCooking() {
        model::CompanyController& company = *Controller();
        company.Company().foodsResearched = {kRecipe};
        // The purchase happens in the condition: starting from one line, three purchases reach
        // four. A refused purchase also ends the loop, leaving fewer lines.
        while (company.GetKitchenLineCount() < kLines && company.BuyKitchenLine(0, false)) {
        }
        for (model::KitchenLine& line : company.Company().kitchenLines) line.foodId = kRecipe;
    }
    // Every line harvested now and then, so that none fills up and stops.
    static void EmptyTheLines() {
        for (model::KitchenLine& line : Controller()->Company().kitchenLines) line.producedCount = 0;
    }

private:
    // The condition is tested before each step and once more after the last, so success on the
    // final frame still counts.
    bool FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    static bool AtAirport() {
        core::GameWorld* world = core::GameServices::World();
        ui::GuiManager* gui = ui::GuiManager::OfUiRoot();
        // The state id alone is not enough: the switch must be over, the main HUD open and the
        // scene manager present.
        return world && world->Machine().GetCurrentStateId() == core::StateIds::kScene && !core::StateMachine::isSwitching &&
               gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud) && scene::AirportSceneManager::Instance();
    }
    std::filesystem::path dataDir_;
    int64_t now_ = 0;
    bool ok_ = false;
};

// Runs 1,200 frames, of which only the second 600 are counted: 30 allocations there would report
// 0.05.
void Measure(benchmark::State& state, KitchenGame& game, const char* counter) {
    for (int i = 0; i < 600; ++i) game.Step();  // warm: each line has sent units along its belt
    KitchenGame::EmptyTheLines();
    bench::AllocationScope allocations;
    bench::WatchAllocations(true);  // gdb: break bench::WatchedAllocation shows where
    for (int i = 0; i < kMeasuredFrames; ++i) game.Step();
    bench::WatchAllocations(false);
    state.counters[counter] = static_cast<double>(allocations.Count()) / kMeasuredFrames;
}

void BM_KitchenOpenBesideClosed(benchmark::State& state) {
    // Built outside the timed loop, so booting is not part of the reported time.
    KitchenGame game;
    if (!game.Ok()) {
        state.SkipWithError("the game did not reach the airport");
        return;
    }
    game.SkipGuides();
    KitchenGame::FourLinesCooking();
    // One pass steps 2 x (10 + 600 + 600) = 2,420 frames, warm-up included, so the time covers
    // both halves together and only the counters tell open from closed.
    for (auto _ : state) {
        ui::GuiManager* gui = ui::GuiManager::OfUiRoot();
        gui->OpenFrame(ui::FrameIdTable::Food);
        for (int i = 0; i < 10; ++i) game.Step();
        // Without the variable page 1 is shown; text that is not a number gives page 0, as atoi
        // returns 0 for it.
        if (kitchen::FoodFrame* frame = kitchen::FoodFrame::Instance(); frame && frame->View()) frame->View()->ChangePage(std::getenv("KITCHEN_BENCH_PAGE") ? std::atoi(std::getenv("KITCHEN_BENCH_PAGE")) : 1);
        Measure(state, game, "open allocs/frame");
        gui->CloseFrame(ui::FrameIdTable::Food);
        for (int i = 0; i < 10; ++i) game.Step();
        Measure(state, game, "closed allocs/frame");
    }
}
// Fixed at one iteration, since each would overwrite the counters of the one before.
BENCHMARK(BM_KitchenOpenBesideClosed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
