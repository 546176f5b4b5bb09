#pragma once
// Food tiles of the kitchen and of a route's in-flight service. FoodResearchItem is a
// recipe of the kitchen's research list (researched, researchable now, in research or
// locked), a recipe of the line's recipe chooser, or a count tile of the harvest dialog.
// BeltProductItem is a food icon that rides a kitchen line's belt once per unit and is
// reused ride after ride. FoodStorageItem shows a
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
    // Fit, or the generic food icon fitted when the atlas lacks the food's picture.
    static void FitOrGeneric(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box);
};

class FoodResearchItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FoodResearchItem";
    static constexpr std::string_view kDefaultMessage = "ClickFoodItemMsg";
    static constexpr engine::Color kLockedTint{0, 0, 0, 0.5f};
    static constexpr int32_t kCountBox = 40;

    // ---- widgets ("widgets": field -> child path) ----
    engine::Ref<engine::Label> lb_name, lb_inResearch;
    engine::Ref<engine::Sprite> sp_icon, sp_bg;
    engine::Ref<engine::GameObject> doneGroup;

    std::string msgName{kDefaultMessage};
    const config::FoodConfig* food = nullptr;
    int32_t iconBox = FoodIcon::kDefaultBox;
    bool done = false;
    bool researchMode = false;

    // A research tile: researched, researchable now, in research, or locked.
    void Initialize(const config::FoodConfig* cfg, bool isDone);
    // A recipe tile of the chooser (no food: the empty-slot text).
    void ShowRecipe(const config::FoodConfig* cfg);
    // A count tile of the harvest dialog: the count and the icon in a 40 box.
    void ShowHarvestCount(const config::FoodConfig* cfg, int32_t count);
    void RefreshResearchState();
    // In research mode a locked tile ignores the click; otherwise the tile is selected
    // among its siblings and msgName is posted with the food id.
    void OnClick();
    void ShowSelected();
    void ShowUnselected();
    int32_t FoodId() const;
    // Researchable now, in research, or researched.
    bool Reacts() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets", "msgName", "iconBox".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    void SetIcon(const config::FoodConfig& cfg, engine::Color tint);
    engine::Task FitWhenReady(int32_t foodId, uint32_t shown);
    bool resolved_ = false;
    uint32_t shown_ = 0;
};

// What a belt product tells at the end of its ride (the kitchen line row).
class BeltRider {
public:
    virtual void OnFoodLeaveBelt() = 0;

protected:
    ~BeltRider() = default;
};

class BeltProductItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "BeltProductItem";
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kRiding = 1;

    engine::Ref<engine::Sprite> sp_icon;
    int32_t status = kIdle;
    int32_t iconBox = FoodIcon::kDefaultBox;
    // The ride: from `from` to `to` (local positions) over `rideSeconds`.
    engine::Vec3 from{}, to{};
    float rideSeconds = 2;

    // Starts one ride with the food's icon; the line is remembered once the atlas comes.
    void StartRide(int32_t foodId, BeltRider* line);
    // The end of a ride: idle, icon hidden, the remembered line told.
    void EndRide();
    float RideTime() const { return rideTime_; }

    // Fields: "widgets", "from", "to", "rideSeconds", "iconBox".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task FitWhenReady(int32_t foodId, BeltRider* line, uint32_t ride);
    BeltRider* line_ = nullptr;
    int32_t iconFood_ = 0;  // the food whose icon the item shows
    float rideTime_ = 0;
    uint32_t ride_ = 0;
    bool resolved_ = false;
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
