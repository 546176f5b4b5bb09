#pragma once
// The tile that shows one thing the player gets or unlocks: a mail attachment
// (ShowReward), an object level, route or feature unlocked at a company level or a city
// spot (ShowUnlock), or the reward of a new recipe (Init). It colours its name, category
// mark and backdrop by category.
//
// Widgets are named in the template ("widgets": field name -> child path).

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BalanceTables.h"
#include "config/ConfigTextKeys.h"
#include "config/SharedRecords.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct UnlockConfig;
}
namespace engine {
class GameObject;
}

namespace ui {

class UnlockRewardItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "UnlockRewardItem";
    // ShowUnlock's kinds.
    static constexpr int32_t kUnlockFeature = 1;
    static constexpr int32_t kUnlockRoute = 2;
    static constexpr int32_t kUnlockObjectLevel = 3;
    // The category colours of the balance tables: object level, route, unlock.
    static constexpr engine::Color kObjectLevelColor = config::BalanceTables::QualityColor0;
    static constexpr engine::Color kRouteColor = config::BalanceTables::QualityColor1;
    static constexpr engine::Color kUnlockColor = config::BalanceTables::QualityColor2;
    // The atlas of the template's icon: an object level drawn from another one loads it.
    static constexpr std::string_view kDefaultAtlas = config::keys::kBuildingAtlas;
    static constexpr std::string_view kCountPrefix = "x";
    static constexpr std::string_view kRouteIcon = "plane";
    static constexpr std::string_view kUnlockTextPrefix = "unlock.name.";

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget lb_name, sp_icon, lb_count, levels, sp_category, lb_category, sp_bg;
    // The show tween, restarted by ShowUnlock (optional).
    Widget ts;

    void ShowReward(const config::RewardItem& reward);
    void ShowUnlock(int32_t id, int32_t kind);
    void Init(const config::UnlockConfig& unlock);
    // Loads the atlas and draws the icon from it (across frames).
    engine::Task SetIconAtlas(std::string atlasName);

    // The fixed icon of a reward kind, or empty when the kind has none.
    static std::string_view RewardIcon(int32_t kind);
    // The kinds whose count is hidden.
    static bool HidesCount(int32_t kind) { return kind == 98 || kind == 99; }
    // The atlas ShowUnlock loaded last (empty when none was loaded).
    const std::string& LoadedAtlas() const { return loadedAtlas_; }

protected:
    void Awake() override;

private:
    void ShowCategory(engine::Color color);
    void SetIcon(std::string_view sprite, bool snap);
    void ShowCount(int32_t count);

    std::string loadedAtlas_;
};

}  // namespace ui
