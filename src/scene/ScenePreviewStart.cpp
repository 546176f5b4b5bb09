/*
 * Drives the preview from Update in two phases. It first tries each frame to start a new game,
 * until the host waits at the login and has a company controller; then, if the HUD is to be
 * closed, it waits for the main HUD frame to open. The object destroys itself when its last phase
 * is done, and entered_ keeps a second game from starting.
 */
#include "scene/ScenePreviewStart.h"

#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneHost.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {
namespace {
constexpr int32_t kMainHudFrameId = 5;
constexpr int32_t kResourceBarFrameId = 9;
}  // namespace

bool ScenePreviewStart::EnterSceneWithNewGame() {
    SceneHost& host = SceneServices::Host();
    if (!host.WaitsAtLogin()) return false;
    // Must come before Company(), which gives null until a session has registered its controllers.
    host.RegisterGameControllers();
    model::CompanyController* controller = host.Company();
    if (!controller) return false;
    controller->StartNewGame();
    engine::Log::Info("Scene preview: a new game enters the airport");
    host.LoadAirportScene();
    return true;
}

bool ScenePreviewStart::SwitchOnFirstFlight() {
    model::CompanyController* controller = SceneServices::Host().Company();
    if (!controller) return false;
    model::PBViewCompany& company = controller->Company();
    if (company.allRoutes.empty() || !company.allRoutes.front()) return false;
    model::PBRoute& route = *company.allRoutes.front();
    if (route.flights.empty() || !route.flights.front()) return false;
    // The first guide has the player hire the first crew, as the recruiting draws give it
    // to a company with one route, and switch on the first flight.
    for (int32_t id : {config::ids::kScriptedPilots[0], config::ids::kScriptedAttendants[0]}) {
        controller->HireEmployee(id);
        model::PBViewEmployee* employee = controller->FindEmployee(id);
        if (!employee) return false;
        if (id == config::ids::kScriptedPilots[0]) controller->AssignPilot(*employee, &route, 0, false);
        else controller->AssignAttendant(*employee, &route, 0, false);
    }
    route.flights.front()->bActivated = true;
    return true;
}

// The object must outlive the load of the airport level, or Update could not go on to close the
// HUD there.
void ScenePreviewStart::Awake() { gameObject().SetSurviveLevelLoad(true); }

void ScenePreviewStart::Configure(const engine::Json& fields) {
    closeHud = engine::json::GetBool(fields, "closeHud", closeHud);
    firstFlight = engine::json::GetBool(fields, "firstFlight", firstFlight);
}

void ScenePreviewStart::Update() {
    if (!entered_) {
        entered_ = EnterSceneWithNewGame();
        // Tried once, in the frame of entry; a failure is only logged and the preview goes on
        // without the flight.
        if (entered_ && firstFlight && !SwitchOnFirstFlight())
            engine::Log::Warning("Scene preview: the new game has no flight to switch on");
        // With the HUD left open there is nothing more to wait for.
        if (entered_ && !closeHud) engine::Destroy(&gameObject());
        return;
    }
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    if (!gui || !gui->IsFrameOpen(kMainHudFrameId)) return;
    gui->CloseFrame(kMainHudFrameId);
    gui->CloseFrame(kResourceBarFrameId);
    engine::Destroy(&gameObject());
}

}  // namespace scene
