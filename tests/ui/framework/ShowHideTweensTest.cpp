// Show and hide effects and the one-call tweens under them: end states of each effect,
// the curve keys they leave behind, finish callbacks replaced on reuse, and the delayed
// calls and device checks beside them.

#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/PlaceholderFrame.h"
#include "ui/framework/widgets/DelayedCall.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/TweenOps.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Runs the show and hide effects on a sprite object over stepped engine frames and reads scale,
// alpha, position and active state back from it. The effect tests add one effect component,
// trigger it and step past its end. The tween tests call TweenOps directly and keep the returned
// component, because a later call on the same object reuses it together with its curve. The
// delayed calls run as tasks of a component, so they end with its object. The device checks need
// no scene, but they change static state and must put it back themselves.
class EffectsTest : public testing_support::EngineTest {
protected:
    // Alpha() dereferences the Sprite without a check, so an object passed to it needs the one
    // added here.
    GameObject* Widget(const char* name = "W") {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<engine::Sprite>();
        return o;
    }
    static float Alpha(GameObject* o) { return o->GetComponent<engine::Sprite>()->Alpha(); }
    static float ScaleX(GameObject* o) { return o->transform().LocalScale().x; }
    // At the default step six frames make 0.3 s, enough to run out a 0.2 s tween.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }
};

TEST_F(EffectsTest, PopupShowHidePopsInAndShrinksOutOrHidesAtOnce) {
    GameObject* o = Widget();
    o->SetActive(false);
    auto* popup = o->AddComponent<ui::PopupShowHide>();
    popup->Show();
    EXPECT_FLOAT_EQ(ScaleX(o), 1.5f);
    EXPECT_FLOAT_EQ(Alpha(o), 0.0f);
    Frames(2);  // the key at a tenth of the length: at its end well before 0.2 s
    // The curve is already at value 1 here, which gives the end scale: 1.5 + (1 - 1.5) * 1 = 1.
    EXPECT_NEAR(ScaleX(o), 1.0f, 1e-4f);
    Frames(4);
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(o), 1.0f);

    popup->Hide(false);
    Frames(6);
    EXPECT_FALSE(o->ActiveSelf());
    // A played hide leaves its end values on the inactive object, so the next Show has to write
    // its own start values.
    EXPECT_FLOAT_EQ(ScaleX(o), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(o), 0.0f);

    popup->Show();
    Frames(6);
    popup->Hide(true);  // at once, nothing touched
    EXPECT_FALSE(o->ActiveSelf());
    // A played hide would have left 0.5 here, so 1 shows that no tween ran.
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
    popup->Show();  // starts again from 1.5 and 0
    // Read without a frame in between: Show writes the start values itself, so the old look is not
    // drawn first.
    EXPECT_FLOAT_EQ(ScaleX(o), 1.5f);
    EXPECT_FLOAT_EQ(Alpha(o), 0.0f);
}

TEST_F(EffectsTest, ShowHideTweenUsesItsConfiguredValues) {
    GameObject* o = Widget();
    o->SetActive(false);
    auto* tween = o->AddComponent<ui::ShowHideTween>();
    tween->scaleFromWhenShow = {0.5f, 0.5f, 1};
    tween->scaleToWhenShow = {1, 1, 1};
    tween->posFromWhenShow = {0, -100, 0};
    // A target away from the origin shows that the end position comes from this field and not from
    // where the object was created.
    tween->posToWhenShow = {0, 20, 0};
    tween->scaleFromWhenHide = 1;
    tween->scaleToWhenHide = 0.2f;
    tween->Show();
    Frames(6);
    EXPECT_EQ(o->transform().LocalPosition(), (Vec3{0, 20, 0}));
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
    tween->Hide(false);
    Frames(6);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleX(o), 0.2f);
}

TEST_F(EffectsTest, AHideOfAnInactiveObjectPlaysNothing) {
    GameObject* o = Widget();
    auto* popup = o->AddComponent<ui::PopupShowHide>();
    // Lets anything started on the active object run out, so the scale checked below can only come
    // from Hide.
    Frames(6);
    o->SetActive(false);
    popup->Hide(false);
    Frames(6);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleX(o), 1.2f);  // set as the start, never run
}

TEST_F(EffectsTest, VanishOnStartShrinksFadesAndDestroysItsObject) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* o = Widget();
    o->transform().SetParent(&parent->transform(), false);
    o->AddComponent<ui::VanishOnStart>();
    // The Ref turns false once the object is destroyed. The raw pointer must not be read after
    // that, so the last checks use only the Ref and the parent.
    engine::Ref<GameObject> ref(o);
    Frames(2);
    EXPECT_TRUE(ref);
    // After 0.1 s the object is still alive and partly shrunk, so the destruction waits for the
    // tween's end.
    EXPECT_LT(ScaleX(o), 1.0f);
    Frames(6);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(parent->transform().Children().empty());
}

TEST_F(EffectsTest, GrowOnCreateGrowsFromFourFifths) {
    GameObject* o = Widget();
    o->AddComponent<ui::GrowOnCreate>();
    // The start scale is set while the component is being added, before any frame.
    EXPECT_FLOAT_EQ(ScaleX(o), 0.8f);
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
}

TEST_F(EffectsTest, ShrinkHideEndsInactiveAtFullSizeAndResumesTheOpenCityBoard) {
    struct Board : ui::PlaceholderFrame, ui::PanelResumeHost {
        using PlaceholderFrame::PlaceholderFrame;
        void ResumeAfterPanel() override { ++resumed; }
        int resumed = 0;
    };
    ui::GuiManager gui;
    // The manager takes ownership and hands back a pointer to the frame; the downcast holds
    // because a Board was just passed in.
    auto* board = static_cast<Board*>(gui.AddFrame(std::make_unique<Board>(ui::FrameIdTable::CityBoard)));
    // A panel of the UI, under the manager's root.
    GameObject* panel = Widget("Panel");
    panel->transform().SetParent(&gui.UiRootObject()->transform(), false);
    auto* shrink = panel->AddComponent<ui::ShrinkHide>();

    shrink->Hide();
    Frames(6);
    EXPECT_FALSE(panel->ActiveSelf());
    // Unlike the popup's hide, this one restores the scale, so SetActive(true) alone brings the
    // panel back at full size.
    EXPECT_FLOAT_EQ(ScaleX(panel), 1.0f);
    EXPECT_EQ(board->resumed, 0);  // the board is closed

    panel->SetActive(true);
    gui.OpenFrame(ui::FrameIdTable::CityBoard);
    shrink->Hide();
    Frames(6);
    EXPECT_EQ(board->resumed, 1);
}

TEST_F(EffectsTest, TweenCurveKeysStayOnceAndTheClosingFormUndoesAnOpeningKey) {
    GameObject* o = Widget();
    // The last two numbers are the middle key: time 0.1 as a fraction of the length, value 1.
    engine::TweenScale* t = ui::TweenOps::DoTweenScale(o, 1.5f, 1, 0.2f, 0.1f, 1, nullptr);
    ui::TweenOps::DoTweenScale(o, 1.5f, 1, 0.2f, 0.1f, 1, nullptr);
    EXPECT_EQ(t->curve.Length(), 3);  // one middle key
    ui::TweenOps::DoTweenScale(o, 1, 0.8f, 0.2f, nullptr);
    // The form without a key cuts three keys back to the two ends. ASSERT, because the lines below
    // index into the keys.
    ASSERT_EQ(t->curve.Length(), 2);
    EXPECT_FLOAT_EQ(t->curve.Keys()[0].time, 0);
    EXPECT_FLOAT_EQ(t->curve.Keys()[1].time, 1);
    EXPECT_FLOAT_EQ(t->curve.Keys()[1].value, 1);
    ui::TweenOps::DoTweenScale(o, 1, 0.8f, 0.2f, nullptr);  // two keys: unchanged
    EXPECT_EQ(t->curve.Length(), 2);

    // Two ends and two added keys make four. Only the three-key curve is cut back in this test, so
    // a curve shaped by hand survives.
    t->curve.AddKey(0.3f, 1);
    t->curve.AddKey(0.6f, 1);
    ui::TweenOps::DoTweenScale(o, 1, 0.8f, 0.2f, nullptr);  // four keys: unchanged
    EXPECT_EQ(t->curve.Length(), 4);

    engine::TweenAlpha* a = ui::TweenOps::DoTweenAlpha(o, 0, 1, 0.2f, 0.1f, 1, nullptr);
    ui::TweenOps::DoTweenAlpha(o, 1, 0, 0.2f, nullptr);  // the plain alpha form leaves the curve
    EXPECT_EQ(a->curve.Length(), 3);
    EXPECT_EQ(ui::TweenOps::DoTweenAlpha(nullptr, 0, 1, 0.2f, nullptr), nullptr);
}

TEST_F(EffectsTest, AReusedTweenDropsTheEarlierCallback) {
    GameObject* o = Widget();
    int first = 0, second = 0;
    ui::TweenOps::DoTweenPosition(o, {0, 0, 0}, {10, 0, 0}, 0.2f, 0.1f, 1, [&] { ++first; });
    // One frame is 0.05 s of 0.2 s, so the first tween is replaced while still under way.
    Frames(1);
    ui::TweenOps::DoTweenPosition(o, {0, 0, 0}, {20, 0, 0}, 0.2f, 0.1f, 1, [&] { ++second; });
    Frames(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(o->transform().LocalPosition(), (Vec3{20, 0, 0}));
}

TEST_F(EffectsTest, WaitThenCallWaitsAtLeastOneFrameAndItsSeconds) {
    GameObject* o = GameObject::Create("Owner");
    // Serves only as a component that can run tasks; its growing plays no part here.
    auto* owner = o->AddComponent<ui::GrowOnCreate>();
    int calls = 0;
    owner->StartTask(ui::DelayedCall::WaitThenCall([&] { ++calls; }, 0));
    EXPECT_EQ(calls, 0);  // not at once
    Frames(1);
    EXPECT_EQ(calls, 1);

    std::string heard;
    owner->StartTask(ui::DelayedCall::WaitThenCallWithText([&](const std::string& t) { heard = t; }, "done", 0.3f));
    // Five frames make 0.25 s, short of 0.3 s; two more make 0.35 s. Stopping at exactly six would
    // leave the result to float rounding.
    Frames(5, 0.05f);
    EXPECT_TRUE(heard.empty());
    Frames(2, 0.05f);
    EXPECT_EQ(heard, "done");

    owner->StartTask(ui::DelayedCall::WaitThenCall([&] { ++calls; }, 0.1f));
    engine::DestroyImmediate(o);  // a stopped owner stops its waits
    // 0.25 s is well past the 0.1 s wait, so the count would be 2 if the task had outlived its
    // owner.
    Frames(5);
    EXPECT_EQ(calls, 1);
}

struct DeviceCase {
    const char* name;
    ui::DeviceInfo device;
    engine::Rect safeArea;  // pixels; width 0 means the whole screen
    bool bang;
    float modifier;
    bool homeBar;
    const char* diagnostic = "";  // what the developer overlay is told of the inset
};

TEST(DeviceChecksTest, InsetsComeFromTheSafeAreaOrTheNotchedModel) {
    engine::UiRoot::SetScreenSize(1280, 720);
    // The desktop inset is measured: 720 - 640 = 80. The phone rows keep the whole screen as safe
    // area, so their 60 and 120 come from the model. Phone A gets nothing even with a listed
    // model, so the platform counts too.
    const DeviceCase cases[] = {
        {"desktop, no inset", {}, {}, false, 0, false},
        {"desktop, 80 px inset", {}, {0, 0, 1280, 640}, true, 80, false, "80"},
        {"phone A never has a home bar", {ui::DevicePlatform::PhoneA, "iPhone10,3", "13.1"}, {}, false, 0, false},
        {"phone B, notched", {ui::DevicePlatform::PhoneB, "iPhone11,2", "12.0"}, {}, true, 60, true},
        {"phone B, tall inset", {ui::DevicePlatform::PhoneB, "iPhone14,2", "15.4"}, {}, true, 120, true},
        {"phone B, no notch", {ui::DevicePlatform::PhoneB, "iPhone8,1", "10.3"}, {}, false, 0, false},
    };
    std::string diagnostic;
    ui::DeviceChecks::insetDiagnostic = [&](const std::string& text) { diagnostic = text; };
    for (const DeviceCase& c : cases) {
        diagnostic.clear();
        ui::DeviceChecks::SetDevice(c.device);
        if (c.safeArea.width > 0) engine::UiRoot::SetSafeArea(c.safeArea);
        else engine::UiRoot::ResetSafeArea();
        EXPECT_EQ(ui::DeviceChecks::IsIOSBangScreen(), c.bang) << c.name;
        EXPECT_FLOAT_EQ(ui::DeviceChecks::SaveAreaModifier(), c.modifier) << c.name;
        EXPECT_EQ(ui::DeviceChecks::IsIOSHomeBar(), c.homeBar) << c.name;
        EXPECT_EQ(diagnostic, c.diagnostic) << c.name;
    }
    // The hook holds a reference to the local string, so it must be cleared before this function
    // returns.
    ui::DeviceChecks::insetDiagnostic = nullptr;
    ui::DeviceChecks::SetDevice({});
    engine::UiRoot::ResetSafeArea();
}

}  // namespace
