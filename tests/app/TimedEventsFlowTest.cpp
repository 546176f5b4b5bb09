// The two timed events in the whole game, against the loopback server announcing both,
// by the mouse: the HUD shows both event buttons; the task board lists its open tasks, a
// claim pays tickets and marks the task in both events, the exchange buys a book and the
// edition's pilot (a second purchase of the pilot is refused and keeps the tickets); the
// flip board flips cards, turns the bonus cards of completed lines, deals anew after the
// third and pays the 50-flip milestone. Every change posts its request, and the replies
// overwrite the counters. Screenshots of both boards, probed by pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "OnlineGame.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Widget.h"
#include "net/WebApiProtocol.h"
#include "ui/common/UIUtil.h"
#include "ui/screens/events/FlipBoardFrame.h"
#include "ui/screens/events/FlipBoardWrapper.h"
#include "ui/screens/events/TaskTicketFrame.h"
#include "ui/screens/events/TaskTicketWrapper.h"
#include "ui/screens/hud/MainHudFrame.h"

namespace {

using online_game::OnlineGame;
using ui::FrameIdTable;
namespace api = net::api;

template <typename View>
View* ViewOf(int32_t frameId) {
    ui::UiFrame* frame = ui::GuiManager::OfUiRoot()->GetFrame(frameId);
    engine::GameObject* root = frame ? frame->Root() : nullptr;
    return root ? root->GetComponent<View>() : nullptr;
}

class TimedEventsFlow : public OnlineGame {
protected:
    static model::CompanyController& Controller() { return *core::GameHooks::Company(); }

    void AnnounceBothEvents() {
        const int64_t now = engine::DateTime::UnixSecondsNow();
        for (int event : {1, 2})
            server.SetEventTime(event, {{"start", std::to_string((now - 86400) * 1000)},
                                        {"end", (now + 2 * 86400) * 1000},
                                        {"subType", 1}});
        for (const char* name : {"tickets1", "available1", "used1", "stage1", "tickets2", "available2", "used2", "stage2"})
            server.SetCounter(name, 0);
    }

    // The colour a little inside the left edge of an object's widget, clear of its text.
    static engine::Rgba8 ColourAt(const engine::Image& image, engine::GameObject& object, float fromLeft = 6) {
        engine::Widget* widget = AimedWidget(object);
        if (!widget) return {};
        const engine::Vec2 centre = ScreenCentre(*widget);
        const int x = static_cast<int>(centre.x - widget->Width() * 0.5f + fromLeft);
        return image.At(x, kScreenHeight - static_cast<int>(centre.y));
    }
    static bool Near(engine::Rgba8 drawn, engine::Color wanted) {
        const engine::Rgba8 w = engine::Rgba8::From(wanted);
        return std::abs(drawn.r - w.r) < 25 && std::abs(drawn.g - w.g) < 25 && std::abs(drawn.b - w.b) < 25;
    }
    static std::string Colour(engine::Rgba8 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::vector<std::string> RowNames(const events::CommercialEventView& view) {
        std::vector<std::string> names;
        for (engine::GameObject* row : view.TaskRows()) names.push_back(row->Name());
        return names;
    }
    // The popup of what was gained takes a tap once it has stood for two seconds.
    void DismissRewardPopup() {
        if (!FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::PendingClose); }, 30)) return;
        Frames(130);
        MouseClickAt({kScreenWidth / 2.0f, kScreenHeight / 2.0f}, 20);
        ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::PendingClose); }, 60));
    }
    static int32_t TaskIdOf(engine::GameObject& row) { return row.GetComponent<ui::EventTaskItem>()->task.id; }
};

// The events are asked for when the HUD opens and again when the company level screen
// closes.
TEST_F(TimedEventsFlow, TheEventsAreAskedForAgainWhenTheCompanyLevelScreenCloses) {
    AnnounceBothEvents();
    BootWithTestServer();
    if (HasFatalFailure()) return;
    SkipGuides();
    ASSERT_TRUE(UntilAnswered(api::PathEventInfo));
    const size_t before = server.Seen(api::PathEventInfo).size();
    Gui().OpenFrame(FrameIdTable::CompanyLevel);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::CompanyLevel); }, 30));
    Frames(3);
    EXPECT_EQ(server.Seen(api::PathEventInfo).size(), before);
    Gui().CloseFrame(FrameIdTable::CompanyLevel);
    EXPECT_TRUE(UntilAnswered(api::PathEventInfo, before + 1));
}

TEST_F(TimedEventsFlow, BothBoardsByTheMouseWithTheServerHavingTheLastWord) {
    AnnounceBothEvents();
    BootWithTestServer();
    if (HasFatalFailure()) return;
    SkipGuides();
    Company().currentLevel = 3;
    ASSERT_TRUE(UntilAnswered(api::PathEventInfo));
    ASSERT_NE(Controller().FindTimedEvent(2), nullptr);
    hud::MainHudFrame::Instance()->RefreshCommerisalBtns();
    Frames(2);

    // ---- the HUD ----
    engine::GameObject* event1 = InFrame(FrameIdTable::MainHud, "Event1");
    engine::GameObject* event2 = InFrame(FrameIdTable::MainHud, "Event2");
    ASSERT_NE(event1, nullptr);
    ASSERT_NE(event2, nullptr);
    EXPECT_TRUE(event1->ActiveInHierarchy());
    EXPECT_TRUE(event2->ActiveInHierarchy());

    // ---- the task board ----
    MouseClick(*event1);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::TaskTicket); }, 30));
    Frames(3);
    auto* tickets = ViewOf<events::TaskTicketWrapper>(FrameIdTable::TaskTicket);
    ASSERT_NE(tickets, nullptr);
    // The tasks whose prerequisite is unclaimed wait.
    std::vector<int32_t> listed;
    for (engine::GameObject* row : tickets->TaskRows()) listed.push_back(TaskIdOf(*row));
    EXPECT_EQ(listed, (std::vector<int32_t>{23001, 23002, 23006, 23008, 23010}));
    {
        engine::Image shot = Screenshot("task_ticket_board");
        engine::GameObject* header = InFrame(FrameIdTable::TaskTicket, "Header");
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(Near(ColourAt(shot, *header, 30), engine::Color::Rgb255(0xb4, 0x5a, 0xb9)))
            << Colour(ColourAt(shot, *header, 30));
        // The claimable sign-in task's button is green; the advert task's is not.
        engine::GameObject* first = tickets->TaskRows().at(0);
        engine::GameObject* second = tickets->TaskRows().at(1);
        EXPECT_TRUE(Near(ColourAt(shot, *Named(*first, "Claim")), ui::EventTaskItem::kClaimColor))
            << Colour(ColourAt(shot, *Named(*first, "Claim")));
        EXPECT_FALSE(Near(ColourAt(shot, *Named(*second, "Claim")), ui::EventTaskItem::kClaimColor));
    }

    // A claim: one ticket here, the server already holds 199, and its reply wins.
    server.SetCounter("tickets1", 199);
    server.SetMode(api::PathEventCounterAdd, test_server::ServerMode::Stall);
    MouseClick(*Named(*tickets->TaskRows().at(0), "Claim"));
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 1);
    server.ClearModes();
    server.Release();
    ASSERT_TRUE(UntilAnswered(api::PathEventCounterAdd));
    const test_server::SeenRequest claim = server.Seen(api::PathEventCounterAdd).back();
    EXPECT_EQ(claim.Field(api::KeyCounterName), "tickets1");
    EXPECT_EQ(claim.Field(api::KeyAmount), "1");
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 200);
    EXPECT_EQ(User().commersialType1TaskDone, (std::vector<int32_t>{23001}));
    EXPECT_EQ(User().commersialType2TaskDone, (std::vector<int32_t>{23001}));
    // Only the view's event is paid: the flip board gained no flip ticket.
    EXPECT_EQ(Controller().FindTimedEvent(2)->available, 0);
    EXPECT_EQ(server.Seen(api::PathEventCounterAdd).size(), 1u);
    Frames(12);
    EXPECT_EQ(RowNames(*tickets).size(), 4u);

    // The exchange: a book for 5 tickets, then the edition's pilot for 100.
    const int32_t books = Company().trainBook1Count;
    MouseClick(*InFrame(FrameIdTable::TaskTicket, "Offer1"));
    EXPECT_EQ(Company().trainBook1Count, books + 1);
    ASSERT_TRUE(UntilAnswered(api::PathEventCounterSpend));
    EXPECT_EQ(server.Seen(api::PathEventCounterSpend).back().Field(api::KeyAmount), "5");
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 195);
    DismissRewardPopup();
    MouseClick(*InFrame(FrameIdTable::TaskTicket, "Offer2"));
    EXPECT_TRUE(Controller().IsCharacterEmployed(11065));
    ASSERT_TRUE(UntilAnswered(api::PathEventCounterSpend, 2));
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 95);
    // The pilot's greeting goes; a second purchase is refused and spends nothing.
    Frames(30);
    while (Gui().IsFrameOpen(FrameIdTable::Dialogue)) {
        Gui().CloseFrame(FrameIdTable::Dialogue);
        Frames(10);
    }
    ASSERT_TRUE(Gui().IsTopFrame(FrameIdTable::TaskTicket));
    MouseClick(*InFrame(FrameIdTable::TaskTicket, "Offer2"));
    Frames(5);
    EXPECT_EQ(Controller().FindTimedEvent(1)->tickets, 95);
    EXPECT_EQ(server.Seen(api::PathEventCounterSpend).size(), 2u);

    MouseClick(*InFrame(FrameIdTable::TaskTicket, "Close"));
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::TaskTicket); }, 30));
    // Back on the HUD at level 3, the day's sign-in board may be offered first.
    Frames(10);
    CloseOfferedSignInBoard();

    // ---- the flip board ----
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Event2"));
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::FlipBoard); }, 30));
    Frames(3);
    auto* board = ViewOf<events::FlipBoardWrapper>(FrameIdTable::FlipBoard);
    ASSERT_NE(board, nullptr);
    // The sign-in task was claimed on the other board.
    std::vector<int32_t> flipTasks;
    for (engine::GameObject* row : board->TaskRows()) flipTasks.push_back(TaskIdOf(*row));
    EXPECT_EQ(flipTasks, (std::vector<int32_t>{23002}));

    // A flip without a flip ticket spends nothing.
    MouseClick(*InFrame(FrameIdTable::FlipBoard, "Tab1"));
    ASSERT_TRUE(InFrame(FrameIdTable::FlipBoard, "Page1")->ActiveInHierarchy());
    const size_t spendsBefore = server.Seen(api::PathEventCounterSpend).size();
    MouseClick(*InFrame(FrameIdTable::FlipBoard, "Flip"));
    EXPECT_EQ(server.Seen(api::PathEventCounterSpend).size(), spendsBefore);
    EXPECT_NE(ui::UIUtil::CurrentToast(), nullptr);
    // The toast goes before the board is played.
    ASSERT_TRUE(FramesUntil([] {
        const ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast == nullptr || !toast->gameObject().ActiveInHierarchy();
    }, 600));

    // The developer panel's 100 flips: the server's count arrives with the reply.
    net::WebApiRequests::RequestAddEventCounter(2, 1, 100);
    ASSERT_TRUE(UntilAnswered(api::PathEventCounterAdd, 2));
    ASSERT_EQ(Controller().FindTimedEvent(2)->available, 100);

    engine::Random::Shared().Seed(35);
    events::FlipBoardFrame* frame = events::FlipBoardFrame::Instance();
    const int32_t energy = Company().energy;
    bool sawRowBonus = false, sawColumnBonus = false, sawNewDeal = false;
    int32_t ticketsFromCards = 0;
    for (int flip = 1; flip <= 50; ++flip) {
        SCOPED_TRACE("flip " + std::to_string(flip));
        ASSERT_TRUE(FramesUntil([&] { return !frame->isBusy; }, 600));
        // The busy overlay of the last flip's requests has gone.
        ASSERT_TRUE(FramesUntilInRealTime([] { return net::WebRequestMgr::Instance().InFlight() == 0; }, 20));
        Frames(2);
        const int32_t eventTickets = Controller().FindTimedEvent(2)->tickets;
        const std::vector<int32_t> before = User().commersialType2CardBoardStatus;
        MouseClick(*InFrame(FrameIdTable::FlipBoard, "Flip"), 2);
        // Each accepted flip spends one flip ticket on the server.
        ASSERT_TRUE(FramesUntilInRealTime([&] { return server.Seen(api::PathEventCounterSpend).size() == spendsBefore + flip; }, 20))
            << "the flip was not taken";
        ASSERT_TRUE(FramesUntil([&] { return !frame->isBusy; }, 600));
        const std::vector<int32_t>& after = User().commersialType2CardBoardStatus;
        int turnedUp = 0;
        for (int i = 0; i < 36; ++i) {
            if (before[i] == 1 || after[i] != 1) continue;
            ++turnedUp;
            if (model::CompanyController::IsBonusCard(i)) {
                (i >= 30 ? sawColumnBonus : sawRowBonus) = true;
                EXPECT_TRUE(board->Card(i)->frontShown) << "bonus card " << i;
            }
        }
        if (std::count(after.begin(), after.end(), 1) < std::count(before.begin(), before.end(), 1)) sawNewDeal = true;
        else EXPECT_GE(turnedUp, 1);
        ticketsFromCards += Controller().FindTimedEvent(2)->tickets - eventTickets;
    }
    EXPECT_TRUE(sawRowBonus);
    EXPECT_TRUE(sawColumnBonus);
    EXPECT_TRUE(sawNewDeal);
    EXPECT_GT(ticketsFromCards, 0);
    ASSERT_TRUE(FramesUntilInRealTime([] { return net::WebRequestMgr::Instance().InFlight() == 0; }, 30));
    // The replies: the server counted the 50 flips and the milestone.
    EXPECT_EQ(server.Counter("used2"), 50);
    EXPECT_EQ(server.Counter("available2"), 50);
    EXPECT_EQ(server.Counter("stage2"), 1);
    // Replies to parallel requests may come in any order; the next one brings the
    // server's counters whole.
    net::WebApiRequests::RequestAddEventCounter(2, 1, 100);
    ASSERT_TRUE(FramesUntilInRealTime([] { return net::WebRequestMgr::Instance().InFlight() == 0; }, 30));
    EXPECT_EQ(Controller().FindTimedEvent(2)->used, 50);
    EXPECT_EQ(Controller().FindTimedEvent(2)->available, 150);
    EXPECT_EQ(Controller().FindTimedEvent(2)->stage, 1);
    EXPECT_EQ(Controller().FindTimedEvent(2)->tickets, server.Counter("tickets2"));
    EXPECT_GE(Company().energy, energy + 100);
    DismissRewardPopup();
    {
        engine::Image shot = Screenshot("flip_board");
        // A face-up card is gold, a face-down one blue (or the bonus cards' purple).
        int up = -1, down = -1;
        for (int i = 0; i < 29; ++i) {
            if (model::CompanyController::IsBonusCard(i)) continue;
            (Controller().IsCardFaceUp(i) ? up : down) = i;
        }
        ASSERT_GE(up, 0);
        ASSERT_GE(down, 0);
        const engine::Rgba8 upColour = ColourAt(shot, *Named(board->Card(up)->gameObject(), "Bg"));
        EXPECT_TRUE(Near(upColour, ui::FlipCardItem::kFrontColor)) << Colour(upColour);
        const engine::Rgba8 downColour = ColourAt(shot, *Named(board->Card(down)->gameObject(), "Bg"));
        EXPECT_TRUE(Near(downColour, ui::FlipCardItem::kBackColor)) << Colour(downColour);
    }

    // The diamond exchange is confirmed by the server's balance (the server takes the 5
    // diamonds and pays 500 itself): exactly what it sends is left, whatever was held here.
    server.SetBalance(45, 8500);
    Controller().ExchangeDiamondsForCash(5, 500, 0);
    ASSERT_TRUE(UntilAnswered(api::PathSpendMana));
    EXPECT_EQ(User().mana, 40);
    EXPECT_EQ(Company().cash, 9000);
}

}  // namespace
