// The shop and the HUD's advert panel in the running game, by the mouse through the hit
// test: from the HUD's Shop button the player buys an item and a cash pack for diamonds,
// takes the day's free diamonds (the second tap plays the advert), recruits through a
// simulated advert (search, card, hire) and buys a featured crew member; closing brings
// the HUD back, whose advert panel claims a milestone and buys skip tickets. Against the
// loopback server a coin exchange turns diamonds into coins. Both shop tabs and the
// panel are drawn offscreen, written as PNGs and probed by pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/render/Image.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "support/OnlineWholeGame.h"
#include "support/WholeGame.h"
#include "ui/common/ShopCatalogue.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/screens/shop/ShopFrame.h"

namespace {

using ui::FrameIdTable;

// The search shows its candidate after three seconds; a little more to be sure.
constexpr int kSearchFrames = 3 * 60 + 20;
constexpr int32_t kFeaturedPilot = 11040;

// What the shop and panel tests share: clicks on named objects that must answer the
// mouse, the common dialog's confirm, the NPC lines read to the end, and pixel probes.
template <typename Base>
class ShopFlowBase : public Base {
protected:
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static model::PBViewUser& User() { return Controller().User(); }

    // A click on a named object under `under`, which must answer the mouse there.
    void ClickOn(engine::GameObject* under, std::string_view name, int answerFrames = 10) {
        ASSERT_NE(under, nullptr) << name;
        engine::GameObject* object = name.empty() ? under : Base::Named(*under, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        this->Frame();
        ASSERT_TRUE(Base::AnswersHitTest(*object)) << name << " does not answer the mouse";
        this->MouseClick(*object, answerFrames);
    }
    void ClickIn(int32_t frameId, std::string_view parent, std::string_view name, int answerFrames = 10) {
        ClickOn(Base::InFrame(frameId, parent), name, answerFrames);
    }
    void ConfirmDialog() {
        ui::CommonDialog* dialog = ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>();
        ASSERT_NE(dialog, nullptr);
        engine::GameObject* two = Base::Named(dialog->gameObject(), "Two");
        ASSERT_NE(two, nullptr);
        ClickOn(two, "Confirm", 20);
    }
    // The reward popup of a purchase takes a tap once it has been open two seconds.
    void ClosePopup() {
        if (!Base::Gui().IsFrameOpen(FrameIdTable::PendingClose)) return;
        this->Frames(130);
        engine::GameObject* dim = Base::InFrame(FrameIdTable::PendingClose, "Dim");
        ASSERT_NE(dim, nullptr);
        this->MouseClick(*dim, 10);
        ASSERT_TRUE(this->FramesUntil([] { return !Base::Gui().IsFrameOpen(FrameIdTable::PendingClose); }, 60));
        this->Frames(10);
    }
    void CloseLines() {
        for (int clicks = 0; clicks < 20 && Base::Gui().IsFrameOpen(FrameIdTable::Dialogue); ++clicks) {
            engine::GameObject* box = Base::InFrame(FrameIdTable::Dialogue, "Box");
            ASSERT_NE(box, nullptr);
            this->MouseClick(*box, 20);
        }
        ASSERT_FALSE(Base::Gui().IsFrameOpen(FrameIdTable::Dialogue)) << "the NPC box did not close";
    }
    // The colour of a named object's plate on the screenshot: just inside its left edge,
    // half way up, clear of the writing and icons on it.
    static engine::Rgba8 ColourAt(const engine::Image& image, int32_t frameId, std::string_view parent,
                                  std::string_view name) {
        engine::GameObject* under = Base::InFrame(frameId, parent);
        engine::GameObject* object = under ? (name.empty() ? under : Base::Named(*under, name)) : nullptr;
        engine::Widget* widget = object ? Base::AimedWidget(*object) : nullptr;
        if (!widget) return {};
        const engine::Rect rect = widget->RootRect();
        const int x = static_cast<int>(rect.x + 8) + Base::kScreenWidth / 2;
        const int y = static_cast<int>(rect.Center().y) + Base::kScreenHeight / 2;
        return image.At(x, Base::kScreenHeight - 1 - y);
    }
    static bool Near(engine::Rgba8 pixel, int r, int g, int b) {
        return std::abs(pixel.r - r) + std::abs(pixel.g - g) + std::abs(pixel.b - b) < 60;
    }
};

using ShopFlowTest = ShopFlowBase<testing_support::WholeGameTest>;
using ShopExchangeTest = ShopFlowBase<testing_support::OnlineWholeGameTest>;

TEST_F(ShopFlowTest, FromTheHudThePlayerShopsRecruitsAndUsesTheAdvertPanel) {
    BootToTheAirport(false);
    SkipGuides();
    Controller().ApplyUnlocks();
    User().mana = 500;

    // The HUD's Shop button puts the shop in the HUD's place.
    ClickIn(FrameIdTable::MainHud, "Right", "Shop", 30);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::StaffShop); }, 60));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    Frames(10);
    const engine::Image items = Screenshot("shop_items_tab");
    // The free-diamond button's orange and the pack's green, on the pale backdrop.
    EXPECT_TRUE(Near(ColourAt(items, FrameIdTable::StaffShop, "FreeRow", "FreeDiamond"), 242, 158, 51));
    EXPECT_TRUE(Near(ColourAt(items, FrameIdTable::StaffShop, "Pack1", "Buy"), 69, 168, 97));

    // An item: four pilot books for 20 diamonds.
    const int32_t books = Company().trainBook1Count;
    ClickIn(FrameIdTable::StaffShop, "Item1", "Buy");
    EXPECT_EQ(User().mana, 480);
    EXPECT_EQ(Company().trainBook1Count, books + 4);
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::PendingClose)) << "the new books are shown";
    ClosePopup();
    // A cash pack: ten money pack units for 100 diamonds.
    const int64_t cash = Company().cash;
    const int32_t coins = ui::shop::CashPackCoins(Controller(), *ui::shop::FindCashPack(2));
    ClickIn(FrameIdTable::StaffShop, "Pack2", "Buy");
    EXPECT_EQ(User().mana, 380);
    EXPECT_EQ(Company().cash, cash + coins);

    // The day's free diamonds, then the diamond advert, which pays once watched (the
    // last one was more than a minute ago).
    User().lastRewardAd4DiamondPlayTick = Controller().NowTicks() - 61 * engine::DateTime::kTicksPerSecond;
    ClickIn(FrameIdTable::StaffShop, "FreeRow", "FreeDiamond");
    EXPECT_EQ(User().mana, 390);
    EXPECT_TRUE(User().bTodayFreeManaGot);
    ClickIn(FrameIdTable::StaffShop, "FreeRow", "FreeDiamond");
    ASSERT_TRUE(FramesUntilInRealTime([] { return User().mana == 400; }, 20)) << "the advert paid nothing";
    EXPECT_EQ(User().advTimesToday, 1);

    // The recruit tab: a simulated advert, the three-second search, the card, the hire.
    ClickIn(FrameIdTable::StaffShop, "TopBar", "TabRecruit", 20);
    ASSERT_TRUE(InFrame(FrameIdTable::StaffShop, "Recruit")->ActiveSelf());
    const engine::Image recruit = Screenshot("shop_recruit_tab");
    EXPECT_TRUE(Near(ColourAt(recruit, FrameIdTable::StaffShop, "Option0", "Watch"), 77, 153, 242));
    const int32_t chances = User().timeslLeftForAdv2Recruit0;
    ClickIn(FrameIdTable::StaffShop, "Option0", "Watch");
    // The advert unit may still be loading after the diamond advert: the player is told
    // and taps again.
    if (!FramesUntilInRealTime([] { return InFrame(FrameIdTable::StaffShop, "RecruitResult")->ActiveSelf(); }, 3)) {
        Frames(30);
        ClickIn(FrameIdTable::StaffShop, "Option0", "Watch");
    }
    ASSERT_TRUE(FramesUntilInRealTime([] { return InFrame(FrameIdTable::StaffShop, "RecruitResult")->ActiveSelf(); }, 20));
    const int32_t candidate = shop::ShopFrame::Instance()->adRecruitCharacterId;
    ASSERT_GT(candidate, 0);
    EXPECT_EQ(User().timeslLeftForAdv2Recruit0, chances - 1);
    EXPECT_TRUE(InFrame(FrameIdTable::StaffShop, "Progress")->ActiveInHierarchy());
    Frames(kSearchFrames);
    ASSERT_TRUE(Named(*InFrame(FrameIdTable::StaffShop, "RecruitResult"), "Card")->ActiveInHierarchy());
    Screenshot("shop_recruit_card");
    ClickIn(FrameIdTable::StaffShop, "RecruitResult", "Hire", 20);
    EXPECT_TRUE(Controller().IsCharacterEmployed(candidate));
    CloseLines();
    EXPECT_FALSE(InFrame(FrameIdTable::StaffShop, "RecruitResult")->ActiveSelf());

    // A featured pilot for 150 diamonds, after a look at the card.
    ClickIn(FrameIdTable::StaffShop, "TopBar", "TabItems", 20);
    ClickIn(FrameIdTable::StaffShop, "Crew0", "Avatar", 20);
    ASSERT_TRUE(InFrame(FrameIdTable::StaffShop, "PeopleDetail")->ActiveSelf());
    ClickIn(FrameIdTable::StaffShop, "PeopleDetail", "Close", 20);
    EXPECT_FALSE(InFrame(FrameIdTable::StaffShop, "PeopleDetail")->ActiveSelf());
    const int32_t before = User().mana;
    ClickIn(FrameIdTable::StaffShop, "Crew0", "Buy", 20);
    EXPECT_TRUE(Controller().IsCharacterEmployed(kFeaturedPilot));
    EXPECT_EQ(User().mana, before - 150);
    CloseLines();
    EXPECT_TRUE(Named(*InFrame(FrameIdTable::StaffShop, "Crew0"), "Already")->ActiveSelf());

    // Closing the shop brings the HUD back.
    ClickIn(FrameIdTable::StaffShop, "TopBar", "Close", 30);
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));

    // The advert panel: the third advert of the day reaches the first milestone.
    User().advTimesToday = 3;
    ClickIn(FrameIdTable::MainHud, "Right", "Diamonds", 20);
    ASSERT_TRUE(InFrame(FrameIdTable::MainHud, "AdvShop")->ActiveSelf());
    Frames(5);
    const engine::Image panel = Screenshot("hud_advert_panel");
    EXPECT_TRUE(Near(ColourAt(panel, FrameIdTable::MainHud, "Exchange", "Offer2"), 69, 168, 97));
    EXPECT_TRUE(Near(ColourAt(panel, FrameIdTable::MainHud, "Tickets", "BuyTickets"), 77, 153, 242));
    const int32_t mana = User().mana;
    ClickIn(FrameIdTable::MainHud, "Milestones", "ClaimMilestone");
    EXPECT_EQ(User().mana, mana + 5);
    EXPECT_EQ(User().manaGotFromAdvTimesToday, 5);
    EXPECT_TRUE(Named(*InFrame(FrameIdTable::MainHud, "M0"), "Got")->ActiveSelf());
    ClickIn(FrameIdTable::MainHud, "Tickets", "BuyTickets");
    EXPECT_EQ(User().skipAdTicket, 3);
    EXPECT_EQ(User().mana, mana + 5 - 50);
    ClickIn(FrameIdTable::MainHud, "AdvShop", "Close", 20);
    EXPECT_FALSE(InFrame(FrameIdTable::MainHud, "AdvShop")->ActiveSelf());
}

// With the game's variant flag set (nothing in the game sets it), a level 3 company on
// its second login day gets the recruiting offer when the HUD opens: an advert recruits
// an elite for free, and the offer never comes back.
TEST_F(ShopFlowTest, TheRecruitingOfferOpensOnceAndItsAdvertRecruitsForFree) {
    BootToTheAirport(false);
    SkipGuides();
    Company().currentLevel = 3;
    User().loginDayz = 2;
    ui::ShopScreenLinks::variantFlag = true;
    Gui().CloseFrame(FrameIdTable::MainHud);
    Frames(2);
    Gui().OpenFrame(FrameIdTable::MainHud);
    const bool offered = FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::Recruit); }, 60);
    ui::ShopScreenLinks::variantFlag = false;
    ASSERT_TRUE(offered);
    Frames(10);
    const engine::Image offer = Screenshot("recruit_offer");
    EXPECT_TRUE(Near(ColourAt(offer, FrameIdTable::Recruit, "Ad", "Watch"), 77, 153, 242));
    EXPECT_EQ(User().discountChanceId, 1001);
    const size_t staff = Company().allEmployees.size();
    ClickIn(FrameIdTable::Recruit, "Ad", "Watch");
    ASSERT_TRUE(FramesUntilInRealTime([] { return User().discountChanceUsed; }, 20)) << "the advert was not watched";
    Frames(kSearchFrames);
    ClickIn(FrameIdTable::Recruit, "RecruitResult", "Hire", 20);
    EXPECT_EQ(Company().allEmployees.size(), staff + 1);
    CloseLines();
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Recruit); }, 60));
    // Used: the HUD neither opens it again nor shows its button.
    ui::ShopScreenLinks::variantFlag = true;
    Gui().CloseFrame(FrameIdTable::MainHud);
    Frames(2);
    Gui().OpenFrame(FrameIdTable::MainHud);
    Frames(30);
    ui::ShopScreenLinks::variantFlag = false;
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::Recruit));
    EXPECT_FALSE(InFrame(FrameIdTable::MainHud, "Discount")->ActiveSelf());
}

TEST_F(ShopExchangeTest, AnExchangeAgainstTheServerTurnsDiamondsIntoCoins) {
    BootWithTestServer();
    SkipGuides();
    User().mana = 60;
    const int64_t cash = Company().cash;
    server.SetBalance(60, static_cast<int>(cash));
    ClickIn(FrameIdTable::MainHud, "Right", "Diamonds", 20);
    ClickIn(FrameIdTable::MainHud, "Exchange", "Offer2", 20);
    ConfirmDialog();
    ASSERT_TRUE(FramesUntilInRealTime([] { return User().mana == 10; }, 20)) << "the server's balance did not arrive";
    // The loopback server pays its own rate for the 50 diamonds.
    EXPECT_GT(Company().cash, cash);
    EXPECT_EQ(server.Seen("/mana/spend").size(), 1u);
}

}  // namespace
