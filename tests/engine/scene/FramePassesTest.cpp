// The frame passes walk only the behaviours whose class has the hook, in registration
// order, and stay right while behaviours are added, destroyed, disabled, deactivated or
// moved under an inactive parent in the middle of a pass.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Journal.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;
using scene_test::CountOf;
using scene_test::Journal;
using scene_test::Recorder;

namespace {

// Frames of 1/60 s with a fixed step of 0.02 s: the second frame runs the first fixed step.
constexpr int kFramesForAFixedStep = 2;

size_t Ticked(SceneList pass) { return Scene::Current().TickedCount(pass); }

// Behaviours with one hook each, and one with none.
struct Plain : Behaviour {};
struct UpdateOnly : Behaviour {
    int calls = 0;
    void Update() override { ++calls; }
};
struct LateOnly : Behaviour {
    int calls = 0;
    void LateUpdate() override { ++calls; }
};
struct FixedOnly : Behaviour {
    int calls = 0;
    void FixedUpdate() override { ++calls; }
};
// A subclass of a class with a hook calls its parent's hook: it keeps its place.
struct Walker : UpdateOnly {};
struct Runner : UpdateOnly {
    int own = 0;
    void Update() override {
        UpdateOnly::Update();
        ++own;
    }
};

// Runs a closure once from the named pass.
struct OneShot : Behaviour {
    std::function<void()> inFixed, inUpdate, inLate;
    void FixedUpdate() override { Fire(inFixed); }
    void Update() override { Fire(inUpdate); }
    void LateUpdate() override { Fire(inLate); }
    static void Fire(std::function<void()>& f) {
        if (!f) return;
        auto run = std::move(f);
        f = nullptr;
        run();
    }
};

class FramePassesTest : public testing_support::EngineTest {
protected:
    Journal journal;
    // Update lines only, in the order they ran.
    Journal Updates() const {
        Journal out;
        for (const auto& line : journal)
            if (line.ends_with(":Update")) out.push_back(line.substr(0, line.size() - 7));
        return out;
    }
};

// ---- which behaviours a pass walks -----------------------------------------------------

TEST_F(FramePassesTest, EachPassKeepsOnlyTheBehavioursWhoseClassHasItsHook) {
    GameObject* go = GameObject::Create("Mixed");
    go->AddComponent<Plain>();
    auto* update = go->AddComponent<UpdateOnly>();
    auto* late = go->AddComponent<LateOnly>();
    auto* fixed = go->AddComponent<FixedOnly>();
    auto* walker = go->AddComponent<Walker>();
    auto* runner = go->AddComponent<Runner>();
    // Not started yet: in no pass.
    EXPECT_EQ(Ticked(SceneList::Update), 0u);
    StepFrames(1);  // started; called once by Update and LateUpdate, not yet by a fixed step
    EXPECT_EQ(Ticked(SceneList::Update), 3u);
    EXPECT_EQ(Ticked(SceneList::FixedUpdate), 6u);

    StepFrames(kFramesForAFixedStep - 1);
    EXPECT_EQ(Ticked(SceneList::Update), 3u);  // UpdateOnly, Walker, Runner
    EXPECT_EQ(Ticked(SceneList::LateUpdate), 1u);
    EXPECT_EQ(Ticked(SceneList::FixedUpdate), 1u);
    EXPECT_EQ(Ticked(SceneList::All), 6u);

    StepFrames(8);
    EXPECT_EQ(update->calls, 10);
    EXPECT_EQ(walker->calls, 10);
    EXPECT_EQ(runner->calls, 10);
    EXPECT_EQ(runner->own, 10);
    EXPECT_EQ(late->calls, 10);
    EXPECT_EQ(fixed->calls, 8);  // 10 frames of 1/60 s make eight steps of 0.02 s
}

TEST_F(FramePassesTest, ABehaviourJoinsThePassesWhenItStarts) {
    // A disabled behaviour and one on an inactive object cost the passes nothing until
    // they start; once they run, the passes drop what they lack.
    auto* disabled = GameObject::Create("Off")->AddComponent<Plain>();
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* sleeping = hidden->AddComponent<LateOnly>();
    StepFrames(3);
    for (SceneList pass : {SceneList::Update, SceneList::LateUpdate, SceneList::FixedUpdate})
        EXPECT_EQ(Ticked(pass), 0u);
    EXPECT_EQ(Ticked(SceneList::All), 2u);

    disabled->SetEnabled(true);
    hidden->SetActive(true);
    StepFrames(kFramesForAFixedStep);
    EXPECT_EQ(Ticked(SceneList::Update), 0u);
    EXPECT_EQ(Ticked(SceneList::LateUpdate), 1u);
    EXPECT_EQ(Ticked(SceneList::FixedUpdate), 0u);
    EXPECT_EQ(sleeping->calls, 2);
}

TEST_F(FramePassesTest, AHookThatThrowsKeepsBeingCalled) {
    struct Flaky : Behaviour {
        int calls = 0;
        void Update() override {
            ++calls;
            throw std::runtime_error("flaky");
        }
    };
    auto* flaky = GameObject::Create("Flaky")->AddComponent<Flaky>();
    LogCapture capture;
    StepFrames(3);
    EXPECT_EQ(flaky->calls, 3);
    EXPECT_EQ(Ticked(SceneList::Update), 1u);
}

// ---- order ---------------------------------------------------------------------------

TEST_F(FramePassesTest, UpdatesKeepRegistrationOrderThroughRemovalsAndReEnabling) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 12; ++i) {
        GameObject* go = GameObject::Create("R" + std::to_string(i));
        go->AddComponent<Plain>();  // leaves the passes after its first frame: holes between
        recorders.push_back(go->AddComponent<Recorder>(journal, std::to_string(i)));
    }
    StepFrames(1);
    for (int i = 0; i < 12; i += 2) Destroy(&recorders[static_cast<size_t>(i)]->gameObject());
    recorders[3]->SetEnabled(false);
    StepFrames(1);  // the destroys land at its end and the holes are squeezed out
    recorders[3]->SetEnabled(true);
    GameObject::Create("New")->AddComponent<Recorder>(journal, "new");
    journal.clear();

    StepFrames(2);
    EXPECT_EQ(Updates(), (Journal{"1", "3", "5", "7", "9", "11", "new", "1", "3", "5", "7", "9", "11", "new"}));
}

TEST_F(FramePassesTest, ABehaviourThatStartsLateTakesItsPlaceByWhenItWasAdded) {
    // "a" is added first but enabled only after "b" and "c" have run for a while; its
    // Start and its Updates still come before theirs.
    auto* first = GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    first->SetEnabled(false);
    GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
    GameObject::Create("C")->AddComponent<Recorder>(journal, "c");
    StepFrames(3);
    first->SetEnabled(true);
    GameObject::Create("D")->AddComponent<Recorder>(journal, "d");
    journal.clear();
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"a:Start", "d:Start", "a:Update", "b:Update", "c:Update", "d:Update", "a:LateUpdate",
                                "b:LateUpdate", "c:LateUpdate", "d:LateUpdate", "a:Update", "b:Update", "c:Update",
                                "d:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"}));
}

TEST_F(FramePassesTest, StartsRunInTheOrderTheBehavioursWereAdded) {
    // "b" is enabled before "a" in the same frame; "a" was added first and starts first.
    auto* a = GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    auto* b = GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
    a->SetEnabled(false);
    b->SetEnabled(false);
    b->SetEnabled(true);
    a->SetEnabled(true);
    journal.clear();
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(FramePassesTest, ABehaviourEnabledAndDisabledAgainBeforeItsStartWaitsForTheNextEnable) {
    auto* rec = GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    rec->SetEnabled(false);
    StepFrames(2);
    journal.clear();
    rec->SetEnabled(true);
    rec->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"a:OnEnable", "a:OnDisable"}));
    rec->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(FramePassesTest, AStartThatEnablesABehaviourFurtherOnStartsItInTheSamePass) {
    // The Start pass goes in the order the behaviours were added: "c", added after the
    // enabler, starts at once; "e", added before it, waits for the next frame.
    struct Enabler : Behaviour {
        std::vector<Behaviour*> targets;
        void Start() override {
            for (Behaviour* t : targets) t->SetEnabled(true);
        }
    };
    auto* early = GameObject::Create("E")->AddComponent<Recorder>(journal, "e");
    auto* enabler = GameObject::Create("A")->AddComponent<Enabler>();
    auto* late = GameObject::Create("C")->AddComponent<Recorder>(journal, "c");
    early->SetEnabled(false);
    late->SetEnabled(false);
    enabler->targets = {early, late};
    journal.clear();

    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"e:OnEnable", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
    journal.clear();
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"e:Start", "e:Update", "c:Update", "e:LateUpdate", "c:LateUpdate"}));
}

// ---- changes during a pass -----------------------------------------------------------

TEST_F(FramePassesTest, ChangesToALaterBehaviourDuringUpdateTakeEffectInTheSamePass) {
    struct Case {
        const char* what;
        std::function<void(Recorder& target, GameObject& inactiveHolder)> act;
        Journal expected;  // the target's lines in that frame and the next
    };
    const Case cases[] = {
        {"destroyed now", [](Recorder& t, GameObject&) { DestroyImmediate(&t); }, {"b:OnDisable", "b:OnDestroy"}},
        {"destroyed at the end of the frame", [](Recorder& t, GameObject&) { Destroy(&t.gameObject()); },
         {"b:OnDisable", "b:OnDestroy"}},
        {"disabled", [](Recorder& t, GameObject&) { t.SetEnabled(false); }, {"b:OnDisable"}},
        {"object deactivated", [](Recorder& t, GameObject&) { t.gameObject().SetActive(false); }, {"b:OnDisable"}},
        {"moved under an inactive parent",
         [](Recorder& t, GameObject& holder) { t.transform().SetParent(&holder.transform()); }, {"b:OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Instance().Reset();
        journal.clear();
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        auto* actor = GameObject::Create("A")->AddComponent<OneShot>();
        auto* target = GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
        StepFrames(1);
        actor->inUpdate = [&] { c.act(*target, *holder); };
        journal.clear();
        StepFrames(2);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(FramePassesTest, ABehaviourDestroyedDuringLateUpdateAfterItsUpdateGetsNoLateUpdate) {
    auto* actor = GameObject::Create("A")->AddComponent<OneShot>();
    auto* target = GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
    auto* after = GameObject::Create("C")->AddComponent<Recorder>(journal, "c");
    (void)after;
    StepFrames(1);
    actor->inLate = [&] { DestroyImmediate(&target->gameObject()); };
    journal.clear();
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"b:Update", "c:Update", "b:OnDisable", "b:OnDestroy", "c:LateUpdate"}));
}

TEST_F(FramePassesTest, ABehaviourAddedDuringAPassStartsOnTheDocumentedFrame) {
    // Fixed steps run before the frame's Starts: one added there starts that frame.
    // One added in Update or LateUpdate starts on the next frame.
    struct Case {
        const char* pass;
        void (*arm)(OneShot&, std::function<void()>);
        Journal expected;  // the new behaviour's lines over the frame it was added and the next
    };
    const Case cases[] = {
        {"FixedUpdate", [](OneShot& s, std::function<void()> f) { s.inFixed = std::move(f); },
         {"n:Awake", "n:OnEnable", "n:Start", "n:Update", "n:LateUpdate", "n:Update", "n:LateUpdate"}},
        {"Update", [](OneShot& s, std::function<void()> f) { s.inUpdate = std::move(f); },
         {"n:Awake", "n:OnEnable", "n:Start", "n:Update", "n:LateUpdate"}},
        {"LateUpdate", [](OneShot& s, std::function<void()> f) { s.inLate = std::move(f); },
         {"n:Awake", "n:OnEnable", "n:Start", "n:Update", "n:LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        Engine::Instance().Reset();
        journal.clear();
        auto* spawner = GameObject::Create("Spawner")->AddComponent<OneShot>();
        StepFrames(1);  // 1/60 s: the next frame runs the first fixed step
        c.arm(*spawner, [&] { spawner->gameObject().AddComponent<Recorder>(journal, "n"); });
        StepFrames(2);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(FramePassesTest, ABehaviourAddedDuringAPassIsNotSkippedByTheRemovalsOfThatPass) {
    // The spawner's own class lacks LateUpdate, so it leaves that pass in the same frame
    // that a new behaviour joins it.
    struct Spawner : Behaviour {
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            gameObject().AddComponent<Recorder>(*journal, "n");
        }
    };
    auto* spawner = GameObject::Create("S")->AddComponent<Spawner>();
    spawner->journal = &journal;
    StepFrames(3);
    EXPECT_EQ(CountOf(journal, "n:Update"), 2u);
    EXPECT_EQ(CountOf(journal, "n:LateUpdate"), 2u);
    EXPECT_EQ(Ticked(SceneList::LateUpdate), 1u);
}

// ---- re-parenting ----------------------------------------------------------------------

TEST_F(FramePassesTest, UnderAnInactiveParentNoPassRunsUntilItIsActiveAgain) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    auto* rec = go->AddComponent<Recorder>(journal, "g");
    rec->recordFixed = true;
    StepFrames(kFramesForAFixedStep);

    journal.clear();
    go->transform().SetParent(&hidden->transform());
    StepFrames(6);
    EXPECT_EQ(journal, (Journal{"g:OnDisable"}));

    journal.clear();
    hidden->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"g:OnEnable", "g:FixedUpdate", "g:Update", "g:LateUpdate"}));
}

TEST_F(FramePassesTest, ABehaviourAddedUnderAnInactiveParentStartsWhenMovedOut) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("Go", hidden);
    go->AddComponent<Recorder>(journal, "g");
    StepFrames(3);
    EXPECT_TRUE(journal.empty());

    go->transform().SetParent(nullptr);
    StepFrames(1);
    EXPECT_EQ(journal, (Journal{"g:Awake", "g:OnEnable", "g:Start", "g:Update", "g:LateUpdate"}));
}

}  // namespace
