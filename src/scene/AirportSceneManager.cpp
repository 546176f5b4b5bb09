/*
 * Holds the running airport's registries (facilities by category, passengers, spawners, cars and
 * gate airplanes) and answers from them which desk, seat or waiting place a passenger can use.
 * Awake registers the manager with the model and the clock, Start finds the level's objects by
 * name, and Unregister undoes the registration once. Built objects come from templates and config
 * rows, and an unlocked one takes its placeholder's place in the facility lists. Delayed work,
 * such as the path-grid rescan and an airplane leaving its gate, returns through HandleMessage.
 * FixedUpdate drives the day and night effects.
 */
#include "scene/AirportSceneManager.h"

#include "scene/AirplaneMovers.h"
#include "scene/CityBoardMap.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/pathfinding/BezierPath.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTweens.h"
#include "engine/view3d/DirectionalLight.h"
#include "scene/behaviours/SceneMotion.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/ModelServices.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/MovingChar.h"
#include "scene/PassengerSpawner.h"
#include "scene/passengers/PassengerRecords.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"
#include "scene/SceneNames.h"
#include "scene/camera/CameraRig.h"
#include "scene/effects/LightTweens.h"
#include "scene/effects/ScreenEffects.h"
#include "scene/traffic/Vehicles.h"
#include "scene/facilities/Facility.h"
#include "scene/relief/AvatarLoader.h"
#include "services/clock/GameClock.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {
namespace {

namespace n = names;
constexpr int32_t kPairMatchFrameId = 66;
constexpr int32_t kMainHudFrameId = 5;
constexpr int32_t kStaffListFrameId = 27;
constexpr int kNightStartHour = 18;  // lighting: night is after this hour ...
constexpr int kDayStartHour = 6;     // ... and before this one
constexpr int kEffectsNightEnd = 7;  // the spinner, car lights and glow use wider bounds
constexpr int kEffectsNightStart = 17;

// FacilitiesOf returns a reference, so an unknown category needs an empty list that outlives the
// call.
const std::vector<engine::Ref<Facility>> kNoFacilities;

// Squared lengths sort in the same order as the lengths themselves and save a root per facility.
float SquaredDistance(engine::Vec3 a, engine::Vec3 b) { return (a - b).SqrLength(); }

const model::PBFlight* FlightOf(const MovingChar& passenger) { return passenger.myFlight; }

// One of the templates, drawn uniformly, made under the parent; none when the list is
// empty or the drawn template is missing (logged).
engine::GameObject* InstantiateOneOf(const std::vector<std::string>& templates, engine::GameObject* parent) {
    if (templates.empty()) return nullptr;
    const std::string& name =
        templates[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(templates.size())))];
    engine::GameObject* object = engine::Templates::Instantiate(name, parent);
    if (!object) engine::Log::Warning("Airport scene: no template " + name);
    return object;
}

// The id is compared as well, so a passenger holding another record of the same flight still
// belongs to it; a passenger without a flight belongs to none.
bool BelongsTo(const MovingChar& passenger, const model::PBFlight& flight) {
    return passenger.myFlight == &flight || (passenger.myFlight && passenger.myFlight->id == flight.id);
}

}  // namespace

// OnDestroy may have unregistered already; the registered_ flag makes the second call do nothing.
AirportSceneManager::~AirportSceneManager() { Unregister(); }

// ---- creation -----------------------------------------------------------------------

void AirportSceneManager::Awake() {
    instance_ = this;
    model::ModelServices::SetScene(this);
    if (services::GameClock* clock = SceneServices::Host().Clock()) clock->SetScene(this);
    registered_ = true;
    // A light set beforehand is kept; otherwise the main light is taken, if there is one yet.
    if (!mainLight) mainLight = engine::DirectionalLight::Main();
}

void AirportSceneManager::Start() {
    sceneAnchor = engine::GameObject::Find(n::kSceneAnchor, true);
    worldMapRoot = engine::GameObject::Find(n::kWorldMapRoot, true);
    cityBoardRoot = engine::GameObject::Find(n::kCityBoardRoot, true);
    pairMatchGameGroup = engine::GameObject::Find(n::kPairMatchRoot, true);
    occlusionHolder = engine::GameObject::Find(n::kOcclusionHolder, true);
    // The main light may come after the manager in the level: its spinner is looked up
    // here, when every object of the level exists.
    engine::DirectionalLight* light = mainLight ? mainLight.Get() : engine::DirectionalLight::Main();
    if (light && !lightSpinner) lightSpinner = engine::Ref<Spinner>(light->gameObject().GetComponent<Spinner>());
    if (auto* flyby = engine::GameObject::Find(n::kAirplaneFlyby, true); flyby && !airplaneBvh)
        airplaneBvh = engine::Ref<AirplaneFlyby>(flyby->GetComponent<AirplaneFlyby>());
    if (auto* sign = engine::GameObject::Find(n::kSectionSignA, true)) tmp_seactionA = sign->GetComponent<engine::MeshRenderer>();
    if (auto* sign = engine::GameObject::Find(n::kSectionSignB, true)) tmp_seactionB = sign->GetComponent<engine::MeshRenderer>();
    // An empty name finds nothing, so a group or path the level does not configure simply stays
    // empty.
    auto find = [](const std::string& name) { return name.empty() ? nullptr : engine::GameObject::Find(name, true); };
    auto path = [&find](const std::string& name) {
        engine::GameObject* holder = find(name);
        return engine::Ref<engine::PathCreator>(holder ? holder->GetComponent<engine::PathCreator>() : nullptr);
    };
    if (!runwayGroup) runwayGroup = find(runwayGroupName_);
    if (!runwayPathCreatorIn) runwayPathCreatorIn = path(runwayPathInName_);
    if (!runwayPathCreatorOut) runwayPathCreatorOut = path(runwayPathOutName_);
    if (!landingGroup) landingGroup = find(landingGroupName_);
    if (!landingPath) landingPath = path(landingPathName_);
    // Both views start hidden; ShowWorldMap and ShowCityBoard switch them on.
    if (engine::GameObject* root = worldMapRoot.Get()) root->SetActive(false);
    if (engine::GameObject* root = cityBoardRoot.Get()) root->SetActive(false);
    // The glow effect must be known before ApplyLightForHour, which sets its factor for the
    // current hour.
    if (engine::Camera* camera = engine::Camera::Main()) glowEffect = camera->gameObject().GetComponent<GlowBlinkEffect>();
    ApplyLightForHour();
    // Without a user record the quality setting is left as it is.
    if (const model::PBViewUser* user = SceneContext::User()) SetOcclusionEnabled(user->bHighQuality);
}

void AirportSceneManager::Configure(const engine::Json& fields) {
    runwayGroupName_ = engine::json::GetString(fields, "runwayGroup", runwayGroupName_);
    runwayPathInName_ = engine::json::GetString(fields, "runwayPathIn", runwayPathInName_);
    runwayPathOutName_ = engine::json::GetString(fields, "runwayPathOut", runwayPathOutName_);
    landingGroupName_ = engine::json::GetString(fields, "landingGroup", landingGroupName_);
    landingPathName_ = engine::json::GetString(fields, "landingPath", landingPathName_);
    // The two lists are read without a fallback, unlike the names above, which keep their value
    // when the key is absent.
    runwayAirplanePRefabs = ui::ObjectPath::ReadList(fields, "runwayAirplanes");
    landingAirplanePRefabs = ui::ObjectPath::ReadList(fields, "landingAirplanes");
}

void AirportSceneManager::OnDestroy() { Unregister(); }

void AirportSceneManager::Unregister() {
    // Runs from both OnDestroy and the destructor, and also when Awake never ran; the flag lets it
    // act just once after a registration.
    if (!registered_) return;
    registered_ = false;
    // The model's scene is cleared only while it is still this manager, so one registered since
    // then stays in place.
    if (&model::ModelServices::Scene() == this) model::ModelServices::SetScene(nullptr);
    if (services::GameClock* clock = SceneServices::Host().Clock()) clock->SetScene(nullptr);
    if (instance_.Get() == this) instance_.Reset();
}

// Receives by name what Invoke and the airplane tween send, so these names must match the ones
// given in RequestAStarGraphRefresh and SendAirplaneFromGate.
bool AirportSceneManager::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == n::kDoRefreshGraph) {
        DoRefreshAStarGraph();
        return true;
    }
    if (name == n::kAirplaneLeftGate) {
        int32_t gate = 0;
        // The message carries the gate index; with any argument that does not read as one it is
        // reported as not handled.
        if (!arg.As(gate)) return false;
        OnAirPlaneLeaveGateDone(gate);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// The path is searched below the airport root, so the same child path elsewhere in the level is
// not found; an empty path gives nothing.
engine::GameObject* AirportSceneManager::FindPlacement(std::string_view path) {
    engine::GameObject* root = engine::GameObject::Find(n::kAirportRoot, true);
    if (!root || path.empty()) return nullptr;
    return root->FindChild(path);
}

void AirportSceneManager::SetDetailTarget(Facility* facility) { detailTarget_ = facility; }
Facility* AirportSceneManager::DetailTarget() { return detailTarget_.Get(); }

// ---- building -----------------------------------------------------------------------

engine::GameObject* AirportSceneManager::InstantiatePlaced(std::string_view templateName,
                                                            const config::ObjectLevelConfig& row) {
    engine::GameObject* object = engine::Templates::Instantiate(templateName);
    if (!object) return nullptr;
    // The parent comes first, because the row's position and rotation are local to it. A missing
    // parent leaves the object unparented and the row is then applied there.
    if (engine::GameObject* parent = FindPlacement(row.parentPath)) object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(row.position);
    object->transform().SetLocalEulerAngles(row.rotation);
    // FindGateObject later looks a stand up by this name, so it must be the row's own.
    object->SetName(row.objName);
    return object;
}

// Makes either the built model of the level row or, while locked, the object's shared placeholder
// model. A model without a Facility component is placed and returned but not registered.
engine::ValueTask<engine::Ref<engine::GameObject>> AirportSceneManager::CreateContainerObject(
    model::PBContainerObject* container, const config::ObjectConfig& objectConfig,
    const config::ObjectLevelConfig& levelConfig, bool unlock, bool canBuild) {
    std::string templateName = std::string(n::kModelPrefix) + (unlock ? levelConfig.modelPath : objectConfig.modelName);
    if (!engine::Templates::Exists(templateName)) {
        // A missing placeholder is passed over silently; a missing level model is an error, as the
        // player has built that object.
        if (unlock)
            engine::Log::Error("Airport scene: no model " + templateName + " for level row " + std::to_string(levelConfig.id));
        co_return engine::Ref<engine::GameObject>();
    }
    engine::GameObject* object = InstantiatePlaced(templateName, levelConfig);
    if (!object) co_return engine::Ref<engine::GameObject>();
    if (Facility* facility = object->GetComponent<Facility>()) {
        // The placeholder template is shared by every object; the object's configured
        // category files it where the built object will stand.
        if (!unlock) facility->category = CategoryFromInt(objectConfig.containerType);
        // The database rows are stored by address, and UnlockContainerObject later recognises the
        // placeholder by those same addresses.
        facility->SetLevelConfig(&levelConfig);
        facility->SetObjectConfig(&objectConfig);
        facility->bLocked = !unlock;
        facility->bCanBuild = canBuild;
        facility->SetContainer(container);
        facility->ApplyUpgrades();
        // Registered last: the category decides the list, and the object config fills the two type
        // maps.
        RegisterFacility(*facility);
    }
    co_return engine::Ref<engine::GameObject>(object);
}

// Builds the object at its level, then its dependents one after another. The company must already
// hold the record for this type and level; without it, or without either config row, nothing is
// built.
engine::Task AirportSceneManager::PlayObjectBuild(int32_t objectType, int32_t level) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::ObjectConfig* object = db.GetObject(objectType);
    const config::ObjectLevelConfig* row = db.GetObjectLevel(objectType, level);
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    model::PBContainerObject* placed = company ? company->FindObject(objectType, level) : nullptr;
    if (!object || !row || !placed) co_return;
    co_await UnlockContainerObject(*placed, *object, *row);
    for (int32_t dependentType : object->childIds) {
        const config::ObjectConfig* dependent = db.GetObject(dependentType);
        const config::ObjectLevelConfig* dependentRow = db.GetObjectLevel(dependentType, level);
        // Each dependent stands on its own record (the one its level added); the company
        // is asked again after each build, which may have taken frames.
        company = model::ModelServices::LiveCompany();
        model::PBContainerObject* dependentPlaced = company ? company->FindObject(dependentType, level) : nullptr;
        // A dependent lacking a config, a row for this level or its own record is skipped, and the
        // rest still go on.
        if (dependent && dependentRow && dependentPlaced) co_await UnlockContainerObject(*dependentPlaced, *dependent, *dependentRow);
    }
    // Hints come after the builds, when the next level's placeholders are the ones left to offer.
    RefreshBuildHints(objectType);
    // Only objects whose config asks for it cause a rescan, since the rescan covers all path
    // grids.
    if (object->refreshAfterBuild) RequestAStarGraphRefresh();
}

// Puts the built model in the scene, swaps it for its locked placeholder, plays the effects at its
// position and turns the camera to it. When the model cannot be made, the placeholder stays and no
// effect plays.
engine::Task AirportSceneManager::UnlockContainerObject(model::PBContainerObject& container,
                                                        const config::ObjectConfig& objectConfig,
                                                        const config::ObjectLevelConfig& levelConfig) {
    std::string templateName = std::string(n::kModelPrefix) + levelConfig.modelPath;
    engine::GameObject* object =
        engine::Templates::Exists(templateName) ? InstantiatePlaced(templateName, levelConfig) : nullptr;
    if (!object) {
        engine::Log::Error("Airport scene: no model " + templateName + " for level row " + std::to_string(levelConfig.id));
        co_return;
    }
    if (Facility* facility = object->GetComponent<Facility>()) {
        facility->SetObjectConfig(&objectConfig);
        facility->SetLevelConfig(&levelConfig);
        facility->SetContainer(&container);
        facility->ApplyUpgrades();
        RegisterFacility(*facility);
        auto& list = ListOf(facility->category);
        // The new facility is already in this list, so it is ruled out explicitly; beyond that the
        // placeholder is the locked one with the same config and level row.
        auto placeholder = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Facility>& f) {
            const Facility* p = f.Get();
            return p && p != facility && p->bLocked && p->GetObjectConfig() == &objectConfig &&
                   p->GetLevelConfig() == &levelConfig;
        });
        if (placeholder != list.end()) {
            Facility* old = placeholder->Get();
            // Taken away while the placeholder is still alive, as its object is destroyed at the
            // end of the swap.
            old->RemoveBuildText();
            *placeholder = facility;
            // RegisterFacility appended the new facility; it now stands where the placeholder stood.
            for (auto it = list.end(); it != list.begin();) {
                // Searching from the back meets the appended copy first: [A, P, B, N] becomes [A,
                // N, B, N] by the assignment and [A, N, B] by the erase. Without the erase,
                // queries would see the facility twice.
                --it;
                if (it->Get() == facility && it != placeholder) {
                    list.erase(it);
                    break;
                }
            }
            // Destroyed only now, when the list no longer refers to it and old is needed no more.
            engine::Destroy(&old->gameObject());
        }
    }
    engine::Vec3 at = object->transform().Position();
    if (engine::Templates::Exists(n::kUnlockEffectTemplate))
        if (engine::GameObject* fx = engine::Templates::Instantiate(n::kUnlockEffectTemplate)) fx->transform().SetPosition(at);
    // The number is appended to the prefix, so unlockEffect 2 asks for the template whose name
    // ends in 2. Both effects are optional and play together when both exist.
    std::string sized = std::string(n::kUnlockSizeEffectPrefix) + std::to_string(objectConfig.unlockEffect);
    if (engine::Templates::Exists(sized))
        if (engine::GameObject* fx = engine::Templates::Instantiate(sized)) fx->transform().SetPosition(at);
    if (auto* controller = CameraRig::Shared().AirportController()) controller->FocusOn(at);
}

// Creates an empty list for a category met for the first time; FacilitiesOf reads without adding
// one.
std::vector<engine::Ref<Facility>>& AirportSceneManager::ListOf(FacilityCategory category) {
    return facilitiesByCategory[static_cast<int32_t>(category)];
}

const std::vector<engine::Ref<Facility>>& AirportSceneManager::FacilitiesOf(FacilityCategory category) const {
    auto it = facilitiesByCategory.find(static_cast<int32_t>(category));
    return it == facilitiesByCategory.end() ? kNoFacilities : it->second;
}

void AirportSceneManager::RegisterFacility(Facility& facility) {
    ListOf(facility.category).emplace_back(&facility);
    const config::ObjectConfig* config = facility.GetObjectConfig();
    if (!config) return;
    // try_emplace keeps the first pairing, so a later facility of the same category or type does
    // not change what TypeOfCategory and CategoryOfType answer.
    containerCategory2Type.try_emplace(static_cast<int32_t>(facility.category), config->id);
    containerType2Category.try_emplace(config->id, static_cast<int32_t>(facility.category));
}

void AirportSceneManager::UnregisterFacility(Facility& facility) {
    // Searches the lists of all categories rather than trusting the facility's present one, and
    // drops references to destroyed facilities on the way. The type maps keep their entries.
    for (auto& [category, list] : facilitiesByCategory)
        std::erase_if(list, [&](const engine::Ref<Facility>& f) { return !f || f.Get() == &facility; });
}

int32_t AirportSceneManager::TypeOfCategory(FacilityCategory category) const {
    auto it = containerCategory2Type.find(static_cast<int32_t>(category));
    // 0 stands for a category in which no facility with a config has been registered.
    return it == containerCategory2Type.end() ? 0 : it->second;
}

FacilityCategory AirportSceneManager::CategoryOfType(int32_t objectType) const {
    auto it = containerType2Category.find(objectType);
    // A type that was never registered reads as the category none.
    return it == containerType2Category.end() ? FacilityCategory::none : CategoryFromInt(it->second);
}

// Offers a build only for the level right after the highest one owned, and only when the company's
// level allows it.
void AirportSceneManager::RefreshBuildHints(int32_t objectType) {
    auto category = containerType2Category.find(objectType);
    const model::PBViewCompany* company = SceneContext::Company();
    if (category == containerType2Category.end() || !company) return;
    // With level 2 as the highest owned, next is 3, so placeholders of level 4 and above get no
    // hint yet.
    const int32_t next = company->GetHighestObjectLevel(objectType) + 1;
    for (const auto& ref : FacilitiesOf(CategoryFromInt(category->second))) {
        Facility* f = ref.Get();
        const config::ObjectConfig* config = f ? f->GetObjectConfig() : nullptr;
        const config::ObjectLevelConfig* row = f ? f->GetLevelConfig() : nullptr;
        // One category can hold several object types, so those of other types are passed over.
        if (!config || !row || config->id != objectType) continue;
        if (company->FindObject(objectType, row->level) || row->level != next) continue;
        if (row->unlockLevel > static_cast<float>(company->currentLevel)) continue;
        // A company still at level 1 gets no build hints.
        if (company->currentLevel != 1) f->CreateBuildInfo();
    }
}

void AirportSceneManager::RefreshAllBuildHints() {
    // Objects without level rows have nothing to build and are skipped.
    for (const config::ObjectConfig* config : SceneContext::Config().GetObjectConfigs())
        if (config && !config->levels.empty()) RefreshBuildHints(config->id);
}

void AirportSceneManager::RequestAStarGraphRefresh() {
    // The rescan waits for kGraphRefreshDelay and comes back by name through HandleMessage, so the
    // caller goes on before the grids have changed.
    Invoke(std::string(n::kDoRefreshGraph), kGraphRefreshDelay);
}

void AirportSceneManager::DoRefreshAStarGraph() {
    ++graphRefreshes_;
    engine::PathGrid::RescanAll();
}

// ---- facility queries ---------------------------------------------------------------

bool AirportSceneManager::IsAvailable(const Facility& facility, const MovingChar& passenger) const {
    // A placeholder is in the lists like a built facility, so the lock has to be tested in each
    // query.
    if (facility.bLocked) return false;
    if (!facility.IsRouteBound()) return true;
    const model::PBFlight* flight = FlightOf(passenger);
    const model::PBContainerObject* container = facility.GetContainer();
    // A route-bound facility needs both a passenger with a flight and a container record serving
    // that flight's route; lacking either, it is closed to the passenger.
    return flight && container && container->ServesRoute(flight->routeType);
}

// Picks the available facility with the lowest free queue place, and the nearest among equals. If
// the nearest has place 2 free and a farther one place 0, the farther one wins; if both have place
// 0, the nearer does.
Facility* AirportSceneManager::FindQueueFacility(FacilityCategory category, const MovingChar& passenger,
                                                 int32_t& queueIndex) {
    // Set before the first return, so a failed search leaves -1 and not the caller's old value.
    queueIndex = -1;
    auto found = facilitiesByCategory.find(static_cast<int32_t>(category));
    if (found == facilitiesByCategory.end()) return nullptr;
    auto& list = found->second;
    // The list stays sorted nearest first for the next search and for the other
    // queries; each distance is taken once and an insertion sort keeps equal ones in
    // their order, as any stable sort would.
    const engine::Vec3 from = passenger.transform().Position();
    std::vector<float>& distances = queueDistances_;
    distances.clear();
    for (const auto& ref : list)
        distances.push_back(ref ? SquaredDistance(ref->transform().Position(), from) : kFarAway * kFarAway);
    // Distances 9, 4, 4 become 4, 4, 9, with the two equal facilities in their old order since
    // only a strictly larger one moves back. The list is usually almost sorted from the last
    // search, which keeps the swaps few.
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && distances[j - 1] > distances[j]; --j) {
            // Both vectors are swapped together, so distances[j] goes on belonging to list[j].
            std::swap(distances[j - 1], distances[j]);
            std::swap(list[j - 1], list[j]);
        }

    Facility* best = nullptr;
    int32_t bestIndex = kNoBestQueueIndex;
    for (const auto& ref : list) {
        Facility* f = ref.Get();
        if (!f || !IsAvailable(*f, passenger)) continue;
        int32_t index = f->FreeQueueIndex(&passenger);
        // A negative index means no free place. The strict comparison keeps the earlier facility
        // on a tie, which after the sort is the nearer one.
        if (index >= 0 && index < bestIndex) {
            bestIndex = index;
            best = f;
        }
    }
    if (!best) return nullptr;
    queueIndex = bestIndex;
    const model::PBFlight* flight = FlightOf(passenger);
    // While the flight is still checking in, the boarding desk is returned without a queue place,
    // so a caller must expect a facility together with index -1.
    if (category == FacilityCategory::boardingDesk && flight && flight->status == model::FlightStatus::CheckIn)
        queueIndex = -1;
    return best;
}

// Measures from the given position, not from the passenger, who only decides which facilities are
// available. The queue state plays no part, and the list's order is left alone.
Facility* AirportSceneManager::FindNearestFacility(FacilityCategory category, const MovingChar& passenger,
                                                   engine::Vec3 position) const {
    auto found = facilitiesByCategory.find(static_cast<int32_t>(category));
    if (found == facilitiesByCategory.end()) {
        engine::Log::Warning("Airport scene: no facility of category " + std::string(CategoryName(category)));
        return nullptr;
    }
    Facility* best = nullptr;
    // The search starts at kFarAway, so a facility at that distance or beyond is never chosen.
    float bestDistance = kFarAway;
    for (const auto& ref : found->second) {
        Facility* f = ref.Get();
        if (!f || !IsAvailable(*f, passenger)) continue;
        float d = engine::Vec3::Distance(f->transform().Position(), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = f;
        }
    }
    return best;
}

// Stops at the first match; destroyed facilities and unknown categories count as nothing
// available.
bool AirportSceneManager::HasAvailableFacility(FacilityCategory category, const MovingChar& passenger) const {
    for (const auto& ref : FacilitiesOf(category))
        if (ref && IsAvailable(*ref, passenger)) return true;
    return false;
}

bool AirportSceneManager::FindWanderPosition(FacilityCategory category, const MovingChar& passenger,
                                             engine::Vec3& position) const {
    // Cleared first, so a caller that gets false finds zero here and not a stale place.
    position = engine::Vec3::Zero();
    auto found = facilitiesByCategory.find(static_cast<int32_t>(category));
    if (found == facilitiesByCategory.end()) return false;
    // Kept between calls: waiting passengers ask many times a second.
    std::vector<Facility*>& available = wanderChoices_;
    // Holds raw pointers that are good for this call only, so it is emptied before each use.
    available.clear();
    for (const auto& ref : found->second)
        if (ref && IsAvailable(*ref, passenger)) available.push_back(ref.Get());
    if (available.empty()) {
        engine::Log::Error("Airport scene: nowhere to wait by a facility of category " + std::string(CategoryName(category)));
        return false;
    }
    // Drawn at random rather than by distance, so waiting passengers spread over the facilities.
    Facility* f = available[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(available.size())))];
    switch (category) {
        case FacilityCategory::bench:
        case FacilityCategory::shop: {
            engine::Vec3 seat;
            if (f->SeatEntrancePoint(seat)) position = seat;
            return true;
        }
        case FacilityCategory::boardingPoint:
        // Boarding points have no queue to stand in, so their own position is the place to wait.
        case FacilityCategory::boardingDeskPoint: position = f->transform().Position(); return true;
        default: break;
    }
    // A facility without queue places is waited for at its own position.
    if (f->queuePoint.empty()) {
        position = f->transform().Position();
        return true;
    }
    const int32_t capacity = f->QueueCapacityNow();
    // Tested in this order so that the index is only used once it is known to lie within the list;
    // an empty reference at that place also falls back to the facility's position.
    if (capacity <= 0 || capacity > static_cast<int32_t>(f->queuePoint.size()) || !f->queuePoint[static_cast<size_t>(capacity - 1)]) {
        engine::Log::Error("Airport scene: a facility of category " + std::string(CategoryName(category)) +
                           " has no usable queue place to wait by");
        position = f->transform().Position();
        return true;
    }
    // The last place of the present capacity: with a capacity of 3 that is queuePoint[2], even if
    // the list holds more places.
    position = f->queuePoint[static_cast<size_t>(capacity - 1)]->transform().Position();
    return true;
}

MovingChar* AirportSceneManager::FindNearestWanderer(const Facility& facility) const {
    MovingChar* best = nullptr;
    // Doubles as the range limit: a wanderer at exactly this distance or farther is not taken.
    float bestDistance = kWandererRange;
    const engine::Vec3 at = facility.transform().Position();
    for (const auto& entry : passengers) {
        MovingChar* p = entry.passenger.Get();
        // Only a passenger wandering for want of this very category qualifies, so a free place is
        // not offered to someone waiting for something else.
        if (!p || !p->IsWandering() || p->GetFacilityType4CurrentNeed() != facility.category) continue;
        float d = engine::Vec3::Distance(p->transform().Position(), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// ---- passengers ---------------------------------------------------------------------

size_t AirportSceneManager::PassengerSlots::Home(const MovingChar* key) const {
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    // Drops the low four address bits, mixes the rest by a multiplication and takes bits from 20
    // upward. The mask works as a remainder only because the number of cells is a power of two,
    // which Grow keeps.
    return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (cells_.size() - 1);
}

int32_t AirportSceneManager::PassengerSlots::Find(const MovingChar* key) const {
    if (cells_.empty()) return -1;
    // Linear probing: from its home cell the search walks on, wrapping at the end, until it meets
    // the key or an empty cell. Set keeps at least half of the cells empty, so the walk ends.
    for (size_t i = Home(key);; i = (i + 1) & (cells_.size() - 1)) {
        if (cells_[i].key == key) return cells_[i].slot;
        if (!cells_[i].key) return -1;
    }
}

// Adds the key or, when it is there already, gives it the new slot; CloseUpPassengers relies on
// the second use.
void AirportSceneManager::PassengerSlots::Set(const MovingChar* key, int32_t slot) {
    // With 64 cells the 33rd key makes 66 > 64 and the table grows; an empty table has 2 > 0 and
    // gets its first cells here, before Home needs them.
    if ((used_ + 1) * 2 > cells_.size()) Grow();
    size_t i = Home(key);
    while (cells_[i].key && cells_[i].key != key) i = (i + 1) & (cells_.size() - 1);
    // Counted only for a new key, as a changed slot takes up no further cell.
    if (!cells_[i].key) ++used_;
    cells_[i] = {key, slot};
}

void AirportSceneManager::PassengerSlots::Erase(const MovingChar* key) {
    if (cells_.empty()) return;
    const size_t mask = cells_.size() - 1;
    size_t hole = Home(key);
    while (cells_[hole].key != key) {
        // The key is not in the table, so nothing changes.
        if (!cells_[hole].key) return;
        hole = (hole + 1) & mask;
    }
    // Moves later cells of the run back into the hole where their probe passes it, so
    // every search still ends at the first empty cell.
    for (size_t next = (hole + 1) & mask; cells_[next].key; next = (next + 1) & mask) {
        const size_t home = Home(cells_[next].key);
        // Compares, with wrap-around, how far the cell lies from its home and from the hole. With
        // the hole at 5 and a cell at 7, home 4 gives 3 >= 2 and the cell moves; home 6 gives 1 >=
        // 2, and it must stay, or it would land before its own home.
        const bool passesHole = ((next - home) & mask) >= ((next - hole) & mask);
        if (!passesHole) continue;
        cells_[hole] = cells_[next];
        hole = next;
    }
    // Empties the last hole left by the moves, which ends the run of cells there.
    cells_[hole] = {};
    --used_;
}

void AirportSceneManager::PassengerSlots::Clear() {
    // The cells are kept at their present number, so refilling the table needs no new growth.
    std::fill(cells_.begin(), cells_.end(), Cell{});
    used_ = 0;
}

void AirportSceneManager::PassengerSlots::Grow() {
    // Sizes run 0, 64, 128 and so on, which keeps them powers of two.
    std::vector<Cell> old(std::max<size_t>(cells_.size() * 2, 64));
    old.swap(cells_);
    // Set counts the keys again as it puts them back. They fill at most a quarter of the new
    // cells, so it does not call Grow in turn.
    used_ = 0;
    for (const Cell& c : old)
        if (c.key) Set(c.key, c.slot);
}

// Lists a passenger once, however often it is added, and counts it for its flight. The last part
// starts the camera's follow for the very first passenger of the tutorial.
void AirportSceneManager::AddPassenger(MovingChar& passenger) {
    const int32_t known = passengerSlots_.Find(&passenger);
    // The table knows addresses only, and a new passenger may reuse that of a destroyed one, so
    // the place's own reference has to confirm it.
    const bool listed = known >= 0 && passengers[static_cast<size_t>(known)].passenger.Get() == &passenger;
    if (!listed) {
        // A place under this address that reads as gone belonged to a destroyed passenger.
        if (known >= 0) DropPassengerAt(static_cast<size_t>(known));
        PassengerEntry entry;
        entry.passenger = &passenger;
        entry.key = &passenger;
        entry.hasFlight = passenger.myFlight != nullptr;
        // The flight id is copied so that DropPassengerAt lowers the same count, even if the
        // passenger has changed flight or is gone by then.
        entry.flightId = entry.hasFlight ? passenger.myFlight->id : 0;
        if (entry.hasFlight) ++flightPassengers_[entry.flightId];
        // The slot is the size before the push, which is the index the new entry gets.
        passengerSlots_.Set(&passenger, static_cast<int32_t>(passengers.size()));
        passengers.push_back(std::move(entry));
        ++passengerCount_;
    }
    if (PassengerCount() != 1 || !SceneContext::IsGuidePending(config::ids::kFirstPassengersGuide) || SceneContext::CompanyLevel() >= 2)
        return;
    // Marks the followed passenger, so that RemovePassenger knows it has to stop the camera.
    passenger.bCamTraceTarget = true;
    if (model::IModelUi* hud = ui::UiServices::HudParts()) hud->HideHudButtons();
    if (auto* controller = CameraRig::Shared().AirportController()) controller->Follow(&passenger.transform());
}

void AirportSceneManager::RemovePassenger(MovingChar& passenger) {
    if (passenger.bCamTraceTarget) {
        passenger.bCamTraceTarget = false;
        // Stops before the object goes back to the pool, or the camera would go on following a
        // passenger that has left.
        if (auto* controller = CameraRig::Shared().AirportController()) controller->StopFollow();
    }
    if (const int32_t slot = passengerSlots_.Find(&passenger); slot >= 0) DropPassengerAt(static_cast<size_t>(slot));
    // Closes up once more than half of the places are empty: with 10 places, 5 empty ones give 10
    // > 10 and stay, while 6 give 12 > 10. Places may shift here, so a slot must not be kept
    // across this call.
    if (emptyPassengerPlaces_ * 2 > passengers.size()) CloseUpPassengers();
    // Last, because everything above still uses the passenger; without a pool the object is left
    // as it is.
    if (pool_) pool_->Return(&passenger.gameObject());
}

// Empties the place instead of erasing it, so the slots of all other passengers stay valid.
void AirportSceneManager::DropPassengerAt(size_t slot) {
    PassengerEntry& entry = passengers[slot];
    // An empty place has no key; leaving here keeps the counts from being lowered twice.
    if (!entry.key) return;
    passengerSlots_.Erase(entry.key);
    if (entry.hasFlight) {
        // The entry goes when its count reaches 0, so the map holds only flights that still have
        // listed passengers.
        auto it = flightPassengers_.find(entry.flightId);
        if (it != flightPassengers_.end() && --it->second <= 0) flightPassengers_.erase(it);
    }
    // Only now, since the key and the flight id are read from the entry above.
    entry = PassengerEntry{};
    --passengerCount_;
    ++emptyPassengerPlaces_;
}

void AirportSceneManager::CloseUpPassengers() {
    // Passengers destroyed without leaving through RemovePassenger go here too.
    for (size_t i = 0; i < passengers.size(); ++i)
        if (passengers[i].key && !passengers[i].passenger) DropPassengerAt(i);
    // Moves the living entries forward in their order and corrects their slots: [A, -, B, -, C]
    // becomes [A, B, C], with B going from slot 2 to 1 and C from 4 to 2.
    size_t kept = 0;
    for (size_t i = 0; i < passengers.size(); ++i) {
        if (!passengers[i].key) continue;
        // An entry already in its place is not moved onto itself.
        if (kept != i) passengers[kept] = std::move(passengers[i]);
        passengerSlots_.Set(passengers[kept].key, static_cast<int32_t>(kept));
        ++kept;
    }
    passengers.resize(kept);
    emptyPassengerPlaces_ = 0;
}

// Compares the record's address, not its id, so a copy of the record finds nobody.
MovingChar* AirportSceneManager::FindPassenger(const model::PBPassengerInfo& info) const {
    for (const auto& entry : passengers)
        if (MovingChar* p = entry.passenger.Get(); p && p->info == &info) return p;
    return nullptr;
}

int32_t AirportSceneManager::CountFlightPassengers(const model::PBFlight& flight) const {
    // Reads the running count, so asking costs no walk through the passengers; it counts by the
    // flight they had when they were added.
    auto it = flightPassengers_.find(flight.id);
    return it == flightPassengers_.end() ? 0 : it->second;
}

void AirportSceneManager::DismissFlightPassengers(model::PBFlight& flight) {
    // Works on a copy because removing a passenger may close up the list while the loop runs.
    auto snapshot = passengers;
    for (const auto& entry : snapshot)
        if (MovingChar* p = entry.passenger.Get(); p && BelongsTo(*p, flight)) p->RemoveFromExistingPassengers(true);
}

// Passengers not ready to hear of the change are passed over. The copy guards the loop against
// passengers who leave the list as they choose a new goal.
void AirportSceneManager::NotifyFlightPassengers(model::PBFlight& flight) {
    auto snapshot = passengers;
    for (const auto& entry : snapshot)
        if (MovingChar* p = entry.passenger.Get(); p && BelongsTo(*p, flight) && p->Ready2AcceptInformOfFlightStatusChange())
            p->DecideGoalAndMove();
}

void AirportSceneManager::AdjustPassengerSpeeds() {
    auto snapshot = passengers;
    // The references in the copy still read as empty once their passenger is destroyed, so each is
    // tested.
    for (const auto& entry : snapshot)
        if (MovingChar* p = entry.passenger.Get()) p->AdjustSpeed4TimeScale();
}

// ---- spawners -----------------------------------------------------------------------

void AirportSceneManager::RegisterSpawner(PassengerSpawner& spawner) {
    auto same = [&](const engine::Ref<PassengerSpawner>& s) { return s.Get() == &spawner; };
    if (std::none_of(allPassengerSpawners.begin(), allPassengerSpawners.end(), same))
        allPassengerSpawners.emplace_back(&spawner);
    // Filed under the check-in index of this moment; SpawnFlightPassengers looks it up there by
    // the route's gate number.
    passengerSpawnerDic[spawner.checkInDestIdx].emplace_back(&spawner);
}

void AirportSceneManager::UnregisterSpawner(PassengerSpawner& spawner) {
    auto gone = [&](const engine::Ref<PassengerSpawner>& s) { return !s || s.Get() == &spawner; };
    std::erase_if(allPassengerSpawners, gone);
    // Goes through every gate's list, so the spawner is found even if its index has changed since
    // it was filed.
    for (auto& [gate, list] : passengerSpawnerDic) std::erase_if(list, gone);
}

void AirportSceneManager::TickSpawners() {
    // A copy, as a spawn may add or drop spawners; its room is kept between ticks.
    spawnerSnapshot_.assign(allPassengerSpawners.begin(), allPassengerSpawners.end());
    for (const auto& ref : spawnerSnapshot_)
        if (PassengerSpawner* s = ref.Get()) s->SpawnStep();
}

// Hands the saved passenger to the first living spawner, whichever gate that serves. Without one,
// a passenger already leaving is let go silently, and any other has its record dropped with a
// warning.
void AirportSceneManager::RestorePassenger(const model::PBPassengerInfo& info) {
    for (const auto& ref : allPassengerSpawners) {
        if (PassengerSpawner* s = ref.Get()) {
            s->RestorePassenger(info);
            return;
        }
    }
    // Nowhere to put it back: the start does not wait for it.
    if (info.currentNeed == model::CharacterNeed::cn_leaveAirport) return;
    engine::Log::Warning("Airport scene: no passenger spawner; saved passenger " + std::to_string(info.id) + " dropped");
    PassengerRecords::DropLater(info.id);
}

// Queues the passengers at the spawners of the flight's gate and then tells the spawners to begin.
// The work is only queued here, so no passenger stands in the scene because of the loop itself.
void AirportSceneManager::SpawnFlightPassengers(model::PBFlight& flight, int32_t count) {
    if (allPassengerSpawners.empty()) {
        engine::Log::Error("Airport scene: no passenger spawner for flight " + flight.name);
        return;
    }
    const config::RouteConfig* route = SceneContext::Config().GetRoute(flight.routeType);
    // A route without a config row reads as gate 0.
    const int32_t gate = route ? route->gateNumber : 0;
    std::vector<PassengerSpawner*> spawners;
    if (auto it = passengerSpawnerDic.find(gate); it != passengerSpawnerDic.end())
        for (const auto& ref : it->second)
            if (ref) spawners.push_back(ref.Get());
    // Guards the draw below, which needs at least one spawner.
    if (spawners.empty()) {
        engine::Log::Error("Airport scene: no passenger spawner for gate " + std::to_string(gate));
        return;
    }
    // The first passengers all come from one place so that the tutorial can follow them,
    // whether or not the guides are on.
    const bool firstPassengers =
        PassengerCount() <= kFewPassengers && !SceneContext::IsGuideDone(config::ids::kFirstPassengersGuide);
    for (int32_t i = 0; i < count; ++i) {
        PassengerSpawner* at =
            firstPassengers ? spawners.front()
                            : spawners[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(spawners.size())))];
        at->QueuePassenger(flight);
    }
    // All spawners are started, not only this gate's, and from a copy in case one of them changes
    // the list.
    auto all = allPassengerSpawners;
    for (const auto& ref : all)
        if (PassengerSpawner* s = ref.Get()) s->StartTrackedBatch();
    engine::Log::Info("Airport scene: " + std::to_string(count) + " passengers queued for flight " + flight.name);
}

// ---- flights and gates --------------------------------------------------------------

engine::GameObject* AirportSceneManager::FindGateObject(int32_t gateIndex) {
    const config::ObjectLevelConfig* row = SceneContext::Config().GetObjectLevel(config::ids::kGateStand, gateIndex);
    if (!row) return nullptr;
    // The stand is found by its parent path and name, just as InstantiatePlaced put it there;
    // without a parent path the name alone is used.
    std::string path = row->parentPath.empty() ? row->objName : row->parentPath + n::kPathSeparator + row->objName;
    return FindPlacement(path);
}

engine::GameObject* AirportSceneManager::AirplaneAtGate(int32_t gateIndex) const {
    auto it = gateAirplanes.find(gateIndex);
    // An airplane destroyed elsewhere leaves an entry that reads as null, so its gate counts as
    // free.
    return it == gateAirplanes.end() ? nullptr : it->second.Get();
}

void AirportSceneManager::PlaceAirplaneAtGate(const config::ObjectLevelConfig& row, int32_t gateIndex, bool animate) {
    // Before the scene is initialised, or while an airplane still stands at the gate, the call
    // does nothing; repeated calls are therefore harmless.
    if (!bInitialized || AirplaneAtGate(gateIndex)) return;
    std::string templateName = std::string(n::kModelPrefix) + row.modelPath;
    engine::GameObject* plane = engine::Templates::Exists(templateName) ? engine::Templates::Instantiate(templateName) : nullptr;
    if (!plane) {
        engine::Log::Error("Airport scene: no airplane model " + templateName);
        return;
    }
    // The stand becomes the parent first, as the row's position and rotation are local to it.
    if (engine::GameObject* gate = FindGateObject(gateIndex)) plane->transform().SetParent(&gate->transform(), false);
    plane->transform().SetLocalPosition(row.position);
    plane->transform().SetLocalEulerAngles(row.rotation);
    plane->SetName(row.objName);
    plane->SetLayerRecursive(kAirplaneLayer);
    if (animate) {
        // Takes the world position of the finished placement, sets the airplane back from it by
        // kAirplaneSlide along its heading and lets it roll forward to it.
        engine::Vec3 final = plane->transform().Position();
        plane->transform().SetPosition(final - plane->transform().Forward() * kAirplaneSlide);
        engine::TweenParams p;
        p.time = kAirplaneSlideSeconds;
        engine::Tweens::MoveTo(*plane, final, p);
    }
    // Entered at once, even while the airplane is still rolling in, so that a second one is not
    // made for the gate.
    gateAirplanes[gateIndex] = plane;
}

void AirportSceneManager::SendAirplaneFromGate(int32_t gateIndex, bool destroyNow) {
    engine::GameObject* plane = AirplaneAtGate(gateIndex);
    if (!plane) return;
    if (destroyNow) {
        engine::Destroy(plane);
        // Nothing will report back for an airplane destroyed here, so the gate is freed now.
        gateAirplanes.erase(gateIndex);
        return;
    }
    engine::TweenParams p;
    p.time = kAirplaneSlideSeconds;
    p.ease = engine::EaseType::Linear;
    p.onCompleteMessage = std::string(n::kAirplaneLeftGate);
    // The gate index travels with the message, because HandleMessage has no other way to tell
    // which airplane has finished.
    p.onCompleteParam = gateIndex;
    p.messageTarget = &gameObject();
    // The airplane leaves backwards by the same distance. Its entry stays until the message comes,
    // so the gate counts as taken during the slide.
    engine::Tweens::MoveTo(*plane, plane->transform().Position() - plane->transform().Forward() * kAirplaneSlide, p);
}

void AirportSceneManager::OnAirPlaneLeaveGateDone(int32_t gateIndex) {
    // The airplane may be gone before the slide's message arrives; the entry is erased in either
    // case.
    if (engine::GameObject* plane = AirplaneAtGate(gateIndex)) engine::Destroy(plane);
    gateAirplanes.erase(gateIndex);
}

// Facilities without a container record serve no route and are passed over.
void AirportSceneManager::OnFlightAdded(int32_t routeType) {
    for (auto& [category, list] : facilitiesByCategory)
        for (const auto& ref : list)
            if (Facility* f = ref.Get(); f && f->GetContainer() && f->GetContainer()->ServesRoute(routeType))
                f->OnRouteFlightsChanged();
}

// The same choice of facilities as for an added flight, but a different call: here the route
// itself was assigned.
void AirportSceneManager::OnRouteAssigned(int32_t routeType) {
    for (auto& [category, list] : facilitiesByCategory)
        for (const auto& ref : list)
            if (Facility* f = ref.Get(); f && f->GetContainer() && f->GetContainer()->ServesRoute(routeType))
                f->OnRouteAssignedToFacility();
}

void AirportSceneManager::OnFlightStatusChanged(model::PBFlight& flight) {
    const config::RouteConfig* route = SceneContext::Config().GetRoute(flight.routeType);
    // A flight whose route has no config row reaches no facility.
    if (!route) return;
    // Facilities serve routes by id; the gate index only picks the route's facilities.
    for (auto& [category, list] : facilitiesByCategory)
        for (const auto& ref : list)
            if (Facility* f = ref.Get(); f && f->GetContainer() && f->GetContainer()->ServesRoute(route->id))
                f->OnFlightStatusForFacility(flight);
}

// ---- lighting -----------------------------------------------------------------------

void AirportSceneManager::ApplyLightForHour() {
    // Without a clock there is no hour to go by, so light and glow stay as they are.
    if (!model::ModelServices::Clock()) return;
    const int32_t hour = SceneContext::Hour();
    // Both bounds belong to the day: hours 6 and 18 are day, 5 and 19 are night.
    const bool night = hour < kDayStartHour || hour > kNightStartHour;
    // Sets the intensity directly, without a tween, as the scene should open in the right light.
    if (engine::DirectionalLight* light = mainLight.Get()) light->intensity = night ? kNightIntensity : kDayIntensity;
    SetGlow(night ? kNightGlow : kDayGlow);
}

void AirportSceneManager::StartLightTween(float target) {
    // Fades the light over kLightTweenSeconds; without a main light nothing starts.
    if (engine::DirectionalLight* light = mainLight.Get())
        LightIntensityTween::Begin(light->gameObject(), kLightTweenSeconds, target);
}

void AirportSceneManager::SetGlow(float factor) {
    if (GlowBlinkEffect* glow = glowEffect.Get()) glow->UpdateFadeIn(factor);
}

void AirportSceneManager::UpdateDayNight() {
    if (!model::ModelServices::Clock()) return;
    const int32_t hour = SceneContext::Hour();
    const int32_t minute = SceneContext::Minute();
    // The light changes only on the hour at 6:00 and 18:00; a scene opened at any other time has
    // its level from ApplyLightForHour.
    if (minute == 0 && hour == kDayStartHour) StartLightTween(kDayIntensity);
    if (minute == 0 && hour == kNightStartHour) StartLightTween(kNightIntensity);
    // Wider than the light's night: at 18:00 the effects are already on while the light only
    // begins to fade, and during hour 6 they are still on.
    const bool night = hour < kEffectsNightEnd || hour > kEffectsNightStart;
    // The spinner turns by day. Comparing its state first means it is paused or resumed only when
    // that changes something.
    if (Spinner* spinner = lightSpinner.Get(); spinner && spinner->IsPaused() != night) {
        if (night) spinner->Pause();
        else spinner->Resume();
    }
    // isNight remembers the last state, so car lights and glow are switched once per change and
    // not at every fixed step.
    if (night && !isNight) {
        isNight = true;
        SetCarLights(true);
        SetGlow(kNightGlow);
    } else if (!night && isNight) {
        isNight = false;
        SetCarLights(false);
        SetGlow(kDayGlow);
    }
}

void AirportSceneManager::FixedUpdate() { UpdateDayNight(); }

void AirportSceneManager::AddCar(CarMover& car) {
    std::erase_if(cars, [](const auto& c) { return !c; });
    cars.emplace_back(&car);
    // SetCarLights runs only when day and night change, so a car that arrives in between gets the
    // present state here.
    car.SetLights(isNight);
}

void AirportSceneManager::RemoveCar(CarMover& car) {
    std::erase_if(cars, [&car](const auto& c) { return !c || c.Get() == &car; });
}

void AirportSceneManager::SetCarLights(bool on) {
    // Must come first, as the loop below uses the references without testing them.
    std::erase_if(cars, [](const auto& c) { return !c; });
    for (const auto& c : cars) c->SetLights(on);
}

// ---- views --------------------------------------------------------------------------

void AirportSceneManager::ShowWorldMap(bool on) {
    if (engine::GameObject* root = worldMapRoot.Get()) root->SetActive(on);
    // The occlusion holder is the map's opposite and is off exactly while the map is shown.
    if (engine::GameObject* holder = occlusionHolder.Get()) holder->SetActive(!on);
}

void AirportSceneManager::ShowCityBoard(bool on) {
    engine::GameObject* root = cityBoardRoot.Get();
    if (!root) return;
    root->SetActive(on);
    // Closing ends here; the airplanes made for the board are kept for its next opening.
    if (!on) return;
    CreateBoardAirplanes();
    if (CityBoardMap* board = CityBoard()) {
        // The camera can be fitted only once the screen has a size; a width of 0 skips it.
        if (engine::Camera::ScreenWidth() > 0) board->FitCameraToScreen(engine::Camera::ScreenWidth(), engine::Camera::ScreenHeight());
        board->PlaceTokenOnCityTile();
    }
    // Restarted at every opening, so the board's tweens play again each time.
    RestartBoardTweens();
}

void AirportSceneManager::CreateBoardAirplanes() {
    // An airplane made by an earlier opening is used again; when none could be made, the next
    // opening tries once more.
    if (runwayAirplane || runwayAirplanePRefabs.empty()) return;
    engine::GameObject* runway = InstantiateOneOf(runwayAirplanePRefabs, runwayGroup.Get());
    if (!runway) return;
    runwayAirplane = runway;
    if (RunwayAirplane* mover = runway->GetComponent<RunwayAirplane>()) {
        // RunwayAirplane::Awake fills only empty path references, so paths set here win whether it
        // runs before or after.
        mover->pathCreatorIn = runwayPathCreatorIn;
        mover->pathCreatorOut = runwayPathCreatorOut;
        mover->endOfPathInstruction = engine::EndOfPathInstruction::Stop;
        mover->interval = kBoardRunwayInterval;
        // The board keeps the mover, through which it can start the airplane's cycle.
        if (CityBoardMap* board = CityBoard()) board->airPlaneBhv = engine::Ref<RunwayAirplane>(mover);
    }
    engine::GameObject* landing = InstantiateOneOf(landingAirplanePRefabs, landingGroup.Get());
    if (!landing) return;
    landingAirplane = landing;
    if (PathMover* follower = landing->GetComponent<PathMover>()) {
        follower->speed = kLandingSpeed;
        // PathMover::Start looks for a path by name only when none is set, so this one is kept.
        follower->pathCreator = landingPath;
    }
}

void AirportSceneManager::RestartBoardTweens() {
    engine::GameObject* root = cityBoardRoot.Get();
    engine::GameObject* child = root ? root->FindChild(kBoardTweenChild) : nullptr;
    engine::GameObject* grandchild = child ? child->FindChild(kBoardTweenGrandchild) : nullptr;
    // The second tween sits on a child of the first; a missing object or tween is skipped and the
    // other still plays.
    for (engine::GameObject* holder : {child, grandchild}) {
        engine::Tweener* tween = holder ? holder->GetComponent<engine::Tweener>() : nullptr;
        if (!tween) continue;
        // PlayForward alone would not start a finished tween over, so it is put back to its
        // beginning first.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

CityBoardMap* AirportSceneManager::CityBoard() const {
    engine::GameObject* root = cityBoardRoot.Get();
    // Searched anew at each call and not stored, so it is null whenever the board's root is
    // missing.
    return root ? root->GetComponentInChildren<CityBoardMap>(true) : nullptr;
}

void AirportSceneManager::ShowPairMatchGame(bool on) {
    if (engine::GameObject* area = pairMatchGameGroup.Get()) area->SetActive(on);
    // The frames change only when the game opens; closing it leaves the opening of the main frames
    // to the caller.
    if (ui::GuiManager* gui = SceneContext::Gui(); gui && on) {
        gui->OpenFrame(kPairMatchFrameId);
        gui->CloseFrame(kMainHudFrameId);
        gui->CloseFrame(kStaffListFrameId);
    }
    // The airport camera is off while the game is shown and comes back on when it closes.
    if (engine::Camera* camera = CameraRig::Shared().Camera()) camera->gameObject().SetActive(!on);
}

void AirportSceneManager::SetDepthAnimation(int32_t characterId) {
    // The loader is made under this object on first use and kept, so later characters only change
    // its avatar.
    if (!depthAnimCreator.Get()) {
        engine::GameObject* holder = engine::GameObject::Create(std::string(AvatarLoader::kTypeName), &gameObject());
        depthAnimCreator = engine::Ref<AvatarLoader>(holder->AddComponent<AvatarLoader>());
    }
    if (AvatarLoader* loader = depthAnimCreator.Get()) loader->SetAvatar(characterId);
}

void AirportSceneManager::HideDepthAnimation() {
    // Hidden and not destroyed, so SetDepthAnimation can use the same loader again.
    if (AvatarLoader* loader = depthAnimCreator.Get()) loader->SetShown(false);
}

void AirportSceneManager::SetOcclusionEnabled(bool on) {
    // The high-quality look: the cameras' high-quality image passes run while it is on.
    ImageEffect::SetHighQuality(on);
}

void AirportSceneManager::RefreshSectionLabels() {
    // The text is fetched at each call, so calling this again after a language change renews the
    // signs; a sign the level lacks is skipped.
    if (auto* sign = tmp_seactionA.Get()) sign->text = SceneContext::Text(n::kSectionSignAText);
    if (auto* sign = tmp_seactionB.Get()) sign->text = SceneContext::Text(n::kSectionSignBText);
}

void AirportSceneManager::RefreshLanguage() {
    RefreshSectionLabels();
    for (auto& [category, list] : facilitiesByCategory) {
        for (const auto& ref : list) {
            Facility* f = ref.Get();
            if (!f) continue;
            // Labels depend on the container record, so a facility without one refreshes just its
            // build text.
            if (f->GetContainer()) f->RefreshLabelTexts();
            f->RefreshBuildText();
        }
    }
}

// Forgets what is listed without destroying any object or returning passengers to the pool, and
// leaves the two type maps as they are.
void AirportSceneManager::ClearRegistries() {
    allPassengerSpawners.clear();
    passengerSpawnerDic.clear();
    facilitiesByCategory.clear();
    passengers.clear();
    // The slots, counts and flight totals all describe the passenger list, so they are cleared
    // along with it; a slot left behind would point past the end of the emptied list.
    passengerSlots_.Clear();
    emptyPassengerPlaces_ = 0;
    passengerCount_ = 0;
    flightPassengers_.clear();
    cars.clear();
    gateAirplanes.clear();
    // From here on PlaceAirplaneAtGate refuses airplanes until the flag is set again.
    bInitialized = false;
    engine::Log::Info("Airport scene: registries cleared, " + std::to_string(PassengerCount()) + " passengers");
}

}  // namespace scene
