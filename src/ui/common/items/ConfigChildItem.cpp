#include "ui/common/items/ConfigChildItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

constexpr std::string_view kLevelText = "item.config_child.level";

// The program's own pictures for the route children, shown while the level pictures'
// atlas lacks the child's picture.
struct FallbackIcon {
    int32_t childId;
    const char* atlas;
    const char* sprite;
};
constexpr std::array<FallbackIcon, 6> kFallbackIcons{{
    {config::ids::kAirplane, engine::art::kIconAtlas, engine::art::kPlane},
    {config::ids::kSeats, engine::art::kIconAtlas, engine::art::kGear},
    {config::ids::kPilots, engine::art::kCharacterAtlas, engine::art::kPilot},
    {config::ids::kAttendants, engine::art::kCharacterAtlas, engine::art::kAttendant},
    {config::ids::kFood, engine::art::kIconAtlas, engine::art::kFood},
    {config::ids::kEntertainment, engine::art::kIconAtlas, engine::art::kStar},
}};

using binding::SetText;

using binding::SetColor;

}  // namespace

void ConfigChildItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
}

void ConfigChildItem::Awake() { Resolve(); }

void ConfigChildItem::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    sp_bg = Find<engine::Sprite>("sp_bg");
    sp_icon = Find<engine::Sprite>("sp_icon");
    lb_name = Find<engine::Label>("lb_name");
    lb_level = Find<engine::Label>("lb_level");
    ts_show = Find<engine::TweenScale>("ts_show");
}

void ConfigChildItem::Initialize(int32_t newChildId, int32_t newLevel, int32_t newIndex, bool newShowLevel) {
    Resolve();
    childId = newChildId;
    level = newLevel;
    index = newIndex;
    showLevel = newShowLevel;
    if (engine::TweenScale* tween = ts_show.Get()) tween->delay = static_cast<float>(std::max(index, 0)) * kShowDelayPerIndex;
}

void ConfigChildItem::Refresh() {
    Resolve();
    const config::ObjectConfig* object = config::ConfigDatabase::Shared().GetObject(childId);
    SetText(lb_name, object ? object->GetName() : std::string());
    if (engine::Label* levelLabel = lb_level.Get()) {
        levelLabel->SetEnabled(showLevel);
        if (showLevel)
            levelLabel->SetText(services::TextUtil::Format(services::Localization::Shared().GetText(kLevelText), {level}));
    }
    ShowIcon();
}

void ConfigChildItem::ShowIcon() {
    engine::Sprite* icon = sp_icon.Get();
    if (!icon) return;
    // A child not bought yet (level 0) shows the picture of its first level.
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(childId, std::max(level, 1));
    if (row) {
        const std::string atlas = row->GetAtlasName();
        const std::string sprite = row->GetIconName();
        if (engine::Atlases::FindSprite(atlas, sprite)) {
            icon->Set(atlas, sprite);
            return;
        }
    }
    for (const FallbackIcon& fallback : kFallbackIcons)
        if (fallback.childId == childId) icon->Set(fallback.atlas, fallback.sprite);
}

void ConfigChildItem::ShowNextLevel() {
    ++level;
    Refresh();
}

void ConfigChildItem::Highlight() {
    highlighted = true;
    SetColor(sp_bg, kHighlightBgColor);
    SetColor(sp_icon, kHighlightIconColor);
}

void ConfigChildItem::Unhighlight() {
    highlighted = false;
    SetColor(sp_bg, kNormalBgColor);
    SetColor(sp_icon, kNormalIconColor);
}

void ConfigChildItem::OnClick() {
    if (engine::GameObject* parent = gameObject().Parent())
        for (engine::Transform* child : parent->transform().Children())
            for (ConfigChildItem* sibling : child->gameObject().GetComponents<ConfigChildItem>())
                if (sibling != this) sibling->Unhighlight();
    Highlight();
    if (!msgName.empty()) ClickMessages::PostInt(msgName, childId);
}

bool ConfigChildItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ConfigChildItem> table{
        {engine::ui_events::kOnClick, &ConfigChildItem::OnClick},
        {"Refresh", &ConfigChildItem::Refresh},
        {"ShowNextLevel", &ConfigChildItem::ShowNextLevel},
        {"Highlight", &ConfigChildItem::Highlight},
        {"Unhighlight", &ConfigChildItem::Unhighlight},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
