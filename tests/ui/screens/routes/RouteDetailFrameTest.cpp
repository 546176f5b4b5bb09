// The route detail on a company built in code: the add-flight gates and the NPC lines
// after a flight is added, the flight panel saving only on a change, and the crew picks
// (from the choice list and from the staff list) that take the slot's occupant and the
// person's old slot off instead of overwriting them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/FixedIds.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/CommonUiFixture.h"
#include "engine/ui/Label.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RouteScreenTesting.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using company_test::kRoute2;
using routes::RouteDetailFrame;
using ui::UIUtil;

// Drives the route detail without a frame manager. SetUp builds a company with two routes,
// registers a TestDetailFrame with a dispatcher and shows it; Send then delivers a message, and
// the outcome is read from the route, the people, the cash, the save count, the toast or the
// dialog. The frame's own fields, such as selectedChild and crewSlot, decide where a pick goes, so
// tests set them first. The other shared state is currentCrewIdx, the crew on duty: several tests
// set it to the other crew so that a confirmed choice takes effect at once instead of being
// queued.
constexpr int kGoodPilot = 11003;
// SetUp gives this pilot quality 1 and kGoodPilot quality 2; kPilot2 stays at 0, which the
// ordering test relies on.
constexpr int kFairPilot = 11004;

using route_testing::TestDetailFrame;

class RouteDetailFrameTest : public company_test::CompanyTest {
protected:
    // The order matters: the texts are loaded before they are shared, the configs are added before
    // BuildConfig, and routes::world gets its controller before the frame is made and shown.
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        ui::UiServices::SetHost(&host);

        config::RouteConfig& config = AddRouteConfig(kRoute);
        // Indexed by the number of flights the route has: the first costs 100, the second 200. The
        // third unlock level is 3, above the company level of 2 set further down.
        config.flightPrices = {100, 200, 300, 400, 500};
        config.flightUnlockLevels = {1, 1, 3, 3, 3};
        config.takeOffHours = {5, 8, 11, 14, 17};
        AddRouteConfig(kRoute2);
        // Slots 1 and 2 open at company level 1, slot 3 at level 5, which keeps it shut for the
        // level 2 company.
        for (int slot = 1; slot <= 3; ++slot)
            AddLevel(config::ids::kFoodSlotBase + slot, 1, 0, 0, 0, slot == 3 ? 5.0f : 1.0f);
        AddObjectConfig(config::ids::kCheckInDesk);
        AddObjectConfig(config::ids::kBoardingGate);
        AddPerson(kPilot, model::PBViewEmployee::kPilot);
        AddPerson(kPilot2, model::PBViewEmployee::kPilot);
        AddPerson(kAttendant, model::PBViewEmployee::kAttendant);
        AddPerson(kGoodPilot, model::PBViewEmployee::kPilot).quality = 2;
        AddPerson(kFairPilot, model::PBViewEmployee::kPilot).quality = 1;
        BuildConfig();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        AddRoute(kRoute);
        AddRoute(kRoute2);
        Company().cash = 5000;
        Company().currentLevel = 2;

        routes::world::SetController(&Controller());
        frame = std::make_unique<TestDetailFrame>(ui::FrameIdTable::RouteDetail);
        frame->RegisterHandlers(&dispatcher);
        frame->Show(kRoute);
    }
    // Goes in reverse: the frame leaves the dispatcher while both exist, and is destroyed before
    // the controller it works on is withdrawn. The host pointer is cleared because it points into
    // this fixture, and the base class goes last because the company belongs to it.
    void TearDown() override {
        frame->UnRegisterHandlers(&dispatcher);
        frame.reset();
        routes::world::SetController(nullptr);
        UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    // The message has been handled when this returns, so tests check the result on the next line.
    void Send(std::string_view name, int32_t value = 0) { route_testing::Send(dispatcher, name, value); }
    model::PBRoute& Route() { return *Controller().FindRoute(kRoute); }
    // Empty when no toast is up or it has no label, so a missing toast fails a text comparison
    // instead of crashing.
    std::string ToastText() {
        ui::ToastView* toast = UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    // Tests assert that this is not null before they confirm, since a choice that did not ask
    // leaves no dialog to answer.
    ui::CommonDialog* Dialog() { return UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }
    // Expected texts come from the same table as the screen's, so a changed wording does not break
    // a test.
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    ui_test::TestHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
    ui::GuiMessageDispatcher dispatcher;
    std::unique_ptr<TestDetailFrame> frame;
};

// DeActive sets the child back to 0, and Show fills in the airplane when nothing was chosen. A
// value set between the two is the opener's choice, and it is kept.
TEST_F(RouteDetailFrameTest, ActivationSelectsTheAirplaneUnlessTheOpenerChoseAChild) {
    EXPECT_EQ(frame->selectedChild, config::ids::kAirplane);
    frame->DeActive();
    EXPECT_EQ(frame->selectedChild, 0);
    frame->selectedChild = config::ids::kAttendants;
    frame->Show(kRoute);
    EXPECT_EQ(frame->selectedChild, config::ids::kAttendants);
}

TEST_F(RouteDetailFrameTest, AddingFlightsPaysTheirPriceSaysTheFirstOrLaterLineAndStopsAtTheLevelGate) {
    Send("AddNewFlightMsg");
    ASSERT_EQ(Route().flights.size(), 1u);
    EXPECT_EQ(Company().cash, 4900);
    ASSERT_EQ(ui.npcLines.size(), 1u);
    EXPECT_EQ(ui.npcLines[0], Text("routes.detail.first_flight"));

    Send("AddNewFlightMsg");
    ASSERT_EQ(Route().flights.size(), 2u);
    EXPECT_EQ(Company().cash, 4700);
    ASSERT_EQ(ui.npcLines.size(), 2u);
    EXPECT_EQ(ui.npcLines[1], Text("routes.detail.more_flights"));

    // The third flight needs level 3.
    Send("AddNewFlightMsg");
    EXPECT_EQ(Route().flights.size(), 2u);
    EXPECT_EQ(Company().cash, 4700);
    // The needed level comes first in the toast, then the company's own. The refusal takes no
    // money: 5000 - 100 - 200 is still 4700.
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("routes.detail.level_needed"), {3, 2}));
}

TEST_F(RouteDetailFrameTest, AtCompanyLevel1AFlightIsAddedWithoutAnNpcLineAndShortCashAddsNothing) {
    Company().currentLevel = 1;
    Send("AddNewFlightMsg");
    EXPECT_EQ(Route().flights.size(), 1u);
    EXPECT_TRUE(ui.npcLines.empty());

    // The second flight costs 200, so 50 will not do. Its level gate is 1, which leaves the cash
    // as the one reason for the refusal.
    Company().cash = 50;
    Send("AddNewFlightMsg");
    EXPECT_EQ(Route().flights.size(), 1u);
    EXPECT_EQ(Company().cash, 50);
}

TEST_F(RouteDetailFrameTest, TheFlightPanelSavesOnlyWhenAFlagChanged) {
    Send("AddNewFlightMsg");
    ASSERT_EQ(Route().flights.size(), 1u);
    Route().flights[0]->bActivated = false;
    // Counted after the flight was bought, since buying may save too; the checks below compare
    // against this number.
    const int before = saves.Count("user");

    Send("AdjustFlightsMsg");
    Send("ConfirmAdjustFlightsMsg");
    EXPECT_EQ(saves.Count("user"), before);
    EXPECT_FALSE(Route().flights[0]->bActivated);

    Send("AdjustFlightsMsg");
    // The value is the flight's index, and the message flips a pending copy; the flight itself
    // changes at the confirm.
    Send("EnableFlightMsg", 0);
    Send("EnableFlightMsg", 7);  // out of range: ignored
    Send("ConfirmAdjustFlightsMsg");
    EXPECT_TRUE(Route().flights[0]->bActivated);
    EXPECT_EQ(saves.Count("user"), before + 1);

    // Closing the panel drops the pending flags.
    Send("AdjustFlightsMsg");
    Send("EnableFlightMsg", 0);
    Send("CloseAdjustFlightsMsg");
    Send("ConfirmAdjustFlightsMsg");
    // The flip to off was dropped at the close, so the confirm that follows finds nothing to
    // apply.
    EXPECT_TRUE(Route().flights[0]->bActivated);
}

TEST_F(RouteDetailFrameTest, AStaffListPickTakesTheOccupantAndThePersonsOldSlotOff) {
    model::PBViewEmployee& sitting = Hire(kPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& moving = Hire(kPilot2, model::PBViewEmployee::kPilot);
    // The third argument is the crew index: 0 fills pilot, 1 fills pilot2.
    Controller().AssignPilot(sitting, &Route(), 0, false);
    Controller().AssignPilot(moving, Controller().FindRoute(kRoute2), 0, false);
    ASSERT_EQ(Route().pilot, &sitting);
    // Both first crews off duty: the change happens at once.
    Route().currentCrewIdx = 1;
    Controller().FindRoute(kRoute2)->currentCrewIdx = 1;

    frame->selectedChild = config::ids::kPilots;
    frame->AssignCrewFromList(kPilot2);
    // The move has to agree in four places: this route's slot, the new pilot's routeId, the other
    // route's slot and the old occupant's routeId. Without the last, a pilot would stay tied to a
    // route that no longer points back.
    EXPECT_EQ(Route().pilot, &moving);
    EXPECT_EQ(moving.routeId, kRoute);
    EXPECT_EQ(Controller().FindRoute(kRoute2)->pilot, nullptr);
    EXPECT_EQ(sitting.routeId, 0);
    EXPECT_EQ(ToastText(), Text("routes.detail.assigned"));
}

// Here crew 0 is on duty, unlike the test before. A pick from the staff list or a hire swaps
// people right away and queues nothing; a pick from the choice list for such a crew is queued
// instead, as the last test of the fixture shows.
TEST_F(RouteDetailFrameTest, AStaffListPickOrAHireIntoACrewOnDutyTakesEffectAtOnce) {
    model::PBViewEmployee& sitting = Hire(kPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& picked = Hire(kPilot2, model::PBViewEmployee::kPilot);
    Controller().AssignPilot(sitting, &Route(), 0, false);
    ASSERT_TRUE(sitting.IsOnActiveCrew());

    frame->selectedChild = config::ids::kPilots;
    frame->AssignCrewFromList(kPilot2);
    EXPECT_EQ(Route().pilot, &picked);
    EXPECT_EQ(picked.routeId, kRoute);
    EXPECT_EQ(sitting.routeId, 0);
    EXPECT_FALSE(Controller().HasPendingCrewChange(sitting));
    EXPECT_FALSE(Controller().HasPendingCrewChange(picked));

    // A hire into the flying crew's attendant slot goes in at once too.
    ASSERT_TRUE(Route().hostress == nullptr);
    frame->selectedChild = config::ids::kAttendants;
    // The recruit state is set by hand, skipping the draw: the job, the person found and the crew
    // slot are what HireStaffMsg works from.
    frame->crewSlot = 0;
    frame->recruitJob = model::PBViewEmployee::kAttendant;
    frame->recruitCandidate = kAttendant;
    Send("HireStaffMsg");
    model::PBViewEmployee* hired = Controller().FindEmployee(kAttendant);
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(Route().hostress, hired);
    EXPECT_FALSE(Controller().HasPendingCrewChange(*hired));
}

TEST_F(RouteDetailFrameTest, CrewChoicePaths) {
    model::PBViewEmployee& free = Hire(kAttendant, model::PBViewEmployee::kAttendant);
    model::PBViewEmployee& elsewhere = Hire(kPilot2, model::PBViewEmployee::kPilot);
    Controller().AssignPilot(elsewhere, Controller().FindRoute(kRoute2), 0, false);
    // With crew 1 on duty on both routes, crew 0 can be changed at once; otherwise the confirmed
    // choices would be queued.
    Route().currentCrewIdx = 1;
    Controller().FindRoute(kRoute2)->currentCrewIdx = 1;

    // Nobody picked: a toast, nothing changes.
    Send("SelectConfigChildMsg", config::ids::kAttendants);
    Send("ConfirmChooseCrewMsg");
    EXPECT_EQ(ToastText(), Text("routes.detail.pick_someone"));

    // A free person goes in at once.
    Send("ChooseCrewMsg", kAttendant);
    Send("ConfirmChooseCrewMsg");
    EXPECT_EQ(Route().hostress, &free);

    // Someone on another route: asked first, moved on confirm.
    Send("SelectConfigChildMsg", config::ids::kPilots);
    Send("ChooseCrewMsg", kPilot2);
    Send("ConfirmChooseCrewMsg");
    // Until the dialog is answered, the slot stays as it was.
    EXPECT_EQ(Route().pilot, nullptr);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnConfirm();
    EXPECT_EQ(Route().pilot, &elsewhere);
    EXPECT_EQ(Controller().FindRoute(kRoute2)->pilot, nullptr);

    // The empty choice, confirmed, only empties the slot.
    UIUtil::ResetDialogs();
    // The reset above removes the answered dialog, so the assertion below sees a new one.
    Send("ChooseCrewMsg", RouteDetailFrame::kEmptyChoice);
    Send("ConfirmChooseCrewMsg");
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnConfirm();
    EXPECT_EQ(Route().pilot, nullptr);
    EXPECT_EQ(elsewhere.routeId, 0);
    EXPECT_EQ(Route().hostress, &free);
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, HiringPutsTheCandidateIntoTheShownSlotAndADuplicateIsCompensatedInstead) {
    Route().currentCrewIdx = 1;  // the first crew is off duty
    frame->recruitJob = 1;
    frame->recruitOption = 1;
    frame->recruitCandidate = kAttendant;
    Send("HireStaffMsg");
    ASSERT_NE(Controller().FindEmployee(kAttendant), nullptr);
    EXPECT_EQ(Route().hostress, Controller().FindEmployee(kAttendant));
    // The hire uses the candidate up, so the duplicate case below has to set it again.
    EXPECT_EQ(frame->recruitCandidate, 0);
    EXPECT_EQ(ToastText(), Text("routes.detail.hired"));

    // The same person drawn again: training books instead of a second employee.
    const size_t employees = Company().allEmployees.size();
    const auto books = Company().trainBook2Count;
    frame->recruitCandidate = kAttendant;
    Send("HireStaffMsg");
    EXPECT_EQ(Company().allEmployees.size(), employees);
    EXPECT_GT(Company().trainBook2Count, books);
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, AFoodSlotAboveTheCompanyLevelIsRefusedAndAnOpenSlotTakesThePickedFood) {
    // Food slots are numbered from 1 in messages and from 0 in foodIds, and id 0 stands for an
    // empty place.
    Route().foodIds = {company_test::kFood, 0, 0};
    Send("ClickFoodSlotMsg", 3);
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("routes.detail.level_needed"), {5, 2}));
    EXPECT_EQ(frame->foodSlot, 0);

    Send("ClickFoodSlotMsg", 1);
    EXPECT_EQ(frame->foodSlot, 1);
    EXPECT_EQ(frame->chosenFood, company_test::kFood);  // the slot's current food
    Send("ChooseFoodMsg", company_test::kFood2);
    Send("ConfirmChooseFoodMsg");
    EXPECT_EQ(Route().foodIds[0], company_test::kFood2);
    // Confirming clears the choice, so it cannot carry over to the next slot that is opened.
    EXPECT_EQ(frame->chosenFood, 0);

    // The empty choice empties the slot.
    Send("ClickFoodSlotMsg", 1);
    Send("ChooseFoodMsg", 0);
    Send("ConfirmChooseFoodMsg");
    EXPECT_EQ(Route().foodIds[0], 0);
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, BrowsingWrapsAroundTheOwnedRoutesAndOneRouteStaysPut) {
    // The company's list is now kRoute, kRoute2, 20003, and browsing follows that order.
    AddRoute(20003);
    Send("PrevRouteMsg");
    EXPECT_EQ(frame->routeType, 20003);  // from the first to the last
    Send("NextRouteMsg");
    EXPECT_EQ(frame->routeType, kRoute);
    Send("NextRouteMsg");
    EXPECT_EQ(frame->routeType, kRoute2);

    // A route missing from the list gives the same result as standing on the first one: index 0,
    // then one on.
    frame->routeType = 77777;  // not owned: the second route
    Send("NextRouteMsg");
    EXPECT_EQ(frame->routeType, kRoute2);

    Company().allRoutes.resize(1);
    frame->routeType = kRoute;
    Send("NextRouteMsg");
    EXPECT_EQ(frame->routeType, kRoute);
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, ASecondCrewsLonePilotIsOfferedToTheFirstCrewAndConfirmingMovesIt) {
    model::PBViewEmployee& attendant = Hire(kAttendant, model::PBViewEmployee::kAttendant);
    model::PBViewEmployee& pilot = Hire(kPilot2, model::PBViewEmployee::kPilot);
    // Crew 1 is on duty while crew 0 gets its attendant, then crew 0 while crew 1 gets its pilot,
    // so both are filled off duty. The offer below is made to the crew on duty, and confirming it
    // still moves the pilot at once.
    Route().currentCrewIdx = 1;
    Controller().AssignAttendant(attendant, &Route(), 0, false);
    Route().currentCrewIdx = 0;
    Controller().AssignPilot(pilot, &Route(), 1, false);
    ASSERT_EQ(Route().hostress, &attendant);
    ASSERT_EQ(Route().pilot2, &pilot);

    frame->selectedChild = config::ids::kAttendants;
    // The offer looks at the job of the selected child, so the same two crews give no offer for
    // attendants and one for pilots.
    EXPECT_FALSE(frame->OfferCrewSwap());  // crew 1 has its attendant
    frame->selectedChild = config::ids::kPilots;
    ASSERT_TRUE(frame->OfferCrewSwap());
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnConfirm();
    EXPECT_EQ(Route().pilot, &pilot);
    EXPECT_EQ(Route().pilot2, nullptr);
    EXPECT_EQ(pilot.routeId, kRoute);

    // Both crews short of a different job no more: nothing to offer.
    UIUtil::ResetDialogs();
    EXPECT_FALSE(frame->OfferCrewSwap());
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, TheCrewChoiceListKeepsOtherPeopleOfTheJobFreeOnesFirstThenByQualityAndLevel) {
    model::PBViewEmployee& onThisRoute = Hire(kPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& elsewhere = Hire(kGoodPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& fairHigh = Hire(kFairPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& fairLow = Hire(kPilot2, model::PBViewEmployee::kPilot);  // quality 0
    Hire(kAttendant, model::PBViewEmployee::kAttendant);
    Route().currentCrewIdx = 1;
    Controller().FindRoute(kRoute2)->currentCrewIdx = 1;
    Controller().AssignPilot(onThisRoute, &Route(), 0, false);
    Controller().AssignPilot(elsewhere, Controller().FindRoute(kRoute2), 0, false);
    // Quality decides before level: kFairPilot with quality 1 and level 1 comes ahead of kPilot2
    // with quality 0 and level 4. kGoodPilot has the highest quality but works on kRoute2, which
    // puts it last; kPilot is on the shown route and is left out.
    fairHigh.level = 1;
    fairLow.level = 4;

    frame->selectedChild = config::ids::kPilots;
    EXPECT_EQ(frame->CrewChoices(), (std::vector<int32_t>{kFairPilot, kPilot2, kGoodPilot}));

    // A queued change keeps a person out of the list.
    Company().AddCrewChange(kPilot2, kRoute2, 1);
    EXPECT_EQ(frame->CrewChoices(), (std::vector<int32_t>{kFairPilot, kGoodPilot}));

    frame->selectedChild = config::ids::kAttendants;
    EXPECT_EQ(frame->CrewChoices(), (std::vector<int32_t>{kAttendant}));
}

}  // namespace

namespace {

TEST_F(RouteDetailFrameTest, ANewPickForAFlyingCrewReplacesTheQueuedOneAndNamesIt) {
    model::PBViewEmployee& sitting = Hire(kPilot, model::PBViewEmployee::kPilot);
    const model::PBViewEmployee& first = Hire(kPilot2, model::PBViewEmployee::kPilot);
    Hire(kFairPilot, model::PBViewEmployee::kPilot);
    Controller().AssignPilot(sitting, &Route(), 0, false);
    // The crew must be on duty here, or the confirmed choice would take effect at once and there
    // would be nothing to replace.
    ASSERT_TRUE(sitting.IsOnActiveCrew());
    Send("SelectConfigChildMsg", config::ids::kPilots);

    Send("ChooseCrewMsg", kPilot2);
    Send("ConfirmChooseCrewMsg");
    ASSERT_EQ(Controller().GetPendingPilotChange(Route(), 0), kPilot2);

    Send("ChooseCrewMsg", kFairPilot);
    Send("ConfirmChooseCrewMsg");
    EXPECT_EQ(Controller().GetPendingPilotChange(Route(), 0), kFairPilot);
    // The toast names the person whose queued change was dropped, not the new pick.
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("routes.detail.replaces_queued"), {first.GetDisplayName()}));
    EXPECT_EQ(Route().pilot, &sitting);
}

}  // namespace
