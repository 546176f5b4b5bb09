/*
 * Fills the facility detail from the facility that the frame targets and refills the selected
 * part's panel when a part is picked or upgraded. Awake binds the widgets, after which the frame's
 * requests arrive by name through HandleMessage. Init rebuilds the texts, the route lines and the
 * part tiles, in that order. The tiles are kept in items, which ItemOf searches, so selecting a
 * part has an effect only once BuildChildren has filled that list. A part's level is read from its
 * tile, while its name, cost and effect come from the config database.
 */
#include "ui/screens/facility/FacilityDetailView.h"

#include <optional>
#include <utility>

#include "config/AttributeText.h"
#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "model/records/PBContainerObject.h"
#include "scene/facilities/Facility.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/facility/FacilityDetailFrame.h"
#include "ui/screens/facility/FacilityText.h"

namespace facility {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using services::TextUtil;

using Widget = FacilityDetailView::Widget;
using Member = Widget FacilityDetailView::*;

// Maps template field names to member pointers; Awake hands the table to BindAll. A new widget
// member needs a row here besides its declaration, or this binding does not cover it. One static
// table serves every view, because a member pointer belongs to the class and not to an object.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = FacilityDetailView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_name", &V::lb_name},
        {"sp_name", &V::sp_name},
        {"lb_desc", &V::lb_desc},
        {"paramGroup", &V::paramGroup},
        {"lb_currentParam", &V::lb_currentParam},
        {"paramGrid", &V::paramGrid},
        {"lb_selected_childName", &V::lb_selected_childName},
        {"lb_selected_upgrade_effect", &V::lb_selected_upgrade_effect},
        {"sp_selected_childIcon", &V::sp_selected_childIcon},
        {"upgradePrice", &V::upgradePrice},
        {"childrenGrid", &V::childrenGrid},
    };
    return fields;
}

// The level row's picture, or the part's stand-in.
void ShowLevelIcon(const Widget& icon, int32_t childType, const config::ObjectLevelConfig* row) {
    auto* sprite = Part<engine::Sprite>(icon);
    // Without a level row there is no atlas or icon name to read, so the sprite is left as it was.
    if (!sprite || !row) return;
    const auto [atlas, name] = ui::DecorationItem::FallbackPicture(childType);
    ui::binding::SetSpriteOr(sprite, row->GetAtlasName(), row->GetIconName(), atlas, name);
}

// The arguments fill the placeholders by position: level 3 of a row named Lounge gives 3 for {0}
// and Lounge for {1}.
std::string LevelName(int32_t level, const config::ObjectLevelConfig& row) {
    return TextUtil::Format(Text(text::kLevelName), {level, row.GetName()});
}

}  // namespace

// Each prefab name passes its present value as the fallback. The label paths are only stored here,
// and Awake resolves them into objects, so this has to run before Awake for the labels to be
// localized.
void FacilityDetailView::ConfigureFields(const engine::Json& fields) {
    paramItemPrefab = engine::json::GetString(fields, "paramItemPrefab", paramItemPrefab);
    childrenPrefab = engine::json::GetString(fields, "childrenPrefab", childrenPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void FacilityDetailView::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
}

// Two colours nest: the whole line stands in kEffectInk, and the values inside it get kValueInk.
// The outer tags are added even around an empty line.
std::string FacilityDetailView::EffectLine(const std::string& attributeLine) {
    return std::string(kEffectInk) + ui::UiFormat::ColorAttributeValues(attributeLine, kValueInk) + std::string(kInkEnd);
}

bool FacilityDetailView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = FacilityDetailView;
    static const engine::MessageTable<V> table{
        {std::string(view::kInit), &V::Init},
        {std::string(view::kSelectChild), &V::SelectChild},
        {std::string(view::kOnChildUpgraded), &V::OnChildUpgraded},
        {std::string(view::kOnCashChange), &V::OnCashChange},
    };
    // The base class sees a message only when the table did not take it.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- Init ----------------------------------------------------------------------------------

void FacilityDetailView::Init() {
    FacilityDetailFrame* frame = FacilityDetailFrame::Instance();
    scene::Facility* facility = frame ? frame->Target() : nullptr;
    // The three steps below use the frame and its target without testing them, so this check is
    // their precondition.
    if (!facility) return;
    ShowFacility();
    BuildRouteList();
    BuildChildren();
}

// The two config records are tested separately. Without a level row the name is empty; without an
// object the description is empty, the picture stays and the parameter group is hidden.
void FacilityDetailView::ShowFacility() {
    scene::Facility* facility = FacilityDetailFrame::Instance()->Target();
    const config::ObjectConfig* object = facility->GetObjectConfig();
    const config::ObjectLevelConfig* level = facility->GetLevelConfig();
    SetText(lb_name, level ? level->GetName() : std::string());
    SetText(lb_desc, object ? object->GetDescription() : std::string());
    if (object) {
        const auto [atlas, sprite] = ui::DecorationItem::FallbackPicture(object->id);
        // The picture's name is built from the id, so object 12 asks for facility_12 in the
        // fallback picture's atlas, with the fallback sprite passed as the alternative.
        ui::binding::SetSpriteOr(Part<engine::Sprite>(sp_name), std::string(atlas), std::string(kPicturePrefix) + std::to_string(object->id),
                                 atlas, sprite);
    }
    Show(paramGroup, object && object->upgradeable);
}

void FacilityDetailView::BuildRouteList() {
    scene::Facility* facility = FacilityDetailFrame::Instance()->Target();
    const config::ObjectConfig* object = facility->GetObjectConfig();
    const model::PBContainerObject* container = facility->GetContainer();
    engine::GameObject* grid = paramGrid.Get();
    // Old lines go before any early return, so a facility without routes does not keep those of
    // the one shown before.
    if (grid) ui::binding::DestroyChildren(*grid);
    // The label starts visible and is hidden at the first route found in the config. It therefore
    // stays for an empty list, and also for a list that holds only unknown route types.
    Show(lb_currentParam, true);
    if (!grid || !object || !object->upgradeable || !container || container->paramList.empty()) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (int32_t routeType : container->paramList) {
        const config::RouteConfig* route = db.GetRoute(routeType);
        if (!route) continue;
        Show(lb_currentParam, false);
        engine::GameObject* line = engine::Templates::Instantiate(paramItemPrefab, grid);
        if (!line) continue;
        line->transform().SetLocalScale({1, 1, 1});
        if (auto* label = line->GetComponent<ui::ClickMessageLabel>()) label->Init(route->GetName(), routeType);
    }
    // Arranged once, after the last line has been added.
    if (auto* layout = grid->GetComponent<ui::UIGrid>()) layout->ArrangeCells();
}

void FacilityDetailView::BuildChildren() {
    FacilityDetailFrame* frame = FacilityDetailFrame::Instance();
    const model::PBContainerObject* container = frame->Target()->GetContainer();
    engine::GameObject* gridObject = childrenGrid.Get();
    if (!container || container->children.empty() || !gridObject) return;
    auto* grid = gridObject->GetComponent<ui::UIGrid>();
    // The grid is switched off while its row is incomplete, and switched on again just before the
    // cells are arranged.
    if (grid) grid->SetEnabled(false);
    ui::binding::DestroyChildren(*gridObject);
    // Emptied together with the tiles it refers to, so that front() below is the first tile of the
    // new row.
    items.clear();
    int32_t index = 0;
    for (const auto& [childType, level] : container->children) {
        engine::GameObject* tile = engine::Templates::Instantiate(childrenPrefab, gridObject);
        if (!tile) continue;
        tile->transform().SetLocalScale({1, 1, 1});
        auto* item = tile->GetComponent<ui::ConfigChildItem>();
        if (!item) continue;
        // The tiles of this row speak to this frame (the route detail's tiles have their own).
        item->msgName = std::string(msg::kSelectChild);
        // The index advances only for tiles that were really made, so a skipped one leaves no gap:
        // if the second of three fails, the others get 0 and 1.
        item->Initialize(childType, level, index++, true);
        // Tile i pops in i x 0.1 s after the first.
        if (engine::TweenScale* tween = item->ts_show.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        items.emplace_back(item);
    }
    if (!items.empty()) {
        ui::ConfigChildItem* first = items.front().Get();
        // The first part is selected by default. The frame is told as well as the view, so both
        // hold the same part before the tile is highlighted.
        frame->SelectChild(first->childId);
        SelectChild(first->childId);
        first->Highlight();
    }
    if (grid) {
        grid->SetEnabled(true);
        grid->ArrangeCells();
    }
}

// ---- the selected part ---------------------------------------------------------------------

ui::ConfigChildItem* FacilityDetailView::ItemOf(int32_t childType) const {
    // References whose tile is gone give null and are passed over. If two tiles had the same type,
    // the one created first would be found.
    for (const auto& ref : items)
        if (ui::ConfigChildItem* item = ref.Get(); item && item->childId == childType) return item;
    return nullptr;
}

void FacilityDetailView::SelectChild(int32_t childType) {
    ui::ConfigChildItem* item = ItemOf(childType);
    // A part without a tile leaves the panel showing the previous selection.
    if (!item) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const int32_t level = item->level;
    const config::ObjectLevelConfig* current = db.GetObjectLevel(childType, level);
    // A part at level 3 looks up rows 3 and 4. A missing next row is what marks the last level.
    const config::ObjectLevelConfig* next = db.GetObjectLevel(childType, level + 1);
    FacilityDetailFrame* frame = FacilityDetailFrame::Instance();
    scene::Facility* facility = frame ? frame->Target() : nullptr;
    // An empty optional keeps "no facility" apart from a service time of zero seconds.
    const std::optional<float> serviceSeconds =
        facility ? std::optional<float>(facility->GetServiceDuration()) : std::nullopt;
    auto* price = Part<ui::PriceInfo>(upgradePrice);
    if (next) {
        if (price) {
            // An earlier selection at its last level may have hidden the price, so it is shown
            // again before it is filled.
            price->gameObject().SetActive(true);
            price->SetPrice(next->upgradeCost, ui::PriceInfo::kCoins, true);
        }
        // A part not built yet offers its first level.
        SetText(lb_selected_childName, level != 0 && current ? LevelName(level, *current)
                                                             : TextUtil::Format(Text(text::kBuildName), {next->GetName()}));
        // At level 0 the name and icon come from row 1, the one being offered. At level 2 they
        // come from row 2, while the price is that of row 3.
        ShowLevelIcon(sp_selected_childIcon, childType, level != 0 && current ? current : next);
        // At level 0 the current row is passed as null even if the config holds a row 0, so there
        // is no present level to set against the next one.
        SetText(lb_selected_upgrade_effect,
                EffectLine(config::AttributeText::GetAttributeLine(level != 0 ? current : nullptr, next, serviceSeconds, 1)));
        return;
    }
    // The last level: its own name, icon and effect, nothing to pay.
    if (price) price->gameObject().SetActive(false);
    if (!current) return;
    SetText(lb_selected_childName, LevelName(level, *current));
    ShowLevelIcon(sp_selected_childIcon, childType, current);
    SetText(lb_selected_upgrade_effect, EffectLine(config::AttributeText::GetAttributeLine(current, nullptr, serviceSeconds, 1)));
}

void FacilityDetailView::OnChildUpgraded(int32_t childType) {
    // SelectChild reads the level from the tile, so the tile is dealt with before the panel is
    // refilled.
    if (ui::ConfigChildItem* item = ItemOf(childType)) item->ShowLevelUp();
    SelectChild(childType);
}

void FacilityDetailView::OnCashChange() {
    // New cash changes only whether the price can be paid, not the price, so the part need not be
    // selected again.
    if (auto* price = Part<ui::PriceInfo>(upgradePrice)) price->RefreshAffordable();
}

// Children already destroyed are left out, so lines cleared by a rebuild do not count even if the
// grid still lists them. The pointers are not owned by the caller and should not be kept past the
// next BuildRouteList.
std::vector<engine::GameObject*> FacilityDetailView::RouteLines() const {
    std::vector<engine::GameObject*> lines;
    if (engine::GameObject* grid = paramGrid.Get())
        for (engine::Transform* child : grid->transform().Children())
            if (!child->gameObject().IsDestroyed()) lines.push_back(&child->gameObject());
    return lines;
}

}  // namespace facility
