/*
 * Builds and refreshes the rows of the flight list. Init collects the switched-on flights from the
 * company's routes, sorts them by take-off hour and makes a row from the prefab for each;
 * RefreshFlight then only updates the rows kept from that build. Init has to come first, as rows
 * is empty until then.
 */
#include "ui/screens/reports/FlightListWrapper.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/reports/FlightListFrame.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

using ui::binding::Part;

void FlightListWrapper::Register() {
    engine::BehaviourRegistry::Register<FlightListWrapper>(kTypeName);
    ReplaceStandInTemplate(kTemplate, kFrameTableTemplate);
}

void FlightListWrapper::ConfigureFields(const engine::Json& fields) {
    flightPrefab = engine::json::GetString(fields, "flightPrefab", flightPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void FlightListWrapper::Awake() {
    Bind(flightGrid, "flightGrid");
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
}

bool FlightListWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlightListWrapper> table{
        {std::string(FlightListFrame::kViewInit), &FlightListWrapper::Init},
        {std::string(FlightListFrame::kViewRefreshFlight), &FlightListWrapper::RefreshFlight},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void FlightListWrapper::Init() {
    auto* grid = Part<ui::UIGrid>(flightGrid);
    if (!grid) return;
    // The grid is off while its children are destroyed and recreated, and is switched on again
    // only once the rows exist and the first cell's place is set.
    grid->SetEnabled(false);
    ClearGrid(grid->gameObject());
    // The old rows were destroyed just above, so the references to them are dropped too.
    rows.clear();
    std::vector<const model::PBFlight*> flights;
    if (const model::CompanyController* company = ui::UiServices::Company())
        for (const auto& route : company->Company().allRoutes)
            if (route)
                for (const auto& flight : route->flights)
                    if (flight && flight->bActivated) flights.push_back(flight.get());
    // Stable, so flights with the same hour keep their route order: hours 14, 6, 14 become 6, 14,
    // 14 with the first 14 still ahead of the second.
    std::stable_sort(flights.begin(), flights.end(),
                     [](const model::PBFlight* a, const model::PBFlight* b) { return a->takeOffHour < b->takeOffHour; });
    for (size_t i = 0; i < flights.size(); ++i) {
        engine::GameObject* row = engine::Templates::Instantiate(flightPrefab, &grid->gameObject());
        // A row that cannot be made is skipped but i still advances, so later rows keep their
        // index in the sorted list.
        if (!row) continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalPosition({0, 0, 0});
        auto* item = row->GetComponent<ui::FlightListRow>();
        if (!item) continue;
        item->Init(flights[i], static_cast<int32_t>(i));
        rows.emplace_back(item);
    }
    grid->PlaceFirstCellAtPanelTop(kGridTopOffset);
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

void FlightListWrapper::RefreshFlight() {
    // A row destroyed since Init leaves an empty reference, which is passed over.
    for (const auto& ref : rows)
        if (ui::FlightListRow* row = ref.Get()) row->Refresh();
}

}  // namespace reports
