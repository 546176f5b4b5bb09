// The staff list and the staff detail inside a frame manager, with a recording stand-in
// for their views, on a company built in code: training chances, the recruit's type and
// price, sorting and the people not hired, the detail's actions with their checks at
// confirm, browsing, firing on duty, and the list rebuilt when the detail closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/staff/StaffDetailFrame.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace {

using company_test::kAttendant;
using company_test::kAttendant2;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using model::PBViewEmployee;
using staff::StaffDetailFrame;
using staff::StaffListFrame;
using ui::FrameIdTable;

// A third pilot beside the two ids of the company fixture. With kPilot2 hired, two pilots are
// still left over, so the test of people not hired can check their order as well as their
// presence.
constexpr int kPilot3 = 11003;

// Writes down every call by name that reaches a view.
class ViewRecorder : public engine::Behaviour {
public:
    // Static because Open adds the recorder by type alone and has no way to hand it a target.
    // SetUp points it at the running test's own vector and TearDown sets it back to null, and with
    // null nothing is written down.
    static inline std::vector<std::string>* calls = nullptr;
    // The argument is dropped, so a test can check that a call came but not what it carried. Every
    // name is answered with true.
    bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
        if (calls) calls->emplace_back(name);
        return true;
    }
};

// Runs both frames in one manager, since several tests need the detail to act on the list beneath
// it. No view template is used: Open gives a frame a bare object with a recorder, Send delivers a
// message as a button would, and the tests then read the frame's fields, the company's records,
// the toast and the recorded calls.
class StaffFramesTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        // A failed load ends SetUp here and skips the test body, but TearDown still runs, so
        // TearDown has to cope with a manager that was not made yet.
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        engine::GameObject* uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        ViewRecorder::calls = &calls;
        // These people are only put into the configuration, not on the staff; a test hires those
        // it needs. Tests that configure more people later call BuildConfig again.
        for (int id : {kPilot, kPilot2, kPilot3}) AddPerson(id, PBViewEmployee::kPilot).bCanSearch = true;
        for (int id : {kAttendant, kAttendant2}) AddPerson(id, PBViewEmployee::kAttendant).bCanSearch = true;
        BuildConfig();
        // The manager takes ownership of both frames. The raw pointers kept here are good until
        // gui.reset() in TearDown.
        list = static_cast<StaffListFrame*>(gui->AddFrame(std::make_unique<StaffListFrame>(FrameIdTable::StaffList)));
        detail = static_cast<StaffDetailFrame*>(gui->AddFrame(std::make_unique<StaffDetailFrame>(FrameIdTable::StaffDetail)));
    }
    void TearDown() override {
        // The manager and its frames go first, while the host, the company and the call vector
        // they may still reach are in place. The shared pointers are cleared after that, because
        // the objects behind them end with this fixture.
        gui.reset();
        ViewRecorder::calls = nullptr;
        // The assignment test stores a lambda that refers to one of its local variables, so it
        // must not survive into the next test.
        ui::StaffScreenLinks::Shared().assignFromStaffList = nullptr;
        ui::UiServices::SetCompany(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    // Makes a new root on each call, so a frame that was closed earlier in a test can be opened
    // again. The first update handles the opening and the second gives the frame its following
    // step.
    void Open(ui::UiFrame& frame) {
        engine::GameObject* view = engine::GameObject::Create("View");
        view->AddComponent<ViewRecorder>();
        view->AddComponent<engine::Panel>();
        frame.SetRoot(view);
        gui->OpenFrame(frame.FrameId());
        gui->Update();
        gui->Update();  // the step after activation
    }
    // Posts the message and runs one update, so the handler's effect can be checked on return.
    // Where a frame also has to close as a result, the tests run further updates themselves.
    void Send(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        gui->Dispatcher().PostMessage(std::move(message));
        gui->Update();
    }
    // Looks through everything recorded since the vector was last cleared, from both views. Tests
    // clear it just before the action they examine, otherwise calls made while opening would count
    // too.
    bool Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // Gives an empty string when there is no toast or it has no label, so a missing toast fails as
    // a text mismatch and not as a null access.
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    // The employee is chosen before the frame opens, so the detail opens on the right person. The
    // returned reference is the company's own record, and the tests read the results of later
    // actions through it.
    PBViewEmployee& ShowInDetail(int characterId, int type) {
        PBViewEmployee& employee = Hire(characterId, type);
        detail->shownEmployee = characterId;
        Open(*detail);
        return employee;
    }

    ui_test::TestHost host;
    services::Localization texts;
    std::unique_ptr<ui::GuiManager> gui;
    StaffListFrame* list = nullptr;
    StaffDetailFrame* detail = nullptr;
    std::vector<std::string> calls;
};

// ---- staff list ----------------------------------------------------------------------------

TEST_F(StaffFramesTest, TrainingGamesAreFreeThenNeedAnAdvertThenRunOut) {
    // The rows sit on the edges. Without VIP, 0 to 2 games done leave a free one, 3 to 5 need an
    // advert and 6 is the end; VIP level 1 moves the end from 6 to 9, so 8 done still allows an
    // advert.
    struct Case {
        int32_t done, vip;
        StaffListFrame::TrainChance chance;
    } cases[] = {
        {0, 0, StaffListFrame::TrainChance::Free},   {2, 0, StaffListFrame::TrainChance::Free},
        {3, 0, StaffListFrame::TrainChance::Advert}, {5, 0, StaffListFrame::TrainChance::Advert},
        {6, 0, StaffListFrame::TrainChance::None},   {6, 1, StaffListFrame::TrainChance::Advert},
        {8, 1, StaffListFrame::TrainChance::Advert}, {9, 1, StaffListFrame::TrainChance::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " done, VIP " + std::to_string(c.vip));
        EXPECT_EQ(StaffListFrame::TrainGameChance(c.done, c.vip), c.chance);
    }
    // Out of chances: the toast, and the request changes nothing.
    Open(*list);
    // The field holds 2 while the message asks for 1, so a request that got past the check would
    // show as a changed value.
    list->trainBookType = 2;
    Company().trainBook1GamesDone = 6;
    Send("PlayTrainGameMsg", 1);
    EXPECT_EQ(ToastText(), Text("staff.list.out_of_train_chances"));
    EXPECT_EQ(list->trainBookType, 2);
}

TEST_F(StaffFramesTest, TheRecruitTypeFollowsTheFilterAndAllTypesDrawsBoth) {
    Open(*list);
    // A fixed seed makes the draws the same on each run, so whether both kinds turn up among the
    // 40 draws of filter 2 does not depend on luck.
    engine::Random::Shared().Seed(29);
    struct Case {
        int32_t filter;
        bool pilots, attendants;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        list->typeFilter = c.filter;
        // Each draw raises one of the two flags, and anything that is not a pilot counts as an
        // attendant. A filter for one kind must leave the other flag down after all 40 draws.
        bool pilot = false, attendant = false;
        for (int i = 0; i < 40; ++i) {
            Send("TryRecruitMsg", 0);
            (list->recruitKind == PBViewEmployee::kPilot ? pilot : attendant) = true;
        }
        EXPECT_EQ(pilot, c.pilots);
        EXPECT_EQ(attendant, c.attendants);
    }
}

TEST_F(StaffFramesTest, ACashRecruitWithoutTheCashChargesNothing) {
    // Free at level 3 with three routes; at level 6 with ten employees (50 x 6 - 200) x 10 coins.
    Company().currentLevel = 3;
    for (int route : {company_test::kRoute, company_test::kRoute2, company_test::kRoute + 2}) AddRoute(route);
    Hire(kPilot, PBViewEmployee::kPilot);
    EXPECT_EQ(Controller().GetRecruitPrice(), 0);
    // The pilot hired for the free case has to go, so that the ten hires below make exactly ten
    // employees. The price is then (300 - 200) x 10 = 1000.
    Company().allEmployees.clear();
    Company().currentLevel = 6;
    // Ids that SetUp did not configure; only the number of employees matters here.
    for (int i = 0; i < 10; ++i) Hire(20000 + i, PBViewEmployee::kPilot);
    ASSERT_EQ(Controller().GetRecruitPrice(), 1000);
    Open(*list);
    // One coin short of the price. The second try has exactly 1000, which must be enough and leave
    // 0, so the comparison is checked on both sides of its edge.
    Company().cash = 999;
    calls.clear();
    Send("ChooseRecruitTypeMsg", 1);
    EXPECT_EQ(Company().cash, 999);
    EXPECT_FALSE(Called(StaffListFrame::View::kShowRecruitProgress));
    Company().cash = 1000;
    Send("ChooseRecruitTypeMsg", 1);
    EXPECT_EQ(Company().cash, 0);
    EXPECT_EQ(list->recruitKind, 1);
    EXPECT_TRUE(Called(StaffListFrame::View::kShowRecruitProgress));
}

TEST_F(StaffFramesTest, SortingFollowsTypeAndOrderWithEmptyEntriesLast) {
    // id, mood (level), quality, level, route.
    struct Row {
        int id, mood, quality, level, route;
    } rows[] = {{1, 15, 0, 2, 0}, {2, 2, 2, 1, kRoute}, {3, 8, 1, 5, 0}};
    // Quality belongs to the person's configuration and not to the employee record, so it is set
    // here and the configuration is built again before anything is sorted.
    for (const Row& r : rows) AddPerson(r.id, PBViewEmployee::kPilot).quality = r.quality;
    BuildConfig();
    // Keeps the records alive while the lists to be sorted hold plain pointers. Each record has
    // its own allocation, so its address stays the same when this vector grows.
    std::vector<std::unique_ptr<PBViewEmployee>> owned;
    std::vector<PBViewEmployee*> staff;
    for (const Row& r : rows) {
        owned.push_back(std::make_unique<PBViewEmployee>());
        PBViewEmployee& e = *owned.back();
        e.characterId = r.id;
        e.curMood = e.maxMood = r.mood;
        e.level = r.level;
        e.routeId = r.route;
        staff.push_back(&e);
    }
    owned.push_back(std::make_unique<PBViewEmployee>());  // an empty entry
    // The empty entry starts in front, so a sort that left it where it was would be noticed. Its
    // id reads as 0 in the expected orders.
    staff.insert(staff.begin(), owned.back().get());
    // Type 0 goes by rising mood (2, 8, 15), type 1 by falling quality (2, 1, 0), type 2 by
    // falling level (5, 2, 1), and type 3 puts people without a route first. Flipping is not a
    // plain reversal: the empty entry stays last, and in type 3 the tied employees 1 and 3 keep
    // their order, giving 2, 1, 3 and not 2, 3, 1.
    struct Case {
        int sortType;
        bool flipped;
        std::vector<int> order;
    } cases[] = {
        {0, false, {2, 3, 1, 0}}, {0, true, {1, 3, 2, 0}}, {1, false, {2, 3, 1, 0}}, {1, true, {1, 3, 2, 0}},
        {2, false, {3, 1, 2, 0}}, {2, true, {2, 1, 3, 0}}, {3, false, {1, 3, 2, 0}}, {3, true, {2, 1, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sortType) + (c.flipped ? " flipped" : ""));
        std::vector<PBViewEmployee*> sorted = staff;
        StaffListFrame::SortStaff(sorted, c.sortType, c.flipped);
        std::vector<int> ids;
        for (const PBViewEmployee* e : sorted) ids.push_back(e->characterId);
        EXPECT_EQ(ids, c.order);
    }
    // An unknown sort type must leave the list as it came, with even the empty entry still in
    // front.
    std::vector<PBViewEmployee*> unchanged = staff;
    StaffListFrame::SortStaff(unchanged, 7, false);
    EXPECT_EQ(unchanged, staff);
}

TEST_F(StaffFramesTest, PeopleNotHiredArePilotsThenAttendantsInConfigurationOrder) {
    Hire(kPilot2, PBViewEmployee::kPilot);
    Hire(kAttendant, PBViewEmployee::kAttendant);
    // Filter 0 asks for pilots, 1 for attendants and 2 for both. Ids are compared in order, so a
    // wrong sequence fails as well as a wrong selection.
    auto ids = [&](int32_t filter) {
        std::vector<int> out;
        for (const config::PeopleConfig* p : StaffListFrame::NotGotPeople(Company(), filter)) out.push_back(p->id);
        return out;
    };
    EXPECT_EQ(ids(2), (std::vector<int>{kPilot, kPilot3, kAttendant2}));
    EXPECT_EQ(ids(0), (std::vector<int>{kPilot, kPilot3}));
    EXPECT_EQ(ids(1), (std::vector<int>{kAttendant2}));
    // Of the two people hired above, 2 as the last argument lets both through and 1 leaves one.
    EXPECT_EQ(StaffListFrame::KeptStaff(Company(), false, 2).size(), 2u);
    EXPECT_EQ(StaffListFrame::KeptStaff(Company(), true, 1).size(), 1u);
}

TEST_F(StaffFramesTest, AssignNeedsAPickAndHandsItToTheRouteDetail) {
    int32_t assigned = 0;
    ui::StaffScreenLinks::Shared().assignFromStaffList = [&](int32_t id) { assigned = id; };
    Hire(kPilot, PBViewEmployee::kPilot);
    Open(*list);
    Send("AssignStaffMsg");
    EXPECT_EQ(ToastText(), Text("staff.list.choose_staff"));
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::StaffList));
    // A tap on the employee opens its detail; the pick stays for the assignment.
    Send("ClickStaffItemMsg", kPilot);
    EXPECT_EQ(detail->shownEmployee, kPilot);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::StaffDetail));
    // The list must keep its pick when the detail goes away. If closing cleared it, the next
    // request would end at the toast again instead of reaching the route detail.
    gui->CloseFrame(FrameIdTable::StaffDetail);
    gui->Update();
    Send("AssignStaffMsg");
    gui->Update();
    EXPECT_EQ(assigned, kPilot);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::StaffList));
}

TEST_F(StaffFramesTest, ClosingTheDetailAfterTrainingOrFiringRebuildsTheList) {
    // The list stays open beneath the detail and hears of its closing. Both views write into the
    // same vector, so the checks look for names that belong to the list's view.
    Open(*list);
    PBViewEmployee& employee = ShowInDetail(kPilot, PBViewEmployee::kPilot);
    // One book pays for the training further down, as the step from level 1 costs a single book.
    Controller().AddTrainBooks(1, 1);
    calls.clear();
    Send("CloseStaffDetailMsg");  // nothing done: stars and moods only
    gui->Update();
    EXPECT_FALSE(Called(StaffListFrame::View::kInitAllStaff));
    EXPECT_TRUE(Called(StaffListFrame::View::kRefreshStaffStars));
    Open(*detail);
    // Called directly, without the question that the button opens. The level rising to 2 confirms
    // that training took place before the closing is examined.
    detail->TrainEmployee();
    EXPECT_EQ(employee.level, 2);
    calls.clear();
    Send("CloseStaffDetailMsg");
    EXPECT_TRUE(Called(StaffListFrame::View::kInitAllStaff));
    gui->Update();

    Hire(kPilot2, PBViewEmployee::kPilot);
    detail->shownEmployee = kPilot2;
    Open(*detail);
    calls.clear();
    detail->FireConfirmed();  // off duty: gone at once, and the detail closes itself
    gui->Update();
    gui->Update();
    EXPECT_EQ(Controller().FindEmployee(kPilot2), nullptr);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::StaffDetail));
    EXPECT_TRUE(Called(StaffListFrame::View::kInitAllStaff));
}

// ---- staff detail --------------------------------------------------------------------------

TEST_F(StaffFramesTest, TrainingCostsGrowWithTheLevelAndStopAtTheMaximum) {
    PBViewEmployee& employee = ShowInDetail(kPilot, PBViewEmployee::kPilot);
    // The books needed to leave levels 1 to 5. Each round hands out exactly that number, so a
    // count of 0 afterwards proves the price, and a higher price would leave the level unchanged.
    const int costs[] = {1, 2, 4, 6, 8};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Company().trainBook1Count = costs[level - 1];
        // The button only opens the question; the books are taken and the level rises when it is
        // confirmed.
        Send("TrainStaffMsg");
        ASSERT_NE(ui::UIUtil::OpenCommonDialog(), nullptr);
        ui::UIUtil::ConfirmCommonDialog();
        gui->Update();
        EXPECT_EQ(employee.level, level + 1);
        EXPECT_EQ(Company().trainBook1Count, 0);
    }
    // Five trainings have led from level 1 to 6, the top. No books are left either, yet the toast
    // names the level, so the maximum is checked before the price and no question opens.
    Send("TrainStaffMsg");
    EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
    EXPECT_EQ(ToastText(), Text("staff.detail.max_level"));
}

TEST_F(StaffFramesTest, ASalaryOf500IsRaisedTo600AndThenRefused) {
    constexpr int kWellPaid = 11005;
    // The base salary comes from the configuration, so the person has to be built into it before
    // being hired.
    AddPerson(kWellPaid, PBViewEmployee::kPilot).baseSalary = 500;
    BuildConfig();
    PBViewEmployee& employee = ShowInDetail(kWellPaid, PBViewEmployee::kPilot);
    Send("SalaryStaffMsg");
    ui::UIUtil::ConfirmCommonDialog();
    gui->Update();
    EXPECT_EQ(employee.GetSalary(), 600);
    EXPECT_EQ(employee.curMood, employee.GetMaxMood());
    Send("SalaryStaffMsg");
    EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
    EXPECT_EQ(ToastText(), Text("staff.detail.max_salary"));
    // Calls the confirmed action itself, which must hold the limit on its own and not rely on the
    // button's check.
    detail->RaiseSalary();  // a question left open from before: still refused
    EXPECT_EQ(employee.GetSalary(), 600);
}

TEST_F(StaffFramesTest, ABonusChecksItsDrinkOrDiamondsAgainWhenConfirmed) {
    PBViewEmployee& employee = ShowInDetail(kPilot, PBViewEmployee::kPilot);
    employee.curMood = 3;
    struct Case {
        const char* name;
        // The drinks are counted twice: once when the question opens and again at confirm, when
        // the test has changed them. Diamonds are the user's mana; one is too few for the bonus
        // and two are enough.
        int drinks, drinksAtConfirm, diamonds;
        bool rested;
    } cases[] = {
        {"a drink", 1, 1, 0, true},
        {"the last drink spent elsewhere before the confirm", 1, 0, 0, false},
        {"no drink and too few diamonds", 0, 0, 1, false},
        {"no drink, two diamonds", 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful case fills the mood, so it is lowered again before each one; otherwise a
        // refused bonus would look like a granted one.
        employee.curMood = 3;
        User().recoverSteminaDrink = c.drinks;
        User().mana = c.diamonds;
        Send("BonusStaffMsg");
        // The question opens even in the case with no drink and one diamond, so the refusal has to
        // come at confirm. The last two checks make sure a refusal never drives a count below
        // zero.
        ASSERT_NE(ui::UIUtil::OpenCommonDialog(), nullptr);
        User().recoverSteminaDrink = c.drinksAtConfirm;
        ui::UIUtil::ConfirmCommonDialog();
        gui->Update();
        EXPECT_EQ(employee.curMood == employee.GetMaxMood(), c.rested);
        EXPECT_GE(User().recoverSteminaDrink, 0);
        EXPECT_GE(User().mana, 0);
    }
}

TEST_F(StaffFramesTest, AChatNeverLowersTheMoodNorPassesItsMaximum) {
    PBViewEmployee& employee = ShowInDetail(kPilot, PBViewEmployee::kPilot);
    // Starting three below the maximum lets the random gains run into the cap within the 100
    // chats, and the final check requires that they got there.
    employee.curMood = employee.GetMaxMood() - 3;
    engine::Random::Shared().Seed(7);
    for (int i = 0; i < 100; ++i) {
        const int before = employee.curMood;
        detail->ChatDone();
        EXPECT_GE(employee.curMood, before);
        EXPECT_LE(employee.curMood, employee.GetMaxMood());
    }
    EXPECT_EQ(employee.curMood, employee.GetMaxMood());
}

TEST_F(StaffFramesTest, BrowsingWrapsBothWaysAndStartsAgainFromOneMissing) {
    // The target is looked up on the company's staff, and 0 is the answer when there is none.
    EXPECT_EQ(StaffDetailFrame::BrowseTarget(kPilot, 1), 0);  // nobody on the staff
    Hire(kPilot, PBViewEmployee::kPilot);
    EXPECT_EQ(StaffDetailFrame::BrowseTarget(99, 1), kPilot);  // only one: the first
    Hire(kPilot2, PBViewEmployee::kPilot);
    Hire(kAttendant, PBViewEmployee::kAttendant);
    // The staff is kPilot, kPilot2, kAttendant in that order. Someone not found counts as standing
    // on the first place: from 99 a step of 1 leads to the second person, kPilot2, and a step of
    // -1 wraps round to the last, kAttendant.
    struct Case {
        int from, step, to;
    } cases[] = {{kAttendant, 1, kPilot}, {kPilot, -1, kAttendant}, {kPilot, 1, kPilot2}, {99, -1, kAttendant}, {99, 1, kPilot2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.step));
        EXPECT_EQ(StaffDetailFrame::BrowseTarget(c.from, c.step), c.to);
    }
    detail->shownEmployee = kAttendant;
    Open(*detail);
    Send("NextMsg");
    EXPECT_EQ(detail->shownEmployee, kPilot);
    Send("PrevMsg");
    EXPECT_EQ(detail->shownEmployee, kAttendant);
}

TEST_F(StaffFramesTest, FiringAnEmployeeOnDutyRecordsAPendingLeave) {
    model::PBRoute& route = AddRoute(kRoute);
    PBViewEmployee& employee = ShowInDetail(kPilot, PBViewEmployee::kPilot);
    // Takes the pilot's seat on the route. The assertion after it makes sure the employee really
    // counts as on duty, or the test would take the path where firing is immediate.
    route.SetPilot(employee, 0);
    ASSERT_TRUE(employee.IsOnActiveCrew());
    calls.clear();
    Send("FireStaffMsg");
    ui::UIUtil::ConfirmCommonDialog();
    gui->Update();
    // An employee on duty stays on the staff after the confirm, with only a crew change recorded.
    // Its negative route type marks a leave, and the detail stays open to show it.
    ASSERT_NE(Controller().FindEmployee(kPilot), nullptr);
    const model::CrewChangeInfo* change = Company().GetCrewChange(employee);
    ASSERT_NE(change, nullptr);
    EXPECT_LT(change->routeType, 0);
    EXPECT_TRUE(Called(StaffDetailFrame::View::kRefreshJobChange));
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::StaffDetail));
    // The pending leave can be cancelled.
    Send("CancelJobChangeMsg");
    ui::UIUtil::ConfirmCommonDialog();
    gui->Update();
    EXPECT_EQ(Company().GetCrewChange(employee), nullptr);
    EXPECT_EQ(ToastText(), Text("staff.detail.change_cancelled"));
}

}  // namespace
