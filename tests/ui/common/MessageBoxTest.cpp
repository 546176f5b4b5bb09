// The message box (frame 1), the floating coin amount and the hint group: the box shows
// its text and runs the confirm action of its latest showing once; two quick earnings
// play the rise once from its start and hide the amount once; the hint group toggles.

#include <gtest/gtest.h>

#include <memory>

#include "GuiFixture.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "ui/common/dialogs/MessageBox.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/widgets/HintWidget.h"
#include "ui/common/widgets/PricePopup.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace {

using ui::FrameIdTable;

using MessageBoxTest = ui_common_testing::GuiTest;

TEST_F(MessageBoxTest, TheBoxShowsItsTextAndTheConfirmButtonClosesItThenRunsTheLatestActionOnce) {
    EXPECT_FALSE(ui::SimplePopupFrame::ShowMsgBox(*gui, {"unbuilt", nullptr}));  // frame 1 not built

    gui->Loader().RegisterTemplate(FrameIdTable::SimplePopup, "frame_simple_popup");
    ASSERT_TRUE(gui->Loader().BuildGuiFrame<ui::SimplePopupFrame>(FrameIdTable::SimplePopup).Done());
    int first = 0, second = 0;
    ASSERT_TRUE(ui::SimplePopupFrame::ShowMsgBox(*gui, {"First", [&] { ++first; }}));
    // Shown again before the player answers: only the newer action stays.
    ASSERT_TRUE(ui::SimplePopupFrame::ShowMsgBox(*gui, {"Second", [&] { ++second; }}));
    Steps(10);
    ui::UiFrame* frame = gui->GetFrame(FrameIdTable::SimplePopup);
    ASSERT_TRUE(frame->IsActive());
    EXPECT_TRUE(frame->IsModal());
    auto* view = frame->Root()->GetComponent<ui::MessageBox>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShownText(), "Second");
    EXPECT_EQ(frame->Root()->FindChild("Window/Confirm/Label")->GetComponent<engine::Label>()->Text(),
              texts.GetText("ui.dialog.confirm"));

    engine::UiEventSystem::Click(frame->Root()->FindChild("Window/Confirm"));
    Steps(30);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::SimplePopup));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Shown again without an action: its confirm runs nothing of the earlier showings.
    ASSERT_TRUE(ui::SimplePopupFrame::ShowMsgBox(*gui, {"Third", nullptr}));
    Steps(10);
    engine::UiEventSystem::Click(frame->Root()->FindChild("Window/Confirm"));
    Steps(30);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::SimplePopup));
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, TwoQuickEarningsShowTheSecondAmountRiseOnceAndHideOnce) {
    engine::GameObject* root = engine::GameObject::Create("Popup");
    auto* popup = root->AddComponent<ui::PricePopup>();
    engine::GameObject* priceObject = engine::GameObject::Create("Price");
    priceObject->transform().SetParent(&root->transform(), false);
    auto* price = priceObject->AddComponent<ui::PriceInfo>();
    auto* rise = root->AddComponent<engine::TweenPosition>();
    rise->from = {0, 0, 0};
    rise->to = {0, 100, 0};
    rise->duration = 1;
    popup->price = engine::Ref<ui::PriceInfo>(price);
    popup->tp = engine::Ref<engine::TweenPosition>(rise);
    priceObject->SetActive(false);

    popup->ShowPrice(10);
    Steps(30);  // half a second into the rise
    popup->ShowPrice(25);
    EXPECT_TRUE(priceObject->ActiveSelf());
    EXPECT_EQ(price->text, "25");
    Steps(1);
    EXPECT_LT(root->transform().LocalPosition().y, 10.0f);  // the rise started again
    Steps(45);
    EXPECT_EQ(popup->HideCount(), 0);  // not yet at the end of the second rise
    Steps(30);
    EXPECT_EQ(popup->HideCount(), 1);
    EXPECT_FALSE(priceObject->ActiveSelf());
}

TEST_F(MessageBoxTest, TheHintGroupOpensWithItsTweenAndClosesOnTheNextToggleOrAHide) {
    engine::GameObject* root = engine::GameObject::Create("Hint");
    auto* widget = root->AddComponent<ui::HintWidget>();
    engine::GameObject* group = engine::GameObject::Create("Group");
    group->transform().SetParent(&root->transform(), false);
    auto* grow = group->AddComponent<engine::TweenScale>();
    grow->from = {0, 0, 1};
    grow->to = {1, 1, 1};
    grow->duration = 0.2f;
    widget->hintGroup = engine::Ref<engine::GameObject>(group);
    widget->ts_hint = engine::Ref<engine::Tweener>(grow);
    group->SetActive(false);

    widget->ToggleHint();
    EXPECT_TRUE(group->ActiveSelf());
    Steps(1);
    EXPECT_LT(group->transform().LocalScale().x, 0.5f);  // played from its start
    widget->ToggleHint();
    EXPECT_FALSE(group->ActiveSelf());
    widget->ToggleHint();
    widget->HideHint();
    EXPECT_FALSE(group->ActiveSelf());
}

}  // namespace
