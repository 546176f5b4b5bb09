// Life cycle of behaviours: call order, activation, deferred and immediate destruction,
// and handles that read empty once their target is gone.

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Journal.h"
#include "support/EngineFixture.h"

using namespace engine;
using scene_test::CountOf;
using scene_test::Journal;
using scene_test::Recorder;

namespace {

// Drives behaviours through whole engine frames and compares what they did, line by line, with an
// expected journal. The fixture owns that journal and Recorders keep a reference to it, so their
// calls interleave in one list in the order they happened. A typical test builds objects, clears
// the journal to drop the set-up lines, acts or steps frames, and then compares. Where destruction
// is tested, Refs taken from the raw pointers tell when the target is gone, because the pointers
// themselves can't be used once the frame has freed it.
class LifecycleTest : public testing_support::EngineTest {
protected:
    Journal journal;
};

// ---- order of calls ------------------------------------------------------------------

TEST_F(LifecycleTest, AwakeAndEnableOnAddThenStartBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("Door");
    go->AddComponent<Recorder>(journal, "a");
    // AddComponent on an active object calls Awake and OnEnable before it returns. Start needs a
    // frame, which is why it is missing here.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));

    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

    journal.clear();
    StepFrames(1);
    // The second frame has no Start line: Start runs once, ahead of the first Update.
    EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, AllStartsOfAFrameRunBeforeItsUpdates) {
    GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
    journal.clear();
    StepFrames(1);
    // The order goes phase by phase, not behaviour by behaviour: "b" has started before "a" gets
    // its first Update, so an Update may rely on what another object's Start set up.
    EXPECT_EQ(journal, (Journal{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ABehaviourAddedDuringAFrameStartsNextFrame) {
    GameObject* go = GameObject::Create("Spawner");
    auto* spawner = go->AddComponent<Recorder>(journal, "a");
    StepFrames(1);
    spawner->onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        self.gameObject().AddComponent<Recorder>(journal, "b");
    };
    journal.clear();
    StepFrames(1);
    // The new behaviour wakes inside the Update of "a", so its lines fall between a:Update and
    // a:LateUpdate. It has not started yet, so it gets no LateUpdate in this frame.
    EXPECT_EQ(journal, (Journal{"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));

    journal.clear();
    StepFrames(1);
    // "a" started a frame earlier, so only "b" has a Start line, and that line still comes before
    // the Update of "a". From then on both run in the order they were added.
    EXPECT_EQ(journal, (Journal{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsInStepsOfScaledTime) {
    // The expected count is dt * timeScale * frames divided by the fixed step of 0.02 s, rounded
    // down: 0.1 s at scale 2 is 0.2 s, hence 10 steps, and 60 frames of 1/60 s make 1 s, hence 50.
    struct Case {
        float dt;
        float timeScale;
        int frames;
        size_t expectedFixedSteps;
    };
    const Case cases[] = {
        {0.1f, 1.0f, 1, 5},
        {0.1f, 2.0f, 1, 10},
        {0.1f, 0.0f, 3, 0},
        {1.0f / 60.0f, 1.0f, 60, 50},  // one second of frames
        {0.01f, 1.0f, 3, 1},           // 0.03 s: one step, the rest carries over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.timeScale << " frames " << c.frames);
        // The rows share one journal and one engine. A Recorder left over from an earlier row
        // would add its own p:FixedUpdate lines to this row's count.
        Engine::Instance().Reset();
        journal.clear();
        GameObject::Create("Physics")->AddComponent<Recorder>(journal, "p")->recordFixed = true;
        // A frame's fixed steps run before its Starts, and a behaviour joins the passes only when
        // it starts. Without this extra frame the one-frame rows would count 0 steps instead of 5
        // and 10.
        StepFrames(1, 0.0f);  // starts it without moving time
        Time::timeScale = c.timeScale;
        StepFrames(c.frames, c.dt);
        EXPECT_EQ(CountOf(journal, "p:FixedUpdate"), c.expectedFixedSteps);
    }
}

// ---- activation ----------------------------------------------------------------------

TEST_F(LifecycleTest, AnInactiveObjectWakesItsBehavioursWhenItFirstBecomesActive) {
    GameObject* parent = GameObject::Create("Panel");
    // The parent must be inactive before the behaviour is added, or AddComponent would wake it on
    // the spot.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Button", parent);
    child->AddComponent<Recorder>(journal, "c");
    StepFrames(2);
    EXPECT_TRUE(journal.empty());
    // The child's own active flag was never cleared; it is the inactive parent that makes it
    // inactive in the hierarchy.
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // Activating the parent wakes the child's behaviours inside SetActive itself, with no frame in
    // between. Start still waits for the next frame.
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, EnableAndDisableFollowEveryChangeOfEnabledAndActiveInHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    auto* rec = child->AddComponent<Recorder>(journal, "c");
    rec->recordTicks = false;
    journal.clear();

    // The steps are not independent: each acts on the state the one before left, so their order
    // matters. A line is expected only when "enabled and active in the hierarchy" changes as a
    // whole. After "root off" it is already false, so disabling adds nothing, and "root on" adds
    // nothing either while the behaviour is still disabled.
    struct Step {
        const char* what;
        std::function<void()> act;
        Journal expected;
    };
    const Step steps[] = {
        {"root off", [&] { root->SetActive(false); }, {"c:OnDisable"}},
        {"disable while inactive", [&] { rec->SetEnabled(false); }, {}},
        {"root on while disabled", [&] { root->SetActive(true); }, {}},
        {"enable", [&] { rec->SetEnabled(true); }, {"c:OnEnable"}},
        {"enable again", [&] { rec->SetEnabled(true); }, {}},
        {"child off", [&] { child->SetActive(false); }, {"c:OnDisable"}},
        {"root off while child off", [&] { root->SetActive(false); }, {}},
        {"child on under inactive root", [&] { child->SetActive(true); }, {}},
        {"root on", [&] { root->SetActive(true); }, {"c:OnEnable"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        journal.clear();
        s.act();
        EXPECT_EQ(journal, s.expected);
    }
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButDoesNotStartOrUpdateUntilEnabled) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* rec = GameObject::Create("Inner", holder)->AddComponent<Recorder>(journal, "r");
    // Disabled before it has woken: the object is still inactive, so this writes no OnDisable
    // line.
    rec->SetEnabled(false);
    holder->SetActive(true);
    // Awake depends on the object being active and not on the enabled flag, whereas OnEnable and
    // Start need both.
    EXPECT_EQ(journal, (Journal{"r:Awake"}));
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"r:Awake"}));

    rec->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    go->AddComponent<Recorder>(journal, "g")->recordTicks = false;
    journal.clear();

    go->transform().SetParent(&hidden->transform());
    // SetParent itself delivers the OnDisable, since the object's place in the hierarchy decides
    // whether it is active.
    EXPECT_EQ(journal, (Journal{"g:OnDisable"}));
    go->transform().SetParent(nullptr);
    // Back at the root, the object is active again by its own untouched flag. It gets OnEnable but
    // no second Awake.
    EXPECT_EQ(journal, (Journal{"g:OnDisable", "g:OnEnable"}));
}

// ---- destruction ---------------------------------------------------------------------

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildrenAlong) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* p = parent->AddComponent<Recorder>(journal, "p");
    child->AddComponent<Recorder>(journal, "c");
    StepFrames(1);
    Ref<GameObject> parentRef = parent->Handle();
    Ref<GameObject> childRef = child->Handle();
    Ref<Recorder> recRef(p);

    // "p" was added before "c", so its Update runs first and dooms the tree while the Update of
    // "c" is still due. The missing c:Update line shows that the mark reaches children at once,
    // though the teardown waits. The teardown then disables the whole tree before the first
    // OnDestroy.
    p->onUpdate = [](Recorder& self) { Destroy(&self.gameObject()); };
    journal.clear();
    StepFrames(1);

    // Nothing of the doomed tree ticks after the call; it is torn down at the end.
    EXPECT_EQ(journal, (Journal{"p:Update", "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
    // Both counts must drop to zero, so the child and its behaviour have left the scene along with
    // the parent.
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
    EXPECT_EQ(Scene::Current().BehaviourCount(), 0u);
}

TEST_F(LifecycleTest, AHandleStaysValidUntilTheDeferredDestroyHappens) {
    GameObject* go = GameObject::Create("Toast");
    Ref<GameObject> ref = go->Handle();
    Destroy(go);
    EXPECT_TRUE(ref);
    // The two answers differ on purpose: IsDestroyed turns true as soon as the destroy is
    // requested, while a Ref reads empty only after the teardown.
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_EQ(GameObject::Find("Toast"), go);  // still in the scene this frame
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAndEmptiesHandlesAtOnce) {
    GameObject* go = GameObject::Create("Dialog");
    auto* rec = go->AddComponent<Recorder>(journal, "d");
    Ref<GameObject> ref = go->Handle();
    Ref<Recorder> recRef(rec);
    journal.clear();

    DestroyImmediate(go);
    EXPECT_EQ(journal, (Journal{"d:OnDisable", "d:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(GameObject::Find("Dialog", true), nullptr);
    // Later frames must not deliver the callbacks a second time when the leftovers of the object
    // are cleaned up.
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"d:OnDisable", "d:OnDestroy"}));
}

// Handles are made on demand: one first asked for while the object is going must
// read as the earlier ones would.
TEST_F(LifecycleTest, AHandleFirstTakenWhileTheObjectGoesFollowsItsLife) {
    GameObject* later = GameObject::Create("Later");
    Destroy(later);
    Ref<GameObject> taken = later->Handle();
    EXPECT_TRUE(taken);  // the deferred destroy has not happened yet
    StepFrames(1);
    EXPECT_FALSE(taken);

    GameObject* now = GameObject::Create("Now");
    auto* rec = now->AddComponent<Recorder>(journal, "n");
    DestroyImmediate(now);
    // Torn down, its memory kept until the frame ends: new handles read empty.
    EXPECT_FALSE(now->Handle());
    // Reading through the raw pointer is allowed only because no frame has ended since
    // DestroyImmediate; after another StepFrames the memory would be gone.
    EXPECT_FALSE(Ref<Recorder>(rec));
}

// A behaviour that destroys its own object from inside a callback and then keeps using
// its own members: the memory must still be there (ASan checks it).
class SelfDestroyer : public Behaviour {
public:
    bool immediate = true;
    // Written after the destroy call, so the write itself touches the object's memory.
    int afterDestroy = 0;
    bool HandleMessage(std::string_view name, const MessageArg&) override {
        if (name != "Close") return false;
        // The handler tears down the object whose SendMessage is still running, so the sender must
        // cope with its behaviours going away under it.
        DestroyImmediate(&gameObject());
        afterDestroy += 1;
        return true;
    }

protected:
    void Update() override {
        if (immediate)
            DestroyImmediate(&gameObject());
        else
            Destroy(&gameObject());
        afterDestroy += 1;
    }
};

TEST_F(LifecycleTest, DestroyingItsOwnObjectInsideItsCallbacksIsSafe) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        auto* self = GameObject::Create("Self")->AddComponent<SelfDestroyer>();
        self->immediate = immediate;
        Ref<SelfDestroyer> ref(self);
        StepFrames(1);
        // One frame is enough for both variants: the immediate one goes during Update, the
        // deferred one when the frame ends.
        EXPECT_FALSE(ref);
        StepFrames(1);
    }
    auto* closer = GameObject::Create("Closer")->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref = closer->gameObject().Handle();
    // No frame has run for this object, so its Update can't have destroyed it; the message did.
    // The send still reports that it was received.
    EXPECT_TRUE(closer->gameObject().SendMessage("Close"));
    EXPECT_FALSE(ref);
    StepFrames(1);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingABehaviourLeavesItsObject) {
    GameObject* go = GameObject::Create("Go");
    auto* rec = go->AddComponent<Recorder>(journal, "r");
    Destroy(rec);
    EXPECT_EQ(go->GetComponent<Recorder>(), rec);  // until the end of the frame
    StepFrames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->Behaviours().empty());
    EXPECT_EQ(GameObject::Find("Go"), go);
    EXPECT_EQ(CountOf(journal, "r:OnDestroy"), 1u);
    // The destroy came before the first frame, so the behaviour never started. It had woken when
    // it was added, though, which is why OnDestroy still runs once.
    EXPECT_EQ(CountOf(journal, "r:Update"), 0u);
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyForBehavioursThatWoke) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(journal, "h");
    DestroyImmediate(hidden);
    // Added to an inactive object, the behaviour never got Awake, so it is dropped without
    // OnDisable or OnDestroy.
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyCallsFromDestroyCallbacksAreSafe) {
    // OnDestroy of one object destroys another (now and deferred) and its own parent.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* child = GameObject::Create("Child", a);
    struct Chain : Behaviour {
        GameObject* other = nullptr;
        GameObject* parentToo = nullptr;
        // Destroying the parent from here reaches back to the child whose teardown is already
        // under way. That child must not be torn down again, or this callback would re-enter
        // itself.
        void OnDestroy() override {
            if (other) DestroyImmediate(other);
            if (parentToo) DestroyImmediate(parentToo);
        }
    };
    auto* chain = child->AddComponent<Chain>();
    chain->other = b;
    chain->parentToo = a;
    Ref<GameObject> aRef = a->Handle(), bRef = b->Handle();
    DestroyImmediate(child);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    StepFrames(1);
    // All three objects must be gone: the child named in the call, and "A" and "B" taken down from
    // its callback.
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

}  // namespace
