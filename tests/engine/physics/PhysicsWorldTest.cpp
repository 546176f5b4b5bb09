// Rigid bodies in a physics world stepped by the engine's fixed step: falling and coming
// to rest, sleep and wake, frozen axes, ray casts with layer masks, bodies and colliders
// removed while the world runs, and the same start giving the same poses.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/Mesh.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::MeshCollider;
using engine::PhysicsBoxCollider;
using engine::PhysicsHit;
using engine::PhysicsWorld;
using engine::Quat;
using engine::Ray;
using engine::RigidBody;
using engine::Vec3;

// Angle in degrees between two rotations. A quaternion and its negative mean the same rotation,
// hence the absolute value, and the cap at 1 keeps rounding from giving acos a value it answers
// with NaN. For 30 degrees about y against identity the dot product is cos 15, about 0.966, and
// doubling the angle gives 30 back.
float AngleBetween(Quat a, Quat b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(dot, 1.0f)) * 57.2957795f;
}

// Gives each test a world on a root object with a static ground box under it. Bodies and boxes are
// made as children of that root, which is how they come to belong to the world.
class PhysicsWorldTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = GameObject::Create("World");
        world_ = root_->AddComponent<PhysicsWorld>();
        // One unit thick and centred at -0.5, the ground has its top face at y 0, so a resting box
        // has its centre at half its height.
        ground_ = MakeStaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    }

    // Without a RigidBody on the object the collider counts as static.
    PhysicsBoxCollider* MakeStaticBox(const char* name, Vec3 position, Vec3 size, int layer = 0) {
        GameObject* object = GameObject::Create(name, root_);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<PhysicsBoxCollider>();
        box->size = size;
        return box;
    }

    // The same box with a RigidBody added on top. The collider is in place and sized before the
    // body joins.
    RigidBody* MakeBody(const char* name, Vec3 position, Vec3 size = {1, 1, 1}, int layer = 0) {
        GameObject* object = GameObject::Create(name, root_);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<PhysicsBoxCollider>();
        box->size = size;
        return object->AddComponent<RigidBody>();
    }

    static Vec3 PositionOf(const RigidBody* body) { return body->transform().Position(); }

    GameObject* root_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    PhysicsBoxCollider* ground_ = nullptr;
};

TEST_F(PhysicsWorldTest, BodyFallsOntoABoxComesToRestAndFallsAsleep) {
    RigidBody* body = MakeBody("Die", {0, 3, 0});
    EXPECT_EQ(world_->BodyCount(), 1);
    // The ground alone is counted here, as the collider of a body is not a static one.
    EXPECT_EQ(world_->StaticColliderCount(), 1);

    StepFrames(30);  // half a second: falling under gravity, not yet landed
    // The bound is the fall after 0.4 seconds, about 0.78 units, while half a second gives about
    // 1.23. The difference leaves room for the integration method.
    EXPECT_LT(PositionOf(body).y, 3.0f - 0.5f * 9.81f * 0.4f * 0.4f);
    EXPECT_GT(PositionOf(body).y, 0.6f);
    EXPECT_LT(body->Velocity().y, -3.0f);

    StepFrames(60 * 5);
    EXPECT_NEAR(PositionOf(body).y, 0.5f, 0.05f);  // a unit box standing on the ground's top face
    EXPECT_NEAR(PositionOf(body).x, 0.0f, 1e-3f);
    EXPECT_LT(body->Velocity().Length(), 1e-2f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(PhysicsWorldTest, SleepingBodyHangsUntilWokenAndFollowsPosesTheGameSets) {
    RigidBody* body = MakeBody("Plate", {0, 4, 0});
    // Put to sleep in mid-air before the first step, so gravity never gets to act and the height
    // can be compared exactly.
    body->Sleep();
    StepFrames(60);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(PositionOf(body).y, 4.0f);

    // Asleep, it stays where the game puts it (a replay drives it by hand).
    body->transform().SetPosition({2, 5, 1});
    body->transform().SetRotation(Quat::Euler({0, 30, 0}));
    StepFrames(10);
    EXPECT_EQ(PositionOf(body).x, 2.0f);
    EXPECT_EQ(PositionOf(body).y, 5.0f);
    EXPECT_LT(AngleBetween(body->transform().Rotation(), Quat::Euler({0, 30, 0})), 0.01f);

    body->WakeUp();
    // Waking takes effect at once, without waiting for a step.
    EXPECT_FALSE(body->IsSleeping());
    StepFrames(30);
    EXPECT_LT(PositionOf(body).y, 4.5f);
    EXPECT_NEAR(PositionOf(body).x, 2.0f, 1e-3f);  // it fell from where it was put

    // A force wakes a sleeping body too.
    body->Sleep();
    // Taken after Sleep, so the later drop below it can come from nothing but the force having
    // woken the body.
    const float y = PositionOf(body).y;
    body->AddForce({0, 0, 100});
    EXPECT_FALSE(body->IsSleeping());
    StepFrames(10);
    EXPECT_LT(PositionOf(body).y, y);
    EXPECT_GT(PositionOf(body).z, 1.0f);
}

TEST_F(PhysicsWorldTest, FrozenAxesKeepTheirPoseAndFreeOnesMove) {
    struct Case {
        const char* name;
        uint8_t constraints;
        Vec3 spin;  // radians per second
        bool turns;
    };
    // Twenty frames at 5 radians per second make about 95 degrees, far above the 5 degree
    // threshold, while a frozen axis should stay near zero. The third case shows that freezing y
    // leaves x free.
    const Case cases[] = {
        {"free spin about y", RigidBody::kNone, {0, 5, 0}, true},
        {"y frozen, spin about y", RigidBody::kFreezeRotationY, {0, 5, 0}, false},
        {"y frozen, spin about x", RigidBody::kFreezeRotationY, {5, 0, 0}, true},
        {"all rotation frozen", RigidBody::kFreezeRotation, {3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RigidBody* body = MakeBody(c.name, {0, 10, 0});
        // Without gravity the spin is the body's one motion, and it cannot reach the ground during
        // the case.
        body->SetUseGravity(false);
        body->SetConstraints(c.constraints);
        body->SetAngularVelocity(c.spin);
        const Quat start = body->transform().Rotation();
        StepFrames(20);
        EXPECT_EQ(AngleBetween(body->transform().Rotation(), start) > 5.0f, c.turns);
        // Removed at once, because the next case puts its body in the same place and the two would
        // push each other apart.
        engine::DestroyImmediate(&body->gameObject());
    }

    // A picked plate: everything frozen, it hangs in the air; freed again, it falls.
    RigidBody* plate = MakeBody("Plate", {1, 3, 1}, {1, 0.1f, 1});
    // The plate is spinning and falling when it gets frozen, so freezing has to stop motion
    // already under way.
    plate->SetAngularVelocity({1, 2, 3});
    StepFrames(5);
    plate->SetConstraints(RigidBody::kFreezeAll);
    const Vec3 held = PositionOf(plate);
    StepFrames(30);
    EXPECT_EQ(PositionOf(plate), held);
    EXPECT_TRUE(plate->FreezeRotation());
    plate->SetConstraints(RigidBody::kNone);
    StepFrames(30);
    EXPECT_LT(PositionOf(plate).y, held.y - 0.5f);
}

TEST_F(PhysicsWorldTest, RaycastHitsOnlyCollidersOnMaskedLayers) {
    // Along +z from z = -10: a body on layer 7, then boxes on layers 3 and 5.
    RigidBody* body = MakeBody("Body", {0, 5, -4}, {1, 1, 1}, 7);
    body->SetUseGravity(false);
    PhysicsBoxCollider* three = MakeStaticBox("Three", {0, 5, 0}, {1, 1, 1}, 3);
    PhysicsBoxCollider* five = MakeStaticBox("Five", {0, 5, 4}, {1, 1, 1}, 5);
    // The distances expected below are in world units: the body's near face at z -4.5 is 5.5 away,
    // not 2.75 lengths of this direction.
    const Ray ray{{0, 5, -10}, {0, 0, 2}};  // not of unit length
    struct Case {
        const char* name;
        int32_t mask;
        GameObject* expected;
        float distance;
    };
    const Case cases[] = {
        {"all layers: the nearest, the body", PhysicsWorld::kAllLayers, &body->gameObject(), 5.5f},
        {"layers 3 and 5", (1 << 3) | (1 << 5), &three->gameObject(), 9.5f},
        {"layer 5 only", 1 << 5, &five->gameObject(), 13.5f},
        {"layer 9: nothing there", 1 << 9, nullptr, 0},
        {"no layer", 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHit hit;
        // No frame is stepped in this test, so the ray has to see objects that were added since
        // the last step.
        const bool found = world_->Raycast(ray, hit, PhysicsWorld::kInfinity, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        // After a miss there is no object, distance or normal to compare.
        if (!found) continue;
        EXPECT_EQ(hit.gameObject, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }

    PhysicsHit hit;
    ASSERT_TRUE(world_->Raycast(ray, hit));
    EXPECT_EQ(hit.body, body);
    EXPECT_EQ(hit.collider, body->Colliders().front());
    ASSERT_TRUE(world_->Raycast(ray, hit, PhysicsWorld::kInfinity, 1 << 3));
    // A static collider has no body to report, so the field must also be cleared of the body from
    // the earlier hit.
    EXPECT_EQ(hit.body, nullptr);
    EXPECT_EQ(hit.collider, three);
    // The limit is in world units as well. Counted in lengths of the direction, 5 would reach 10
    // units and hit the body.
    EXPECT_FALSE(world_->Raycast(ray, hit, 5.0f));  // the body lies beyond 5
    // A ray without a direction must report a miss.
    EXPECT_FALSE(world_->Raycast({{0, 5, -10}, {0, 0, 0}}, hit));
}

TEST_F(PhysicsWorldTest, BodyOfTwoBoxesLandsOnBothAndRayHitsNameTheBoxMet) {
    GameObject* object = GameObject::Create("Pair", root_);
    object->transform().SetPosition({0, 3, 0});
    // The two boxes are centred one unit to either side, which leaves a gap around x 0 for the
    // last ray to pass through.
    auto* left = object->AddComponent<PhysicsBoxCollider>();
    left->center = {-1, 0, 0};
    auto* right = object->AddComponent<PhysicsBoxCollider>();
    right->center = {1, 0, 0};
    RigidBody* body = object->AddComponent<RigidBody>();
    // The body has taken in both colliders that were already on its object.
    ASSERT_EQ(body->Colliders().size(), 2u);
    StepFrames(240);
    EXPECT_NEAR(object->transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(AngleBetween(object->transform().Rotation(), Quat::Identity()), 1.0f);  // level on both

    PhysicsHit hit;
    ASSERT_TRUE(world_->Raycast({{-1, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, left);
    EXPECT_EQ(hit.body, body);
    ASSERT_TRUE(world_->Raycast({{1, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, right);
    ASSERT_TRUE(world_->Raycast({{0, 10, 0}, {0, -1, 0}}, hit));  // between the boxes: the ground
    EXPECT_EQ(hit.collider, ground_);
}

TEST_F(PhysicsWorldTest, MeshCollidersStandStillOrTumbleAsConvexBodies) {
    auto quad = std::make_shared<engine::Mesh>();
    quad->vertices = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}};
    // Index 7 lies past the four vertices. That triangle has to be left out while the other two
    // still form the surface.
    quad->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 7};  // the last triangle names no vertex
    GameObject* table = GameObject::Create("Table", root_);
    table->transform().SetPosition({0, 2, 0});
    auto* surface = table->AddComponent<MeshCollider>();
    surface->mesh = quad;

    PhysicsHit hit;
    ASSERT_TRUE(world_->Raycast({{1, 10, 1}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, surface);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

    // A plate made of a flat mesh lands on the table.
    auto disc = std::make_shared<engine::Mesh>();
    // Twelve points 30 degrees apart, each at the bottom and the top, outline a disc of radius 0.5
    // and thickness 0.1. No triangles are given, so the body's shape has to come from the vertices
    // alone.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        disc->vertices.push_back({0.5f * std::cos(a), -0.05f, 0.5f * std::sin(a)});
        disc->vertices.push_back({0.5f * std::cos(a), 0.05f, 0.5f * std::sin(a)});
    }
    GameObject* plate = GameObject::Create("Plate", root_);
    plate->transform().SetPosition({0, 4, 0});
    plate->AddComponent<MeshCollider>()->mesh = disc;
    RigidBody* body = plate->AddComponent<RigidBody>();
    StepFrames(180);
    // The table's surface at 2 plus half the plate's thickness of 0.05.
    EXPECT_NEAR(plate->transform().Position().y, 2.05f, 0.06f);
    ASSERT_TRUE(world_->Raycast({{0, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.body, body);

    // Without any mesh, a mesh collider takes no part.
    GameObject* empty = GameObject::Create("Empty", root_);
    empty->transform().SetPosition({5, 4, 5});
    empty->AddComponent<MeshCollider>();
    // Seven units down from y 10 ends at y 3. The ray would meet a shape on the empty object but
    // stops before the ground.
    EXPECT_FALSE(world_->Raycast({{5, 10, 5}, {0, -1, 0}}, hit, 7.0f));
}

TEST_F(PhysicsWorldTest, BodiesAndCollidersRemovedWhileTheWorldRuns) {
    RigidBody* matched = MakeBody("Matched", {-2, 3, 0});
    RigidBody* other = MakeBody("Other", {2, 3, 0});
    RigidBody* gone = MakeBody("Gone", {0, 3, 2});
    StepFrames(20);
    ASSERT_EQ(world_->BodyCount(), 3);

    // A matched plate loses its body: its collider stays as a static one and the game
    // moves it by hand from then on.
    GameObject& plate = matched->gameObject();
    // Destroys the component and not its object, which is why the object was taken by reference
    // first: `matched` must not be used after this.
    engine::DestroyImmediate(matched);
    EXPECT_EQ(world_->BodyCount(), 2);
    // The ground and the plate's collider, which changes from a body's shape to a static one at
    // once.
    EXPECT_EQ(world_->StaticColliderCount(), 2);
    plate.transform().SetPosition({-2, 6, 0});
    StepFrames(10);
    EXPECT_EQ(plate.transform().Position().y, 6.0f);
    PhysicsHit hit;
    ASSERT_TRUE(world_->Raycast({{-2, 10, 0}, {0, -1, 0}}, hit));  // the static follows its object
    // The box is centred at 6 and its top face is half a unit higher.
    EXPECT_NEAR(hit.point.y, 6.5f, 1e-3f);

    // Then its collider goes (at the end of the frame).
    engine::Destroy(plate.GetComponent<PhysicsBoxCollider>());
    StepFrames(1);
    EXPECT_EQ(world_->StaticColliderCount(), 1);
    // The limit of 9 ends the ray at y 1, so the ground cannot answer in place of the removed
    // collider.
    EXPECT_FALSE(world_->Raycast({{-2, 10, 0}, {0, -1, 0}}, hit, 9.0f));

    // A whole object goes; a collider removed from a body takes its shape away.
    engine::Destroy(&gone->gameObject());
    engine::DestroyImmediate(other->gameObject().GetComponent<PhysicsBoxCollider>());
    // One of the two is `other`, which remains a body even without a collider.
    EXPECT_EQ(world_->BodyCount(), 2);  // the destroy of `gone` waits for the frame's end
    StepFrames(120);
    EXPECT_EQ(world_->BodyCount(), 1);
    EXPECT_LT(PositionOf(other).y, -1.0f);  // without its box it falls through the ground

    // The world goes before its body.
    engine::DestroyImmediate(world_);
    // The body outlives its world and must let go of it. Frames stepped afterwards leave it where
    // it was.
    EXPECT_FALSE(other->InWorld());
    const Vec3 left = PositionOf(other);
    StepFrames(10);
    EXPECT_EQ(PositionOf(other), left);
}

TEST_F(PhysicsWorldTest, DisabledWorldOrInactiveBodyDoesNotMove) {
    RigidBody* body = MakeBody("Die", {0, 3, 0});
    world_->SetEnabled(false);
    StepFrames(30);
    EXPECT_EQ(PositionOf(body).y, 3.0f);
    world_->SetEnabled(true);
    body->gameObject().SetActive(false);
    // Leaving and rejoining the world happen inside SetActive, with no step between the call and
    // the count.
    EXPECT_EQ(world_->BodyCount(), 0);
    StepFrames(30);
    EXPECT_EQ(PositionOf(body).y, 3.0f);
    body->gameObject().SetActive(true);
    EXPECT_EQ(world_->BodyCount(), 1);
    StepFrames(30);
    // Half a second of falling from 3 brings it to about 1.8, so the body took up its motion again
    // after both interruptions.
    EXPECT_LT(PositionOf(body).y, 2.0f);
}

// A die thrown with a torque from a fixed start, sampled each frame until it sleeps.
std::vector<std::pair<Vec3, Quat>> ThrowDie() {
    // Builds a board of its own instead of using the fixture's, so that each throw starts from
    // newly made objects.
    GameObject* root = GameObject::Create("Board");
    root->AddComponent<PhysicsWorld>();
    GameObject* ground = GameObject::Create("Ground", root);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<PhysicsBoxCollider>()->size = {20, 1, 20};
    GameObject* die = GameObject::Create("Die", root);
    die->transform().SetLocalPosition({-2, 5, -2});
    die->transform().SetLocalEulerAngles({15, 40, 5});
    die->AddComponent<PhysicsBoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    auto* body = die->AddComponent<RigidBody>();
    // Torque and force are given once, before the first step, and everything after that follows
    // from the simulation.
    body->AddTorque({8, 5, -6});
    body->AddForce({20, 0, 15});
    std::vector<std::pair<Vec3, Quat>> samples;
    // Ends when the die sleeps or after 600 frames, ten seconds. A result of full length therefore
    // means that it never came to rest.
    for (int frame = 0; frame < 600 && !body->IsSleeping(); ++frame) {
        engine::Engine::Instance().Step(1.0f / 60.0f);
        samples.emplace_back(die->transform().LocalPosition(), die->transform().LocalRotation());
    }
    return samples;
}

TEST_F(PhysicsWorldTest, SameStartGivesTheSamePosesEveryTime) {
    // The fixture's world goes first so that the first throw runs with its own board alone. Reset
    // then clears that board away before the second.
    engine::DestroyImmediate(root_);
    const auto first = ThrowDie();
    engine::Engine::Instance().Reset();
    const auto second = ThrowDie();
    // Guards against a comparison of empty or very short runs, which would pass without proving
    // much.
    ASSERT_GT(first.size(), 60u);
    EXPECT_LT(first.size(), 600u);  // it came to rest
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared exactly, without tolerance, since a tiny difference in one frame can grow into
        // another result. The trace gives the frame where the runs part.
        ASSERT_EQ(first[i].first, second[i].first);
        ASSERT_EQ(first[i].second, second[i].second);
    }
    EXPECT_NE(first.front().first, first.back().first);  // it did move
    // Half the edge of 0.5 is 0.25, the height of a die lying flat. Balanced on an edge, its
    // centre would be at about 0.35.
    EXPECT_NEAR(first.back().first.y, 0.25f, 0.05f);     // and lies on the ground
}

TEST_F(PhysicsWorldTest, BodiesAndCollidersComeFromTemplates) {
    PhysicsWorld::RegisterBehaviours();
    // Built under root_, so the body finds the fixture's world and belongs to it before any frame
    // has run.
    GameObject* built = engine::Templates::Build(engine::Json::parse(R"({
        "name": "Plate", "position": [0, 2, 0],
        "behaviours": [
          {"type": "PhysicsBoxCollider", "fields": {"size": [1, 0.1, 1]}},
          {"type": "RigidBody", "fields": {"mass": 2, "freezeRotation": true, "useGravity": false}}
        ]})"),
                                                 root_);
    ASSERT_NE(built, nullptr);
    auto* body = built->GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->InWorld());
    EXPECT_EQ(body->Mass(), 2.0f);
    EXPECT_TRUE(body->FreezeRotation());
    EXPECT_FALSE(body->UseGravity());
    StepFrames(30);
    // The exact height shows that the gravity setting from the template reached the simulation and
    // not just the getter.
    EXPECT_EQ(built->transform().Position().y, 2.0f);
}

}  // namespace
