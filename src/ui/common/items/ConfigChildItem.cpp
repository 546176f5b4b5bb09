/*
 * Draws one upgradeable thing as a tile and makes the tiles under one parent act as a single
 * choice. Both Initialize overloads go through Store, which keeps the id and level, looks up the
 * level row and calls Refresh to write the texts and the icon. Refresh looks the row up again from
 * childId and level, so those two fields are the state that counts and levelRecord follows them. A
 * click clears the siblings, highlights this tile and posts its id.
 */
#include "ui/common/items/ConfigChildItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

constexpr std::string_view kLevelText = "item.config_child.level";
constexpr std::string_view kMissingRowLog = "Upgrade tile: no level row for object {0} at level {1}";

// The program's own pictures for the route children, shown while the level pictures'
// atlas lacks the child's picture.
struct FallbackIcon {
    int32_t childId;
    const char* atlas;
    const char* sprite;
};
// Searched by child id in ShowIcon. The array's size is written out, so a new entry needs the 6
// raised as well.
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
    // The widgets are looked up once. The flag is set even when some are not found, so a child
    // added later is not picked up. Every entry point that draws calls this first, which lets a
    // screen fill a tile before its Awake has run.
    if (resolved_) return;
    resolved_ = true;
    sp_bg = Find<engine::Sprite>("sp_bg");
    sp_icon = Find<engine::Sprite>("sp_icon");
    lb_name = Find<engine::Label>("lb_name");
    lb_level = Find<engine::Label>("lb_level");
    ts_show = Find<engine::TweenScale>("ts_show");
}

void ConfigChildItem::Store(int32_t newChildId, int32_t newLevel, bool newShowLevel) {
    Resolve();
    childId = newChildId;
    level = newLevel;
    showLevel = newShowLevel;
    levelRecord = config::ConfigDatabase::Shared().GetObjectLevel(childId, level);
    // Done before the check for a missing row, so the level is shown or hidden as asked even when
    // nothing else is redrawn.
    ShowLevelHolder();
    // Level 0 normally has no row and goes on to Refresh, which shows the not-built look. For
    // another level without a row the new id and level are already stored, but the name, icon and
    // level text stay.
    if (!levelRecord && level != 0) {
        engine::Log::Warning(services::TextUtil::Format(kMissingRowLog, {childId, level}));
        return;
    }
    Refresh();
}

void ConfigChildItem::Initialize(int32_t newChildId, int32_t newLevel, int32_t newIndex, bool newShowLevel) {
    Resolve();
    index = newIndex;
    // Index 3 waits 0.3 s, and a negative index counts as 0. The overload without an index leaves
    // the delay from an earlier call in place.
    if (engine::TweenScale* tween = ts_show.Get()) tween->delay = static_cast<float>(std::max(index, 0)) * kShowDelayPerIndex;
    Store(newChildId, newLevel, newShowLevel);
}

void ConfigChildItem::Initialize(int32_t newChildId, int32_t newLevel, bool newShowLevel) {
    Store(newChildId, newLevel, newShowLevel);
}

void ConfigChildItem::ShowLevelHolder() {
    engine::Label* levelLabel = lb_level.Get();
    if (!levelLabel) return;
    // The level's holder goes with it; a label straight on the tile goes alone.
    engine::GameObject* holder = levelLabel->gameObject().Parent();
    // The tile itself must not be taken for the holder: switching it off would hide the whole tile
    // and not just its level.
    if (holder && holder != &gameObject()) holder->SetActive(showLevel);
    else levelLabel->SetEnabled(showLevel);
}

void ConfigChildItem::Refresh() {
    Resolve();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // The row follows the level, also one a screen set on the tile itself.
    levelRecord = db.GetObjectLevel(childId, level);
    // A thing not built yet shows its first level.
    const config::ObjectLevelConfig* row = level < 1 ? db.GetObjectLevel(childId, 1) : levelRecord;
    const services::Localization& texts = services::Localization::Shared();
    // Written before the check for a row. If ShowNextLevel goes from 5 to 6 and the table ends at
    // 5, the text says 6 while the name and icon remain those of level 5.
    if (level >= 1) SetText(lb_level, services::TextUtil::Format(texts.GetText(kLevelText), {level}));
    // Without a row to show, the name and icon stay as they were.
    if (!row) return;
    if (level < 1) SetText(lb_level, texts.GetText(kNotBuiltText));
    SetText(lb_name, row->GetName());
    ShowIcon(row);
}

void ConfigChildItem::ShowIcon(const config::ObjectLevelConfig* row) {
    engine::Sprite* icon = sp_icon.Get();
    if (!icon) return;
    if (row) {
        const std::string atlas = row->GetAtlasName();
        const std::string sprite = row->GetIconName();
        // The level's own picture is set only if its atlas really has it. Otherwise the table
        // below is tried by child id, and a child without an entry there keeps its present icon.
        if (engine::Atlases::FindSprite(atlas, sprite)) {
            icon->Set(atlas, sprite);
            return;
        }
    }
    for (const FallbackIcon& fallback : kFallbackIcons)
        if (fallback.childId == childId) icon->Set(fallback.atlas, fallback.sprite);
}

// Has no upper limit and, unlike Store, logs nothing when the new level has no row.
void ConfigChildItem::ShowNextLevel() {
    ++level;
    Refresh();
}

// Affects this tile alone; clearing the others is up to OnClick, so a direct call can leave two
// tiles highlighted.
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

bool ConfigChildItem::RefusedBeforeFood() const {
    if (childId != config::ids::kFood) return false;
    // Without a user record the kitchen counts as locked, so a click on the food tile is refused.
    const model::PBViewUser* user = model::ModelServices::User();
    if (user && user->bFood) return false;
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    // Level 0 stands in when no company is loaded, so the toast still appears.
    UIUtil::ShowToast(UiFormat::GetFeatureLockedText(kFoodFeature, company ? company->currentLevel : 0));
    return true;
}

void ConfigChildItem::OnClick() {
    // A refused click ends here: the highlight stays where it was, and there is no guide report,
    // message or sound.
    if (RefusedBeforeFood()) return;
    // Looks only at direct children of the parent, so tiles meant to form one choice must sit side
    // by side under the same object. Without a parent there are no siblings to clear.
    if (engine::GameObject* parent = gameObject().Parent())
        for (engine::Transform* child : parent->transform().Children())
            for (ConfigChildItem* sibling : child->gameObject().GetComponents<ConfigChildItem>())
                if (sibling != this) sibling->Unhighlight();
    UiHost& host = UiServices::Host();
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
    Highlight();
    // A tile with an empty msgName can still be highlighted and still plays the sound; it just
    // posts nothing.
    if (!msgName.empty()) ClickMessages::PostInt(msgName, childId);
    host.PlaySound(ClickMessages::kClickSound);
}

bool ConfigChildItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Built on the first message and shared by all tiles, since it holds member pointers and no
    // tile's state. Names missing from it go on to Behaviour.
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
