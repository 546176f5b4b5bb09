// The two timed-event boards on a company built in code, without a server: the running
// test at the window's edges and without a crew pair, the countdown's texts and the close
// at the end, the flip board's bonus flips, new deal and milestones on their timers, and
// the exchange's refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyServices.h"
#include "net/WebRequestMgr.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/common/items/EventTicketItems.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/events/FlipBoardFrame.h"
#include "ui/screens/events/FlipBoardWrapper.h"
#include "ui/screens/events/TaskTicketFrame.h"
#include "ui/screens/events/TaskTicketWrapper.h"

namespace events_testing {
namespace {

using events::FlipBoardFrame;
using events::FlipBoardWrapper;
using events::TaskTicketFrame;
using events::TaskTicketWrapper;

// The two frames are added by hand to a manager that is not started, so a test deals with just
// these boards. The manager owns them, and a test reaches the model through the company fixture.
class TimedEventsScreensTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        UseGameData();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        TaskTicketWrapper::Register();
        FlipBoardWrapper::Register();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        // The loader needs a template for each frame id before OpenFrame can build that board.
        gui->Loader().RegisterTemplate(ui::FrameIdTable::TaskTicket, std::string(TaskTicketWrapper::kFrameTableTemplate));
        gui->Loader().RegisterTemplate(ui::FrameIdTable::FlipBoard, std::string(FlipBoardWrapper::kFrameTableTemplate));
        // AddFrame takes ownership and returns the frame; the cast is exact because the object is
        // created as this type in the same statement.
        tickets = static_cast<TaskTicketFrame*>(gui->AddFrame(std::make_unique<TaskTicketFrame>(ui::FrameIdTable::TaskTicket)));
        flips = static_cast<FlipBoardFrame*>(gui->AddFrame(std::make_unique<FlipBoardFrame>(ui::FrameIdTable::FlipBoard)));
        // Replaces whatever settings an earlier test left on the shared instance.
        net::WebRequestMgr::Instance().SetSettings({});
    }
    void TearDown() override {
        // Replies still under way could reach the frames or the company, so they get up to 30
        // steps, half a second, to finish while both still exist. The limit keeps a stuck request
        // from hanging the run.
        for (int i = 0; i < 30 && net::WebRequestMgr::Instance().InFlight() > 0; ++i) Step();
        gui.reset();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // One pass is a sixtieth of a second, so Step(30) is half a second; the timings in the flip
    // tests count on this.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    // The clock's now as the server's Unix seconds.
    int64_t NowUnix() const { return (clock.GetNow().Ticks() - engine::DateTime::FromUnixSecondsLocal(0).Ticks()) / engine::DateTime::kTicksPerSecond; }
    // Appends to a copy of the present list and hands the whole back, so events announced before
    // stay running beside the new one; value_or covers the state in which no list has been set. As
    // the list is replaced, pointers from FindTimedEvent are to be fetched after this call.
    void Announce(int32_t event, int32_t subType, int64_t start, int64_t end) {
        std::vector<model::CommercialEventInfo> list = Controller().commercialEvents.value_or(std::vector<model::CommercialEventInfo>{});
        model::CommercialEventInfo info;
        info.eventIndex = event;
        info.subType = subType;
        info.startSeconds = start;
        info.endSeconds = end;
        list.push_back(info);
        Controller().ReplaceTimedEvents(list);
    }
    void OpenFlipBoard() {
        // The window reaches a minute back and three days ahead, so the steps of a test do not
        // come near either edge.
        Announce(2, 1, NowUnix() - 60, NowUnix() + 3 * 86400);
        // A failed assertion leaves only this helper, which is why callers look at HasFatalFailure
        // before they go on.
        ASSERT_TRUE(flips->IsRunning());
        gui->OpenFrame(ui::FrameIdTable::FlipBoard);
        Step(3);
        View().changeType(FlipBoardWrapper::kBoardPage);
    }
    // Valid only once the board is loaded, because the root is used without a check.
    FlipBoardWrapper& View() { return *flips->Root()->GetComponent<FlipBoardWrapper>(); }
    // A toast that is no longer active counts as none, so the text of an old message cannot
    // satisfy a check.
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->gameObject().ActiveInHierarchy() && toast->MessageLabel ? toast->MessageLabel->Text() : "";
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    services::Localization texts;
    ui_test::TestHost host;
    std::unique_ptr<ui::GuiManager> gui;
    // Borrowed from gui, which owns both frames; the pointers are not to be used after TearDown
    // resets it.
    TaskTicketFrame* tickets = nullptr;
    FlipBoardFrame* flips = nullptr;
};

TEST_F(TimedEventsScreensTest, AnEventRunsStrictlyInsideItsWindowAndOnlyWithACrewPair) {
    const int64_t now = NowUnix();
    // NowUnix drops fractions of a second, so the clock has to stand on a whole one; otherwise the
    // rows that start or end exactly now would miss the edge.
    ASSERT_EQ(engine::DateTime::FromUnixSecondsLocal(now).Ticks(), clock.GetNow().Ticks());
    struct Case {
        const char* name;
        int64_t start, end;
        bool running;
    };
    const Case cases[] = {
        {"starts exactly now", now, now + 100, false},
        {"ends exactly now", now - 100, now, false},
        {"inside", now - 1, now + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the window of the case before, as Announce would otherwise add a second event with
        // the same index.
        Controller().ReplaceTimedEvents({});
        Announce(2, 1, c.start, c.end);
        EXPECT_EQ(flips->IsRunning(), c.running);
    }
    // Subtype 5 has no crew pair: never running, and a later subtype 1 does not change
    // that while the frame lives.
    Announce(1, 5, now - 100, now + 100);
    EXPECT_FALSE(tickets->IsRunning());
    Controller().ReplaceTimedEvents({});
    Announce(1, 1, now - 100, now + 100);
    // The model takes the new event in, as the user's subtype below shows, but the frame keeps the
    // result it reached with subtype 5.
    EXPECT_FALSE(tickets->IsRunning());
    EXPECT_EQ(User().commersialType1SubType, 1);
}

TEST_F(TimedEventsScreensTest, TheCountdownNamesTheLargestUnitAndTheBoardClosesAtTheEnd) {
    struct Case {
        int64_t seconds;
        std::string text;
    };
    // From a day upwards two units are shown and the rest is dropped: 2 days, 3 hours and 59
    // seconds read as 2 days 3 hours, and exactly one day as 1 day 0 hours. Below a day there is
    // one unit, rounded down, so 61 s is 1 minute. Zero and negative times give an empty text.
    const Case cases[] = {
        {2 * 86400 + 3 * 3600 + 59, "2" + Text("event.timeleft.days") + "3" + Text("event.timeleft.hours")},
        {86400, "1" + Text("event.timeleft.days") + "0" + Text("event.timeleft.hours")},
        {3600 * 5 + 1, "5" + Text("event.timeleft.hours")},
        {61, "1" + Text("event.timeleft.minutes")},
        {59, "59" + Text("event.timeleft.seconds")},
        {0, ""},
        {-3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(events::CommercialEventView::TimeLeftText(c.seconds), c.text);
    }
    // The window ends in two seconds, which leaves time to open the board before the clock is
    // moved.
    Announce(1, 4, NowUnix() - 60, NowUnix() + 2);
    ASSERT_TRUE(tickets->IsRunning());
    // The variant follows the subtype of the announced event.
    EXPECT_EQ(tickets->GetTicketVariant(), 4);
    gui->OpenFrame(ui::FrameIdTable::TaskTicket);
    Step(3);
    ASSERT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::TaskTicket));
    // Lands on the end second itself, which no longer counts as running, so the board must close
    // by itself and say why.
    Advance(2);
    Step(4);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::TaskTicket));
    EXPECT_EQ(ToastText(), Text("event.ended"));
}

TEST_F(TimedEventsScreensTest, ALineTurnsItsBonusCardASecondLaterAndTheThirdDealsAnew) {
    OpenFlipBoard();
    if (HasFatalFailure()) return;
    // Without a flip ticket: a toast, nothing spent.
    flips->TryFlip();
    EXPECT_EQ(ToastText(), Text(FlipBoardFrame::kNoLotteryTicketKey));
    EXPECT_EQ(Controller().FindTimedEvent(2)->used, 0);

    // Rows 0 and 1 are done; card 15 alone is missing from row 2 and column 3.
    std::vector<int32_t>& status = User().commersialType2CardBoardStatus;
    // The 36 cards form six rows of six, with index = row * 6 + column. Column 5 and row 5 hold
    // the bonus cards: 17 belongs to row 2 and 33 to column 3. Column 3 consists of 3, 9, 15, 21
    // and 27, so turning 15 completes it together with row 2.
    status.assign(36, 0);
    for (int32_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 21, 27}) status[static_cast<size_t>(i)] = 1;
    // Shows the page again so that the cards follow the status written by hand.
    View().changeType(FlipBoardWrapper::kBoardPage);
    Controller().AddLotteryTickets(1);
    engine::Random::Shared().ScriptInts({0});  // the only face-down card left in both lines
    // Every main card but 15 of rows 2..4 and column 3 face down: pick the first, card 15.
    flips->TryFlip();
    // Ends the script right after the draw it was meant for, so that later draws are not fed from
    // it.
    engine::Random::Shared().ClearScript();
    // The status changes as soon as the flip is made; the card's turn on the screen follows over
    // the next frames.
    ASSERT_TRUE(status[15] == 1);
    Step(30);  // 0.5 s: the card has turned and paid; its lines' bonus cards are marked
    EXPECT_TRUE(status[17] == 1 && status[33] == 1);
    // Marked is not yet shown: the status already counts the bonus card while its view waits for
    // the timer.
    EXPECT_FALSE(View().Card(17)->frontShown);
    EXPECT_TRUE(flips->isBusy);
    Step(60);  // 1.5 s: both turned a second after the line
    EXPECT_TRUE(View().Card(17)->frontShown);
    EXPECT_TRUE(View().Card(33)->frontShown);
    // Four bonus cards are up (rows 0, 1, 2 and column 3): the deal comes 2 s after.
    EXPECT_TRUE(flips->isResetting);
    Step(30);  // 2.0 s
    // Checked half a second before the deal is due, so a deal that comes too early fails here.
    EXPECT_EQ(status[17], 1);
    Step(30);  // 2.5 s: dealt anew, every card down, flips still wait
    EXPECT_EQ(std::count(status.begin(), status.end(), 1), 0);
    EXPECT_FALSE(View().Card(17)->frontShown);
    EXPECT_TRUE(flips->isBusy);
    Step(60);  // 3.5 s
    EXPECT_TRUE(flips->isBusy);
    Step(30);  // 4.0 s: 1.5 s after the deal
    EXPECT_FALSE(flips->isBusy);
    EXPECT_FALSE(flips->isResetting);
}

TEST_F(TimedEventsScreensTest, FlipsPayTheirMilestonesOneAtATimeAndTheBarStopsAt300) {
    OpenFlipBoard();
    if (HasFatalFailure()) return;
    const int32_t energy = Company().energy;
    const int32_t dice = Company().remoteDice;
    model::CommercialEventInfo& event = *Controller().FindTimedEvent(2);
    // Plenty of tickets, so that no flip below is refused for want of one and the stage depends on
    // the count alone.
    event.available = 1000;
    // The next flip makes 50, which reaches the first milestone: stage 1 and 100 energy.
    event.used = 49;
    ASSERT_TRUE(flips->UseLotteryTickets());
    EXPECT_EQ(event.stage, 1);
    EXPECT_EQ(Company().energy, energy + 100);
    // A server reply put the count past two unpaid thresholds: one per flip.
    event.used = 320;
    // The count is now past both remaining milestones, yet this flip pays only the second, with 10
    // dice; the third waits for the next flip.
    ASSERT_TRUE(flips->UseLotteryTickets());
    EXPECT_EQ(event.stage, 2);
    EXPECT_EQ(Company().remoteDice, dice + 10);
    ASSERT_TRUE(flips->UseLotteryTickets());
    EXPECT_EQ(event.stage, 3);
    // No stage follows the third, so further flips leave it at 3.
    ASSERT_TRUE(flips->UseLotteryTickets());
    EXPECT_EQ(event.stage, 3);
    // The width is the count plus 5, with the count held at 300: 150 gives 155, while 301 and 900
    // both give 305.
    for (auto [flipsMade, width] : {std::pair{0, 5}, {150, 155}, {300, 305}, {301, 305}, {900, 305}})
        EXPECT_EQ(FlipBoardWrapper::UsedBarWidth(flipsMade), width) << flipsMade;
}

TEST_F(TimedEventsScreensTest, TheExchangeRefusesWithoutSpendingAndCapsBooks) {
    OpenFlipBoard();
    if (HasFatalFailure()) return;
    View().changeType(FlipBoardWrapper::kExchangePage);
    model::CommercialEventInfo& event = *Controller().FindTimedEvent(2);
    // Slot 4 of the exchange offers the books and slot 5 a crew member.
    auto* book = View().rewards[4]->GetComponent<ui::TicketShopItem>();
    ASSERT_NE(book, nullptr);
    // One ticket short.
    event.tickets = 79;
    EXPECT_FALSE(book->Buy());
    EXPECT_EQ(ToastText(), Text(ui::TicketShopItem::kNotEnoughKey));
    EXPECT_EQ(event.tickets, 79);
    // 2000 books onto 100 leave 999.
    Company().trainBook1Count = 100;
    event.tickets = 1000;
    // 100 + 2000 would be 2100, but the stock is held at 999. The price is still taken once and in
    // full.
    book->offer.rewardAmount = 2000;
    EXPECT_TRUE(book->Buy());
    EXPECT_EQ(Company().trainBook1Count, 999);
    EXPECT_EQ(event.tickets, 920);
    // A crew member without a record cannot be hired: the tickets stay.
    auto* crew = View().rewards[5]->GetComponent<ui::TicketShopItem>();
    // Above the crew member's price of 4000, so the refusal can only come from the missing record.
    event.tickets = 5000;
    // For a crew offer rewardAmount is the id of the person, not a quantity.
    crew->offer.rewardAmount = 99999;
    EXPECT_FALSE(crew->Buy());
    EXPECT_EQ(event.tickets, 5000);
    EXPECT_EQ(ToastText(), Text(ui::TicketShopItem::kNotHireableKey));
    // The edition's pilot, then again: already hired, tickets kept.
    crew->offer.rewardAmount = 11069;
    EXPECT_TRUE(crew->Buy());
    EXPECT_EQ(event.tickets, 1000);
    // The 1000 tickets left would not pay the price of 4000 either, yet the toast speaks of
    // ownership: that test comes before the one for the tickets.
    EXPECT_FALSE(crew->Buy());
    EXPECT_EQ(event.tickets, 1000);
    EXPECT_EQ(ToastText(), Text(ui::TicketShopItem::kAlreadyOwnedKey));
}

TEST_F(TimedEventsScreensTest, ATaskIsClaimableAtItsTargetAndALowRewardKindOnlyMarksIt) {
    Announce(1, 1, NowUnix() - 60, NowUnix() + 86400);
    ASSERT_TRUE(tickets->IsRunning());
    gui->OpenFrame(ui::FrameIdTable::TaskTicket);
    Step(3);
    auto& view = *tickets->Root()->GetComponent<TaskTicketWrapper>();
    ui::EventTaskItem* adverts = view.TaskRows().at(1)->GetComponent<ui::EventTaskItem>();
    // Ties the row to its task, so a changed order of tasks fails here and not in the counts
    // below.
    ASSERT_EQ(adverts->task.id, 23002);
    // The target is 5: one below it is not claimable, reaching or passing it is.
    for (auto [watched, claimable] : {std::pair{4, false}, {5, true}, {6, true}}) {
        SCOPED_TRACE(watched);
        User().advTimesToday = watched;
        // The count was changed directly in the user record, so the row has to be told to read it
        // again.
        adverts->RefreshTask();
        EXPECT_EQ(adverts->claimable, claimable);
    }
    // A reward kind of 3 or below marks the task claimed and pays nothing.
    struct EventOneRunning : company_test::RecordingUi {
        bool IsTicketEventOpen() const override { return true; }
    } running;
    // Set only around the click and then replaced by the fixture's own object, because running is
    // local and the service must not point to it once the test ends.
    model::CompanyServices::SetUi(&running);
    adverts->task.rewardKind = 3;
    adverts->OnClick();
    model::CompanyServices::SetUi(&ui);
    // The id is recorded although the ticket count stays at 0, and claimable goes off so that the
    // row cannot be claimed twice.
    EXPECT_EQ(User().commersialType1TaskDone, (std::vector<int32_t>{23002}));
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 0);
    EXPECT_FALSE(adverts->claimable);
}

TEST_F(TimedEventsScreensTest, ACardTurnedBackByANewDealPaysNothing) {
    OpenFlipBoard();
    if (HasFatalFailure()) return;
    model::CommercialEventInfo& event = *Controller().FindTimedEvent(2);
    // Set before the page is shown again, because the card takes its kind from the board at that
    // point.
    User().commersialType2CardBoard[0] = 2;  // 20 tickets
    View().changeType(FlipBoardWrapper::kBoardPage);
    ui::FlipCardItem* card = View().Card(0);
    card->FlipToFront();
    Step(30);
    EXPECT_EQ(event.tickets, 20);
    card->FlipToBack();
    // As long a wait as for the first turn, so a payment made on every turn would have arrived and
    // shown as 40.
    Step(30);
    EXPECT_EQ(event.tickets, 20);
    EXPECT_FALSE(card->frontShown);
}

// Each board's claim flies its own ticket: the flip board's icon, not the task board's.
TEST_F(TimedEventsScreensTest, EachBoardsTaskClaimFliesItsOwnTicket) {
    // A host that reports the airport scene as the current state. Its loads list shows which icon
    // the claim asked for.
    struct InTheAirport : ui_test::TestHost {
        int32_t CurrentStateId() const override { return core::StateIds::kScene; }
    } airport;
    // The replacement host needs the same manager, since screens reach their frames through the
    // host.
    airport.gui = gui.get();
    ui::UiServices::SetHost(&airport);
    // The ticket event runs beside the flip event, so a claim that mixed up the two would find the
    // other board running and show its icon.
    Announce(1, 1, NowUnix() - 60, NowUnix() + 86400);
    OpenFlipBoard();
    if (HasFatalFailure()) return;
    View().changeType(FlipBoardWrapper::kTaskPage);
    Step(3);
    ASSERT_FALSE(View().TaskRows().empty());
    ui::EventTaskItem* row = View().TaskRows().front()->GetComponent<ui::EventTaskItem>();
    ASSERT_NE(row, nullptr);
    // The mode equals the event index of the flip board, 2, and tells the row which board it
    // serves.
    EXPECT_EQ(row->mode, 2);
    row->claimable = true;
    // Above 3, because kinds of 3 and below only mark the task and pay nothing that could fly.
    row->task.rewardKind = 4;
    row->task.rewardAmount = 2;
    row->OnClick();
    Step(3);
    // Put back before the checks, because airport is local and the service must not keep a pointer
    // to it.
    ui::UiServices::SetHost(&host);
    EXPECT_NE(std::find(airport.loads.begin(), airport.loads.end(), std::string(ui::RewardEffects::kFlipTicketIcon)),
              airport.loads.end());
    // rfind with position 0 can match only at the start, so this is a prefix test: no load may
    // begin like a task board ticket icon.
    for (const std::string& load : airport.loads)
        EXPECT_EQ(load.rfind(std::string(ui::RewardEffects::kTicketIconPrefix), 0), std::string::npos) << load;
}

}  // namespace
}  // namespace events_testing
