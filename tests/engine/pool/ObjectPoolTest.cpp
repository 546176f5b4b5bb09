/*
 * Checks a pool that builds objects from named templates, parks returned ones inactive under its
 * own root object and hands them out again. The fixture registers a "Crate" template whose
 * EnableCounter shows each switch on and off, and the tests compare scene object counts to tell
 * reuse from building. Instances live in the scene, so they can be destroyed behind the pool's
 * back; several tests check that the pool notices.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Counts how often its object is switched on and off.
class EnableCounter : public Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    // Counting here rather than reading the active flag shows that Take and Return switch the
    // object exactly once each.
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The name must match the "type" in the template below, since that string is how the JSON
        // refers to this class.
        BehaviourRegistry::Register<EnableCounter>("EnableCounter");
        Templates::Register("Crate", Json::parse(R"({
            "name": "Crate", "position": [1, 2, 3], "rotation": [0, 90, 0],
            "behaviours": [{"type": "EnableCounter"}],
            "children": [{"name": "Lid"}]})"));
        parent = GameObject::Create("Hall");
    }

    // GoogleTest makes a new fixture for each test, so every test starts with an empty pool.
    ObjectPool pool{"TestPool"};
    GameObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, TakeBuildsReturnParksAndTakeReuses) {
    GameObject* crate = pool.Take("Crate", parent);
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->ActiveInHierarchy());
    EXPECT_EQ(crate->transform().Parent(), &parent->transform());
    ASSERT_NE(crate->FindChild("Lid"), nullptr);
    auto* counter = crate->GetComponent<EnableCounter>();
    EXPECT_EQ(counter->enables, 1);

    // Moves the crate off the template's position so that the check after reuse can tell a reset
    // pose from an untouched one.
    crate->transform().SetLocalPosition({9, 9, 9});
    ASSERT_TRUE(pool.Return(crate));
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(crate->transform().Parent(), &pool.Root()->transform());
    EXPECT_EQ(pool.WaitingCount("Crate"), 1);

    // Taken while the crate is parked. An unchanged count after the next Take proves that the pool
    // reused it instead of building another.
    const size_t objects = Scene::Current().ObjectCount();
    // A null parent puts the object at the top of the scene and must also detach it from the
    // pool's root.
    GameObject* again = pool.Take("Crate", nullptr);
    EXPECT_EQ(again, crate);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->transform().Parent(), nullptr);
    // Back at the template's own pose.
    EXPECT_EQ(again->transform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(counter->enables, 2);
    EXPECT_EQ(pool.WaitingCount("Crate"), 0);

    // Nothing is waiting now, so a second crate is built. The given position and rotation win over
    // the template's own {1, 2, 3} and {0, 90, 0}.
    GameObject* placed = pool.TakeAt("Crate", parent, {5, 0, 5}, {0, 45, 0});
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, crate);
    EXPECT_EQ(placed->transform().LocalPosition(), (Vec3{5, 0, 5}));
    EXPECT_EQ(placed->transform().LocalEulerAngles(), (Vec3{0, 45, 0}));
}

TEST_F(ObjectPoolTest, PrewarmedInstancesWaitInactiveAndAreHandedOut) {
    // The number is a target, not an amount to add, and the result is how many are waiting: 3
    // gives 3, and a later request for 2 leaves 3.
    EXPECT_EQ(pool.Prewarm("Crate", 3), 3);
    EXPECT_EQ(pool.Prewarm("Crate", 2), 3);  // already enough
    EXPECT_EQ(pool.Root()->transform().ChildCount(), 3);
    for (Transform* child : pool.Root()->transform().Children()) EXPECT_FALSE(child->gameObject().ActiveSelf());

    // The three takes below must use up the prewarmed crates without adding an object to the
    // scene.
    const size_t objects = Scene::Current().ObjectCount();
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool.Take("Crate", parent), nullptr);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    EXPECT_EQ(parent->transform().ChildCount(), 3);
    EXPECT_EQ(pool.WaitingCount("Crate"), 0);
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereAreDropped) {
    pool.Prewarm("Crate", 2);
    GameObject* doomed = &pool.Root()->transform().GetChild(0)->gameObject();
    GameObject* survivor = &pool.Root()->transform().GetChild(1)->gameObject();
    // Destroy takes effect at the end of the frame, so for now the pointer still refers to an
    // object that is marked as gone. The pool must not count it or hand it out.
    Destroy(doomed);
    EXPECT_EQ(pool.WaitingCount("Crate"), 1);  // destroyed this frame already counts as gone
    StepFrames(1);
    EXPECT_EQ(pool.WaitingCount("Crate"), 1);
    EXPECT_EQ(pool.Take("Crate", parent), survivor);
    GameObject* fresh = pool.Take("Crate", parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, survivor);

    // The parking object itself going (a level change) takes its instances with it.
    pool.Return(fresh);
    // Root() gives a parent again after this, so the pool has to rebuild its parking object when
    // needed and forget the instances that went with the old one.
    DestroyImmediate(pool.Root());
    StepFrames(1);
    EXPECT_EQ(pool.WaitingCount("Crate"), 0);
    GameObject* rebuilt = pool.Take("Crate", parent);
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_TRUE(pool.Return(rebuilt));
    EXPECT_EQ(rebuilt->transform().Parent(), &pool.Root()->transform());
}

// A pool takes back just what it handed out and has not yet received back. A refused object stays
// active and keeps its place.
TEST_F(ObjectPoolTest, ReturnRefusesWhatItDidNotHandOut) {
    LogCapture log;
    ObjectPool other{"OtherPool"};
    GameObject* mine = pool.Take("Crate", parent);
    GameObject* theirs = other.Take("Crate", parent);
    GameObject* plain = GameObject::Create("Plain");

    EXPECT_FALSE(pool.Return(nullptr));
    EXPECT_FALSE(pool.Return(plain));
    EXPECT_FALSE(pool.Return(theirs));
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_TRUE(theirs->ActiveSelf());
    EXPECT_TRUE(log.Contains("not handed out by this pool"));

    EXPECT_TRUE(pool.Return(mine));
    // Parking the same object twice would let two later takes share it, so the waiting count must
    // stay at 1.
    EXPECT_FALSE(pool.Return(mine));
    EXPECT_TRUE(log.Contains("already returned"));
    EXPECT_EQ(pool.WaitingCount("Crate"), 1);

    Destroy(theirs);
    EXPECT_FALSE(other.Return(theirs));  // destroyed this frame: refused, not parked
}

TEST_F(ObjectPoolTest, MissingTemplateGivesNothing) {
    LogCapture log;
    EXPECT_EQ(pool.Take("NoSuchThing", parent), nullptr);
    // Reports 0 waiting instead of failing, even though 2 were asked for.
    EXPECT_EQ(pool.Prewarm("NoSuchThing", 2), 0);
    EXPECT_TRUE(log.Contains("NoSuchThing"));
}

TEST_F(ObjectPoolTest, ClearDestroysWaitingInstancesOnly) {
    pool.Prewarm("Crate", 2);
    // Leaves one of the two crates waiting, so Clear meets one parked and one in use.
    GameObject* used = pool.Take("Crate", parent);
    // A Ref tests false once its object is destroyed, which a raw pointer can't show.
    Ref<GameObject> usedRef(used);
    pool.Clear();
    // Lets the pending destruction finish before the root's children are counted.
    StepFrames(1);
    EXPECT_EQ(pool.WaitingCount("Crate"), 0);
    EXPECT_TRUE(usedRef);
    EXPECT_EQ(pool.Root()->transform().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
