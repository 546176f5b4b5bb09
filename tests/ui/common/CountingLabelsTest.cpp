// The counting widgets: the roll in 4 s, the cash count's rate bands landing exactly on
// the target, the bar filling, and the flying icon's pop, wait and flight.

#include <gtest/gtest.h>

#include "CommonUiFixture.h"
#include "engine/base/Random.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/common/widgets/CountingLabels.h"
#include "ui/common/widgets/FlyingIcon.h"

namespace ui_test {
namespace {

class CountingLabelsTest : public CommonUiTest {
protected:
    engine::Label* MakeLabel(const char* name) {
        return engine::GameObject::Create(name, uiRoot)->AddComponent<engine::Label>();
    }
};

TEST_F(CountingLabelsTest, TheRollReachesAnyTargetInFourSecondsAndReportsOnce) {
    engine::Label* label = MakeLabel("Roll");
    auto* roll = label->gameObject().AddComponent<ui::NumberRollLabel>();
    roll->lb_number = engine::Ref<engine::Label>(label);
    int done = 0;
    roll->onAnimComplete = [&] { ++done; };
    roll->Roll(100);
    // Four frames of 0.25 s are one second of the four, hence 25 of 100. The next twelve complete
    // the four seconds, and the eight after them show that the callback does not run again.
    StepFrames(4, 0.25f);
    EXPECT_EQ(label->Text(), "25");
    StepFrames(12, 0.25f);
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(done, 1);
    StepFrames(8, 0.25f);
    EXPECT_EQ(done, 1);
    roll->Roll(0);  // nothing to roll: done on the first frame
    StepFrames(1);
    EXPECT_EQ(label->Text(), "0");
    EXPECT_EQ(done, 2);
}

TEST_F(CountingLabelsTest, TheCashCountPicksItsRateByTheChangeAndLandsExactlyOnTheTarget) {
    struct Case {
        int src, dest;
        int rate;
        float seconds;  // the time the count takes
    };
    // The rate is in units per second and takes the sign of the change: 1000 to 950 is -50 at -10,
    // so 5 s. In these cases changes of 50 to 99 run at 10, those of 150 to 999 at 500, and those
    // of 1000 or more at 5000.
    for (const Case c : {Case{1000, 950, -10, 5}, Case{0, 1000, 5000, 0.2f}, Case{0, 150, 500, 0.3f},
                         Case{100, 5100, 5000, 1}, Case{0, 60, 10, 6}, Case{0, 99, 10, 9.9f}, Case{0, 999, 500, 1.998f},
                         Case{7000, 0, -5000, 1.4f}}) {
        SCOPED_TRACE(std::to_string(c.src) + " to " + std::to_string(c.dest));
        engine::Label* label = MakeLabel("Cash");
        auto* counter = label->gameObject().AddComponent<ui::CashCounterLabel>();
        int done = 0;
        std::vector<std::string> shown;
        counter->Init(c.src, c.dest, [&] { ++done; });
        EXPECT_EQ(counter->Rate(), c.rate);
        const float dt = 0.05f;
        // Stops short of the end with room for float rounding. For 1.998 s the quotient 39.96 is
        // cut to 39, less one is 38 frames or 1.9 s, still running; three more make 2.05 s, which
        // is past the end.
        const int before = static_cast<int>(c.seconds / dt) - 1;
        StepFrames(before, dt);
        EXPECT_TRUE(counter->Running());
        StepFrames(3, dt);
        EXPECT_FALSE(counter->Running());
        EXPECT_EQ(label->Text(), std::to_string(c.dest));
        EXPECT_EQ(done, 1);
    }
}

TEST_F(CountingLabelsTest, OnArrivalTheCallbackRunsBeforeTheFinalAmountIsWritten) {
    engine::Label* label = MakeLabel("Cash");
    auto* counter = label->gameObject().AddComponent<ui::CashCounterLabel>();
    std::string seenByCallback;
    counter->Init(0, 100, [&] {
        seenByCallback = label->Text();
        // This text must not survive: the counter writes the target after the callback returns, so
        // a callback cannot put its own text in the label.
        label->SetText("callback");
    });
    StepFrames(200, 0.05f);
    ASSERT_FALSE(counter->Running());
    EXPECT_NE(seenByCallback, "100");  // the last counted step, not yet the final amount
    EXPECT_EQ(label->Text(), "100");
}

TEST_F(CountingLabelsTest, EqualAmountsCountNothingAndNeverReport) {
    engine::Label* label = MakeLabel("Cash");
    label->SetText("keep");
    auto* counter = label->gameObject().AddComponent<ui::CashCounterLabel>();
    int done = 0;
    // Unlike a roll to 0, which reports on its first frame, equal amounts never run the callback.
    // A caller must not wait for it to go on.
    counter->Init(500, 500, [&] { ++done; });
    StepFrames(30);
    EXPECT_FALSE(counter->Running());
    EXPECT_EQ(label->Text(), "keep");
    EXPECT_EQ(done, 0);
}

TEST_F(CountingLabelsTest, TheBarFillsAtItsSpeedAndStopsOnTheTarget) {
    engine::GameObject* object = engine::GameObject::Create("Bar", uiRoot);
    auto* fill = engine::GameObject::Create("Fill", object)->AddComponent<engine::Sprite>();
    auto* bar = object->AddComponent<engine::ProgressBar>();
    bar->foreground = engine::Ref<engine::Widget>(fill);
    // A start other than 0, so that the next check shows FillTo with true emptying the bar first.
    bar->SetValue(0.3f);
    auto* proficiency = object->AddComponent<ui::ProficiencyBar>();
    proficiency->proficencyPercent = engine::Ref<engine::ProgressBar>(bar);
    proficiency->FillTo(0.6f, true);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // Half a second fills 0.5, so the bar moves at 1 per second. Two more frames would carry it to
    // 0.7, but it is held at 0.6.
    StepFrames(5, 0.1f);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
    EXPECT_FALSE(proficiency->Running());
    proficiency->FillTo(0.2f, false);  // below the value: reached in one frame
    StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
}

TEST_F(CountingLabelsTest, TheFlyingIconPopsWaitsAndFliesToItsTargetWhereItGoes) {
    engine::GameObject* object = engine::GameObject::Create("Icon", uiRoot);
    object->AddComponent<engine::Sprite>();
    // Taken while the object lives, because the plain pointer is useless after arrival; the handle
    // then tests as false.
    const engine::Ref<engine::GameObject> handle = object->Handle();
    auto* icon = object->AddComponent<ui::FlyingIcon>();
    icon->sp_icon = engine::Ref<engine::Sprite>(object->GetComponent<engine::Sprite>());
    // Fixes the random draws before the icon makes them. The two whole numbers are offsets from
    // the start, giving the anchor (-100 + 120, 50 - 80) = (20, -30), and the float becomes the
    // flight's delay.
    engine::Random::Shared().ScriptInts({120, -80});
    engine::Random::Shared().ScriptFloats({0.25f});
    icon->Initialize("coin", {-100, 50}, {300, 320});
    EXPECT_EQ(icon->sp_icon->SpriteName(), "coin");
    EXPECT_NEAR(object->transform().LocalScale().x, 0.2f, 1e-4);
    StepFrames(6, 0.05f);
    EXPECT_NEAR(object->transform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(icon->Flight(), nullptr);  // still waiting
    StepFrames(5, 0.05f);
    ui::FlyToTarget* flight = icon->Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->anchorPoint, (engine::Vec2{20, -30}));
    EXPECT_FLOAT_EQ(flight->m_delay, 0.25f);
    EXPECT_FALSE(flight->bStartAtOnce);
    int arrived = 0;
    flight->Idx = 3;
    // Adds up the index passed on arrival, so 3 means one report and a repeated one would give 6.
    flight->OnFlyComplete.Add(this, [&](int32_t idx) { arrived += idx; });
    // The curve: at half the flight, u = 0.25.
    const engine::Vec2 half = flight->PointAt(0.5f);
    // Weights of a quadratic Bezier curve at u = 0.25: 0.75 squared, 2 * 0.75 * 0.25 and 0.25
    // squared. They put x at -56.25 + 7.5 + 18.75 = -30. The halfway time gives a quarter because
    // u is eased.
    EXPECT_NEAR(half.x, 0.5625f * -100 + 0.375f * 20 + 0.0625f * 300, 1e-3);
    StepFrames(30, 0.05f);
    EXPECT_EQ(arrived, 3);
    EXPECT_FALSE(handle);  // destroyed on arrival
}

}  // namespace
}  // namespace ui_test
