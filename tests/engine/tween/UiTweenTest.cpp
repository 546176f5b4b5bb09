/*
 * Runs the tween components on real scene objects, stepping frames of fixed length and reading
 * back the transform, sprite or panel they drive. Begin hands back the component, and a test sets
 * its public fields, such as delay, curve or style, before the first frame runs. With the plain
 * curve the value follows the share of the duration that has passed, so expected positions can be
 * worked out from the frame count. The tests also cover the finish callbacks, which may restart
 * the tween that calls them.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Frames of 0.1 s make the timings exact enough to read.
constexpr float kFrame = 0.1f;

class UiTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Target");
    }
    void TearDown() override {
        // The time scale is static and one test halves it; left at 0.5 it would slow the tweens of
        // later tests.
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    void Frames(int n) { StepFrames(n, kFrame); }
    float X() const { return object->transform().LocalPosition().x; }
    GameObject* object = nullptr;
};

TEST_F(UiTweenTest, MovesOverItsDurationAfterItsDelay) {
    auto* t = TweenPosition::Begin(*object, 1.0f, {100, 0, 0});
    // Five frames wait and ten move: the sixth frame already takes the first step of 10, so frame
    // 10 stands at 50 and frame 15 at 100.
    t->delay = 0.5f;
    Frames(5);
    EXPECT_FLOAT_EQ(X(), 0);  // waiting: the delay counts from the first frame (0.1 s)
    Frames(5);
    EXPECT_NEAR(X(), 50, 0.5f);
    Frames(4);
    EXPECT_NEAR(X(), 90, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(UiTweenTest, CurveKeysShapeTheMotionAndMayOvershoot) {
    auto* t = TweenPosition::Begin(*object, 1.0f, {100, 0, 0});
    // Halfway gives 0 + 100 x 1.2 = 120, so the factor must not be clamped to 1 before the
    // position is mixed.
    t->curve.AddKey(0.5f, 1.2f);
    Frames(5);
    EXPECT_NEAR(X(), 120, 0.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(UiTweenTest, PlayReverseRunsBackToTheStart) {
    auto* t = TweenScale::Begin(*object, 1.0f, {2, 2, 2});
    Frames(11);
    EXPECT_EQ(object->transform().LocalScale(), (Vec3{2, 2, 2}));
    t->PlayReverse();
    // Three frames back from the end leave 0.7 of the way from 1 to 2, which is 1.7.
    Frames(3);
    EXPECT_NEAR(object->transform().LocalScale().x, 1.7f, 0.01f);
    Frames(10);
    EXPECT_EQ(object->transform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(t->Enabled());
    // Reset puts a reverse tween at its end (the start of its direction).
    t->ResetToBeginning();
    EXPECT_EQ(object->transform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(UiTweenTest, FinishedCallbacksRunOnceAndAreAddedOnce) {
    auto* t = TweenPosition::Begin(*object, 0.3f, {10, 0, 0});
    int keyed = 0, anonymous = 0, oneShot = 0;
    EXPECT_TRUE(t->AddOnFinished(this, "keyed", [&] { ++keyed; }));
    // The owner and the name together form the key. The second callback is refused, not swapped
    // in, or keyed would end at 100.
    EXPECT_FALSE(t->AddOnFinished(this, "keyed", [&] { keyed += 100; }));
    t->AddOnFinished([&] { ++anonymous; });
    t->AddOnFinished([&] { ++oneShot; }, true);
    // The tween needs only 0.3 s; the spare frames show that a finished tween does not report
    // again.
    Frames(10);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(anonymous, 1);
    EXPECT_EQ(oneShot, 1);
    // Played again: the lasting ones run again, the one-shot does not.
    t->ResetToBeginning();
    t->PlayForward();
    Frames(10);
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(oneShot, 1);
    EXPECT_TRUE(t->RemoveOnFinished(this, "keyed"));
    EXPECT_FALSE(t->RemoveOnFinished(this, "keyed"));
    // Clearing also drops the callback that was added without a key.
    t->ClearOnFinished();
    EXPECT_EQ(t->OnFinishedCount(), 0u);
}

TEST_F(UiTweenTest, ACallbackMayRestartItsTweenAndBeginReplacesCallbacks) {
    auto* t = TweenPosition::Begin(*object, 0.2f, {10, 0, 0});
    int runs = 0;
    t->AddOnFinished(this, "again", [&] {
        if (++runs < 3) {
            EXPECT_EQ(Tweener::Current(), t);
            // The restart has to outlast the finish that is calling it. If the tween switched
            // itself off after its callbacks, runs would stay at 1.
            t->ResetToBeginning();
            t->PlayForward();
        }
    });
    Frames(20);
    EXPECT_EQ(runs, 3);
    // Begin starts over from the current value, with no callbacks and the plain curve.
    t->curve.AddKey(0.5f, 2);
    // The object already has a TweenPosition, and Begin reuses it, so t still points at the tween
    // that runs.
    TweenPosition::Begin(*object, 1.0f, {20, 0, 0});
    EXPECT_EQ(t->OnFinishedCount(), 0u);
    EXPECT_EQ(t->curve.Length(), 2);
    EXPECT_EQ(t->from, (Vec3{10, 0, 0}));
    Frames(5);
    EXPECT_NEAR(X(), 15, 0.5f);
}

TEST_F(UiTweenTest, TweensOfInactiveObjectsDoNotRun) {
    auto* t = TweenPosition::Begin(*object, 0.5f, {10, 0, 0});
    int finished = 0;
    t->AddOnFinished([&] { ++finished; });
    object->SetActive(false);
    // These 2 s are four times the duration, so a tween that ran while inactive would have
    // finished by now.
    Frames(20);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 0);
    object->SetActive(true);
    Frames(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(UiTweenTest, LoopAndPingPong) {
    auto* rot = TweenRotation::Begin(*object, 1.0f, {0, 0, 720});
    rot->style = TweenStyle::Loop;
    Frames(5);
    // Half of 720 is 360. The angle has to come back as it was set; wrapped into one turn it would
    // read 0.
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 360, 1);
    Frames(10);
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 360, 1);  // one and a half turns of the loop
    EXPECT_TRUE(rot->Enabled());

    GameObject* other = GameObject::Create("Other");
    auto* pp = TweenPosition::Begin(*other, 1.0f, {10, 0, 0});
    pp->style = TweenStyle::PingPong;
    // Ten frames out and three back leave 0.7 of the way, which is 7, with the direction now
    // reversed.
    Frames(13);
    EXPECT_NEAR(other->transform().LocalPosition().x, 7, 0.2f);
    EXPECT_FALSE(pp->IsForward());
}

TEST_F(UiTweenTest, AlphaTweensAWidgetOrElseAPanelAndColourIsSetToTheEnd) {
    auto* sprite = object->AddComponent<Sprite>();
    auto* fade = TweenAlpha::Begin(*object, 1.0f, 0);
    Frames(5);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.02f);

    GameObject* group = GameObject::Create("Group");
    auto* panel = group->AddComponent<Panel>();
    // Group has no widget of its own, so the fade goes to its panel.
    TweenAlpha::Begin(*group, 0.2f, 0.25f);
    Frames(5);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.25f);
    (void)fade;

    auto* colour = TweenColor::Begin(*object, 1.0f, Color::Red());
    colour->SetToEndAndDisable();
    // No frame has run since Begin, so the end colour must have been written by the call itself.
    EXPECT_EQ(sprite->GetColor().g, 0);
    EXPECT_FALSE(colour->Enabled());
    // A zero-length tween applies its end at once.
    TweenScale::Begin(*object, 0, {3, 3, 3});
    EXPECT_EQ(object->transform().LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(UiTweenTest, StartAndEndCanBeTakenFromTheCurrentValue) {
    auto* t = object->AddComponent<TweenPosition>();
    // Added without Begin, the tween has no start or end yet; it stays off until PlayForward.
    t->SetEnabled(false);
    object->transform().SetLocalPosition({5, 0, 0});
    t->SetStartToCurrentValue();
    object->transform().SetLocalPosition({25, 0, 0});
    t->SetEndToCurrentValue();
    t->duration = 1;
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 5);
    t->PlayForward();
    Frames(5);
    EXPECT_NEAR(X(), 15, 0.5f);
}

TEST_F(UiTweenTest, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    auto* slow = TweenPosition::Begin(*object, 1.0f, {10, 0, 0});
    GameObject* other = GameObject::Create("Other");
    auto* steady = TweenPosition::Begin(*other, 1.0f, {10, 0, 0});
    steady->ignoreTimeScale = true;
    Time::timeScale = 0.5f;
    // Half a second passes, but only 0.25 s of scaled time: the slow tween covers a quarter of its
    // way, the steady one half.
    Frames(5);
    EXPECT_NEAR(X(), 2.5f, 0.2f);
    EXPECT_NEAR(other->transform().LocalPosition().x, 5, 0.2f);
    (void)slow;
}

}  // namespace
}  // namespace engine
