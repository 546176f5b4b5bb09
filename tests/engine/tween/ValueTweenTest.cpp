/*
 * Drives objects and plain values through the static Tweens calls, which take the target and a
 * TweenParams and hand back no component. Each test starts a tween, steps frames of 0.1 s and
 * compares the position, rotation or reported value with the elapsed share of the time. Completion
 * and progress are observed in two ways: through closures, and through calls by name that a
 * recorder on the same object collects. Pausing applies to all tweens at once, so it is undone
 * after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

// Records the calls by name that reach its object.
class CallRecorder : public Behaviour {
public:
    // names[i] and args[i] describe the same call, as HandleMessage appends to both.
    std::vector<std::string> names;
    std::vector<MessageArg> args;
    bool HandleMessage(std::string_view name, const MessageArg& arg) override {
        // The view is stored as a string of its own, because the text behind it need not outlive
        // the call.
        names.emplace_back(name);
        args.push_back(arg);
        return true;
    }
};

class ValueTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Mover");
    }
    void TearDown() override {
        // PauseAll is not tied to an object, so a pause left behind could hold up the tweens of
        // the next test.
        Tweens::ResumeAll();
        EngineTest::TearDown();
    }
    void Frames(int n) { StepFrames(n, kFrame); }
    Vec3 Pos() const { return object->transform().Position(); }
    // With the linear ease, the share of the way equals the share of the time; tests change
    // further fields on the returned copy.
    static TweenParams Linear(float time) {
        TweenParams p;
        p.time = time;
        p.ease = EaseType::Linear;
        return p;
    }
    GameObject* object = nullptr;
};

TEST_F(ValueTweenTest, MoveToArrivesOnTimeAndCompletesOnce) {
    int completed = 0;
    TweenParams p = Linear(1.0f);
    p.onComplete = [&] { ++completed; };
    Tweens::MoveTo(*object, {10, 0, 0}, p);
    Frames(5);
    EXPECT_NEAR(Pos().x, 5, 0.01f);
    EXPECT_EQ(completed, 0);
    // Fifteen frames in all for a tween of ten: the surplus would expose a second completion or a
    // move past the end.
    Frames(10);
    EXPECT_EQ(Pos(), (Vec3{10, 0, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::Count(*object), 0);
}

TEST_F(ValueTweenTest, CompletionByNameCarriesItsParameter) {
    auto* rec = object->AddComponent<CallRecorder>();
    TweenParams p = Linear(0.3f);
    // Two frames of waiting and three of moving make five, within the seven that are run.
    p.delay = 0.2f;
    p.onCompleteMessage = "OnPlaneLeftGate";
    p.onCompleteParam = 3;
    Tweens::MoveBy(*object, {0, 0, 10}, p);
    Frames(2);
    EXPECT_FLOAT_EQ(Pos().z, 0);  // still waiting
    Frames(5);
    EXPECT_EQ(Pos(), (Vec3{0, 0, 10}));
    // ASSERT ends the test here if no call came, before args[0] is read.
    ASSERT_EQ(rec->names, (std::vector<std::string>{"OnPlaneLeftGate"}));
    int gate = 0;
    EXPECT_TRUE(rec->args[0].As(gate));
    EXPECT_EQ(gate, 3);
}

TEST_F(ValueTweenTest, EaseOutCubicLeadsTheStraightLine) {
    TweenParams p = Linear(1.0f);
    p.ease = EaseType::EaseOutCubic;
    Tweens::MoveTo(*object, {8, 0, 0}, p);
    Frames(5);
    EXPECT_NEAR(Pos().x, 7, 0.01f);  // 8 x 0.875
}

TEST_F(ValueTweenTest, ValueToReportsEveryStepByClosureAndByName) {
    auto* rec = object->AddComponent<CallRecorder>();
    std::vector<float> seen;
    TweenParams p = Linear(0.5f);
    p.onUpdateMessage = "UpdateSwitchTween";
    Tweens::ValueTo(*object, Rect{0, 0, 0, 0}, Rect{0, 0, 100, 50}, p);
    // The two ValueTo calls run side by side on one object; the second does not replace the first.
    Tweens::ValueTo(*object, 0.0f, 1.0f, Linear(0.5f), [&](float v) { seen.push_back(v); });
    Frames(6);
    // Five steps fit into 0.5 s: 0.2, 0.4, 0.6, 0.8 and 1. The start value 0 is not reported, and
    // the sixth frame adds nothing after the end.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen.front(), 0.2f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    ASSERT_EQ(rec->names.size(), 5u);
    const Rect* last = rec->args.back().Get<Rect>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, (Rect{0, 0, 100, 50}));
}

TEST_F(ValueTweenTest, PathRotateAndShake) {
    TweenParams p = Linear(2.0f);
    p.orientToPath = true;
    // The path begins at the object's own position, the origin. Its 20 units in 2 s make one unit
    // a frame, so ten frames reach the corner and five more are halfway along the second leg.
    Tweens::MoveAlongPath(*object, {{0, 0, 10}, {10, 0, 10}}, p);  // 10 forward, then 10 right
    Frames(10);
    EXPECT_NEAR(Pos().z, 10, 0.01f);
    EXPECT_NEAR(Pos().x, 0, 0.01f);
    Frames(5);
    EXPECT_NEAR(Pos().x, 5, 0.01f);
    EXPECT_NEAR(object->transform().Forward().x, 1, 0.01f);  // facing along the second leg

    GameObject* door = GameObject::Create("Door");
    Tweens::RotateBy(*door, {0, 90, 0}, Linear(1.0f));
    Frames(5);
    EXPECT_NEAR(door->transform().LocalEulerAngles().y, 45, 0.1f);

    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({1, 2, 3});
    Tweens::ShakePosition(*cam, {0.5f, 0.5f, 0.5f}, Linear(0.5f));
    Frames(2);
    EXPECT_NE(cam->transform().Position(), (Vec3{1, 2, 3}));
    // The shake may reach 0.5 on each axis, so the largest offset is the square root of 0.75,
    // about 0.87.
    EXPECT_LE((cam->transform().Position() - Vec3{1, 2, 3}).Length(), 0.9f);
    Frames(10);
    EXPECT_EQ(cam->transform().Position(), (Vec3{1, 2, 3}));
}

TEST_F(ValueTweenTest, PauseAllHoldsEveryTweenUntilResumed) {
    Tweens::MoveTo(*object, {10, 0, 0}, Linear(1.0f));
    Frames(3);
    Tweens::PauseAll();
    Frames(20);
    EXPECT_NEAR(Pos().x, 3, 0.01f);
    // The 2 s spent paused are not made up: three frames before and two after give 5.
    Tweens::ResumeAll();
    Frames(2);
    EXPECT_NEAR(Pos().x, 5, 0.01f);
}

TEST_F(ValueTweenTest, InactiveObjectsWaitAndStoppedTweensNeverComplete) {
    int completed = 0;
    TweenParams p = Linear(0.5f);
    p.onComplete = [&] { ++completed; };
    Tweens::MoveTo(*object, {10, 0, 0}, p);
    object->SetActive(false);
    Frames(10);
    EXPECT_EQ(Pos().x, 0);
    object->SetActive(true);
    Frames(2);
    // Two of five steps are done, so the object stands at 4. Stop leaves it there, without a jump
    // to the end or a call to onComplete.
    Tweens::Stop(*object);
    Frames(10);
    EXPECT_NEAR(Pos().x, 4, 0.01f);
    EXPECT_EQ(completed, 0);
}

TEST_F(ValueTweenTest, LoopingTweensRunOnAndDieWithTheirObject) {
    TweenParams p = Linear(1.0f);
    p.loop = LoopType::PingPong;
    Tweens::MoveTo(*object, {10, 0, 0}, p);
    Frames(15);
    EXPECT_NEAR(Pos().x, 5, 0.01f);  // on the way back
    Frames(10);
    EXPECT_NEAR(Pos().x, 5, 0.01f);  // and out again
    // The object is not touched after this, neither below nor in TearDown.
    Destroy(object);
    Frames(1);  // nothing left to run, nothing crashes
}

}  // namespace
}  // namespace engine
