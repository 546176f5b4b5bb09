// Help hints: the built-in sequences walked step by step on the hint frame (the hole on
// each target, the hint beside it once the hole is there, the frame closed after the
// last step), a step kept once per sequence, taps outside any sequence, and where the
// hint goes beside targets near the edges.

#include <gtest/gtest.h>

#include <memory>

#include "FrameworkFixture.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/HintFrame.h"
#include "ui/framework/frames/HintSequence.h"
#include "ui/framework/widgets/GuideMask.h"
#include "ui/framework/widgets/TextureFlyTween.h"

namespace {

using ui::FrameIdTable;
using ui::GuideMask;
using ui::HintFrame;

class HintSequenceTest : public ui_testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        gui->Loader().RegisterTemplate(FrameIdTable::Hint, "frame_hint");
        frame = static_cast<HintFrame*>(gui->AddFrame(std::make_unique<HintFrame>(FrameIdTable::Hint)));
    }
    void TearDown() override {
        services::Localization::SetShared(nullptr);
        FrameworkTest::TearDown();
    }
    // A widget at `path` below the UI root (the missing parents made on the way).
    engine::GameObject* Place(std::string_view path, engine::Vec3 at, int w = 120, int h = 60) {
        engine::Transform* parent = &gui->UiRootObject()->transform();
        std::string_view rest = path;
        engine::GameObject* object = nullptr;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string name(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            engine::Transform* child = parent->Find(name);
            if (!child) {
                engine::GameObject* made = engine::GameObject::Create(name);
                made->transform().SetParent(parent, false);
                child = &made->transform();
            }
            parent = child;
            object = &child->gameObject();
        }
        object->transform().SetLocalPosition(at);
        auto* sprite = object->AddComponent<engine::Sprite>();
        sprite->SetDimensions(w, h);
        return object;
    }
    void PlaceHud() {
        Place("MainHudFrame/Left/Bar/Routes", {-560, 200, 0});
        Place("MainHudFrame/Left/Bar/Flights", {-560, 120, 0});
        Place("MainHudFrame/Left/Bar/Staff", {-560, 40, 0});
        Place("MainHudFrame/Right/Settings", {580, 320, 0});
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Step(0.05f);
    }
    GuideMask* Mask() const { return frame->Root() ? frame->Root()->GetComponent<GuideMask>() : nullptr; }
    engine::Label* HintLabel() const {
        engine::GameObject* label = frame->Root() ? frame->Root()->FindChild(GuideMask::kLabelPath) : nullptr;
        return label ? label->GetComponent<engine::Label>() : nullptr;
    }
    void Tap() {
        gui->Post(std::make_unique<ui::GuiMessage>(HintFrame::kNextHintMessage));
        Step(0.05f);
    }
    ui::HintSequencePlayer& Player() { return gui->HintPlayer(); }

    services::Localization texts{2};
    HintFrame* frame = nullptr;
};

TEST_F(HintSequenceTest, TheHintFrameRegistersTheBuiltInSequencesOnceWithTheirTexts) {
    const size_t sizes[] = {0, 3, 1, 1, 2, 1, 1};
    for (int32_t id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Player().HasHintSequence(id));
        EXPECT_EQ(Player().SequenceLength(id), sizes[id]);
    }
    EXPECT_FALSE(Player().HasHintSequence(7));
    // Built again (frames rebuilt): still one entry per step.
    Player().Init();
    EXPECT_EQ(Player().SequenceLength(1), 3u);

    PlaceHud();
    Player().PlayHintSequence(1);
    ASSERT_NE(Player().CurrentStep(), nullptr);
    const std::string first = Player().CurrentStep()->Hint();
    EXPECT_EQ(first, texts.GetText("hint.side_bar"));
    EXPECT_FALSE(first.empty());
}

TEST_F(HintSequenceTest, SequenceOneWalksThreeTargetsAndTheTapAfterTheLastClosesTheFrame) {
    PlaceHud();
    Player().PlayHintSequence(1);
    Step(0.05f);
    ASSERT_TRUE(frame->IsActive());
    EXPECT_EQ(frame->HintTarget()->gameObject().Name(), "Routes");
    Wait(0.6f);
    ASSERT_NE(HintLabel(), nullptr);
    EXPECT_EQ(HintLabel()->Text(), texts.GetText("hint.side_bar"));
    // The hole sits on the Routes button: (-560, 200) in the mask's units, with the padding.
    engine::TextureWidget* texture = frame->Root()->FindChild(GuideMask::kMaskPath)->GetComponent<engine::TextureWidget>();
    const engine::Rect hole = texture->ClipRect();
    EXPECT_NEAR(hole.x * texture->Width() - texture->Width() / 2.0f, -560 - (120 + 16) / 2.0f, 0.5f);
    EXPECT_NEAR(hole.y * texture->Height() - texture->Height() / 2.0f, 200 - (60 + 16) / 2.0f, 0.5f);

    const char* expected[] = {"Flights", "Staff"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i]);
        Tap();
        EXPECT_EQ(Player().CurrentIndex(), i + 1);
        EXPECT_EQ(frame->HintTarget()->gameObject().Name(), expected[i]);
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Hint));
    }
    Wait(0.6f);
    EXPECT_EQ(HintLabel()->Text(), texts.GetText("hint.side_bar"));  // the first and last steps share their text
    Tap();
    Step(0.05f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Hint));
    EXPECT_FALSE(frame->IsActive());
}

TEST_F(HintSequenceTest, ASequenceOfOneStepEndsAtTheFirstTapAndATapOutsideAnySequenceCloses) {
    PlaceHud();
    Player().PlayHintSequence(6);
    Step(0.05f);
    ASSERT_TRUE(frame->IsActive());
    Tap();
    Step(0.05f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Hint));

    // Shown without a sequence (a fresh player has walked none): the first tap closes it.
    ui::HintSequencePlayer fresh(*gui);
    engine::GameObject* target = Place("Lone", {0, 0, 0});
    frame->ShowHint(target->transform(), "text");
    Step(0.05f);
    ASSERT_TRUE(frame->IsActive());
    fresh.NextHintStep();
    Step(0.05f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Hint));

    // Unknown ids and taps on the closed frame do nothing.
    Player().PlayHintSequence(99);
    Tap();
    Step(0.05f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Hint));
}

TEST_F(HintSequenceTest, TheSameStepTwiceIsKeptOnceAndAMissingTargetShowsNothing) {
    auto step = std::make_shared<ui::HintStep>();
    step->SetHintStep("Nowhere/Button", "hint.tap_here");
    Player().AddHintStep(40, step);
    Player().AddHintStep(40, step);
    Player().AddHintStep(40, std::make_shared<ui::HintStep>(*step));  // an equal step, another object
    EXPECT_EQ(Player().SequenceLength(40), 2u);

    Player().PlayHintSequence(40);
    Step(0.05f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Hint));  // no target: nothing shown
    EXPECT_EQ(Player().CurrentIndex(), 0);
}

TEST_F(HintSequenceTest, TheHintIsWrittenOnlyOnceTheHoleHasArrived) {
    engine::GameObject* target = Place("Target", {300, 100, 0});
    frame->ShowHint(target->transform(), "Look here");
    Step(0.05f);
    ASSERT_NE(Mask(), nullptr);
    EXPECT_TRUE(Mask()->MaskActive());
    auto* tween = frame->Root()->FindChild(GuideMask::kMaskPath)->GetComponent<ui::TextureFlyTween>();
    Step(0.05f);  // the hole is sent off
    Step(0.05f);  // and flies
    EXPECT_TRUE(tween->IsFlying());
    EXPECT_EQ(HintLabel()->Text(), "");
    Wait(tween->duration + 0.1f);
    EXPECT_FALSE(tween->IsFlying());
    EXPECT_EQ(HintLabel()->Text(), "Look here");
    // On the left of a target right of the centre.
    EXPECT_LT(HintLabel()->transform().LocalPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(HintLabel()->transform().LocalPosition().y, 100.0f);

    // A target with only a collider darkens the screen but gets no hole and no hint.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->transform().SetParent(&gui->UiRootObject()->transform(), false);
    bare->AddComponent<engine::BoxCollider>();
    frame->ShowHint(bare->transform(), "Nothing");
    Wait(tween->duration + 0.1f);
    EXPECT_TRUE(Mask()->MaskActive());
    EXPECT_EQ(HintLabel()->Text(), "");
}

TEST(HintLabelPlacement, TheHintGoesBelowAboveOrBesideItsTarget) {
    // A UI 720 high: the top edge at 360. Target 100 x 60, label 380 x 90, gap 16.
    const engine::Vec2 target{100, 60};
    const engine::Vec2 label{380, 90};
    const float vertical = 16 + 45 + 30;
    const float horizontal = 16 + 190 + 50;
    struct Case {
        const char* what;
        engine::Vec3 at;
        engine::Vec3 expected;
    } cases[] = {
        {"90 below the top edge: below", {200, 270, 0}, {200, 270 - vertical, 0}},
        {"100 below the top edge: beside", {200, 260, 0}, {200 - horizontal, 260, 0}},
        {"90 above the bottom edge: above", {-200, -270, 0}, {-200, -270 + vertical, 0}},
        {"the centre at x = 0: on the left", {0, 0, 0}, {-horizontal, 0, 0}},
        {"left of the centre: on the right", {-300, 50, 0}, {-300 + horizontal, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec3 p = GuideMask::LabelPosition(c.at, target, label, 16, 720);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
    // An odd height is halved by whole units: 721 puts the top edge at 360 too.
    EXPECT_FLOAT_EQ(GuideMask::LabelPosition({0, 261, 0}, target, label, 16, 721).y, 261 - vertical);
}

}  // namespace
