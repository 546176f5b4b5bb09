#pragma once
// One configuration child button of a route or facility (airplane, seats, crew, food,
// entertainment ...): the child's icon and name, and its level when asked to show it.
// Buttons pop in one after the other (index x 0.1 s). A tap highlights this button
// among its siblings and posts the child's object id.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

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

    // Stores what the button shows (call Refresh to show it) and sets the pop-in delay.
    void Initialize(int32_t childId, int32_t level, int32_t index, bool showLevel);
    // Shows the child's icon and name, and the level when showLevel is set.
    void Refresh();
    // One level up, shown at once.
    void ShowNextLevel();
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
    void ShowIcon();
    bool resolved_ = false;
};

}  // namespace ui
