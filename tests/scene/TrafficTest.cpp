// The forecourt: cars on their lanes and the scene manager's lights, decorative people,
// and the tweens of the airport's light and glow.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/DirectionalLight.h"
#include "scene/effects/LightTweens.h"
#include "scene/effects/ScreenEffects.h"
#include "scene/traffic/PeopleSpawner.h"
#include "scene/traffic/Vehicles.h"
#include "SceneFixture.h"

namespace scene_test {
namespace {

using scene::CarMover;
using scene::CarSpawner;
using scene::PeopleSpawner;

// At this frame length one frame makes one physics step, so the tests below count frames as steps
// and turn seconds into frames with int(seconds / kFixed).
constexpr float kFixed = 0.02f;

// Spawners here are built in code and their cars and people come from templates registered in
// SetUp. The tests advance time with StepFrames and then read the objects, the static counters and
// the manager's car list.
class TrafficTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The count is static and shared by all spawners, so a car left over from an earlier test
        // would use up part of a spawner's limit.
        CarSpawner::currentCars = 0;
        // The Light child starts inactive, so a light found on in a test was switched on by the
        // code under test.
        engine::Templates::Register("test_car", engine::Json::parse(R"({"name": "Car",
            "behaviours": [{"type": "CarMover"}], "children": [{"name": "Light", "active": false}]})"));
        engine::Templates::Register("test_person", engine::Json::parse(R"({"name": "Person"})"));
    }

    // A spawner with lanes along +x at z = 0, 1, ...: start at x = 0, end at x = length.
    CarSpawner& MakeSpawner(int lanes, int maxCars, float length = 100) {
        engine::GameObject* go = engine::GameObject::Create("Spawner" + std::to_string(spawners_++));
        auto* spawner = go->AddComponent<CarSpawner>();
        for (int i = 0; i < lanes; ++i) {
            engine::GameObject* s = engine::GameObject::Create("Start", go);
            s->transform().SetLocalPosition({0, 0, static_cast<float>(i)});
            // Turned 90 degrees about y, the start's forward direction goes from +z to +x, which
            // is towards the lane's end.
            s->transform().SetLocalEulerAngles({0, 90, 0});
            engine::GameObject* e = engine::GameObject::Create("End", go);
            e->transform().SetLocalPosition({length, 0, static_cast<float>(i)});
            // Both lists are filled in the same pass, because index i in each of them belongs to
            // the same lane.
            spawner->start.emplace_back(s);
            spawner->end.emplace_back(e);
        }
        // The prefab and the limit can be set after AddComponent because the spawner does not
        // start until the first stepped frame.
        spawner->prefab = {"test_car"};
        spawner->maxCars = maxCars;
        return *spawner;
    }

    // Cars are children of the spawner that made them, so this counts one spawner's cars, while
    // CarSpawner::currentCars counts those of all spawners.
    static std::vector<CarMover*> Cars(CarSpawner& spawner) { return spawner.gameObject().GetComponentsInChildren<CarMover>(); }

    int spawners_ = 0;
};

TEST_F(TrafficTest, TheFirstCarTakesTheNextLaneAndHeadsForItsEnd) {
    for (int lanes : {1, 3}) {
        SCOPED_TRACE(lanes);
        CarSpawner& spawner = MakeSpawner(lanes, 4);
        // The spawner starts in the first frame and spawns on its first physics step.
        StepFrames(2, kFixed);
        std::vector<CarMover*> cars = Cars(spawner);
        ASSERT_EQ(cars.size(), 1u);
        // The lane moves on before the first spawn: from 0 to 1 with three lanes, and round to 0
        // again when there is only one.
        const int lane = lanes == 1 ? 0 : 1;
        EXPECT_EQ(spawner.Lane(), lane);
        EXPECT_NEAR(cars[0]->transform().Position().z, static_cast<float>(lane), 1e-4f);
        EXPECT_NEAR(cars[0]->dest.x, 100, 1e-4f);
        // Speed and interval are drawn at random, so only their ranges can be checked.
        EXPECT_GE(cars[0]->speed, 6);
        EXPECT_LE(cars[0]->speed, 8);
        EXPECT_EQ(cars[0]->gameObject().Layer(), CarSpawner::kCarLayer);
        EXPECT_EQ(cars[0]->lightGo->Layer(), CarSpawner::kCarLayer);
        EXPECT_GE(spawner.Interval(), 3);
        EXPECT_LE(spawner.Interval(), 5);
        // The spawner goes before the next pass, whose car count has to start from zero. Destroy
        // takes effect with the following frame, hence the extra step.
        engine::Destroy(&spawner.gameObject());
        StepFrames(1, kFixed);
        EXPECT_EQ(CarSpawner::currentCars, 0) << "cars removed with their spawner leave the count";
    }
}

TEST_F(TrafficTest, FourLiveCarsHoldTheSpawnerUntilOneArrives) {
    // A short lane: a car at 6..8 units a second needs about 2 s, a new car comes every 3..5 s.
    CarSpawner& spawner = MakeSpawner(1, 4, 1000);
    // The first car comes almost at once and the next three within 5 s each, so four exist after
    // about 15 s. On a lane of 1000 units even a car at 8 units a second needs 125 s, so none
    // arrives by itself during this test.
    StepFrames(int(30 / kFixed), kFixed);
    EXPECT_EQ(CarSpawner::currentCars, 4);
    EXPECT_EQ(Cars(spawner).size(), 4u);
    StepFrames(int(10 / kFixed), kFixed);
    EXPECT_EQ(Cars(spawner).size(), 4u) << "nothing is spawned at the limit";
    // The first car arrives: the spawner goes on after a fresh interval.
    CarMover* first = Cars(spawner).front();
    // The gap of 0.05 is less than the 0.12 units that the slowest car covers in one frame (6 *
    // 0.02), so the next step must bring it in.
    first->transform().SetPosition(first->dest - engine::Vec3{0.05f, 0, 0});
    StepFrames(1, kFixed);
    EXPECT_EQ(CarSpawner::currentCars, 3);
    // The two waits bracket the random interval: 2.9 s is below its minimum of 3 s, and 2.9 + 2.2
    // = 5.1 s is just past its maximum of 5 s.
    StepFrames(int(2.9f / kFixed), kFixed);
    EXPECT_EQ(CarSpawner::currentCars, 3);
    StepFrames(int(2.2f / kFixed), kFixed);
    EXPECT_EQ(CarSpawner::currentCars, 4);
}

// Both spawners compare the one shared count with their own limit. The smaller one holds at two
// cars while the larger goes on to four, so the total is 4 and not 2 + 4. In 60 s a car covers at
// most 480 of the 1000 units, so no arrival disturbs the count.
TEST_F(TrafficTest, SpawnersOfDifferentLimitsStopAtTheLargerOne) {
    MakeSpawner(1, 2, 1000);
    MakeSpawner(1, 4, 1000);
    StepFrames(int(60 / kFixed), kFixed);
    EXPECT_EQ(CarSpawner::currentCars, 4);
}

TEST_F(TrafficTest, CarsFreezeWhenPausedRunFourTimesFasterAndArriveOnALongStep) {
    Manager();
    CarSpawner& spawner = MakeSpawner(1, 1, 1000);
    StepFrames(2, kFixed);
    ASSERT_EQ(Cars(spawner).size(), 1u);
    CarMover& car = *Cars(spawner).front();
    // A fixed speed replaces the random one so that the distances below can be worked out.
    car.speed = 6;
    const float x0 = car.transform().Position().x;
    clock.SetPaused(true);
    // Without a frame length, sixty frames come to about one second, so speed 6 gives about 6
    // units at normal speed and 24 at four times that.
    StepFrames(60);
    EXPECT_FLOAT_EQ(car.transform().Position().x, x0);
    clock.SetPaused(false);
    StepFrames(60);
    const float normal = car.transform().Position().x - x0;
    EXPECT_NEAR(normal, 6, 0.1f);
    clock.SetSpeed(services::GameClock::kSpeedFast);
    StepFrames(60);
    EXPECT_NEAR(car.transform().Position().x - x0 - normal, 24, 0.4f);

    // A step of 24 / 60 * 4 = 1.6 units from 0.5 before the end: past the small circle,
    // but the end is within the step.
    car.transform().SetPosition(car.dest - engine::Vec3{0.5f, 0, 0});
    // The Ref turns false once its car is destroyed, which the plain reference `car` could not
    // show.
    engine::Ref<CarMover> ref(&car);
    StepFrames(1);
    EXPECT_FALSE(ref) << "the car arrived and is gone";
    EXPECT_EQ(CarSpawner::currentCars, 0);
    EXPECT_TRUE(Manager().Cars().empty());
}

TEST_F(TrafficTest, TheManagerSwitchesEveryLiveCarsLightWithTheNight) {
    scene::AirportSceneManager& manager = Manager();
    clock.SetCalendar(1, 1, 1, 0, 12, 30);
    // This puts the manager into its daytime state before the first car joins, so the lights have
    // a known start.
    manager.UpdateDayNight();
    CarSpawner& spawner = MakeSpawner(2, 4, 1000);
    // One car comes at once and another within 5 s, so ten seconds give at least two, and the
    // switch is tested on more than a single car.
    StepFrames(int(10 / kFixed), kFixed);
    ASSERT_GE(manager.Cars().size(), 2u);
    for (CarMover* car : Cars(spawner)) EXPECT_FALSE(car->lightGo->ActiveSelf());
    clock.SetCalendar(1, 1, 1, 0, 20, 30);
    // Only the clock was changed. The manager notices the new hour during this frame and switches
    // the cars that are already driving.
    StepFrames(1, kFixed);
    for (CarMover* car : Cars(spawner)) EXPECT_TRUE(car->lightGo->ActiveSelf());
    // A car that joins at night comes with its light on.
    StepFrames(int(10 / kFixed), kFixed);
    for (CarMover* car : Cars(spawner)) EXPECT_TRUE(car->lightGo->ActiveSelf());
}

TEST_F(TrafficTest, PeopleComeEveryTwentyStepsUntilTheLargestLimit) {
    // The people counted below are children of this object, so it has to exist before the spawners
    // run.
    engine::GameObject::Create(std::string(PeopleSpawner::kParentName));
    auto make = [](int limit, engine::Vec3 at) {
        engine::GameObject* go = engine::GameObject::Create("PeopleSpawner");
        go->transform().SetPosition(at);
        auto* s = go->AddComponent<PeopleSpawner>();
        s->maxPeople = limit;
        s->peoplePrefabs = {"test_person"};
        return s;
    };
    // The two spawners stand at different x, 1 and 4, and people keep that x, so peopleAt can tell
    // whose they are.
    PeopleSpawner* small = make(3, {1, 5, 2});
    make(5, {4, 0, 4});
    engine::GameObject* parent = engine::GameObject::Find(PeopleSpawner::kParentName);
    auto peopleAt = [&](float x) {
        int n = 0;
        for (engine::Transform* t : parent->transform().Children()) n += t->LocalPosition().x == x;
        return n;
    };
    // 0.4 s is twenty fixed steps: each spawner makes one. The first frame starts them.
    StepFrames(1, kFixed);
    // The first frame only starts the spawners, so these bring the step counters to 19, one short
    // of a spawn.
    StepFrames(19, kFixed);
    EXPECT_EQ(PeopleSpawner::totalPeoles, 0);
    StepFrames(1, kFixed);
    EXPECT_EQ(PeopleSpawner::totalPeoles, 2);
    // At step 40 the total is 2, below both limits, so each spawner adds one more and the total
    // becomes 4.
    StepFrames(20, kFixed);
    EXPECT_EQ(PeopleSpawner::totalPeoles, 4);
    EXPECT_EQ(peopleAt(1), 2) << "the spawner of three stops once three exist";
    // At step 60 the total of 4 is past the small spawner's limit of 3 but below 5. Only the
    // larger one adds a person, its third, and then it stops too.
    StepFrames(200, kFixed);
    EXPECT_EQ(PeopleSpawner::totalPeoles, 5);
    EXPECT_EQ(peopleAt(4), 3);
    EXPECT_NE(engine::GameObject::Find("Person5"), nullptr);
    // On the ground under the parent, at the spawner's x and z.
    engine::Transform* first = parent->transform().Children().front();
    EXPECT_EQ(first->LocalPosition(), (engine::Vec3{1, 0, 2}));
    // In all 241 frames were stepped and the first one only started the spawner. The counter keeps
    // running after the limit is reached.
    EXPECT_EQ(small->StepCounter(), 240);
    // A scene built again starts counting afresh.
    engine::Engine::Instance().Reset();
    EXPECT_EQ(PeopleSpawner::totalPeoles, 0);
}

TEST_F(TrafficTest, LightTweensClampTheirFactorAndABeginOfZeroSetsTheLightAtOnce) {
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::DirectionalLight>();
    sun->intensity = 0.8f;
    // A duration of 0 writes the target to the light inside Begin, before any frame is stepped,
    // and leaves the tween disabled.
    scene::LightIntensityTween* now = scene::LightIntensityTween::Begin(sun->gameObject(), 0, 0.3f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.3f);
    EXPECT_FALSE(now->Enabled());

    // An overshooting curve ends at the target, not beyond it; the light may sit on a child.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* lamp = engine::GameObject::Create("Lamp", holder)->AddComponent<engine::DirectionalLight>();
    lamp->range = 2;
    auto* range = holder->AddComponent<scene::LightRangeTween>();
    range->from = 2;
    range->to = 6;
    range->duration = 1;
    // At half time the curve gives 1.5, which unclamped would be 2 + 1.5 * 4 = 8. With the factor
    // held at 1 the range stays at 6.
    range->curve.AddKey(0.5f, 1.5f);
    range->PlayForward();
    float highest = 0;
    // Seventy default frames run a little past the tween's one second. The highest value is kept
    // along the way because the final one alone would hide an overshoot in the middle.
    for (int i = 0; i < 70; ++i) {
        StepFrames(1);
        highest = std::max(highest, lamp->range);
    }
    EXPECT_FLOAT_EQ(highest, 6);
    EXPECT_FLOAT_EQ(lamp->range, 6);
}

TEST_F(TrafficTest, TheGlowFollowsTheDayAndTheNight) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    auto* glow = cam->AddComponent<scene::GlowBlinkEffect>();
    EXPECT_FLOAT_EQ(glow->GlowFactor(), glow->maxGlowFactor);
    scene::AirportSceneManager& manager = Manager();
    // Hours 21 and 3 lie on either side of midnight and both count as night. The last entry shows
    // the glow going back to its day value.
    for (auto [hour, factor] : {std::pair{12, 0.3f}, std::pair{21, 0.8f}, std::pair{3, 0.8f}, std::pair{8, 0.3f}}) {
        SCOPED_TRACE(hour);
        clock.SetCalendar(1, 1, 1, 0, hour, 30);
        StepFrames(1, kFixed);
        manager.ApplyLightForHour();
        EXPECT_FLOAT_EQ(glow->GlowFactor(), factor);
    }
}

}  // namespace
}  // namespace scene_test
