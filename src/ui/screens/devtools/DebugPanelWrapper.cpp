/*
 * Fills the cheat panel's view from the player's company. Configure stores the template name and
 * child paths, Start writes the login days into a text input, and the frame's refresh message
 * makes RefreshCities rebuild the city grid from nothing. Each new item carries the click message
 * and route type that the frame's click handler needs, and raising a route's exploration there
 * leads back to another refresh.
 */
#include "ui/screens/devtools/DebugPanelWrapper.h"

#include "config/ConfigDatabase.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "model/company/CompanyController.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/devtools/DebugPanelFrame.h"

namespace devtools {

// Each current value is passed as its own fallback, so a field absent from the template leaves the
// member as it is.
void DebugPanelWrapper::Configure(const engine::Json& fields) {
    cityItemPrefab_ = engine::json::GetString(fields, "cityItemPrefab", cityItemPrefab_);
    cityGridPath_ = engine::json::GetString(fields, "cityGrid", cityGridPath_);
    autoCloudSaveDaysPath_ = engine::json::GetString(fields, "autoCloudSaveDays", autoCloudSaveDaysPath_);
    routesGroupPath_ = engine::json::GetString(fields, "routesGroup", routesGroupPath_);
    foodsGroupPath_ = engine::json::GetString(fields, "foodsGroup", foodsGroupPath_);
    crewGroupPath_ = engine::json::GetString(fields, "crewGroup", crewGroupPath_);
}

void DebugPanelWrapper::Start() {
    engine::Transform* input = gameObject().transform().Find(autoCloudSaveDaysPath_);
    model::CompanyController* controller = ui::UiServices::Company();
    // With no input at the path or no company, the text input keeps the content it had.
    if (!input || !controller) return;
    if (auto* text = input->gameObject().GetComponent<engine::TextInput>())
        text->SetValue(std::to_string(controller->User().loginDayz));
}

bool DebugPanelWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name != DebugPanelFrame::kRefreshCities) return Behaviour::HandleMessage(name, arg);
    RefreshCities();
    return true;
}

void DebugPanelWrapper::RefreshCities() {
    engine::Transform* gridTransform = gameObject().transform().Find(cityGridPath_);
    if (!gridTransform) return;
    engine::GameObject& grid = gridTransform->gameObject();
    // The grid is switched off while its items are replaced, so a half-built list is not shown; it
    // must be switched on again on the way out.
    grid.SetActive(false);
    // Detaching a child changes the grid's own child list, so the loop walks a copy.
    for (engine::Transform* child : std::vector<engine::Transform*>(gridTransform->Children())) {
        // Detaching before destroying takes the old item out of the grid at once, whenever the
        // destruction itself takes effect, so old and new items don't mix.
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    model::CompanyController* controller = ui::UiServices::Company();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Without a company the old items are still cleared and the grid is shown empty.
    if (controller) {
        for (const auto& route : controller->Company().allRoutes) {
            // Each lookup depends on the one before, and a null at any stage carries through to
            // city. One test then skips null routes, types without a row, missing cities and
            // closed ones.
            const config::RouteConfig* row = route ? db.GetRoute(route->type) : nullptr;
            const config::CityConfig* city = row ? db.GetCity(row->cityId) : nullptr;
            if (!city || !city->open) continue;
            engine::GameObject* item = engine::Templates::Instantiate(cityItemPrefab_, &grid);
            if (!item) continue;
            item->SetName(std::string(kItemPrefix) + std::to_string(city->id));
            item->transform().SetLocalPosition({0, 0, 0});
            item->transform().SetLocalScale({1, 1, 1});
            int reached = 0;
            // Each comparison adds 0 or 1. With steps 10, 20, 30 and an exploration of 20, two are
            // reached and the label ends in 3; below the first step it ends in 1.
            for (int32_t t : row->explorationSteps) reached += route->exploration >= t;
            if (auto* label = item->GetComponentInChildren<engine::Label>(true))
                label->SetText(city->GetName() + std::string(kSeparator) + std::to_string(reached + 1));
            if (auto* button = item->GetComponent<ui::MessageButton>()) {
                // This name must equal the row in the frame's message table, and the data must be
                // the route type, because the frame looks the route up by it.
                button->msgname = std::string(kClickMessage);
                button->msgData = route->type;
            }
        }
    }
    auto* layout = grid.GetComponent<ui::UIGrid>();
    // A row-by-row list that scrolls in a clipping panel starts just below the panel's top.
    if (layout && layout->arrangement == ui::GridArrangement::Horizontal) layout->PlaceFirstCellAtPanelTop(kTopMargin);
    grid.SetActive(true);
    // The arrangement is requested last, when the new items are in place and the grid is active
    // again.
    if (layout) layout->SetRequestArrange(true);
}

}  // namespace devtools
