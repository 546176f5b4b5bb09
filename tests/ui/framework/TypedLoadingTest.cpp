// Typed loading from the built-in store: each key gives an asset of the asked type or
// nothing, never an asset of another type, and keys outside the content folder give
// nothing at all.

#include <gtest/gtest.h>

#include "core/ResourceLoader.h"
#include "engine/base/Log.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

namespace {

using core::ObjectTemplate;
using core::ResKind;
using core::TextAsset;

// Loads assets by key through a ResourceLoader and checks that the requested type decides between
// the asset and null. Load() wraps the asynchronous path and insists that its task is already
// complete, so the tests can use the result without stepping frames. The synchronous path is
// tested separately for its log text. Refused keys are checked through captured log messages as
// well as the null result.
class TypedLoadingTest : public testing_support::EngineTest {
protected:
    template <typename T>
    const T* Load(const std::string& key, ResKind kind = ResKind::prefab) {
        engine::ValueTask<const T*> task = loader.LoadResAsync<T>(key, kind);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(task.Done()) << key;  // complete when returned
        return task.Result();
    }
    core::ResourceLoader loader;
};

TEST_F(TypedLoadingTest, AKeyGivesItsAssetOnlyAsItsOwnType) {
    const ObjectTemplate* view = Load<ObjectTemplate>("frame_main_hud");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, "frame_main_hud");
    EXPECT_NE(view->description, nullptr);
    // Compares addresses: a second load gives the same object, not an equal copy.
    EXPECT_EQ(Load<ObjectTemplate>("frame_main_hud"), view);  // one asset per key

    // The key exists, so null here comes from the type mismatch, not from a missing asset.
    EXPECT_EQ(Load<engine::Atlas>("frame_main_hud"), nullptr);
    EXPECT_EQ(Load<TextAsset>("frame_main_hud", ResKind::json), nullptr);

    EXPECT_NE(Load<engine::Atlas>(engine::art::kCommonAtlas), nullptr);
    EXPECT_EQ(Load<ObjectTemplate>(engine::art::kCommonAtlas), nullptr);

    const TextAsset* table = Load<TextAsset>("config/routes", ResKind::json);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->text.empty());
    EXPECT_EQ(Load<ObjectTemplate>("config/routes"), nullptr);
    EXPECT_EQ(Load<ObjectTemplate>("no_such_template"), nullptr);
}

TEST_F(TypedLoadingTest, TheKindDoesNotChangeTheResult) {
    for (ResKind kind : {ResKind::prefab, ResKind::vfx, ResKind::texture, ResKind::json})
        EXPECT_NE(Load<ObjectTemplate>("frame_mail", kind), nullptr) << static_cast<int>(kind);
}

TEST_F(TypedLoadingTest, KeysOutsideTheContentFolderLoadNothing) {
    engine::LogCapture capture;
    // The keys climb out at the start, are absolute, climb out from inside a folder, or contain an
    // empty segment.
    for (const char* key : {"../data/config/routes", "/etc/hostname", "config/../../x", "templates//frame_mail"})
        EXPECT_EQ(Load<TextAsset>(key, ResKind::json), nullptr) << key;
    // One warning for each of the four keys, so a refused key is logged and not just dropped.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4u);
}

TEST_F(TypedLoadingTest, ASynchronousLoadLogsAMissingAssetWithItsCaller) {
    engine::LogCapture capture;
    EXPECT_EQ(loader.LoadRes<ObjectTemplate>("scene_missing_building", ResKind::prefab), nullptr);
    // No caller is passed, so the load picks up the calling file itself. The text must match this
    // file's name and change with it.
    EXPECT_TRUE(capture.Contains("TypedLoadingTest.cpp"));
    EXPECT_TRUE(capture.Contains("scene_missing_building"));
    EXPECT_NE(loader.LoadRes<ObjectTemplate>("frame_mail", ResKind::prefab), nullptr);
}

TEST_F(TypedLoadingTest, EveryKindHasAnExtensionSharedAsTheKindsPair) {
    EXPECT_EQ(loader.ExtensionOf(ResKind::prefab), loader.ExtensionOf(ResKind::vfx));
    EXPECT_EQ(loader.ExtensionOf(ResKind::sprite), loader.ExtensionOf(ResKind::texture));
    // vfx and texture are left out because the lines above tie them to prefab and sprite.
    for (ResKind kind : {ResKind::prefab, ResKind::sprite, ResKind::jpg, ResKind::audio, ResKind::json})
        EXPECT_FALSE(loader.ExtensionOf(kind).empty());
    EXPECT_NE(loader.ExtensionOf(ResKind::jpg), loader.ExtensionOf(ResKind::texture));
}

}  // namespace
