// The scene pass leaves out whole objects that lie outside the camera's view before it
// works out their faces: an object wholly off screen or beyond the near or far plane
// adds no triangle, while one that reaches into the view by a sliver (turned, scaled by
// its parents) is still drawn; parents that move between draws move their children.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/RecordingCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/SceneRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::RecordingCanvas;
using engine::SceneRenderer;
using engine::Vec3;

// 320 x 180 canvas; an orthographic camera at z = -10 looking along +z with half a
// height of 5 units: the view spans x in -8.89..8.89 and y in -5..5.
constexpr float kHalfWidth = 5.0f * 320.0f / 180.0f;

class SceneCullingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 50;
    }

    // Triangle vertices one draw gives.
    int DrawnVertices() {
        RecordingCanvas canvas(320, 180);
        SceneRenderer::Draw(canvas);
        int vertices = 0;
        for (const auto& c : canvas.Commands())
            if (c.op == RecordingCanvas::Op::Triangles) vertices += c.vertexCount;
        return vertices;
    }
};

TEST_F(SceneCullingTest, OnlyObjectsWhollyOutsideTheViewAreLeftOut) {
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 euler;
        float parentScale;
        MeshRenderer::Shape shape;
        bool drawn;
    };
    const Case cases[] = {
        {"in the middle", {0, 0, 0}, {}, 1, MeshRenderer::Shape::Box, true},
        {"a sliver in at the right", {kHalfWidth + 0.45f, 0, 0}, {}, 1, MeshRenderer::Shape::Box, true},
        {"just off the right", {kHalfWidth + 0.55f, 0, 0}, {}, 1, MeshRenderer::Shape::Box, false},
        {"just off the left", {-kHalfWidth - 0.55f, 0, 0}, {}, 1, MeshRenderer::Shape::Box, false},
        {"just off the top", {0, 5.55f, 0}, {}, 1, MeshRenderer::Shape::Box, false},
        {"a sliver in at the bottom", {0, -5.45f, 0}, {}, 1, MeshRenderer::Shape::Box, true},
        // Turned by 45 degrees its corner reaches 0.71 from its centre.
        {"turned, its corner in", {kHalfWidth + 0.65f, 0, 0}, {0, 0, 45}, 1, MeshRenderer::Shape::Box, true},
        // A parent scaled 3 times makes the unit box reach 1.5 from its centre.
        {"scaled by its parent, reaching in", {kHalfWidth + 1.2f, 0, 0}, {}, 3, MeshRenderer::Shape::Box, true},
        {"scaled by its parent, off", {kHalfWidth + 1.6f, 0, 0}, {}, 3, MeshRenderer::Shape::Box, false},
        {"behind the camera", {0, 0, -11}, {}, 1, MeshRenderer::Shape::Box, false},
        {"turned across the near plane", {0, 0, -9.6f}, {0, 45, 0}, 1, MeshRenderer::Shape::Box, true},
        {"beyond the far plane", {0, 0, 41}, {}, 1, MeshRenderer::Shape::Box, false},
        {"a billboard reaching in", {kHalfWidth + 0.45f, 0, 0}, {}, 1, MeshRenderer::Shape::Billboard, true},
        {"a billboard off", {kHalfWidth + 0.55f, 0, 0}, {}, 1, MeshRenderer::Shape::Billboard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Holder");
        parent->transform().SetLocalScale({c.parentScale, c.parentScale, c.parentScale});
        GameObject* object = GameObject::Create("Object", parent);
        object->transform().SetPosition(c.position);
        object->transform().SetEulerAngles(c.euler);
        object->AddComponent<MeshRenderer>()->shape = c.shape;
        EXPECT_EQ(DrawnVertices() > 0, c.drawn);
        engine::DestroyImmediate(parent);
    }
}

TEST_F(SceneCullingTest, ChildrenFollowTheirParentsFromOneDrawToTheNext) {
    // Many characters of a few boxes each, two levels below their holder.
    constexpr int kCharacters = 600;
    GameObject* crowd = GameObject::Create("Crowd");
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* character = GameObject::Create("Character" + std::to_string(i), crowd);
        character->transform().SetLocalPosition({static_cast<float>(i % 30) * 0.5f - 7, static_cast<float>(i / 30) * 0.4f - 4, 0});
        GameObject* body = GameObject::Create("Body", character);
        body->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
        for (int part = 0; part < 3; ++part) {
            GameObject* box = GameObject::Create("Part", body);
            box->transform().SetLocalPosition({0, static_cast<float>(part), 0});
            box->AddComponent<MeshRenderer>();
        }
    }
    const int inView = DrawnVertices();
    EXPECT_GT(inView, 0);
    crowd->transform().SetPosition({100, 0, 0});
    EXPECT_EQ(DrawnVertices(), 0);
    crowd->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(DrawnVertices(), inView);
}

}  // namespace
