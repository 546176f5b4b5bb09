// Camera projections: world to screen, screen to ray and viewport to world, for the
// orthographic and the perspective camera, and the main-camera lookup.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Physics.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vec3;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Camera::SetScreenSize(1280, 720);
    }

    Camera* MakeCamera(Vec3 position, Vec3 euler, bool orthographic, const char* name = "Camera") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

TEST_F(CameraTest, OrthographicMapsTheViewBoxOntoTheScreen) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0}, true);
    camera->orthographicSize = 5;
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {640, 360, 10}},
        {{0, 5, 0}, {640, 720, 10}},
        {{0, -5, 3}, {640, 0, 13}},
        {{-halfWidth, 0, 0}, {0, 360, 10}},
        {{halfWidth, 2.5f, 0}, {1280, 540, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    // Rays of an orthographic camera are parallel to its forward and start on the near plane.
    engine::Ray ray = camera->ScreenPointToRay({1280, 720, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {halfWidth, 5, -10 + camera->nearClipPlane});
}

TEST_F(CameraTest, PerspectiveRaysPassThroughTheProjectedPoint) {
    Camera* camera = MakeCamera({1, 2, 3}, {20, -30, 0}, false);
    camera->fieldOfView = 50;
    const Vec3 points[] = {{0, 0, 10}, {4, -1, 12}, {-6, 3, 5}, {1, 2, 20}};
    for (Vec3 p : points) {
        SCOPED_TRACE(testing::Message() << "point " << p.x << "," << p.y << "," << p.z);
        Vec3 screen = camera->WorldToScreenPoint(p);
        ASSERT_GT(screen.z, 0.0f);
        engine::Ray ray = camera->ScreenPointToRay(screen);
        // The point lies on the ray: the offset from the ray's origin is along its direction.
        Vec3 toPoint = p - ray.origin;
        float along = Vec3::Dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), p, 1e-2f);
        ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-2f);
    }
}

TEST_F(CameraTest, PerspectiveFieldOfViewSpansTheScreenHeight) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    camera->fieldOfView = 90;  // tan(45°) = 1: at distance 1 the view is 2 units high
    const float aspect = 1280.0f / 720.0f;
    ExpectNear(camera->WorldToViewportPoint({0, 1, 1}), {0.5f, 1.0f, 1.0f});
    ExpectNear(camera->WorldToViewportPoint({-aspect * 2, 0, 2}), {0.0f, 0.5f, 2.0f});
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 3}), {3 * aspect, 3, 3});
}

TEST_F(CameraTest, ViewportPointsFollowTheCameraPose) {
    // The isometric view of the airport: looking down 40° toward +x +z.
    Camera* camera = MakeCamera({-10, 12, -10}, {40, 45, 0}, true);
    camera->orthographicSize = 6;
    Vec3 forward = camera->transform().Forward();
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 7}), camera->transform().Position() + forward * 7);

    // The centre of the screen looks at the ground point under the view's centre, and
    // that ground point projects back to the centre.
    float distance = 0;
    Vec3 ground = engine::Physics::RaycastGround(camera->ScreenPointToRay({640, 360, 0}), &distance);
    EXPECT_GT(distance, 0.0f);
    EXPECT_NEAR(ground.y, 0.0f, kTolerance);
    Vec3 back = camera->WorldToScreenPoint(ground);
    EXPECT_NEAR(back.x, 640.0f, 1e-2f);
    EXPECT_NEAR(back.y, 360.0f, 1e-2f);
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({}, {}, true, "First");
    Camera* tagged = MakeCamera({}, {}, true, "Tagged");
    EXPECT_EQ(Camera::Main(), first);

    tagged->gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), tagged);

    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);

    engine::DestroyImmediate(&tagged->gameObject());
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::AllCameras().empty());
}

}  // namespace
