// The HUD's view and the resource bar on a running hub: the count rates and their
// landing on the target, the buy buttons and the level button, the income pop-up, the
// tutorial pages, the advert button stack, the airplane fly-by, the fold bar, the
// boarding ticket (with saved name indexes out of range) and the research times.

#include <gtest/gtest.h>

#include "config/BalanceTables.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBPassengers.h"
#include "ui/common/ScreenLinks.h"
#include "ui/screens/hud/HudFixture.h"
#include "ui/screens/hud/ResBar.h"

namespace hud_testing {
namespace {

using hud::MainUIFrameWrapper;
using hud::ResBar;
using ui::FrameIdTable;

TEST(ResBarRates, TheRateFollowsTheSizeOfTheChange) {
    struct Case {
        int32_t delta;
        int32_t cash;
        int32_t mana;
    };
    // The bands go by the size of the change: below 100 the rate is 50 a second, below 1000 it is
    // 500, below 10000 it is 5000. Cash climbs on to 50000 and 500000, while diamonds stay at
    // 5000. A fall uses the same bands with a minus sign, so -20000 gives -50000 for cash and
    // -5000 for diamonds.
    const Case cases[] = {{1, 50, 50},        {99, 50, 50},          {100, 500, 500},    {999, 500, 500},
                          {1000, 5000, 5000}, {9999, 5000, 5000},    {10000, 50000, 5000}, {99999, 50000, 5000},
                          {100000, 500000, 5000}, {-20000, -50000, -5000}, {-99, -50, -50}};
    for (const Case c : cases) {
        EXPECT_EQ(ResBar::CashRate(c.delta), c.cash) << c.delta;
        EXPECT_EQ(ResBar::ManaRate(c.delta), c.mana) << c.delta;
    }
}

class HudViewTest : public HudTest {
protected:
    // Guides are turned off after the base set-up, because that creates the world through which
    // they are reached. A test about the tutorial turns them on again.
    void SetUp() override {
        HudTest::SetUp();
        Guides().guideEnabled = false;
    }
    // Opens the Empty frame, beside which the bar is found, and steps two frames before looking it
    // up by its tag.
    ResBar& Bar() {
        Gui().OpenFrame(FrameIdTable::Empty);
        StepFrames(2);
        engine::GameObject* object = engine::GameObject::FindWithTag(ui::UIUtil::kResBarTag);
        return *object->GetComponent<ResBar>();
    }
    // A missing object or label reads as empty text instead of being dereferenced.
    static std::string TextOf(const engine::Ref<engine::GameObject>& object) {
        auto* label = object.Get() ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object.Get() && object->ActiveSelf(); }
};

TEST_F(HudViewTest, ResearchTimesUseFourFormats) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // The values sit on the edges between formats: hours with two-digit minutes for 3900,
    // two-digit minutes from 541 up, a single minute digit from 60 to 540, and bare seconds below
    // 60. 541 gives 09:01 but 540 gives 9:00, and a negative time is shown as 0s.
    for (const Case c : {Case{3900, "1:05:00"}, Case{600, "10:00"}, Case{541, "09:01"}, Case{540, "9:00"}, Case{60, "1:00"},
                         Case{59, "59s"}, Case{-3, "0s"}})
        EXPECT_EQ(MainUIFrameWrapper::ResearchTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(HudViewTest, CashAndDiamondsCountToTheNewValueAndLandExactly) {
    ResBar& bar = Bar();
    struct Case {
        int32_t delta;
        int32_t rate;
        int frames;  // at most, at 60 frames a second
    };
    // Each limit is the change divided by its rate, in frames, plus about one frame of slack. 99
    // at 50 a second takes 1.98 s or 119 frames, 100 at 500 takes 12, and -20000 at -50000 takes
    // 24.
    for (const Case c : {Case{99, 50, 121}, Case{100, 500, 13}, Case{9999, 5000, 121}, Case{10000, 50000, 13},
                         Case{-20000, -50000, 25}}) {
        // The cases build on each other: after the four rises the cash is 20198 above its start,
        // so the final drop of 20000 still ends 198 above it.
        const int64_t target = Company().cash + c.delta;
        Company().SetCash(target);
        StepFrames(1);
        EXPECT_TRUE(bar.bCashChanged) << c.delta;
        EXPECT_EQ(bar.numberDeltaPerSec, c.rate) << c.delta;
        int frames = 1;
        // The cap of 1000 frames turns a count that does not land into a failure instead of an
        // endless loop.
        while (bar.bCashChanged && frames < 1000) {
            StepFrames(1);
            ++frames;
        }
        EXPECT_LE(frames, c.frames) << c.delta;
        EXPECT_EQ(bar.lastCash, static_cast<float>(target)) << c.delta;
        EXPECT_EQ(TextOf(bar.playerCashLabel), ui::UIUtil::GetCashString(static_cast<int32_t>(target))) << c.delta;
    }
    User().mana += 150;
    // The flag rises only when the bar has stepped and seen the new amount, so the first frame
    // runs regardless of it. 150 at 500 a second needs 18 frames, well inside the 60.
    for (int i = 0; i < 60 && (i == 0 || bar.bManaChanged); ++i) StepFrames(1);
    EXPECT_EQ(bar.numberDeltaPerSecForMana, 500);
    EXPECT_EQ(TextOf(bar.playerDiamondLabel), "150");
}

TEST_F(HudViewTest, TheBuyButtonsWaitForTheShopGuideAndTheLevelButtonForTheTutorial) {
    ResBar& bar = Bar();
    Open();
    // Turned on only after the HUD has opened, which gives the tutorial switched on with no guide
    // running; the level button check below needs that state.
    Guides().guideEnabled = true;
    bar.RefreshBuyBtn();
    EXPECT_FALSE(bar.bValid4Buy);
    MarkGuideDone(51003);
    bar.RefreshBuyBtn();
    EXPECT_TRUE(bar.bValid4Buy);
    // Guide 51003 stays done here, so the closed HUD is the only thing that can make the buttons
    // invalid again.
    Gui().CloseFrame(FrameIdTable::MainHud);
    StepFrames(2);
    bar.RefreshBuyBtn();
    EXPECT_FALSE(bar.bValid4Buy);  // only beside the main HUD

    // Level 1 in the tutorial with no guide running: the level button does nothing.
    bar.ClickLevel();
    // A frame opens only after the manager has stepped, so without these steps the check for a
    // closed screen would pass even if the click had worked.
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameIdTable::CompanyLevel));
    Guides().guideEnabled = false;
    bar.ClickLevel();
    StepFrames(2);
    EXPECT_TRUE(IsOpen(FrameIdTable::CompanyLevel));
}

TEST_F(HudViewTest, AnIncomePopUpShowsForTwoSeconds) {
    ResBar& bar = Bar();
    model::CompanyServices::Ui().ShowIncome(50, config::CoinIncomeReason::HourlyRouteIncome);
    EXPECT_TRUE(Shown(bar.getIncomeGroup));
    EXPECT_EQ(TextOf(bar.lb_incomeCount), "+50");
    EXPECT_EQ(TextOf(bar.lb_incomeType), "Facility income");
    // 60 frames are 1 s, inside the two seconds; the 70 after them bring the total to about 2.2 s,
    // just past the end.
    StepFrames(60);
    EXPECT_TRUE(Shown(bar.getIncomeGroup));
    StepFrames(70);
    EXPECT_FALSE(Shown(bar.getIncomeGroup));
}

TEST_F(HudViewTest, TutorialPagesShowTheArrowsThatLeadSomewhere) {
    Open();
    MainUIFrameWrapper& view = *View();
    Post(hud::msg::kOpenTutorial);
    // An assertion that stops the test, since the lines below index pages 0 and 2.
    ASSERT_EQ(view.tutorialPages.size(), 3u);
    EXPECT_FALSE(Shown(view.prevTutorialBtn));
    EXPECT_TRUE(Shown(view.nextTutorialBtn));
    EXPECT_TRUE(Shown(view.tutorialPages[0]));
    Post(hud::msg::kNextTutorialPage);
    Post(hud::msg::kNextTutorialPage);
    Post(hud::msg::kNextTutorialPage);  // held at the last page
    EXPECT_EQ(view.currentTotorialPageIdx, 2);
    EXPECT_TRUE(Shown(view.prevTutorialBtn));
    EXPECT_FALSE(Shown(view.nextTutorialBtn));
    EXPECT_FALSE(Shown(view.tutorialPages[0]));
    EXPECT_TRUE(Shown(view.tutorialPages[2]));

    // One page: the previous arrow hides and the next one stays.
    view.tutorialPages.resize(1);
    // The page index was left at 2, beyond the single page that remains, and opening must cope
    // with that.
    view.OpenTutorial();
    EXPECT_FALSE(Shown(view.prevTutorialBtn));
    EXPECT_TRUE(Shown(view.nextTutorialBtn));
    Post(hud::msg::kCloseTutorial);
    EXPECT_FALSE(Shown(view.tutorialGroup));
}

TEST_F(HudViewTest, AdvertButtonsStackAndCloseUp) {
    Open();
    MainUIFrameWrapper& view = *View();
    view.ShowPromotionByAdvBtn(true);
    EXPECT_EQ(view.btn_promotionByAdv->transform().LocalPosition(), MainUIFrameWrapper::kFirstAdvertSlot);
    view.ShowGetMoneyByAdvBtn(true);
    EXPECT_EQ(view.btn_getMoneyByAdv->transform().LocalPosition(), MainUIFrameWrapper::kSecondAdvertSlot);
    EXPECT_EQ(view.visibleBtns4RewardByAdv, 2);
    // Hiding the button in the second slot leaves the first one where it is and lowers the count
    // from 2 to 1.
    view.ShowGetMoneyByAdvBtn(false);
    EXPECT_EQ(view.btn_promotionByAdv->transform().LocalPosition(), MainUIFrameWrapper::kFirstAdvertSlot);
    EXPECT_EQ(view.visibleBtns4RewardByAdv, 1);
    // This button is already hidden, and the promotion button is hidden twice below; repeated
    // hides must not push the count under 0.
    view.ShowGetMoneyByAdvBtn(false);
    view.ShowPromotionByAdvBtn(false);
    view.ShowPromotionByAdvBtn(false);
    EXPECT_EQ(view.visibleBtns4RewardByAdv, 0);  // never below zero
}

TEST_F(HudViewTest, ASecondFlybyDuringTheFirstIsDropped) {
    Open();
    MainUIFrameWrapper& view = *View();
    Hud().ShowAirplaneAnimation(2);
    Hud().ShowAirplaneAnimation(3);
    // The level still belongs to the first call, so the second neither replaces it nor waits its
    // turn.
    EXPECT_EQ(view.animationAirplaneLevel, 2);
    StepFrames(100);  // past the 1.5 s delay
    EXPECT_TRUE(Shown(view.wgt_animation));
    // The animation starts at frame 90 and lasts 4.1 s, or 246 frames, so it ends near frame 336;
    // the two steps together reach 360.
    StepFrames(260);  // 3.8 s shown and 0.3 s going
    EXPECT_FALSE(Shown(view.wgt_animation));
    EXPECT_FALSE(view.isPlayingAnimation);
}

// A flight's take-off reaches the open HUD through the model's HUD call, and nothing is
// played while the HUD is closed.
TEST_F(HudViewTest, TheModelsTakeOffCallPlaysTheFlybyOnlyWhileTheHudIsOpen) {
    Open();
    MainUIFrameWrapper& view = *View();
    model::ModelServices::Ui().ShowAirplaneAnimation(4);
    EXPECT_TRUE(view.isPlayingAnimation);
    EXPECT_EQ(view.animationAirplaneLevel, 4);
    // 400 frames outlast the whole fly-by of about 336, so the flag checked at the end cannot be
    // left over from this first one.
    StepFrames(400);
    Gui().CloseFrame(FrameIdTable::MainHud);
    StepFrames(2);
    model::ModelServices::Ui().ShowAirplaneAnimation(5);
    Open();
    // The view is looked up again after reopening instead of relying on the reference taken before
    // the close. A call made while the HUD was closed is not saved up for its next showing.
    EXPECT_FALSE(View()->isPlayingAnimation);
}

// A company level-up refreshes the open HUD's task bar; with the HUD closed, an open
// city board leaves its automatic move, and a closed one hears nothing.
TEST_F(HudViewTest, ALevelUpRefreshesTheOpenHudsTaskBarOrStopsTheOpenBoardsAutomaticMove) {
    bool boardOpen = false;
    int stops = 0;
    ui::ScreenLinks::CityBoard board;
    // Both callbacks capture this test's local variables by reference, so the board has to be
    // taken out of ScreenLinks again before the test returns.
    board.isOpen = [&] { return boardOpen; };
    board.stopAutoMove = [&] { ++stops; };
    ui::ScreenLinks::SetCityBoard(board);
    Company().currentLevel = 2;
    Controller().RebuildMainTasks();
    // The refresh is expected to show the task bar, so the test first makes sure that there are
    // tasks to show.
    ASSERT_FALSE(Controller().currentMainTasks.empty());
    struct Case {
        bool hudOpen;
        bool boardOpen;
        int stops;
    };
    // The open HUD takes precedence: with both open the board is not stopped. Only the third case,
    // an open board without the HUD, counts one stop.
    for (const Case c : {Case{true, true, 0}, Case{true, false, 0}, Case{false, true, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "HUD open " << c.hudOpen << ", board open " << c.boardOpen);
        if (c.hudOpen) {
            Open();
            // Hidden by hand, so that only the refresh can make it visible again.
            View()->taskBarGroupGO->SetActive(false);
        } else {
            Gui().CloseFrame(FrameIdTable::MainHud);
            StepFrames(2);
        }
        boardOpen = c.boardOpen;
        stops = 0;
        model::ModelServices::Ui().RefreshAfterLevelUp();
        EXPECT_EQ(stops, c.stops);
        if (c.hudOpen) {
            EXPECT_TRUE(Shown(View()->taskBarGroupGO));
        }
    }
    ui::ScreenLinks::SetCityBoard({});
}

TEST_F(HudViewTest, TheFoldStateIsKeptInThePlayersRecord) {
    // Set before opening, because the HUD takes its fold state from the record when it shows. The
    // two flags are opposites: expanded in the record means not reversed in the view.
    User().mainUIFoldBarExpanded = true;
    Open();
    MainUIFrameWrapper& view = *View();
    EXPECT_FALSE(view.bFoldBarReverse);
    Post(hud::msg::kFoldBar);
    EXPECT_TRUE(view.bFoldBarReverse);
    EXPECT_FALSE(User().mainUIFoldBarExpanded);
    // The next showing starts folded, without the animation.
    Gui().CloseFrame(FrameIdTable::MainHud);
    StepFrames(2);
    Open();
    EXPECT_TRUE(View()->bFoldBarReverse);
}

TEST_F(HudViewTest, TheTicketLeavesOutANameWhoseSavedIndexesAreOutOfRange) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // The cases below use size - 1 as the last valid index, which exists only if each list has an
    // entry.
    ASSERT_FALSE(db.surnames().empty());
    ASSERT_FALSE(db.maleNames().empty());
    ASSERT_FALSE(db.femaleNames().empty());
    struct Case {
        int32_t surname;
        int32_t given;
        int32_t gender;
        bool named;
    };
    const int32_t surnames = static_cast<int32_t>(db.surnames().size());
    const int32_t male = static_cast<int32_t>(db.maleNames().size());
    const int32_t female = static_cast<int32_t>(db.femaleNames().size());
    // An index is valid from 0 to size - 1, and the gender picks the list for the given name: 0
    // the male names, 1 the female ones. One bad index, whether negative, equal to the size or far
    // beyond it, leaves the whole name empty.
    const Case cases[] = {{0, 0, 0, true},         {surnames - 1, male - 1, 0, true}, {0, female - 1, 1, true},
                          {-1, 0, 0, false},       {surnames, 0, 0, false},           {0, male, 0, false},
                          {0, female, 1, false},   {0, -7, 1, false},                 {1 << 30, 0, 0, false}};
    for (const Case c : cases) {
        model::PBPassengerInfo passenger;
        passenger.surNameIdx = c.surname;
        passenger.preNameIdx = c.given;
        passenger.gender = c.gender;
        EXPECT_EQ(!MainUIFrameWrapper::TicketName(passenger).empty(), c.named) << c.surname << " " << c.given;
    }

    Open();
    model::PBPassengerInfo& passenger = Controller().Passengers().allInfo[77];
    passenger.id = 77;
    // Three past the end of the surnames, so the ticket must open with a blank name and still show
    // its seat.
    passenger.surNameIdx = surnames + 3;
    Hud().ShowTicket(passenger);
    MainUIFrameWrapper& view = *View();
    EXPECT_TRUE(Shown(view.ticketGroup));
    EXPECT_EQ(TextOf(view.lb_ticket_name), "");
    EXPECT_EQ(TextOf(view.lb_ticket_seat), MainUIFrameWrapper::SeatText(passenger));
    // Compares addresses: the HUD refers to the controller's own record, not to a copy.
    EXPECT_EQ(Hud().TicketPassenger(), &passenger);
    Post(hud::msg::kHideTicket);
    EXPECT_FALSE(Shown(view.ticketGroup));
}

TEST_F(HudViewTest, ATappedPassengersTicketOpensByItsRecordIdAndAGoneOneOpensNothing) {
    Open();
    // The map key and the record's id are the same number, as the message carries only the id.
    // Record 78 is added here, while 79 stands for a passenger who has gone.
    model::PBPassengerInfo& passenger = Controller().Passengers().allInfo[78];
    passenger.id = 78;
    MainUIFrameWrapper& view = *View();
    // The scene posts the passenger's record id as a value message.
    ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(hud::msg::kShowPassengerTicket, 79));
    StepFrames(2);
    EXPECT_FALSE(Shown(view.ticketGroup));
    ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(hud::msg::kShowPassengerTicket, 78));
    StepFrames(2);
    EXPECT_TRUE(Shown(view.ticketGroup));
    EXPECT_EQ(Hud().TicketPassenger(), &passenger);
}

}  // namespace
}  // namespace hud_testing
