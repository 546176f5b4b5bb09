#pragma once
// Loads the atlases that hold the icons of foods, city spots, city investments and common
// items, which are not loaded with the screens that show them. Food icons are spread
// over four atlases by food category.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

namespace engine {
class Atlas;
class Sprite;
}  // namespace engine

namespace ui {

class AtlasLookup {
public:
    static constexpr std::string_view kCityInvestAtlas = "ui_city_invest";
    static constexpr std::string_view kCitySpotAtlas = "ui_city_spot";
    static constexpr std::string_view kCommonItemAtlas = "ui_icons";
    static constexpr std::string_view kFoodAtlas = "ui_food";
    static constexpr std::string_view kFoodAtlas2 = "ui_food_2";
    static constexpr std::string_view kFoodAtlas3 = "ui_food_3";
    static constexpr std::string_view kFoodAtlas4 = "ui_food_4";

    // Each finishes with the atlas, or null (after a log line) when it cannot be loaded.
    static engine::ValueTask<const engine::Atlas*> GetAtlasForCityInvest();
    static engine::ValueTask<const engine::Atlas*> GetAtlasForCitySpot();
    static engine::ValueTask<const engine::Atlas*> GetCommonAtlas();
    static engine::ValueTask<const engine::Atlas*> GetFoodAtlas(int32_t foodId);
    // Fire and forget: sets the food's atlas (or none) on the sprite, then calls `setAts`
    // with it. A sprite gone by then fails the task (logged); `setAts` is not called.
    static void GetFoodAtlas(int32_t foodId, engine::Ref<engine::Sprite> sprite,
                             std::function<void(const engine::Atlas*)> setAts);

    // The atlas name for a food: by its category, the default without a record.
    static std::string_view FoodAtlasName(int32_t foodId);
};

}  // namespace ui
