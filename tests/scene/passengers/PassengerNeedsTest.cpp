// A passenger's side of the airport: the chain of needs, the waiting rule, where the
// waiting need walks without benches or shops, what check-in and shops pay, a forced
// departure and the ends of a stay (boarding, leaving), and the one bubble the scene
// shows at a time.

#include <memory>

#include "config/ConfigDatabase.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBRoute.h"
#include "scene/facilities/Facility.h"
#include "scene/movement/PathFindingMotor.h"
#include "scene/passengers/PassengerFixture.h"
#include "scene/passengers/PassengerRecords.h"

namespace passenger_test {
namespace {

using Need = model::CharacterNeed;
using Status = model::FlightStatus;
using scene::CharStatus;
using scene::FacilityCategory;

class NeedsTest : public PassengerTest {};

// Each row spawns a passenger with a given history and need, sets the flight's status and calls
// DecideNeed once. The result has to agree in four places: the passenger's need, the return value,
// the record, and whether a save is pending.
TEST_F(NeedsTest, TheChainOfNeedsFollowsWhatIsDoneAndTheFlight) {
    struct Case {
        const char* name;
        std::vector<uint16_t> done;
        int flightStatus;
        uint16_t need;
        uint16_t expected;
    };
    const std::vector<uint16_t> throughSecurity = {Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck};
    // Appends to a copy, so the shared chain stays at three needs for the other rows. For example,
    // plus({Need::cn_Wait4Boarding}) gives four needs that end with the waiting one.
    auto plus = [&](std::initializer_list<uint16_t> more) {
        std::vector<uint16_t> v = throughSecurity;
        v.insert(v.end(), more);
        return v;
    };
    // Pairs of rows show which rule comes first. With nothing done, even a cancelled flight gives
    // the entrance; after waiting, the same status gives cn_leaveAirport. TakeOff sends away a
    // passenger that has not waited yet, but leaves the need of one that has waited unchanged.
    const Case cases[] = {
        {"nothing done, boarding", {}, Status::Boarding, Need::cn_none, Need::cn_enterCheckInHall},
        {"nothing done, cancelled", {}, Status::Cancelled, Need::cn_none, Need::cn_enterCheckInHall},
        {"a chain without the entrance keeps its need", {Need::cn_CheckIn}, Status::CheckIn, Need::cn_SecurityCheck,
         Need::cn_SecurityCheck},
        {"in the hall", {Need::cn_enterCheckInHall}, Status::CheckIn, Need::cn_enterCheckInHall, Need::cn_CheckIn},
        {"checked in", {Need::cn_enterCheckInHall, Need::cn_CheckIn}, Status::Boarding, Need::cn_CheckIn,
         Need::cn_SecurityCheck},
        {"through security, check-in", throughSecurity, Status::CheckIn, Need::cn_SecurityCheck, Need::cn_Wait4Boarding},
        {"through security, boarding", throughSecurity, Status::Boarding, Need::cn_SecurityCheck, Need::cn_Boarding},
        {"boarded at the desk", plus({Need::cn_Wait4Boarding, Need::cn_Boarding}), Status::Boarding, Need::cn_Boarding,
         Need::cn_GetOnPlane},
        {"on the plane already", plus({Need::cn_Boarding, Need::cn_GetOnPlane}), Status::Boarding, Need::cn_GetOnPlane,
         Need::cn_GetOnPlane},
        {"cancelled", plus({Need::cn_Wait4Boarding}), Status::Cancelled, Need::cn_Wait4Boarding, Need::cn_leaveAirport},
        {"gone before waiting", throughSecurity, Status::TakeOff, Need::cn_SecurityCheck, Need::cn_leaveAirport},
        {"gone after waiting", plus({Need::cn_Wait4Boarding}), Status::TakeOff, Need::cn_Wait4Boarding,
         Need::cn_Wait4Boarding},
        {"waited, still check-in", plus({Need::cn_Wait4Boarding}), Status::CheckIn, Need::cn_Wait4Boarding,
         Need::cn_Wait4Boarding},
    };
    model::PBFlight& flight = Flight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is written directly, not through SetStatus. The passengers of earlier rows are
        // still in the scene on this same flight, but no frame is stepped in the loop, so they do
        // not act on the change.
        flight.status = c.flightStatus;
        scene::Passenger& p = Spawn({0, 0, 0}, &flight, c.need, c.done);
        // Spawn has just added a record. Writing out whatever is pending here makes SavePending
        // below tell of DecideNeed alone.
        scene::PassengerRecords::Flush();
        const int32_t changed = p.DecideNeed();
        EXPECT_EQ(p.currentNeed, c.expected);
        // The return value is 1 only when the need changes. "in the hall" goes from
        // cn_enterCheckInHall to cn_CheckIn and gives 1 with a save pending; "waited, still
        // check-in" keeps its need and gives 0 with none.
        EXPECT_EQ(changed, c.expected != c.need ? 1 : 0);
        EXPECT_EQ(p.info->currentNeed, c.expected);
        EXPECT_EQ(scene::PassengerRecords::SavePending(), changed == 1);
    }
}

// With nothing done, DecideNeed would normally choose cn_enterCheckInHall, as the table above
// shows. A need that stays cn_none therefore proves that the service status held it back.
TEST_F(NeedsTest, NoNeedChangesDuringAService) {
    model::PBFlight& flight = Flight();
    for (int status : {CharStatus::inSerivce, CharStatus::leavingService}) {
        scene::Passenger& p = Spawn({0, 0, 0}, &flight);
        p.ChangeStatus(status);
        EXPECT_EQ(p.DecideNeed(), 0);
        EXPECT_EQ(p.currentNeed, Need::cn_none);
    }
}

// The conveyor is considered first, and only if it is open, not used yet and security was the last
// need done; even then it takes a passed roll. Next come bench and shop, with a roll only when
// both are possible. The desk's waiting point is what remains.
TEST_F(NeedsTest, TheWaitingRuleChoosesBetweenConveyorBenchShopAndTheDesk) {
    scene::Facility& conveyor = MakeFacility(FacilityCategory::conveyer, {5, 0, 0}, 0);
    scene::Facility& bench = MakeFacility(FacilityCategory::bench, {6, 0, 0}, 0);
    scene::Facility& shop = MakeFacility(FacilityCategory::shop, {7, 0, 0}, 0);
    for (scene::Facility* f : {&conveyor, &bench, &shop}) Serve(*f);
    StepFrames(1);
    struct Case {
        const char* name;
        bool conveyorOpen, benchOpen, shopOpen, conveyed, shopped, lastWasSecurity;
        std::initializer_list<int> rolls;  // 99 passes a 50 % roll, 0 fails it
        FacilityCategory expected;
    };
    // Rolls are used in the order listed. In the second row 0 refuses the conveyor and 99 then
    // picks the bench. In "both, shopped already" the 0 fails the bench roll, yet the bench is
    // still chosen because the shop is ruled out. Rows with an empty list must come out the same
    // without a scripted roll.
    const Case cases[] = {
        {"conveyor after security", true, true, true, false, false, true, {99}, FacilityCategory::conveyer},
        {"conveyor roll fails, bench roll passes", true, true, true, false, false, true, {0, 99}, FacilityCategory::bench},
        {"conveyor used already", true, true, false, true, false, true, {}, FacilityCategory::bench},
        {"conveyor not right after security", true, false, true, false, false, false, {}, FacilityCategory::shop},
        {"nothing to wait at", false, false, false, false, false, true, {}, FacilityCategory::boardingDeskPoint},
        {"both, bench roll", false, true, true, false, false, true, {99}, FacilityCategory::bench},
        {"both, shop first", false, true, true, false, false, true, {0}, FacilityCategory::shop},
        {"both, shopped already", false, true, true, false, true, true, {0}, FacilityCategory::bench},
        {"bench only", false, true, false, false, true, true, {}, FacilityCategory::bench},
        {"shop only", false, false, true, false, false, true, {}, FacilityCategory::shop},
        {"shop only, shopped already", false, false, true, false, true, true, {}, FacilityCategory::boardingDeskPoint},
    };
    model::PBFlight& flight = Flight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are turned round here: a locked facility counts as one that is not open.
        conveyor.bLocked = !c.conveyorOpen;
        bench.bLocked = !c.benchOpen;
        shop.bLocked = !c.shopOpen;
        std::vector<uint16_t> done = {Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck};
        // An extra need at the end means security is no longer the last one. That is why "conveyor
        // not right after security" expects the shop although the conveyor is open and unused.
        if (!c.lastWasSecurity) done.push_back(Need::cn_shop);
        scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_Wait4Boarding, done);
        p.bAlreadyConvey = c.conveyed;
        p.bAlreadyShopped = c.shopped;
        engine::Random::Shared().ScriptInts(c.rolls);
        EXPECT_EQ(p.GetFacilityType4CurrentNeed(), c.expected);
        // Rolls that a row did not use would otherwise be taken by the next row.
        engine::Random::Shared().ClearScript();
    }
}

// The choice is not remembered between calls: each of the four questions below uses up one of the
// four scripted rolls, so an additional call in between would shift all the later answers.
TEST_F(NeedsTest, AWanderingPassengerChoosesWhereToWaitEachTimeItIsAsked) {
    scene::Facility& bench = MakeFacility(FacilityCategory::bench, {6, 0, 0}, 0);
    scene::Facility& shop = MakeFacility(FacilityCategory::shop, {7, 0, 0}, 0);
    for (scene::Facility* f : {&bench, &shop}) Serve(*f);
    StepFrames(1);
    model::PBFlight& flight = Flight();
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_Wait4Boarding,
                                {Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck});
    // The wandering state is set by hand, so the passenger can be asked at once without walking
    // anywhere first.
    p.status = CharStatus::wandering;
    p.bWandering = true;
    scene::AirportSceneManager& manager = Manager();
    manager.AddPassenger(p);
    // 99 passes the even roll (the bench), 0 fails it (the shop, not visited yet).
    engine::Random::Shared().ScriptInts({99, 0, 99, 0});
    EXPECT_EQ(p.GetFacilityType4CurrentNeed(), FacilityCategory::bench);
    EXPECT_EQ(p.GetFacilityType4CurrentNeed(), FacilityCategory::shop);
    // The nearest-wanderer search asks again: the bench finds it on a bench roll only.
    EXPECT_EQ(manager.FindNearestWanderer(bench), &p);
    // The fourth roll is 0, so the passenger answers with the shop. The bench's search then
    // returns null, although the same passenger is still wandering at the same distance.
    EXPECT_EQ(manager.FindNearestWanderer(bench), nullptr);
    engine::Random::Shared().ClearScript();
}

TEST_F(NeedsTest, WithoutBenchOrShopTheWaitingNeedWalksToTheDesksWaitingPoint) {
    scene::Facility& point = MakeFacility(FacilityCategory::boardingDeskPoint, {6, 0, 3}, 0);
    point.takeNoTime = true;
    Serve(point);
    StepFrames(1);
    model::PBFlight& flight = Flight();
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_SecurityCheck,
                                {Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck});
    // One call runs the whole decision: security is done and the flight is still at check-in, so
    // the need becomes cn_Wait4Boarding, and with neither bench nor shop the goal becomes the
    // desk's waiting point.
    p.DecideGoalAndMove();
    EXPECT_EQ(p.currentNeed, Need::cn_Wait4Boarding);
    // The point has no queue places: the passenger waits around it.
    EXPECT_EQ(p.status, CharStatus::wandering);
    // Exact comparison works because the wander centre is the point's own position, and 6 and 3
    // have exact float values.
    EXPECT_EQ(p.wanderDestPos.x, 6.0f);
    EXPECT_EQ(p.wanderDestPos.z, 3.0f);
    EXPECT_TRUE(p.WanderPending());
    StepFrames(240);
    // The start is about 6.7 units away (the root of 36 + 9), so ending within 3 units shows that
    // the passenger really walked.
    EXPECT_LT(engine::Vec3::Distance(p.transform().Position(), {6, 0, 3}), 3.0f);
    // Reaching the point does not move the chain on; with the flight still at check-in the
    // passenger keeps waiting.
    EXPECT_EQ(p.currentNeed, Need::cn_Wait4Boarding);
}

TEST_F(NeedsTest, CheckInPaysTheRoutesTicketPriceAndShopsTheirLevelsIncomeOrFive) {
    model::PBFlight& flight = Flight();
    const int32_t ticket = route().GetTicketPrice();
    // With a price of 0 the cash check below would pass even if nothing were paid.
    ASSERT_GT(ticket, 0);
    scene::Facility& desk = MakeFacility(FacilityCategory::checkInDesk, {3, 0, 0}, 2);
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_CheckIn);
    // No walk has chosen a destination here, so it is given by hand; the money popup is then
    // expected on this desk.
    p.currentDestObj = &desk;
    int64_t before = Cash();
    p.OnServiceDone(FacilityCategory::checkInDesk, nullptr);
    EXPECT_EQ(Cash() - before, ticket);
    EXPECT_NE(desk.MoneyPopup(), nullptr);

    // The cafe's menu level gives its income; other shops, or a level without a row, give 5.
    auto bundle = std::make_unique<config::PBConf>();
    config::ObjectLevelConfig& menu = bundle->allObjectLevels.emplace_back();
    menu.id = 1100502;
    menu.objectId = 11005;
    menu.level = 2;
    menu.attr1Kind = 4;
    // The fraction is dropped, so 4.7 pays 4. Rounding would give 5, which could not be told apart
    // from the income of a shop without a matching row.
    menu.attr1Value = 4.7f;
    auto& object = bundle->allObjects.emplace_back();
    object.id = 11005;
    // The ticket price was read before this build, and the shop cases below depend on the two rows
    // just added.
    config::ConfigDatabase::Shared().Build(std::move(bundle));
    struct Case {
        const char* name;
        int type;
        int menuLevel;  // 0: no menu child
        int64_t income;
    };
    const Case cases[] = {
        {"cafe with its menu level", 10009, 2, 4},
        {"second cafe, same menu", 10014, 2, 4},
        {"cafe whose menu level has no row", 10009, 3, 5},
        {"restrooms", 10010, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::PBContainerObject& shop = Place(c.type, 1);
        // The menu is a child of the shop's container, stored as object id to level. Level 2 finds
        // the row above and pays 4; level 3 has no row and falls back to 5.
        if (c.menuLevel > 0) shop.children[11005] = c.menuLevel;
        before = Cash();
        p.OnServiceDone(FacilityCategory::shop, &shop);
        EXPECT_EQ(Cash() - before, c.income);
        EXPECT_TRUE(p.bAlreadyShopped);
    }
    before = Cash();
    // Without a container there is no menu to look up, so the fallback income of 5 is paid.
    p.OnServiceDone(FacilityCategory::shop, nullptr);
    EXPECT_EQ(Cash() - before, 5);
}

// The record and the flight's count go at once, but the passenger itself stays in the scene until
// it has walked to the exit.
TEST_F(NeedsTest, AForcedDepartureDropsTheRecordAndTheCountAndWalksOut) {
    scene::Facility& exit = MakeFacility(FacilityCategory::exit, {-6, 0, 0}, 0);
    exit.takeNoTime = true;
    StepFrames(1);
    model::PBFlight& flight = Flight(Status::Boarding);
    // Spawn does not raise this count, so the 5 stands until the departure makes it 4.
    flight.passengerCount = 5;
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_Wait4Boarding);
    // The id is copied now because info is null once the record has been dropped.
    const uint32_t id = p.info->id;
    // Earlier steps may already have asked for saves, so only the difference is checked.
    const int userSaves = saves.users;
    p.RemoveFromExistingPassengers(true);
    EXPECT_EQ(records.allInfo.count(id), 0u);
    EXPECT_EQ(p.info, nullptr);
    EXPECT_EQ(flight.passengerCount, 4);
    EXPECT_EQ(p.currentNeed, Need::cn_leaveAirport);
    EXPECT_EQ(p.CurrentDestObj(), &exit);
    EXPECT_EQ(saves.users, userSaves + 1);
    // At the exit the stay ends: the passenger leaves the scene.
    ASSERT_TRUE(StepUntil([&] { return !p.gameObject().ActiveSelf(); }, 600));
    EXPECT_EQ(Manager().PassengerCount(), 0);
}

TEST_F(NeedsTest, AStayEndsOnThePlaneOrWithAMissedBoarding) {
    model::PBFlight& flight = Flight(Status::Boarding);
    scene::Passenger& boarding = Spawn({0, 0, 0}, &flight, Need::cn_GetOnPlane);
    // Finishing cn_GetOnPlane counts the passenger as on board, hides it and drops its record, all
    // within this call and without a frame.
    boarding.OnCurrentGoalFinished(false);
    EXPECT_EQ(flight.passengerOnBoard, 1);
    EXPECT_FALSE(boarding.gameObject().ActiveSelf());
    EXPECT_TRUE(records.allInfo.empty());

    // Served at the boarding desk after the flight stopped boarding: sent away at once.
    flight.passengerCount = 3;
    scene::Passenger& late = Spawn({0, 0, 0}, &flight, Need::cn_Boarding);
    // The status changes only after the passenger has the boarding need, which makes it late. It
    // is taken off passengerCount (3 to 2), while passengerOnBoard stays at the 1 from the first
    // part.
    flight.status = Status::TakeOff;
    late.OnCurrentGoalFinished(false);
    EXPECT_EQ(flight.passengerCount, 2);
    EXPECT_EQ(flight.passengerOnBoard, 1);
    EXPECT_FALSE(late.gameObject().ActiveSelf());
    EXPECT_EQ(Manager().PassengerCount(), 0);
    EXPECT_TRUE(records.allInfo.empty());

    // Any other goal: the next one is decided a moment later.
    scene::Passenger& walking = Spawn({0, 0, 0}, &flight, Need::cn_enterCheckInHall);
    // The finished need is added to the record at once, while the choice of the next one is left
    // pending.
    walking.OnCurrentGoalFinished(true);
    EXPECT_TRUE(walking.GoalPending());
    EXPECT_EQ(walking.info->needsDone, std::vector<uint16_t>{Need::cn_enterCheckInHall});
}

TEST_F(NeedsTest, OneBubbleAtATimeForThreeSeconds) {
    model::PBFlight& flight = Flight();
    scene::Passenger& first = Spawn({0, 0, 0}, &flight);
    scene::Passenger& second = Spawn({3, 0, 0}, &flight);
    first.ShowDialog("Hello");
    ASSERT_EQ(scene::Passenger::BubbleOwner(), &first);
    second.ShowDialog("Me too");
    EXPECT_EQ(scene::Passenger::BubbleOwner(), &first);
    EXPECT_FALSE(second.bubble);  // dropped, not queued
    // A handle of the test's own is needed, since first.bubble is cleared when the time is up.
    engine::Ref<engine::GameObject> widget = first.bubble;
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->ActiveInHierarchy());
    // The two steps bracket the end of the display: still visible after 170 frames, gone after
    // 190. Three seconds at 60 frames a second would be 180.
    StepFrames(170);
    EXPECT_TRUE(scene::Passenger::AnyBubbleVisible());
    StepFrames(20);
    EXPECT_FALSE(scene::Passenger::AnyBubbleVisible());
    // The widget is only switched off, not destroyed, which lets the next speaker use the same
    // one.
    EXPECT_FALSE(widget->ActiveSelf());
    EXPECT_FALSE(first.bubble);
    second.ShowDialog("Now me");
    EXPECT_EQ(scene::Passenger::BubbleOwner(), &second);
    EXPECT_EQ(second.bubble, widget);  // the passengers share the one widget
    // It keeps two units above its speaker as the speaker walks.
    second.transform().SetPosition({5, 0, 1});
    // The bubble follows during a frame, so one step is needed after the move; from {5, 0, 1} it
    // ends at {5, 2, 1}.
    StepFrames(1);
    EXPECT_NEAR(engine::Vec3::Distance(widget->transform().Position(), {5, 2, 1}), 0, 1e-4f);
    // A passenger that leaves takes its bubble down with it.
    second.Hide();
    EXPECT_FALSE(scene::Passenger::AnyBubbleVisible());
}

TEST_F(NeedsTest, ATapBeforeCheckInShowsWhereThePassengerFlies) {
    model::PBFlight& flight = Flight();
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_enterCheckInHall);
    p.OnTap();
    ASSERT_EQ(scene::Passenger::BubbleOwner(), &p);
    // The first bubble has to go before the second tap, or it would still be visible in the last
    // check.
    p.HideDialogBubble();
    p.currentNeed = Need::cn_SecurityCheck;
    p.OnTap();  // the HUD shows the ticket instead
    EXPECT_FALSE(scene::Passenger::AnyBubbleVisible());
}

}  // namespace
}  // namespace passenger_test
