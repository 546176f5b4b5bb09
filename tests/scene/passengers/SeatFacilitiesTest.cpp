// The facilities that keep their own places: seats at tables (two to a table, served
// each on its own), toilet cabins (by gender, with the slide in, the service behind the
// mosaic and the slide out), a row of waiting seats, the conveyor's ride, and the robot
// head that turns to the passenger it serves.

#include <cmath>
#include <memory>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "model/records/PBContainerObject.h"
#include "scene/facilities/ConveyorFacility.h"
#include "scene/facilities/RobotFacility.h"
#include "scene/facilities/SeatFacility.h"
#include "scene/facilities/SeatingFacility.h"
#include "scene/facilities/ToiletFacility.h"
#include "scene/SceneWidgets.h"
#include "scene/passengers/PassengerFixture.h"

namespace passenger_test {
namespace {

using Need = model::CharacterNeed;
using scene::CharStatus;

// A facility of kind T on a new object, with the children and fields given.
template <typename T>
T& Build(const std::string& name, engine::Vec3 at, engine::Json fields,
         const std::function<void(engine::GameObject*)>& children) {
    // Children and fields go in before AddBehaviour, so the names the fields refer to exist when
    // the facility joins the object. The unique_ptr passes ownership to the object; the returned
    // reference only borrows the facility and must not outlive that object.
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform().SetPosition(at);
    children(root);
    auto* facility = new T();
    facility->Configure(fields);
    root->AddBehaviour(std::unique_ptr<engine::Behaviour>(facility));
    return *facility;
}

// Names("Seat", 3) gives ["Seat0", "Seat1", "Seat2"], numbered from 0 as the tests number their
// child objects. Starting from array() makes a count of 0 an empty list, not null.
engine::Json Names(const std::string& prefix, int count) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < count; ++i) list.push_back(prefix + std::to_string(i));
    return list;
}

class SeatFacilitiesTest : public PassengerTest {
protected:
    // An upgrade child whose level row gives `count` of effect kind 3.
    model::PBContainerObject& Counting(int type, int childType, int count) {
        // The level row is tied to the container by numbers that must agree: its objectId is the
        // child type and its level is the count stored for that child. Counting(10013, 11009, 3)
        // builds row 1100903 with level 3 and value 3, and sets children[11009] to 3.
        auto bundle = std::make_unique<config::PBConf>();
        config::ObjectLevelConfig& row = bundle->allObjectLevels.emplace_back();
        row.id = childType * 100 + count;
        row.objectId = childType;
        row.level = count;
        row.attr1Kind = kCountKind;
        row.attr1Value = static_cast<float>(count);
        bundle->allObjects.emplace_back().id = childType;
        // The bundle is moved away here, so neither it nor the row reference may be used
        // afterwards.
        config::ConfigDatabase::Shared().Build(std::move(bundle));
        model::PBContainerObject& c = ServingContainer(type);
        c.children[childType] = count;
        return c;
    }
    static constexpr int kCountKind = 3;
};

TEST_F(SeatFacilitiesTest, TwoSeatsToATableEachServedOnItsOwn) {
    auto& cafe = Build<scene::SeatingFacility>(
        "Cafe", {10, 0, 0},
        {{"category", 7}, {"serviceDuration", 2.0}, {"countEffectType", kCountKind}, {"seats", Names("Seat", 8)},
         {"seatEntrances", Names("Approach", 8)}, {"tables", Names("Table", 4)}},
        [](engine::GameObject* root) {
            // Seats stand 0.6 apart and tables 1.2, so table t lines up with seat 2t: table 1 and
            // seat 2 share x = 1.2. Tables start inactive, so an active one was switched on by the
            // facility.
            for (int i = 0; i < 8; ++i) {
                Child(root, "Seat" + std::to_string(i), {0.6f * static_cast<float>(i), 0, 1}, 90);
                Child(root, "Approach" + std::to_string(i), {0.6f * static_cast<float>(i), 0, 2});
            }
            for (int t = 0; t < 4; ++t) Child(root, "Table" + std::to_string(t), {1.2f * static_cast<float>(t), 0, 1})->SetActive(false);
        });
    // The container is set first because the count comes from it: 3 opens three tables and so six
    // seats, out of the four and eight built.
    cafe.SetContainer(&Counting(10013, 11009, 3));
    cafe.ApplyUpgrades();
    StepFrames(1);
    EXPECT_EQ(cafe.tableCount, 3);
    EXPECT_EQ(cafe.seatCount, 6);
    EXPECT_TRUE(cafe.tables[2]->ActiveSelf());
    EXPECT_FALSE(cafe.tables[3]->ActiveSelf());

    // Seats 0-5 only, though eight stand there; then none is left.
    model::PBFlight& flight = Flight();
    std::vector<scene::Passenger*> guests;
    for (int i = 0; i < 6; ++i) {
        // The search gives the lowest free seat, so with seats 0 to i - 1 held it must answer i.
        // It is asked before the reservation, which would move the answer on.
        ASSERT_EQ(cafe.FreeQueueIndex(nullptr), i);
        guests.push_back(&Spawn({0, 0, 0}, &flight, Need::cn_Wait4Boarding));
        EXPECT_EQ(cafe.ReserveQueueSlot(i, guests.back()), cafe.entrance2SitPlances[static_cast<size_t>(i)].Get());
    }
    EXPECT_EQ(cafe.FreeQueueIndex(nullptr), -1);
    scene::Passenger& stranger = Spawn({0, 0, 0}, &flight);
    cafe.ReleasePassenger(&stranger);  // holds no seat: nothing changes
    EXPECT_EQ(cafe.FreeQueueIndex(nullptr), -1);

    // The guest of seat 2 sits down and is served for the service time.
    scene::Passenger& guest = *guests[2];
    cafe.OnArrivedAtQueue(2, &guest);
    EXPECT_EQ(guest.status, CharStatus::inSerivce);
    EXPECT_NEAR(engine::Vec3::Distance(guest.transform().Position(), cafe.sitPlaces[2]->transform().Position()), 0, 1e-4f);
    ASSERT_TRUE(cafe.seatProgressBars[2]);
    EXPECT_TRUE(cafe.seatProgressBars[2]->gameObject().ActiveSelf());
    const int64_t before = Cash();
    // At 60 frames a second the 2.0 s service takes 120 frames: the first 60 leave it halfway, and
    // 65 more make 125, just past its end.
    StepFrames(60);
    EXPECT_EQ(guest.status, CharStatus::inSerivce);
    StepFrames(65);
    EXPECT_EQ(guest.needsDone.back(), Need::cn_Wait4Boarding);
    EXPECT_EQ(Cash() - before, 5);
    EXPECT_TRUE(guest.bAlreadyShopped);
    // The other guests still hold their seats without having sat down, so 2 as the lowest free
    // index shows that seat 2 was given back while 0 and 1 were not.
    EXPECT_EQ(cafe.FreeQueueIndex(nullptr), 2);
    EXPECT_FALSE(cafe.seatProgressBars[2]->gameObject().ActiveSelf());
}

TEST_F(SeatFacilitiesTest, ToiletCabinsByGenderAndAVisitFromDoorToDoor) {
    auto cabins = engine::Json::array();
    for (int i = 0; i < 2; ++i)
        cabins.push_back({{"root", "Cabin" + std::to_string(i)},
                          {"entrance", "Cabin" + std::to_string(i) + "/Entrance"},
                          {"gender", 0},
                          {"seated", i == 0}});
    auto& toilet = Build<scene::ToiletFacility>(
        "Restroom", {-8, 0, 0}, {{"category", 7}, {"serviceDuration", 1.0}, {"countEffectType", kCountKind}, {"cabins", cabins}},
        [](engine::GameObject* root) {
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* cabin = Child(root, "Cabin" + std::to_string(i), {1.0f * static_cast<float>(i), 0, 2});
                Child(cabin, "SitPlace", {0, 0, 0}, 180);
                Child(cabin, "Entrance", {0, 0, 1});
            }
        });
    toilet.SetContainer(&Counting(10010, 11006, 2));
    toilet.ApplyUpgrades();
    StepFrames(1);
    ASSERT_EQ(toilet.cabinCount, 2);
    model::PBFlight& flight = Flight();
    // The last argument is the gender: 1 for the woman, 0 for the man, and both cabins take 0. The
    // cabins are empty, so her -1 comes from the gender check alone, as the answer 0 with the
    // check off confirms.
    scene::Passenger& woman = Spawn({-8, 0, 6}, &flight, Need::cn_Wait4Boarding, {}, 1);
    scene::Passenger& man = Spawn({-8, 0, 6}, &flight, Need::cn_Wait4Boarding, {}, 0);
    EXPECT_EQ(toilet.FreeQueueIndex(&woman), -1);
    EXPECT_EQ(toilet.FreeQueueIndex(&man), 0);
    toilet.bCheckGender = false;
    EXPECT_EQ(toilet.FreeQueueIndex(&woman), 0);
    toilet.bCheckGender = true;

    // The man walks to the first cabin; the door opens and he slides in.
    const int64_t before = Cash();
    man.Move2ProcessorObjQueuePoint(toilet, 0);
    // This wait covers the walk and ends once the slide in has begun. The point outside is then
    // copied, to be compared with where he comes out.
    ASSERT_TRUE(StepUntil([&] { return man.MovingByTween(); }, 600));
    const engine::Vec3 outside = man.lastPosBeforeUseToilet;
    ASSERT_TRUE(StepUntil([&] { return man.status == CharStatus::inSerivce; }, 60));
    scene::Carbin& cabin = toilet.carbinList[0];
    EXPECT_NEAR(engine::Vec3::Distance(man.transform().Position(), cabin.sitPlace->transform().Position()), 0, 1e-4f);
    EXPECT_EQ(man.specialServiceAnim, 2);  // seated in this cabin
    ASSERT_TRUE(cabin.mosaic);
    EXPECT_TRUE(cabin.mosaic->ActiveSelf());
    EXPECT_EQ(toilet.FreeQueueIndex(&man), 1);
    // After the service he slides back out, pays once, and the cabin is free again.
    ASSERT_TRUE(StepUntil([&] { return !cabin.bOccupied; }, 200));
    // In the frame that finds the cabin free he is already back within 0.3 of the point outside,
    // so the cabin is not offered again while he is still in it.
    EXPECT_NEAR(engine::Vec3::Distance(man.transform().Position(), outside), 0, 0.3f);
    EXPECT_FALSE(cabin.mosaic->ActiveSelf());
    EXPECT_EQ(man.needsDone.back(), Need::cn_Wait4Boarding);
    EXPECT_EQ(man.status, CharStatus::idle);
    EXPECT_TRUE(man.GoalPending());
    // Half a second more gives a second payment or a second needsDone entry time to show; 5 is the
    // pay for one service.
    StepFrames(30);
    EXPECT_EQ(Cash() - before, 5);
    EXPECT_EQ(std::count(man.needsDone.begin(), man.needsDone.end(), Need::cn_Wait4Boarding), 1);
}

TEST_F(SeatFacilitiesTest, WaitingSeatsAreHeldUntilThePassengerIsCalledAway) {
    auto& bench = Build<scene::SeatFacility>(
        "Bench", {0, 0, -8},
        {{"category", 6}, {"seats", Names("Seat", 2)}, {"seatEntrances", Names("Approach", 2)},
         {"suitcaseLeft", {true, false}}},
        [](engine::GameObject* root) {
            for (int i = 0; i < 2; ++i) {
                Child(root, "Seat" + std::to_string(i), {static_cast<float>(i), 0, 0});
                Child(root, "Approach" + std::to_string(i), {static_cast<float>(i), 0, -1});
            }
        });
    StepFrames(1);
    model::PBFlight& flight = Flight();
    scene::Passenger& p = Spawn({0, 0, 0}, &flight, Need::cn_Wait4Boarding);
    EXPECT_EQ(bench.FreeQueueIndex(&p), 0);
    // With two seats the valid indices are 0 and 1; -1 and 2 lie just outside and get a null place
    // instead of a reservation.
    EXPECT_EQ(bench.ReserveQueueSlot(-1, &p), nullptr);
    EXPECT_EQ(bench.ReserveQueueSlot(2, &p), nullptr);
    // Held twice: seated at each in turn, on the last one in the end, facing its approach.
    bench.ReserveQueueSlot(0, &p);
    bench.ReserveQueueSlot(1, &p);
    EXPECT_EQ(bench.FreeQueueIndex(&p), -1);
    // One arrival, reported for index 0, works through both held seats, so the passenger ends at
    // seat 1. Its approach lies one unit towards negative z, hence a forward z of -1.
    bench.OnArrivedAtQueue(0, &p);
    EXPECT_NEAR(engine::Vec3::Distance(p.transform().Position(), bench.sitPlaces[1]->transform().Position()), 0, 1e-4f);
    EXPECT_NEAR(p.transform().Forward().z, -1.0f, 1e-3f);
    // A single release must free both seats. Seat 1 is checked by itself because the search would
    // answer 0 even if 1 were still held.
    bench.ReleasePassenger(&p);
    EXPECT_EQ(bench.FreeQueueIndex(&p), 0);
    EXPECT_FALSE(bench.sitPlaceOccupied[1]);
}

TEST_F(SeatFacilitiesTest, TheConveyorCarriesToItsExitInEightSeconds) {
    auto& conveyor = Build<scene::ConveyorFacility>(
        "Belt", {0, 0, 8}, {{"category", 8}, {"entrances", {"In"}}, {"exits", {"Out"}}},
        [](engine::GameObject* root) {
            Child(root, "In", {-2, 0, 0}, 90);
            Child(root, "Out", {2, 0, 0});
        });
    StepFrames(1);
    EXPECT_EQ(conveyor.moveDuration, 8.0f);
    EXPECT_EQ(conveyor.FreeQueueIndex(nullptr), 0);
    model::PBFlight& flight = Flight();
    scene::Passenger& p = Spawn({-2, 0, 8}, &flight, Need::cn_Wait4Boarding);
    ASSERT_EQ(conveyor.ReserveQueueSlot(0, &p), conveyor.entrances[0].Get());
    conveyor.OnArrivedAtQueue(0, &p);
    // The status changes as the ride begins, so leavingService does not mean the exit has been
    // reached; MovingByTween tells whether the ride is still on.
    EXPECT_EQ(p.status, CharStatus::leavingService);
    EXPECT_TRUE(p.bAlreadyConvey);
    // 450 frames are 7.5 s, short of the 8 s ride; the 45 that follow make 8.25 s, past its end.
    StepFrames(7 * 60 + 30);
    EXPECT_TRUE(p.MovingByTween());
    EXPECT_LT(p.transform().Position().x, 2.0f);
    StepFrames(45);
    EXPECT_FALSE(p.MovingByTween());
    EXPECT_NEAR(p.transform().Position().x, 2.0f, 1e-3f);
    EXPECT_EQ(p.needsDone.back(), Need::cn_Wait4Boarding);
}

TEST_F(SeatFacilitiesTest, AConveyorWithoutEntrancesIsRefusedWhenTheSceneIsBuilt) {
    // The capture starts before Build, so a refusal logged while building or in the first frame is
    // caught.
    engine::LogCapture log;
    auto& conveyor = Build<scene::ConveyorFacility>("Belt", {0, 0, 8}, {{"category", 8}}, [](engine::GameObject*) {});
    StepFrames(1);
    EXPECT_TRUE(conveyor.Refused());
    EXPECT_TRUE(log.Contains("refused"));
    // A refused facility still exists and can be called, but it offers no index, gives no place
    // even for index 0, and is missing from the manager's list of its category.
    EXPECT_EQ(conveyor.FreeQueueIndex(nullptr), -1);
    EXPECT_EQ(conveyor.ReserveQueueSlot(0, nullptr), nullptr);
    for (const auto& f : Manager().FacilitiesOf(scene::FacilityCategory::conveyer)) EXPECT_NE(f.Get(), &conveyor);
}

TEST_F(SeatFacilitiesTest, TheRobotHeadFollowsANearTargetAndLetsAFarOneGo) {
    engine::GameObject* robot = engine::GameObject::Create("Robot");
    engine::GameObject* head = engine::GameObject::Create("Head", robot);
    auto* tracker = head->AddComponent<scene::RobotHeadTracker>();
    engine::GameObject* target = engine::GameObject::Create("Target");
    tracker->targetTrans = target;
    // Squared flat distance exactly 10 (3 across, 1 along, any height): still tracked.
    target->transform().SetPosition({3, 5, 1});
    tracker->Track();
    EXPECT_TRUE(tracker->targetTrans);
    // The turn about z is minus the angle between the x axis and the target on the ground: acos(3
    // / 3.162) is about 0.3218 radians, or 18.43 degrees, so z is near -18.43.
    EXPECT_NEAR(head->transform().LocalEulerAngles().z, -std::acos(3.0f / std::sqrt(10.0f)) * 57.29578f, 1e-3f);
    // 9 + 1.01 * 1.01 = 10.0201, just over 10: the tracker drops the target and turns the head
    // back to 0. To be followed again, the target has to be set anew.
    target->transform().SetPosition({3, 0, 1.01f});
    tracker->Track();
    EXPECT_FALSE(tracker->targetTrans);
    EXPECT_EQ(head->transform().LocalEulerAngles().z, 0.0f);
    // Paused, or without a target, it keeps its pose.
    tracker->targetTrans = target;
    // The target comes to a squared distance of 4, well in range, and off the x axis, where
    // tracking would turn the head by 90 degrees. An angle still at 0 shows that the pause held
    // it.
    tracker->trackingPaused = true;
    target->transform().SetPosition({0, 0, 2});
    tracker->Track();
    EXPECT_EQ(head->transform().LocalEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace passenger_test
