// The frame loop: the order of phases within Step, systems, calls posted from other
// threads, application state, exceptions in callbacks, and Reset.

#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Journal.h"
#include "support/EngineFixture.h"

using namespace engine;
using scene_test::Journal;
using scene_test::Recorder;

namespace {

// Engine is a singleton, so systems and settings outlive a single test unless they are reset; the
// journal belongs to the fixture and is new each time.
class EngineLoopTest : public testing_support::EngineTest {
protected:
    Journal journal;
    Engine& engine = Engine::Instance();
};

TEST_F(EngineLoopTest, StepRunsItsPhasesInOrder) {
    engine.AddSystem(FramePhase::EarlyUpdate, [this] { journal.push_back("early system"); });
    engine.AddSystem(FramePhase::Update, [this] { journal.push_back("update system"); });
    engine.AddSystem(FramePhase::LateUpdate, [this] { journal.push_back("late system"); });
    engine.AddSystem(FramePhase::EndOfFrame, [this] { journal.push_back("end of frame system"); });
    auto* rec = GameObject::Create("Go")->AddComponent<Recorder>(journal, "b");
    // A delay of zero still runs within the same frame, after the behaviours' Update and before
    // the Update systems.
    rec->RunAfter(0.0f, [this] { journal.push_back("delayed call"); });
    rec->onUpdate = [this](Recorder& self) {
        engine.PostToMainThread([this] { journal.push_back("posted"); });
        // Destroyed during Update, the object gets no LateUpdate, which is why "b:LateUpdate" is
        // missing below. OnDisable and OnDestroy follow after the late systems.
        Destroy(&self.gameObject());
    };
    // Drops whatever the recorder wrote while it was being set up.
    journal.clear();

    Time::timeScale = 1.0f;
    engine.Step(0.03f);
    EXPECT_EQ(journal, (Journal{"early system", "b:Start", "b:Update", "delayed call", "update system",
                                "late system", "b:OnDisable", "b:OnDestroy", "end of frame system"}));
    journal.clear();
    engine.Step(0.03f);
    EXPECT_EQ(journal.front(), "posted");  // drained first thing in the next frame
}

TEST_F(EngineLoopTest, TimeAdvancesScaledAndUnscaled) {
    Time::timeScale = 0.5f;
    // 4 frames of 0.25 give 1.0 unscaled; the scale of 0.5 makes that 0.5 of game time and 0.125
    // for each frame.
    engine.StepFrames(4, 0.25f);
    EXPECT_EQ(Time::frameCount, 4);
    EXPECT_DOUBLE_EQ(Time::unscaledTime, 1.0);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, 1.0);
    EXPECT_DOUBLE_EQ(Time::time, 0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.25f);
    engine.Step(-1.0f);  // a bad delta counts as none
    EXPECT_DOUBLE_EQ(Time::time, 0.5);
}

TEST_F(EngineLoopTest, SystemsCanBeAddedAndRemovedWhileSystemsRun) {
    int runs = 0, added = 0;
    // Declared before the call and captured by reference, because the id is known only when
    // AddSystem returns, well before the system first runs.
    int selfId = 0;
    selfId = engine.AddSystem(FramePhase::Update, [&] {
        ++runs;
        // The system removes itself while running and then goes on using its captures, so the
        // engine must keep the function alive until it returns.
        engine.RemoveSystem(selfId);
        engine.AddSystem(FramePhase::Update, [&] { ++added; });
    });
    engine.StepFrames(3);
    EXPECT_EQ(runs, 1);
    // Three frames: the first adds the system, and it runs in the second and third.
    EXPECT_EQ(added, 2);  // joined after the frame it was added in
}

TEST_F(EngineLoopTest, CallsPostedFromOtherThreadsRunOnTheNextFrame) {
    std::atomic<int> posted{0};
    // Needs no atomic, since the posted calls increment it on the main thread during the step; the
    // workers touch only `posted`.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                engine.PostToMainThread([&ran] { ++ran; });
                ++posted;
            }
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(ran, 0);
    engine.StepFrames(1);
    // 4 threads with 100 calls each, all run within a single frame.
    EXPECT_EQ(ran, 400);
}

TEST_F(EngineLoopTest, FocusPauseAndQuitReachActiveBehaviours) {
    struct App : Behaviour {
        Journal* journal = nullptr;
        void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { journal->push_back("quit"); }
    };
    GameObject::Create("App")->AddComponent<App>()->journal = &journal;
    engine.SetFocus(false);
    // Repeating a state sends no second callback, as the single "blur" shows; the same holds for
    // Quit.
    engine.SetFocus(false);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Quit();
    engine.Quit();
    // No frame is stepped in this test, so the callbacks run inside the setters themselves.
    EXPECT_EQ(journal, (Journal{"blur", "pause", "resume", "quit"}));
    EXPECT_FALSE(engine.HasFocus());
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineLoopTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        // Throws in each frame; the engine must catch it for this behaviour alone and log the
        // object's name with the message.
        void Update() override { throw std::runtime_error("bad table"); }
    };
    GameObject::Create("Broken")->AddComponent<Thrower>();
    auto* rec = GameObject::Create("Fine")->AddComponent<Recorder>(journal, "f");
    (void)rec;
    LogCapture capture;
    journal.clear();
    engine.StepFrames(1);
    EXPECT_TRUE(capture.Contains("bad table"));
    EXPECT_TRUE(capture.Contains("Broken"));
    EXPECT_EQ(journal, (Journal{"f:Start", "f:Update", "f:LateUpdate"}));
}

TEST_F(EngineLoopTest, ResetClearsSceneSchedulerSystemsTimeAndAPendingLevel) {
    int systemRuns = 0;
    engine.AddSystem(FramePhase::Update, [&] { ++systemRuns; });
    GameObject::Create("Go")->AddComponent<Recorder>(journal, "g");
    // Its 5 seconds are far from over when Reset comes, so a call is still pending then.
    engine.RunAfter(5.0f, [] {});
    engine.StepFrames(3);
    Levels::Register("Next", Json::parse(R"({"objects": [{"name": "FromLevel"}]})"));
    // Leaves a level waiting to load, which Reset has to cancel; otherwise "FromLevel" would
    // appear in the frames stepped below.
    Levels::Load("Next");
    journal.clear();

    engine.Reset();
    // Objects are taken down through their usual callbacks and not just dropped.
    EXPECT_EQ(journal, (Journal{"g:OnDisable", "g:OnDestroy"}));
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
    EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_DOUBLE_EQ(Time::time, 0.0);
    EXPECT_FALSE(Levels::IsLoading());
    // Set back after the three earlier frames, so any count from here on would mean that the
    // system survived the Reset.
    systemRuns = 0;
    engine.StepFrames(2);
    EXPECT_EQ(systemRuns, 0);
    EXPECT_EQ(GameObject::Find("FromLevel"), nullptr);
}

TEST_F(EngineLoopTest, ResetEndsEvenWhenOnDestroyKeepsCreatingObjects) {
    struct Phoenix : Behaviour {
        // Each destroyed object leaves a new one that does the same, so destroying until the scene
        // is empty would never end. Reset must stop by itself and still leave nothing behind.
        void OnDestroy() override { GameObject::Create("Ash")->AddComponent<Phoenix>(); }
    };
    GameObject::Create("Bird")->AddComponent<Phoenix>();
    engine.Reset();
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
    EXPECT_EQ(Scene::Current().BehaviourCount(), 0u);
    // Frames after the Reset show that no leftover creation turns up later.
    engine.StepFrames(2);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

}  // namespace
