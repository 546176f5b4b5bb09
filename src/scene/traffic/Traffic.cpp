/*
 * Moves road cars along their lanes and fills the scene with cars and decorative people up to
 * shared limits. CarSpawner resolves its lane points in Awake, creates cars from its fixed step
 * and hands each to a CarMover, which advances it until it arrives and is destroyed. Static
 * counters link the spawners: a car gives its place back when it leaves, so cars are replaced,
 * while people are only counted up until the last PeopleSpawner is destroyed. Configure has to run
 * before Awake, which uses the names it reads.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "scene/AirportSceneManager.h"
#include "scene/SceneContext.h"
#include "scene/traffic/PeopleSpawner.h"
#include "scene/traffic/Vehicles.h"
#include "ui/common/util/ObjectPath.h"

namespace scene {
namespace {
using ui::ObjectPath;
}  // namespace

// ---- CarMover -------------------------------------------------------------------------

void CarMover::Configure(const engine::Json& fields) {
    lightName_ = engine::json::GetString(fields, "light", lightName_);
}

void CarMover::Awake() {
    if (!lightGo && !lightName_.empty()) lightGo = gameObject().FindChild(lightName_);
}

void CarMover::Initialize(engine::Vec3 destination, float carSpeed) {
    dest = destination;
    speed = carSpeed;
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->AddCar(*this);
}

void CarMover::SetLights(bool on) {
    if (engine::GameObject* light = lightGo.Get()) light->SetActive(on);
}

void CarMover::Update() {
    if (SceneContext::IsPaused()) return;
    const float step = speed * engine::Time::deltaTime * static_cast<float>(SceneContext::SpeedMultiplier());
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 forward = transform().Forward();
    const engine::Vec3 next = position + forward * step;
    // A long step (high game speed, a slow frame) can jump over the small arrival circle:
    // the car also arrives when what is left of its lane ahead of it is no longer than the step.
    const float ahead = engine::Vec3::Dot(dest - position, forward);
    // At speed 7, a frame of 0.1 s and multiplier 4 the step is 2.8: a car 2 before the end would
    // land 0.8 beyond it, outside the 0.1 circle, but 2 <= 2.8 makes it arrive. A car already past
    // the end has a negative distance ahead and arrives too.
    if ((next - dest).Length() < kArriveDistance || ahead <= step) {
        Arrive();
        return;
    }
    transform().SetPosition(next);
}

void CarMover::Leave() {
    // An arrived car comes here twice, from Arrive and again from OnDestroy; the flag lets only
    // the first call lower the shared count.
    if (counted_) {
        counted_ = false;
        --CarSpawner::currentCars;
    }
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RemoveCar(*this);
}

void CarMover::Arrive() {
    Leave();
    engine::Destroy(&gameObject());
}

// A car removed with its scene leaves the count as an arrived one does.
void CarMover::OnDestroy() { Leave(); }

// ---- CarSpawner -----------------------------------------------------------------------

void CarSpawner::Configure(const engine::Json& fields) {
    startNames_ = ObjectPath::ReadList(fields, "start");
    endNames_ = ObjectPath::ReadList(fields, "end");
    if (engine::json::Member(fields, "prefab").is_array()) prefab = ObjectPath::ReadList(fields, "prefab");
    maxCars = engine::json::GetInt(fields, "maxCars", maxCars);
}

void CarSpawner::Awake() {
    auto resolve = [this](const std::vector<std::string>& names, std::vector<engine::Ref<engine::GameObject>>& out) {
        if (names.empty()) return;
        out.clear();
        for (const std::string& name : names) {
            engine::GameObject* found = ObjectPath::Resolve(gameObject(), name);
            if (!found) engine::Log::Warning("CarSpawner " + gameObject().Name() + ": no lane point " + name);
            // A missing point is added as null to keep start and end paired by index; SpawnCar
            // then skips that lane's turn.
            out.emplace_back(found);
        }
    };
    resolve(startNames_, start);
    resolve(endNames_, end);
}

void CarSpawner::FixedUpdate() {
    // At the limit or above it: spawners of different limits share the count, so the one
    // with the larger limit can find it above a smaller one's.
    if (currentCars >= maxCars) return;
    // Time stands still at the limit, so a freed place is filled after the rest of the interval.
    // The interval begins at 0: the first step below the limit tries to create a car at once.
    elapsed_ += engine::Time::fixedDeltaTime;
    if (interval_ <= elapsed_) SpawnCar();
}

void CarSpawner::SpawnCar() {
    // Restarted before the checks below, so a failed attempt waits a new 3 to 5 seconds instead of
    // repeating on the next step.
    elapsed_ = 0;
    interval_ = engine::Random::Shared().RangeF(kMinInterval, kMaxInterval);
    const size_t lanes = std::min(start.size(), end.size());
    if (lanes == 0 || prefab.empty()) return;
    const std::string& name = prefab[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(prefab.size())))];
    // Advances before use, so the first car takes lane 1 when there are several. With 4 start and
    // 2 end points the index goes to 1, then to 2, which the next line turns into 0.
    lane_ = lane_ + 1 >= static_cast<int32_t>(start.size()) ? 0 : lane_ + 1;
    if (static_cast<size_t>(lane_) >= lanes) lane_ = 0;
    engine::GameObject* from = start[static_cast<size_t>(lane_)].Get();
    engine::GameObject* to = end[static_cast<size_t>(lane_)].Get();
    if (!from || !to || !engine::Templates::Exists(name)) return;
    engine::GameObject* car = engine::Templates::Instantiate(name);
    if (!car) return;
    ++currentCars;
    car->transform().SetParent(&transform(), false);
    car->transform().SetPosition(from->transform().Position());
    car->transform().SetEulerAngles(from->transform().EulerAngles());
    car->SetLayerRecursive(kCarLayer);
    CarMover* mover = car->GetOrAddComponent<CarMover>();
    // Pairs with the increment above: without it Leave would never give this car's place back.
    mover->counted_ = true;
    mover->Initialize(to->transform().Position(), engine::Random::Shared().RangeF(kMinSpeed, kMaxSpeed));
}

// ---- PeopleSpawner --------------------------------------------------------------------

void PeopleSpawner::Configure(const engine::Json& fields) {
    maxPeople = engine::json::GetInt(fields, "maxPeople", maxPeople);
    if (engine::json::Member(fields, "peoplePrefabs").is_array()) peoplePrefabs = ObjectPath::ReadList(fields, "peoplePrefabs");
}

void PeopleSpawner::Awake() {
    // Remembers that this spawner was counted, so OnDestroy takes back only what Awake added.
    live_ = true;
    ++liveSpawners_;
}

void PeopleSpawner::Start() { spawnPosition_ = transform().Position(); }

void PeopleSpawner::FixedUpdate() {
    // Counted before the test, so creation is tried at steps 20, 40, 60; a failed try waits for
    // the next multiple.
    ++stepCounter_;
    SpawnStep();
}

void PeopleSpawner::SpawnStep() {
    if (totalPeoles >= maxPeople || stepCounter_ % kStepsPerPerson != 0) return;
    engine::GameObject* parent = engine::GameObject::Find(kParentName, true);
    if (!parent || peoplePrefabs.empty()) return;
    const std::string& name =
        peoplePrefabs[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(peoplePrefabs.size())))];
    if (!engine::Templates::Exists(name)) return;
    engine::GameObject* person = engine::Templates::Instantiate(name, parent);
    if (!person) return;
    person->transform().SetLocalPosition({spawnPosition_.x, 0, spawnPosition_.z});
    person->transform().SetLocalScale({1, 1, 1});
    ++totalPeoles;
    person->SetName(std::string(kNamePrefix) + std::to_string(totalPeoles));
}

void PeopleSpawner::OnDestroy() {
    if (!live_) return;
    live_ = false;
    // The people go with the scene: a scene built again starts its count afresh.
    if (--liveSpawners_ == 0) totalPeoles = 0;
}

}  // namespace scene
