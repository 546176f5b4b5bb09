// The price widget: red while the player cannot pay (when asked to check), its normal
// colour back when the player can, the icon placed by the text's length.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/PriceInfo.h"

namespace ui_test {
namespace {

using ui::PriceInfo;

// Prices are set on a widget built from a small template, then the player's cash or mana is
// changed and the label's colour, text and icon are read back. SetPrice takes the amount, the
// currency and whether to check it against the player; RefreshAffordable checks again after a
// change and returns the answer. This colour repeats the one in MakePrice's template, so the two
// must be changed together, or the tests for the restored colour fail.
const engine::Color kTemplateColor{0.2f, 0.3f, 0.4f, 1};

class PriceInfoTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        // The tests write cash through this pointer, so the company must exist before they run.
        user.myCompany = std::make_unique<model::PBViewCompany>();
        model::ModelServices::SetUser(&user);
    }

    // A price object as a template builds it: the label's place is taken at creation.
    PriceInfo* MakePrice(int labelX = 10, int fontSize = 20, int iconWidth = 30) {
        // Doubled braces come out as single ones, and {0}, {1} and {2} take labelX, fontSize and
        // iconWidth in that order. The icon starts at x -99 and y 7, away from the label's y 4, so
        // a test can tell whether it was moved.
        const std::string text = services::TextUtil::Format(R"({{
          "name": "Price",
          "behaviours": [{{"type": "PriceInfo", "fields": {{"sp_icon": "Icon", "lb_count": "Count"}}}}],
          "children": [
            {{"name": "Icon", "position": [-99, 7, 0], "behaviours": [{{"type": "Sprite", "fields": {{"width": {2}}}}}]}},
            {{"name": "Count", "position": [{0}, 4, 0],
              "behaviours": [{{"type": "Label", "fields": {{"fontSize": {1}, "color": [0.2, 0.3, 0.4, 1]}}}}]}}]}})",
                                                             {labelX, fontSize, iconWidth});
        auto description = engine::json::Parse(text);
        EXPECT_TRUE(description.has_value()) << text;
        // EXPECT_TRUE does not stop the helper, so a failed parse has to be caught here; the
        // caller then gets null.
        engine::GameObject* object = description ? engine::Templates::Build(*description, uiRoot) : nullptr;
        return object ? object->GetComponent<PriceInfo>() : nullptr;
    }
    engine::Color CountColor(PriceInfo* p) { return p->lb_count->GetColor(); }

    model::PBViewUser user;
};

TEST_F(PriceInfoTest, ACoinPriceIsRedWhileUnaffordableAndGetsItsColourBack) {
    // One coin short of 500. The later step to exactly 500 shows that a price equal to the cash
    // can be paid.
    user.myCompany->cash = 499;
    PriceInfo* price = MakePrice();
    price->SetPrice(500, PriceInfo::kCoins, true);
    EXPECT_EQ(CountColor(price), engine::Color::Red());
    EXPECT_FALSE(price->RefreshAffordable());
    EXPECT_EQ(price->lb_count->Text(), "500");
    EXPECT_EQ(price->sp_icon->SpriteName(), "coin");
    user.myCompany->cash = 500;
    EXPECT_TRUE(price->RefreshAffordable());
    EXPECT_EQ(CountColor(price), kTemplateColor);
}

TEST_F(PriceInfoTest, ASecondPriceWhileRedKeepsTheFirstSavedColourAsNormal) {
    user.myCompany->cash = 0;
    PriceInfo* price = MakePrice();
    price->SetPrice(500, PriceInfo::kCoins, true);
    // The label is already red at this point. If this call saved the current colour as the normal
    // one, red would be what comes back below.
    price->SetPrice(600, PriceInfo::kCoins, true);
    user.myCompany->cash = 1000;
    price->RefreshAffordable();
    EXPECT_EQ(CountColor(price), kTemplateColor);
}

TEST_F(PriceInfoTest, ManaPricesFollowTheManaAndUncheckedPricesNeverChangeColour) {
    user.mana = 10;
    PriceInfo* mana = MakePrice();
    mana->SetPrice(30, PriceInfo::kMana, true);
    EXPECT_EQ(CountColor(mana), engine::Color::Red());
    EXPECT_EQ(mana->sp_icon->SpriteName(), "diamond");
    user.mana = 30;
    EXPECT_TRUE(mana->RefreshAffordable());
    EXPECT_EQ(CountColor(mana), kTemplateColor);

    PriceInfo* income = MakePrice();
    income->SetPrice(5000, PriceInfo::kCoins, false);
    user.myCompany->cash = 0;
    // With the check off, a price of 5000 against no cash still counts as affordable.
    EXPECT_TRUE(income->RefreshAffordable());
    EXPECT_EQ(CountColor(income), kTemplateColor);
    PriceInfo* odd = MakePrice();
    // Currency 7 is neither coins nor mana: even with the check on and no cash, it counts as
    // affordable and keeps its colour.
    odd->SetPrice(5000, 7, true);
    EXPECT_TRUE(odd->RefreshAffordable());
    EXPECT_EQ(CountColor(odd), kTemplateColor);
}

TEST_F(PriceInfoTest, TheLastPricedWidgetIsRememberedUntilItIsGone) {
    PriceInfo* first = MakePrice();
    PriceInfo* second = MakePrice();
    first->SetPrice(1, PriceInfo::kCoins, true);
    second->SetPrice(2, PriceInfo::kCoins, true);
    EXPECT_EQ(PriceInfo::currentPriceInfo.Get(), second);
    // The handle reads null once its widget is destroyed; it does not fall back to the first one.
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(PriceInfo::currentPriceInfo.Get(), nullptr);
}

TEST_F(PriceInfoTest, TheIconMovesLeftOfTextsOfThreeCharactersOrMore) {
    struct Case {
        int amount;
        float x;
    };
    // "1200", font 20, label at x 10, icon 30 wide: 4 - 40 - 15 + 5 + 10 = -36.
    for (const Case c : {Case{1200, -36}, Case{100, 3 - 30 - 15 + 5 + 10}, Case{5, -99}, Case{50, -99}}) {
        SCOPED_TRACE(c.amount);
        PriceInfo* price = MakePrice();
        price->SetPrice(c.amount, PriceInfo::kCoins, false);
        // For "100" the terms are 3 characters, 3 times half the font size (30), half the icon
        // (15), then 5 and the label's 10, which gives -27. One or two characters leave the icon
        // at -99.
        EXPECT_FLOAT_EQ(price->sp_icon->transform().LocalPosition().x, c.x);
        // A moved icon also takes the label's y of 4; an unmoved one keeps its own 7.
        EXPECT_FLOAT_EQ(price->sp_icon->transform().LocalPosition().y, c.amount >= 100 ? 4.0f : 7.0f);
    }
}

TEST_F(PriceInfoTest, AHiddenPriceShowsAgainOnlyWhenItsWidgetsAreEnabled) {
    PriceInfo* price = MakePrice();
    price->SetPrice(300, PriceInfo::kCoins, false);
    price->HidePrice();
    EXPECT_FALSE(price->sp_icon->Enabled());
    EXPECT_FALSE(price->lb_count->Enabled());
    // Setting a new price does not undo HidePrice; whoever hid the widgets must enable them again.
    price->SetPrice(400, PriceInfo::kCoins, false);
    EXPECT_FALSE(price->lb_count->Enabled());
    // Shown again, it writes its last text back.
    price->gameObject().SetActive(false);
    // Changed behind the widget's back, so "400" can only return from the text the widget keeps
    // itself.
    price->lb_count->SetText("stale");
    price->gameObject().SetActive(true);
    EXPECT_EQ(price->lb_count->Text(), "400");
}

TEST_F(PriceInfoTest, AWidgetNeverPricedShowsItsEmptyTextAgainOnActivation) {
    PriceInfo* price = MakePrice();
    // No price was ever set, so the widget's own text is empty and activation replaces what the
    // label held.
    price->lb_count->SetText("left over");
    price->gameObject().SetActive(false);
    price->gameObject().SetActive(true);
    EXPECT_EQ(price->lb_count->Text(), "");
}

}  // namespace
}  // namespace ui_test
