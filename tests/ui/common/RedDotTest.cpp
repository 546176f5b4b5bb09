// Red-dot badges: each kind counts its source on refresh and shows while the count is
// not zero; clearing hides it (and marks reviews seen).

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Label.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "ui/common/items/RedDotBadge.h"

namespace ui_test {
namespace {

using ui::RedDotBadge;
using ui::RedDotKind;

// Checks RedDotBadge kind by kind: a test arranges the user, company, clock or host that the kind
// counts from, refreshes the badge and reads whether its object is active. SetUp gives the user a
// company and hands the user to ModelServices, because a refresh is passed nothing but a food id.
// Showing is worked out again at each refresh, so a cleared badge returns while its source still
// counts. Tests that swap in their own user, host or clock put the shared one back before they
// end.
class RedDotTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        user.myCompany = std::make_unique<model::PBViewCompany>();
        model::ModelServices::SetUser(&user);
    }
    model::PBViewCompany& Company() { return *user.myCompany; }

    RedDotBadge* MakeBadge(RedDotKind kind) {
        engine::GameObject* object = engine::GameObject::Create("Dot", uiRoot);
        object->AddComponent<engine::Label>();
        auto* badge = object->AddComponent<RedDotBadge>();
        badge->dataSrc = kind;
        return badge;
    }
    bool Shown(RedDotBadge* badge, int32_t foodId = 0) {
        badge->RefreshDot(foodId);
        return badge->gameObject().ActiveSelf();
    }
    // The company owns the route through a unique_ptr, so the returned reference stays valid when
    // later calls grow the vector.
    model::PBRoute& AddRoute(int newReviews = 0) {
        auto route = std::make_unique<model::PBRoute>();
        route->newReviewCount = newReviews;
        Company().allRoutes.push_back(std::move(route));
        return *Company().allRoutes.back();
    }
    model::PBViewEmployee& AddEmployee(int mood) {
        auto e = std::make_unique<model::PBViewEmployee>();
        e->curMood = mood;
        Company().allEmployees.push_back(std::move(e));
        return *Company().allEmployees.back();
    }

    model::PBViewUser user;
};

// Clearing a review badge changes its source: 2 + 1 new reviews drop to 0, so the next refresh
// keeps it hidden until a route gets a new one. The text shown is a fixed marker, not the count of
// 3.
TEST_F(RedDotTest, PassengerReviewsShowOnlyWithTheReviewFeatureAndClearingMarksThemSeen) {
    RedDotBadge* badge = MakeBadge(RedDotKind::PassengerMsg);
    AddRoute(2);
    AddRoute(1);
    EXPECT_FALSE(Shown(badge));  // bReview is clear
    user.bReview = true;
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(badge->lb_number->Text(), RedDotBadge::kMarkerText);
    badge->ClearDot();
    EXPECT_FALSE(badge->gameObject().ActiveSelf());
    EXPECT_EQ(Company().GetNewReviewCount(), 0);
    EXPECT_FALSE(Shown(badge));
    Company().allRoutes[0]->newReviewCount = 1;
    EXPECT_TRUE(Shown(badge));
}

// A route counts while its current crew has a gap or it has no activated flight. The steps fill
// both needs, then switch to an unfilled crew to bring the badge back.
TEST_F(RedDotTest, RoutesMissingCrewOrFlightsShowTheAirlineBadge) {
    RedDotBadge* badge = MakeBadge(RedDotKind::NewAirline);
    EXPECT_FALSE(Shown(badge));
    model::PBRoute& route = AddRoute();
    model::PBViewEmployee& pilot = AddEmployee(10);
    model::PBViewEmployee& hostess = AddEmployee(10);
    route.pilot = &pilot;
    route.hostress = &hostess;
    EXPECT_TRUE(Shown(badge));  // no activated flight
    auto flight = std::make_unique<model::PBFlight>();
    flight->bActivated = true;
    route.flights.push_back(std::move(flight));
    EXPECT_FALSE(Shown(badge));
    route.currentCrewIdx = 1;  // the second crew is empty
    EXPECT_TRUE(Shown(badge));
}

// A refresh with a food id also writes the flag: 60 portions of food 101 leave foodLowStorage at
// 0, 59 of food 102 set it to 1. With id 0 the flag alone decides, which is why it shows after the
// 102 refresh and is reset by hand before the 999 check.
TEST_F(RedDotTest, FoodStorageReflectsTheLowFlagAndANamedFoodBelowSixtyPortions) {
    RedDotBadge* badge = MakeBadge(RedDotKind::FoodStorage);
    Company().foodStorage.push_back({60, 101, true});
    Company().foodStorage.push_back({59, 102, true});
    EXPECT_FALSE(Shown(badge, 0));
    EXPECT_FALSE(Shown(badge, 101));
    EXPECT_EQ(Company().foodLowStorage, 0);
    EXPECT_TRUE(Shown(badge, 102));
    EXPECT_EQ(Company().foodLowStorage, 1);
    EXPECT_TRUE(Shown(badge, 0));  // the flag alone now
    Company().foodLowStorage = 0;
    EXPECT_TRUE(Shown(badge, 999));  // a food with no storage entry
}

TEST_F(RedDotTest, NoticeAdvertAndStaffKindsFollowTheirConditions) {
    using User = model::PBViewUser;
    struct Case {
        const char* name;
        RedDotKind kind;
        std::function<void(User&)> arrange;
        bool shown;
    };
    // The clock stands still, so now below is the same instant the badge reads, and the 59 and 60
    // second cases sit exactly on either side of the limit.
    engine::DateTime::SetClockSource([] { return engine::DateTime(2030, 1, 1, 12, 0, 30).Ticks(); });
    engine::DateTime::SetFixedLocalOffset(0);
    const int64_t now = ui::UiFormat::NowTicks();
    const int64_t second = engine::DateTime::kTicksPerSecond;
    auto employee = [](User& u, int mood) {
        auto e = std::make_unique<model::PBViewEmployee>();
        e->curMood = mood;
        u.myCompany->allEmployees.push_back(std::move(e));
    };
    const std::vector<Case> cases = {
        {"settings notice at level 3", RedDotKind::settingNotice, [](User& u) { u.myCompany->currentLevel = 3; }, false},
        {"settings notice at level 4", RedDotKind::settingNotice, [](User& u) { u.myCompany->currentLevel = 4; }, true},
        {"settings notice read", RedDotKind::settingNotice,
         [](User& u) {
             u.myCompany->currentLevel = 4;
             u.bSettingNoticeRead = true;
         },
         false},
        {"free mana within the minute", RedDotKind::freeMana,
         [&](User& u) {
             u.myCompany->currentLevel = 3;
             u.timesLeftForAdv2Mana = 1;
             u.lastRewardAd4DiamondPlayTick = now - 59 * second;
         },
         false},
        {"free mana after a minute", RedDotKind::freeMana,
         [&](User& u) {
             u.myCompany->currentLevel = 3;
             u.timesLeftForAdv2Mana = 1;
             u.lastRewardAd4DiamondPlayTick = now - 60 * second;
         },
         true},
        {"free mana at level 2", RedDotKind::freeMana,
         [](User& u) {
             u.myCompany->currentLevel = 2;
             u.timesLeftForAdv2Mana = 1;
         },
         false},
        {"free mana with no adverts left", RedDotKind::freeMana, [](User& u) { u.myCompany->currentLevel = 5; }, false},
        {"a tired employee", RedDotKind::staffMood,
         [&](User& u) {
             // A mood of 8 is still rested and 7 is tired, so the second employee is the one that
             // lights the badge.
             employee(u, 8);
             employee(u, 7);
         },
         true},
        {"rested employees", RedDotKind::staffMood, [&](User& u) { employee(u, 8); }, false},
        {"a sign-in day due", RedDotKind::SignIn,
         [](User& u) {
             // Day 9 is due and has no entry, so it counts. Days 1 to 7 have none either, yet the
             // next case, with 8 and 9 taken, stays hidden: the days of the finished week are not
             // counted.
             u.bSignIn = true;
             u.signInDays = 9;
             u.signinRewardGotStatus = {{8, true}};
         },
         true},
        {"every due day taken", RedDotKind::SignIn,
         [](User& u) {
             u.bSignIn = true;
             u.signInDays = 9;
             u.signinRewardGotStatus = {{8, true}, {9, true}};
         },
         false},
        {"sign-in off", RedDotKind::SignIn, [](User& u) { u.signInDays = 9; }, false},
        {"new dishes never", RedDotKind::NewDishLearned, [](User& u) { u.myCompany->foodLowStorage = 1; }, false},
        {"new food never", RedDotKind::NewFood, [](User& u) { u.myCompany->foodLowStorage = 1; }, false},
        {"unknown kind", static_cast<RedDotKind>(99), [](User&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case arranges a new user, so a level or reward time set by one cannot carry into
        // the next.
        User fresh;
        fresh.myCompany = std::make_unique<model::PBViewCompany>();
        model::ModelServices::SetUser(&fresh);
        c.arrange(fresh);
        EXPECT_EQ(Shown(MakeBadge(c.kind)), c.shown);
        // The services were given a pointer to fresh, so they have to move off it before it is
        // destroyed at the end of the pass.
        model::ModelServices::SetUser(&user);
    }
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
}

TEST_F(RedDotTest, MailAndEventTasksAreCountedFromWhatTheScreensHold) {
    struct MailHost : TestHost {
        int32_t unread = 0;
        std::vector<ui::EventTaskInfo> tasks;
        int32_t UnreadMailCount() const override { return unread; }
        // Tasks exist for event 1 only, so the second badge checks that each kind asks for its own
        // event number.
        std::vector<ui::EventTaskInfo> CommercialEventTasks(int32_t eventNumber) const override {
            return eventNumber == 1 ? tasks : std::vector<ui::EventTaskInfo>{};
        }
    } mailHost;
    ui::UiServices::SetHost(&mailHost);
    RedDotBadge* mail = MakeBadge(RedDotKind::newMail);
    EXPECT_FALSE(Shown(mail));
    mailHost.unread = 2;
    EXPECT_TRUE(Shown(mail));

    RedDotBadge* tasks = MakeBadge(RedDotKind::commerisial1Task);
    RedDotBadge* second = MakeBadge(RedDotKind::commerisial2Task);
    // The third number is the adverts needed: with 2 watched, task 2 falls short of 3; with 3 it
    // counts. Task 1 also has its 1 advert but is in the done list, so the count is 1, not 2.
    mailHost.tasks = {{1, 501, 1}, {2, 502, 3}};
    user.commersialType1TaskDone = {1};
    user.advTimesToday = 2;
    EXPECT_FALSE(Shown(tasks));  // task 1 is claimed, task 2 needs 3 adverts
    user.advTimesToday = 3;
    EXPECT_TRUE(Shown(tasks));
    EXPECT_EQ(tasks->CountSource(0), 1);
    EXPECT_FALSE(Shown(second));
    ui::UiServices::SetHost(&host);
}

// Clearing a mood badge only hides it: the employee's mood of 0 is untouched, so the next refresh
// shows it again, unlike reviews, which clearing uses up.
TEST_F(RedDotTest, TheClearButtonClearsItsBadgeAndWithoutOneDoesNothing) {
    RedDotBadge* badge = MakeBadge(RedDotKind::staffMood);
    AddEmployee(0);
    EXPECT_TRUE(Shown(badge));
    engine::GameObject* button = engine::GameObject::Create("Open", uiRoot);
    auto* clear = button->AddComponent<ui::RedDotClearButton>();
    button->SendMessage("OnClick");  // no badge
    EXPECT_TRUE(badge->gameObject().ActiveSelf());
    clear->dot = engine::Ref<RedDotBadge>(badge);
    button->SendMessage("OnClick");
    EXPECT_FALSE(badge->gameObject().ActiveSelf());
    EXPECT_TRUE(Shown(badge));  // the condition still holds
}

}  // namespace
}  // namespace ui_test
