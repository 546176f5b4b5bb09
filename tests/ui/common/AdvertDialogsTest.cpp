// The advert-offer dialogs and their neighbours on a company built in code: the advert
// gate and its one-way tint, the coin kinds closing each other, the raise-price time in
// place of the button, the new-route notice's level check, the offline dialog's three
// buttons, the free mana texts, the speed-up's time and price, and the flight event's
// countdown and clock pause.

#include <gtest/gtest.h>

#include "AdvertDialogsFixture.h"
#include "config/BalanceTables.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/FlightEventDialog.h"
#include "ui/common/dialogs/FreeManaDialog.h"
#include "ui/common/dialogs/OfflineBenefitsDialog.h"
#include "ui/common/dialogs/SpeedUpOfferDialog.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/widgets/GameButton.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/PlaceholderFrames.h"

namespace advert_test {
namespace {

using ui::UIUtil;

// Compares exactly, without tolerance, so a colour halfway through a blend is neither blue nor
// grey.
bool IsBlue(engine::Color c) { return c == ui::AdvertOfferDialog::kBlueTint; }
bool IsGrey(engine::Color c) { return c == ui::AdvertOfferDialog::kGreyTint; }

// The offline benefits pending flag, as the HUD keeps it.
struct PendingUi : company_test::RecordingUi {
    // Keeps every value in order of arrival, so a test can check both that the flag was reported
    // at all and what it was last set to.
    std::vector<bool> pending;
    void SetOfflineBenefitPending(bool p) override { pending.push_back(p); }
};

// Returns null when no coin offer is open. The tests call it afresh instead of holding a pointer,
// since a confirm that passes closes the offer.
ui::Adv2CoinDialog* Coin() { return UIUtil::Registry().adv2CoinWrapper.View<ui::Adv2CoinDialog>(); }

// ---- the advert gate ---------------------------------------------------------------------

TEST_F(AdvertDialogsTest, TheCoinOffersAdvertButtonPassesOnlyWithAReadyLoadedOrSkippableAdvert) {
    // The first four fields set up the world and the last two are the outcome: blue is the tint
    // after one frame, passes tells whether a confirm gets through.
    struct Case {
        const char* name;
        bool ready;
        bool loaded;
        int32_t tickets;
        bool blue;
        bool passes;
    };
    // Tint and gate are separate answers. In the "ready" row the confirm passes although the
    // button stays grey; a loaded advert or a skip ticket gives both the blue tint and the pass.
    for (const Case& c : {Case{"nothing", false, false, 0, false, false}, Case{"ready", true, false, 0, false, true},
                          Case{"loaded", false, true, 0, true, true}, Case{"skip ticket", false, false, 1, true, true}}) {
        SCOPED_TRACE(c.name);
        // The refused first case leaves its offer open, so each round starts by removing whatever
        // the last one left and letting a frame go by.
        UIUtil::ResetDialogs();
        StepFrames(1);
        host.readyPlacements.clear();
        if (c.ready) host.readyPlacements.insert(std::string(ui::OfferPlacements::kCoin));
        host.loadedAd = c.loaded;
        User().skipAdTicket = c.tickets;
        int confirms = 0;
        UIUtil::ShowAdv2CoinDialog("caption", "message", 500, "Watch", "No", [&] { ++confirms; }, {});
        ASSERT_NE(Coin(), nullptr);
        EXPECT_TRUE(IsGrey(Coin()->sp_advert->GetColor()));  // grey at creation
        EXPECT_EQ(Coin()->price_coin->amount, 500);
        // The tint is decided in the frame update, so one frame has to pass before the colour can
        // differ from the grey of creation.
        StepFrames(1);
        EXPECT_EQ(IsBlue(Coin()->sp_advert->GetColor()), c.blue);
        // Toasts are compared with a count taken just before the press, since one from an earlier
        // case may still be in the scene. The argument true includes inactive objects.
        const size_t toastsBefore = uiRoot->GetComponentsInChildren<ui::ToastView>(true).size();
        Coin()->OnConfirm();
        EXPECT_EQ(confirms, c.passes ? 1 : 0);
        EXPECT_EQ(Coin() != nullptr, !c.passes);  // a refused advert leaves the offer open
        EXPECT_EQ(uiRoot->GetComponentsInChildren<ui::ToastView>(true).size() > toastsBefore, !c.passes);
        // A refusal asks for the placement's advert, so that a later press can pass.
        EXPECT_EQ(!host.adLoads.empty() && host.adLoads.back() == ui::OfferPlacements::kCoin, !c.passes);
        // Emptied so that the next case is judged on its own requests: a passing case must not
        // find an earlier kCoin request at the end of the list.
        host.adLoads.clear();
    }
}

TEST_F(AdvertDialogsTest, TheBlueTintNeverGoesBackNotEvenAfterAHover) {
    User().skipAdTicket = 1;
    UIUtil::ShowAdv2CoinDialog("c", "m", 1, "y", "n", {}, {});
    StepFrames(1);
    ASSERT_TRUE(IsBlue(Coin()->sp_advert->GetColor()));
    // Takes away the sole reason for the blue tint. A dialog that worked its tint out anew in each
    // frame would now fall back to grey.
    User().skipAdTicket = 0;
    auto* button = Coin()->sp_advert->gameObject().GetComponent<ui::GameButton>();
    ASSERT_NE(button, nullptr);
    // Hovering in and out would expose a button that restores a normal colour remembered from
    // before the tint. The 30 frames that follow give such a change time to show.
    button->OnHover(true);
    button->OnHover(false);
    StepFrames(30);
    EXPECT_TRUE(IsBlue(Coin()->sp_advert->GetColor()));
    EXPECT_TRUE(Coin()->adAvailable);
}

TEST_F(AdvertDialogsTest, EitherCoinButtonAlsoClosesAnOpenManaToCoinOffer) {
    // Needed for the confirm round: without a ready placement the press would be refused and both
    // offers would stay open.
    host.readyPlacements.insert(std::string(ui::OfferPlacements::kCoin));
    for (const char* button : {"confirm", "cancel"}) {
        SCOPED_TRACE(button);
        UIUtil::ResetDialogs();
        StepFrames(1);
        int runs = 0;
        UIUtil::ShowMana2CoinDialog("c", "m", 100, "y", "n", {}, {});
        // Both callbacks raise the same counter, so a final value of 1 means that exactly one of
        // them ran, and ran once. The mana offer's own callbacks are left empty.
        UIUtil::ShowAdv2CoinDialog("c", "m", 100, "y", "n", [&] { ++runs; }, [&] { ++runs; });
        ASSERT_TRUE(UIUtil::IsShowMana2CoinDialogVisible());
        if (std::string_view(button) == "confirm") Coin()->OnConfirm();
        else Coin()->OnCancel();
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(UIUtil::IsShowAdv2CoinDialogVisible());
        EXPECT_FALSE(UIUtil::IsShowMana2CoinDialogVisible());
    }
}

TEST_F(AdvertDialogsTest, TwoManaToCoinShowsDuringOneLoadMakeOneViewAndTheMessageShowsThePendingPrice) {
    // Differs from the 100 passed to the show call, so the text "12" can come from nowhere but the
    // controller's pending cost.
    Controller().pendingDiamondCost = 12;
    // Keeps the first show loading while the second one arrives. The four frames stepped later
    // outlast this load.
    host.loadFrames = 2;
    engine::LogCapture log;
    UIUtil::ShowMana2CoinDialog("c", "m", 100, "y", "n", {}, {});
    UIUtil::ShowMana2CoinDialog("c", "m", 100, "y", "n", {}, {});
    EXPECT_TRUE(log.Contains("refused"));
    StepFrames(4);
    // Counts views in the scene and not through the wrapper, which gives access to one view and
    // would hide a duplicate.
    EXPECT_EQ(uiRoot->GetComponentsInChildren<ui::Adv2CoinDialog>(true).size(), 1u);
    auto* view = Reg().mana2CoinWrapper.View<ui::Adv2CoinDialog>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->lb_price), "12");
}

TEST_F(AdvertDialogsTest, WhileAPriceRaiseRunsItsTimeLeftStandsInForTheAdvertButtonUntilItEnds) {
    // A start tick other than zero marks a raise as running; setting it back to 0 further down
    // ends it.
    Company().raisePriceStartTick = Now();
    UIUtil::ShowAdv2RaisePriceDialog("", "m", "Watch", "", {}, {});
    auto* view = Reg().adv2RaisPriceWrapper.View<ui::Adv2RaisePriceDialog>();
    ASSERT_NE(view, nullptr);
    // Checked before any frame is stepped: the button group has to be hidden from the moment the
    // dialog is shown.
    EXPECT_FALSE(view->playBtnGroup->ActiveSelf());
    Advance(60);
    StepFrames(3);
    EXPECT_TRUE(view->lb_timeLeft->gameObject().ActiveSelf());
    // A minute has gone by on the company clock, so the text must be the whole duration less 60
    // seconds, in the same format the dialog uses.
    EXPECT_EQ(TextOf(view->lb_timeLeft), ui::UiFormat::GetTimeStringV2(model::CompanyController::kRaisePriceSeconds - 60));
    Company().raisePriceStartTick = 0;  // the raise has ended
    StepFrames(3);
    EXPECT_TRUE(view->playBtnGroup->ActiveSelf());
    EXPECT_FALSE(view->lb_timeLeft->gameObject().ActiveSelf());
}

TEST_F(AdvertDialogsTest, OnlyAShownNewRouteNoticeRunsTheLevelCheckWhenClosed) {
    // Arranges that the next level check raises the level by one, which turns currentLevel into a
    // detector for whether a check ran.
    AllowLevelUp();
    const int32_t level = Company().currentLevel;
    // Nothing is open yet, so this close must not touch the level. The offline dialog differs
    // here: its close checks the level even without a dialog.
    UIUtil::CloseNewRouteDoneDialog();
    EXPECT_EQ(Company().currentLevel, level);
    UIUtil::ShowNewRouteDoneDialog("Paris", "Your new route is open");
    ASSERT_TRUE(UIUtil::IsNewRouteDoneDialogVisible());
    auto* notice = Reg().newRouteDoneWrapper.View<ui::NewRouteDoneDialog>();
    EXPECT_EQ(TextOf(notice->lb_city), "Paris");
    EXPECT_EQ(notice->gameObject().GetComponent<engine::BoxCollider>(), nullptr);  // no blocker
    UIUtil::CloseNewRouteDoneDialog();
    EXPECT_FALSE(UIUtil::IsNewRouteDoneDialogVisible());
    EXPECT_EQ(Company().currentLevel, level + 1);
}

TEST_F(AdvertDialogsTest, TheSaveTimeCardOfferPassesWithoutAnyAdvert) {
    int confirms = 0;
    // No placement is made ready, no advert loaded and no ticket given. The coin offer refuses a
    // confirm in that state, while this dialog lets it through.
    UIUtil::ShowAdv2SaveTimeCard("m", "y", "n", [&] { ++confirms; }, {});
    auto* view = Reg().adv2SaveTimeCardWrapper.View<ui::Adv2SaveTimeCardDialog>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->lb_cardName), Text(ui::Adv2SaveTimeCardDialog::kCardNameKey));
    view->OnConfirm();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(UIUtil::IsAdv2SaveTimeCardVisible());
}

// ---- offline benefits -------------------------------------------------------------------

class OfflineDialogTest : public AdvertDialogsTest {
protected:
    void SetUp() override {
        AdvertDialogsTest::SetUp();
        // Done after the base SetUp, so that pendingUi is the receiver in place when the test body
        // runs.
        model::CompanyServices::SetUi(&pendingUi);
    }
    ui::OfflineBenefitsDialog* View() { return Reg().offlineDlgWrapper.View<ui::OfflineBenefitsDialog>(); }
    // The callbacks hold references to the caller's counters, so those must live for as long as a
    // button of the dialog can still be pressed.
    void Show(int& takes, int& doubles) {
        UIUtil::ShowOfflineBenefitsDialog("Welcome back", "away", 700, "Take it", "x3", [&] { ++takes; },
                                          [&] { ++doubles; });
    }
    PendingUi pendingUi;
};

TEST_F(OfflineDialogTest, TakeDoubleAndMinimiseEachCloseAndDoTheirPart) {
    AllowLevelUp();
    struct Case {
        const char* button;
        int takes, doubles;
        bool saved;
    };
    // Lets the double button pass its advert gate. Take and minimise do not depend on it.
    host.readyPlacements.insert(std::string(ui::OfferPlacements::kDoubleReward));
    // Kept outside the loop because the expected level grows by one per case: after the three
    // closes it stands three above this value.
    int level = Company().currentLevel;
    for (const Case& c : {Case{"take", 1, 0, false}, Case{"double", 0, 1, false}, Case{"minimise", 0, 0, true}}) {
        SCOPED_TRACE(c.button);
        UIUtil::ResetDialogs();
        StepFrames(1);
        host.savedSlots.clear();
        pendingUi.pending.clear();
        int takes = 0, doubles = 0;
        Show(takes, doubles);
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(TextOf(View()->lb_Double), "x3");
        EXPECT_NE(TextOf(View()->lb_Message).find("away"), std::string::npos);
        EXPECT_EQ(View()->price_coin->amount, 700);
        // The show itself requests the advert for the double button, before anything is pressed.
        EXPECT_EQ(host.adLoads.back(), ui::OfferPlacements::kDoubleReward);
        StepFrames(20);  // the opening ends: the pending flag is cleared
        ASSERT_FALSE(pendingUi.pending.empty());
        EXPECT_FALSE(pendingUi.pending.back());
        // Fetched once, so that the second press below reaches the same object although the first
        // has already closed the dialog. No frame is stepped between the two presses.
        ui::OfflineBenefitsDialog* view = View();
        const std::string_view b = c.button;
        if (b == "take") view->OnConfirm();
        else if (b == "double") view->OnDouble();
        else view->OnMininmal();
        // A second press during the close is ignored.
        if (b == "take") view->OnConfirm();
        else if (b == "double") view->OnDouble();
        EXPECT_EQ(takes, c.takes);
        EXPECT_EQ(doubles, c.doubles);
        EXPECT_FALSE(UIUtil::IsOfflineBenefitsDialogVisible());
        EXPECT_EQ(Company().currentLevel, ++level);  // every close checks the level
        // Minimising saves slot 0, exactly once; taking and doubling save nothing.
        EXPECT_EQ(host.savedSlots, c.saved ? std::vector<int32_t>{0} : std::vector<int32_t>{});
        EXPECT_EQ(pendingUi.pending.back(), c.saved);  // a minimise leaves the HUD button
        // The close has just used up the level-up, so it is arranged again for the next case.
        AllowLevelUp();
    }
}

TEST_F(OfflineDialogTest, DoubleWithoutAnAdvertToastsAndTheConfirmTextChangesNothing) {
    int takes = 0, doubles = 0;
    Show(takes, doubles);
    // Gives the frame update its chance to tint the button, so the grey found at the end is a
    // decision and not merely the colour of creation.
    StepFrames(1);
    const std::string takeLabel = TextOf(View()->lb_Confirm);
    // The confirm text handed to the show call is not used; the label carries a text of its own.
    EXPECT_NE(takeLabel, "Take it");
    // No placement is ready, so the press is refused: the callback does not run and the window
    // stays open for another try.
    View()->OnDouble();
    EXPECT_EQ(doubles, 0);
    EXPECT_TRUE(UIUtil::IsOfflineBenefitsDialogVisible());
    EXPECT_TRUE(IsGrey(View()->sp_advert->GetColor()));
}

TEST_F(OfflineDialogTest, AShowDuringAGuideStepIsDroppedWithoutALogLineAndAClosingShowIsRefusedWithOne) {
    host.guideActive = true;
    int takes = 0, doubles = 0;
    {
        // Lives in its own block, so that it covers just the dropped show and not the later one,
        // which is expected to log.
        engine::LogCapture log;
        Show(takes, doubles);
        EXPECT_FALSE(UIUtil::IsOfflineBenefitsDialogVisible());
        // A dropped show must not leave the loading flag raised, or the shows after the guide
        // would be taken for duplicates of a load that is not running.
        EXPECT_FALSE(Reg().offlineDlgWrapper.loading);
        EXPECT_TRUE(log.Lines().empty());
    }
    host.guideActive = false;
    Show(takes, doubles);
    engine::LogCapture log;
    // The call before it has opened the dialog, so this one is a duplicate and is refused with a
    // log line.
    Show(takes, doubles);
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(OfflineDialogTest, ACloseWithNoDialogStillChecksTheLevelAndOpensADueSignInReward) {
    AllowLevelUp();
    ui::GuiManager gui;
    // The frame is registered so that there is something for the reward to open and for
    // IsFrameOpen to report on.
    gui.AddFrame(std::make_unique<ui::PlaceholderFrame>(ui::FrameIdTable::RewardClaim));
    host.gui = &gui;
    const int32_t level = Company().currentLevel;
    UIUtil::CloseOfflineBenefitsDialog();  // nothing due yet
    EXPECT_EQ(Company().currentLevel, level + 1);
    EXPECT_FALSE(gui.IsFrameOpen(ui::FrameIdTable::RewardClaim));
    // Written directly, past the level check, because the reward depends on the level as well as
    // on an entry marked as current.
    Company().currentLevel = 3;  // the sign-in reward's level
    model::CompanyController::SignInReward today;
    today.isCurrent = true;
    Controller().signInRewards = {today};
    UIUtil::CloseOfflineBenefitsDialog();
    EXPECT_TRUE(gui.IsFrameOpen(ui::FrameIdTable::RewardClaim));
    // gui is a local object, so the host has to let go of it before it is destroyed at the end of
    // the test.
    host.gui = nullptr;
}

// ---- free mana --------------------------------------------------------------------------

TEST_F(AdvertDialogsTest, FreeManaShowsTheFreeTextThenTheCountTheWaitAndNoneLeft) {
    // A static that every test in the process shares, so its value is kept here and written back
    // in the last line.
    const bool edition = config::BalanceTables::editionFlag;
    config::BalanceTables::editionFlag = true;  // a daily limit of 5
    // While today's free mana is still to be had, the button shows the free text, and both the
    // count and the advert mark are hidden.
    User().bTodayFreeManaGot = false;
    UIUtil::ShowAdv2ManaDialog("c", "m", "Watch", "No", {}, {});
    auto* view = Reg().adv2ManaWrapper.View<ui::FreeManaDialog>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->lb_Confirm), Text(ui::FreeManaDialog::kFreeKey));
    EXPECT_FALSE(view->lb_Times->gameObject().ActiveSelf());
    EXPECT_FALSE(view->sp_adv->gameObject().ActiveSelf());

    UIUtil::CloseShowAdv2ManaDialog();
    // Lets the first dialog finish closing before the same wrapper is asked to show again.
    StepFrames(20);
    User().bTodayFreeManaGot = true;
    User().timesLeftForAdv2Mana = 2;
    // An advert watched 120 seconds ago is past the wait, so the count is shown. The step with 20
    // seconds below leaves 40 to go, which puts the wait at 60 seconds.
    User().lastRewardAd4DiamondPlayTick = Now() - 120 * engine::DateTime::kTicksPerSecond;
    UIUtil::ShowAdv2ManaDialog("c", "m", "Watch", "No", {}, {});
    // Fetched again, because the earlier pointer belongs to the dialog that was closed.
    view = Reg().adv2ManaWrapper.View<ui::FreeManaDialog>();
    EXPECT_EQ(TextOf(view->lb_Confirm), "Watch");
    EXPECT_TRUE(view->sp_adv->gameObject().ActiveSelf());
    StepFrames(1);
    EXPECT_EQ(TextOf(view->lb_Times), "2/5");
    EXPECT_EQ(view->sp_adv->GetColor(), engine::Color::White());  // never tinted

    User().lastRewardAd4DiamondPlayTick = Now() - 20 * engine::DateTime::kTicksPerSecond;
    StepFrames(1);
    EXPECT_EQ(TextOf(view->lb_Times), Controller().AdvertCooldownText(ui::OfferPlacements::kMana));
    EXPECT_NE(TextOf(view->lb_Times).find("40"), std::string::npos);
    // With the 20 seconds already gone this makes 61, just past the wait, and the open dialog goes
    // back to the count by itself.
    Advance(41);
    StepFrames(1);
    EXPECT_EQ(TextOf(view->lb_Times), "2/5");
    // With the wait over and no turns left, the third text takes the place of the count.
    User().timesLeftForAdv2Mana = 0;
    StepFrames(1);
    EXPECT_EQ(TextOf(view->lb_Times), Text(ui::FreeManaDialog::kNoneLeftKey));
    config::BalanceTables::editionFlag = edition;
}

// ---- speed-up ---------------------------------------------------------------------------

class SpeedUpTest : public AdvertDialogsTest {
protected:
    ui::SpeedUpOfferDialog* View() { return Reg().speedUpDlgWrapper.View<ui::SpeedUpOfferDialog>(); }
};

TEST_F(SpeedUpTest, TimeLeftAndManaPriceFallWithTheClockAndStopAtZero) {
    AddRouteConfig(company_test::kRoute2);
    BuildConfig();
    Company().newRouteId = company_test::kRoute2;
    Company().newRouteStartTick = Now();
    // 3700 seconds are one hour, one minute and 40 seconds, hence the 01:01:40 below.
    Company().newRouteTotalSeconds = 3700;
    UIUtil::ShowSpeedUpDialog(ui::SpeedUpOfferDialog::kNewRoute, {}, {});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->SecondsLeft(), 3700);
    EXPECT_NE(TextOf(View()->lb_timeLeft).find("01:01:40"), std::string::npos);
    const int32_t firstPrice = View()->price_mana->amount;
    EXPECT_EQ(firstPrice, model::PBViewCompany::GetSpeedUpCost(3700));
    // 3700 less 1900 leaves 1800 seconds, shown as 00:30:00, and the price must have dropped along
    // with the time.
    Advance(1900);
    StepFrames(1);
    EXPECT_NE(TextOf(View()->lb_timeLeft).find("00:30:00"), std::string::npos);
    EXPECT_LT(View()->price_mana->amount, firstPrice);
    // 6900 seconds have now passed out of 3700. The plain difference would be -3200; time, text
    // and price all have to stop at zero instead.
    Advance(5000);  // long past the end: the company has not closed the dialog yet
    StepFrames(1);
    EXPECT_EQ(View()->SecondsLeft(), 0);
    EXPECT_NE(TextOf(View()->lb_timeLeft).find("00:00:00"), std::string::npos);
    EXPECT_EQ(View()->price_mana->amount, 0);
}

TEST_F(SpeedUpTest, ACardShowsTheCardMarkAndTrainingFollowsTheSelectedBook) {
    Company().trainBook1GameCoolDownStartTick = Now();
    // The two cooldowns differ, so the seconds alone tell which book the dialog has read.
    Company().trainBook1GameCoolDownSeconds = 100;
    Company().trainBook2GameCoolDownStartTick = Now();
    Company().trainBook2GameCoolDownSeconds = 200;
    for (int32_t book : {1, 2}) {
        for (int32_t cards : {0, 1}) {
            SCOPED_TRACE("book " + std::to_string(book) + ", cards " + std::to_string(cards));
            UIUtil::ResetDialogs();
            StepFrames(1);
            // With a dot, ui is an object of the fixture; before a double colon the same word
            // means the namespace, because C++ skips objects in that lookup.
            ui.selectedTrainingGame = book;
            User().saveTimeCard = cards;
            UIUtil::ShowSpeedUpDialog(ui::SpeedUpOfferDialog::kTraining, {}, {});
            ASSERT_NE(View(), nullptr);
            EXPECT_EQ(View()->SecondsLeft(), book == 1 ? 100 : 200);
            // The card mark and the advert price exclude each other: holding at least one card
            // shows the first and hides the second.
            EXPECT_EQ(View()->useSaveTimeCard->ActiveSelf(), cards > 0);
            EXPECT_EQ(View()->price_byAd->ActiveSelf(), cards == 0);
        }
    }
}

TEST_F(SpeedUpTest, ADoubleClickRunsEachCallbackOnceAndCloseRunsNone) {
    int adverts = 0, manas = 0;
    for (const char* button : {"advert", "mana", "close"}) {
        SCOPED_TRACE(button);
        UIUtil::ResetDialogs();
        StepFrames(1);
        adverts = manas = 0;
        UIUtil::ShowSpeedUpDialog(ui::SpeedUpOfferDialog::kNewRoute, [&] { ++adverts; }, [&] { ++manas; });
        // Held across both clicks, since the first one closes the dialog and the second is meant
        // to hit the same view.
        ui::SpeedUpOfferDialog* view = View();
        for (int click = 0; click < 2; ++click) {
            if (std::string_view(button) == "advert") view->OnConfirm();
            else if (std::string_view(button) == "mana") view->OnDouble();
            else view->OnClose();
        }
        EXPECT_EQ(adverts, std::string_view(button) == "advert" ? 1 : 0);
        EXPECT_EQ(manas, std::string_view(button) == "mana" ? 1 : 0);
        // Whichever button was used, the registry must be free again, or the next speed-up could
        // not be shown.
        EXPECT_TRUE(UIUtil::CanShowSpeedUpDialog());
    }
    EXPECT_EQ(host.adLoads.back(), ui::OfferPlacements::kSpeedUp);
}

// ---- flight event -----------------------------------------------------------------------

class FlightEventTest : public AdvertDialogsTest {
protected:
    ui::FlightEventDialog* View() { return Reg().myFlightEventWapper.View<ui::FlightEventDialog>(); }
    model::PBFlight flight;
};

TEST_F(FlightEventTest, AChoiceLeftAloneCountsTenDownAndRunsTheCrewCallbackOnce) {
    int crews = 0, manas = 0;
    // The mana callback comes before the crew callback in the argument list. When the time runs
    // out it is the second one that runs.
    UIUtil::ShowFlightEventDialog(flight, ui::FlightEventDialog::kDelayEvent, 0, [&] { ++manas; }, [&] { ++crews; });
    ASSERT_NE(View(), nullptr);
    // The choice pauses the game clock, yet its own countdown goes on, so the countdown cannot be
    // driven by that clock.
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_EQ(View()->gameObject().GetComponent<engine::Panel>()->Depth(), 110);
    EXPECT_EQ(TextOf(View()->lb_timeLeft), "10");
    std::vector<std::string> seen{"10"};
    // Allows eleven seconds at 60 frames each for a countdown of ten, and stops early once the
    // view is gone. The view is looked up again after the step, because that very frame may close
    // it.
    for (int frame = 0; frame < 11 * 60 && View(); ++frame) {
        StepFrames(1);
        if (View() && seen.back() != TextOf(View()->lb_timeLeft)) seen.push_back(TextOf(View()->lb_timeLeft));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(crews, 1);
    EXPECT_EQ(manas, 0);
    EXPECT_FALSE(clock.IsPaused());
    // Another second's worth of frames would bring out a callback that fires again after the
    // close.
    StepFrames(60);
    EXPECT_EQ(crews, 1);
}

TEST_F(FlightEventTest, AChoiceThatCannotBeShownLeavesTheClockRunning) {
    // Makes the template impossible to load, so the show fails.
    host.missing.insert(std::string(ui::AdvertDialogs::kFlightEventTemplate));
    UIUtil::ShowFlightEventDialog(flight, ui::FlightEventDialog::kDelayEvent, 0, {}, {});
    EXPECT_EQ(View(), nullptr);
    // The pause has to hang on a dialog that really appeared; otherwise there would be no button
    // or countdown left to end it.
    EXPECT_FALSE(clock.IsPaused());
}

TEST_F(FlightEventTest, TheResultNoticePausesNothingShowsItsFigureAndItsCloseResumesTheClock) {
    // detail is a piece of text the notice must contain. Left empty, it means that any text will
    // do, as long as there is some.
    struct Case {
        int32_t result;
        std::string detail;
    };
    for (const Case& c : {Case{2, "30"}, Case{1, ""}}) {
        SCOPED_TRACE(c.result);
        int acks = 0;
        // A result other than 0 gives the notice, which has one button and so needs one callback.
        UIUtil::ShowFlightEventDialog(flight, ui::FlightEventDialog::kDelayEvent, c.result, [&] { ++acks; });
        ASSERT_NE(View(), nullptr);
        EXPECT_FALSE(clock.IsPaused());
        EXPECT_FALSE(View()->countingDown);
        EXPECT_TRUE(View()->oneButtonGroup->ActiveSelf());
        const std::string detail = TextOf(View()->lb_timeLeft);
        if (!c.detail.empty()) EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
        else EXPECT_FALSE(detail.empty());
        // The notice did not pause the clock itself, so it is paused by hand to make the resume on
        // closing visible.
        clock.SetPaused(true);
        View()->OnAcknowledge();
        EXPECT_EQ(acks, 1);
        EXPECT_FALSE(clock.IsPaused());
    }
    // A close with nothing open leaves the clock alone.
    clock.SetPaused(true);
    // The acknowledge has already closed the last notice. A close that resumed regardless would
    // end a pause which some other part of the game had set.
    UIUtil::CloseFlightEventDialog();
    EXPECT_TRUE(clock.IsPaused());
    clock.SetPaused(false);
}

}  // namespace
}  // namespace advert_test
