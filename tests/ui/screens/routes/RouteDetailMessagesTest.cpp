// The route detail inside a frame manager, with a recording stand-in for its view: the
// view calls its messages make, the paid and the advert upgrade, recruiting into the
// route, the explanations, the staff detail and city board it opens, the subscriptions
// it holds only while open, the repair speed-up offer and the depth over the city board.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/BalanceTables.h"
#include "config/FixedIds.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/PlaceholderFrames.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RoutesRegistration.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using company_test::kRoute2;
using routes::RouteDetailFrame;
using services::TextUtil;
using ui::FrameIdTable;

// Runs the route detail in a real GuiManager while a ViewRecorder takes the place of its view, so
// that what reaches the view can be compared as a list of strings. Open gives the frame a new
// recorder and opens it; Send posts a message and runs an update; the recorder appends to the
// calls list, and TakeCalls hands that list over and empties it. Tests therefore take the calls of
// the opening before the step they check. Advert requests are answered by a TestAdHost, which
// keeps the reward until a test releases it.
constexpr int kFairPilot = 11004;  // quality 1
// Goes into attr4Value of airplane level 1 and comes back as the airplane's share in the safety
// explanation.
constexpr int kAirplaneRisk = 7;

// Writes down every call by name that reaches the view: "Name", "Name(7)", "Name(true)".
class ViewRecorder : public engine::Behaviour {
public:
    // Static because Open makes a new recorder, whereas the list belongs to the fixture. TearDown
    // sets it to null before the list dies, and a call that arrives after that is dropped.
    static inline std::vector<std::string>* calls = nullptr;
    // The argument becomes part of the string when it is a bool or an int. Anything else leaves
    // the bare name, so a string without brackets does not prove that there was no argument.
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        std::string call(name);
        if (const bool* flag = arg.Get<bool>()) call += *flag ? "(true)" : "(false)";
        else if (const int* number = arg.Get<int>()) call += "(" + std::to_string(*number) + ")";
        if (calls) calls->push_back(call);
        return true;
    }
};

// The advert manager's player, with skip tickets so that a request asks first; the
// test answers for the player.
class TestAdHost : public net::AdHost {
public:
    model::PBViewUser* player = nullptr;
    // Held back so that a test can let the reward arrive when it wants, even after the frame has
    // closed.
    std::vector<Action> useTicket;
    model::PBViewUser* Player() override { return player; }
    void SavePlayer() override {}
    // Keeps the action for using a ticket and drops the other one, so a test cannot play a
    // declined dialog.
    bool ShowSkipAdDialog(Action use, Action) override {
        useTicket.push_back(std::move(use));
        return true;
    }
    void ShowToast(std::string_view) override {}
    std::string Text(std::string_view key) const override { return std::string(key); }
};

class RouteDetailMessagesTest : public company_test::CompanyTest {
protected:
    // The GuiManager exists before the host that points to it is installed, the configs are
    // complete before BuildConfig, and routes::world has its controller before the frame is added.
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        engine::GameObject* uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ViewRecorder::calls = &calls;

        config::RouteConfig& config = AddRouteConfig(kRoute);
        config.flightPrices = {100, 200, 300, 400, 500};
        config.flightUnlockLevels = {1, 1, 1, 1, 1};
        AddRouteConfig(kRoute2);
        for (int slot = 1; slot <= 3; ++slot) AddLevel(config::ids::kFoodSlotBase + slot, 1);
        AddLevel(config::ids::kAirplane, 1).attr4Value = kAirplaneRisk;
        // Reaching level 2 costs 300. Level 3 costs the same, but its last argument asks for
        // company level 4, which the level 2 company set up here does not have.
        AddLevel(config::ids::kAirplane, 2, 0, 0, 300);
        AddLevel(config::ids::kAirplane, 3, 0, 0, 300, 4.0f);
        AddPerson(kPilot, model::PBViewEmployee::kPilot).bCanSearch = true;
        AddPerson(kPilot2, model::PBViewEmployee::kPilot).bCanSearch = true;
        config::PeopleConfig& fair = AddPerson(kFairPilot, model::PBViewEmployee::kPilot);
        fair.quality = 1;
        fair.bCanSearch = true;
        fair.strength = 30;
        AddPerson(kAttendant, model::PBViewEmployee::kAttendant).bCanSearch = true;
        BuildConfig();
        AddRoute(kRoute);
        AddRoute(kRoute2);
        Company().cash = 5000;
        Company().currentLevel = 2;
        routes::world::SetController(&Controller());

        // The manager owns the frame; this pointer is good until gui is reset in TearDown.
        frame = static_cast<RouteDetailFrame*>(gui->AddFrame(std::make_unique<RouteDetailFrame>(FrameIdTable::RouteDetail)));
        // Placeholders for the two screens that the detail opens, so that a test can ask the
        // manager whether they are open.
        gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(FrameIdTable::CityBoard));
        gui->AddFrame(std::make_unique<ui::placeholder::StaffDetailFrame>(FrameIdTable::StaffDetail));
        // Static, so a value from an earlier test would still be there.
        RouteDetailFrame::staffDetailCharacterId = 0;
    }
    // The manager goes first, while the company and the recorder's list that its frame uses still
    // exist. The advert host, the reward steps and the frame classes live outside the fixture and
    // would carry over into the next test if they were not cleared.
    void TearDown() override {
        gui.reset();
        ViewRecorder::calls = nullptr;
        net::AdManager::Instance().SetHost(nullptr);
        net::AdManager::ClearRewardSteps();
        ui::UiBuilder::ResetFrameClasses();
        routes::world::SetController(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    // Opens the frame on the route with a fresh recording view.
    void Open(int32_t route = kRoute) {
        // A closed frame has no root, so an opening needs a new view. The root and the route are
        // set before OpenFrame because the opening already uses both.
        engine::GameObject* view = engine::GameObject::Create("RouteDetailView");
        view->AddComponent<ViewRecorder>();
        view->AddComponent<engine::Panel>();
        frame->SetRoot(view);
        frame->routeType = route;
        gui->OpenFrame(FrameIdTable::RouteDetail);
        gui->Update();
    }
    void Close() {
        gui->CloseFrame(FrameIdTable::RouteDetail);
        gui->Update();
    }
    // Runs one update after the post, so the message and the view calls it causes are done on
    // return.
    void Send(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        gui->Dispatcher().PostMessage(std::move(message));
        gui->Update();
    }
    // The calls made since the last look.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    // Looks without emptying the list, for a step where one call among others matters.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    model::PBRoute& Route() { return *Controller().FindRoute(kRoute); }
    // CreateFlight hands back a flight that is not yet on the route; it goes on here without a
    // payment. The returned reference stays good when more flights are added, because the vector
    // holds pointers.
    model::PBFlight& AddFlight(bool on) {
        std::unique_ptr<model::PBFlight> flight = Controller().CreateFlight(Route());
        flight->bActivated = on;
        Route().flights.push_back(std::move(flight));
        return *Route().flights.back();
    }
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    ui_test::TestHost host;
    services::Localization texts;
    std::unique_ptr<ui::GuiManager> gui;
    RouteDetailFrame* frame = nullptr;
    std::vector<std::string> calls;
};

// ---- opening ------------------------------------------------------------------------------

TEST_F(RouteDetailMessagesTest, OpeningAsksTheViewForInitAndKeepsTheChildTheOpenerChose) {
    frame->selectedChild = config::ids::kAttendants;
    Open();
    EXPECT_EQ(frame->selectedChild, config::ids::kAttendants);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Init"});
    // Leaves the panel's open state set at the close, so the reopening below shows whether it is
    // forgotten.
    Send("AdjustFlightsMsg");  // closed with the flight panel open
    Close();
    EXPECT_EQ(frame->selectedChild, 0);
    Open();
    EXPECT_EQ(frame->selectedChild, config::ids::kAirplane);
    // The new view's panel is closed: asking for it opens it.
    TakeCalls();
    Send("AdjustFlightsMsg");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShowAdjustsFlight"});
}

TEST_F(RouteDetailMessagesTest, TheRepairSpeedUpIsOfferedOnlyForTheRouteInRepair) {
    Company().routeInRepair = kRoute2;
    Open(kRoute);
    // Another route is in repair, so there is no offer and the kind stays 0.
    EXPECT_EQ(Controller().speedUpKind, 0);
    Close();
    Company().routeInRepair = kRoute;
    Open(kRoute);
    EXPECT_EQ(Controller().speedUpKind, model::CompanyController::kSpeedUpRepair);
}

TEST_F(RouteDetailMessagesTest, OverAnOpenCityBoardTheFrameIsRaisedOnce) {
    Open();
    EXPECT_EQ(frame->RootPanelDepth(), 0);
    Close();
    gui->OpenFrame(FrameIdTable::CityBoard);
    gui->Update();
    Open();
    EXPECT_EQ(frame->RootPanelDepth(), RouteDetailFrame::kOverCityBoardDepth);
    // Activated again later (a refresh of the open frames): not raised a second time.
    gui->RefreshOpenFrames();
    gui->Update();
    // A second raise would add up to more than the constant.
    EXPECT_EQ(frame->RootPanelDepth(), RouteDetailFrame::kOverCityBoardDepth);
}

// ---- subscriptions ------------------------------------------------------------------------

TEST_F(RouteDetailMessagesTest, WhileOpenTheEnabledFlightsAndTheCashAreWatchedAndClosingLeavesNoHandler) {
    model::PBFlight& on = AddFlight(true);
    model::PBFlight& off = AddFlight(false);
    // Others may listen to the cash as well, so the checks count relative to this number.
    const size_t cashHandlers = Company().OnCashChange.Count();
    Open();
    // Opened twice without a close in between: still one subscription each.
    frame->WatchRoute();
    EXPECT_EQ(on.OnStatusChange.Count(), 1u);
    EXPECT_EQ(off.OnStatusChange.Count(), 0u);
    EXPECT_EQ(Company().OnCashChange.Count(), cashHandlers + 1);
    TakeCalls();
    on.OnStatusChange.Raise();
    Company().OnCashChange.Raise();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"RefreshFlight", "OnCashChange"}));

    // Browsing to another route moves the subscriptions with it.
    Send("NextRouteMsg");
    EXPECT_EQ(frame->routeType, kRoute2);
    // kRoute2 has no flights, so the flight subscription ends, while the cash keeps a single
    // handler.
    EXPECT_EQ(on.OnStatusChange.Count(), 0u);
    EXPECT_EQ(Company().OnCashChange.Count(), cashHandlers + 1);
    EXPECT_TRUE(Called("Init"));

    Close();
    EXPECT_EQ(Company().OnCashChange.Count(), cashHandlers);
    TakeCalls();
    Company().OnCashChange.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST_F(RouteDetailMessagesTest, TheFoodStorageIsWatchedOnlyWhileTheFoodListIsOpen) {
    const size_t handlers = Company().OnFoodStorageChange.Count();
    Open();
    Send("ClickFoodSlotMsg", 1);
    Send("ClickFoodSlotMsg", 2);  // a second slot while open: still one subscription
    EXPECT_EQ(Company().OnFoodStorageChange.Count(), handlers + 1);
    TakeCalls();
    // The food id goes with the event but does not reach the view: the call is recorded without a
    // number.
    Company().OnFoodStorageChange.Raise(company_test::kFood);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"RefreshFoodStorage"});

    Send("ConfirmChooseFoodMsg");
    EXPECT_EQ(Company().OnFoodStorageChange.Count(), handlers);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"HideFoodStorage2Choose", "RefreshSelectedFood", "RefreshTicketPrice"}));

    // Closed with the list open: the subscription goes with it.
    Send("ClickFoodSlotMsg", 1);
    Close();
    EXPECT_EQ(Company().OnFoodStorageChange.Count(), handlers);
}

// ---- view calls of the messages -----------------------------------------------------------

TEST_F(RouteDetailMessagesTest, MessagesAskTheViewForTheirOperations) {
    struct Case {
        std::string_view message;
        int32_t value;
        std::vector<std::string> expected;
    };
    // The cases run in order on one open frame and build on each other. The flight panel opened by
    // the first AdjustFlightsMsg stays open until the confirm, so the second one is silent.
    // EnableFlightMsg flips the flight added below, which is why the first confirm also sends
    // RefreshFlight; the second confirm finds no difference and leaves it out.
    const Case cases[] = {
        {"SelectConfigChildMsg", config::ids::kSeats, {"SelectChild(12002)"}},
        {"SelectConfigChildMsg", 99, {}},
        {"ClickItemObjMsg", 0, {"ShowItemDetail(false)"}},
        {"ClickNextItemObjMsg", 0, {"ShowItemDetail(true)"}},
        {"CloseItemObjMsg", 0, {"HideItemDetail"}},
        {"ClickMainParameterMsg", 3, {"ShowExplain(3)"}},
        {"SwitchCrewTabMsg", 1, {"SwitchCrewTab"}},
        {"TryAssiginStaffMsg", 0, {"ShowCrew2Choose"}},
        {"CancelChooseCrewMsg", 0, {"HideCrew2Choose"}},
        {"CloseRecruitMsg", 0, {"CloseRecruit"}},
        {"ClickFlightMsg", 0, {}},
        {"TrainStaffMsg", 0, {}},
        {"AdjustFlightsMsg", 0, {"ShowAdjustsFlight"}},
        {"AdjustFlightsMsg", 0, {}},  // open already: the toggle is not sent again
        {"EnableFlightMsg", 0, {"RefreshAdjustFlightStrings"}},
        {"ConfirmAdjustFlightsMsg", 0, {"ShowAdjustsFlight", "RefreshNoCrewWarning", "RefreshFlight"}},
        {"AdjustFlightsMsg", 0, {"ShowAdjustsFlight"}},
        {"ConfirmAdjustFlightsMsg", 0, {"ShowAdjustsFlight", "RefreshNoCrewWarning"}},  // nothing changed
        {"CloseAdjustFlightsMsg", 0, {}},  // closed already
        {"AddNewFlightMsg", 0, {"OnCashChange", "Init"}},  // paying for it moved the cash
    };
    AddFlight(false);
    Open();
    for (const Case& c : cases) {
        // Drops the calls of the case before, as the comparison below leaves them in the list.
        TakeCalls();
        Send(c.message, c.value);
        EXPECT_EQ(calls, c.expected) << c.message;
    }
    // A closed frame makes no view for calls that come late (a dialog answer, another
    // screen's refresh).
    Close();
    TakeCalls();
    frame->RefreshSelectedCrew();
    frame->RefreshSelectedFood();
    EXPECT_EQ(frame->Root(), nullptr);
    EXPECT_TRUE(calls.empty());
}

// ---- upgrades -----------------------------------------------------------------------------

TEST_F(RouteDetailMessagesTest, APaidUpgradeRaisesTheChildTellsTheViewAndSavesAndARefusalChangesNothing) {
    Open();
    const int saved = saves.Count("user");
    TakeCalls();
    Send("UpgradeConfigChildObjMsg");
    EXPECT_EQ(Route().airplaneLevel, 2);
    EXPECT_EQ(Company().cash, 4700);
    EXPECT_EQ(ToastText(), Text("routes.detail.upgrade_done"));
    // The payment comes before the upgrade, hence OnCashChange first; 5000 - 300 gives the 4700
    // above.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnCashChange", "OnChildUpgraded(12001)"}));
    EXPECT_GT(saves.Count("user"), saved);

    struct Refusal {
        const char* what;
        int airplaneLevel;
        int cash;
    };
    // The cash is short of the 300 in the first row and ample in the other two, so those are
    // refused for the level alone.
    const Refusal refusals[] = {
        {"cash short", 1, 100},
        {"company level too low", 2, 5000},  // level 3 needs company level 4
        {"highest level", 3, 5000},
    };
    for (const Refusal& r : refusals) {
        Route().airplaneLevel = r.airplaneLevel;
        // Writing the field raises no OnCashChange, so the empty list below speaks for the refusal
        // alone.
        Company().cash = r.cash;
        const int before = saves.Count("user");
        Send("UpgradeConfigChildObjMsg");
        EXPECT_EQ(Route().airplaneLevel, r.airplaneLevel) << r.what;
        EXPECT_EQ(Company().cash, r.cash) << r.what;
        EXPECT_TRUE(TakeCalls().empty()) << r.what;
        EXPECT_EQ(saves.Count("user"), before) << r.what;
    }
}

TEST_F(RouteDetailMessagesTest, TheFreeUpgradeAdvertUpgradesWithoutPayingMarksTheDayAndAlwaysHidesTheButton) {
    routes::RegisterRouteScreens();
    TestAdHost adHost;
    adHost.player = &User();
    User().skipAdTicket = 3;
    net::AdManager::Instance().SetHost(&adHost);
    Company().cash = 100;  // the paid upgrade is out of reach
    User().freeUpgradeUsedToday = 0;
    Open();
    TakeCalls();

    Send("UpgradeConfigChildObjFreeMsg");
    // The request has so far done no more than store the action; the upgrade waits for the call
    // below.
    ASSERT_EQ(adHost.useTicket.size(), 1u);
    adHost.useTicket[0]();  // the reward arrives
    EXPECT_EQ(Route().airplaneLevel, 2);
    EXPECT_EQ(Company().cash, 100);
    EXPECT_EQ(User().freeUpgradeUsedToday, 1);
    // There is no OnCashChange in the list because the free way does not touch the cash.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnChildUpgraded(12001)", "HideFreeUpgradeBtn"}));

    // No upgrade possible (level 3 needs company level 4): the button goes all the same.
    User().freeUpgradeUsedToday = 0;
    // Calls the end of the advert directly. Without an upgrade the day is not marked as used.
    frame->FreeUpgradeAdDone();
    EXPECT_EQ(Route().airplaneLevel, 2);
    EXPECT_EQ(User().freeUpgradeUsedToday, 0);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"HideFreeUpgradeBtn"});

    // A reward that arrives after the frame closed does nothing.
    Send("UpgradeConfigChildObjFreeMsg");
    ASSERT_EQ(adHost.useTicket.size(), 2u);
    // Company level 4 would now allow airplane level 3, so the closed frame is the one reason left
    // for nothing to happen.
    Company().currentLevel = 4;
    Close();
    adHost.useTicket[1]();
    EXPECT_EQ(Route().airplaneLevel, 2);
}

// ---- recruiting ---------------------------------------------------------------------------

TEST_F(RouteDetailMessagesTest, RecruitStartsTheProgressWithFewRoutesAndOpensTheOptionsWithMore) {
    frame->selectedChild = config::ids::kPilots;
    Open();
    // A leftover choice, to show that starting directly goes back to option 0.
    frame->recruitOption = 2;
    const int recruits = User().recruitTimesToday;
    TakeCalls();
    Send("TryRecruitStaffMsg");
    EXPECT_EQ(frame->recruitOption, 0);
    EXPECT_EQ(frame->recruitJob, model::PBViewEmployee::kPilot);
    EXPECT_EQ(User().recruitTimesToday, recruits + 1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShowRecruitProgress"});

    // With two routes the draw began at once; with four the player picks an option first, and the
    // count of recruits waits for that.
    AddRoute(20003);
    AddRoute(20004);
    Send("TryRecruitStaffMsg");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShowRecruitOption"});
    EXPECT_EQ(User().recruitTimesToday, recruits + 1);  // nothing drawn yet

    Send("TryRecruitMsg", 7);  // no such option
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RouteDetailMessagesTest, RecruitWithNobodyLeftSaysSoAndAFailedPaymentStops) {
    // Both quality-0 pilots are taken, but kFairPilot with quality 1 is still free. Option 0
    // therefore finds nobody, while option 1 below stops at the payment and not for lack of
    // people.
    Hire(kPilot, model::PBViewEmployee::kPilot);
    Hire(kPilot2, model::PBViewEmployee::kPilot);
    frame->selectedChild = config::ids::kPilots;
    Open();
    const int recruits = User().recruitTimesToday;
    TakeCalls();
    Send("TryRecruitMsg", 0);  // every quality-0 pilot works here
    ASSERT_EQ(ui.npcLines.size(), 1u);
    EXPECT_EQ(ui.npcLines[0], Text("routes.detail.nobody_left"));
    EXPECT_TRUE(TakeCalls().empty());

    User().mana = 0;  // option 1 costs diamonds
    Send("TryRecruitMsg", 1);
    // The option is remembered even though the payment failed; the recruit is not counted.
    EXPECT_EQ(frame->recruitOption, 1);
    EXPECT_EQ(User().recruitTimesToday, recruits);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RouteDetailMessagesTest, AHireIntoAFilledSlotTakesTheOccupantOffInsteadOfOrphaningIt) {
    model::PBViewEmployee& sitting = Hire(kPilot, model::PBViewEmployee::kPilot);
    Route().currentCrewIdx = 1;  // the first crew is off duty
    Controller().AssignPilot(sitting, &Route(), 0, false);
    frame->selectedChild = config::ids::kPilots;
    Open();
    frame->recruitJob = model::PBViewEmployee::kPilot;
    frame->recruitCandidate = kPilot2;
    TakeCalls();
    Send("HireStaffMsg");
    EXPECT_EQ(Route().pilot, Controller().FindEmployee(kPilot2));
    // Had the hire simply overwritten the slot, this pilot would still carry the route's id with
    // no slot pointing back.
    EXPECT_EQ(sitting.routeId, 0);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"CloseRecruit", "RefreshRecruitPrice", "RefreshSelectedCrew",
                                                     "RefreshNoCrewWarning"}));
}

// ---- explanations and the screens opened from here ----------------------------------------

TEST_F(RouteDetailMessagesTest, TheWeatherLineCarriesTheWeatherRisk) {
    // The expected risks fit three times the last digit for the two-digit codes: 14 gives 4 * 3 =
    // 12, 27 gives 21, and 10 and 30 give 0. The single-digit code 1 gives 0 as well.
    const struct {
        int code;
        int risk;
    } cases[] = {{1, 0}, {10, 0}, {11, 3}, {14, 12}, {27, 21}, {30, 0}};
    Open();
    const std::string city = Route().GetDestinationCity()->GetName();
    for (const auto& c : cases) {
        EXPECT_EQ(RouteDetailFrame::WeatherRisk(c.code), c.risk) << c.code;
        Route().cityWeather = c.code;
        Send("ClickWeatherMsg");
        ASSERT_FALSE(ui.npcLines.empty());
        // The lines pile up over the loop, so the last one is compared.
        EXPECT_EQ(ui.npcLines.back(), TextUtil::Format(Text("routes.detail.weather_explain"),
                                                       {city, config::WeatherTable::GetWeatherName(c.code), c.risk}))
            << c.code;
    }
    Send("ClickLocationMsg");
    EXPECT_EQ(ui.npcLines.back(), Text("routes.detail.location.2"));
}

TEST_F(RouteDetailMessagesTest, TheSafetyExplanationNeedsThePilotsChildAndAPilotInTheShownSlot) {
    model::PBViewEmployee& pilot = Hire(kFairPilot, model::PBViewEmployee::kPilot);
    Route().currentCrewIdx = 1;
    Controller().AssignPilot(pilot, &Route(), 0, false);
    Route().currentCrewIdx = 0;
    // Code 12 has a risk of 2 * 3 = 6, the first number of the explanation at the end.
    Route().cityWeather = 12;
    frame->selectedChild = config::ids::kAttendants;
    Open();
    Send("ClickEffectExplainMsg");
    EXPECT_TRUE(ui.npcLines.empty());

    Send("SelectConfigChildMsg", config::ids::kPilots);
    // The child is right from here on, but the tab picks the crew: slot 1 is empty, slot 0 holds
    // the pilot.
    Send("SwitchCrewTabMsg", 1);  // crew 2 has no pilot
    Send("ClickEffectExplainMsg");
    EXPECT_TRUE(ui.npcLines.empty());

    Send("SwitchCrewTabMsg", 0);
    Send("ClickEffectExplainMsg");
    ASSERT_EQ(ui.npcLines.size(), 1u);
    // After the weather risk and the airplane's risk come the pilot's flying power and the route's
    // safety rating. Those two are asked from the model, so this test does not fix their formulas.
    EXPECT_EQ(ui.npcLines[0], TextUtil::Format(Text("routes.detail.safety_explain"),
                                               {6, kAirplaneRisk, pilot.GetFlyingPower(), Route().GetSafetyRating()}));
}

TEST_F(RouteDetailMessagesTest, TheStaffDetailOpensOnlyForAnOccupiedCrewSlot) {
    model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
    Route().currentCrewIdx = 1;
    Controller().AssignPilot(pilot, &Route(), 0, false);
    frame->selectedChild = config::ids::kAirplane;
    Open();
    Send("DetailStaffMsg");  // not a crew child
    Send("SelectConfigChildMsg", config::ids::kAttendants);
    Send("DetailStaffMsg");  // nobody in the attendant slot
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::StaffDetail));
    // Still the 0 from SetUp, so a refused message leaves the id alone too.
    EXPECT_EQ(RouteDetailFrame::staffDetailCharacterId, 0);

    Send("SelectConfigChildMsg", config::ids::kPilots);
    Send("DetailStaffMsg");
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::StaffDetail));
    EXPECT_EQ(RouteDetailFrame::staffDetailCharacterId, kPilot);
}

TEST_F(RouteDetailMessagesTest, TheCityBoardGetsTheDestinationAndTheRouteInfoPlaysItsDialogue) {
    Open();
    Send("CheckCityDetailMsg");
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::CityBoard));
    // The city and the route are left in static fields, where they can be read without the board's
    // own view.
    EXPECT_EQ(RouteDetailFrame::cityBoardCityId, company_test::kCity);
    EXPECT_EQ(RouteDetailFrame::cityBoardRouteType, kRoute);

    Send("ClickRouteDetailInfoMsg");
    ASSERT_FALSE(host.dialogues.empty());
    EXPECT_EQ(host.dialogues.back().scenarioId, RouteDetailFrame::kRouteInfoScenario);
}

}  // namespace
