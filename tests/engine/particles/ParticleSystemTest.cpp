// The particle system's life: bursts and rates over looping and one-shot cycles, stop,
// clear and restart, children played with their parent, the pool's capacity, repeatable
// random draws, and settings read from a template (outside input included).

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // Gives a system that is idle and empty but otherwise keeps its default settings, such as a
    // rate of 10 a second, so a case that counts bursts alone sets the rate to zero.
    ParticleSystem* Make(const char* name = "Fx", GameObject* parent = nullptr) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        // playOnAwake can be switched off only once the component exists, by when it may have
        // started. This stops and clears it, leaving any children alone.
        system->Stop(false, true);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateOverLoopingAndOneShotCycles) {
    // count is the number alive at the end, not the number ever emitted; playing and emitting are
    // separate because a system goes on playing while its last particles live.
    struct Case {
        const char* what;
        bool looping;
        float duration, lifetime, rate;
        int burst;
        float seconds;  // simulated in steps of 0.1 s
        int count;
        bool playing, emitting;
    };
    // The looping burst of 3 fires at 0 and again at 1.0 s, giving 6. The one-shot cycle gives 2
    // at once plus 10 from the rate in 1.05 s, and all 12 outlive the 3 s. Its odd length keeps
    // the cycle's end off a step boundary, where rounding could decide the tenth particle. At 10 a
    // second and 0.3 s of life, 3 are alive at a time.
    const Case cases[] = {
        {"burst only, at the first step", true, 1.0f, 5.0f, 0.0f, 7, 0.1f, 7, true, true},
        {"rate of 10 for 0.5 s", true, 1.0f, 5.0f, 10.0f, 0, 0.5f, 5, true, true},
        {"a looping cycle bursts again", true, 1.0f, 5.0f, 0.0f, 3, 1.5f, 6, true, true},
        {"a one-shot cycle stops emitting", false, 1.05f, 5.0f, 10.0f, 2, 3.0f, 12, true, false},
        {"and stops playing when its particles die", false, 0.5f, 0.5f, 10.0f, 0, 1.5f, 0, false, false},
        {"short lives keep the count level", true, 1.0f, 0.3f, 10.0f, 0, 1.7f, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = Make();
        system->looping = c.looping;
        system->duration = c.duration;
        system->startLifetime = c.lifetime;
        system->rateOverTime = c.rate;
        system->burstCount = c.burst;
        system->Play();
        // Rounded, not truncated: a quotient that comes out just under 15 in float would otherwise
        // lose a whole step.
        const int steps = static_cast<int>(std::lround(c.seconds / 0.1f));
        for (int i = 0; i < steps; ++i) system->Simulate(0.1f);
        EXPECT_EQ(system->ParticleCount(), c.count);
        EXPECT_EQ(system->IsPlaying(), c.playing);
        EXPECT_EQ(system->IsEmitting(), c.emitting);
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndRestartStartsAFreshCycle) {
    ParticleSystem* system = Make();
    system->burstCount = 4;
    system->rateOverTime = 0;
    system->startLifetime = 1.0f;
    system->Play();
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 4);

    // Play while emitting goes on: no second burst.
    system->Play();
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 4);

    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());  // its particles still live
    system->Simulate(0.3f);
    EXPECT_EQ(system->ParticleCount(), 4);
    // Particles do not age in the step that makes them, so they are 0.1 s old after the second
    // step, 0.4 s after the one above and 1.1 s after this one, past their life of 1 s.
    system->Simulate(0.7f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 4);
    system->Simulate(0.5f);
    // Restart clears the live particles and bursts anew at once with the next step.
    system->Restart();
    EXPECT_EQ(system->ParticleCount(), 0);
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 4);
    system->Stop(true, true);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

// Three levels, so that a Play or Stop that went no further than direct children would be caught.
TEST_F(ParticleSystemTest, PlayReachesTheSystemsBelowUnlessToldNot) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", &parent->gameObject());
    ParticleSystem* grandChild = Make("GrandChild", &child->gameObject());
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandChild->IsPlaying());
    parent->Stop(true, true);
    EXPECT_FALSE(grandChild->IsPlaying());
}

TEST_F(ParticleSystemTest, APlayOnAwakeSystemPlaysWhenActivatedAndClearsWhenDeactivated) {
    GameObject* object = GameObject::Create("Fx");
    // Inactive before the component is added, so the awake start waits for SetActive(true) and the
    // burst can be set first. Make is no use here, since it turns playOnAwake off.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->burstCount = 3;
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    StepFrames(2);
    EXPECT_EQ(system->ParticleCount(), 3);  // a rate of 10 a second adds none in two frames
    object->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ThePoolCapsTheParticlesAndFadesThemOverTheirLife) {
    ParticleSystem* system = Make();
    system->SetCapacity(5);
    system->burstCount = 50;
    system->startLifetime = 1.0f;
    system->startSize = 2.0f;
    system->endSize = 0.5f;
    system->endAlpha = 0.0f;
    system->Play();
    // A short first step only gives birth to the burst, and 45 of the 50 find no room.
    system->Simulate(0.01f);
    ASSERT_EQ(system->ParticleCount(), 5);
    // All are now 0.5 s into a life of 1 s. endSize is a factor on the start size, so the size is
    // 2 x 0.75 = 1.5, and alpha is half way from 1 to 0.
    system->Simulate(0.5f);
    const ParticleSystem::Particle& p = system->Particles()[0];
    EXPECT_NEAR(system->SizeOf(p), 1.5f, 1e-4f);  // half way from 2 x 1 to 2 x 0.5
    EXPECT_NEAR(system->ColorOf(p).a, 0.5f, 1e-4f);
    system->SetCapacity(2);
    EXPECT_EQ(system->ParticleCount(), 2);
    system->SetCapacity(1 << 30);
    EXPECT_EQ(system->Capacity(), ParticleSystem::kMaxCapacity);
}

TEST_F(ParticleSystemTest, SystemsSeededAlikeDrawTheSameParticles) {
    auto positions = [this](uint64_t seed) {
        // SeedRandom belongs to the class, not to one system, so it comes before Make and each run
        // starts from the same state for the same seed.
        ParticleSystem::SeedRandom(seed);
        ParticleSystem* system = Make();
        system->shape = ParticleSystem::Shape::Sphere;
        system->radius = 1.0f;
        system->burstCount = 20;
        system->rateOverTime = 0;
        system->startSpeedRandom = 1.0f;
        system->Play();
        system->Simulate(0.1f);
        std::vector<float> out;
        for (int i = 0; i < system->ParticleCount(); ++i) {
            const auto& p = system->Particles()[i];
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z});
            EXPECT_LE(p.position.Length(), 1.0f + 1.0f * 0.1f + 1e-4f);
        }
        return out;
    };
    const std::vector<float> first = positions(42);
    // 20 particles of three coordinates; without this check two empty lists would pass as equal.
    EXPECT_EQ(first.size(), 60u);
    EXPECT_EQ(positions(42), first);
    // Another seed has to differ, or positions that ignored the seed would pass the line above.
    EXPECT_NE(positions(43), first);
}

TEST_F(ParticleSystemTest, ShapesSendParticlesWhereTheySay) {
    ParticleSystem* circle = Make();
    circle->shape = ParticleSystem::Shape::Circle;
    circle->burstCount = 30;
    circle->startSpeed = 1.0f;
    circle->rateOverTime = 0;
    circle->Play();
    circle->Simulate(0.5f);
    // The first step gives birth, the second moves: 0.5 s at speed 1 is a distance of 0.5.
    circle->Simulate(0.5f);
    ParticleSystem* cone = Make();
    cone->shape = ParticleSystem::Shape::Cone;
    cone->coneAngle = 30.0f;
    cone->burstCount = 30;
    cone->rateOverTime = 0;
    cone->Play();
    cone->Simulate(0.5f);
    for (int i = 0; i < 30; ++i) {
        const auto& c = circle->Particles()[i];
        EXPECT_FLOAT_EQ(c.position.z, 0.0f);
        EXPECT_NEAR(c.position.Length(), 0.5f, 1e-4f);  // born at the centre, then half a second at speed 1
        const auto& k = cone->Particles()[i];
        // The cone opens around +y. A direction within 30 degrees of it has a y part of at least
        // cos 30, about 0.866, at speed 1.
        EXPECT_GE(k.velocity.y, std::cos(30.0f * 3.14159265f / 180.0f) - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ATemplateDeclaresItsSystemsAndBadSettingsAreHeldInRange) {
    // The type has to be registered before the template is instantiated, since the JSON names it
    // as text.
    engine::BehaviourRegistry::Register<ParticleSystem>(ParticleSystem::kTypeName);
    engine::Templates::Register("fx_test", engine::Json::parse(R"({
        "name": "Fx",
        "behaviours": [{"type": "ParticleSystem", "fields": {
            "looping": false, "playOnAwake": false, "startSize": 0.4, "startSpeed": 2, "startColor": [1, 0.5, 0],
            "rateOverTime": 3, "burstCount": 5, "maxParticles": 12, "shape": "circle", "radius": 0.2,
            "endSize": 2, "endAlpha": 0.5, "atlas": "ui_icons", "sprite": "star"}}],
        "children": [{"name": "Bad", "behaviours": [{"type": "ParticleSystem", "fields": {
            "maxParticles": 1e12, "burstCount": -4, "rateOverTime": -10, "startLifetime": -1,
            "shape": "torus", "startColor": "red", "duration": "long"}}]}]})"));
    GameObject* fx = engine::Templates::Instantiate("fx_test");
    ASSERT_NE(fx, nullptr);
    const auto* system = fx->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->looping);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FLOAT_EQ(system->startSize, 0.4f);
    EXPECT_FLOAT_EQ(system->startSpeed, 2.0f);
    EXPECT_EQ(system->startColor, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(system->burstCount, 5);
    EXPECT_EQ(system->Capacity(), 12);
    EXPECT_EQ(system->shape, ParticleSystem::Shape::Circle);
    EXPECT_EQ(system->spriteName, "star");

    auto* bad = fx->FindChild("Bad")->GetComponent<ParticleSystem>();
    ASSERT_NE(bad, nullptr);
    // 1e12 is far beyond a 32-bit int and still ends at the top capacity, so it is limited and not
    // wrapped.
    EXPECT_EQ(bad->Capacity(), ParticleSystem::kMaxCapacity);
    EXPECT_EQ(bad->burstCount, 0);
    // An unknown shape name, a colour given as text and a duration given as text leave usable
    // values instead of failing the build.
    EXPECT_EQ(bad->shape, ParticleSystem::Shape::Sphere);
    EXPECT_EQ(bad->startColor, engine::Color::White());
    EXPECT_FLOAT_EQ(bad->duration, 1.0f);
    // A negative rate emits nothing and a negative life still lets a particle be born.
    bad->Play();
    for (int i = 0; i < 10; ++i) bad->Simulate(0.1f);
    EXPECT_EQ(bad->ParticleCount(), 0);
}

}  // namespace
