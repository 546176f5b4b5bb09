/*
 * Brings the airport to life when the state is entered and decides when the HUD may appear. Enter
 * sets up the camera, then waits for InitSceneObjects, which builds the objects and airplanes only
 * if the scene manager has not been initialised. After a login, Tick runs the start delay,
 * AfterLoginStart and the wait for passengers before it calls ShowMainHud; from the world map,
 * Enter calls it directly. The flags hudShown_ and afterLoginDone_ keep these steps from
 * repeating, and Exit and Reset clear them to different extents.
 */
#include "core/states/SceneState.h"

#include "audio/SoundManager.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/guides/GuideManager.h"
#include "core/states/InfoLabels.h"
#include "core/states/StateHost.h"
#include "core/states/TransitionState.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "model/company/CompanyController.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/SceneBehaviours.h"
#include "scene/camera/CameraRig.h"
#include "services/clock/GameClock.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {
namespace {

// The airport camera's settings, in their declared order.
constexpr float kCameraSpeed = 30;
constexpr float kCameraMaxSize = 20;
// Lies between the minimum of 5 and the maximum of 20; keep it there when changing any of the
// three.
constexpr float kCameraInitialSize = 15;
constexpr float kCameraMinSize = 5;
constexpr float kCameraPanFactor = 3;

ui::GuiManager* Gui() { return StateServices::Host().Gui(); }

}  // namespace

SceneState::SceneState() : GameState(StateIds::kScene) {
    // The airport level names the scene's behaviours; they must be known before it loads.
    scene::RegisterSceneBehaviours();
}

model::CompanyController* SceneState::Controller() const { return StateServices::Host().Company(); }

// LoginState hands over through the level load, so the comparison uses the last state that was not
// a loading one. The answer is false without a machine.
bool SceneState::EnteredFromLogin() const {
    return Machine() && Machine()->PreviousNonLoadingStateId() == StateIds::kLogin;
}

engine::Task SceneState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    StateHost& host = StateServices::Host();
    model::CompanyController* controller = Controller();
    InfoLabels::SetText(kEmptyInfoText, 1);
    // The scene has no fog to switch off; the UI backdrop goes on.
    host.EnableUIBg(true);
    SetupSceneCamera();
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    // Needs sceneRoot_ from SetupSceneCamera, and has to run before InitSceneObjects sets
    // bInitialized, or the camera would not be picked up.
    if (!manager || !manager->bInitialized) {
        if (engine::GameObject* root = sceneRoot_.Get()) sceneCamera_ = root->GetComponent<engine::Camera>();
    }
    if (Machine() && Machine()->PreviousNonLoadingStateId() == StateIds::kWorldMap) ShowMainHud();
    // Sent only when the game has a server (not in local mode).
    host.RequestMailList(false);
    co_await InitSceneObjects();
    services::GameClock* clock = StateServices::Host().Clock();
    // If the controller or the clock is missing, the flag stays set and the next entry tries
    // again.
    if (applyCheckTimeOnEnter && controller && clock) {
        controller->SetCheckTime(clock->TimeBase());
        applyCheckTimeOnEnter = false;
    }
    if (EnteredFromLogin()) {
        StateServices::Host().PlayMusic(kSceneMusic);
        StateServices::Host().RequestAdSwitch();
    }
}

void SceneState::SetupSceneCamera() {
    engine::GameObject* root = engine::GameObject::Find(kSceneRootName, true);
    // Assigned before the null test, so a missing object also clears the reference left by an
    // earlier entry.
    sceneRoot_ = root;
    if (!root) {
        engine::Log::Warning("Scene state: no scene camera object " + std::string(kSceneRootName));
        return;
    }
    scene::CameraRig& rig = scene::CameraRig::Shared();
    auto* camera = root->GetComponent<engine::Camera>();
    rig.SetCamera(camera);
    if (engine::GameObject* second = root->FindChild(kSecondCameraName))
        rig.SetSecondCamera(second->GetComponent<engine::Camera>());
    scene::AirportCameraSettings settings;
    settings.speed = kCameraSpeed;
    settings.maxSize = kCameraMaxSize;
    settings.initialSize = kCameraInitialSize;
    settings.minSize = kCameraMinSize;
    settings.panFactor = kCameraPanFactor;
    settings.flyIn = false;
    rig.StartController(scene::PanZoomCameraControllerB::kId, settings, camera, *root);
}

engine::Task SceneState::InitSceneObjects() {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    if (!manager) {
        engine::Log::Error("Scene state: the airport level has no scene manager");
        co_return;
    }
    // Later entries leave here, so the focus and the main tasks are not set again either.
    if (manager->bInitialized) co_return;
    // Set before the first co_await: a second call made while this one is suspended returns at
    // once instead of building everything twice.
    manager->bInitialized = true;
    // The scene manager can be destroyed while the build is suspended. The reference then tests
    // false, where the raw pointer would dangle, so use managerRef after each wait.
    engine::Ref<scene::AirportSceneManager> managerRef(manager);
    engine::Vec3 focus;

    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    const int32_t companyLevel = company ? company->currentLevel : 0;
    // Every object with level rows: the gate stands and shops have no row among the
    // starting objects, yet airplanes park at the stands and shops are built later.
    for (const config::ObjectConfig* object : db.GetObjectConfigs()) {
        if (!object || object->levels.empty()) continue;
        // The next level to build. With a highest level of 2, next is 3: at company level 5 the
        // row for level 3 can be unlocked if its unlockLevel is 4, but not if it is 6. Row 4 is
        // still created, as neither placed nor next. Without a company, next is 1.
        const int32_t next = company ? company->GetHighestObjectLevel(object->id) + 1 : 1;
        for (const config::ObjectLevelConfig* row : object->levels) {
            if (!row || row->modelPath.empty()) continue;
            model::PBContainerObject* placed = company ? company->FindObject(object->id, row->level) : nullptr;
            const bool isNext = !placed && row->level == next;
            const bool canUnlock = isNext && row->unlockLevel <= static_cast<float>(companyLevel);
            // An object that is not built is skipped when it has no modelName; a placed one is
            // created regardless.
            if (!placed && object->modelName.empty()) continue;
            engine::Ref<engine::GameObject> model =
                co_await managerRef->CreateContainerObject(placed, *object, *row, placed != nullptr, canUnlock);
            if (!managerRef) co_return;
            // Each placed check-in desk overwrites the focus, so the last one in the
            // configuration's order wins. With none, focus keeps its initial value.
            if (object->id == config::ids::kCheckInDesk && placed && model) focus = model->transform().Position();
        }
    }

    if (company) {
        // Runs after the objects because the airplanes park at the gate stands built above. A
        // route without a boarding flight gets no airplane here.
        for (const auto& route : company->allRoutes) {
            const config::ObjectLevelConfig* airplane = db.GetObjectLevel(config::ids::kAirplane, route->airplaneLevel);
            const config::RouteConfig* routeConfig = db.GetRoute(route->type);
            if (airplane && routeConfig && route->FindBoardingFlight())
                managerRef->PlaceAirplaneAtGate(*airplane, routeConfig->gateNumber, false);
        }
    }
    // Requested after the last object and airplane is in place, so that the graph is not refreshed
    // from a half-built airport.
    managerRef->RequestAStarGraphRefresh();
    managerRef->RefreshLanguage();
    lastFocus_ = focus;
    if (auto* controller = scene::CameraRig::Shared().AirportController()) controller->FocusOn(focus);
    if (model::CompanyController* controller = StateServices::Host().Company()) controller->RebuildMainTasks();
}

void SceneState::Tick() {
    if (!EnteredFromLogin()) return;
    // With 0.5 seconds and ticks of 0.2 the delay goes 0.3, 0.1, -0.1, so the third tick goes on.
    // From then on this block is skipped until Reset.
    if (startDelay_ > 0) {
        startDelay_ -= engine::Time::deltaTime;
        if (startDelay_ > 0) return;
    }
    if (!afterLoginDone_) {
        afterLoginDone_ = true;
        AfterLoginStart();
    }
    if (hudShown_) return;
    // Open settings only postpone the HUD; the next tick tests again.
    if (ui::GuiManager* gui = Gui(); gui && gui->IsFrameOpen(kSettingsFrameId)) return;
    model::CompanyController* controller = Controller();
    if (controller) {
        const int32_t waiting = controller->Passengers().CountInAirport();
        // With nobody waiting the HUD opens at once. With 12 saved passengers it is held back
        // until the manager reports 12, and a missing manager holds it back too.
        if (waiting > 0) {
            scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
            if (!manager || !manager->HasPassengers(waiting)) return;
        }
    }
    ShowMainHud();
}

void SceneState::AfterLoginStart() {
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->RequestAStarGraphRefresh();
    const bool fromWorldMap = Machine() && Machine()->PreviousStateId() == StateIds::kWorldMap;
    // A new game has no saved passengers to restore, so it leaves here with the clock's pause
    // state unchanged.
    if (!saveLoaded || fromWorldMap) return;
    if (model::CompanyController* controller = Controller()) {
        controller->Company().RefreshCheckInPassengers();
        controller->Passengers().RestoreAll();
    }
    StateHost& host = StateServices::Host();
    GuideManager* guides = host.Guides();
    const bool guiding = guides && guides->IsGuiding();
    // While a guide runs, the clock's pause state is left alone.
    if (services::GameClock* clock = host.Clock(); clock && !guiding) clock->SetPaused(false);
}

void SceneState::ShowMainHud() {
    // A transition that led here keeps its cover until the HUD is up.
    if (StateMachine* machine = Machine())
        if (auto* transition = dynamic_cast<TransitionState*>(machine->GetState(StateIds::kTransition)))
            transition->MarkReady();
    StateServices::Host().PreloadAd(kHudAdPlacement);
    // Set before the GUI is tested, so without a GUI manager Tick does not call this method again
    // on every frame.
    hudShown_ = true;
    ui::GuiManager* gui = Gui();
    if (!gui) return;
    gui->CloseFrame(kLoginFrameId);
    gui->OpenFrame(kMainHudFrameId);
    // Exit does not close the resource bar, so it may still be open here; then only its buy button
    // is refreshed.
    if (gui->IsFrameOpen(kResourceBarFrameId)) StateServices::Host().RefreshResbarBuyBtn();
    else gui->OpenFrame(kResourceBarFrameId);
}

// Leaves afterLoginDone_ and the used-up delay as they are, so leaving the scene does not make
// AfterLoginStart run again.
void SceneState::Exit() {
    hudShown_ = false;
    if (ui::GuiManager* gui = Gui()) gui->CloseFrame(kMainHudFrameId);
}

// Arms the whole start sequence again, delay included. The static saveLoaded and
// applyCheckTimeOnEnter belong to the login flow and are not touched.
void SceneState::Reset() {
    hudShown_ = false;
    afterLoginDone_ = false;
    startDelay_ = kStartDelay;
}

}  // namespace core
