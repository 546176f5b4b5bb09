// A facility's queue places, its one-at-a-time service and the queue moving up, the
// queue swap of a late passenger, and upgrades.

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/records/PBContainerObject.h"
#include "scene/SceneFixture.h"

namespace scene_test {
namespace {

using scene::CharStatus;
using scene::Facility;
using scene::FacilityCategory;

// Started runs the one frame a facility needs before its queue places can be reserved, and Queue
// puts a passenger on a place by hand instead of walking it there. Tests that reserve no place
// call MakeFacility directly and skip the frame.
class FacilityTest : public SceneTest {
protected:
    // A facility that has started (queue slots made), with every point usable unless set.
    Facility& Started(FacilityCategory category, int points, float serviceSeconds = 3.0f) {
        Facility& f = MakeFacility(category, {0, 0, 0}, points, serviceSeconds);
        StepFrames(1);
        return f;
    }
    // Reserves the place and reports the arrival there, as a passenger's walk does.
    void Queue(Facility& f, ProbePassenger& p, int index) {
        // A passenger that already holds the place may reserve it again, which the test of three
        // passengers relies on. The assert below ends only this helper, so the calling test runs
        // on after a failure.
        engine::GameObject* point = f.ReserveQueueSlot(index, &p);
        ASSERT_NE(point, nullptr);
        p.transform().SetPosition(point->transform().Position());
        f.OnArrivedAtQueue(index, &p);
    }
};

TEST_F(FacilityTest, QueuePlacesAreReservedUpToTheUsableCapacityAndFreed) {
    Facility& f = Started(FacilityCategory::securityDesk, 5);
    f.SetQueueCapacity(3);
    ProbePassenger& a = MakePassenger({0, 0, -10});
    ProbePassenger& b = MakePassenger({0, 0, -10});
    ProbePassenger& c = MakePassenger({0, 0, -10});
    ProbePassenger& d = MakePassenger({0, 0, -10});
    EXPECT_EQ(f.FreeQueueIndex(&a), 0);
    EXPECT_NE(f.ReserveQueueSlot(0, &a), nullptr);
    EXPECT_NE(f.ReserveQueueSlot(1, &b), nullptr);
    EXPECT_NE(f.ReserveQueueSlot(2, &c), nullptr);
    EXPECT_EQ(f.ReserveQueueSlot(3, &d), nullptr);  // beyond the three usable places
    EXPECT_EQ(f.ReserveQueueSlot(-1, &d), nullptr);
    EXPECT_EQ(f.FreeQueueIndex(&d), -1);
    EXPECT_EQ(f.FreeQueueIndex(&c), 2);  // a passenger gets its own place back
    // Only the middle place opens. With no service under way nobody moves up, so c stays at 2 and
    // d is offered 1.
    f.ReleasePassenger(&b);
    EXPECT_EQ(f.FreeQueueIndex(&d), 1);
    EXPECT_EQ(f.GetQueueSlot(3), nullptr);
}

TEST_F(FacilityTest, ServesThreePassengersInOrderWhileTheQueueMovesUp) {
    const float service = 2.0f;
    Facility& f = Started(FacilityCategory::securityDesk, 4, service);
    ProbePassenger& a = MakePassenger({0, 0, -10});
    ProbePassenger& b = MakePassenger({0, 0, -10});
    ProbePassenger& c = MakePassenger({0, 0, -10});
    // All three chose their places before the first one got there.
    ASSERT_NE(f.ReserveQueueSlot(0, &a), nullptr);
    ASSERT_NE(f.ReserveQueueSlot(1, &b), nullptr);
    ASSERT_NE(f.ReserveQueueSlot(2, &c), nullptr);
    for (ProbePassenger* p : {&a, &b, &c}) p->queueAt = &f;
    // Only a arrives; b and c have reserved but still stand where they were made. Their shift from
    // 1 and 2 to 0 and 1 shows that moving up goes by reservation.
    Queue(f, a, 0);
    // The first is taken at once; the two behind move up one place each.
    EXPECT_EQ(f.servedPassenger.Get(), &a);
    EXPECT_EQ(a.status, CharStatus::inSerivce);
    EXPECT_EQ(f.GetQueueSlot(0)->occupant.Get(), &b);
    EXPECT_EQ(f.GetQueueSlot(1)->occupant.Get(), &c);
    EXPECT_EQ(b.currentDestObjQueueIdx, 0);
    EXPECT_EQ(c.currentDestObjQueueIdx, 1);

    std::vector<ProbePassenger*> order;
    // Lists a passenger on the first frame its count reads 1. Two that finished between calls
    // would be listed in the order a, b, c, whatever the real order, so it runs after every single
    // step.
    auto track = [&] {
        for (ProbePassenger* p : {&a, &b, &c})
            if (p->servicesDone == 1 && std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
    };
    // Each passenger: a 0.5 s slide in, the service time, a 0.5 s slide out.
    const int frames = static_cast<int>((3 * (service + 1.2f)) * 60);
    // Three passengers at 3.2 s each give 9.6 s, or 576 frames, against the 9 s that slides and
    // services take. The spare 0.2 s each covers frames lost between stages.
    for (int i = 0; i < frames; ++i) {
        StepFrames(1);
        track();
    }
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &a);
    EXPECT_EQ(order[1], &b);
    EXPECT_EQ(order[2], &c);
    for (ProbePassenger* p : {&a, &b, &c}) {
        EXPECT_EQ(p->goalsFinished, 1);
        // The walk into the service point starts once per service, not every frame.
        EXPECT_EQ(p->entranceSteps, 1);
    }
    EXPECT_EQ(f.serviceState, 0);
    EXPECT_FALSE(f.servedPassenger);
}

TEST_F(FacilityTest, ServiceTakesItsDurationOfGameTime) {
    Facility& f = Started(FacilityCategory::checkInDesk, 2, 3.0f);
    ProbePassenger& a = MakePassenger({0, 0, -10});
    Queue(f, a, 0);
    StepFrames(40);  // the slide in is over
    ASSERT_EQ(f.serviceState, 2);
    StepFrames(150);  // 2.5 s of 3
    EXPECT_EQ(a.servicesDone, 0);
    clock.SetPaused(true);
    // About 2.67 s are served by now, 0.17 s of them in the 40 frames above. These 120 frames are
    // 2 s, so a timer that ignored the pause would finish here.
    StepFrames(120);  // nothing is served while the game is paused
    EXPECT_EQ(a.servicesDone, 0);
    clock.SetPaused(false);
    // 2.67 s plus another 0.67 s passes the 3 s by a third of a second. That is less than the 0.5
    // s slide out, so the passenger is done but still leaving.
    StepFrames(40);
    EXPECT_EQ(a.servicesDone, 1);
    EXPECT_EQ(a.status, CharStatus::leavingService);
}

TEST_F(FacilityTest, ALatePassengerAheadSwapsPlacesOnlyBeyondOneUnit) {
    for (float late : {1.01f, 1.0f}) {
        Facility& f = Started(FacilityCategory::securityDesk, 3);
        ProbePassenger& server = MakePassenger({0, 0, -10});
        Queue(f, server, 0);  // in service, so place 0 is free again
        ProbePassenger& slow = MakePassenger({0, 0, -10});
        ProbePassenger& quick = MakePassenger({0, 0, -10});
        engine::GameObject* p0 = f.ReserveQueueSlot(0, &slow);
        // slow holds place 0 but never reports an arrival. The swap is decided when quick arrives
        // at place 1 behind it.
        slow.transform().SetPosition(p0->transform().Position() + engine::Vec3{late, 0, 0});
        Queue(f, quick, 1);
        if (late > 1.0f) {
            EXPECT_EQ(f.GetQueueSlot(0)->occupant.Get(), &quick) << late;
            EXPECT_EQ(f.GetQueueSlot(1)->occupant.Get(), &slow) << late;
            // The arrived flag goes with the passenger: quick had reported at place 1 and counts
            // as arrived at 0, while slow has yet to report.
            EXPECT_TRUE(f.GetQueueSlot(0)->arrived);
            EXPECT_FALSE(f.GetQueueSlot(1)->arrived);
        } else {
            EXPECT_EQ(f.GetQueueSlot(0)->occupant.Get(), &slow) << late;
            EXPECT_EQ(f.GetQueueSlot(1)->occupant.Get(), &quick) << late;
        }
        engine::Destroy(&f.gameObject());
        StepFrames(1);
    }
}

TEST_F(FacilityTest, ABoardingDeskServesOnlyWhileAFlightOfItsRoutesBoards) {
    AddRoute(20001, 1);
    BuildConfig();
    model::PBRoute& route = OwnRoute(20001);
    model::PBFlight& flight = AddFlight(route, model::FlightStatus::CheckIn);
    model::PBContainerObject& gate = Place(10003, 1);
    gate.paramList = {20001};
    Facility& f = Started(FacilityCategory::boardingDesk, 3);
    f.SetContainer(&gate);
    ProbePassenger& a = MakePassenger({0, 0, -10}, &flight);
    Queue(f, a, 0);
    StepFrames(5);
    EXPECT_FALSE(f.servedPassenger);
    // a arrived while the flight was at check-in and does not report again, so the desk has to
    // look at the status anew on later frames.
    flight.status = model::FlightStatus::Boarding;
    StepFrames(1);
    EXPECT_EQ(f.servedPassenger.Get(), &a);
}

TEST_F(FacilityTest, UpgradesSetCapacityAndServiceTimeAndTheLastChildWins) {
    for (int child : {11001, 11002, 11004}) AddObject(child, 0);
    auto& desk = AddObject(10001, 2);
    desk.serviceSeconds = 3.0f;
    auto& places = AddLevel(11001, 2, "");
    places.attr1Kind = Facility::kEffectQueueCapacity;
    places.attr1Value = 3;
    auto& faster = AddLevel(11002, 2, "");
    faster.attr1Kind = Facility::kEffectServiceTime;
    faster.attr1Value = 0.5f;
    auto& morePlaces = AddLevel(11004, 1, "");
    morePlaces.attr1Kind = Facility::kEffectQueueCapacity;
    morePlaces.attr1Value = 2;
    BuildConfig();
    model::PBContainerObject& placed = Place(10001, 1);
    // Pairs of child id and level, each matching a level row added above. In list order 11001 sets
    // the capacity to 3 and 11004 then sets it to 2; the values neither add up to 5 nor keep the
    // larger.
    placed.children = {{11001, 2}, {11002, 2}, {11004, 1}};
    Facility& f = MakeFacility(FacilityCategory::checkInDesk, {0, 0, 0}, 5);
    f.SetObjectConfig(config::ConfigDatabase::Shared().GetObject(10001));
    f.SetContainer(&placed);
    f.ApplyUpgrades();
    EXPECT_EQ(f.QueueCapacityNow(), 2);  // 11004 comes after 11001
    // The service effect is a reduction: 3.0 s from the desk's config less 0.5 s.
    EXPECT_FLOAT_EQ(f.GetServiceDuration(), 2.5f);
    f.bLocked = true;
    f.serviceTimeReduction = 0;
    f.ApplyUpgrades();  // a placeholder keeps what it has
    EXPECT_FLOAT_EQ(f.GetServiceDuration(), 2.5f);
}

TEST_F(FacilityTest, UpgradeChildrenSwitchModels) {
    Facility& f = MakeFacility(FacilityCategory::boardingDesk, {0, 0, 0}, 1);
    std::vector<engine::GameObject*> benches;
    for (int i = 0; i < 4; ++i) {
        auto* m = engine::GameObject::Create("Bench" + std::to_string(i), &f.gameObject());
        m->SetActive(false);
        benches.push_back(m);
        f.childrenObjs1.emplace_back(m);
    }
    // Benches add up: 3 shows the models from index 0 to 2 and leaves index 3 hidden.
    f.ShowUpgradeChild(config::ids::kGateBenches, 3, false);
    EXPECT_TRUE(benches[0]->ActiveSelf());
    EXPECT_TRUE(benches[2]->ActiveSelf());
    EXPECT_FALSE(benches[3]->ActiveSelf());
    // The number counts from one, so 2 shows index 1 alone and hides the others that the call
    // before left on.
    f.ShowUpgradeChild(config::ids::kCheckInCounters, 2, false);  // one model at a time
    EXPECT_FALSE(benches[0]->ActiveSelf());
    EXPECT_TRUE(benches[1]->ActiveSelf());
    EXPECT_FALSE(benches[2]->ActiveSelf());
}

TEST_F(FacilityTest, LabelTextsTurnEveryTwoSeconds) {
    Facility& f = MakeFacility(FacilityCategory::checkInDesk, {0, 0, 0}, 1);
    f.labelTexts = {"one"};
    f.RotateLabelText(5.0f);
    EXPECT_EQ(f.labelIndex, 0);
    f.labelTexts = {"one", "two"};
    // Cleared, as the call above may have left time on it. The two calls below then bring it to
    // 1.9 s and 2.1 s, either side of the limit.
    f.labelTimer = 0;
    f.RotateLabelText(1.9f);
    EXPECT_EQ(f.labelIndex, 0);
    f.RotateLabelText(0.2f);
    EXPECT_EQ(f.labelIndex, 1);
}

TEST_F(FacilityTest, TheLabelIsTheNameWithATwoDigitLevelAndFromLevel100TheNameAlone) {
    auto& desk = AddObject(10001, 2);
    for (int level : {3, 42, 100}) AddLevel(10001, level, "");
    BuildConfig();
    const auto& db = config::ConfigDatabase::Shared();
    const std::string name = db.GetObject(10001)->GetName();
    Facility& f = MakeFacility(FacilityCategory::checkInDesk, {0, 0, 0}, 1);
    f.tm = engine::GameObject::Create("Label", &f.gameObject())->AddComponent<engine::MeshRenderer>();
    f.SetObjectConfig(db.GetObject(desk.id));
    const struct {
        int level;
        std::string label;
    } cases[] = {{3, name + "03"}, {42, name + "42"}, {100, name}};
    // One facility serves all three cases, so each refresh has to replace the first text: if it
    // appended, level 42 would still find the label of level 3 at index 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        f.SetLevelConfig(db.GetObjectLevel(10001, c.level));
        f.RefreshLabelTexts();
        ASSERT_FALSE(f.labelTexts.empty());
        EXPECT_EQ(f.labelTexts[0], c.label);
    }
}

}  // namespace
}  // namespace scene_test
