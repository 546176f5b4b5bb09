#include "scene/ScenePreviewStart.h"

#include <memory>

#include "config/FixedIds.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateMachine.h"
#include "core/StateParam.h"
#include "core/states/GameStates.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/util/StateIds.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {
namespace {
constexpr int32_t kMainHudFrameId = 5;
constexpr int32_t kResourceBarFrameId = 9;
}  // namespace

bool ScenePreviewStart::EnterSceneWithNewGame() {
    core::GameWorld* world = core::GameServices::World();
    if (!world || core::StateMachine::isSwitching) return false;
    core::StateMachine& machine = world->Machine();
    if (machine.GetCurrentStateId() != core::StateIds::kLogin) return false;
    model::ControllerSetup::RegisterGameControllers(world->Controllers());
    auto* controller = dynamic_cast<model::CompanyController*>(
        world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
    if (!controller) return false;
    controller->StartNewGame();
    engine::Log::Info("Scene preview: a new game enters the airport");
    machine.PushNextState(core::StateIds::kScene);
    machine.SwitchTo(core::StateIds::kLevelLoad,
                     std::make_shared<core::LevelLoadParam>(std::string(core::kMainLevel), core::StateIds::kScene));
    return true;
}

bool ScenePreviewStart::SwitchOnFirstFlight() {
    core::GameWorld* world = core::GameServices::World();
    auto* controller = world ? dynamic_cast<model::CompanyController*>(world->Controllers().GetController(
                                   model::ControllerRegistry::kCompanyControllerId))
                             : nullptr;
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

void ScenePreviewStart::Awake() { gameObject().SetSurviveLevelLoad(true); }

void ScenePreviewStart::Configure(const engine::Json& fields) {
    closeHud = engine::json::GetBool(fields, "closeHud", closeHud);
    firstFlight = engine::json::GetBool(fields, "firstFlight", firstFlight);
}

void ScenePreviewStart::Update() {
    if (!entered_) {
        entered_ = EnterSceneWithNewGame();
        if (entered_ && firstFlight && !SwitchOnFirstFlight())
            engine::Log::Warning("Scene preview: the new game has no flight to switch on");
        if (entered_ && !closeHud) engine::Destroy(&gameObject());
        return;
    }
    ui::GuiManager* gui = ui::GuiManager::Instance();
    if (!gui || !gui->IsFrameOpen(kMainHudFrameId)) return;
    gui->CloseFrame(kMainHudFrameId);
    gui->CloseFrame(kResourceBarFrameId);
    engine::Destroy(&gameObject());
}

}  // namespace scene
