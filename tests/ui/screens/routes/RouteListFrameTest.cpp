// The route list on a company built in code: its rows (the opening row last, numbered
// 99), the purchase of the next route through its confirm dialog, the refusals while a
// route is still opening and while coins are short, the last route bought, and the way
// into a route's detail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "ui/common/CommonUiFixture.h"
#include "model/company/CompanyFixture.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RouteScreenTesting.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace {

using company_test::kRoute;
using company_test::kRoute2;
using routes::RouteListFrame;
using ui::UIUtil;

// Takes the place of opening through the manager: it sets the active flag itself, without which
// the frame ignores its messages, and refreshes so that Rows() is filled before the first message.
class TestListFrame : public RouteListFrame {
public:
    using RouteListFrame::RouteListFrame;
    void Show() {
        isActive = true;
        Refresh(true);
    }
};

// Drives the frame by messages: Send() goes through the fixture's own dispatcher to the frame's
// handlers, and results are read from Rows(), the company record, the dialog and the toast. The
// company owns kRoute; kRoute2 is left to buy, at 2000 of its 5000 coins.
class RouteListFrameTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        ui::UiServices::SetHost(&host);

        AddRouteConfig(kRoute, 0, 0);
        AddRouteConfig(kRoute2, 2000, 60);
        AddObjectConfig(config::ids::kCheckInDesk);
        AddObjectConfig(config::ids::kBoardingGate);
        AddLevel(config::ids::kAirplane, 1, 10);  // 10 seats
        BuildConfig();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        AddRoute(kRoute);
        Company().cash = 5000;

        routes::world::SetController(&Controller());
        frame = std::make_unique<TestListFrame>(ui::FrameIdTable::RouteList);
        frame->RegisterHandlers(&dispatcher);
        frame->Show();
    }
    void TearDown() override {
        // The dispatcher is a member and outlives the frame, so the handlers have to come off
        // while the frame still exists.
        frame->UnRegisterHandlers(&dispatcher);
        frame.reset();
        routes::world::SetController(nullptr);
        UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    void Send(std::string_view name, int32_t value = 0) { route_testing::Send(dispatcher, name, value); }
    ui::CommonDialog* Dialog() { return UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }
    bool DialogOpen() { return UIUtil::Registry().cmnDlgWrapper.IsOpen(); }
    // An empty string means no toast, or one without a message label, so a match with a real text
    // also proves that a toast is up.
    std::string ToastText() {
        ui::ToastView* toast = UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    ui_test::TestHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
    ui::GuiMessageDispatcher dispatcher;
    std::unique_ptr<TestListFrame> frame;
};

// The test does not refresh the frame after OnConfirm(), so the second row shows that the purchase
// itself updated the list. Of 5000 coins 2000 are taken at the confirm, which leaves 3000. The new
// row is at index 1 but carries kOpeningRowPosition, not 2.
TEST_F(RouteListFrameTest, BuyingTheNextRouteConfirmsItsPriceThenOpensItAsTheLastRow99) {
    ASSERT_EQ(frame->Rows().size(), 1u);
    EXPECT_EQ(frame->Rows()[0].position, 1);
    EXPECT_EQ(frame->Rows()[0].routeType, kRoute);

    Send("AddNewRouteMsg");
    ASSERT_TRUE(DialogOpen());
    EXPECT_NE(Dialog()->State().message.find("2000"), std::string::npos);
    EXPECT_EQ(Company().cash, 5000);  // nothing paid before the confirm

    Dialog()->OnConfirm();
    EXPECT_EQ(Company().cash, 3000);
    EXPECT_EQ(Company().newRouteId, kRoute2);
    ASSERT_EQ(frame->Rows().size(), 2u);
    EXPECT_EQ(frame->Rows()[1].position, RouteListFrame::kOpeningRowPosition);
    EXPECT_EQ(frame->Rows()[1].routeType, kRoute2);
    EXPECT_TRUE(frame->Rows()[1].opening);
}

// Too few coins for the next route: no question that a yes could only be refused, but the
// company's coin-shortage offer; enough coins (exactly the price) ask, naming the route
// once, with a way to decline.
TEST_F(RouteListFrameTest, ShortOfCoinsTheNextRouteIsRefusedWithTheShortageOfferNotAQuestion) {
    // One coin below the price of 2000; the second half uses exactly 2000, so the pair pins the
    // limit from both sides.
    Company().cash = 1999;
    Send("AddNewRouteMsg");
    EXPECT_FALSE(DialogOpen());
    // Here ui is a member of the base fixture that collects coin offers, not the namespace. The
    // count must still be 1 after the second message, which asks instead of offering.
    ASSERT_EQ(ui.coinOffers.size(), 1u);
    EXPECT_EQ(ui.coinOffers[0].caption, Text("company.advert.coins.caption"));
    EXPECT_EQ(Company().cash, 1999);
    EXPECT_EQ(Company().newRouteId, 0);

    Company().cash = 2000;
    Send("AddNewRouteMsg");
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    const std::string& message = Dialog()->State().message;
    const std::string name = config::ConfigDatabase::Shared().GetRoute(kRoute2)->GetName();
    EXPECT_EQ(message, services::TextUtil::Format(Text("routes.list.buy_confirm"), {name, 2000}));
    // The route's name says "route to" itself; the question does not say it again.
    std::string lower = message;
    // Lower case lets the search find the phrase at the start of a sentence too, and the unsigned
    // char parameter keeps tolower() defined for bytes above 127. find and rfind agree when the
    // phrase occurs once, and also when it does not occur.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("route to"), lower.rfind("route to")) << message;
    EXPECT_TRUE(Dialog()->State().twoButtons);
    Dialog()->OnCancel();
    EXPECT_EQ(Company().cash, 2000);
    EXPECT_EQ(Company().newRouteId, 0);
}

TEST_F(RouteListFrameTest, WhileARouteOpensASecondPurchaseIsRefusedWithAToastAndChargesNothing) {
    // A third route is configured so that there is something left to buy; otherwise the refusal
    // could come from having no more routes.
    AddRouteConfig(20003, 500, 60);
    BuildConfig();
    Controller().StartNewRoute(kRoute2);
    ASSERT_EQ(Company().newRouteId, kRoute2);
    // Read after StartNewRoute(), so that whatever the first opening cost does not count. The
    // start tick is kept as well, to show that the refused purchase does not restart the running
    // opening.
    const int64_t cash = Company().cash;
    const int64_t start = Company().newRouteStartTick;

    Send("AddNewRouteMsg");
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(ToastText(), Text("routes.list.still_opening"));
    EXPECT_EQ(Company().cash, cash);
    EXPECT_EQ(Company().newRouteStartTick, start);
}

// What was checked when the dialog opened is out of date by the time of the confirm, so the
// purchase has to test for an opening route again before it takes coins.
TEST_F(RouteListFrameTest, AConfirmLeftOpenWhileARouteStartedOpeningBuysNothing) {
    Send("AddNewRouteMsg");
    ASSERT_TRUE(DialogOpen());
    Controller().StartNewRoute(kRoute2);  // bought elsewhere while the dialog waited
    const int64_t cash = Company().cash;
    Dialog()->OnConfirm();
    EXPECT_EQ(Company().cash, cash);
    EXPECT_EQ(ToastText(), Text("routes.list.still_opening"));
}

TEST_F(RouteListFrameTest, WithEveryRouteOwnedTheListSaysNoMoreRoutesAndShowsNoDialog) {
    // Owned straight away, without an opening phase, which leaves neither of the two configured
    // routes to buy. The change bypasses the frame, so the list is refreshed by hand.
    AddRoute(kRoute2);
    frame->Refresh(true);
    EXPECT_EQ(frame->Rows().size(), 2u);
    Send("AddNewRouteMsg");
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(ToastText(), Text("routes.list.no_more_routes"));
}

TEST_F(RouteListFrameTest, AnInactiveListIgnoresItsMessages) {
    frame->DeActive();
    Send("AddNewRouteMsg");
    EXPECT_FALSE(DialogOpen());
    // A refusal toast would also mean that the message had been handled, so its absence is checked
    // along with the dialog's.
    EXPECT_EQ(UIUtil::CurrentToast(), nullptr);
}

TEST_F(RouteListFrameTest, TappingARowNamesItsRouteForTheDetailScreenAndAnUnknownIdIsIgnored) {
    // A static member keeps its value between tests; starting from zero makes the check after the
    // unknown id meaningful.
    RouteListFrame::detailRouteType = 0;
    Send("ClickRouteMsg", 99999);
    EXPECT_EQ(RouteListFrame::detailRouteType, 0);
    Send("ClickRouteMsg", kRoute);
    EXPECT_EQ(RouteListFrame::detailRouteType, kRoute);
}

TEST_F(RouteListFrameTest, TheAddOnFigureIsTheTicketFigureTimesTheReviewBonus) {
    model::PBRoute& route = *Controller().FindRoute(kRoute);
    auto flight = std::make_unique<model::PBFlight>();
    flight->bActivated = true;
    route.flights.push_back(std::move(flight));
    route.todayPassengerCountLeft = 4;  // fewer to come than the 10 seats
    // With 4 passengers the ticket figure is 4 * 60 = 240 in each case. 8 good reviews of 10 give
    // a bonus of 15 and an add-on of 240 * 15 = 3600; 5 of 10 give none. 8 of 9 is a larger share
    // than 8 of 10 and still gives none, so the share alone does not decide.
    struct Case {
        int32_t good, total, bonus;
    } cases[] = {{8, 10, 15}, {5, 10, 0}, {8, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.good) + " of " + std::to_string(c.total));
        route.goodReviewCount = c.good;
        route.totalReviewCount = c.total;
        const routes::RouteIncomeFigures figures = routes::ComputeRouteIncome(Company());
        EXPECT_EQ(figures.ticket, 4 * 60);
        EXPECT_EQ(figures.addon, figures.ticket * c.bonus);
        EXPECT_EQ(figures.total, 4 * route.GetTicketPrice());
    }
    frame->Refresh(true);
    EXPECT_EQ(frame->RouteCountText(), services::TextUtil::Format(Text("routes.list.count"), {1}));
}

}  // namespace

namespace {

TEST_F(RouteListFrameTest, ThePriceRaiseCountsDownEachFrameAndItsEndClearsTheLabelAndTheMarks) {
    Company().raisePriceStartTick = Now();
    frame->Refresh(false);
    EXPECT_TRUE(frame->PriceMarkShown());
    frame->Update();
    const std::string first = frame->PriceRaisedText();
    EXPECT_EQ(first, services::TextUtil::Format(Text("routes.list.price_raised"), {Controller().RaisePriceSecondsLeft()}));
    Advance(10);
    frame->Update();
    EXPECT_NE(frame->PriceRaisedText(), first);

    // A zero start tick means that no raise is running. It is set before the callback, which has
    // to blank the text and hide the mark at once, without another Update().
    Company().raisePriceStartTick = 0;
    frame->OnRaisePriceCompleted();
    EXPECT_EQ(frame->PriceRaisedText(), "");
    EXPECT_FALSE(frame->PriceMarkShown());
}

}  // namespace
