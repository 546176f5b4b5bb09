// The scene pass drawn offscreen: a camera looking at boxes under a light, probed at a
// few pixels: shading by the light, painter's order, sorting order, layers, labels.

#include <gtest/gtest.h>

#include "CanvasProbe.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/DirectionalLight.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/SceneRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::DirectionalLight;
using engine::GameObject;
using engine::MeshRenderer;
using engine::SceneRenderer;
using engine::Vec3;
using sdl_test::Near;
using sdl_test::Rgb;

// 320 x 180 pixels; an orthographic camera at z = -10 looking along +z shows 10 units
// of height, so one unit is 18 pixels and the origin is at pixel (160, 90).
class SceneRenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = sdl_test::MakeCanvas(320, 180);
        ASSERT_NE(canvas, nullptr);
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color(0, 0, 1);
    }
    void TearDown() override {
        SceneRenderer::Uninstall();
        engine::RenderHooks::Clear();
        EngineTest::TearDown();
    }

    MeshRenderer* Box(const char* name, Vec3 position, float size, Color color) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetLocalScale({size, size, size});
        MeshRenderer* r = object->AddComponent<MeshRenderer>();
        r->color = color;
        return r;
    }
    DirectionalLight* Light(Vec3 euler, float intensity) {
        GameObject* object = GameObject::Create("Light");
        object->transform().SetEulerAngles(euler);
        DirectionalLight* light = object->AddComponent<DirectionalLight>();
        light->intensity = intensity;
        return light;
    }
    engine::Image Draw() {
        canvas->Clear(Color::Black());
        SceneRenderer::Draw(*canvas);
        return canvas->ReadPixels();
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, BoxFacingTheLightIsLitAndTheRestIsTheClearColour) {
    Box("Crate", {0, 0, 0}, 2, Color::White());
    DirectionalLight* light = Light({0, 0, 0}, 1);  // shines along +z, onto the box's front
    engine::Image px = Draw();
    EXPECT_TRUE(Near(px.At(160, 90), Rgb(255, 255, 255)));
    EXPECT_TRUE(Near(px.At(160 + 20, 90), Rgb(0, 0, 255))) << "just right of the box (18 px a unit)";
    EXPECT_TRUE(Near(px.At(5, 5), Rgb(0, 0, 255)));

    // Ambient only: the light off, or shining across the front face.
    const int ambient = static_cast<int>(DirectionalLight::kAmbient * 255 + 0.5f);
    light->intensity = 0;
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(ambient, ambient, ambient)));
    light->intensity = 1;
    light->transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(ambient, ambient, ambient)));
    // Half-way round: cos 60° of the direct part.
    light->transform().SetEulerAngles({0, 60, 0});
    const int half = static_cast<int>((DirectionalLight::kAmbient + 0.5f * (1 - DirectionalLight::kAmbient)) * 255 + 0.5f);
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(half, half, half)));
    // No light at all: faces keep their colour.
    engine::DestroyImmediate(&light->gameObject());
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(255, 255, 255)));
}

TEST_F(SceneRenderTest, NearerFacesCoverFartherOnesWhateverTheOrderOfCreation) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near box made first" : "far box made first");
        MeshRenderer* nearBox = nearFirst ? Box("Near", {0, 0, 0}, 2, Color::Red()) : nullptr;
        MeshRenderer* farBox = Box("Far", {0, 0, 5}, 6, Color(0, 1, 0));
        if (!nearFirst) nearBox = Box("Near", {0, 0, 0}, 2, Color::Red());
        engine::Image px = Draw();
        EXPECT_TRUE(Near(px.At(160, 90), Rgb(255, 0, 0)));
        EXPECT_TRUE(Near(px.At(160 + 40, 90), Rgb(0, 255, 0))) << "only the far box";
        engine::DestroyImmediate(&nearBox->gameObject());
        engine::DestroyImmediate(&farBox->gameObject());
    }
}

TEST_F(SceneRenderTest, ObjectsAtOneDepthDrawInTheOrderTheyWereMadeAndTurnedBoxesStayWhole) {
    // Two boxes in one place: the later one is drawn over the earlier one.
    MeshRenderer* first = Box("First", {0, 0, 0}, 2, Color::Red());
    MeshRenderer* second = Box("Second", {0, 0, 0}, 2, Color(0, 1, 0));
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(0, 255, 0)));
    engine::DestroyImmediate(&second->gameObject());
    // Turned so that three faces show: all of them are drawn, and the box in front of it
    // (by its centre) covers them where they meet.
    first->transform().SetEulerAngles({30, 45, 0});
    first->color = Color::White();
    engine::Image px = Draw();
    EXPECT_FALSE(Near(px.At(160, 90 - 12), Rgb(0, 0, 255))) << "the top face";
    EXPECT_FALSE(Near(px.At(160 - 12, 90 + 6), Rgb(0, 0, 255))) << "a side face";
    EXPECT_FALSE(Near(px.At(160 + 12, 90 + 6), Rgb(0, 0, 255))) << "the other side face";
    Box("Front", {0, 0, -3}, 0.5f, Color::Red());
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(255, 0, 0)));
}

TEST_F(SceneRenderTest, SortingOrderDrawsFirstAndLayersAndDisabledRenderersAreSkipped) {
    // A ground quad nearer the camera than the box but drawn under it.
    MeshRenderer* ground = Box("Ground", {0, 0, -5}, 8, Color(0, 1, 0));
    ground->shape = MeshRenderer::Shape::Quad;
    ground->sortingOrder = -1;
    MeshRenderer* crate = Box("Crate", {0, 0, 0}, 2, Color::Red());
    engine::Image px = Draw();
    EXPECT_TRUE(Near(px.At(160, 90), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(px.At(160 + 50, 90), Rgb(0, 255, 0)));

    crate->gameObject().SetLayer(3);
    camera->cullingMask = ~(1u << 3);
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(0, 255, 0))) << "layer 3 not drawn by this camera";
    camera->cullingMask = ~0u;
    ground->SetEnabled(false);
    crate->SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(160, 90), Rgb(0, 0, 255)));
}

TEST_F(SceneRenderTest, GroundReachingBehindTheCameraIsClippedNotDropped) {
    camera->transform().SetPosition({0, 5, -10});
    camera->transform().SetEulerAngles({30, 0, 0});  // looking down at the ground
    MeshRenderer* ground = Box("Ground", {0, 0, 0}, 100, Color(0, 1, 0));
    ground->shape = MeshRenderer::Shape::Quad;
    ground->transform().SetEulerAngles({90, 0, 0});
    engine::Image px = Draw();
    for (auto [x, y] : {std::pair{160, 2}, std::pair{160, 177}, std::pair{2, 90}, std::pair{317, 90}}) {
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
        EXPECT_TRUE(Near(px.At(x, y), Rgb(0, 255, 0)));
    }
}

TEST_F(SceneRenderTest, BillboardLabelIsDrawnFacingTheCamera) {
    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetEulerAngles({0, 70, 0});  // turning the object does not turn a billboard
    MeshRenderer* r = sign->AddComponent<MeshRenderer>();
    r->shape = MeshRenderer::Shape::Billboard;
    r->size = {6, 2, 1};
    r->color = Color(1, 1, 0);
    r->text = "Gate";
    r->textColor = Color::Black();
    r->textSize = 1.2f;
    engine::Image px = Draw();
    EXPECT_TRUE(Near(px.At(160 - 50, 90 - 15), Rgb(255, 255, 0))) << "billboard corner area, full width";
    EXPECT_TRUE(Near(px.At(160 - 60, 90), Rgb(0, 0, 255))) << "beyond its 6 units";
    EXPECT_GT(sdl_test::CountDifferent(px, 130, 75, 190, 105, Rgb(255, 255, 0)), 30) << "label glyphs";
}

TEST_F(SceneRenderTest, PerspectiveCameraDrawsThroughTheRenderPass) {
    camera->orthographic = false;
    camera->fieldOfView = 60;
    Box("Ahead", {0, 0, 0}, 2, Color::White());
    Box("Behind", {0, 0, -20}, 2, Color::Red());     // behind the camera
    Box("Straddling", {3, 0, -10}, 2, Color::Red());  // crosses the camera plane
    SceneRenderer::Install();
    SceneRenderer::Install();  // once only
    canvas->Clear(Color::Black());
    engine::RenderHooks::Render(*canvas);
    engine::Image px = canvas->ReadPixels();
    EXPECT_TRUE(Near(px.At(160, 90), Rgb(255, 255, 255)));
    EXPECT_TRUE(Near(px.At(5, 90), Rgb(0, 0, 255)));
    EXPECT_EQ(sdl_test::CountDifferent(px, 0, 0, 320, 180, Rgb(255, 0, 0)), 320 * 180) << "no red anywhere";

    SceneRenderer::Uninstall();
    canvas->Clear(Color::Black());
    engine::RenderHooks::Render(*canvas);
    EXPECT_TRUE(Near(canvas->ReadPixels().At(160, 90), Rgb(0, 0, 0)));
}

}  // namespace
