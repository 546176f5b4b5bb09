// Step-by-step tasks: waits across frames, synchronous continuation, values and
// failures, and tasks that end with the behaviour that owns them.

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Drives coroutine tasks frame by frame with StepFrames and checks how far they have got in
// between. A task body runs inside the call that creates it until it meets an await that is not
// yet complete, then waits for a later frame to resume it. A task is held by a local variable, by
// the engine through Spawn, or by a behaviour through StartTask, and it ends with its holder. The
// small coroutines below are shared by the tests, and Scheduler's PendingCount returning to zero
// shows that an ended task left no wait behind.
class TaskTest : public testing_support::EngineTest {};

// The coroutine keeps a reference to the counter, not a copy, so the counter must outlive the
// task. The increment follows the await, so the count equals the number of frames resumed.
Task CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++counter;
    }
}

ValueTask<int> Immediate(int value) { co_return value; }

ValueTask<int> AfterAFrame(int value) {
    co_await NextFrame();
    co_return value;
}

// With false the throw comes before any suspension, yet the co_await in the body still makes this
// a coroutine, so the exception is kept in the returned task instead of leaving the call.
Task Fails(bool afterAWait) {
    if (afterAWait) co_await NextFrame();
    throw std::runtime_error("gate missing");
}

ValueTask<int> FailsWithValue() {
    co_await NextFrame();
    throw std::runtime_error("no route");
    co_return 0;
}

// ---- waits ---------------------------------------------------------------------------

TEST_F(TaskTest, NextFrameWaitsOneFramePerAwait) {
    int counter = 0;
    Task task = CountFrames(counter, 3);
    EXPECT_EQ(counter, 0);
    for (int expected = 1; expected <= 3; ++expected) {
        StepFrames(1);
        EXPECT_EQ(counter, expected);
    }
    EXPECT_TRUE(task.Done());
}

TEST_F(TaskTest, AWaitMadeDuringAFrameNeverResumesInThatFrame) {
    // Started from an Update: the scheduler runs later in the same frame, yet the
    // task must wait for the next one.
    struct Starter : Behaviour {
        int resumed = 0;
        Task Body() {
            co_await NextFrame();
            ++resumed;
        }
        void Update() override {
            // Limits the start to the first stepped frame; without the check each Update would
            // start another Body and resumed would count several tasks.
            if (Time::frameCount == 1) StartTask(Body());
        }
    };
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    StepFrames(1);
    EXPECT_EQ(starter->resumed, 0);
    StepFrames(1);
    EXPECT_EQ(starter->resumed, 1);
}

TEST_F(TaskTest, WaitSecondsFollowsScaledTimeAndWaitRealSecondsDoesNot) {
    bool scaledDone = false, realDone = false;
    // The lambda has a name because a coroutine lambda reaches its captures through the closure
    // object, which must stay alive while the task is suspended. A temporary closure would be gone
    // by the first resume.
    auto scaled = [&]() -> Task {
        co_await WaitSeconds(0.5f);
        scaledDone = true;
    };
    auto real = [&]() -> Task {
        co_await WaitRealSeconds(0.5f);
        realDone = true;
    };
    Time::timeScale = 0.5f;
    Task a = scaled();
    Task b = real();
    StepFrames(30);  // 0.5 s real, 0.25 s scaled
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    // Sixty frames make 1 s of real time, and at scale 0.5 that is the 0.5 s of scaled time the
    // first wait needs.
    StepFrames(30);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, WaitUntilChecksOncePerFrame) {
    bool open = false;
    int checks = 0;
    bool passed = false;
    auto body = [&]() -> Task {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        passed = true;
    };
    Task task = body();
    EXPECT_EQ(checks, 1);  // checked at once: not yet
    // One check at the await plus one in each of three frames gives 4. The next frame makes the
    // check that sees open as true.
    StepFrames(3);
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(passed);
    open = true;
    StepFrames(1);
    EXPECT_TRUE(passed);
}

// ---- synchronous continuation ----------------------------------------------------------

TEST_F(TaskTest, AlreadyCompleteAwaitablesContinueInTheSameCall) {
    std::vector<std::string> steps;
    auto body = [&]() -> Task {
        steps.push_back("enter");
        int value = co_await Immediate(7);
        steps.push_back("value " + std::to_string(value));
        // A zero wait and a condition that already holds must not suspend. If either did, the last
        // step would be missing when body() returns.
        co_await WaitSeconds(0.0f);
        co_await WaitUntil{[] { return true; }};
        ValueTask<int> done = Immediate(8);
        steps.push_back("awaited done " + std::to_string(co_await done));
    };
    Task task = body();
    // Everything ran before the call returned; no frame was needed.
    EXPECT_TRUE(task.Done());
    EXPECT_EQ(steps, (std::vector<std::string>{"enter", "value 7", "awaited done 8"}));
}

TEST_F(TaskTest, AwaitingATaskResumesWhenItFinishesWithItsValue) {
    int got = 0;
    auto body = [&]() -> Task { got = co_await AfterAFrame(42); };
    Task task = body();
    EXPECT_EQ(got, 0);
    StepFrames(1);
    EXPECT_EQ(got, 42);
    EXPECT_TRUE(task.Done());

    // A ValueTask can also be read without awaiting it: once the frame has passed it is finished
    // and Result() gives the value.
    ValueTask<int> direct = AfterAFrame(5);
    StepFrames(1);
    EXPECT_EQ(direct.Result(), 5);
}

// ---- failures ----------------------------------------------------------------------------

TEST_F(TaskTest, AnAwaitedFailureReachesTheAwaiter) {
    std::string caught;
    auto body = [&]() -> Task {
        // The child's exception is thrown again at the co_await. As it is caught inside the body,
        // the outer task ends normally and Failed() stays false.
        try {
            co_await FailsWithValue();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    Task task = body();
    StepFrames(1);
    EXPECT_EQ(caught, "no route");
    EXPECT_FALSE(task.Failed());
}

TEST_F(TaskTest, FailuresOfFireAndForgetTasksAreLogged) {
    // The first round fails before Spawn even receives the task, the second in a later frame. Both
    // must give exactly one error line, and the capture made anew in each round keeps the counts
    // apart.
    for (bool afterAWait : {false, true}) {
        SCOPED_TRACE(afterAWait ? "after a wait" : "at once");
        LogCapture capture;
        Engine::Instance().Spawn(Fails(afterAWait));
        StepFrames(2);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("unhandled task failure: gate missing"));
    }
    struct Owner : Behaviour {};
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    LogCapture capture;
    owner->StartTask(Fails(true));
    StepFrames(2);
    EXPECT_TRUE(capture.Contains("unhandled task failure: gate missing"));
}

// ---- ownership -----------------------------------------------------------------------------

class Looper : public Behaviour {
public:
    explicit Looper(int& ticks) : ticks(ticks) {}
    int& ticks;  // outside the behaviour, so it can be read after the behaviour is gone
    bool destroyItselfAt3 = false;
    Task Loop() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
            // On the third resume ticks goes to 3, the object is destroyed, and the running body
            // still adds one more, giving 4. It then reaches the await again and is not resumed.
            if (destroyItselfAt3 && ticks == 3) {
                DestroyImmediate(&gameObject());
                ++ticks;  // the frame is still alive until the end of the frame
            }
        }
    }
    // Ticks changes only after both waits, so a ticks of 0 shows that the body never got past
    // them.
    Task Nested() {
        co_await AfterAFrame(1);
        co_await WaitSeconds(10.0f);
        ++ticks;
    }
};

TEST_F(TaskTest, ATaskEndsWithTheBehaviourThatOwnsIt) {
    struct Case {
        const char* name;
        std::function<void(Looper*)> end;
        bool behaviourGone;
    };
    const Case cases[] = {
        {"Destroy object", [](Looper* l) { Destroy(&l->gameObject()); }, true},
        {"DestroyImmediate object", [](Looper* l) { DestroyImmediate(&l->gameObject()); }, true},
        {"Destroy behaviour", [](Looper* l) { Destroy(l); }, true},
        {"DestroyImmediate behaviour", [](Looper* l) { DestroyImmediate(l); }, true},
        {"StopAllTasks", [](Looper* l) { l->StopAllTasks(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scene and the scheduler left by the previous case, so the pending count at
        // the end belongs to this case alone.
        Engine::Instance().Reset();
        int ticks = 0;
        auto* looper = GameObject::Create("Looper")->AddComponent<Looper>(ticks);
        looper->StartTask(looper->Loop());
        StepFrames(2);
        EXPECT_EQ(ticks, 2);
        Ref<Looper> ref(looper);
        c.end(looper);
        StepFrames(3);
        EXPECT_EQ(ticks, 2);
        // StopAllTasks ends only the tasks, so the reference stays valid in that case; the four
        // destroying cases empty it.
        EXPECT_EQ(static_cast<bool>(ref), !c.behaviourGone);
        EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
    }
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnObject) {
    int ticks = 0;
    auto* looper = GameObject::Create("Looper")->AddComponent<Looper>(ticks);
    looper->destroyItselfAt3 = true;
    Ref<Looper> ref(looper);
    looper->StartTask(looper->Loop());
    StepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ticks, 4);
    StepFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskTest, ANestedTaskOfAStoppedOwnerDoesNotResumeItsParent) {
    // Stopped from inside a running task: the frames stay until the end of the frame,
    // and the awaited child finishing later must not wake the stopped parent.
    struct Stopper : Behaviour {
        Looper* looper = nullptr;
        Task StopLater() {
            co_await NextFrame();
            looper->StopAllTasks();
        }
    };
    int ticks = 0;
    GameObject* go = GameObject::Create("Looper");
    auto* looper = go->AddComponent<Looper>(ticks);
    auto* stopper = go->AddComponent<Stopper>();
    stopper->looper = looper;
    // Started before the looper's task, so its one-frame wait is made ahead of the one inside
    // Nested.
    stopper->StartTask(stopper->StopLater());
    looper->StartTask(looper->Nested());
    StepFrames(2);
    // At this scale a frame of 1/60 s counts as about 1.67 s, so ten frames cover some 16.7 s. A
    // 10 s wait still alive in Nested would finish and raise ticks.
    Time::timeScale = 100.0f;
    StepFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskTest, DestroyingATaskObjectEndsItsWaits) {
    int counter = 0;
    {
        Task task = CountFrames(counter, 5);
        StepFrames(1);
    }
    StepFrames(5);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
}

TEST_F(TaskTest, ResetEndsSpawnedTasks) {
    int counter = 0;
    Engine::Instance().Spawn(CountFrames(counter, 100));
    StepFrames(2);
    Engine::Instance().Reset();
    StepFrames(5);
    EXPECT_EQ(counter, 2);
}

}  // namespace
