#pragma once
// Food tiles of the kitchen and of a route's in-flight service. FoodStorageItem shows a
// stored food with its count (and effect), an empty slot or a locked slot, and posts its
// food id when tapped; FoodSlotItem is one in-flight food slot of a route, captioned by
// its category, and posts its slot index when tapped. Icons come from the food atlases,
// which may arrive frames later; a tile shown anew meanwhile ignores the late atlas.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct FoodConfig;
}
namespace engine {
class Atlas;
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace ui {

struct FoodIcon {
    static constexpr int32_t kDefaultBox = 80;
    // Gives the sprite the atlas and fits it into a square box of `box` units, keeping
    // its proportions (each side rounded down). False, with the sprite untouched, when
    // there is no atlas or the atlas lacks the sprite's name.
    static bool Fit(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box);
};

class FoodStorageItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FoodStorageItem";
    static constexpr std::string_view kDefaultMessage = "ClickStorageItemMsg";
    static constexpr engine::Color kSelectedColor{1, 0.804f, 0.694f, 1};
    static constexpr engine::Color kUnselectedColor{0.990566f, 0.9465112f, 0.9204788f, 1};

    // ---- widgets ("widgets": field -> child path; lb_effect may be absent) ----
    engine::Ref<engine::Label> lb_name, lb_count, lb_effect;
    engine::Ref<engine::Sprite> sp_icon, sp_bg;

    // Posted with the food id (0 without a food) when the tile is tapped.
    std::string msgName{kDefaultMessage};
    // The food shown, none for an empty or locked slot.
    const config::FoodConfig* food = nullptr;
    int32_t iconBox = FoodIcon::kDefaultBox;

    // Shows `foodId` with `count` (a missing record shows the empty slot), or the locked
    // look when the slot is not unlocked.
    void Initialize(int32_t foodId, int32_t count, bool unlocked);
    // Shows the company's stored count of the food (0 when none is stored).
    void RefreshCount();
    // Waits for the common atlas and shows the lock icon from it.
    engine::Task SetIconWithAtlasCommon();
    void ShowSelected();
    void ShowUnselected();
    // Selects this tile among the storage tiles under the same parent and posts msgName.
    void OnClick();
    int32_t FoodId() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets", "msgName", "iconBox".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    void ShowCountGroup(bool shown);
    void FetchFoodIcon();
    engine::Task FitWhenReady(int32_t foodId, uint32_t shown);

    bool resolved_ = false;
    uint32_t shown_ = 0;  // counts Initialize calls, so a late atlas finds the tile moved on
};

class FoodSlotItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FoodSlotItem";

    // ---- widgets ("widgets": field -> child path) ----
    engine::Ref<engine::Label> lb_name, lb_category, lb_NotSet;
    engine::Ref<engine::Sprite> sp_icon;

    // The slot's index, posted when tapped, and the object type whose level-1 name is
    // the slot's caption (set in the template, or by the screen before Init).
    int32_t idx = 0;
    int32_t category = 0;
    std::string msgName;
    int32_t foodId = 0;

    // Shows the food of the slot, or the not-set mark when it has no food record.
    void Init(int32_t foodId);
    // Posts msgName with idx (nothing when the name is empty).
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets", "idx", "category", "msgName".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    engine::Task SetAtlasWhenReady(int32_t shownFood);
    bool resolved_ = false;
};

}  // namespace ui
