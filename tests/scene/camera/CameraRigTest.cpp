// The scene camera rig and its pan-and-zoom controllers: pan damping outside the bounds,
// the bounds and height springs, pinch zoom and its limits, the live bounds' widening,
// the focus moves with and without zoom, the camera gate of the input modes, and the
// rig's registry.

#include <gtest/gtest.h>

#include <optional>

#include <cmath>

#include "engine/input/RawInput.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "scene/camera/CameraRig.h"
#include "services/input/InputEvents.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;
using scene::CameraRig;
using scene::PanZoomCameraControllerB;

// One frame at sixty a second, for the tests that count frames; the others pass the step they
// calculate with.
constexpr float kDt = 1.0f / 60.0f;

// The rig is one shared object, so each test starts and ends by resetting it. Except in the last
// test, the controllers are driven directly through LateStep with a chosen time step, which makes
// the expected positions plain sums. A test usually activates the airport controller, puts the
// camera somewhere with MoveTo, makes a gesture or focus call, steps, and compares the camera.
class CameraRigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Touches are held in a single shared instance. A finger left over from another test would
        // hold the bounds spring and could count towards a pinch.
        engine::RawInput::Instance().Reset();
        CameraRig::ResetShared();
        cameraObject = engine::GameObject::Create("AirportCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        rig().SetCamera(camera);
    }
    void TearDown() override {
        // The rig refers to this test's camera, so it is reset before the base class tears the
        // engine down.
        CameraRig::ResetShared();
        engine::RawInput::Instance().Reset();
        EngineTest::TearDown();
    }
    CameraRig& rig() { return CameraRig::Shared(); }
    PanZoomCameraControllerB& airport() { return *rig().AirportController(); }

    // The airport settings of the scene state, the camera looking straight down from
    // `height` (so the view centre is under the camera and a unit of height is a unit
    // along the view).
    void ActivateLookingDown(float height, float panFactor = 1) {
        scene::AirportCameraSettings s;
        s.maxSize = 20;
        s.initialSize = 15;
        s.minSize = 5;
        s.panFactor = panFactor;
        // With the fly-in off the view is set at once. A fly-in would count as a move and hold
        // back gestures.
        s.flyIn = false;
        s.position = {0, height, 0};
        // 90 degrees about x turns the view from +z to straight down.
        s.rotation = engine::Quat::Euler({90, 0, 0});
        rig().SwitchTo(PanZoomCameraControllerB::kId, s);
        // Reapply applies settings to a controller that is already active, so a test may call this
        // helper again with another height.
        rig().Reapply(PanZoomCameraControllerB::kId, s);
    }
    // One late step with nothing else moving (the live bounds follow the height).
    void Settle() { airport().LateStep(0); }
    Vec3 Position() const { return camera->transform().Position(); }
    // This moves the camera directly, past the controller, so it can stand anywhere, outside the
    // bounds or the height band as well.
    void MoveTo(Vec3 p) { camera->transform().SetPosition(p); }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraRigTest, ActivationSetsTheViewFromTheSettings) {
    ActivateLookingDown(15);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 15);
    EXPECT_EQ(rig().Active(), &airport());
    EXPECT_NEAR(rig().Forward().y, -1, 1e-5f);
    EXPECT_NEAR(airport().PitchFactor(), 1, 1e-5f);
    EXPECT_EQ(airport().panFactor, 1);
    EXPECT_EQ(airport().minSize, 5);

    // A 45 degree view: one unit of height is the square root of 2 along the view.
    scene::AirportCameraSettings tilted;
    tilted.flyIn = false;
    tilted.position = {0, 10, 0};
    tilted.rotation = engine::Quat::Euler({45, 0, 0});
    rig().Reapply(PanZoomCameraControllerB::kId, tilted);
    EXPECT_NEAR(airport().PitchFactor(), std::sqrt(2.0f), 1e-4f);
}

TEST_F(CameraRigTest, UnknownIdsAndForeignSettingsChangeNothing) {
    ActivateLookingDown(15);
    scene::AirportCameraSettings s;
    // No controller has this id, so the active one stays.
    rig().SwitchTo(42, s);
    EXPECT_EQ(rig().Active(), &airport());
    // The world map controller refuses airport settings: its view stays as it was.
    scene::AirportCameraSettings wrong;
    wrong.initialSize = 3;
    rig().SwitchTo(scene::PanZoomCameraController::kId, wrong);
    // The switch itself happens even though the settings are refused. The world map controller is
    // active, but the camera keeps size 15 instead of taking 3.
    EXPECT_EQ(rig().Active(), rig().WorldMapController());
    EXPECT_EQ(camera->orthographicSize, 15);
    EXPECT_TRUE(camera->orthographic);
    scene::WorldMapCameraSettings map;
    map.flyIn = false;
    map.initialSize = 5;
    rig().Reapply(scene::PanZoomCameraController::kId, map);
    // With settings of its own type the controller does set the view, and it uses perspective.
    EXPECT_FALSE(camera->orthographic);
}

TEST_F(CameraRigTest, LiveBoundsWidenAsTheCameraGetsLower) {
    struct Case {
        float height;
        float factor;
    };
    for (const Case c : {Case{15, 1.967f}, Case{10, 1.978f}, Case{230, 1}}) {
        ActivateLookingDown(c.height);
        MoveTo({-15, c.height, -5});  // the bounds' centre: no spring
        // The live bounds are worked out in a late step, so one has to run after the height has
        // changed. With a time step of 0 it moves nothing.
        Settle();
        const engine::Rect& live = airport().LiveBounds();
        // Before widening the bounds are 30 by 50 around (-15, -5). At height 15 the width becomes
        // 30 * 1.967, about 59, and the centre stays. The rectangle's y and height stand for world
        // z.
        EXPECT_NEAR(live.width / 30, c.factor, 1e-3f) << c.height;
        EXPECT_NEAR(live.height / 50, c.factor, 1e-3f) << c.height;
        EXPECT_NEAR(live.Center().x, -15, 1e-4f) << c.height;
        EXPECT_NEAR(live.Center().y, -5, 1e-4f) << c.height;
    }
}

TEST_F(CameraRigTest, APanFurtherOutOfTheBoundsIsDamped) {
    struct Case {
        const char* name;
        float outside;  // units left of x min
        float dx;
        float moved;
    };
    // A negative `outside` puts the camera inside the bounds. Only the direction that leads
    // further out is damped: 5 units out, -4 shrinks to -1 while +4 passes whole.
    const Case cases[] = {
        {"inside", -1, -4, -4},
        {"5 out, further out: a quarter", 5, -4, -1},
        {"10 out: stops", 10, -4, 0},
        {"12 out: stops", 12, -4, 0},
        {"5 out, back in: not damped", 5, 4, 4},
    };
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    Settle();
    // The edge is read once and serves all the cases, because the bounds depend on the height and
    // that stays at 15.
    const float xMin = airport().LiveBounds().x;
    for (const Case& c : cases) {
        MoveTo({xMin - c.outside, 15, -5});
        airport().Pan(c.dx, 0);
        // Pan sets only the target, and no step is made here, so the distance from the camera to
        // the target is the damped pan. It is measured from where the camera stands now, not from
        // the target of the case before.
        EXPECT_NEAR(airport().glideTarget.x - Position().x, c.moved, 1e-4f) << c.name;
        // This holds even where the pan was damped to nothing: the glide has begun, with its
        // target at the camera.
        EXPECT_TRUE(airport().Gliding());
    }
}

TEST_F(CameraRigTest, TheBoundsSpringPullsBackAtSevenTimesTheDistanceWithAFloor) {
    struct Case {
        float outside;
        float speed;
    };
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    Settle();
    const float xMin = airport().LiveBounds().x;
    // Two units out give 7 * 2 = 14 units a second, or 0.14 in this step. At 0.05 out the product
    // would be 0.35, so the floor of 0.5 applies and keeps the last stretch from dragging on.
    for (const Case c : {Case{2, 14}, Case{0.05f, 0.5f}}) {
        MoveTo({xMin - c.outside, 15, -5});
        airport().LateStep(0.01f);
        EXPECT_NEAR(Position().x - (xMin - c.outside), c.speed * 0.01f, 1e-4f) << c.outside;
        // The glide target moves along with the spring. If it stayed behind, a later glide would
        // pull the camera back out.
        EXPECT_EQ(airport().glideTarget, Position());
    }
    // A finger on the screen holds the spring.
    engine::RawInput::Instance().OnTouch(0, engine::TouchPhase::Began, {10, 10});
    MoveTo({xMin - 2, 15, -5});
    airport().LateStep(0.01f);
    // The comparison is exact because the camera must not move at all while the finger is down.
    EXPECT_EQ(Position().x, xMin - 2);
}

TEST_F(CameraRigTest, TheHeightSpringClimbsAndDescendsIntoTheBand) {
    struct Case {
        const char* name;
        float height;
        float dt;
        float after;
    };
    // The band runs from 8 to 30. From 7.5, 0.1 s at 3 units a second gives 7.8, while a whole
    // second would overshoot and is cut to the gap of 0.5. From 31 the excess is 1, so 0.01 s
    // takes off 15 * 0.01 = 0.15.
    const Case cases[] = {
        {"7.5: 3 units a second", 7.5f, 0.1f, 7.8f},
        {"7.5: never more than the gap in a frame", 7.5f, 1, 8},
        {"31: 15 times the excess a second", 31, 0.01f, 30.85f},
        {"inside the band", 20, 0.1f, 20},
    };
    ActivateLookingDown(15);
    for (const Case& c : cases) {
        MoveTo({-15, c.height, -5});
        airport().LateStep(c.dt);
        EXPECT_NEAR(Position().y, c.after, 1e-4f) << c.name;
    }
    // With input disabled the height spring rests too, so a camera below the band stays there.
    airport().inputEnabled = false;
    MoveTo({-15, 7.5f, -5});
    airport().LateStep(0.1f);
    EXPECT_EQ(Position().y, 7.5f);
}

TEST_F(CameraRigTest, PinchZoomEasesTowardsTheFingersWithinTheSizeLimits) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    engine::RawInput::Instance().OnTouch(0, engine::TouchPhase::Began, {100, 100});
    engine::RawInput::Instance().OnTouch(1, engine::TouchPhase::Began, {300, 100});
    // The first call of a gesture records the distance it starts from and the second gives the new
    // distance. The touches at x 100 and 300 are 200 apart, which matches the start.
    airport().Zoom(200);
    airport().Zoom(300);
    EXPECT_EQ(airport().PinchStart(), 200);
    airport().LateStep(0.02f);
    // In 0.02 s the smoothed distance makes up 40 of the 100 units between 200 and 300. Those 40
    // units take 0.8 off the size, from 15 to 14.2: spreading the fingers zooms in.
    EXPECT_NEAR(airport().PinchSmoothed(), 240, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 14.2f, 1e-4f);

    // Far beyond: the size stops at the limits.
    airport().Zoom(100000);
    for (int i = 0; i < 20; ++i) airport().LateStep(kDt);
    EXPECT_EQ(camera->orthographicSize, 5);
    // No real pair of fingers has a negative distance; it only drives the zoom far the other way,
    // to the maximum of 20.
    airport().Zoom(-100000);
    for (int i = 0; i < 40; ++i) airport().LateStep(kDt);
    EXPECT_EQ(camera->orthographicSize, 20);

    // Lifting the fingers ends the gesture.
    engine::RawInput::Instance().Reset();
    // The end of the gesture is noticed in the late step, not when the touches go, so the start
    // distance is cleared only here.
    airport().LateStep(kDt);
    EXPECT_EQ(airport().PinchStart(), 0);
}

TEST_F(CameraRigTest, APinchDuringAGlideWaitsForTheSecondFinger) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    Settle();
    engine::RawInput::Instance().OnTouch(0, engine::TouchPhase::Began, {100, 100});
    airport().Pan(3, 0);
    // Only one finger is down and a glide is running, so this call leaves the start distance at 0.
    airport().Zoom(200);
    EXPECT_EQ(airport().PinchStart(), 0);
    engine::RawInput::Instance().OnTouch(1, engine::TouchPhase::Began, {300, 100});
    // The step sees two fingers and ends the glide. Only after that does the next Zoom call begin
    // a pinch.
    airport().LateStep(kDt);
    EXPECT_FALSE(airport().Gliding());
    airport().Zoom(200);
    EXPECT_EQ(airport().PinchStart(), 200);
}

TEST_F(CameraRigTest, AGlideSlowsTowardsItsTargetAndStopsThere) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    Settle();
    engine::RawInput::Instance().OnTouch(0, engine::TouchPhase::Began, {100, 100});
    airport().Pan(2, 0);
    airport().LateStep(0.01f);
    EXPECT_NEAR(Position().x, -15 + 2 * 15 * 0.01f, 1e-4f);  // 15 times the distance per second
    // The frame limit makes a glide that does not stop fail the check below instead of hanging the
    // test.
    for (int i = 0; i < 600 && airport().Gliding(); ++i) airport().LateStep(kDt);
    EXPECT_FALSE(airport().Gliding());
    EXPECT_NEAR(Position().x, -13, 1e-4f);
}

TEST_F(CameraRigTest, FocusWithZoomAndItsReturnTakeTenFrames) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    // The first two values are offsets from the camera, not a place: -15 + 4 = -11 and -5 - 2 =
    // -7. The third is the size to reach.
    airport().FocusWithZoom(4, -2, 5);
    // Nine frames leave the move unfinished and the tenth ends it, which pins the length to
    // exactly ten.
    for (int i = 0; i < 9; ++i) airport().LateStep(kDt);
    EXPECT_TRUE(airport().Focusing());
    airport().LateStep(kDt);
    EXPECT_FALSE(airport().Focusing());
    EXPECT_NEAR(Position().x, -11, 1e-4f);
    EXPECT_NEAR(Position().z, -7, 1e-4f);
    EXPECT_EQ(camera->orthographicSize, 5);

    // The return goes back to the place and size from before the focus, also in ten frames.
    airport().ReturnFromFocus();
    for (int i = 0; i < 10; ++i) airport().LateStep(kDt);
    EXPECT_FALSE(airport().Focusing());
    EXPECT_NEAR(Position().x, -15, 1e-4f);
    EXPECT_NEAR(Position().z, -5, 1e-4f);
    EXPECT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraRigTest, AReturnWithoutAFocusWithZoomIsIgnored) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    // Never focused: nothing to undo, and the camera keeps taking gestures.
    airport().ReturnFromFocus();
    EXPECT_FALSE(airport().Focusing());
    // The step would show a change of size if the ignored return had started a move after all.
    airport().LateStep(kDt);
    EXPECT_EQ(camera->orthographicSize, 15);

    // Undone once already: a second return is ignored as well.
    airport().FocusWithZoom(1, 1, 5);
    for (int i = 0; i < 10; ++i) airport().LateStep(kDt);
    airport().ReturnFromFocus();
    for (int i = 0; i < 10; ++i) airport().LateStep(kDt);
    airport().ReturnFromFocus();
    EXPECT_FALSE(airport().Focusing());
    EXPECT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraRigTest, AFocusWithZoomToTheSameSizeEndsAfterOneFrame) {
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    airport().FocusWithZoom(4, 0, 15);
    airport().LateStep(kDt);
    // With no difference in size the move counts as finished after its first frame. By then only a
    // tenth of the way is covered: 4 / 10 = 0.4, so x is -14.6 and not -11.
    EXPECT_FALSE(airport().Focusing());
    EXPECT_NEAR(Position().x, -14.6f, 1e-4f);
}

TEST_F(CameraRigTest, FocusOnAndFollowBringThePointUnderTheViewCentre) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(7);
    // The wide, flat collider on layer 7 is the ground on which the point under the view centre
    // lies.
    ground->AddComponent<engine::BoxCollider>()->size = {400, 0.1f, 400};
    ActivateLookingDown(15);
    MoveTo({-15, 15, -5});
    airport().FocusOn({-10, 0, 0});
    // The loop ends with the focus move, or after 200 frames if it does not end, and then the
    // check below fails.
    for (int i = 0; i < 200 && airport().Focusing(); ++i) airport().LateStep(kDt);
    EXPECT_FALSE(airport().Focusing());
    EXPECT_NEAR(Position().x, -10, 1e-4f);
    EXPECT_NEAR(Position().z, 0, 1e-4f);

    engine::GameObject* walker = engine::GameObject::Create("Walker");
    walker->transform().SetPosition({0, 0, 0});
    // The controller gets the transform and not a position, so the camera goes after the walker
    // when it moves further down.
    airport().Follow(&walker->transform());
    for (int i = 0; i < 300; ++i) airport().LateStep(kDt);
    EXPECT_TRUE(airport().Focusing());  // following never ends by itself
    walker->transform().SetPosition({3, 0, 0});
    for (int i = 0; i < 300; ++i) airport().LateStep(kDt);
    EXPECT_NEAR(Position().x, 3, 0.01f);
    airport().StopFollow();
    // After StopFollow the move may need some more frames to run out, so the test waits for its
    // end instead of expecting it at once.
    for (int i = 0; i < 100 && airport().Focusing(); ++i) airport().LateStep(kDt);
    EXPECT_FALSE(airport().Focusing());
}

TEST_F(CameraRigTest, TheGateHoldsGesturesWhileTheCameraMovesByItselfOrIsNotReady) {
    using Kind = services::InputEventKind;
    enum class Camera { AtRest, FocusMove, FocusWithZoom, FlyingIn, Following, NotReady, Deactivated };
    struct Case {
        const char* name;
        Camera camera;  // busy: FocusMove, FocusWithZoom, FlyingIn; not ready: NotReady, Deactivated
        int32_t kind;
        bool passes;
    };
    const Case cases[] = {
        {"at rest: a tap", Camera::AtRest, Kind::Tap, true},
        {"at rest: a drag", Camera::AtRest, Kind::Drag, true},
        {"at rest: a pinch", Camera::AtRest, Kind::TwoPointMove, true},
        {"focus move: a drag", Camera::FocusMove, Kind::Drag, false},
        {"focus move: a tap", Camera::FocusMove, Kind::Tap, false},
        {"focus with zoom: a pinch", Camera::FocusWithZoom, Kind::TwoPointMove, false},
        {"focus with zoom: the wheel", Camera::FocusWithZoom, Kind::Scroll, false},
        {"flying in: a drag", Camera::FlyingIn, Kind::Drag, false},
        {"flying in: a tap", Camera::FlyingIn, Kind::Tap, false},
        // A follow lasts until the player drags: its drag end must reach the HUD.
        {"following: a drag end", Camera::Following, Kind::DragEnd, true},
        {"not ready: a tap", Camera::NotReady, Kind::Tap, false},
        {"not ready: a drag", Camera::NotReady, Kind::Drag, false},
        {"deactivated: a drag", Camera::Deactivated, Kind::Drag, false},
    };
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(7);
    ground->AddComponent<engine::BoxCollider>()->size = {400, 0.1f, 400};
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    walker->transform().SetPosition({3, 0, 0});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps a focus or a follow of the case before from holding the
        // gate. The new rig has no camera yet, so it is given one first.
        CameraRig::ResetShared();
        rig().SetCamera(camera);
        ActivateLookingDown(15);
        switch (c.camera) {
            case Camera::AtRest: break;
            case Camera::FocusMove: airport().FocusOn({-10, 0, 0}); break;
            case Camera::FocusWithZoom: airport().FocusWithZoom(4, -2, 5); break;
            case Camera::FlyingIn: {
                scene::AirportCameraSettings s;
                s.maxSize = 20;
                s.initialSize = 15;
                s.minSize = 5;
                // Apart from this flag the settings are those of ActivateLookingDown(15).
                // Reapplying them starts the fly-in on the controller that is already active.
                s.flyIn = true;
                s.position = {0, 15, 0};
                s.rotation = engine::Quat::Euler({90, 0, 0});
                rig().Reapply(PanZoomCameraControllerB::kId, s);
                break;
            }
            case Camera::Following: airport().Follow(&walker->transform()); break;
            // World map settings are the wrong type for the airport controller, which refuses them
            // and is left not ready.
            case Camera::NotReady: rig().SwitchTo(PanZoomCameraControllerB::kId, scene::WorldMapCameraSettings{}); break;
            case Camera::Deactivated: {
                scene::WorldMapCameraSettings map;
                map.flyIn = false;
                // The world map controller becomes active, while the check below still asks the
                // airport controller.
                rig().SwitchTo(scene::PanZoomCameraController::kId, map);
                break;
            }
        }
        airport().LateStep(kDt);  // one frame in: the moves are under way
        // The gate is told only whether the gesture is a tap, so drags, pinches, drag ends and the
        // wheel all go through the same check.
        EXPECT_EQ(airport().AcceptsGesture(c.kind == Kind::Tap), c.passes);
    }
}

TEST_F(CameraRigTest, TheInputContextsCameraManagerIsTheRigWithItsTwoControllers) {
    // This has to come before Start, where the context gets its camera manager from the installed
    // factory.
    scene::RigCameraManager::Install();
    ui::SceneInputContext context;
    context.Start();
    ASSERT_NE(context.GetCameraManager(), nullptr);
    // The flag is true between the context's Start and Shutdown.
    EXPECT_TRUE(scene::RigCameraManager::SteppingTheRig());
    EXPECT_NE(rig().AirportController(), nullptr);
    EXPECT_NE(rig().WorldMapController(), nullptr);
    ActivateLookingDown(30);
    Settle();
    // The context turns a screen point into a ground point through the rig's camera.
    std::optional<Vec3> ground = context.ScreenToGround(100, 100);
    ASSERT_TRUE(ground.has_value());
    // There is no ground object in this test, so the point comes from the plane y = 0 and not from
    // a collider.
    EXPECT_NEAR(ground->y, 0, 1e-4);
    context.Shutdown();
    EXPECT_FALSE(scene::RigCameraManager::SteppingTheRig());
    // The factory is static, so it is cleared to keep later contexts from getting the rig.
    ui::SceneInputContext::SetCameraManagerFactory(nullptr);
}

TEST_F(CameraRigTest, KeepCamOSizeCopiesTheMainCameraSize) {
    engine::GameObject* overlay = engine::GameObject::Create("Overlay");
    auto* overlayCamera = overlay->AddComponent<engine::Camera>();
    auto* keep = overlay->AddComponent<scene::KeepCamOSize>();
    keep->mainCam = camera;
    keep->myCam = overlayCamera;
    camera->orthographicSize = 7;
    // The size is copied in a frame, not when it is set. This behaviour runs with the engine's
    // frames, so StepFrames takes the place of LateStep.
    StepFrames(1);
    EXPECT_EQ(overlayCamera->orthographicSize, 7);
}

}  // namespace
