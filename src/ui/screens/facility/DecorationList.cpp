/*
 * Fills the build list and keeps its prices current. Awake binds the widgets and calls BuildList,
 * which asks Offers what the company can build, makes an entry per offer and lays out the grid.
 * The entries are remembered in items, so a cash message from DecorationFrame recolours prices
 * without a rebuild.
 */
#include "ui/screens/facility/DecorationList.h"

#include <utility>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/facility/DecorationFrame.h"

namespace facility {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;

using Member = DecorationList::Widget DecorationList::*;

// Pairs template names with member pointers, so BindAll can fill the fields of whichever list it
// is given. A new widget needs its row here as well as its member.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = DecorationList;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"itemGrid", &V::itemGrid},
        {"lb_decoration", &V::lb_decoration},
        {"noItemWarning", &V::noItemWarning},
    };
    return fields;
}

}  // namespace

// An object is offered when the row after its highest level exists and is unlocked. At highest
// level 2, the level 3 row is checked: with an unlockLevel of 10 it is left out at company level 9
// and offered at 10. Prerequisite objects and the price are not looked at here;
// DecorationFrame::BuildItem checks those on the tap.
std::vector<DecorationList::Offer> DecorationList::Offers(const model::PBViewCompany& company) {
    std::vector<Offer> offers;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (const config::ObjectConfig* object : db.GetObjectConfigs()) {
        // Only what the airport places: route parts, city items and kitchen rows have
        // levels too, but nothing in the airport to build.
        if (!object || !object->buildable || object->levels.empty()) continue;
        const int32_t level = company.GetHighestObjectLevel(object->id);
        const config::ObjectLevelConfig* next = db.GetObjectLevel(object->id, level + 1);
        if (!next || next->unlockLevel > static_cast<float>(company.currentLevel)) continue;
        offers.push_back({object->id, level + 1, level >= static_cast<int32_t>(object->levels.size())});
    }
    return offers;
}

void DecorationList::ConfigureFields(const engine::Json& fields) {
    // The current itemPrefab is passed as the default, so a template without that field keeps it.
    itemPrefab = engine::json::GetString(fields, "itemPrefab", itemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

// The order matters: BuildList writes to widgets that BindAll has bound, and the labels are
// resolved from paths that ConfigureFields must have read before.
void DecorationList::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
    BuildList();
}

bool DecorationList::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<DecorationList> table{
        {std::string(DecorationFrame::kViewCashChange), &DecorationList::OnCashChange},
        {"BuildList", &DecorationList::BuildList},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Can be called again by message, so it starts by removing the old entries. The score is written
// before the grid is looked up and shows even if the grid is missing.
void DecorationList::BuildList() {
    const model::CompanyController* controller = ui::UiServices::Company();
    if (controller) SetText(lb_decoration, std::to_string(controller->Company().GetFacilityScore()));
    engine::GameObject* gridObject = itemGrid.Get();
    if (!gridObject) return;
    auto* grid = gridObject->GetComponent<ui::UIGrid>();
    // The grid is switched off while its children are replaced, then switched on and arranged once
    // with the full set.
    if (grid) grid->SetEnabled(false);
    ui::binding::DestroyChildren(*gridObject);
    if (grid) grid->ArrangeCells();
    // The old references point to entries just destroyed, so they go before new ones are added.
    items.clear();

    if (controller)
        for (const Offer& offer : Offers(controller->Company())) AddListItem(offer.objectType, offer.level, offer.allDone);
    // Looks at the grid's children and not at the offers, so the warning also appears when there
    // is no company or when no entry could be instantiated.
    Show(noItemWarning, gridObject->transform().Children().empty());
    PlaceGrid();
    if (engine::GameObject* holder = gridObject->Parent())
        if (auto* scroll = holder->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
    if (grid) {
        grid->SetEnabled(true);
        grid->ArrangeCells();
    }
}

// An entry without a DecorationItem stays in the grid but is not put in items, so cash changes
// pass it by.
void DecorationList::AddListItem(int32_t objectType, int32_t level, bool allDone) {
    engine::GameObject* entry = engine::Templates::Instantiate(itemPrefab, itemGrid.Get());
    if (!entry) return;
    // Scale and position are reset under the new parent, so the entry does not keep offsets from
    // its template; the grid places it afterwards.
    entry->transform().SetLocalScale({1, 1, 1});
    entry->transform().SetLocalPosition({0, 0, 0});
    auto* item = entry->GetComponent<ui::DecorationItem>();
    if (!item) return;
    item->Initialize(objectType, level, allDone);
    items.emplace_back(item);
}

// Sets the grid's height from the panel's clip area and leaves x and z alone. With a clip centre
// of 0, a clip height of 600 and cells 120 high, y is 0 + (300 - 60) - 15 = 225. A grid with a
// pivot other than Top, or a holder without a panel, keeps its template position.
void DecorationList::PlaceGrid() {
    auto* grid = Part<ui::UIGrid>(itemGrid);
    engine::GameObject* holder = itemGrid.Get() ? itemGrid.Get()->Parent() : nullptr;
    auto* panel = holder ? holder->GetComponent<engine::Panel>() : nullptr;
    if (!grid || !panel || grid->pivot != engine::Pivot::Top) return;
    const engine::Vec3 p = grid->transform().LocalPosition();
    const float y = panel->ClipCenter().y + (panel->ClipSize().y / 2 - grid->cellHeight / 2) - kTopMargin;
    grid->transform().SetLocalPosition({p.x, y, p.z});
}

void DecorationList::OnCashChange() {
    // Either reference can be empty, for an entry that is gone or one without a price, and such an
    // entry is skipped.
    for (const auto& ref : items)
        if (ui::DecorationItem* item = ref.Get())
            if (ui::PriceInfo* price = item->buildPrice.Get()) price->RefreshAffordable();
}

}  // namespace facility
