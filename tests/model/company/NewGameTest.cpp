// A new game on the game's own data set, and the repair of a loaded game: crews, crew
// change requests, timers, review lists, shops and kitchen lines.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::PBRoute;
using model::PBViewCompany;
using model::PBViewEmployee;

using NewGameTest = CompanyTest;

// One start of the game, with the guide on, is checked field by field. The guide matters for the
// unlock flags below: with it on, only the features of level 1 are open, while a start without it
// opens them all, as the next test shows.
TEST_F(NewGameTest, ANewGameOnTheGameData) {
    UseGameData();
    game.guideEnabled = true;
    Controller().StartNewGame();
    const model::PBViewUser& user = User();
    const PBViewCompany& company = Company();

    // The old slot is copied aside before anything is written over it.
    ASSERT_FALSE(saves.writes.empty());
    EXPECT_EQ(saves.writes.front(), "keep 0");
    // The fake save store lists its calls in order, so back() shows more than that the user record
    // was written: nothing is written after it.
    EXPECT_EQ(saves.writes.back(), "user");

    // Each value is widened to int64_t so that counters, flags and sizes fit one table. The braces
    // refuse narrowing conversions, which is why the sizes and the acceleration power are cast.
    struct Field {
        const char* name;
        int64_t actual;
        int64_t expected;
    };
    // The version row packs three numbers into one: main 1, sub 0 and minor 28 give 1 * 10000 + 0
    // * 100 + 28 = 10028. The storage rows belong together: the grid holds 32 slots from the
    // start, but only 4 of them are open.
    const Field fields[] = {
        {"cash", company.cash, 1000},
        {"energy", company.energy, 40},
        {"mana", user.mana, 0},
        {"debt", company.debt, 0},
        {"acceleration power", static_cast<int64_t>(user.accelerationPowerLeft), 36},
        {"company level", company.currentLevel, 1},
        {"routes", static_cast<int64_t>(company.allRoutes.size()), 1},
        {"storage slots", static_cast<int64_t>(company.foodStorage.size()), 32},
        {"open storage slots", Controller().Storage().CountOpenStorageSlots(), 4},
        {"kitchen lines", static_cast<int64_t>(company.kitchenLines.size()), 1},
        {"finance entries", static_cast<int64_t>(user.dailyInfos.size()), 1},
        {"character offers", static_cast<int64_t>(Controller().characterOffers.size()), 11},
        {"sign-in days", user.signInDays, 1},
        {"slot machine tickets", user.tigerMachineTickets, 1},
        {"adverts for diamonds", user.timesLeftForAdv2Mana, 10},
        {"adverts for coins", user.timesLeftForAdv2Money, 10},
        {"adverts for a price raise", user.timesLeftForAdv2RaisePrice, 10},
        {"adverts for a time card", user.timesLeftForAdv2SaveTimeCard, 3},
        {"adverts for fatigue", user.timesLeftForAdv2RecoverFatigue, 3},
        {"advert recruits 0", user.timeslLeftForAdv2Recruit0, 2},
        {"advert recruits 1", user.timeslLeftForAdv2Recruit1, 1},
        {"advert recruits 2", user.timeslLeftForAdv2Recruit2, 1},
        {"adverts for food speed-up", user.timesLeftForAdv2SpeedUpFoodProduction, 5},
        {"version", user.saveSlotMainVersion * 10000 + user.saveSlotSubVersion * 100 + user.saveSlotMinorVersion,
         10028},
        {"new-game year", user.newGameYear, 2026},
        {"sign-in month", user.signInMonth, 3},
        {"last check day", user.lastCheckDay, 1},
        {"clock hour", clock.Hour(), 3},
        {"clock minute", clock.Minute(), 30},
        {"clock day", clock.Day(), 1},
        // The clock record holds the 03:30 shown (game minute 0 is 03:00), so a reload
        // shows it again.
        {"game minutes", Controller().ClockRecordMinutes(), 30},
        {"language", engine::Preferences::Instance().GetInt(std::string(services::Localization::kLanguagePreferenceKey)),
         services::LanguageIds::Lang2},
        {"sound switched on", game.soundTurnedOn, 1},
    };
    // EXPECT rather than ASSERT, so one run reports every wrong field, each with its name.
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;

    EXPECT_EQ(user.baseCity, "city.home");
    EXPECT_TRUE(user.bNewSaveFirstDay);
    EXPECT_TRUE(user.bGuideEnabled);
    EXPECT_TRUE(user.bSoundOn && user.bMusicOn);
    EXPECT_FALSE(user.bEnegryMode);
    // The unlocks of level 1 only.
    EXPECT_TRUE(user.bNewRoute && user.bFood && user.bStaff);
    // The flags are joined with ||, so a single feature opened too early fails the line.
    EXPECT_FALSE(user.bConstruction || user.bReview || user.bCafe || user.bLottery || user.bSignIn);

    const PBRoute& first = *company.allRoutes[0];
    EXPECT_EQ(first.type, config::ids::kFirstRoute);
    EXPECT_EQ(first.flights.size(), 5u);
    // The first route comes with its flights already made, but none of them is running yet.
    for (const auto& flight : first.flights) EXPECT_FALSE(flight->bActivated);
    // The second argument of FindObject is the object's level; a new game places each starting
    // object at level 1.
    for (int32_t type : config::ids::kStartingObjects) EXPECT_NE(company.FindObject(type, 1), nullptr) << type;
    EXPECT_NE(company.FindObject(config::ids::kGateStand, 1), nullptr);  // the gate's companions
    EXPECT_NE(company.FindObject(config::ids::kBoardingPoint, 1), nullptr);
    // Finding the desk and the gate is not enough: both must also be linked to the first route, or
    // that route would have no desk or gate of its own.
    EXPECT_TRUE(company.FindObject(config::ids::kCheckInDesk, 1)->ServesRoute(first.type));
    EXPECT_TRUE(company.FindObject(config::ids::kBoardingGate, 1)->ServesRoute(first.type));
    EXPECT_EQ(company.FindObject(config::ids::kCheckInDesk, 1)->GetChildLevel(config::ids::kQueuePlaces), 1);
    EXPECT_EQ(company.kitchenLines[0].lineIdx, 1);
    EXPECT_EQ(company.kitchenLines[0].level, 1);
    EXPECT_EQ(company.kitchenLines[0].foodId, 0);
    // Index 3 is the fourth slot and index 4 the fifth, so this pair pins the border between open
    // and closed slots, where the count of 4 above gives only the total.
    EXPECT_TRUE(company.foodStorage[3].unlocked);
    EXPECT_FALSE(company.foodStorage[4].unlocked);
    // The table has checked that there are 11 offers; the first and the last entry show that the
    // list also starts and ends where it should.
    const auto& offers = Controller().characterOffers;
    EXPECT_EQ(offers.front().durationDays, 2);
    EXPECT_EQ(offers.front().characterId, 12001);
    EXPECT_EQ(offers.back().startDay, 10);
    EXPECT_EQ(offers.back().characterId, 12039);
    // Compares addresses, not contents: the model's global access has to lead to the very user
    // object the controller works on, not to a copy or the user of an earlier game.
    EXPECT_EQ(model::ModelServices::User(), &user);
}

TEST_F(NewGameTest, WithoutTheGuideEveryFeatureIsOpen) {
    UseGameData();
    game.guideEnabled = false;
    Controller().StartNewGame();
    const model::PBViewUser& user = User();
    EXPECT_FALSE(user.bGuideEnabled);
    // All eleven flags are joined with &&, so one closed feature is enough to fail.
    EXPECT_TRUE(user.bCafe && user.bAdv2Mana && user.bDailyTasks && user.bSignIn && user.bLottery &&
                user.bNewRoute && user.bConstruction && user.bFood && user.bStaff && user.bReview && user.bCityDetail);
}

TEST_F(NewGameTest, ANewGameGoesOnWhenTheOldSlotCannotBeKept) {
    UseGameData();
    // Makes the copy of the old slot fail. The start must treat that as something to log, not as a
    // reason to stop, so the company still gets its first route.
    saves.keepSucceeds = false;
    // Created before the start, so that the lines logged during it are captured.
    engine::LogCapture log;
    Controller().StartNewGame();
    EXPECT_EQ(Company().allRoutes.size(), 1u);
    bool logged = false;
    // Looks for a part of the message in any line, so the rest of the wording and the number of
    // other log lines are free to change.
    for (const std::string& line : log.Lines()) logged = logged || line.find("copied aside") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---- load repair --------------------------------------------------------------------------------

class RepairTest : public CompanyTest {
public:
    // Only configuration is added here; the routes and employees of a test come from AddRoute and
    // Hire. BuildConfig comes last because it has to see all the entries. The 18 given to kPilot
    // is the stamina that the mood test expects back.
    void SetUp() override {
        CompanyTest::SetUp();
        AddRouteConfig(kRoute);
        AddRouteConfig(kRoute2);
        AddPerson(kPilot, PBViewEmployee::kPilot, 18);
        AddPerson(kPilot2, PBViewEmployee::kPilot);
        AddPerson(kAttendant, PBViewEmployee::kAttendant);
        AddPerson(kAttendant2, PBViewEmployee::kAttendant);
        BuildConfig();
    }

    // Every crew slot's employee is on the staff list, of the slot's job and names the
    // slot's route; no employee is in two routes; an employee who names a route is in it.
    void ExpectCrewInvariants() {
        const PBViewCompany& company = Company();
        // Filled from the crew slots in the first loop and compared with the employees' own claims
        // in the last one, so both directions of the link are checked. The value is a set: an
        // employee met twice in the same route still counts as one route.
        std::map<const PBViewEmployee*, std::set<int32_t>> routesOf;
        for (const auto& route : company.allRoutes) {
            // Pairs each slot with the job it wants. The order is pair 0 (pilot, hostress), then
            // pair 1 (pilot2, hostress2), the numbering that currentCrewIdx uses.
            const std::pair<PBViewEmployee*, bool> slots[] = {
                {route->pilot, true}, {route->hostress, false}, {route->pilot2, true}, {route->hostress2, false}};
            for (const auto& [member, pilotSlot] : slots) {
                if (member == nullptr) continue;
                EXPECT_NE(company.FindEmployee(member->characterId), nullptr);
                // Compares two booleans, so it catches a pilot in an attendant's slot as well as
                // an attendant in a pilot's slot.
                EXPECT_EQ(member->type == PBViewEmployee::kPilot, pilotSlot);
                EXPECT_EQ(member->routeId, route->type) << "employee " << member->characterId;
                routesOf[member].insert(route->type);
            }
            // Index 1 is allowed only while somebody is in the second pair; one of the two is
            // enough.
            if (route->pilot2 == nullptr && route->hostress2 == nullptr) {
                EXPECT_EQ(route->currentCrewIdx, 0);
            }
        }
        for (const auto& [member, routes] : routesOf) EXPECT_EQ(routes.size(), 1u) << "employee " << member->characterId;
        for (const auto& employee : company.allEmployees) {
            // Route 0 means that the employee is assigned to none, so there is no slot to look
            // for.
            if (employee->routeId == 0) continue;
            // For an employee found in no slot, operator[] makes an empty set and count gives 0,
            // so a claim without a slot fails here.
            EXPECT_TRUE(routesOf[employee.get()].count(employee->routeId)) << employee->characterId;
        }
    }
};

TEST_F(RepairTest, CrewsAreMadeConsistent) {
    struct Case {
        const char* name;
        // Puts one contradiction into a freshly built company. Both employees are hired and
        // unassigned before it runs, so a case sets just the fields that matter to it.
        std::function<void(RepairTest&, PBRoute& a, PBRoute& b, PBViewEmployee& pilot, PBViewEmployee& attendant)> damage;
        // 0 means that he ends without a route.
        int32_t pilotRoute;  // the pilot's route after the repair
        bool aHoldsPilot;
        bool bHoldsPilot;
    };
    // The slots decide, not the employee's claim. A pilot who claims A but sits only in B ends
    // with kRoute2; one who claims nothing and sits in both stays in A, the route added first; a
    // claim that no slot backs falls to 0.
    const Case cases[] = {
        {"claims A, held by A and B",
         [](RepairTest&, PBRoute& a, PBRoute& b, PBViewEmployee& p, PBViewEmployee&) {
             p.routeId = a.type;
             a.pilot = &p;
             // The second pair of B on purpose: the repair has to clear a double booking from
             // either pair, not just from the first.
             b.pilot2 = &p;
         },
         kRoute, true, false},
        {"claims A, held by B only",
         [](RepairTest&, PBRoute& a, PBRoute& b, PBViewEmployee& p, PBViewEmployee&) {
             p.routeId = a.type;
             b.pilot = &p;
         },
         kRoute2, false, true},
        {"claims nothing, held by both",
         [](RepairTest&, PBRoute& a, PBRoute& b, PBViewEmployee& p, PBViewEmployee&) {
             a.pilot = &p;
             b.pilot = &p;
         },
         kRoute, true, false},
        {"claims a route the company lacks, held by B",
         [](RepairTest&, PBRoute&, PBRoute& b, PBViewEmployee& p, PBViewEmployee&) {
             // The company has no route of this type, so the claim can't be followed and the slot
             // in B gives the route instead.
             p.routeId = 20099;
             b.pilot2 = &p;
         },
         kRoute2, false, true},
        {"claims a route the company lacks, held by none",
         [](RepairTest&, PBRoute&, PBRoute&, PBViewEmployee& p, PBViewEmployee&) { p.routeId = 20099; }, 0, false,
         false},
        {"in an attendant slot",
         [](RepairTest&, PBRoute& a, PBRoute&, PBViewEmployee& p, PBViewEmployee& h) {
             p.routeId = a.type;
             // The wrong job for this slot. The pilot is taken out and ends with route 0; he is
             // not moved to the pilot's slot, although that is empty.
             a.hostress = &p;
             a.pilot = nullptr;
             // The attendant's claim and slot already agree. No column of the table covers this
             // employee; ExpectCrewInvariants does.
             h.routeId = a.type;
             a.hostress2 = &h;
         },
         0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty company. The routes go first because their crew slots
        // point to employees that the staff list owns.
        Company().allRoutes.clear();
        Company().allEmployees.clear();
        // A has to be added before B: the case held by both expects the earlier route to keep the
        // pilot.
        PBRoute& a = AddRoute(kRoute);
        PBRoute& b = AddRoute(kRoute2);
        PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
        PBViewEmployee& attendant = Hire(kAttendant, PBViewEmployee::kAttendant);
        c.damage(*this, a, b, pilot, attendant);
        Controller().RepairLoadedGame();
        EXPECT_EQ(pilot.routeId, c.pilotRoute);
        // Either pair of the route counts as holding him.
        EXPECT_EQ(a.pilot == &pilot || a.pilot2 == &pilot, c.aHoldsPilot);
        EXPECT_EQ(b.pilot == &pilot || b.pilot2 == &pilot, c.bHoldsPilot);
        ExpectCrewInvariants();
    }
}

// Both routes claim to fly pair 1. The first has nobody there and falls back to pair 0; the second
// has only a pilot there, which is enough to keep index 1. That pilot names no route, so the
// repair also fills in his routeId from the slot.
TEST_F(RepairTest, AnEmptySecondPairFliesThePairZero) {
    PBRoute& route = AddRoute(kRoute);
    route.currentCrewIdx = 1;
    PBRoute& staffed = AddRoute(kRoute2);
    staffed.currentCrewIdx = 1;
    PBViewEmployee& pilot = Hire(kPilot2, PBViewEmployee::kPilot);
    staffed.pilot2 = &pilot;
    Controller().RepairLoadedGame();
    EXPECT_EQ(route.currentCrewIdx, 0);
    EXPECT_EQ(staffed.currentCrewIdx, 1);
    EXPECT_EQ(pilot.routeId, kRoute2);
}

TEST_F(RepairTest, AnEmployeeWithoutMoodGetsTheCharactersStamina) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    // A maximum of 0 marks the record as lacking mood. The current value of 3 is then not kept
    // either: both are set to 18, the stamina from SetUp.
    pilot.maxMood = 0;
    pilot.curMood = 3;
    Controller().RepairLoadedGame();
    EXPECT_EQ(pilot.maxMood, 18);
    EXPECT_EQ(pilot.curMood, 18);
}

TEST_F(RepairTest, CompetingCrewChangeRequestsAllGo) {
    Hire(kPilot, PBViewEmployee::kPilot);
    Hire(kPilot2, PBViewEmployee::kPilot);
    Hire(kAttendant, PBViewEmployee::kAttendant);
    // Each entry is employee, route, pair. Requests compete when route, pair and job are all the
    // same, so a pilot and an attendant may both ask for pair 0 of kRoute. Route 0 asks to leave,
    // and such a request needs only an employee who is on the staff.
    Company().crewChangeInfo = {
        {kPilot, kRoute, 0},      // two pilots for one slot: both go
        {kPilot2, kRoute, 0},
        {kAttendant, kRoute, 0},  // the attendant's slot of that pair: kept
        {kPilot, kRoute2, 1},     // another slot: kept
        {kAttendant2, 0, 0},      // leaving a route, but not employed: goes
        {kAttendant, 0, 1},       // leaving a route: kept
    };
    // kPilot has two requests and loses only the contested one: the repair drops requests, not
    // everything an employee asked for.
    Controller().RepairLoadedGame();
    const auto& left = Company().crewChangeInfo;
    // ASSERT, because the lines below index the list. Those that stay keep their order, so left[1]
    // is kPilot's request for kRoute2 and left[2] the attendant's request to leave.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].characterId, kAttendant);
    EXPECT_EQ(left[1].routeType, kRoute2);
    EXPECT_EQ(left[2].crewIdx, 1);
}

TEST_F(RepairTest, TimersGetAStartAndAdvertsAreReady) {
    PBViewCompany& company = Company();
    // No games left and no start time: a wait that could never end. The repair gives it a length
    // of 600 seconds and a start 600 seconds ago, so it is over at once. Book 2 still has games
    // left, so its start stays 0.
    company.trainBook1GameTimes = 0;
    company.trainBook1GameCoolDownStartTick = 0;
    company.trainBook2GameTimes = 2;
    company.newRouteId = kRoute2;
    // A project without a start has its total set to 0, while the food project below, which has a
    // start, keeps its 500 seconds.
    company.newRouteStartTick = 0;
    company.newRouteTotalSeconds = 500;
    company.newFoodId = kFood;
    company.newFoodStartTick = Now();
    company.newFoodTotalSeconds = 500;
    company.energyRecoveryPerHour = 5;
    User().timesLeftForAdv2Mana = 0;
    Controller().RepairLoadedGame();

    // The expected ticks are computed after the repair and compared exactly, so the test's Now()
    // has to stand still in between.
    const int64_t tenMinutesAgo = Now() - 600 * engine::DateTime::kTicksPerSecond;
    EXPECT_EQ(company.trainBook1GameCoolDownStartTick, tenMinutesAgo);
    EXPECT_EQ(company.trainBook1GameCoolDownSeconds, 600);
    EXPECT_EQ(company.trainBook2GameCoolDownStartTick, 0);
    EXPECT_EQ(company.newRouteTotalSeconds, 0);
    EXPECT_EQ(company.newFoodTotalSeconds, 500);
    EXPECT_EQ(company.energyRecoveryPerHour, 20.0f);
    // Both advert times are moved to 60 seconds ago, even for the diamonds, where no adverts are
    // left today.
    EXPECT_EQ(User().lastRewardAd4DiamondPlayTick, Now() - 60 * engine::DateTime::kTicksPerSecond);
    EXPECT_EQ(User().lastRewardAd4MoneyPlayTick, Now() - 60 * engine::DateTime::kTicksPerSecond);
}

// The three lists run in parallel: index 2 of each describes one review, here 503 on kRoute2 by
// passenger 3. They are rebuilt from the routes, in the order of allRoutes.
TEST_F(RepairTest, NewReviewListsAreRebuiltInRouteOrder) {
    PBRoute& a = AddRoute(kRoute);
    a.reviews = {501, 502};
    a.reviewPassenger = {1, 2};
    PBRoute& b = AddRoute(kRoute2);
    b.reviews = {503};
    b.reviewPassenger = {3};
    // Four stale ids against three real reviews, so both appending to the old list and overwriting
    // only its start would show.
    Controller().newReviewIds = {9, 9, 9, 9};
    Controller().RepairLoadedGame();
    EXPECT_EQ(Controller().newReviewIds, (std::vector<int32_t>{501, 502, 503}));
    EXPECT_EQ(Controller().newReviewRouteIds, (std::vector<int32_t>{kRoute, kRoute, kRoute2}));
    EXPECT_EQ(Controller().newReviewPassengerIds, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RepairTest, ShopsGetTheirQueuePlaces) {
    auto bare = std::make_unique<model::PBContainerObject>();
    // A shop without any child entry, as opposed to the second one, which has its own level of
    // queue places.
    bare->type = config::ids::kFirstShop;
    bare->level = 1;
    auto upgraded = std::make_unique<model::PBContainerObject>();
    upgraded->type = config::ids::kFirstShop;
    upgraded->level = 2;
    upgraded->children[config::ids::kQueuePlaces] = 2;
    // Pushed straight into the map instead of going through AddObject, which would add the
    // children itself; the repair has to meet the shop without them.
    Company().allObjects[config::ids::kFirstShop].push_back(std::move(bare));
    Company().allObjects[config::ids::kFirstShop].push_back(std::move(upgraded));
    Controller().RepairLoadedGame();
    // The missing entry is filled with 4, while the existing 2 stays: the repair adds what is
    // absent and never overrides a level.
    EXPECT_EQ(Company().FindObject(config::ids::kFirstShop, 1)->GetChildLevel(config::ids::kQueuePlaces), 4);
    EXPECT_EQ(Company().FindObject(config::ids::kFirstShop, 2)->GetChildLevel(config::ids::kQueuePlaces), 2);
}

TEST_F(RepairTest, KitchenLinesAtLevelZeroBecomeLevelOneForFree) {
    User().bFood = true;
    Company().cash = 10;
    model::KitchenLine old(1);
    old.level = 0;
    model::KitchenLine upgraded(2);
    upgraded.level = 3;
    upgraded.foodId = kFood;
    upgraded.producedCount = 20;
    upgraded.progress = 1.5f;
    Company().kitchenLines = {old, upgraded};
    Controller().RepairLoadedGame();

    const auto& lines = Company().kitchenLines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].lineIdx, 1);
    EXPECT_EQ(lines[0].level, 1);
    EXPECT_EQ(lines[1].level, 3);
    EXPECT_EQ(lines[1].foodId, kFood);
    EXPECT_EQ(lines[1].producedCount, 20);
    EXPECT_EQ(lines[1].progress, 1.5f);
    EXPECT_EQ(Company().cash, 10);
    EXPECT_TRUE(ui.coinOffers.empty());

    // The same damage as before, but with the food feature closed, so the line stays at level 0.
    User().bFood = false;  // the kitchen is not open yet: nothing to mend
    Company().kitchenLines[0].level = 0;
    Controller().RepairLoadedGame();
    EXPECT_EQ(Company().kitchenLines[0].level, 0);
}

TEST_F(RepairTest, UnlocksFollowTheLevelAndAreNeverTaken) {
    config::UnlockConfig food;
    food.id = 1;
    food.level = 3;
    // The kind that opens bFood, as the checks below show.
    food.unlockKind = 13;
    Conf().unlocks.push_back(food);
    // SetUp has already built the configuration, so it must be built again for the new entry to
    // count.
    BuildConfig();
    Company().currentLevel = 2;
    Controller().ApplyUnlocks();
    EXPECT_FALSE(User().bFood);
    Company().currentLevel = 3;
    Controller().ApplyUnlocks();
    EXPECT_TRUE(User().bFood);
    // Back below the required level 3: unlocks are only ever switched on, so the flag stays.
    Company().currentLevel = 1;
    Controller().ApplyUnlocks();
    EXPECT_TRUE(User().bFood);
}

TEST_F(RepairTest, ALevelUpOpensTheLevelScreenInTheAirport) {
    // Level 1 is where a company starts, so there is nothing to announce.
    Company().currentLevel = 1;
    Controller().OnCompanyLevelUp();
    EXPECT_TRUE(ui.refreshes.empty());
    EXPECT_EQ(scene.levelUps, 0);

    Company().currentLevel = 2;
    Controller().OnCompanyLevelUp();
    EXPECT_TRUE(ui.Refreshed("level marked"));
    EXPECT_TRUE(ui.Refreshed("level frame"));
    EXPECT_EQ(scene.levelUps, 1);

    // Without this, the frame opened at level 2 would still be in the list and the last check
    // would fail.
    ui.refreshes.clear();
    // The level is still 2, so the changed game state alone keeps the frame closed.
    game.state = 7;
    Controller().OnCompanyLevelUp();
    EXPECT_FALSE(ui.Refreshed("level frame"));
}

}  // namespace
}  // namespace company_test
