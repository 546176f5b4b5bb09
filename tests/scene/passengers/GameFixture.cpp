/*
 * Boots the complete game inside a test and drives it frame by frame. Frames adds one frame's
 * ticks to wallTicks_ and then steps the engine, while DateTime reads that same field, so game
 * time and wall time move together. SetUp installs this clock before StartGame, which registers
 * the states, creates the GameEntry and steps until login. EnterNewGame or Restart then brings the
 * game into the airport, and the accessors at the end dereference what that leaves in place.
 */
#include "scene/passengers/GameFixture.h"

#include <memory>

#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/states/GameStates.h"
#include "core/states/SceneState.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "model/records/PBRoute.h"
#include "scene/ScenePreviewStart.h"
#include "scene/camera/CameraRig.h"
#include "scene/passengers/Passenger.h"
#include "scene/passengers/PassengerRecords.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/StateParam.h"
#include "ui/common/UIUtil.h"

namespace passenger_test {
namespace {
// A fixed day in the wall clock, so every run sees the same calendar.
constexpr int64_t kStartTicks = 638'000'000'000'000'000;
}

void GameTest::SetUp() {
    EngineTest::SetUp();
    wallTicks_ = kStartTicks;
    engine::DateTime::SetFixedLocalOffset(0);
    // The callback captures this fixture, so TearDown has to clear it before the object is gone.
    engine::DateTime::SetClockSource([this] { return wallTicks_; });
    scene::Passenger::ResetShared();
    scene::PassengerRecords::SetStandIn(nullptr);
    StartGame();
}

// Shuts the game down first, while the clock it reads is still installed, and only then takes the
// shared state and the clock away.
void GameTest::TearDown() {
    core::GameServices::Shutdown();
    core::GameWorld::SetStateRegistrar(nullptr);
    scene::CameraRig::ResetShared();
    ui::UIUtil::CloseCommonDialog();
    scene::Passenger::ResetShared();
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
    EngineTest::TearDown();
}

void GameTest::StartGame() {
    ui::UIUtil::CloseCommonDialog();
    scene::CameraRig::ResetShared();
    core::GameWorld::SetStateRegistrar(&core::RegisterStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    WaitForLogin();
}

void GameTest::Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the step, so code run in that step already reads the new time.
        // The cast drops any fraction of a tick.
        wallTicks_ += static_cast<int64_t>(kFrameSeconds * engine::DateTime::kTicksPerSecond);
        engine::Engine::Instance().Step(kFrameSeconds);
    }
}

// Tests the condition before each frame and once after the last, so a condition that already holds
// costs no frame and maxFrames = 0 still checks once.
bool GameTest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

int GameTest::StateId() { return core::GameServices::World()->Machine().GetCurrentStateId(); }

void GameTest::WaitForLogin() {
    ASSERT_TRUE(RunUntil([&] { return StateId() == core::StateIds::kLogin && !core::StateMachine::isSwitching; }, 900));
}

void GameTest::WaitForScene() {
    ASSERT_TRUE(RunUntil([&] { return StateId() == core::StateIds::kScene && !core::StateMachine::isSwitching; }, 900));
    ASSERT_NE(scene::AirportSceneManager::Instance(), nullptr);
}

void GameTest::EnterNewGame() {
    ASSERT_TRUE(scene::ScenePreviewStart::EnterSceneWithNewGame());
    ASSERT_TRUE(scene::ScenePreviewStart::SwitchOnFirstFlight());
    WaitForScene();
}

void GameTest::Restart() {
    // Pending passenger changes must be written before the shutdown, because the slot loaded below
    // is all that carries them over. wallTicks_ is not reset, so the clock goes on from where it
    // stopped.
    scene::PassengerRecords::Flush();
    core::GameServices::Shutdown();
    engine::Engine::Instance().Reset();
    scene::Passenger::ResetShared();
    StartGame();
    core::GameWorld* world = core::GameServices::World();
    model::ControllerSetup::RegisterGameControllers(world->Controllers());
    services::LoadSlotStatus status = services::LoadSlotStatus::NoSave;
    ASSERT_TRUE(services::SaveFiles::LoadSlot(0, status));
    core::SceneState::saveLoaded = true;
    core::StateMachine& machine = world->Machine();
    machine.PushNextState(core::StateIds::kScene, std::make_shared<core::SceneParam>());
    machine.SwitchTo(core::StateIds::kLevelLoad,
                     std::make_shared<core::LevelLoadParam>(std::string(core::kMainLevel), core::StateIds::kScene, true));
    WaitForScene();
}

model::CompanyController& GameTest::Controller() { return *scene::PassengerRecords::Controller(); }

scene::AirportSceneManager& GameTest::Manager() { return *scene::AirportSceneManager::Instance(); }

// Looked up on each call, so it follows the company that Restart loads. Both lists must be
// non-empty, so call it only after a game has been entered.
model::PBFlight& GameTest::FirstFlight() { return *Controller().Company().allRoutes.front()->flights.front(); }

}  // namespace passenger_test
