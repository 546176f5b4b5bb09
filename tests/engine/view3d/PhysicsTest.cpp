// Ray casts against box colliders (nearest hit, layer masks, distance, what is skipped)
// and against the ground plane.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Physics.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vec3;

// Absolute, so it suits the small coordinates used here: near 11.5 neighbouring floats lie about
// 1e-6 apart, which leaves room for some rounding. The tests with a far box or a turned box pass
// wider tolerances of their own.
constexpr float kTolerance = 1e-4f;

class PhysicsTest : public testing_support::EngineTest {
protected:
    // The box is centred on its object, so with the default size each face lies 0.5 from the
    // position: a box at z = 2 shows a ray from z = -10 its face at z = 1.5.
    BoxCollider* MakeBox(const char* name, Vec3 position, int layer = 0, Vec3 size = {1, 1, 1}) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Straight down the z axis from z = -10.
    static Ray AlongZ(float x = 0, float y = 0) { return {{x, y, -10}, {0, 0, 1}}; }
};

TEST_F(PhysicsTest, RaycastReturnsTheNearestBoxWithPointNormalAndObject) {
    // The farther box is made first, so a cast that merely returned the first collider created
    // would fail here.
    MakeBox("Far", {0, 0, 5});
    BoxCollider* near = MakeBox("Near", {0, 0, 2});
    RaycastHit hit;
    // Off the centre line but within the half size of 0.5, so that the hit point's x and y are
    // shown to come from the ray and not from the box centre.
    ASSERT_TRUE(Physics::Raycast(AlongZ(0.25f, -0.25f), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject(), &near->gameObject());
    EXPECT_EQ(hit.transform(), &near->transform());
    EXPECT_NEAR(hit.distance, 11.5f, kTolerance);
    EXPECT_NEAR(hit.point.x, 0.25f, kTolerance);
    EXPECT_NEAR(hit.point.y, -0.25f, kTolerance);
    EXPECT_NEAR(hit.point.z, 1.5f, kTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);

    EXPECT_FALSE(Physics::Raycast(AlongZ(0.6f, 0), hit)) << "passes beside both boxes";
}

TEST_F(PhysicsTest, LayerMaskSelectsWhichBoxesCount) {
    // Layer 0 nearest, then layer 4, then layer 7.
    BoxCollider* layer0 = MakeBox("Layer0", {0, 0, 0}, 0);
    BoxCollider* layer4 = MakeBox("Layer4", {0, 0, 3}, 4);
    BoxCollider* layer7 = MakeBox("Layer7", {0, 0, 6}, 7);
    struct Case {
        int32_t mask;
        BoxCollider* expected;
    };
    // Bit n of the mask stands for layer n, so 17 = 1 + 16 lets in layers 0 and 4, and the nearer
    // of the two must win.
    const Case cases[] = {
        {Physics::kAllLayers, layer0},
        {128, layer7},        // layer 7 only
        {17, layer0},         // layers 0 and 4
        {16, layer4},         // layer 4 only
        {1 << 5, nullptr},    // nobody on layer 5
        {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        // Made anew for each case, so a miss is compared with an untouched hit and not with the
        // collider of the case before.
        RaycastHit hit;
        bool found = Physics::Raycast(AlongZ(), hit, Physics::kInfinity, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        EXPECT_EQ(hit.collider, c.expected);
    }
}

TEST_F(PhysicsTest, MaxDistanceLimitsAndTheDefaultIsUnlimited) {
    MakeBox("FarAway", {0, 0, 1e6f}, 0, {10, 10, 10});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(AlongZ(), hit));
    // The front face is at 1e6 - 5 and the ray starts at -10. Floats are 0.0625 apart at this
    // size, hence the wide tolerance.
    EXPECT_NEAR(hit.distance, 1e6f + 10 - 5, 1.0f);
    EXPECT_FALSE(Physics::Raycast(AlongZ(), hit, 1000.0f));
}

TEST_F(PhysicsTest, SkipsDisabledInactiveAndSurroundingBoxes) {
    BoxCollider* disabled = MakeBox("Disabled", {0, 0, 0});
    disabled->SetEnabled(false);
    BoxCollider* inactive = MakeBox("Inactive", {0, 0, 2});
    inactive->gameObject().SetActive(false);
    // The ray starts inside this one.
    MakeBox("Around", {0, 0, -10}, 0, {4, 4, 4});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(AlongZ(), hit));

    // The same object now counts, which shows that it was its inactive state, not its place, that
    // hid it from the first cast.
    inactive->gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(AlongZ(), hit));
    EXPECT_EQ(hit.collider, inactive);
}

TEST_F(PhysicsTest, HitsTurnedScaledAndChildBoxesWhereTheyAre) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({0, 0, 4});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform().SetLocalEulerAngles({0, 45, 0});
    BoxCollider* box = child->AddComponent<BoxCollider>();
    // The collider's centre is in local units: the parent's scale of 2 turns 0.5 into 1 in the
    // world.
    box->center = {0, 0.5f, 0};
    // World: a cube of side 2 turned 45° about y, centred at (0, 1, 4); its near edge
    // is at z = 4 - sqrt(2), and its front faces recede at 45°.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0.2f, 1, -10}, {0, 0, 3}}, hit)) << "direction need not be of unit length";
    EXPECT_EQ(hit.collider, box);
    // The cast runs 0.2 beside the near edge, and on a face receding at 45° that puts the hit 0.2
    // deeper, at about z = 2.786.
    EXPECT_NEAR(hit.point.z, 4 - std::sqrt(2.0f) + 0.2f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({{0, 2.1f, -10}, {0, 0, 1}}, hit)) << "above the box";
}

TEST_F(PhysicsTest, GroundRayUsesThePlaneDistanceEvenWhenParallelOrBehind) {
    struct Case {
        const char* what;
        Ray ray;
        float distance;
        Vec3 point;
    };
    // The distance solves origin.y + t * direction.y = 0: from height 3 with -0.6 per unit, t = 5,
    // and z moves by 0.8 * 5 = 4. A level ray has no solution and gives 0.
    const Case cases[] = {
        {"straight down", {{1, 5, 2}, {0, -1, 0}}, 5, {1, 0, 2}},
        {"slanted down", {{0, 3, 0}, {0, -0.6f, 0.8f}}, 5, {0, 0, 4}},
        {"parallel: distance 0, the origin", {{2, 3, 4}, {1, 0, 0}}, 0, {2, 3, 4}},
        {"pointing away: negative, behind the origin", {{0, 2, 0}, {0, 1, 0}}, -2, {0, 0, 0}},
        {"below, pointing down", {{0, -1, 0}, {0, -1, 0}}, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects 123, so a call that left the distance unwritten would fail.
        float distance = 123;
        Vec3 point = Physics::RaycastGround(c.ray, &distance);
        EXPECT_NEAR(distance, c.distance, kTolerance);
        EXPECT_NEAR(point.x, c.point.x, kTolerance);
        EXPECT_NEAR(point.y, c.point.y, kTolerance);
        EXPECT_NEAR(point.z, c.point.z, kTolerance);
    }
}

}  // namespace
