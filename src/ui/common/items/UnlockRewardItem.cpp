/*
 * Fills one reward tile from a mail reward, an unlock or a recipe notice. Awake binds the widget
 * handles from a name table; until then they are empty, so the show methods have to run after it.
 * ShowReward, ShowUnlock and Init each write the texts, then pick an icon by kind and set it
 * through SetIcon. Init passes plain reward notices on to ShowReward, so both draw them alike. An
 * object level drawn from another atlas starts a task that switches the icon's atlas once it has
 * loaded.
 */
#include "ui/common/items/UnlockRewardItem.h"

#include <array>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetColor;
using binding::SetText;
using binding::Show;

using Widget = UnlockRewardItem::Widget;
using Member = Widget UnlockRewardItem::*;

// Pairs template names with member pointers so that Awake can fill the handles in one loop. A
// widget added to the class needs a row here, or its handle stays empty.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using U = UnlockRewardItem;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_name", &U::lb_name},         {"sp_icon", &U::sp_icon},         {"lb_count", &U::lb_count},
        {"levels", &U::levels},           {"sp_category", &U::sp_category}, {"lb_category", &U::lb_category},
        {"sp_bg", &U::sp_bg},             {"ts", &U::ts},
    };
    return fields;
}

// One row of the icon table; snap makes SetIcon call MakePixelPerfect after the sprite changes.
struct KindIcon {
    int32_t kind;
    std::string_view sprite;
    bool snap;
};
// Reward kinds and their icons: 2 coins, 3 diamonds, 4 and 5 the training books, 6 to 10
// the items, 98 and 99 the two special rewards.
constexpr std::array<KindIcon, 11> kKindIcons = {{
    {2, "coin", false},
    {3, "diamond", false},
    {4, "plus", false},
    {5, "star", false},
    {6, "clock", true},
    {7, "food", true},
    {8, "gear", true},
    {9, "person", true},
    {10, "clock", true},
    {98, "lock", false},
    {99, "heart", false},
}};
// Sub-kinds of a feature reward (kind 1) and their icons.
constexpr std::array<std::pair<int32_t, std::string_view>, 4> kFeatureIcons = {{
    {1, "plane"}, {2, "food"}, {3, "person"}, {7, "gear"},
}};

// Linear search that returns null for a kind without a row, such as 1, so callers must test the
// result.
const KindIcon* IconOfKind(int32_t kind) {
    for (const KindIcon& icon : kKindIcons)
        if (icon.kind == kind) return &icon;
    return nullptr;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
std::string KindKey(int32_t kind) { return "reward.kind." + std::to_string(kind); }

engine::Color Scaled(engine::Color c, float factor, float alpha) { return {c.r * factor, c.g * factor, c.b * factor, alpha}; }

}  // namespace

void UnlockRewardItem::Awake() {
    // Unlike Bind, this assigns an empty handle too when the template names no object for the
    // field.
    for (const auto& [name, member] : WidgetFields()) this->*member = Find<engine::GameObject>(name);
}

std::string_view UnlockRewardItem::RewardIcon(int32_t kind) {
    const KindIcon* icon = IconOfKind(kind);
    return icon ? icon->sprite : std::string_view{};
}

// The name is set before the snap, so that the snap applies to the new sprite. A tile without an
// icon widget is left alone.
void UnlockRewardItem::SetIcon(std::string_view sprite, bool snap) {
    auto* icon = Part<engine::Sprite>(sp_icon);
    if (!icon) return;
    icon->SetSpriteName(std::string(sprite));
    if (snap) icon->MakePixelPerfect();
}

void UnlockRewardItem::ShowCount(int32_t count) { SetText(lb_count, std::string(kCountPrefix) + std::to_string(count)); }

// Derives three tints from one category colour: the name at 60 percent brightness, the mark almost
// unchanged, the backdrop dark and a quarter opaque.
void UnlockRewardItem::ShowCategory(engine::Color color) {
    SetColor(lb_name, Scaled(color, 0.6f, 1));
    SetColor(sp_category, Scaled(color, 0.99f, 1));
    SetColor(sp_bg, Scaled(color, 0.3f, 0.25f));
}

void UnlockRewardItem::ShowReward(const config::RewardItem& reward) {
    ShowCount(reward.amount);
    // Sets the label both ways, so a tile that showed kind 98 gets its count back for kind 2.
    Show(lb_count, !HidesCount(reward.kind));
    // Kind 9 has an icon as a recipe reward only; as an attachment it keeps the one shown.
    if (reward.kind == 9) return;
    // A kind without a row keeps the icon already on the tile.
    if (const KindIcon* icon = IconOfKind(reward.kind)) SetIcon(icon->sprite, icon->snap);
}

// Looks the id up in the table that belongs to the kind. When the record is missing, the texts,
// colours and icon stay as they were, but the tween below still restarts.
void UnlockRewardItem::ShowUnlock(int32_t id, int32_t kind) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (kind == kUnlockObjectLevel) {
        if (const config::ObjectLevelConfig* level = db.FindObjectLevelRow(id)) {
            SetText(lb_name, level->GetName());
            ShowCategory(kObjectLevelColor);
            SetIcon(level->GetIconName(), false);
            SetText(lb_category, "");
            // Runs after SetIcon, so the sprite name is already in place when the atlas arrives.
            if (const std::string atlas = level->GetAtlasName(); atlas != kDefaultAtlas) StartTask(SetIconAtlas(atlas));
        }
    } else if (kind == kUnlockRoute) {
        if (const config::RouteConfig* route = db.GetRoute(id)) {
            SetText(lb_name, route->GetName());
            ShowCategory(kRouteColor);
            SetIcon(kRouteIcon, false);
            SetText(lb_category, "");
        }
    } else if (kind == kUnlockFeature) {
        if (const config::UnlockConfig* unlock = db.GetUnlock(id)) {
            // Id 12 reads the text key "unlock.name.12".
            SetText(lb_name, Text(std::string(kUnlockTextPrefix) + std::to_string(id)));
            ShowCategory(kUnlockColor);
            SetIcon(unlock->iconName, false);
            SetText(lb_category, "");
        }
    }
    if (auto* tween = Part<engine::Tweener>(ts)) {
        // Rewinds first, so a tween that has already finished plays again from its start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Takes the name by value: the task can outlive the caller's local string, and a reference would
// dangle after the wait.
engine::Task UnlockRewardItem::SetIconAtlas(std::string atlasName) {
    // Recorded before the wait, so LoadedAtlas reports the requested name while the load is still
    // running.
    loadedAtlas_ = atlasName;
    const engine::Atlas* atlas = co_await UiServices::Host().LoadAtlas(atlasName);
    if (!atlas) co_return;
    // The sprite is looked up only after the wait, because the widget can change or go while the
    // atlas loads.
    if (auto* icon = Part<engine::Sprite>(sp_icon)) icon->SetAtlasName(atlas->Name());
}

// Writes the notice's name and count first; the branches below then replace what their kind needs.
// With unlockKind 0, type 3 and count 20, the tile shows the diamond icon, "x20" and the notice's
// own name.
void UnlockRewardItem::Init(const config::UnlockConfig& unlock) {
    SetText(lb_name, unlock.name);
    ShowCount(unlock.count);
    const int32_t kind = unlock.unlockKind;
    if (kind == 0 && unlock.type != 0) {
        // A notice of a reward (its type, a text and a count) shows the type's icon, as a
        // reward does; the text stays the notice's.
        ShowReward({unlock.type, unlock.count});
        return;
    }
    if (kind == 1) {
        // Here type is the sub-kind: 7 gives "gear". An unlisted type keeps the present sprite,
        // which is enabled either way.
        for (const auto& [subKind, sprite] : kFeatureIcons)
            if (subKind == unlock.type) SetIcon(sprite, false);
        if (auto* icon = Part<engine::Sprite>(sp_icon)) icon->SetEnabled(true);
        return;
    }
    const KindIcon* icon = IconOfKind(kind);
    // Without an icon row, the notice's name and count set above stand.
    if (!icon) return;
    if (HidesCount(kind)) Show(lb_count, false);
    SetIcon(icon->sprite, icon->snap);
    // Kinds 2, 3 and 7 show no name. Kind 4 takes its name from the sprite, "icon.name.plus", and
    // the remaining kinds from their number, so 8 reads "reward.kind.8".
    if (kind == 2 || kind == 3 || kind == 7) {
        SetText(lb_name, "");
    } else if (kind == 4 || kind == 5) {
        SetText(lb_name, Text("icon.name." + std::string(icon->sprite)));
    } else {
        SetText(lb_name, Text(KindKey(kind)));
    }
}

}  // namespace ui
