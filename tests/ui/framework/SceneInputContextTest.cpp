// The scene input context: one camera manager however often it starts, modes that end
// when replaced, and ground ray casts for downward, level and upward rays.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "ui/common/SceneInputContext.h"

namespace {

using engine::Ray;
using engine::Vec3;

// Counts calls on a fake camera manager and fake input modes to follow what a SceneInputContext
// starts, replaces and ends. The fakes hold a reference to one Counts, so the numbers can still be
// read after the context has destroyed them; that Counts must outlive the fakes. The ground ray
// casts are checked separately, with plain rays.
struct Counts {
    int made = 0, lateSteps = 0, disposed = 0, modeUpdates = 0, modeReleases = 0;
};

class FakeCameras : public ui::SceneCameraManager {
public:
    explicit FakeCameras(Counts& c) : counts_(c) { ++counts_.made; }
    void LateStep() override { ++counts_.lateSteps; }
    void Dispose() override { ++counts_.disposed; }
    // The ray starts 10 above the ground and points straight down, so screen point (3, 4) meets
    // the ground at (3, 0, 4).
    std::optional<Ray> ScreenPointToRay(engine::Vec2 p) const override { return Ray{{p.x, 10, p.y}, {0, -1, 0}}; }

private:
    Counts& counts_;
};

class FakeMode : public services::InputMode {
public:
    explicit FakeMode(Counts& c) : counts_(c) {}
    void Update() override { ++counts_.modeUpdates; }
    void Release() override { ++counts_.modeReleases; }

private:
    Counts& counts_;
};

class SceneInputContextTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The factory is static and the test's lambda captures this, so it must be cleared before
        // the fixture goes away.
        ui::SceneInputContext::SetCameraManagerFactory(nullptr);
        EngineTest::TearDown();
    }
    Counts counts;
};

TEST_F(SceneInputContextTest, StartMakesOneCameraManagerThatShutdownDisposes) {
    ui::SceneInputContext context;
    // A start without a factory does not use up the chance: a later Start still makes the manager.
    context.Start();  // no factory yet: no camera manager
    EXPECT_EQ(context.GetCameraManager(), nullptr);
    EXPECT_EQ(context.ScreenToGround(5, 5), std::nullopt);

    ui::SceneInputContext::SetCameraManagerFactory([this] { return std::make_unique<FakeCameras>(counts); });
    context.Start();
    context.Start();
    EXPECT_EQ(counts.made, 1);
    context.LateUpdate();
    EXPECT_EQ(counts.lateSteps, 1);
    EXPECT_EQ(context.ScreenToGround(3, 4), (Vec3{3, 0, 4}));

    context.SetMode(std::make_unique<FakeMode>(counts));
    context.Update();
    context.SetMode(std::make_unique<FakeMode>(counts));  // the old one ends first
    EXPECT_EQ(counts.modeReleases, 1);
    context.Shutdown();
    // One release comes from the replacement above and the second from Shutdown, which ends the
    // current mode too.
    EXPECT_EQ(counts.modeReleases, 2);
    EXPECT_EQ(counts.disposed, 1);
    EXPECT_EQ(context.CurrentMode(), nullptr);
    EXPECT_EQ(context.GetCameraManager(), nullptr);
    EXPECT_EQ(counts.modeUpdates, 1);
}

TEST_F(SceneInputContextTest, AStateKeepsItsOwnModeWhichEndsAndStaysCurrentWhenPassedAgain) {
    ui::SceneInputContext context;
    FakeMode own(counts);
    context.SetMode(std::make_unique<FakeMode>(counts));
    // A mode passed by reference stays with the caller: the context calls its Release but does not
    // destroy it.
    context.SetMode(own);  // the context's own mode ends and is dropped
    EXPECT_EQ(counts.modeReleases, 1);
    context.SetMode(own);  // the same mode: ended, then current again
    EXPECT_EQ(counts.modeReleases, 2);
    EXPECT_EQ(context.CurrentMode(), &own);
    context.Update();
    EXPECT_EQ(counts.modeUpdates, 1);
    // Local objects are destroyed in reverse order, so own goes before context. Clearing the mode
    // here leaves the context no pointer to it.
    context.SetMode(nullptr);
    EXPECT_EQ(counts.modeReleases, 3);
    EXPECT_EQ(context.CurrentMode(), nullptr);
}

TEST(SceneGround, RaysMeetTheGroundAtThePlaneDistance) {
    struct Case {
        const char* name;
        Ray ray;
        Vec3 expected;
    };
    // The distance along the ray is -origin.y / direction.y. The slanted ray gets -4 / -2 = 2 and
    // lands at (2 + 2, 4 - 4, 1). The upward ray gets -2 and is followed backwards, and a level
    // ray, which has no such distance, returns its origin.
    const Case cases[] = {
        {"down from 10", {{0, 10, 0}, {0, -1, 0}}, {0, 0, 0}},
        {"slanted", {{2, 4, 1}, {1, -2, 0}}, {4, 0, 1}},
        {"level: the origin", {{3, 5, 7}, {1, 0, 0}}, {3, 5, 7}},
        {"upwards: behind the origin", {{0, 2, 0}, {0, 1, 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 p = ui::SceneInputContext::RaycastGround(c.ray);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.name;
    }
}

}  // namespace
