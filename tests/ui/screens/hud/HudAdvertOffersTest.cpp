// The main HUD's advert diamond panel on a running hub: the free diamonds and the wait
// after an advert, the milestones of adverts watched, the skip tickets, the items for
// diamonds and the coin exchanges (an offer outside the list ignored), with the panel's
// shortage toast instead of the advert offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/base/DateTime.h"
#include "model/company/CompanyTextKeys.h"
#include "net/platform/AdManager.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/screens/hud/HudFixture.h"

namespace hud_testing {
namespace {

// Both hooks only record what was asked for: no advert is played and no server answers. A test
// that needs a watched advert or a confirmed exchange sets the user's fields or applies the
// balance itself.
class HudAdvertOffersTest : public HudTest {
protected:
    // The hooks are in place before the HUD opens, and every test begins with the advert panel
    // already requested.
    void SetUp() override {
        HudTest::SetUp();
        Guides().guideEnabled = false;
        core::GameHooks::rewardedAdvert = [this](std::string_view placement) { adverts.emplace_back(placement); };
        core::GameHooks::spendManaRequest = [this](int32_t diamonds, int32_t debt) { exchanges.emplace_back(diamonds, debt); };
        Open();
        Post(hud::msg::kShowAdvShop);
    }
    // The hooks capture this fixture, so they are cleared before it goes away.
    void TearDown() override {
        core::GameHooks::rewardedAdvert = nullptr;
        core::GameHooks::spendManaRequest = nullptr;
        HudTest::TearDown();
    }
    // True only if the object and all its parents are active. A path that finds nothing also gives
    // false.
    bool Shows(std::string_view path) {
        engine::GameObject* object = Hud().Root() ? Hud().Root()->FindChild(path) : nullptr;
        return object && object->ActiveInHierarchy();
    }
    // Reads the text even when the label is hidden; a missing object or label gives an empty
    // string.
    std::string LabelAt(std::string_view path) {
        engine::GameObject* object = Hud().Root() ? Hud().Root()->FindChild(path) : nullptr;
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    std::vector<std::string> adverts;
    // Diamonds and the company's debt, in that order; the coins are not part of the request.
    std::vector<std::pair<int32_t, int32_t>> exchanges;
};

TEST_F(HudAdvertOffersTest, ThePanelSetsTheOfferFlagAndShowsTheFreeLine) {
    ASSERT_TRUE(Shows("AdvShop"));
    EXPECT_TRUE(Hud().adOfferPanelOpen);
    EXPECT_EQ(LabelAt("AdvShop/Free/Claim/Label"), Text("shop.free_diamonds"));
    // With the panel open a shortage is a toast, not the diamonds-for-advert dialog.
    User().mana = 0;
    // With no diamonds the purchase cannot be paid, which brings out the shortage handling that
    // depends on the panel's flag.
    Post(hud::msg::kConfirmBuyItem, 1);
    EXPECT_EQ(ToastText(), Text(model::companykeys::kNoDiamondsToast));
    EXPECT_FALSE(ui::UIUtil::Registry().adv2ManaWrapper.IsOpen());
    // Closing has to clear the flag along with the panel, or later shortages would still be
    // treated as if the panel were open.
    Post(hud::msg::kCloseAdv4Diamond);
    EXPECT_FALSE(Shows("AdvShop"));
    EXPECT_FALSE(Hud().adOfferPanelOpen);
}

TEST_F(HudAdvertOffersTest, ASecondFreeTapWithinTheMinuteOnlyToastsTheWait) {
    User().mana = 0;
    User().timesLeftForAdv2Mana = 10;
    // The last diamond advert is more than a minute ago.
    User().lastRewardAd4DiamondPlayTick = Controller().NowTicks() - 61 * engine::DateTime::kTicksPerSecond;
    // The first tap is free: it grants 10 diamonds, asks for no advert and leaves the advert icon
    // on the button.
    Post(hud::msg::kClaimFreeMana);
    EXPECT_EQ(User().mana, 10);
    EXPECT_TRUE(Shows("AdvShop/Free/Claim/AdIcon"));
    // The last advert was 61 seconds ago, one more than the wait, so this tap asks for a new one.
    // The hook only records it, which is why the balance is still 10 further down.
    Post(hud::msg::kClaimFreeMana);
    ASSERT_EQ(adverts.size(), 1u);
    EXPECT_EQ(adverts[0], net::AdPlacements::kDiamonds);
    // The advert was watched just now: the next tap waits.
    User().lastRewardAd4DiamondPlayTick = Controller().NowTicks();
    // With the last advert at the current tick the tap is refused: still one advert, still 10
    // diamonds.
    Post(hud::msg::kClaimFreeMana);
    EXPECT_EQ(adverts.size(), 1u);
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(ToastText(), Text(model::companykeys::kAdvertCoolingToast));
    // One more frame lets the panel refresh its line before it is read.
    StepFrames(1);
    EXPECT_FALSE(LabelAt("AdvShop/Free/Claim/Label").empty()) << "the line counts the minute down";
}

// A claim grants the total reached by the adverts watched, less what was already received, and
// never less than zero. Nine adverts reach 15, so with 5 received the grant is 10; ten reach 35,
// all of it granted when nothing was received; two reach nothing.
TEST_F(HudAdvertOffersTest, MilestonesGrantUpToTheirTargetOnce) {
    struct Case {
        int32_t watched, received, granted, after;
    } cases[] = {{9, 5, 10, 15}, {10, 0, 35, 35}, {2, 0, 0, 0}, {6, 15, 0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.watched) + " watched, " + std::to_string(c.received) + " received");
        User().advTimesToday = c.watched;
        User().manaGotFromAdvTimesToday = c.received;
        User().mana = 0;
        // All three fields are set anew before each claim, so no case builds on the one before.
        Post(hud::msg::kClaimAdvMilestone);
        EXPECT_EQ(User().mana, c.granted);
        EXPECT_EQ(User().manaGotFromAdvTimesToday, c.after);
    }
    // The panel marks what was claimed: 10 adverts and 35 received, every mark shown.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shows("AdvShop/Milestones/M" + std::to_string(i) + "/Got")) << i;
}

// 49 diamonds are one short and change nothing; 60 pay the 50, leave 10 and add three tickets.
TEST_F(HudAdvertOffersTest, SkipTicketsCostFiftyDiamonds) {
    User().mana = 49;
    User().skipAdTicket = 0;
    Post(hud::msg::kBuySkipAdTickets);
    EXPECT_EQ(User().mana, 49);
    EXPECT_EQ(User().skipAdTicket, 0);
    User().mana = 60;
    Post(hud::msg::kBuySkipAdTickets);
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(User().skipAdTicket, 3);
    // The toast is the localized text with the number of tickets appended.
    EXPECT_EQ(ToastText(), Text(hud::text::kSkipTicketsBought) + "3");
}

TEST_F(HudAdvertOffersTest, ItemsThreeFourAndSixGrantAsTheShopDoes) {
    User().mana = 100;
    // The stocks are read first because a new game need not start them at zero; the checks below
    // compare the increase.
    const int32_t drinks = User().recoverSteminaDrink;
    const int32_t energy = Company().energy;
    const int32_t cards = User().saveTimeCard;
    for (int32_t item : {3, 4, 6}) Post(hud::msg::kConfirmBuyItem, item);
    EXPECT_EQ(User().recoverSteminaDrink, drinks + 10);
    EXPECT_EQ(Company().energy, energy + 40);
    EXPECT_EQ(User().saveTimeCard, cards + 1);
    // The three prices come off one balance: 100 less 35 leaves 65.
    EXPECT_EQ(User().mana, 100 - 10 - 10 - 15);
    EXPECT_EQ(LabelAt("AdvShop/Items/I3/Owned"), Text("shop.owned_prefix") + std::to_string(drinks + 10));
}

// An exchange runs in three stages: the offer opens a dialog, confirming it sends the request and
// notes the pending changes, and the confirmed balance then replaces the old one.
TEST_F(HudAdvertOffersTest, AnExchangeGoesToTheServerAndAnOfferOutsideTheListIsIgnored) {
    User().mana = 60;
    Company().debt = 7;
    Post(hud::msg::kExchangeOffer, 2);
    auto* dialog = ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>();
    // Stops the test here if no dialog opened, since the confirmation below calls into it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Hud().exchangePriceDiamonds, 50);
    EXPECT_EQ(Hud().exchangeCoins, 1000);
    ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>()->OnConfirm();
    StepFrames(2);
    ASSERT_EQ(exchanges.size(), 1u);
    // Offer 2 trades 50 diamonds for 1000 coins, and the request carries the debt of 7 set above.
    EXPECT_EQ(exchanges[0], (std::pair<int32_t, int32_t>{50, 7}));
    // The changes awaiting confirmation are signed: diamonds go down by 50, coins up by 1000.
    EXPECT_EQ(User().manaDelta2Confirm, -50);
    EXPECT_EQ(User().moneyDelta2Confirm, 1000);
    // The server's confirmation sets the balance.
    const int64_t cash = Company().cash;
    // These are new totals, not differences: 60 diamonds less 50 make 10.
    Controller().ApplyConfirmedBalance(10, cash + 1000, 7);
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(Company().cash, cash + 1000);

    // Zero and -1 lie below the first offer, 7 beyond the last.
    for (int32_t outside : {0, 7, -1}) {
        SCOPED_TRACE(outside);
        // The accepted offer left 1000 here and its dialog may still be up, so both are reset;
        // otherwise the checks could not tell an ignored offer from old state.
        Hud().exchangeCoins = 0;
        ui::UIUtil::CloseCommonDialog();
        Post(hud::msg::kExchangeOffer, outside);
        EXPECT_EQ(Hud().exchangeCoins, 0);
        EXPECT_FALSE(ui::UIUtil::Registry().cmnDlgWrapper.IsOpen());
    }
    // A kind other than coins asks nothing.
    Post(hud::msg::kExchangeOffer, 4);
    EXPECT_FALSE(ui::UIUtil::Registry().cmnDlgWrapper.IsOpen());
    // Still the one request from offer 2, so none of the later offers reached the server hook.
    EXPECT_EQ(exchanges.size(), 1u);
}

}  // namespace
}  // namespace hud_testing
