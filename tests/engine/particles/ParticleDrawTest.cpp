// Where the drawing passes put particles: the UI pass in the UI root's units (a world
// unit is half the root's height, the hierarchy's scale leaves sizes alone, a panel's
// alpha fades them), the scene pass through the camera for systems outside the UI roots
// on the layers the camera draws; a system without its sprite draws nothing.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Keeps the vertices of every triangle list it is given.
class VertexCanvas : public RecordingCanvas {
public:
    void DrawTriangles(const Vertex2D* vertices, int count, TextureId texture) override {
        RecordingCanvas::DrawTriangles(vertices, count, texture);
        drawn.insert(drawn.end(), vertices, vertices + count);
        textures.push_back(texture);
    }
    // The pixel box of the quad at `index` (six vertices each).
    Rect Quad(size_t index) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = index * 6; i < index * 6 + 6 && i < drawn.size(); ++i) {
            x0 = std::min(x0, drawn[i].position.x), x1 = std::max(x1, drawn[i].position.x);
            y0 = std::min(y0, drawn[i].position.y), y1 = std::max(y1, drawn[i].position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    std::vector<Vertex2D> drawn;
    std::vector<TextureId> textures;
};

class ParticleDrawTest : public testing_support::EngineTest {
protected:
    // One still particle of `size` at the object's centre.
    static ParticleSystem* OneSpark(GameObject& object, float size) {
        auto* system = object.AddComponent<ParticleSystem>();
        system->burstCount = 1;
        system->rateOverTime = 0;
        system->startSpeed = 0;
        system->startSize = size;
        system->endAlpha = 1;
        system->Restart();
        system->Simulate(0.01f);
        return system;
    }
    static void ExpectBox(const Rect& box, Vec2 centre, float side) {
        EXPECT_NEAR(box.Center().x, centre.x, 0.01f);
        EXPECT_NEAR(box.Center().y, centre.y, 0.01f);
        EXPECT_NEAR(box.width, side, 0.01f);
        EXPECT_NEAR(box.height, side, 0.01f);
    }
};

TEST_F(ParticleDrawTest, TheUiPassDrawsParticlesInTheRootsUnits) {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UiRoot>();  // 720 units high: a world unit is 360 of them
    GameObject* group = GameObject::Create("Group", root);
    group->transform().SetLocalScale({2, 2, 1});
    group->transform().SetLocalPosition({50, 0, 0});
    GameObject* fx = GameObject::Create("Fx", group);
    fx->transform().SetLocalPosition({25, 25, 0});  // (100, 50) in the root
    ParticleSystem* system = OneSpark(*fx, 0.1f);

    VertexCanvas canvas;  // 1280 x 720: one pixel per unit, origin at (640, 360)
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.drawn.size(), 6u);
    EXPECT_NE(canvas.textures[0], 0);
    ExpectBox(canvas.Quad(0), {740, 310}, 36);  // the scale of 2 moves it, not its size

    // A fading panel fades its particles; a panel faded out draws none.
    group->AddComponent<Panel>()->SetAlpha(0.5f);
    canvas.drawn.clear();
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.drawn.size(), 6u);
    EXPECT_NEAR(canvas.drawn[0].color.a, 0.5f, 1e-4f);
    group->GetComponent<Panel>()->SetAlpha(0);
    canvas.drawn.clear();
    UiRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.drawn.empty());

    // The scene pass leaves systems below a UI root to the UI pass.
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>();
    canvas.drawn.clear();
    SceneRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.drawn.empty());
    (void)system;
}

TEST_F(ParticleDrawTest, TheScenePassDrawsThroughEachCameraThatShowsTheLayer) {
    GameObject* eye = GameObject::Create("Eye");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 720 pixels over 10 units: 72 a unit
    GameObject* fx = GameObject::Create("Fx");
    fx->transform().SetPosition({1, 0, 0});
    fx->SetLayer(5);
    ParticleSystem* system = OneSpark(*fx, 1.0f);

    struct Case {
        const char* what;
        uint32_t cullingMask;
        size_t quads;
    };
    const Case cases[] = {{"the camera draws layer 5", 1u << 5, 1}, {"it does not", ~(1u << 5), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->cullingMask = c.cullingMask;
        VertexCanvas canvas;
        SceneRenderer::Draw(canvas);
        ASSERT_EQ(canvas.drawn.size(), c.quads * 6);
        if (c.quads) ExpectBox(canvas.Quad(0), {640 + 72, 360}, 72);
    }

    // A missing sprite draws nothing.
    camera->cullingMask = ~0u;
    system->spriteName = "no such sprite";
    VertexCanvas canvas;
    SceneRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.drawn.empty());
}

}  // namespace
