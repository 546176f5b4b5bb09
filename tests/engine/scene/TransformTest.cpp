// Transforms: world pose through parents, the stamp that tells a world pose changed,
// re-parenting with and without keeping the world pose, paths, sibling order, and finds
// across the scene.

#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Builds small object trees and checks how local and world values follow from each other. World
// poses are composed from the object up through its parents, and setting a world value is turned
// back into a local one through the parent's inverse. Tests that share one tree across several
// cases change it step by step, so the order of those cases matters. The rest covers re-parenting,
// child paths and order, and searches of the whole scene, where inactive objects are treated
// differently from path lookups.
class TransformTest : public testing_support::EngineTest {};

// Allows 1e-4 on each axis, because rotations leave small rounding errors that an exact comparison
// would reject.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", parent);
    // The parent's scale makes this (0, 0, 2), its quarter turn about y makes it (2, 0, 0), and
    // its position gives (12, 0, 0).
    child->transform().SetLocalPosition({0, 0, 1});

    // The parent turns +z towards +x and doubles lengths.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().LossyScale(), {2, 2, 2});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    ExpectNear(child->transform().InverseTransformPoint(child->transform().Position()), {0, 0, 0});

    // World +z is the parent's local -x; lengths halve on the way in.
    child->transform().SetPosition({10, 0, 4});
    // The point lies (0, 0, 4) from the parent. Turned back that is (-4, 0, 0), and divided by the
    // scale of 2 it is (-2, 0, 0).
    ExpectNear(child->transform().LocalPosition(), {-2, 0, 0});
    ExpectNear(child->transform().Position(), {10, 0, 4});
}

TEST_F(TransformTest, HoldersThatOnlyOffsetGiveTheSamePoseAsTheMatrices) {
    // Two holders that neither turn nor scale, under a root that may.
    GameObject* root = GameObject::Create("Root");
    GameObject* holder = GameObject::Create("Holder", root);
    GameObject* inner = GameObject::Create("Inner", holder);
    GameObject* item = GameObject::Create("Item", inner);
    root->transform().SetLocalPosition({0.1f, -3.7f, 12.3f});
    holder->transform().SetLocalPosition({1.3f, 0.25f, -7.9f});
    inner->transform().SetLocalPosition({-0.6f, 2.2f, 0.7f});
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "root turned and scaled" : "offsets only");
        if (turned) {
            root->transform().SetLocalEulerAngles({0, 30, 0});
            root->transform().SetLocalScale({2, 1, 2});
        }
        Transform& t = item->transform();
        // Taken again in each round because the second one turns and scales the root. It stays
        // valid while the item itself moves, since it depends only on the objects above it.
        const Mat4 parentWorld = inner->transform().LocalToWorldMatrix();
        t.SetLocalPosition({3.3f, -1.1f, 0.9f});
        const Vec3 world = t.Position();
        // Compared with EXPECT_EQ and not ExpectNear: the composed position has to match what the
        // parent's matrix gives for the same local point. Only the trip back through the inverse,
        // further down, gets a tolerance.
        EXPECT_EQ(world, parentWorld.MultiplyPoint(t.LocalPosition()));
        t.SetPosition({5.5f, 0.3f, -2.2f});
        EXPECT_EQ(t.LocalPosition(), parentWorld.Inverse().MultiplyPoint({5.5f, 0.3f, -2.2f}));
        ExpectNear(t.Position(), {5.5f, 0.3f, -2.2f});
        // A world rotation set is the one read back; the local angles follow it.
        const Quat turn = Quat::Euler({0, 60, 0});
        t.SetRotation(turn);
        ExpectNear(t.Forward(), turn * Vec3::Forward());
        // With the root turned by 30 degrees, the item needs only 60 - 30 = 30 of its own to face
        // 60 in the world.
        ExpectNear(t.LocalEulerAngles(), {0, turned ? 30.0f : 60.0f, 0});
    }
}

TEST_F(TransformTest, TheWorldPoseStampMovesWithEveryChangeOnTheWayToTheRoot) {
    GameObject* root = GameObject::Create("Root");
    GameObject* holder = GameObject::Create("Holder", root);
    GameObject* child = GameObject::Create("Child", holder);
    GameObject* other = GameObject::Create("Other");
    Transform& t = child->transform();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The rows run in order on the same objects. The last one expects no change only because an
    // earlier row moved the child under Other; placed before it, the same move would shift the
    // child and change the stamp.
    const Case cases[] = {
        {"reading the pose", [&] { (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale(); }, false},
        {"its own position", [&] { t.SetLocalPosition({1, 0, 0}); }, true},
        {"its own turn", [&] { t.SetLocalEulerAngles({0, 30, 0}); }, true},
        {"its own scale", [&] { t.SetLocalScale({2, 2, 2}); }, true},
        {"a step", [&] { t.Translate({0, 1, 0}); }, true},
        {"its parent's rotation", [&] { holder->transform().SetRotation(engine::Quat::Euler({0, 0, 10})); }, true},
        {"the root's world position", [&] { root->transform().SetPosition({0, 0, 5}); }, true},
        {"a new parent, local pose kept", [&] { t.SetParent(&other->transform(), false); }, true},
        {"its sibling place", [&] { t.SetAsLastSibling(); }, false},
        {"the old parent moving", [&] { holder->transform().SetLocalPosition({9, 9, 9}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each row, so only that row's change counts. The test asks whether the
        // stamp differs, not by how much or in which direction.
        const uint64_t before = t.WorldPoseStamp();
        c.change();
        EXPECT_EQ(t.WorldPoseStamp() != before, c.moves);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({5, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep world pose" : "keep local pose");
        GameObject* item = GameObject::Create("Item");
        // The item has no parent yet, so this is its world position too. Keeping the local pose
        // under A would put it at (8, 2, -1) in the world, while keeping the world pose has to
        // rewrite the local one.
        item->transform().SetLocalPosition({1, 2, 3});
        item->transform().SetParent(&a->transform(), keep);
        EXPECT_EQ(item->Parent(), a);
        if (keep) {
            ExpectNear(item->transform().Position(), {1, 2, 3});
            ExpectNear(item->transform().EulerAngles(), {0, 0, 0});
        } else {
            ExpectNear(item->transform().LocalPosition(), {1, 2, 3});
        }
        item->transform().SetParent(nullptr, true);
        EXPECT_EQ(item->Parent(), nullptr);
        // An object detached from its parent joins the scene's roots at the end of the list.
        EXPECT_EQ(Scene::Current().Roots().back().get(), item);
    }
}

TEST_F(TransformTest, ACycleIsRefusedAndLogged) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    LogCapture capture;
    // First under its own child, then under itself. Either would make the walk up to the root
    // endless, so both calls must leave the tree as it was and log one warning each.
    root->transform().SetParent(&child->transform());
    root->transform().SetParent(&root->transform());
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST_F(TransformTest, PathsAndSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    GameObject* deep = GameObject::Create("Deep", b);
    deep->SetActive(false);

    EXPECT_EQ(root->FindChild("B/Deep"), deep);  // inactive ones included
    // A path names one direct child per step. Leading or doubled slashes are not skipped over, a
    // step past the last object fails, and "Deep" alone fails because it is a grandchild.
    for (const char* bad : {"", "/B", "B//Deep", "Nope", "B/Deep/More", "Deep"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(root->FindChild(bad), nullptr);
    }

    // The order goes from A, B, C to C, A, B, which puts A at index 1. Sending A to the end then
    // gives C, B, A.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().SiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(2), &a->transform());
    // An index past the end or below zero gives null, so callers may probe without checking the
    // count first.
    EXPECT_EQ(root->transform().GetChild(3), nullptr);
    EXPECT_EQ(root->transform().GetChild(-1), nullptr);
}

TEST_F(TransformTest, FindsByNameAndTagSkipInactiveUnlessAsked) {
    GameObject* hud = GameObject::Create("Hud");
    GameObject* bar = GameObject::Create("ResourceBar", hud);
    bar->SetTag("resources");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // Inner is not switched off itself; it is skipped because its parent is inactive. It carries
    // the same tag as the bar, so the tag searches below would return it if they looked only at
    // the object's own flag.
    GameObject* inner = GameObject::Create("Inner", hidden);
    inner->SetTag("resources");

    EXPECT_EQ(GameObject::Find("ResourceBar"), bar);
    EXPECT_EQ(GameObject::Find("Inner"), nullptr);
    EXPECT_EQ(GameObject::Find("Inner", true), inner);
    EXPECT_EQ(GameObject::FindWithTag("resources"), bar);
    EXPECT_EQ(GameObject::FindAllWithTag("resources"), std::vector<GameObject*>{bar});

    hud->SetLayerRecursive(5);
    EXPECT_EQ(bar->Layer(), 5);
}

}  // namespace
