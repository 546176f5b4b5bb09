// The input manager: touch and mouse sequences turned into gesture events, the UI gate,
// and the dispatcher's layers, consumption, duplicate posts and failing handlers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "services/input/InputManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::RawInput;
using engine::TouchPhase;
using engine::Vec2;
using services::InputEventKind;

// A flat copy of one event that can be compared after the frame is over. Which fields are filled
// depends on `kind`, so a test should look only at those its kind sets.
struct Seen {
    int32_t kind = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 positionB;
};

class InputManagerTest : public testing_support::EngineTest {
protected:
    // The raw input, the UI event state and the two switches are shared by the whole process and
    // are put back before the manager is built. The recorder is registered last, so `seen` holds
    // only what the test itself causes.
    void SetUp() override {
        EngineTest::SetUp();
        RawInput::Instance().Reset();
        engine::UiEventSystem::Reset();
        // False selects mouse handling. Touch tests set it to true themselves before they send
        // input.
        services::InputManager::touchPlatform = false;
        services::InputManager::allowInputOverUi = false;
        manager = std::make_unique<services::InputManager>();
        manager->Start();
        recorder.layer = services::InputLayer::INPUT_OP;
        // The event arrives by reference, so the handler copies what it needs instead of keeping a
        // pointer to it.
        recorder.callback = [this](services::InputEvent& e) { seen.push_back(Describe(e)); };
        manager->GetDispatcher().Register(&recorder);
    }
    void TearDown() override {
        // The dispatcher inside the manager holds the address of `recorder`. Member order alone
        // would destroy `recorder` first, so the manager is dropped here while the recorder still
        // exists.
        manager.reset();
        services::InputManager::touchPlatform = false;
        services::InputManager::allowInputOverUi = false;
        RawInput::Instance().Reset();
        EngineTest::TearDown();
    }

    // `kind` is the only thing that tells which type the event has, so each case must cast to the
    // type that belongs to its kind; a wrong pair would read fields that are not there.
    static Seen Describe(const services::InputEvent& e) {
        Seen s;
        s.kind = e.kind;
        switch (e.kind) {
            case InputEventKind::Tap: s.position = static_cast<const services::TapEvent&>(e).position; break;
            case InputEventKind::DoubleTap: s.position = static_cast<const services::DoubleTapEvent&>(e).position; break;
            case InputEventKind::Press: s.position = static_cast<const services::PressEvent&>(e).position; break;
            case InputEventKind::DragEnd: s.position = static_cast<const services::DragEndEvent&>(e).position; break;
            // `delta` is the movement within one frame, not the distance from the press.
            case InputEventKind::Drag: {
                const auto& d = static_cast<const services::DragEvent&>(e);
                s.position = d.position;
                s.delta = d.delta;
                break;
            }
            // Two points need both positions, but only the first point's delta is kept.
            case InputEventKind::TwoPointMove: {
                const auto& m = static_cast<const services::TwoPointMoveEvent&>(e);
                s.position = m.positionA;
                s.positionB = m.positionB;
                s.delta = m.deltaA;
                break;
            }
            // The wheel's single number is stored in `delta.x`.
            case InputEventKind::Scroll: s.delta = {static_cast<const services::ScrollEvent&>(e).delta, 0}; break;
            // Kinds such as TwoPointEnd, ThreeTouch and SecondaryDoubleClick are recorded by their
            // kind alone.
            default: break;
        }
        return s;
    }

    // One frame: the manager reads this frame's input, then the per-frame edges clear.
    void Frame(float dt = 1.0f / 60.0f) {
        // Time moves before the manager runs, because the delayed mouse click measures its wait on
        // it. `dt` therefore matters in the click tests, while the touch tests can use the
        // default.
        engine::Time::deltaTime = dt;
        engine::Time::time += dt;
        manager->Update();
        // Must follow `Update`: clearing first would wipe the presses, releases and wheel steps
        // before the manager had seen them.
        RawInput::Instance().EndFrame();
    }
    // The kinds in order of arrival, so one comparison checks order, number and the absence of
    // extra events.
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> kinds;
        for (const Seen& s : seen) kinds.push_back(s.kind);
        return kinds;
    }
    void Touch(int finger, TouchPhase phase, Vec2 at) { RawInput::Instance().OnTouch(finger, phase, at); }
    void Mouse(Vec2 at) { RawInput::Instance().OnMouseMove(at); }
    void Button(int button, bool down) { RawInput::Instance().OnMouseButton(button, down); }

    std::unique_ptr<services::InputManager> manager;
    services::InputAction recorder;
    std::vector<Seen> seen;
};

// ---- touches --------------------------------------------------------------------------

TEST_F(InputManagerTest, ATouchReleasedWithinTwentyPixelsOfItsPressIsATap) {
    struct Case {
        float distance;
        bool tap;
    };
    // 20 px still counts as a tap for a finger and 20.5 px does not. The mouse test further down
    // draws its line differently and refuses 20.
    for (const Case c : {Case{0, true}, Case{19.5f, true}, Case{20, true}, Case{20.5f, false}}) {
        services::InputManager::touchPlatform = true;
        seen.clear();
        Touch(0, TouchPhase::Began, {100, 100});
        Frame();
        // The finger jumps straight to its end point without a Moved phase, so no drag starts and
        // only the distance rule decides.
        Touch(0, TouchPhase::Ended, {100 + c.distance, 100});
        Frame();
        // The press is reported as soon as the finger lands, whether or not a tap follows.
        std::vector<int32_t> expected{InputEventKind::Press};
        if (c.tap) expected.push_back(InputEventKind::Tap);
        EXPECT_EQ(Kinds(), expected) << c.distance;
    }
}

TEST_F(InputManagerTest, ATouchDragStartsAtTwentyPixelsWithItsOwnFrameDelta) {
    services::InputManager::touchPlatform = true;
    Touch(0, TouchPhase::Began, {100, 100});
    Frame();
    Touch(0, TouchPhase::Moved, {112, 100});  // 12 px: not yet
    Frame();
    Touch(0, TouchPhase::Moved, {120, 100});  // 20 px from the press: the drag starts
    // At exactly 20 px a moving finger already drags, while a release at 20 px without a drag is
    // still a tap. Once dragging, the release gives DragEnd and no Tap.
    Frame();
    Touch(0, TouchPhase::Moved, {125, 104});
    Frame();
    Touch(0, TouchPhase::Ended, {125, 104});
    Frame();
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::Press, InputEventKind::Drag, InputEventKind::Drag,
                                             InputEventKind::DragEnd}));
    // From 112 to 120 is 8 px. The 12 px moved before the threshold was reached are not made up
    // for, so a view that follows the deltas does not jump.
    EXPECT_EQ(seen[1].delta, (Vec2{8, 0}));  // this frame's own move, not the 20 px
    EXPECT_EQ(seen[2].delta, (Vec2{5, 4}));
    EXPECT_FALSE(manager->TouchDragging());
}

TEST_F(InputManagerTest, TapCountsGiveDoubleTapsWithoutADistanceTest) {
    services::InputManager::touchPlatform = true;
    // `taps` is how many times the finger lands before the release.
    struct Case {
        int taps;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {2, {InputEventKind::Press, InputEventKind::DoubleTap}},
        {3, {InputEventKind::Press}},
    };
    for (const Case& c : cases) {
        seen.clear();
        Touch(0, TouchPhase::Began, {50, 50});
        // Repeated Began phases at the same spot raise the tap count of that finger. A count of 2
        // ends in a double tap, and a count of 3 ends in neither a tap nor a double tap.
        for (int i = 1; i < c.taps; ++i) Touch(0, TouchPhase::Began, {50, 50});
        Frame();
        // 250 px from the press, far outside the 20 px allowed for a single tap.
        Touch(0, TouchPhase::Ended, {300, 50});  // far away: no distance test for doubles
        Frame();
        EXPECT_EQ(Kinds(), c.expected) << c.taps;
    }
}

TEST_F(InputManagerTest, TwoFingersMoveAndEndThreeFingersRepeat) {
    services::InputManager::touchPlatform = true;
    // Both fingers land in the same frame, so no Press is reported for either of them.
    Touch(0, TouchPhase::Began, {100, 100});
    Touch(1, TouchPhase::Began, {200, 100});
    Frame();
    // Each finger moves a pixel or less: nothing, and so no end either.
    Touch(0, TouchPhase::Moved, {101, 100});
    Touch(1, TouchPhase::Moved, {200, 101});
    Frame();
    Touch(1, TouchPhase::Ended, {200, 101});
    Frame();
    // An end is sent only for a gesture that was reported as moving, so listeners never get a
    // TwoPointEnd without a TwoPointMove before it.
    EXPECT_TRUE(seen.empty());

    Touch(0, TouchPhase::Began, {100, 100});
    Touch(1, TouchPhase::Began, {200, 100});
    Frame();
    // Ten pixels by one finger are enough; the other may rest.
    Touch(0, TouchPhase::Moved, {90, 100});
    Frame();
    // Lifting one of the two fingers ends the gesture, although the other is still down.
    Touch(0, TouchPhase::Ended, {90, 100});
    Frame();
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::TwoPointMove, InputEventKind::TwoPointEnd}));
    // Point A is the moved finger at its new place and point B the resting one, unchanged.
    EXPECT_EQ(seen[0].position, (Vec2{90, 100}));
    EXPECT_EQ(seen[0].positionB, (Vec2{200, 100}));
    EXPECT_FALSE(manager->TwoPointActive());

    seen.clear();
    // Finger 1 was never lifted above, so the raw state is cleared to start again from no touches.
    RawInput::Instance().Reset();
    for (int f = 0; f < 3; ++f) Touch(f, TouchPhase::Began, {10.0f * f, 0});
    Frame();
    // The fingers do not move in this second frame, yet ThreeTouch comes again: it is sent for
    // each frame in which three fingers are down.
    Frame();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::ThreeTouch, InputEventKind::ThreeTouch}));
}

// `touchPlatform` stays false here, so two-finger input has to work beside the mouse handling and
// not only in touch mode.
TEST_F(InputManagerTest, OnTheDesktopTwoFingersOnATouchScreenPinch) {
    Touch(0, TouchPhase::Began, {100, 100});
    Touch(1, TouchPhase::Began, {200, 100});
    Frame();
    Touch(1, TouchPhase::Moved, {240, 100});
    Frame();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::TwoPointMove}));
}

// ---- the mouse ------------------------------------------------------------------------

TEST_F(InputManagerTest, AClickNeedsLessThanTwentyPixelsAndComesAfterTheDelay) {
    struct Case {
        float distance;
        bool tap;
    };
    // Unlike a finger tap, a click at exactly 20 px is already too far.
    for (const Case c : {Case{0, true}, Case{19.9f, true}, Case{20, false}}) {
        seen.clear();
        Mouse({400, 300});
        // This frame settles the cursor at its place. Without it the press would fall in a frame
        // with movement, which starts a drag.
        Frame(0.02f);
        Button(0, true);
        Frame(0.02f);
        // Moved and released in one frame: no drag, a pending click.
        Mouse({400 + c.distance, 300});
        // The release is in the same update as the move, so the button is no longer held when the
        // movement is looked at.
        Button(0, false);
        Frame(0.02f);
        // Pending holds at 20 px as well: the distance decides what is delivered at the end of the
        // wait, not whether there is a wait.
        EXPECT_TRUE(manager->ClickPending()) << c.distance;
        Frame(0.02f);  // 0.02 s since the release: still waiting
        EXPECT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::Press})) << c.distance;
        // The click has to wait because a second release could still turn it into a double click.
        // The delay lies between the 0.02 s and 0.04 s tested here.
        Frame(0.02f);  // 0.04 s: delivered
        std::vector<int32_t> expected{InputEventKind::Press};
        if (c.tap) expected.push_back(InputEventKind::Tap);
        EXPECT_EQ(Kinds(), expected) << c.distance;
        EXPECT_FALSE(manager->ClickPending());
    }
}

TEST_F(InputManagerTest, ASecondReleaseWithinTheDelayIsADoubleClick) {
    struct Case {
        int button;
        int32_t doubleKind;
    };
    // The same sequence on the primary and the secondary button, which report different kinds.
    for (const Case c : {Case{0, InputEventKind::DoubleTap}, Case{1, InputEventKind::SecondaryDoubleClick}}) {
        seen.clear();
        Mouse({400, 300});
        Button(c.button, true);
        // Press and release arrive within one frame, and the second pair follows 0.01 s later,
        // inside the delay.
        Button(c.button, false);
        Frame(0.01f);
        Button(c.button, true);
        Button(c.button, false);
        Frame(0.01f);
        // Longer than the delay, so a single click wrongly left pending would be delivered here
        // and show up in the comparison.
        Frame(0.05f);
        std::vector<int32_t> kinds = Kinds();
        // Presses are not the subject here, so they are removed and only the outcome of the clicks
        // is compared.
        std::erase(kinds, InputEventKind::Press);
        EXPECT_EQ(kinds, (std::vector<int32_t>{c.doubleKind})) << c.button;
    }
}

TEST_F(InputManagerTest, MouseDragsStartOnTheFirstMoveAndEndWithTheirButton) {
    // The press frame with a move starts a drag at once: no press.
    Mouse({100, 100});
    Frame();
    Button(0, true);
    Mouse({103, 100});
    // Three pixels are enough: the 20 px threshold of touch drags does not apply to the mouse. The
    // cursor stood at 100, so the first delta is 3.
    Frame();
    Mouse({110, 104});
    Frame();
    Button(0, false);
    Frame();
    // No Tap follows the DragEnd, although the whole drag covered little more than 10 px.
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::Drag, InputEventKind::Drag, InputEventKind::DragEnd}));
    EXPECT_EQ(seen[0].delta, (Vec2{3, 0}));
    EXPECT_EQ(seen[1].delta, (Vec2{7, 4}));
    EXPECT_FALSE(manager->MouseDragging());

    // A secondary drag is a two-point gesture between the last and the current point.
    seen.clear();
    Button(1, true);
    // Held without moving, the secondary button reports nothing; the gesture starts with the move
    // in the next frame.
    Frame();
    Mouse({130, 104});
    Frame();
    Button(1, false);
    Frame();
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::TwoPointMove, InputEventKind::TwoPointEnd}));
    // Point A is where the cursor was in the previous frame and point B where it is now, 20 px
    // further right.
    EXPECT_EQ(seen[0].position, (Vec2{110, 104}));
    EXPECT_EQ(seen[0].positionB, (Vec2{130, 104}));
}

TEST_F(InputManagerTest, TheWheelScrollsAndIsTheAxis) {
    Mouse({10, 10});
    RawInput::Instance().OnMouseWheel(2);
    // Read before `Frame`, since the wheel step belongs to this frame and is cleared when it ends.
    EXPECT_EQ(manager->GetAxis(), 2);
    Frame();
    ASSERT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::Scroll}));
    EXPECT_EQ(seen[0].delta.x, 2);
    // Disabling the manager silences both ways of reading the wheel: the axis returns 0 and no
    // Scroll is sent, so the count stays at 1.
    manager->SetEnabled(false);
    RawInput::Instance().OnMouseWheel(1);
    EXPECT_EQ(manager->GetAxis(), 0);
    Frame();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InputManagerTest, OverAUiWidgetNothingIsPolledUnlessTheHudAllowsIt) {
    // Builds a real widget for the hit test: a UI root that takes input, and below it a button
    // whose collider is 100 x 100.
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    root->AddComponent<engine::UiInputReceiver>();
    engine::GameObject* button = engine::GameObject::Create("Button", root);
    button->AddComponent<engine::Sprite>()->SetDimensions(100, 100);
    button->AddComponent<engine::BoxCollider>()->size = {100, 100, 1};
    // The raw input and the UI root each keep a screen size. Both are set alike so that the cursor
    // at 640, 360 falls on the centre of the screen, where the button sits.
    RawInput::Instance().SetScreenSize(1280, 720);
    engine::UiRoot::SetScreenSize(1280, 720);
    Mouse({640, 360});
    engine::UiEventSystem::Process();
    // The rest means nothing unless the cursor really is over the button, so a failure here stops
    // the test.
    ASSERT_EQ(engine::UiEventSystem::HoveredObject(), button);

    RawInput::Instance().OnMouseWheel(1);
    Frame();
    EXPECT_TRUE(seen.empty());
    services::InputManager::allowInputOverUi = true;
    // The first wheel step ended with its own frame and is not kept for later, so a new one is
    // sent, and exactly one Scroll must come out.
    RawInput::Instance().OnMouseWheel(1);
    Frame();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{InputEventKind::Scroll}));
}

// ---- keys -----------------------------------------------------------------------------

TEST_F(InputManagerTest, KeyBindingsReplaceAndRemove) {
    // An action without a key reads 0, so 0 alone does not tell whether a binding exists; `HasKey`
    // does.
    EXPECT_EQ(manager->GetKey(7), 0);
    manager->SetKey(7, 65);
    manager->SetKey(7, 66);
    EXPECT_TRUE(manager->HasKey(7));
    EXPECT_EQ(manager->GetKey(7), 66);
    manager->RemoveKey(7);
    EXPECT_FALSE(manager->HasKey(7));
    // A null map is accepted and has no effect that needs undoing before the real one is set.
    manager->SetKeyMap(nullptr);
    const std::map<int32_t, int32_t> keys{{1, 10}};
    manager->SetKeyMap(&keys);
    EXPECT_EQ(manager->GetKey(1), 10);
}

// ---- the dispatcher -------------------------------------------------------------------

class InputDispatcherTest : public ::testing::Test {
protected:
    // Builds a binding that notes its name when called and can consume the event. The dispatcher
    // registers bindings by address, so callers keep the returned value in a named variable for as
    // long as it is registered.
    services::InputAction Action(services::InputLayer layer, std::string name, bool consume = false) {
        services::InputAction a;
        a.layer = layer;
        a.callback = [this, name, consume](services::InputEvent& e) {
            calls.push_back(name);
            if (consume) e.consumed = true;
        };
        return a;
    }
    services::InputDispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(InputDispatcherTest, LayersInOrderAndAConsumedEventStopsTheRest) {
    auto op = Action(services::InputLayer::INPUT_OP, "op");
    auto first = Action(services::InputLayer::INPUT_FIRST, "first");
    auto ui = Action(services::InputLayer::INPUT_UI, "ui", true);
    auto ui2 = Action(services::InputLayer::INPUT_UI, "ui2");
    // Registered in another order than the layers run: "op" goes in first, yet "first" is called
    // before it.
    for (auto* a : {&op, &first, &ui, &ui2}) dispatcher.Register(a);
    dispatcher.Register(&op);  // twice: kept once
    EXPECT_EQ(dispatcher.ActionCount(services::InputLayer::INPUT_OP), 1);

    services::TapEvent tap;
    dispatcher.Post(&tap);
    dispatcher.Post(&tap);  // the same record twice is queued once
    dispatcher.Post(nullptr);
    // Three posts leave one entry, because the repeated record and the null are both ignored.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.Dispatch();
    // Consuming takes effect at once, even within a layer: "ui2" shares the layer of "ui" and is
    // skipped, and "op" in a later layer is not reached either.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "ui"}));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST_F(InputDispatcherTest, AFailingHandlerDoesNotLeaveItsEventsQueued) {
    int calls = 0;
    services::InputAction failing;
    failing.callback = [&calls](services::InputEvent&) {
        ++calls;
        throw std::runtime_error("handler broke");
    };
    dispatcher.Register(&failing);
    // Two events are queued, so the test can tell whether the second survives the failure of the
    // first.
    services::TapEvent a, b;
    dispatcher.Post(&a);
    dispatcher.Post(&b);
    // The exception reaches the caller, but the queue and the dispatching flag are still reset.
    // Otherwise the next `Dispatch` would offer the same events to the broken handler again.
    EXPECT_THROW(dispatcher.Dispatch(), std::runtime_error);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    EXPECT_FALSE(dispatcher.IsDispatching());
    dispatcher.Dispatch();  // nothing is offered again
    // The handler ran for `a` only; `b` was dropped along with the rest of the queue.
    EXPECT_EQ(calls, 1);
}

TEST_F(InputDispatcherTest, ABindingRemovedDuringADeliveryIsNotCalledAndOneAddedWaits) {
    auto second = Action(services::InputLayer::INPUT_OP, "second");
    auto late = Action(services::InputLayer::INPUT_OP, "late");
    services::InputAction first;
    first.layer = services::InputLayer::INPUT_OP;
    // Changes the list of bindings of its own layer while that layer is being delivered: one that
    // has not had its turn is removed and a new one is added.
    first.callback = [&](services::InputEvent&) {
        calls.push_back("first");
        dispatcher.Unregister(&second);
        dispatcher.Register(&late);
    };
    dispatcher.Register(&first);
    dispatcher.Register(&second);
    services::TapEvent tap;
    dispatcher.Post(&tap);
    dispatcher.Dispatch();
    // "second" was still ahead in the order but is not called, so a binding may be destroyed once
    // it is unregistered. "late" has to wait for the next event.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The two are "first" and "late": the addition took effect even though it was not yet called.
    EXPECT_EQ(dispatcher.ActionCount(services::InputLayer::INPUT_OP), 2);
    calls.clear();
    // Taken out so that it does not run its changes a second time, which leaves "late" as the only
    // binding.
    dispatcher.Unregister(&first);
    // The same record can be posted again, since the duplicate check concerns only events still
    // waiting in the queue.
    dispatcher.Post(&tap);
    dispatcher.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

}  // namespace
