/*
 * Brings up the world map and keeps its city labels. Enter shows the map root, records the
 * requested focus, sets the input mode, starts the camera and then opens a screen and makes or
 * refreshes the labels. The labels are held in marks_, while the flag saying they were created
 * sits on the scene manager. The methods at the end look labels up by city id and pass selection,
 * progress and ownership changes on to them.
 */
#include "core/states/WorldMapState.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "core/states/StateHost.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/view3d/Camera.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityMapLabel.h"
#include "scene/camera/CameraRig.h"
#include "scene/input/WorldMapInputMode.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"
#include "ui/common/ScreenLinks.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {
namespace {
// The labels' scale and turn below their parent, and their height over the map.
constexpr engine::Vec3 kMarkScale{-0.3f, -0.3f, 0.05f};
constexpr engine::Vec3 kMarkEuler{90, 0, 0};
constexpr float kMarkHeight = 0.01f;

model::CompanyController* Controller() { return StateServices::Host().Company(); }

// Gives null when the manager, its map root or the named child is absent, so callers test a single
// pointer.
engine::GameObject* MapChild(std::string_view name) {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    engine::GameObject* root = manager ? manager->worldMapRoot.Get() : nullptr;
    return root ? root->FindChild(name) : nullptr;
}
}  // namespace

WorldMapState::WorldMapState() : GameState(StateIds::kWorldMap) {}

engine::Task WorldMapState::Enter(std::shared_ptr<StateParam> param) {
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->ShowWorldMap(true);
    // Cleared first, so an entry without a WorldMapParam does not repeat an earlier focus. The old
    // focusRouteId_ stays, but ShowMapScreens reads it only while focusRoute_ is true.
    focusRoute_ = false;
    if (auto* map = dynamic_cast<WorldMapParam*>(param.get())) {
        focusRoute_ = map->focusRoute;
        focusRouteId_ = map->focusRouteId;
    }
    if (ui::SceneInputContext* view = StateServices::Host().SceneView())
        view->SetMode(std::make_unique<scene::WorldMapInputMode>());
    SetupMapCamera();
    ShowMapScreens();
    co_return;
}

void WorldMapState::Exit() {
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->ShowWorldMap(false);
    if (ui::GuiManager* gui = StateServices::Host().Gui()) gui->CloseFrame(ui::FrameIdTable::CityMap);
}

void WorldMapState::SetupMapCamera() {
    engine::GameObject* object = MapChild(kMapCameraName);
    mapCameraObject_ = object;
    // A missing camera is not fatal: the rig is left as it was and Enter still goes on to open the
    // screens.
    if (!object) {
        engine::Log::Warning("World map: no map camera " + std::string(kMapCameraName));
        return;
    }
    auto* camera = object->GetComponent<engine::Camera>();
    mapCamera_ = camera;
    scene::CameraRig& rig = scene::CameraRig::Shared();
    rig.SetCamera(camera);
    if (auto* tween = object->GetComponent<engine::TweenPosition>()) {
        // Channel 0 gives x = -499 and channel 1 gives x = -498.5661. Both ends of the tween share
        // x and z, so only the height changes.
        const float x = channelId < 1 ? kCameraX : kCameraXChannel;
        tween->from = {x, kCameraHighY, kCameraZ};
        tween->to = {x, kCameraLowY, kCameraZ};
        // The camera object outlives a visit to the map, so the tween is rewound before it plays;
        // otherwise a second visit could start from where the last one ended.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (engine::GameObject* child = object->FindChild(kTweenedChildName)) {
        if (auto* tween = child->GetComponent<engine::TweenPosition>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    scene::WorldMapCameraSettings settings;
    settings.speed = kCameraSpeed;
    settings.maxSize = kCameraMaxSize;
    settings.initialSize = kCameraInitialSize;
    settings.minSize = kCameraMinSize;
    settings.panFactor = kCameraPanFactor;
    settings.flyIn = false;
    rig.StartController(scene::PanZoomCameraController::kId, settings, camera, *object);
}

void WorldMapState::ShowMapScreens() {
    ui::GuiManager* gui = StateServices::Host().Gui();
    model::CompanyController* controller = Controller();
    bool boardOpened = false;
    if (focusRoute_ && controller) {
        // The id is tried as a route type first and as a city id second, so a value valid as both
        // is taken as the route type.
        model::PBRoute* route = controller->FindRoute(focusRouteId_);
        if (!route) {
            // Not a route type: a city, whose route the company may own.
            if (const config::RouteConfig* toCity = config::ConfigDatabase::Shared().GetRouteToCity(focusRouteId_))
                route = controller->FindRoute(toCity->id);
        }
        if (route && gui) {
            // The links are filled in before OpenFrame, so the board's city and route type are in
            // place when the frame opens.
            if (const config::RouteConfig* config = route->GetRouteConfig()) ui::ScreenLinks::cityBoardCityId = config->cityId;
            ui::ScreenLinks::cityBoardRouteType = route->type;
            gui->OpenFrame(ui::FrameIdTable::CityBoard);
            if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->ShowCityBoard(true);
            boardOpened = true;
        }
    }
    // Also the fallback when a focus was asked for but there is no company controller or the
    // company has no such route.
    if (!boardOpened && gui) gui->OpenFrame(ui::FrameIdTable::CityMap);

    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    if (manager && manager->mapMarkCreated) RefreshMarks();
    else if (manager) CreateMapMarks();
    model::CompanyServices::Ui().RefreshResourceBar();
}

// The caller must have checked that the scene manager exists; it is used here without a test.
void WorldMapState::CreateMapMarks() {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    // Set before the checks below, so a missing parent or template is warned about once and later
    // entries go to RefreshMarks instead of trying again.
    manager->mapMarkCreated = true;
    engine::GameObject* parent = MapChild(kMarksParentName);
    if (!parent) {
        engine::Log::Warning("World map: no label parent " + std::string(kMarksParentName));
        return;
    }
    if (!engine::Templates::Exists(scene::CityMapLabel::kTemplate)) {
        engine::Log::Warning("World map: no label template " + std::string(scene::CityMapLabel::kTemplate));
        return;
    }
    model::CompanyController* controller = Controller();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Stays 0 without a controller, a home route or its config; a city with a nonzero id then gets
    // the prefixed name.
    int32_t homeCity = 0;
    if (controller) {
        if (const model::PBRoute* home = controller->FindRoute(kHomeRouteType))
            if (const config::RouteConfig* config = home->GetRouteConfig()) homeCity = config->cityId;
    }
    int created = 0;
    for (const auto& [id, city] : db.cities()) {
        if (!city || !city->open) continue;
        engine::GameObject* copy = engine::Templates::Instantiate(scene::CityMapLabel::kTemplate, parent);
        auto* label = copy ? copy->GetComponent<scene::CityMapLabel>() : nullptr;
        if (!label) continue;
        // The last argument grows with the labels made, not the cities visited, so skipped cities
        // leave no gap: the third label gets 2 * 0.1 = 0.2. The route is null for a city without
        // one or when there is no controller.
        label->Init(city->GetName(), city->id, controller ? controller->FindRouteByCity(city->id) : nullptr,
                    static_cast<float>(created) * kMarkDelayStep);
        copy->transform().SetLocalScale(kMarkScale);
        // The map lies in the x-z plane, so the city's mapY goes into z and y holds the small lift
        // above the surface.
        copy->transform().SetLocalPosition({city->mapX, kMarkHeight, city->mapY});
        copy->transform().SetLocalEulerAngles(kMarkEuler);
        // City 12 is named CityMark_12, or HomeCityMark when it is the home city.
        copy->SetName(city->id == homeCity ? std::string(kHomeMarkName) : std::string(kMarkPrefix) + std::to_string(city->id));
        marks_.push_back(label);
        ++created;
    }
    if (static_cast<int>(marks_.size()) == created) manager->allMapMarkCreated = true;
}

void WorldMapState::RefreshMarks() {
    for (const auto& mark : marks_)
        if (scene::CityMapLabel* label = mark.Get()) label->Refresh();
}

// Only deselects: the chosen city's own label is left untouched, and an id that matches no label
// deselects them all.
void WorldMapState::OnSelect(int32_t selectCity) {
    for (const auto& mark : marks_)
        if (scene::CityMapLabel* label = mark.Get(); label && label->GetCityId() != selectCity) label->Deselect();
}

// Null is an ordinary answer, for instance for a city that is not open or before the labels exist;
// the three methods below then do nothing.
scene::CityMapLabel* WorldMapState::GetMark(int32_t cityId) const {
    for (const auto& mark : marks_)
        if (scene::CityMapLabel* label = mark.Get(); label && label->GetCityId() == cityId) return label;
    return nullptr;
}

void WorldMapState::ShowMarkProgress(int32_t cityId) {
    if (scene::CityMapLabel* label = GetMark(cityId)) label->ShowProgress();
}

void WorldMapState::HideMarkProgress(int32_t cityId) {
    if (scene::CityMapLabel* label = GetMark(cityId)) label->HideProgress();
}

void WorldMapState::MarkCityOwned(int32_t cityId) {
    if (scene::CityMapLabel* label = GetMark(cityId)) label->MarkOwned();
}

}  // namespace core
