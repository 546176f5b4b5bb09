/*
 * Handles the facility detail's selection, upgrades and route links. Messages from the view reach
 * private handlers, which act on the airport scene's current detail target and answer through
 * ToView. The selection is kept in selectedChildType: SelectChild sets it, UpgradeChildMsg buys
 * the next level for it, and Active clears it. Since the target belongs to the scene and may be
 * gone, it is fetched anew at each use and checked for null.
 */
#include "ui/screens/facility/FacilityDetailFrame.h"

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/facility/FacilityText.h"

namespace facility {

using services::TextUtil;

namespace {
FacilityDetailFrame* gInstance = nullptr;

using Handler = void (FacilityDetailFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};
}  // namespace

// Expanded inside the two member functions below because the handlers are private. Both use the
// same rows, so a message added here is registered and unregistered alike.
#define FACILITY_DETAIL_TABLE                                                  \
    static const Entry table[] = {                                             \
        {msg::kCloseDetail, &FacilityDetailFrame::CloseMsg},                   \
        {msg::kSelectChild, &FacilityDetailFrame::SelectChildMsg},             \
        {msg::kUpgradeChild, &FacilityDetailFrame::UpgradeChildMsg},           \
        {msg::kCheckRoute, &FacilityDetailFrame::CheckRouteDetailMsg},         \
    }

FacilityDetailFrame* FacilityDetailFrame::Instance() { return gInstance; }

FacilityDetailFrame::FacilityDetailFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::fullscreen;
    // An existing instance is kept when a second frame is made, and that second frame's destructor
    // then leaves the pointer alone.
    if (!gInstance) gInstance = this;
}

FacilityDetailFrame::~FacilityDetailFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void FacilityDetailFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    FACILITY_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void FacilityDetailFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    FACILITY_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef FACILITY_DETAIL_TABLE

scene::Facility* FacilityDetailFrame::Target() const { return scene::AirportSceneManager::DetailTarget(); }

void FacilityDetailFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    // Calls made while the frame is closed are dropped and not queued, so the view must read the
    // current state when it gets its Init.
    if (isActive) SendToRoot(call, arg);
}

// ---- opening and closing ------------------------------------------------------------------

void FacilityDetailFrame::Active() {
    UiFrame::Active();
    // A second Active without a DeActive between them must not add the listener twice, or each
    // cash change would refresh the view twice.
    if (model::CompanyController* controller = ui::UiServices::Company(); controller && !cashWatched_) {
        controller->Company().OnCashChange.Add(this, [this] { OnCashChange(); });
        cashWatched_ = true;
    }
    // Cleared before the view's Init, so a part selected for the previous facility can't be
    // upgraded on this one.
    selectedChildType = 0;
    ToView(view::kInit);
    ui::UiServices::Host().PlaySound(kOpenSound);
}

void FacilityDetailFrame::DeActive() {
    UiFrame::DeActive();
    // The flag is reset even when the company no longer exists, so the next Active subscribes to
    // the company it finds then.
    if (cashWatched_) {
        if (model::CompanyController* controller = ui::UiServices::Company())
            controller->Company().OnCashChange.RemoveAll(this);
        cashWatched_ = false;
    }
    // The HUD comes back however the frame closed (the frame manager may bring it back
    // too: it opens once).
    if (ui::GuiManager* gui = Manager(); gui && !gui->IsFrameOpen(ui::FrameIdTable::MainHud))
        gui->OpenFrame(ui::FrameIdTable::MainHud);
}

void FacilityDetailFrame::OnCashChange() { ToView(view::kOnCashChange); }

// ---- messages ----------------------------------------------------------------------------

void FacilityDetailFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The markers and the camera are put back while the frame is still open. This happens just on
    // the close message; DeActive, which also runs for other ways of closing, restores the HUD but
    // not these two.
    ShowQueueMarkers(false);
    if (auto* camera = scene::CameraRig::Shared().AirportController()) camera->ReturnFromFocus();
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void FacilityDetailFrame::ShowQueueMarkers(bool on) const {
    if (scene::Facility* facility = Target()) facility->ShowQueueMarkers(on);
}

// The level 1 row decides about the markers, whatever level the part has reached. An unknown part
// has no such row, which turns the markers off, so those of the previous selection do not linger.
void FacilityDetailFrame::SelectChild(int32_t childType) {
    selectedChildType = childType;
    const config::ObjectLevelConfig* first = config::ConfigDatabase::Shared().GetObjectLevel(childType, 1);
    ShowQueueMarkers(first && first->displayKind == kQueueDisplayKind);
}

void FacilityDetailFrame::SelectChildMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t childType = ui::NumberOf(message);
    // The frame's own state changes before the view is told, so a view that reads
    // selectedChildType during the call finds the new part.
    SelectChild(childType);
    ToView(view::kSelectChild, childType);
}

// Buys one level for the selected part, then brings the scene, the view and the save up to date. A
// part at level 3 asks for level 4. The lookups come first, so a missing facility, company or
// selection ends the call with nothing spent.
void FacilityDetailFrame::UpgradeChildMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    scene::Facility* facility = Target();
    model::PBContainerObject* container = facility ? facility->GetContainer() : nullptr;
    model::CompanyController* controller = ui::UiServices::Company();
    if (!container || !controller || selectedChildType == 0) return;
    // Only a part the facility has is upgraded.
    auto child = container->children.find(selectedChildType);
    if (child == container->children.end()) return;
    // The level is worked out before the purchase and reused for the scene, so it does not matter
    // whether the upgrade changes the entry that child points to.
    const int32_t level = child->second + 1;
    const config::ObjectLevelConfig* next = config::ConfigDatabase::Shared().GetObjectLevel(selectedChildType, level);
    // At its last level the part has nothing more to buy.
    if (!next) return;
    // A refusal was told already (the level toast or the cash shortage offer).
    if (!controller->UpgradeObjectChild(*container, selectedChildType, level)) return;
    ui::UIUtil::ShowToast(Text(text::kUpgradeDone));
    // The facility takes over the new levels first, and then the upgraded part is shown at the
    // level just bought.
    facility->ApplyUpgrades();
    facility->ShowUpgradeChild(selectedChildType, level, true);
    // Here the row of the new level decides about the markers, while SelectChild goes by level 1.
    // A part whose display kind differs between levels can therefore change its markers on an
    // upgrade.
    facility->ShowQueueMarkers(next->displayKind == kQueueDisplayKind);
    ToView(view::kOnChildUpgraded, selectedChildType);
    // Saved after the upgrade has been accepted, so refused attempts return earlier and write
    // nothing.
    model::ModelServices::Saves().SaveUser();
    ui::UiServices::Host().PlaySound(kUpgradeSound);
}

void FacilityDetailFrame::CheckRouteDetailMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // The number carried by the message is the route type, which serves both for the ownership
    // check and for opening the detail.
    const int32_t routeType = ui::NumberOf(message);
    model::CompanyController* controller = ui::UiServices::Company();
    // Only an owned route has a detail to show.
    if (!controller || !controller->FindRoute(routeType)) return;
    ui::ScreenLinks::OpenRouteDetail(routeType);
}

}  // namespace facility
