/*
 * Fills the reward popup from the records held by PendingCloseFrame and sends its tiles to the HUD
 * when a tap closes it. Awake binds the widgets, then Start calls Fill, so the frame's entries
 * must be set before the view starts. The frame asks for the flight by name, through
 * HandleMessage.
 */
#include "ui/screens/events/NewRecipeView.h"

#include <optional>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "services/localization/Localization.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/UnlockRewardItem.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/events/PendingCloseFrame.h"

namespace events {

void NewRecipeView::ConfigureFields(const engine::Json& fields) {
    // The current value is the fallback, so a template without this field leaves it unchanged.
    itemPrefab = engine::json::GetString(fields, "itemPrefab", itemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void NewRecipeView::Awake() {
    Bind(itemGrid, "itemGrid");
    Bind(caption, "caption");
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void NewRecipeView::Start() {
    // Runs before Fill, so a caption that is also in the label list keeps the text Fill gives it.
    ui::binding::LocalizeLabels(lb_localizations);
    ui::UiServices::Host().PlaySound(kPopupSound);
    Fill();
}

bool NewRecipeView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<NewRecipeView> table{
        {std::string(kFlyMethod), &NewRecipeView::PlayNewRecipeItemsFly},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void NewRecipeView::PlayNewRecipeItemsFly() {
    engine::GameObject* grid = itemGrid.Get();
    const std::optional<engine::Vec3> target = ui::ScreenLinks::HudFlyTarget();
    if (!grid || !target) return;
    // The list of children changes as each tile moves under the UI root.
    std::vector<engine::GameObject*> tiles;
    // Destroyed children can still be listed under the grid; they are left out of the flight.
    for (engine::Transform* child : grid->transform().Children())
        if (!child->gameObject().IsDestroyed()) tiles.push_back(&child->gameObject());
    for (engine::GameObject* tile : tiles) ui::UIUtil::FlyUIElement2Pos(tile, *target);
}

size_t NewRecipeView::TileCount() const {
    engine::GameObject* grid = itemGrid.Get();
    return grid ? grid->transform().Children().size() : 0;
}

void NewRecipeView::Fill() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    // The cast gives null for a frame of another type, and Fill then returns without clearing or
    // building anything.
    auto* frame = gui ? dynamic_cast<PendingCloseFrame*>(gui->GetFrame(ui::FrameIdTable::PendingClose)) : nullptr;
    auto* grid = ui::binding::Part<ui::UIGrid>(itemGrid);
    if (!frame || !grid) return;
    // The grid is off while its tiles change and is arranged once at the end, when all are in
    // place.
    grid->SetEnabled(false);
    ui::binding::DestroyChildren(grid->gameObject());
    // Only the first record decides: types 1, 2 switch the caption, types 2, 1 do not.
    if (!frame->entries.empty() && frame->entries.front().type == 1)
        ui::binding::SetText(caption, services::Localization::Shared().GetText(kSecondCaptionKey));
    for (const config::UnlockConfig& entry : frame->entries) {
        engine::GameObject* tile = engine::Templates::Instantiate(itemPrefab, &grid->gameObject());
        // A tile that cannot be built is skipped and the remaining records still get theirs.
        if (!tile) continue;
        tile->transform().SetLocalScale({1, 1, 1});
        if (auto* item = tile->GetComponent<ui::UnlockRewardItem>()) item->Init(entry);
    }
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

}  // namespace events
