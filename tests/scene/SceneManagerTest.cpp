// The scene manager's queries, lighting, gates and spawners, and the money pickup.

#include <algorithm>
#include <vector>

#include "config/PeopleRecords.h"
#include "core/guides/GuideManager.h"
#include "core/guides/GuideStep.h"
#include "engine/base/Random.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/DirectionalLight.h"
#include "model/ModelServices.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewCompany.h"
#include "scene/PassengerSpawner.h"
#include "scene/behaviours/SceneMotion.h"
#include "scene/effects/ScreenEffects.h"
#include "scene/SceneFixture.h"
#include "scene/SceneHost.h"
#include "scene/ScenePickups.h"
#include "services/util/StateIds.h"
#include "ui/common/UiHost.h"

namespace scene_test {
namespace {

using scene::Facility;
using scene::FacilityCategory;

// Gives these tests their own suite name and is the base of the registry and first-passengers
// fixtures below.
class SceneManagerTest : public SceneTest {};

TEST_F(SceneManagerTest, FindQueueFacilityTakesTheLowestPlaceAndTheNearerOnATie) {
    AddRoute(20001, 1);
    BuildConfig();
    model::PBRoute& route = OwnRoute(20001);
    model::PBFlight& flight = AddFlight(route, model::FlightStatus::CheckIn);
    model::PBContainerObject& served = Place(10001, 1);
    // The route ids in paramList tie a desk to flights: this record matches the passenger's route
    // 20001, while the one for 20002 keeps its desk out of the answers even though it stands
    // nearest.
    served.paramList = {20001};
    model::PBContainerObject& other = Place(10001, 2);
    other.paramList = {20002};
    scene::AirportSceneManager& manager = Manager();
    Facility& far = MakeFacility(FacilityCategory::checkInDesk, {20, 0, 0}, 3);
    Facility& near = MakeFacility(FacilityCategory::checkInDesk, {5, 0, 0}, 3);
    Facility& wrongRoute = MakeFacility(FacilityCategory::checkInDesk, {1, 0, 0}, 3);
    StepFrames(1);  // hand-placed facilities register when they start
    for (Facility* f : {&far, &near}) f->SetContainer(&served);
    wrongRoute.SetContainer(&other);
    ProbePassenger& p = MakePassenger({0, 0, 0}, &flight);

    // Starts at a value that no answer here gives, so the 0 below proves that the search wrote it.
    int32_t index = 7;
    // Equal places: the nearer one, and the registry is left sorted by distance.
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::checkInDesk, p, index), &near);
    EXPECT_EQ(index, 0);
    // The distances are 1, 5 and 20, so the desk of the other route comes first: sorting covers
    // the whole category, including desks that are not offered to this passenger.
    EXPECT_EQ(manager.FacilitiesOf(FacilityCategory::checkInDesk).front().Get(), &wrongRoute);
    // The nearer one has its first place taken: the farther one's free first place wins.
    ProbePassenger& other1 = MakePassenger({0, 0, 0}, &flight);
    // A reservation alone takes the place; the other passenger never has to arrive. The near desk
    // now offers place 1 and the far one place 0, and the lower place counts before the distance.
    near.ReserveQueueSlot(0, &other1);
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::checkInDesk, p, index), &far);
    EXPECT_EQ(index, 0);
    // Locked facilities are not offered.
    far.bLocked = true;
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::checkInDesk, p, index), &near);
    EXPECT_EQ(index, 1);
    // With no facility of the category the search returns null and also sets the index to -1, so
    // the 1 from the previous query does not linger.
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::securityDesk, p, index), nullptr);
    EXPECT_EQ(index, -1);
}

// A desk can be returned without a usable place. Callers have to check the index as well as the
// pointer, since -1 here means that the desk was found but cannot be queued at yet.
TEST_F(SceneManagerTest, ABoardingDeskDuringCheckInComesBackWithNoPlace) {
    AddRoute(20001, 1);
    BuildConfig();
    model::PBRoute& route = OwnRoute(20001);
    model::PBFlight& flight = AddFlight(route, model::FlightStatus::CheckIn);
    model::PBContainerObject& gate = Place(10003, 1);
    gate.paramList = {20001};
    scene::AirportSceneManager& manager = Manager();
    Facility& desk = MakeFacility(FacilityCategory::boardingDesk, {3, 0, 0}, 3);
    StepFrames(1);
    desk.SetContainer(&gate);
    ProbePassenger& p = MakePassenger({0, 0, 0}, &flight);
    int32_t index = 0;
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::boardingDesk, p, index), &desk);
    EXPECT_EQ(index, -1);
    // The status is read from the flight record at each query, so changing it is enough to open
    // place 0; nothing has to be registered again.
    flight.status = model::FlightStatus::Boarding;
    EXPECT_EQ(manager.FindQueueFacility(FacilityCategory::boardingDesk, p, index), &desk);
    EXPECT_EQ(index, 0);
}

TEST_F(SceneManagerTest, NearestFacilityAndWandererTakeTheEarlierOnATie) {
    BuildConfig();
    scene::AirportSceneManager& manager = Manager();
    Facility& first = MakeFacility(FacilityCategory::entranceGate, {4, 0, 0}, 0);
    Facility& second = MakeFacility(FacilityCategory::entranceGate, {-4, 0, 0}, 0);
    StepFrames(1);
    ProbePassenger& p = MakePassenger({0, 0, 0});
    EXPECT_EQ(manager.FindNearestFacility(FacilityCategory::entranceGate, p, {0, 0, 0}), &first);
    // The distance is measured from the point passed in, not from the passenger, who stays at the
    // origin: from x = -3 the gates are 7 and 1 units away.
    EXPECT_EQ(manager.FindNearestFacility(FacilityCategory::entranceGate, p, {-3, 0, 0}), &second);
    EXPECT_EQ(manager.FindNearestFacility(FacilityCategory::exit, p, {0, 0, 0}), nullptr);
    EXPECT_TRUE(manager.HasAvailableFacility(FacilityCategory::entranceGate, p));

    ProbePassenger& wanderer = MakePassenger({3, 0, 0});
    wanderer.bWandering = true;
    // An entrance gate looks for wanderers with this need. The other passenger is registered too
    // but does not wander, so it is no candidate.
    wanderer.currentNeed = model::CharacterNeed::cn_enterCheckInHall;
    manager.AddPassenger(wanderer);
    manager.AddPassenger(p);
    EXPECT_EQ(manager.FindNearestWanderer(first), &wanderer);
    wanderer.StopWander();
    // The wanderer is still registered, as the count of 2 shows; it is passed over only because
    // its wandering flag is off.
    EXPECT_EQ(manager.FindNearestWanderer(first), nullptr);
    EXPECT_EQ(manager.PassengerCount(), 2);
    manager.RemovePassenger(p);
    EXPECT_EQ(manager.PassengerCount(), 1);
}

// The registry against a plain list of who should be in it, in order: the count, the
// count of each flight (asked with the flight's own record and with another record of the
// same id) and the order, read through the wanderer search, which takes the earliest
// passenger on a tie.
class PassengerRegistryTest : public SceneManagerTest {
protected:
    // Sets up two flights on one route, with ids 200011 and 200012, and a third record that shares
    // only the id of the first. That record shows whether flights are counted by id or by address.
    // The pointers to both flights stay valid because the route holds its flights through
    // pointers.
    void SetUp() override {
        SceneManagerTest::SetUp();
        AddRoute(20001, 1);
        BuildConfig();
        model::PBRoute& route = OwnRoute(20001);
        a = &AddFlight(route, model::FlightStatus::CheckIn);
        b = &AddFlight(route, model::FlightStatus::CheckIn);
        sameIdAsA.id = a->id;
        gate = &MakeFacility(FacilityCategory::entranceGate, {0, 0, 0}, 0);
        StepFrames(1);
    }
    ProbePassenger& Add(model::PBFlight* flight) {
        // Every passenger starts at the same spot, 5 units from the gate, so the wanderer search
        // sees nothing but ties and its answers reveal the registry's order.
        ProbePassenger& p = MakePassenger({5, 0, 0}, flight);
        p.currentNeed = model::CharacterNeed::cn_enterCheckInHall;
        Manager().AddPassenger(p);
        expected.push_back(&p);
        return p;
    }
    void Remove(ProbePassenger& p) {
        Manager().RemovePassenger(p);
        std::erase(expected, &p);
    }
    // Compares the registry with the expected list. To read the order it sets everyone wandering,
    // then repeatedly takes the nearest wanderer and stops it, so that the next search yields the
    // next in line. Afterwards nobody in the list is wandering, and the check can be repeated
    // after any step.
    void ExpectRegistry(const char* step) {
        scene::AirportSceneManager& m = Manager();
        auto count = [&](const model::PBFlight* f) {
            return static_cast<int32_t>(std::count_if(expected.begin(), expected.end(), [&](auto* p) { return p->myFlight == f; }));
        };
        EXPECT_EQ(m.PassengerCount(), static_cast<int32_t>(expected.size())) << step;
        EXPECT_EQ(m.CountFlightPassengers(*a), count(a)) << step;
        EXPECT_EQ(m.CountFlightPassengers(sameIdAsA), count(a)) << step;
        EXPECT_EQ(m.CountFlightPassengers(*b), count(b)) << step;
        for (ProbePassenger* p : expected) p->bWandering = true;
        std::vector<ProbePassenger*> order;
        while (auto* w = static_cast<ProbePassenger*>(m.FindNearestWanderer(*gate))) {
            order.push_back(w);
            w->StopWander();
            // Ends the loop one entry past the expected size. A passenger listed twice or one that
            // keeps being found then fails the comparison below instead of looping forever.
            if (order.size() > expected.size()) break;
        }
        EXPECT_EQ(order, expected) << step;
    }

    model::PBFlight* a = nullptr;
    model::PBFlight* b = nullptr;
    model::PBFlight sameIdAsA;
    Facility* gate = nullptr;
    std::vector<ProbePassenger*> expected;
};

TEST_F(PassengerRegistryTest, CountsAndOrderFollowEveryArrivalAndDeparture) {
    std::vector<ProbePassenger*> all;
    // Passengers 0, 3, 6 and so on fly with a, 1, 4, 7 and so on with b, and the rest have no
    // flight: ten of each. Those without a flight must count in the total but for neither flight.
    for (int i = 0; i < 30; ++i) all.push_back(&Add(i % 3 == 0 ? a : i % 3 == 1 ? b : nullptr));
    Manager().AddPassenger(*all[4]);  // added twice, listed once
    ExpectRegistry("all in");

    // Departures from the front, the back and the middle, read between them, until most
    // of the list has left and it closes up; then the ones still listed leave from their
    // new places.
    for (int i : {0, 29, 13, 14, 2, 7}) Remove(*all[static_cast<size_t>(i)]);
    // Of the 30, 24 remain: nine for a, eight for b and seven without a flight.
    ExpectRegistry("six out");
    Manager().RemovePassenger(*all[13]);  // leaving twice changes nothing
    ExpectRegistry("one left twice");
    // Eleven more leave, the odd numbers from 3 to 27 without the two already gone. Thirteen stay:
    // number 1 and the twelve even ones still listed.
    for (int i = 3; i < 28; i += 2)
        if (i != 7 && i != 13) Remove(*all[static_cast<size_t>(i)]);
    ExpectRegistry("most out");
    for (int i : {28, 4, 16}) Remove(*all[static_cast<size_t>(i)]);
    ExpectRegistry("closed up and more out");

    // One that left comes back at the end; new ones come after it.
    Manager().AddPassenger(*all[0]);
    // Added by hand because Add would create a new passenger, and this step needs the same object
    // to return. Its old place at the front must not come back with it.
    expected.push_back(all[0]);
    Add(b);
    ExpectRegistry("back again");

    while (!expected.empty()) Remove(*expected.front());
    ExpectRegistry("empty");
    Add(a);
    ExpectRegistry("one new");
    Manager().ClearRegistries();
    // ClearRegistries bypasses Remove, so the expected list has to be emptied separately.
    expected.clear();
    ExpectRegistry("cleared");
}

TEST_F(PassengerRegistryTest, AFreeQueuePlaceCallsTheNearestWanderersOfItsNeedOnly) {
    Facility& desk = MakeFacility(FacilityCategory::securityDesk, {0, 0, 20}, 4);
    StepFrames(1);
    // Made without Add, so the served passenger is not in the registry and cannot be called as a
    // wanderer.
    ProbePassenger& served = MakePassenger({0, 0, 20});
    ProbePassenger& near = Add(nullptr);
    ProbePassenger& far = Add(nullptr);
    ProbePassenger& otherNeed = Add(nullptr);
    // The desk stands at z = 20, which puts this one 40 units away and the near one about 20.6.
    // The passenger with the other need shares the near one's spot, so only its need can keep it
    // from being called.
    far.transform().SetPosition({0, 0, -20});
    for (ProbePassenger* p : {&near, &far, &otherNeed}) p->bWandering = true;
    near.currentNeed = far.currentNeed = model::CharacterNeed::cn_SecurityCheck;
    // The place has to be reserved before the arrival is reported, as the facility is told of an
    // arrival at a place this passenger holds.
    ASSERT_NE(desk.ReserveQueueSlot(0, &served), nullptr);
    desk.OnArrivedAtQueue(0, &served);  // served at once: four free places behind
    ASSERT_EQ(desk.servedPassenger.Get(), &served);
    // Both wanderers of the need were called (the near one first), and only once each.
    for (ProbePassenger* p : {&near, &far}) {
        EXPECT_FALSE(p->IsWandering());
        // The probe's replanning only counts the call and takes no place, so all four places stay
        // free while the wanderers are called. A count of 1 shows that spare places do not lead to
        // a second call.
        EXPECT_EQ(p->replans, 1);
    }
    EXPECT_TRUE(otherNeed.IsWandering());
    EXPECT_EQ(otherNeed.replans, 0);
}

TEST_F(SceneManagerTest, LightingFollowsTheHour) {
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::DirectionalLight>();
    scene::AirportSceneManager& manager = Manager();
    manager.mainLight = sun;
    auto* spinner = engine::GameObject::Create("LightSpinner")->AddComponent<scene::Spinner>();
    // Set by hand because this spinner sits on an object of its own and not on the sun's.
    manager.lightSpinner = engine::Ref<scene::Spinner>(spinner);
    struct Case {
        int hour;
        float intensity;  // the hour's light
        bool night;       // the spinner, car lights and glow
    };
    // The two rules have different edges: the light is at 0.8 from hour 6 through 18, while night
    // covers every hour outside 7 to 17. In hours 6 and 18 it is therefore night with full light.
    // Half past the hour keeps these cases clear of the turn that begins on the hour.
    for (Case c : {Case{5, 0.3f, true}, Case{6, 0.8f, true}, Case{7, 0.8f, false}, Case{12, 0.8f, false},
                   Case{17, 0.8f, false}, Case{18, 0.8f, true}, Case{19, 0.3f, true}}) {
        clock.SetCalendar(1, 1, 1, 0, c.hour, 30);
        manager.ApplyLightForHour();
        manager.UpdateDayNight();
        EXPECT_FLOAT_EQ(sun->intensity, c.intensity) << c.hour;
        EXPECT_EQ(manager.isNight, c.night) << c.hour;
        EXPECT_EQ(spinner->IsPaused(), c.night) << c.hour;
    }
    // At 06:00 and 18:00 the light starts its ten-second turn.
    clock.SetCalendar(1, 1, 1, 0, 18, 0);
    // The last case left the light at 0.3, so it is put back to the day value from which the
    // evening turn starts.
    sun->intensity = 0.8f;
    manager.UpdateDayNight();
    clock.SetCalendar(1, 1, 1, 0, 18, 1);
    // 300 frames of 1/60 s are 5 s, half of the turn: 0.8 - 0.5 * 0.5 = 0.55. The 330 frames after
    // that bring the total to 10.5 s, past the end, where the light must rest at 0.3.
    StepFrames(300);
    EXPECT_NEAR(sun->intensity, 0.55f, 0.02f);
    StepFrames(330);
    EXPECT_NEAR(sun->intensity, 0.3f, 0.001f);
}

// The spinner that rests at night is the one on the main light's object; the glow is
// written only when day turns to night or back, and a scene without a glow has none.
TEST_F(SceneManagerTest, TheMainLightsSpinnerRestsAtNightAndTheGlowChangesOnlyWithIt) {
    engine::GameObject* sunObject = engine::GameObject::Create("Sun");
    auto* sun = sunObject->AddComponent<engine::DirectionalLight>();
    auto* sunSpinner = sunObject->AddComponent<scene::Spinner>();
    auto* beacon = engine::GameObject::Create("Beacon")->AddComponent<scene::Spinner>();
    scene::AirportSceneManager& manager = Manager();
    manager.mainLight = sun;
    // The manager picks up the spinner from the main light's object during this frame. The
    // beacon's spinner is there to show that not just any spinner is taken.
    StepFrames(1);
    ASSERT_EQ(manager.lightSpinner.Get(), sunSpinner);
    manager.glowEffect.Reset();
    clock.SetCalendar(1, 1, 1, 0, 20, 30);
    // This call already makes the turn to night, so the case at 21 below is no change and must
    // leave the glow alone.
    manager.UpdateDayNight();  // no glow: nothing to write
    EXPECT_TRUE(sunSpinner->IsPaused());
    EXPECT_FALSE(beacon->IsPaused());

    auto* glow = engine::GameObject::Create("Glow")->AddComponent<scene::GlowBlinkEffect>();
    manager.glowEffect = engine::Ref<scene::GlowBlinkEffect>(glow);
    struct Case {
        int hour;
        float glowBefore;  // written by the test before the step
        float glowAfter;
    };
    // Still night: untouched; day comes: 0.3; still day: untouched; night again: 0.8.
    for (const Case c : {Case{21, 0.5f, 0.5f}, Case{8, 0.5f, 0.3f}, Case{12, 0.6f, 0.6f}, Case{18, 0.6f, 0.8f}}) {
        SCOPED_TRACE(c.hour);
        // The values written here differ from both 0.3 and 0.8, so a write by the manager cannot
        // go unnoticed.
        glow->UpdateFadeIn(c.glowBefore);
        clock.SetCalendar(1, 1, 1, 0, c.hour, 30);
        manager.UpdateDayNight();
        EXPECT_FLOAT_EQ(glow->GlowFactor(), c.glowAfter);
        EXPECT_EQ(sunSpinner->IsPaused(), c.hour < 7 || c.hour > 17);
    }
}

// An airport with a single stand. The stand's level row names its object and its parent, which
// match the Stand1 object created under Apron, and the plane row's model name "plane" is served by
// the template registered as scene_plane.
class GateTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AddObject(10005, 0);
        AddObject(12001, 0);
        auto& stand = AddLevel(10005, 1, "stand");
        stand.objName = "Stand1";
        stand.parentPath = "Apron";
        AddLevel(12001, 1, "plane").objName = "Plane1";
        BuildConfig();
        auto* root = engine::GameObject::Create("Airport");
        auto* apron = engine::GameObject::Create("Apron", root);
        standObject = engine::GameObject::Create("Stand1", apron);
        standObject->transform().SetPosition({10, 0, 0});
        engine::Templates::Register("scene_plane", engine::Json{{"name", "Plane"}});
        // Set by hand in place of a full scene build; without it the manager places no airplanes,
        // as the last gate test shows.
        Manager().bInitialized = true;
    }
    // Reads the row from the shared database, so it can be used only after BuildConfig.
    const config::ObjectLevelConfig& PlaneRow() { return *config::ConfigDatabase::Shared().GetObjectLevel(12001, 1); }
    engine::GameObject* standObject = nullptr;
};

TEST_F(GateTest, AnAirplanePlacedTwiceKeepsTheFirst) {
    scene::AirportSceneManager& manager = Manager();
    manager.PlaceAirplaneAtGate(PlaneRow(), 1, false);
    engine::GameObject* first = manager.AirplaneAtGate(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), standObject);  // found by the stand's name, whatever the language
    EXPECT_EQ(first->Layer(), scene::AirportSceneManager::kAirplaneLayer);
    // The second request differs in its last argument and still changes nothing: the gate keeps
    // the same object, and the stand gets no second child.
    manager.PlaceAirplaneAtGate(PlaneRow(), 1, true);
    EXPECT_EQ(manager.AirplaneAtGate(1), first);
    EXPECT_EQ(standObject->transform().ChildCount(), 1);

    manager.SendAirplaneFromGate(1, false);
    // After 60 frames, or 1 s, the airplane still occupies the gate; after 200 frames, about 3.3
    // s, it is gone. Until then a departing airplane is what AirplaneAtGate returns.
    StepFrames(60);
    EXPECT_EQ(manager.AirplaneAtGate(1), first);  // still leaving
    StepFrames(140);
    EXPECT_EQ(manager.AirplaneAtGate(1), nullptr);
    manager.PlaceAirplaneAtGate(PlaneRow(), 1, false);
    EXPECT_NE(manager.AirplaneAtGate(1), nullptr);
    manager.SendAirplaneFromGate(1, true);
    // With true the gate is empty as soon as the call returns, with no frame stepped.
    EXPECT_EQ(manager.AirplaneAtGate(1), nullptr);
}

TEST_F(GateTest, NoAirplaneBeforeTheSceneIsBuilt) {
    Manager().bInitialized = false;
    Manager().PlaceAirplaneAtGate(PlaneRow(), 1, false);
    EXPECT_EQ(Manager().AirplaneAtGate(1), nullptr);
}

TEST_F(SceneManagerTest, SpawnersOfTheRouteGateGetTheFlightsPassengers) {
    AddRoute(20001, 2);
    AddRoute(20009, 5);
    BuildConfig();
    model::PBRoute& route = OwnRoute(20001);
    model::PBFlight& flight = AddFlight(route, model::FlightStatus::CheckIn);
    scene::AirportSceneManager& manager = Manager();
    manager.SpawnFlightPassengers(flight, 3);  // no spawner yet: nothing happens
    std::vector<scene::PassengerSpawner*> spawners;
    // Two spawners share gate 2 of route 20001, and the third belongs to gate 3. How the five
    // passengers split between the pair is left to chance, so only their sum is checked.
    for (int gate : {2, 2, 3}) {
        auto* s = engine::GameObject::Create("Spawner")->AddComponent<scene::PassengerSpawner>();
        s->checkInDestIdx = gate;
        spawners.push_back(s);
    }
    StepFrames(1);
    manager.SpawnFlightPassengers(flight, 5);
    EXPECT_EQ(spawners[0]->QueuedCount() + spawners[1]->QueuedCount(), 5);
    EXPECT_EQ(spawners[2]->QueuedCount(), 0);
    // The third spawner has a batch as well although nobody is queued there, so the batch count
    // alone does not tell whether a spawner received passengers.
    for (auto* s : spawners) EXPECT_EQ(s->Batches(), 1);
    // Route 20009 leads to gate 5, where no spawner stands: its passengers must not spill over to
    // another gate.
    model::PBRoute& noSpawners = OwnRoute(20009);
    manager.SpawnFlightPassengers(AddFlight(noSpawners, model::FlightStatus::CheckIn), 2);
    EXPECT_EQ(spawners[2]->QueuedCount(), 0);
    manager.TickSpawners();
    for (auto* s : spawners) EXPECT_EQ(s->SpawnSteps(), 1);
    model::PBPassengerInfo saved;
    manager.RestorePassenger(saved);
    // A saved passenger goes to one spawner, the first registered, and not to each spawner of a
    // gate.
    EXPECT_EQ(spawners[0]->Restored(), 1);
    EXPECT_EQ(spawners[1]->Restored(), 0);
}

// The scene with a guide manager that holds the first-passengers guide, and a HUD that
// records whether its buttons were switched off.
class FirstPassengersTest : public SceneManagerTest {
protected:
    static constexpr int32_t kGuide = 51002;
    struct Host : scene::SceneHost {
        core::GuideManager* guides = nullptr;
        core::GuideManager* Guides() override { return guides; }
    };
    struct Hud : model::IModelUi {
        int hidden = 0;
        void HideHudButtons() override { ++hidden; }
    };
    void SetUp() override {
        SceneManagerTest::SetUp();
        row.guideGid = kGuide;
        row.passType = core::GuideKinds::kTargetOnly;
        row.gameStateId = core::StateIds::kScene;
        row.nameTarget1 = "FirstPassenger";
        row.bOnlyOnce = true;
        // The guide manager is given the row's address, so the row is filled in first and declared
        // ahead of the manager, which makes it outlive the manager.
        guides.AddGuide(kGuide, {&row});
        host.guides = &guides;
        scene::SceneServices::SetHost(&host);
        ui::UiServices::SetHudParts(&hud);
    }
    // The HUD and host are withdrawn before the base class clears the scene, since both are
    // members of this fixture and the services hold only their addresses.
    void TearDown() override {
        ui::UiServices::SetHudParts(nullptr);
        scene::SceneServices::SetHost(nullptr);
        SceneManagerTest::TearDown();
    }
    // Writes into the shared user's record, which exists only once the base SetUp has run.
    void SetGuideDone(bool done) { model::ModelServices::User()->NBGStatusDic[kGuide] = done; }

    config::GuideDetailConf row;
    core::GuideManager guides;
    Host host;
    Hud hud;
};

TEST_F(FirstPassengersTest, TheFirstPassengersComeFromTheFirstSpawnerUntilTheGuideIsDoneGuidesOnOrOff) {
    AddRoute(20001, 2);
    BuildConfig();
    model::PBFlight& flight = AddFlight(OwnRoute(20001), model::FlightStatus::CheckIn);
    Manager();  // spawners register with the scene manager when they start
    std::vector<scene::PassengerSpawner*> spawners;
    for (int i = 0; i < 2; ++i) {
        auto* s = engine::GameObject::Create("Spawner")->AddComponent<scene::PassengerSpawner>();
        s->checkInDestIdx = 2;
        spawners.push_back(s);
    }
    StepFrames(1);
    struct Case {
        const char* name;
        bool guidesOn, done;
        int onFirst, onSecond;  // the draws all pick the second spawner
    };
    const Case cases[] = {
        {"guides on, guide pending", true, false, 3, 0},
        {"guides off, guide not done", false, false, 3, 0},
        {"guides on, guide done", true, true, 0, 3},
        {"guides off, guide done", false, true, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guides.guideEnabled = c.guidesOn;
        SetGuideDone(c.done);
        // The queues are not emptied between cases, so each case compares with the counts it
        // started from: the first spawner goes from 0 to 3 to 6 and then stays there.
        const int first = spawners[0]->QueuedCount(), second = spawners[1]->QueuedCount();
        // Index 1 is the second spawner. Passengers landing on the first one therefore show that
        // the pending guide overrides the draw.
        engine::Random::Shared().ScriptInts({1, 1, 1});
        Manager().SpawnFlightPassengers(flight, 3);
        // Draws that a case did not use would otherwise carry over into the next one.
        engine::Random::Shared().ClearScript();
        EXPECT_EQ(spawners[0]->QueuedCount() - first, c.onFirst);
        EXPECT_EQ(spawners[1]->QueuedCount() - second, c.onSecond);
    }
}

TEST_F(FirstPassengersTest, TheFirstTutorialPassengerIsFollowedWithTheHudButtonsOff) {
    BuildConfig();
    scene::AirportSceneManager& manager = Manager();
    // Guides off: no camera target, the HUD keeps its buttons.
    guides.guideEnabled = false;
    ProbePassenger& unguided = MakePassenger({0, 0, 0});
    manager.AddPassenger(unguided);
    EXPECT_FALSE(unguided.bCamTraceTarget);
    EXPECT_EQ(hud.hidden, 0);
    // Leaves the registry empty again, so the next passenger added is once more the first.
    manager.RemovePassenger(unguided);

    guides.guideEnabled = true;
    ProbePassenger& first = MakePassenger({0, 0, 0});
    manager.AddPassenger(first);
    EXPECT_TRUE(first.bCamTraceTarget);
    EXPECT_EQ(hud.hidden, 1);
    // A second passenger is not the tutorial's.
    ProbePassenger& second = MakePassenger({1, 0, 0});
    manager.AddPassenger(second);
    EXPECT_FALSE(second.bCamTraceTarget);
    EXPECT_EQ(hud.hidden, 1);
}

TEST_F(SceneManagerTest, TwoPickupTapsWithinTheCooldownPayOnce) {
    BuildConfig();
    Company().cash = 100;
    auto* pickup = engine::GameObject::Create("Coins")->AddComponent<scene::MoneyPickup>();
    pickup->count = 7;
    pickup->OnTap();
    StepFrames(1);  // 1/60 s: still within 0.05 s
    pickup->OnTap();
    EXPECT_EQ(Company().cash, 107);
    // Four frames, about 0.067 s, have now passed since the tap that paid, so the 0.05 s are over
    // and the same pickup pays its 7 again.
    StepFrames(3);
    pickup->OnTap();
    EXPECT_EQ(Company().cash, 114);
}

}  // namespace
}  // namespace scene_test
