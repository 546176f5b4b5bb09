// The per-state input modes: the twist angle's wrap and fold, the drag pan (the first
// event of a drag pans by zero), the camera gate and gestures during the camera's own
// moves, taps on scene objects, and the choice of a mode for each 3D state.

#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "engine/input/RawInput.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "scene/ScenePickups.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "scene/SceneNames.h"
#include "scene/input/BattleInputMode.h"
#include "scene/input/FreeCameraInputMode.h"
#include "services/input/InputManager.h"
#include "scene/input/SceneInputMode.h"
#include "scene/input/StateInputModes.h"
#include "scene/input/WorldMapInputMode.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using scene::CameraRig;

// Fold first wraps the raw turn into half a circle either way, then moves anything past a quarter
// turn by 180 degrees. So 190 wraps to -170 and folds to 10, 350 wraps to -10 and stays, and 91
// just crosses the limit and becomes -89.
TEST(TwistTrack, RawTurnsWrapAndHalfTurnsFold) {
    struct Case {
        float raw;
        float passed;
    };
    const Case cases[] = {{170, -10}, {-100, 80}, {30, 30}, {-30, -30}, {190, 10}, {-190, -10}, {350, -10}, {91, -89}};
    for (const Case c : cases) EXPECT_NEAR(scene::TwistTrack::Fold(c.raw), c.passed, 1e-4f) << c.raw;

    // Measured: the first two points only start the twist (an angle of exactly 0 reads
    // as not measured yet, so the fingers start at 45 degrees).
    scene::TwistTrack twist;
    EXPECT_FALSE(twist.Measure({0, 0}, {10, 10}).has_value());
    // The second finger vector points at 215 degrees, 170 on from the starting 45. An arctangent
    // reports 215 as -145, which makes the raw turn -190, but both values fold to the same -10.
    const float turn = (45 + 170) * engine::kDeg2Rad;
    std::optional<float> g = twist.Measure({0, 0}, {10 * std::cos(turn), 10 * std::sin(turn)});
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(*g, -10, 1e-3f);
}

TEST(FreeCameraTwist, TheSignedAngleBetweenTheFingerVectors) {
    EXPECT_NEAR(scene::FreeCameraInputMode::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(scene::FreeCameraInputMode::SignedAngle({0, 1}, {1, 0}), -90, 1e-4f);
    // A zero vector has no direction. The result must be a plain 0, because a NaN here would fail
    // the comparison.
    EXPECT_EQ(scene::FreeCameraInputMode::SignedAngle({0, 0}, {1, 0}), 0);
}

// A camera looking straight down on the origin from 15 units: the screen centre is the
// origin, and the orthographic size 15 makes one pixel 30/720 of a unit.
class SceneModeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RawInput::Instance().Reset();
        engine::Camera::SetScreenSize(1280, 720);
        engine::GameObject* object = engine::GameObject::Create("AirportCamera");
        camera = object->AddComponent<engine::Camera>();
        // Runs last, since it hands the camera created just above to the rig.
        ActivateAirport();
    }
    // A fresh rig whose airport controller is active and at rest.
    void ActivateAirport() {
        CameraRig::ResetShared();
        CameraRig::Shared().SetCamera(camera);
        scene::AirportCameraSettings s;
        // The size limits matter to the tests: the wheel test runs into 20, and the focus moves
        // end exactly on 5. A pan factor of 1 keeps drags equal to the ground distance.
        s.maxSize = 20;
        s.initialSize = 15;
        s.minSize = 5;
        s.panFactor = 1;
        s.flyIn = false;
        s.position = {0, 15, 0};
        s.rotation = engine::Quat::Euler({90, 0, 0});
        CameraRig::Shared().SwitchTo(scene::PanZoomCameraControllerB::kId, s);
    }
    void TearDown() override {
        CameraRig::ResetShared();
        EngineTest::TearDown();
    }
    // Looks the controller up on each call, because ActivateAirport resets the shared rig in the
    // middle of a test. It needs the airport controller to be active already, as the pointer is
    // dereferenced unchecked.
    scene::PanZoomCameraControllerB& Airport() { return *CameraRig::Shared().AirportController(); }
    // Hands the event straight to the mode, without the input manager. No end event follows, so
    // successive calls belong to one drag until a test sends a DragEndEvent.
    void Drag(services::InputMode& mode, Vec2 at) {
        services::DragEvent e;
        e.position = at;
        mode.OnInputEvent(e);
    }
    void Tap(services::InputMode& mode, Vec2 at) {
        services::TapEvent e;
        e.position = at;
        mode.OnInputEvent(e);
    }
    // The view is twice the orthographic size high, 30 units over 720 pixels. This holds only
    // while the size is still 15, so pixel distances must be worked out before any zoom.
    static constexpr float kUnitsPerPixel = 30.0f / 720.0f;
    engine::Camera* camera = nullptr;
};

TEST_F(SceneModeTest, TheFirstDragPansByZeroAndTheNextByTheGroundDistance) {
    scene::SceneInputMode mode;
    Drag(mode, {640, 360});
    // A pan of zero still starts a glide, whose target is the place where the camera already is.
    // Gliding therefore shows that a drag got through, even for the first event.
    EXPECT_TRUE(Airport().Gliding());
    EXPECT_EQ(Airport().glideTarget, camera->transform().Position());
    Drag(mode, {700, 360});  // the finger moves right: the camera goes left
    // 60 pixels at 30/720 of a unit each make 2.5 units, so the target's x is -2.5.
    EXPECT_NEAR(Airport().glideTarget.x, -60 * kUnitsPerPixel, 1e-3f);
    EXPECT_NEAR(Airport().glideTarget.z, 0, 1e-3f);

    // The end of the drag starts the next one afresh.
    services::DragEndEvent end;
    mode.OnInputEvent(end);
    EXPECT_FALSE(mode.Drag().Started());
}

TEST_F(SceneModeTest, TheCameraGateHoldsGesturesAndLetsTapsThroughAPause) {
    scene::SceneInputMode mode;
    Airport().inputEnabled = false;
    Drag(mode, {640, 360});
    EXPECT_FALSE(Airport().Gliding());
    Airport().inputEnabled = true;

    engine::GameObject* box = engine::GameObject::Create("Pickup");
    // The box stays at the origin, so a tap at the screen centre hits it.
    box->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    auto* pickup = box->AddComponent<scene::MoneyPickup>();
    Airport().mode = scene::CameraMode::Pause;
    Drag(mode, {640, 360});
    EXPECT_FALSE(Airport().Gliding());
    Tap(mode, {640, 360});
    // The cooldown is the trace a delivered tap leaves on the pickup.
    EXPECT_GT(pickup->TapCooldown(), 0);
    Airport().mode = scene::CameraMode::Surrounding;
    // Lets the cooldown of the first tap run out. Otherwise the check for 0 below would see what
    // is left of it and could not tell whether the second tap was held back.
    StepFrames(10);
    Tap(mode, {640, 360});
    EXPECT_EQ(pickup->TapCooldown(), 0);
}

TEST_F(SceneModeTest, TheCameraGateOfTheModesByStateAndEventKind) {
    using Kind = services::InputEventKind;
    using Mode = scene::CameraMode;
    struct Case {
        const char* name;
        Mode mode;
        bool busy;  // a focus move with zoom is under way
        bool ready;  // activated with settings of its kind
        int32_t kind;
        bool passes;
    };
    const Case cases[] = {
        {"at rest: a tap", Mode::NotSurrounding, false, true, Kind::Tap, true},
        {"at rest: a press", Mode::NotSurrounding, false, true, Kind::Press, true},
        {"at rest: a drag", Mode::NotSurrounding, false, true, Kind::Drag, true},
        {"pause: a tap", Mode::Pause, false, true, Kind::Tap, true},
        {"pause: a press", Mode::Pause, false, true, Kind::Press, false},
        {"pause: a drag", Mode::Pause, false, true, Kind::Drag, false},
        {"surrounding: a tap", Mode::Surrounding, false, true, Kind::Tap, false},
        {"lerp out: a press", Mode::LerpOut, false, true, Kind::Press, false},
        {"busy: a tap", Mode::NotSurrounding, true, true, Kind::Tap, false},
        {"busy: a drag", Mode::NotSurrounding, true, true, Kind::Drag, false},
        {"busy in a pause: a tap", Mode::Pause, true, true, Kind::Tap, false},
        {"not ready: a tap", Mode::NotSurrounding, false, false, Kind::Tap, false},
        {"not ready: a press", Mode::NotSurrounding, false, false, Kind::Press, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row, so that a focus move or mode from the row before cannot decide
        // this one.
        ActivateAirport();
        // The airport controller is switched to again, but with the world map's settings, which
        // are not of its kind. That leaves it active yet not ready.
        if (!c.ready) CameraRig::Shared().SwitchTo(scene::PanZoomCameraControllerB::kId, scene::WorldMapCameraSettings{});
        if (c.busy) Airport().FocusWithZoom(4, -2, 5);
        // Set after the switch and the focus move, so the gate sees the row's mode whatever those
        // calls did to it.
        Airport().mode = c.mode;
        // The battle mode records the kind of every event that gets past its guards.
        scene::BattleInputMode mode;
        services::PressEvent press;
        services::TapEvent tap;
        services::DragEvent drag;
        // The casts give the three branches one common type. The reference binds to one of the
        // locals above, which outlive the call.
        services::InputEvent& event = c.kind == Kind::Tap     ? static_cast<services::InputEvent&>(tap)
                                      : c.kind == Kind::Press ? static_cast<services::InputEvent&>(press)
                                                              : static_cast<services::InputEvent&>(drag);
        mode.OnInputEvent(event);
        // The mode is new for each row, so lastKind can match only if this event got past the
        // guards.
        EXPECT_EQ(mode.lastKind == c.kind, c.passes);
    }
}

TEST_F(SceneModeTest, GesturesDuringAFocusMoveLeaveTheCameraWhereTheMoveEnds) {
    scene::SceneInputMode mode;
    Airport().FocusWithZoom(4, -2, 5);
    // One step puts the move under way, far from its end, before the gestures arrive.
    Airport().LateStep(1.0f / 60);
    Drag(mode, {640, 360});
    // The second drag is the one that would pan, by 260 and 140 pixels, as the first pans by zero
    // in any case.
    Drag(mode, {900, 500});
    services::TwoPointMoveEvent pinch;
    pinch.positionA = {600, 360};
    pinch.positionB = {800, 360};
    mode.OnInputEvent(pinch);
    services::ScrollEvent wheel;
    wheel.delta = 3;
    mode.OnInputEvent(wheel);
    // Sixty steps make one second, enough for the move to finish. A gesture that had leaked
    // through would show in the position or the size checked below.
    for (int i = 0; i < 60; ++i) Airport().LateStep(1.0f / 60);
    EXPECT_FALSE(Airport().Focusing());
    EXPECT_FALSE(Airport().Gliding());
    EXPECT_NEAR(camera->transform().Position().x, 4, 1e-4f);
    EXPECT_NEAR(camera->transform().Position().z, -2, 1e-4f);
    EXPECT_EQ(camera->orthographicSize, 5);

    // At rest again, the next drag moves it.
    services::DragEndEvent end;
    // Ends the drag begun during the move, so the next event counts as a first one and its zero
    // pan is enough to start a glide.
    mode.OnInputEvent(end);
    Drag(mode, {640, 360});
    EXPECT_TRUE(Airport().Gliding());
}

TEST_F(SceneModeTest, ATapClicksTheFacilityUnderItAndNothingElse) {
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    desk->transform().SetPosition({4, 0, 0});
    desk->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    auto* facility = desk->AddComponent<scene::Facility>();
    engine::GameObject* far = engine::GameObject::Create("OtherLayer");
    far->SetLayer(7);
    far->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};

    scene::SceneInputMode mode;
    Tap(mode, {640, 360});  // over the layer-7 box: not a tap target
    // The click is scheduled by name rather than run at once, so the test looks for the pending
    // call and steps no frames.
    EXPECT_FALSE(facility->IsInvoking(scene::names::kDoClick));
    // The desk is 4 units to the right, which is 96 pixels, so the tap lands at x 736.
    Tap(mode, {640 + 4 / kUnitsPerPixel, 360});
    EXPECT_TRUE(facility->IsInvoking(scene::names::kDoClick));
}

TEST_F(SceneModeTest, TwoPointsPinchAndTheWheelZooms) {
    scene::SceneInputMode mode;
    services::TwoPointMoveEvent move;
    move.positionA = {600, 360};
    move.positionB = {800, 360};
    mode.OnInputEvent(move);
    // The pinch starts from the distance between the points, 800 - 600 = 200 pixels. The end event
    // puts it back to 0.
    EXPECT_EQ(Airport().PinchStart(), 200);
    services::TwoPointEndEvent end;
    mode.OnInputEvent(end);
    EXPECT_EQ(Airport().PinchStart(), 0);
    EXPECT_EQ(mode.Twist().twistAngle, 0);

    services::ScrollEvent wheel;
    wheel.delta = 3;
    mode.OnInputEvent(wheel);
    // A positive delta zooms in: 15 - 3 = 12.
    EXPECT_EQ(camera->orthographicSize, 12);
    wheel.delta = -20;
    mode.OnInputEvent(wheel);
    // 12 + 20 would be 32, so the size stops at the maximum of 20.
    EXPECT_EQ(camera->orthographicSize, 20);
}

TEST_F(SceneModeTest, TheWorldMapModeDrivesOnlyTheMapController) {
    scene::WorldMapInputMode mode;
    Drag(mode, {640, 360});  // the airport controller is active: the map mode waits
    EXPECT_FALSE(Airport().Gliding());
    scene::WorldMapCameraSettings s;
    s.flyIn = false;
    s.position = {0, 5, 0};
    s.rotation = engine::Quat::Euler({90, 0, 0});
    CameraRig::Shared().SwitchTo(scene::PanZoomCameraController::kId, s);
    Drag(mode, {640, 360});
    EXPECT_TRUE(CameraRig::Shared().WorldMapController()->Gliding());
}

// ---- a mode for each state --------------------------------------------------------------

void RegisterProbeStates(core::StateMachine& machine) {
    // Probe states stand in for the real ones under the real ids.
    for (int32_t id : {core::StateIds::kPrepare, core::StateIds::kScene, core::StateIds::kWorldMap, core::StateIds::kLogin})
        machine.RegisterState(std::make_unique<core_testing::ProbeState>(id));
}

class StateModesTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::RawInput::Instance().Reset();
        // The modes and the state registrar are in place before GameEntry is added, so the world
        // it brings up starts with the probe states.
        scene::StateInputModes::Install();
        core::GameWorld::SetStateRegistrar(&RegisterProbeStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    void TearDown() override {
        CoreTest::TearDown();
        // Uninstalled only after the base class has taken the game down.
        scene::StateInputModes::Uninstall();
        engine::RawInput::Instance().Reset();
    }
    // A frame in which the wheel turns, so the input manager has an event to deliver.
    void WheelFrame() {
        engine::RawInput::Instance().OnMouseWheel(1);
        StepFrames(1);
        // Closes the input frame by hand, so that one turn of the wheel is not delivered again in
        // the next frame.
        engine::RawInput::Instance().EndFrame();
    }
    // May be null. The scene view owns the mode, so the pointer is good only until another mode
    // replaces it.
    services::InputMode* Current() { return core::GameServices::World()->SceneView().CurrentMode(); }
};

TEST_F(StateModesTest, EachThreeDStateGetsItsModeAtItsFirstEvent) {
    core::GameWorld* world = core::GameServices::World();
    ASSERT_NE(world, nullptr);
    WheelFrame();
    EXPECT_EQ(Current(), nullptr);  // the prepare state has no 3D view

    world->Machine().SwitchTo(core::StateIds::kScene);
    WheelFrame();
    auto* sceneMode = dynamic_cast<scene::SceneInputMode*>(Current());
    ASSERT_NE(sceneMode, nullptr);
    EXPECT_TRUE(sceneMode->IsBound());
    WheelFrame();
    EXPECT_EQ(Current(), sceneMode);  // kept while the state lasts

    world->Machine().SwitchTo(core::StateIds::kWorldMap);
    WheelFrame();
    EXPECT_NE(dynamic_cast<scene::WorldMapInputMode*>(Current()), nullptr);
    // One action on the layer means that the scene mode's binding went away when the map mode took
    // over.
    EXPECT_EQ(services::InputManager::Current()->GetDispatcher().ActionCount(services::InputLayer::INPUT_OP), 1);

    // A mode another part of the game made current is left alone.
    world->SceneView().SetMode(std::make_unique<scene::FreeCameraInputMode>());
    services::InputMode* other = Current();
    world->Machine().SwitchTo(core::StateIds::kScene);
    WheelFrame();
    EXPECT_EQ(Current(), other);
}

}  // namespace
