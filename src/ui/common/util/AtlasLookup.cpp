/*
 * Turns a fixed atlas name or a food id into an atlas load through the UI host. The getters go
 * through LoadNamed, which logs a failed load and passes the null on. The GetFoodAtlas overload
 * with a sprite spawns a task that waits for the same load and then writes to the sprite.
 */
#include "ui/common/util/AtlasLookup.h"

#include <stdexcept>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"
#include "ui/common/UiHost.h"

namespace ui {

namespace {

constexpr std::string_view kMissingAtlasLog = "Atlas could not be loaded: ";

// Owns its copy of the name, since callers pass temporaries that are gone before the load
// finishes.
engine::ValueTask<const engine::Atlas*> LoadNamed(std::string name) {
    const engine::Atlas* atlas = co_await UiServices::Host().LoadAtlas(name);
    if (!atlas) engine::Log::Warning(std::string(kMissingAtlasLog) + name);
    co_return atlas;
}

engine::Task SetFoodAtlas(int32_t foodId, engine::Ref<engine::Sprite> sprite,
                          std::function<void(const engine::Atlas*)> setAts) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(foodId);
    engine::Sprite* target = sprite.Get();
    // Checked after the wait, as the sprite may be destroyed meanwhile; throwing ends the task
    // before setAts.
    if (!target) throw std::runtime_error("food icon sprite is gone before its atlas arrived");
    // A failed load clears the sprite's atlas name, and setAts then receives null.
    target->SetAtlasName(atlas ? atlas->Name() : std::string());
    if (setAts) setAts(atlas);
}

}  // namespace

engine::ValueTask<const engine::Atlas*> AtlasLookup::GetAtlasForCityInvest() { return LoadNamed(std::string(kCityInvestAtlas)); }

engine::ValueTask<const engine::Atlas*> AtlasLookup::GetAtlasForCitySpot() { return LoadNamed(std::string(kCitySpotAtlas)); }

engine::ValueTask<const engine::Atlas*> AtlasLookup::GetCommonAtlas() { return LoadNamed(std::string(kCommonItemAtlas)); }

std::string_view AtlasLookup::FoodAtlasName(int32_t foodId) {
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId);
    if (!food) return kFoodAtlas;
    // Category 3 gives "ui_food_3"; 1 and unlisted categories share the default atlas.
    switch (food->category) {
        case 4: return kFoodAtlas4;
        case 3: return kFoodAtlas3;
        case 2: return kFoodAtlas2;
        default: return kFoodAtlas;
    }
}

engine::ValueTask<const engine::Atlas*> AtlasLookup::GetFoodAtlas(int32_t foodId) {
    return LoadNamed(std::string(FoodAtlasName(foodId)));
}

void AtlasLookup::GetFoodAtlas(int32_t foodId, engine::Ref<engine::Sprite> sprite,
                               std::function<void(const engine::Atlas*)> setAts) {
    // Handle and callback are moved into the task, so they outlast this call.
    engine::Engine::Instance().Spawn(SetFoodAtlas(foodId, std::move(sprite), std::move(setAts)));
}

}  // namespace ui
