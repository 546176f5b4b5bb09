// The level loader's one load at a time with its single callback, the silent and the
// reported missing asset, and the local folders made at start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "core/guides/GuideStep.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

namespace {

using core::LevelLoader;
using core::LevelLoadListener;

// Uses a loader of its own instead of the hub's, so nothing advances it but the tests. Two tiny
// levels are registered for it to load.
class ResourceLoadingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"level_a", "level_b"})
            engine::Levels::Register(name, engine::Json::parse(R"({"objects": [{"name": "Marker"}]})"));
    }
    // A listener that records the names it is called with.
    std::shared_ptr<LevelLoadListener> Listener(std::vector<std::string>& calls) {
        auto listener = std::make_shared<LevelLoadListener>();
        // The listener keeps a reference to the list, so the list must outlive any load that may
        // still call it.
        listener->OnLevelLoaded = [&calls](const std::string& name) { calls.push_back(name); };
        return listener;
    }
    // One frame, then the loader's step, as the hub runs them.
    void Frame() {
        // The engine's step comes first because it puts the requested level in place; the loader's
        // step then notices this and calls the listener. The other way round, the callback would
        // come a frame later.
        StepFrames(1);
        loader.Tick();
    }
    LevelLoader loader;
};

// While level_a is loading, a request for level_b is turned away with one warning. It is not
// queued: the name stays level_a, the second listener hears nothing, and level_a ends up as the
// current level.
TEST_F(ResourceLoadingTest, ASecondLoadWhileOneRunsIsRefusedAndOnlyTheFirstListenerHears) {
    std::vector<std::string> first, second;
    loader.LoadLevel("level_a", Listener(first));
    EXPECT_TRUE(loader.IsLoading());
    {
        // The capture covers just the refused request, so the single warning is known to be its
        // own.
        engine::LogCapture log;
        loader.LoadLevel("level_b", Listener(second));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }
    EXPECT_EQ(loader.LevelName(), "level_a");
    loader.Tick();  // the engine has not put the level in place yet
    EXPECT_TRUE(first.empty());
    // One frame is enough for a load, as the reset test shows; the extra ones prove that the
    // listener is called once and not again in later frames.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(first, std::vector<std::string>{"level_a"});
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(engine::Levels::Current(), "level_a");
}

// Both requests are refused with a warning each, hence two. The frame that follows shows that
// neither left a load behind.
TEST_F(ResourceLoadingTest, AnEmptyNameOrNoListenerChangesNothing) {
    std::vector<std::string> calls;
    engine::LogCapture log;
    loader.LoadLevel("", Listener(calls));
    loader.LoadLevel("level_a", nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_FALSE(loader.IsLoading());
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(engine::Levels::Current(), "level_a");
}

// Reset forgets the listener, not the load. The loader stays busy until the engine has finished,
// and only then can it take the next request.
TEST_F(ResourceLoadingTest, AResetDuringALoadDropsTheCallbackButTheLoadCompletes) {
    std::vector<std::string> calls;
    loader.LoadLevel("level_a", Listener(calls));
    // Still loading after this call: a new request made here would meet a loader that is busy.
    loader.Reset();
    EXPECT_TRUE(loader.IsLoading());
    Frame();
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(calls.empty());
    // The next request is taken again.
    loader.LoadLevel("level_b", Listener(calls));
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"level_b"});
}

// The two ways of loading report a missing asset differently. Awaited, the result is null without
// a warning, for callers that handle absence themselves; asked for at once, it is null with one
// error naming the asset and its kind.
TEST_F(ResourceLoadingTest, AMissingAssetIsSilentWhenAwaitedAndOneErrorWhenAskedAtOnce) {
    core::ResourceLoader resources;
    engine::LogCapture log;
    engine::ValueTask<const core::ObjectTemplate*> awaited =
        resources.LoadResAsync<core::ObjectTemplate>("no_such_asset", core::ResKind::prefab);
    // Already done on return, so the result can be read without running a frame.
    EXPECT_TRUE(awaited.Done());
    EXPECT_EQ(awaited.Result(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    EXPECT_EQ(resources.LoadRes<core::TextAsset>("no_such_asset", core::ResKind::json), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no_such_asset"));
    EXPECT_TRUE(log.Contains("kind " + std::to_string(static_cast<int>(core::ResKind::json))));
}

// Start creates the folders and the basic registry. A second Start over the same folders must not
// empty or recreate them.
TEST_F(ResourceLoadingTest, StartMakesTheLocalFoldersOnceAndLeavesThemAsTheyAre) {
    core::ResourceLoader resources;
    core::AssetBundleRegistrySet bundles;
    resources.Start();
    bundles.Start();
    const std::string root = core::ResourceLoader::ResRootPath();
    // A reverse search limited to position 0 finds the text only at the very start, so 0 means
    // that the root begins with the data folder.
    EXPECT_EQ(root.rfind(engine::Files::DataDir(), 0), 0u) << root;
    // The root is the data folder followed by the text that joins names in a guide's click path.
    EXPECT_EQ(root.substr(engine::Files::DataDir().size()), core::GuideNames::kPathJoin) << root;
    ASSERT_TRUE(engine::Files::DirExists(core::AssetBundleRegistrySet::BundleFolderPath()));
    ASSERT_NE(bundles.Registry(core::BundleGroup::eBasic), nullptr);
    // Start makes no registry for this group, and asking for it gives null.
    EXPECT_EQ(bundles.Registry(core::BundleGroup::eBuilding), nullptr);

    // The marker file lies in the bundle folder before the second set starts; if it is still
    // there, the folder was left as it was.
    const std::string kept = engine::Files::Combine(core::AssetBundleRegistrySet::BundleFolderPath(), "kept.bin");
    ASSERT_TRUE(engine::Files::WriteBytes(kept, {1, 2, 3}));
    core::AssetBundleRegistrySet again;
    again.Start();
    EXPECT_TRUE(engine::Files::Exists(kept));
}

}  // namespace
