// The list of enabled renderers the draw pass reads: renderers enabled, disabled,
// deactivated with their object and destroyed, in many orders, keep it exactly the
// enabled ones on active objects in the order they were (last) enabled.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/view3d/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;

class MeshRendererListTest : public testing_support::EngineTest {
protected:
    MeshRenderer* Make() {
        MeshRenderer* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        expected.push_back(r);
        return r;
    }
    void Enable(MeshRenderer* r) {
        r->SetEnabled(true);
        Enabled(r);
    }
    void Disable(MeshRenderer* r) {
        r->SetEnabled(false);
        Gone(r);
    }
    void Enabled(MeshRenderer* r) {
        if (std::find(expected.begin(), expected.end(), r) == expected.end()) expected.push_back(r);
    }
    void Gone(MeshRenderer* r) { std::erase(expected, r); }

    std::vector<MeshRenderer*> expected;
};

TEST_F(MeshRendererListTest, ListKeepsTheEnableOrderThroughEveryWayOut) {
    std::vector<MeshRenderer*> r;
    for (int i = 0; i < 10; ++i) r.push_back(Make());
    EXPECT_EQ(MeshRenderer::All(), expected);

    // Several leave before the list is read again, so the reader sees the emptied places
    // closed up; then the later ones are disabled while earlier places are still empty.
    Disable(r[1]);
    r[4]->gameObject().SetActive(false);
    Gone(r[4]);
    Disable(r[7]);
    Disable(r[8]);
    EXPECT_EQ(MeshRenderer::All(), expected);

    Enable(r[1]);
    r[4]->gameObject().SetActive(true);
    Enabled(r[4]);
    Disable(r[0]);
    Enable(r[0]);
    r[0]->SetEnabled(true);  // enabling twice lists it once
    EXPECT_EQ(MeshRenderer::All(), expected);

    // Most of the list leaves at once: the list closes up while renderers are leaving,
    // and the ones that leave afterwards must still find their own places.
    for (int i : {2, 3, 5, 6, 9, 1}) Disable(r[static_cast<size_t>(i)]);
    engine::DestroyImmediate(&r[4]->gameObject());
    Gone(r[4]);
    Enable(r[8]);
    EXPECT_EQ(MeshRenderer::All(), expected);

    // Destroyed at the end of the frame, a disabled one destroyed, and one destroyed
    // alone while its object stays.
    engine::Destroy(&r[0]->gameObject());
    Gone(r[0]);
    engine::Destroy(&r[2]->gameObject());
    engine::Destroy(r[8]);
    Gone(r[8]);
    StepFrames(1);
    EXPECT_EQ(MeshRenderer::All(), expected);
    MeshRenderer* late = Make();
    EXPECT_EQ(MeshRenderer::All(), expected);
    EXPECT_EQ(MeshRenderer::All().back(), late);
}

TEST_F(MeshRendererListTest, ManyLeavingAndComingBackKeepTheOrder) {
    std::vector<MeshRenderer*> r;
    for (int i = 0; i < 60; ++i) r.push_back(Make());
    // Rounds of every third leaving, reading only now and then, and coming back in
    // reverse: every mix of emptied places and close-ups.
    for (int round = 0; round < 6; ++round) {
        for (size_t i = static_cast<size_t>(round) % 3; i < r.size(); i += 3) Disable(r[i]);
        if (round % 2 == 0) {
            EXPECT_EQ(MeshRenderer::All(), expected) << round;
        }
        for (size_t i = r.size(); i-- > 0;)
            if (i % 5 == static_cast<size_t>(round) % 5) Enable(r[i]);
        EXPECT_EQ(MeshRenderer::All(), expected) << round;
    }
}

}  // namespace
