// Icon atlases: the food atlas chosen by the food's category (the default one without
// a record), a missing atlas reported as none, and the fire-and-forget form.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "config/ConfigDatabase.h"
#include "config/PBConf.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Sprite.h"

namespace ui_test {
namespace {

using ui::AtlasLookup;

// Atlases answer a frame later, as a loader that has to wait does.
struct SlowAtlasHost : TestHost {
    std::vector<std::string> asked;
    // The name is taken by value because this is a coroutine: the copy lives in its frame across
    // the wait, whereas a reference could outlast the caller's string.
    engine::ValueTask<const engine::Atlas*> LoadAtlas(std::string name) override {
        asked.push_back(name);
        co_await engine::NextFrame();
        co_return engine::Atlases::Find(name);
    }
};

class AtlasLookupTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        auto bundle = std::make_unique<config::PBConf>();
        // Pairs of food id and category. Categories 0 and 5 lie outside the ones with an atlas of
        // their own, so foods 10 and 15 test the fallback.
        for (auto [id, category] : std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {10, 0}}) {
            config::FoodConfig food;
            food.id = id;
            food.category = category;
            bundle->allFoods.push_back(food);
        }
        database.Build(std::move(bundle));
        config::ConfigDatabase::SetShared(&database);
        // Just two of the four atlases are registered. A food of category 2 therefore has a valid
        // atlas name with nothing behind it.
        for (std::string_view name : {AtlasLookup::kFoodAtlas, AtlasLookup::kFoodAtlas3})
            engine::Atlases::Register(std::make_shared<engine::Atlas>(std::string(name), engine::Image(4, 4)));
        // Replaces the host after the base SetUp, so that loads in these tests take a frame.
        ui::UiServices::SetHost(&slow);
    }
    void TearDown() override {
        // The shared pointer refers to the member below, so it is cleared before the fixture and
        // its database go away.
        config::ConfigDatabase::SetShared(nullptr);
        engine::Atlases::Clear();
        CommonUiTest::TearDown();
    }

    config::ConfigDatabase database;
    SlowAtlasHost slow;
};

TEST_F(AtlasLookupTest, TheFoodsCategoryPicksItsAtlas) {
    struct Case {
        int foodId;
        std::string_view atlas;
    };
    // Food 12 has category 2 and gets the second atlas; 999 has no record and gets the default
    // one, like the categories outside 2 to 4.
    for (const Case c : {Case{11, AtlasLookup::kFoodAtlas}, Case{12, AtlasLookup::kFoodAtlas2},
                         Case{13, AtlasLookup::kFoodAtlas3}, Case{14, AtlasLookup::kFoodAtlas4},
                         Case{15, AtlasLookup::kFoodAtlas}, Case{10, AtlasLookup::kFoodAtlas},
                         Case{999, AtlasLookup::kFoodAtlas}})
        EXPECT_EQ(AtlasLookup::FoodAtlasName(c.foodId), c.atlas) << c.foodId;
}

TEST_F(AtlasLookupTest, TheTaskFinishesWithTheAtlasOrWithNoneAndALogLine) {
    auto found = AtlasLookup::GetFoodAtlas(13);
    // The load is still waiting for its frame, so the task must not be done yet.
    EXPECT_FALSE(found.Done());
    StepFrames(2);
    ASSERT_TRUE(found.Done());
    ASSERT_NE(found.Result(), nullptr);
    EXPECT_EQ(found.Result()->Name(), AtlasLookup::kFoodAtlas3);

    engine::LogCapture log;
    // Food 12 leads to the unregistered second atlas: the task still finishes, with null as its
    // result, and the log names the atlas.
    auto missing = AtlasLookup::GetFoodAtlas(12);
    StepFrames(2);
    ASSERT_TRUE(missing.Done());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(log.Contains(AtlasLookup::kFoodAtlas2));
}

TEST_F(AtlasLookupTest, TheSpriteGetsItsAtlasAndTheCallbackIsOptional) {
    auto* sprite = engine::GameObject::Create("Icon", uiRoot)->AddComponent<engine::Sprite>();
    const engine::Atlas* seen = nullptr;
    AtlasLookup::GetFoodAtlas(11, engine::Ref<engine::Sprite>(sprite), [&](const engine::Atlas* a) { seen = a; });
    StepFrames(2);
    EXPECT_EQ(sprite->AtlasName(), AtlasLookup::kFoodAtlas);
    ASSERT_NE(seen, nullptr);
    // A null callback must be accepted, and the sprite must still change from one atlas to the
    // other.
    AtlasLookup::GetFoodAtlas(13, engine::Ref<engine::Sprite>(sprite), nullptr);
    StepFrames(2);
    EXPECT_EQ(sprite->AtlasName(), AtlasLookup::kFoodAtlas3);
    // A sprite gone before the atlas arrives: the failure is logged, the callback not called.
    seen = nullptr;
    bool called = false;
    engine::LogCapture log;
    AtlasLookup::GetFoodAtlas(11, engine::Ref<engine::Sprite>(sprite), [&](const engine::Atlas*) { called = true; });
    // Destroyed at once, while the load is still waiting, so the Ref has no sprite left when the
    // atlas arrives.
    engine::DestroyImmediate(&sprite->gameObject());
    StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace ui_test
