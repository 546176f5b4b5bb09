// Calls by name: send and broadcast through message tables, a missing required
// receiver, and delayed calls (Invoke, InvokeRepeating, RunAfter) with their cancels.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts calls that arrive by name, so the tests can tell whether, when and how often a message
// was delivered. SendMessage and BroadcastMessage deliver at once through HandleMessage, while
// Invoke and RunAfter wait until StepFrames has moved the clock far enough. Time::timeScale is
// shared state that stretches or stops those delays. Calls that find no receiver, or bring a wrong
// argument, show up as warnings in a LogCapture, which has to exist before the call that logs.
class Counter : public Behaviour {
public:
    int refreshes = 0;
    float lastAmount = 0;
    std::string lastTitle;

    bool HandleMessage(std::string_view name, const MessageArg& arg) override {
        // The table is static, so it is built on the first message and shared by all Counters; the
        // instance is passed to Dispatch instead. The base class is asked only when the table
        // doesn't take the name.
        static const MessageTable<Counter> table{
            {"Refresh", &Counter::Refresh},
            {"Add", &Counter::Add},
            {"SetTitle", &Counter::SetTitle},
        };
        return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
    }
    void Refresh() { ++refreshes; }
    // Adds up despite the field's name, so 2 and then 0.5 give 2.5.
    void Add(float amount) { lastAmount += amount; }
    void SetTitle(std::string title) { lastTitle = std::move(title); }
};

class Other : public Behaviour {
public:
    // Counts "Refresh" messages, whatever its name says. "Close" is refused, which lets the tests
    // use it as a call without a receiver.
    int closes = 0;
    bool HandleMessage(std::string_view name, const MessageArg&) override {
        if (name != "Refresh") return false;
        ++closes;
        return true;
    }
};

class MessagesTest : public testing_support::EngineTest {};

// ---- send and broadcast --------------------------------------------------------------

TEST_F(MessagesTest, SendReachesEveryBehaviourOfTheObjectWithItsArgument) {
    GameObject* go = GameObject::Create("View");
    auto* counter = go->AddComponent<Counter>();
    auto* other = go->AddComponent<Other>();

    // The send does not stop at the first behaviour that takes the message: both counts go up.
    EXPECT_TRUE(go->SendMessage("Refresh"));
    EXPECT_EQ(counter->refreshes, 1);
    EXPECT_EQ(other->closes, 1);

    EXPECT_TRUE(go->SendMessage("Add", 2));  // an int reaches a float parameter
    EXPECT_TRUE(go->SendMessage("Add", 0.5));
    EXPECT_FLOAT_EQ(counter->lastAmount, 2.5f);
    EXPECT_TRUE(go->SendMessage("SetTitle", "Gate 3"));
    EXPECT_EQ(counter->lastTitle, "Gate 3");
}

TEST_F(MessagesTest, AnArgumentOfTheWrongTypeIsLoggedAndTheMemberIsNotCalled) {
    GameObject* go = GameObject::Create("View");
    auto* counter = go->AddComponent<Counter>();
    LogCapture capture;
    // The name was found, so the send counts as received even though the argument didn't fit. The
    // warning is the only sign that Add was skipped.
    EXPECT_TRUE(go->SendMessage("Add", "ten"));
    EXPECT_FLOAT_EQ(counter->lastAmount, 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("Add"));
}

TEST_F(MessagesTest, AMissingRequiredReceiverIsLoggedOnceAndNothingBreaks) {
    GameObject* go = GameObject::Create("Dialog");
    go->AddComponent<Other>();
    LogCapture capture;

    // SendMessage requires a receiver unless told otherwise, so the refusal by Other is logged
    // with the names of the call and the object.
    EXPECT_FALSE(go->SendMessage("Close"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("Close"));
    EXPECT_TRUE(capture.Contains("Dialog"));

    capture.Clear();
    EXPECT_FALSE(go->SendMessage("Close", {}, SendOptions::DontRequireReceiver));
    // BroadcastMessage has the opposite default: finding nobody is not reported unless
    // RequireReceiver is passed, as below.
    EXPECT_FALSE(GameObject::Create("Empty")->BroadcastMessage("Close"));
    EXPECT_EQ(capture.Count(LogLevel::Debug), 0u);

    EXPECT_FALSE(go->BroadcastMessage("Close", {}, SendOptions::RequireReceiver));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(MessagesTest, InactiveObjectsReceiveNothing) {
    GameObject* go = GameObject::Create("Hidden");
    auto* counter = go->AddComponent<Counter>();
    go->SetActive(false);
    LogCapture capture;
    EXPECT_FALSE(go->SendMessage("Refresh", {}, SendOptions::DontRequireReceiver));
    EXPECT_EQ(counter->refreshes, 0);
}

TEST_F(MessagesTest, BroadcastReachesActiveDescendants) {
    GameObject* root = GameObject::Create("Root");
    GameObject* shown = GameObject::Create("Shown", root);
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* deep = GameObject::Create("Deep", shown);
    // This object stays active itself and is cut off only by its parent, so it shows that the
    // broadcast skips the whole branch below an inactive object.
    GameObject* underHidden = GameObject::Create("UnderHidden", hidden);
    auto* a = root->AddComponent<Counter>();
    auto* b = deep->AddComponent<Counter>();
    auto* c = underHidden->AddComponent<Counter>();
    hidden->SetActive(false);

    EXPECT_TRUE(root->BroadcastMessage("Refresh"));
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(c->refreshes, 0);
    // Starting lower down, the broadcast does not climb back to the root. "Shown" has no behaviour
    // of its own, yet the message passes through it to "Deep".
    EXPECT_TRUE(shown->BroadcastMessage("Refresh"));
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 2);
}

// ---- delayed calls -------------------------------------------------------------------

TEST_F(MessagesTest, InvokeRunsAfterItsSecondsOfScaledTime) {
    struct Case {
        float timeScale;
        int framesBefore;  // 60 fps frames that must pass without the call
    };
    // 0.5 s takes 30 frames of 1/60 s at scale 1, 60 at scale 0.5 and 15 at scale 2. One less is
    // stored, so the call must land exactly on the next frame.
    const Case cases[] = {{1.0f, 29}, {0.5f, 59}, {2.0f, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        Engine::Instance().Reset();
        Time::timeScale = c.timeScale;
        auto* counter = GameObject::Create("Go")->AddComponent<Counter>();
        counter->Invoke("Refresh", 0.5f);
        EXPECT_TRUE(counter->IsInvoking("Refresh"));
        StepFrames(c.framesBefore);
        EXPECT_EQ(counter->refreshes, 0);
        StepFrames(1);
        EXPECT_EQ(counter->refreshes, 1);
        EXPECT_FALSE(counter->IsInvoking("Refresh"));
        // Another 60 frames show that a plain Invoke does not repeat.
        StepFrames(60);
        EXPECT_EQ(counter->refreshes, 1);
    }
}

TEST_F(MessagesTest, InvokeSurvivesDeactivationAndDiesWithItsBehaviour) {
    auto* counter = GameObject::Create("Toast")->AddComponent<Counter>();
    counter->Invoke("Refresh", 0.1f);
    // An inactive object refuses SendMessage, but a delayed call that is already pending still
    // gets through.
    counter->gameObject().SetActive(false);
    StepFrames(10);
    EXPECT_EQ(counter->refreshes, 1);

    // Destroyed before it is due: dropped (and nothing touches the freed behaviour).
    auto* doomed = GameObject::Create("Doomed")->AddComponent<Counter>();
    doomed->Invoke("Refresh", 0.1f);
    doomed->InvokeRepeating("Refresh", 0.1f, 0.1f);
    // The closure holds a raw pointer, which is valid only as long as the behaviour lives. The
    // call is made on the behaviour itself, so it is dropped along with it.
    doomed->RunAfter(0.1f, [doomed] { doomed->Refresh(); });
    Destroy(&doomed->gameObject());
    StepFrames(30);
    // The repeating call would stay pending forever if it were not dropped with its behaviour, so
    // zero covers all three kinds.
    EXPECT_EQ(Scheduler::Instance().PendingCount(), 0u);
}

TEST_F(MessagesTest, CancelInvokeByNameOrAll) {
    auto* counter = GameObject::Create("Go")->AddComponent<Counter>();
    counter->Invoke("Refresh", 0.1f);
    counter->Invoke("Add", 0.1f);
    counter->CancelInvoke("Refresh");
    EXPECT_FALSE(counter->IsInvoking("Refresh"));
    EXPECT_TRUE(counter->IsInvoking("Add"));
    StepFrames(10);
    EXPECT_EQ(counter->refreshes, 0);

    counter->InvokeRepeating("Refresh", 0.1f, 0.1f);
    // A single and a repeating call under one name, both pending, so that the cancel without a
    // name has to remove more than one entry.
    counter->Invoke("Refresh", 0.2f);
    counter->CancelInvoke();
    StepFrames(30);
    EXPECT_EQ(counter->refreshes, 0);
}

TEST_F(MessagesTest, InvokeRepeatingKeepsItsRhythmUntilCancelledFromInside) {
    struct Ticker : Behaviour {
        int ticks = 0;
        bool HandleMessage(std::string_view name, const MessageArg&) override {
            if (name != "Tick") return false;
            // Cancels the repeating call while it is running, so the scheduler must not queue it
            // again once this returns.
            if (++ticks == 3) CancelInvoke("Tick");
            return true;
        }
    };
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    // Due at 0.5 s, 0.75 s and 1 s: the first number is the delay, the second the gap. Without the
    // cancel, the last 120 frames would bring several more ticks.
    ticker->InvokeRepeating("Tick", 0.5f, 0.25f);
    StepFrames(30);  // 0.5 s
    EXPECT_EQ(ticker->ticks, 1);
    StepFrames(15);  // 0.75 s
    EXPECT_EQ(ticker->ticks, 2);
    StepFrames(120);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
}

TEST_F(MessagesTest, AnInvokeWithoutReceiverIsLogged) {
    auto* counter = GameObject::Create("Panel")->AddComponent<Counter>();
    counter->Invoke("NoSuchCall", 0.0f);
    // Capturing starts after Invoke, so the one warning counted comes from the frame in which the
    // call falls due, not from scheduling it.
    LogCapture capture;
    StepFrames(1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("NoSuchCall"));
}

TEST_F(MessagesTest, EngineRunAfterUsesScaledOrRealTimeAndCanBeCancelled) {
    int scaled = 0, real = 0, cancelled = 0;
    Time::timeScale = 0.0f;
    Engine::Instance().RunAfter(0.1f, [&] { ++scaled; });
    // The last argument selects real time, which goes on while the time scale is 0. Twelve frames
    // are 0.2 s, well past the delay of 0.1 s.
    Engine::Instance().RunAfter(0.1f, [&] { ++real; }, true);
    int id = Engine::Instance().RunAfter(0.1f, [&] { ++cancelled; }, true);
    Engine::Instance().Cancel(id);
    StepFrames(12);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(cancelled, 0);
    Time::timeScale = 1.0f;
    StepFrames(12);
    // The scaled call was only held back, not lost: it runs once scaled time moves again.
    EXPECT_EQ(scaled, 1);
}

TEST_F(MessagesTest, ADelayedCallMadeThisFrameWaitsForTheNext) {
    int runs = 0;
    Engine::Instance().RunAfter(0.0f, [&] { ++runs; });
    // Even with no delay, RunAfter doesn't run the closure itself; a frame has to do it.
    EXPECT_EQ(runs, 0);
    StepFrames(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
