/*
 * Hosts and runs the kitchen's harvest dialog. Showing it claims the registry slot and starts a
 * load, and the loaded view receives the texts and callbacks through InitDialog, which also
 * requests the advert and builds the tiles from the company's kitchen lines. Each button handler
 * first checks that the slot is still open, then closes the dialog and runs a copy of its
 * callback. The slot is the shared state that ties showing, closing and clicking together.
 */
#include "ui/common/dialogs/HarvestFoodDialog.h"

#include <functional>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {
using binding::SetText;
DialogSlot& Slot() { return DialogHost::Registry().myHarvestFoodWrapper; }
std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
constexpr std::string_view kHarvestPlacement = HarvestFoodProductionDialog::kPlacement;
}  // namespace

// Tests only whether the dialog is open, while the show itself tests Busy, so true here does not
// by itself mean a show will be accepted.
bool HarvestFoodProductionDialog::CanShowHarvestFoodProductionDialog() { return !Slot().IsOpen(); }

void HarvestFoodProductionDialog::ShowHarvestFoodProductionDialog(std::string_view caption, std::string_view msg,
                                                                  std::string_view strConfirm,
                                                                  std::string_view strDouble, std::string_view strMana,
                                                                  ProcessConfirm onConfirm, ProcessCancel onDouble,
                                                                  ProcessThirdBtn onByMana) {
    DialogSlot& slot = Slot();
    if (DialogHost::RefuseShow(slot.Busy(), kTemplate)) return;
    // The three parts are joined without added spaces, so any spacing has to come from the
    // localized prefix and suffix or from the message.
    const std::string wrapped = Text(kMessagePrefixKey) + std::string(msg) + Text(kMessageSuffixKey);
    // The view is set up when its template has loaded, by which time the caller's string views may
    // no longer be valid. The lambda therefore owns copies of the texts and callbacks.
    DialogHost::StartShow<HarvestFoodProductionDialog>(
        &slot, &slot.loading, std::string(kTemplate),
        [=, caption = std::string(caption), strConfirm = std::string(strConfirm), strDouble = std::string(strDouble),
         strMana = std::string(strMana)](HarvestFoodProductionDialog& view) {
            // InitDialog takes the message before the caption, the reverse of the show method's
            // order. Both are strings, so a swap would compile unnoticed.
            view.InitDialog(wrapped, caption, strConfirm, strDouble, strMana, onConfirm, onDouble, onByMana);
        });
}

void HarvestFoodProductionDialog::CloseHarvestFoodProductionDialog() {
    DialogSlot& slot = Slot();
    if (auto* view = slot.View<HarvestFoodProductionDialog>()) engine::Destroy(&view->gameObject());
    // The slot drops the view at once, so later button messages find it closed and a new show is
    // not held back by the old view.
    slot.view.Reset();
}

void HarvestFoodProductionDialog::Configure(const engine::Json& fields) {
    DialogView::Configure(fields);
    paths_ = binding::ReadPaths(fields);
    // The current value is passed as the default, so a template without this field keeps the
    // prefab name already set.
    foodItemPrefab = engine::json::GetString(fields, "foodItemPrefab", foodItemPrefab);
}

void HarvestFoodProductionDialog::ResolveFields() {
    engine::GameObject& root = gameObject();
    lb_Caption = binding::Find<engine::Label>(root, paths_, "lb_Caption");
    lb_Message = binding::Find<engine::Label>(root, paths_, "lb_Message");
    lb_Confirm = binding::Find<engine::Label>(root, paths_, "lb_Confirm");
    lb_Double = binding::Find<engine::Label>(root, paths_, "lb_Double");
    lb_manaCost = binding::Find<engine::Label>(root, paths_, "lb_manaCost");
    foodGrid = binding::Find<UIGrid>(root, paths_, "foodGrid");
}

std::vector<engine::Widget*> HarvestFoodProductionDialog::TweenLabels() const {
    return {lb_Message.Get(), lb_Caption.Get()};
}

void HarvestFoodProductionDialog::InitDialog(std::string_view msg, std::string_view caption,
                                             std::string_view strConfirm, std::string_view strDouble,
                                             std::string_view strMana, ProcessConfirm onConfirm,
                                             ProcessCancel onDouble, ProcessThirdBtn onByMana) {
    proccessConfirm = std::move(onConfirm);
    proccessDouble = std::move(onDouble);
    processDoubleByMana = std::move(onByMana);
    SetText(lb_Caption, caption);
    SetText(lb_Message, msg);
    SetText(lb_Confirm, strConfirm);
    SetText(lb_Double, strDouble);
    SetText(lb_manaCost, strMana);
    // Requested on opening so that the advert has time to become ready before the player presses
    // the double button.
    UiServices::Host().LoadAd(kHarvestPlacement);
    BuildFoodGrid();
}

// Rebuilds the tiles from scratch, so it can be called again when the kitchen lines change. The
// grid is disabled while its children are replaced and enabled again at the end. Without a grid
// nothing happens; without a company the grid is left empty but is still positioned and enabled.
void HarvestFoodProductionDialog::BuildFoodGrid() {
    UIGrid* grid = foodGrid.Get();
    if (!grid) return;
    grid->SetEnabled(false);
    // The children are gathered first because detaching them below changes the list being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : grid->transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) {
        engine::Destroy(child);
        // A destroyed object can stay in the hierarchy for a while, so it is detached now to keep
        // old tiles out of the new layout.
        child->transform().SetParent(nullptr);
    }
    grid->ArrangeCells();
    const model::CompanyController* company = UiServices::Company();
    if (company) {
        const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
        for (const model::KitchenLine& line : company->Company().kitchenLines) {
            const config::FoodConfig* food = db.GetFood(line.foodId);
            engine::GameObject* tile = engine::Templates::Instantiate(foodItemPrefab, &grid->gameObject());
            // A tile that cannot be made is skipped, and the remaining lines still get theirs.
            if (!tile) continue;
            tile->transform().SetLocalScale({1, 1, 1});
            tile->transform().SetLocalPosition({0, 0, 0});
            // Food 12 gives "HarvestFood12". Two lines cooking the same food share a name, so the
            // name does not identify a line.
            tile->SetName(std::string(kTileNamePrefix) + std::to_string(line.foodId));
            if (auto* item = tile->GetComponent<FoodResearchItem>()) item->ShowHarvestCount(food, line.producedCount);
        }
    }
    if (auto* panel = grid->gameObject().GetComponentInParent<engine::Panel>()) {
        // A top-pivoted grid is moved so that its origin lies half a cell below the view's upper
        // edge, leaving the first row fully visible. With the clip centre at 0, a view height of
        // 400 and cells 100 high, y becomes 0 + 200 - 50 = 150. Other pivots keep their position.
        if (grid->pivot == engine::Pivot::Top) {
            const engine::Vec3 p = grid->transform().LocalPosition();
            grid->transform().SetLocalPosition(
                {p.x, panel->ClipCenter().y + panel->ViewSize().y * 0.5f - grid->cellHeight * 0.5f, p.z});
        }
        panel->ResetClipOffset();
    }
    grid->SetEnabled(true);
}

// Gives an empty list when the grid is missing.
std::vector<engine::GameObject*> HarvestFoodProductionDialog::Tiles() const {
    std::vector<engine::GameObject*> tiles;
    if (UIGrid* grid = foodGrid.Get())
        for (engine::Transform* child : grid->transform().Children())
            if (!child->gameObject().IsDestroyed()) tiles.push_back(&child->gameObject());
    return tiles;
}

// The argument refers to one of the view's own members, so it is gone after the close. Handlers
// must not touch the view once this returns.
void HarvestFoodProductionDialog::CloseThenRun(const std::function<void()>& callback) {
    // The close destroys this view and its callbacks with it: the callback runs from a copy.
    std::function<void()> run = callback;
    CloseHarvestFoodProductionDialog();
    RunCallback(run);
}

void HarvestFoodProductionDialog::OnConfirm() {
    // A click that arrives after the close is dropped here, so a quick second press does not run
    // the callback again.
    if (!Slot().IsOpen()) return;
    CloseThenRun(proccessConfirm);
}

// Readiness is asked at the moment of the click. The early return leaves the callback in place, so
// the player can press again once the advert has loaded. Playing the advert is left to the
// callback.
void HarvestFoodProductionDialog::OnDouble() {
    if (!Slot().IsOpen()) return;
    // Only a ready harvest advert lets the button through; no skip ticket stands in.
    if (!UiServices::Host().IsAdReady(kHarvestPlacement)) {
        Toasts::ShowToast(Text(AdvertOfferDialog::kNotReadyKey));
        return;
    }
    CloseThenRun(proccessDouble);
}

void HarvestFoodProductionDialog::OnUseMana() {
    if (!Slot().IsOpen()) return;
    CloseThenRun(processDoubleByMana);
}

// The names must match the messages the template's buttons send; others fall through to the base
// dialog.
bool HarvestFoodProductionDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<HarvestFoodProductionDialog> table{
        {"OnConfirm", &HarvestFoodProductionDialog::OnConfirm},
        {"OnDouble", &HarvestFoodProductionDialog::OnDouble},
        {"OnUseMana", &HarvestFoodProductionDialog::OnUseMana},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
