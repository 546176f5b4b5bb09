// Airplanes along paths: the fly-by's speeding run and its end, and the runway
// airplane's landing, take-off and pause.

#include <gtest/gtest.h>

#include "engine/pathfinding/BezierPath.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/AirplaneMovers.h"
#include "support/EngineFixture.h"

namespace {

using scene::AirplaneFlyby;
using scene::RunwayAirplane;

class AirplaneMoversTest : public testing_support::EngineTest {
protected:
    // A straight path along +x from the origin, long enough for every run here.
    engine::PathCreator* StraightPath(const char* name, float length) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* creator = object->AddComponent<engine::PathCreator>();
        creator->path.SetPolyline({{0, 0, 0}, {length, 0, 0}});
        return creator;
    }
    static constexpr float kDt = 0.1f;
};

TEST_F(AirplaneMoversTest, TheFlybySpeedsUpAlongItsPathAndStopsAfterItsTime) {
    engine::GameObject* object = engine::GameObject::Create("Flyby");
    auto* flyby = object->AddComponent<AirplaneFlyby>();
    flyby->pathCreatorIn = StraightPath("Path", 100000);
    for (int i = 0; i < 3; ++i) flyby->airplanes.emplace_back(engine::GameObject::Create("Plane" + std::to_string(i), object));
    StepFrames(1, kDt);
    flyby->StartFlyby(2);
    EXPECT_FALSE(flyby->airplanes[0]->ActiveSelf());
    EXPECT_TRUE(flyby->airplanes[1]->ActiveSelf());
    EXPECT_FALSE(flyby->airplanes[2]->ActiveSelf());

    // Each frame travels at the speed reached by the frames before it: 1 + 40 t.
    float expected = 0;
    float speed = flyby->moveInSpeed;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1, kDt);
        expected += speed * kDt;
        speed += flyby->acceleration * kDt;
    }
    EXPECT_NEAR(flyby->Distance(), expected, 0.01f);
    EXPECT_NEAR(object->transform().Position().x, expected, 0.05f);

    StepFrames(81, kDt);  // past 10 s
    EXPECT_FALSE(flyby->Running());
    EXPECT_EQ(flyby->Phase(), 0);
    const float stoppedAt = object->transform().Position().x;
    StepFrames(5, kDt);
    EXPECT_EQ(object->transform().Position().x, stoppedAt);
}

TEST_F(AirplaneMoversTest, AFlybyOfALevelBeyondItsAirplanesShowsNoneAndStillRuns) {
    engine::GameObject* object = engine::GameObject::Create("Flyby");
    auto* flyby = object->AddComponent<AirplaneFlyby>();
    flyby->pathCreatorIn = StraightPath("Path", 100000);
    flyby->airplanes.emplace_back(engine::GameObject::Create("Plane", object));
    StepFrames(1, kDt);
    flyby->StartFlyby(5);
    EXPECT_FALSE(flyby->airplanes[0]->ActiveSelf());
    StepFrames(3, kDt);
    EXPECT_TRUE(flyby->Running());
    EXPECT_GT(flyby->Distance(), 0);
}

TEST_F(AirplaneMoversTest, TheRunwayAirplaneLandsTakesOffHidesAndComesBack) {
    engine::GameObject* object = engine::GameObject::Create("Runway");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* airplane = object->AddComponent<RunwayAirplane>();
    airplane->pathCreatorIn = StraightPath("In", 1000);
    airplane->pathCreatorOut = StraightPath("Out", 1000);
    airplane->rnd = renderer;
    StepFrames(3, kDt);
    EXPECT_EQ(airplane->Distance(), 0);  // nothing moves before it is switched on

    airplane->Enable();
    struct Check {
        float at;  // seconds since enabled
        int phase;
        float distance;
        bool shown;
    };
    // Inbound at 1 unit a second for 10 s, outbound at 2 from 10 s to 20 s (the frame that
    // passes 10 s already moves outbound), then 60 s hidden.
    const Check checks[] = {
        {5, RunwayAirplane::kInbound, 5, true},   {9.9f, RunwayAirplane::kInbound, 9.9f, true},
        {15, RunwayAirplane::kOutbound, 10.2f, true}, {25, RunwayAirplane::kPausing, 20.2f, false},
        {79.9f, RunwayAirplane::kPausing, 20.2f, false}, {81.5f, RunwayAirplane::kInbound, 1.3f, true},
    };
    float time = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        while (time + kDt / 2 < c.at) {
            StepFrames(1, kDt);
            time += kDt;
        }
        EXPECT_EQ(airplane->Phase(), c.phase);
        EXPECT_NEAR(airplane->Distance(), c.distance, 0.25f);
        EXPECT_EQ(renderer->Enabled(), c.shown);
    }
}

}  // namespace
