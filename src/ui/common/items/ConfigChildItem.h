#pragma once
// One upgradeable thing at its current level, as a tile of a row: a route's children
// (airplane, seats, crew, food, entertainment ...), a facility's parts, a city's items.
// It shows the level's icon and name, and the level when asked to (a thing not built
// yet shows the not-built text with its first level's name and icon). Tiles pop in one
// after the other (index x 0.1 s). A tap highlights this tile among its siblings and
// posts the thing's object id; the food upgrade, while the kitchen is still locked, only
// says at which company level it opens.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct ObjectLevelConfig;
}
namespace engine {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine

namespace ui {

class ConfigChildItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "ConfigChildItem";
    static constexpr std::string_view kDefaultMessage = "SelectConfigChildMsg";
    static constexpr std::string_view kNotBuiltText = "item.config_child.not_built";
    // The kitchen's unlock feature, which the food upgrade waits for.
    static constexpr int32_t kFoodFeature = 13;
    static constexpr float kShowDelayPerIndex = 0.1f;
    static constexpr engine::Color kHighlightBgColor{0.99215686f, 0.78431374f, 0.28627452f, 1};
    static constexpr engine::Color kHighlightIconColor{0.8117647f, 0.3764706f, 0.08627451f, 1};
    static constexpr engine::Color kNormalBgColor{0.29411766f, 0.40784314f, 1, 1};
    static constexpr engine::Color kNormalIconColor = engine::Color::White();

    // ---- widgets ("widgets": field -> child path; any may be absent) ----
    engine::Ref<engine::Sprite> sp_bg, sp_icon;
    engine::Ref<engine::Label> lb_name, lb_level;
    // The pop-in tween; its delay is set from the index.
    engine::Ref<engine::TweenScale> ts_show;

    // Posted with the child's object id when the button is tapped.
    std::string msgName{kDefaultMessage};
    int32_t childId = 0;
    int32_t level = 0;
    int32_t index = 0;
    bool showLevel = false;
    bool highlighted = false;
    // The level row of (childId, level); none for level 0 or a row the table lacks.
    const config::ObjectLevelConfig* levelRecord = nullptr;

    // Stores the thing, its level and row, sets the pop-in delay and shows it. A level
    // above 0 without a row is logged and leaves the tile as it was.
    void Initialize(int32_t childId, int32_t level, int32_t index, bool showLevel);
    // The same without touching the pop-in delay.
    void Initialize(int32_t childId, int32_t level, bool showLevel);
    // Shows the level (or the not-built text), the row's name and icon; level 0 shows
    // the first level's. Without a row to show the tile keeps its name and icon.
    void Refresh();
    // One level up, its row looked up again, shown at once.
    void ShowNextLevel();
    void ShowLevelUp() { ShowNextLevel(); }
    void Highlight();
    void Unhighlight();
    // Un-highlights the sibling buttons, highlights this one and posts msgName.
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets", "msgName".
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void Resolve();
    void Store(int32_t childId, int32_t level, bool showLevel);
    void ShowIcon(const config::ObjectLevelConfig* row);
    void ShowLevelHolder();
    // The food upgrade before the kitchen opens: true when the tap only told so.
    bool RefusedBeforeFood() const;
    bool resolved_ = false;
};

}  // namespace ui
