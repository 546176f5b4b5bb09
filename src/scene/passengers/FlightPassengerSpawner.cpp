/*
 * Creates passengers for queued flights and rebuilds saved ones, both from pooled character
 * objects. SpawnStep leads to SpawnTick, which counts down a rest and then hands the first flight
 * with passengers left to SpawnForFlight; that picks a look, takes an object, writes a new record
 * and sends the passenger to its first need. RespawnSaved instead checks an existing record and
 * binds the passenger to it. Both paths share TakeCharacter, the template lists and the scene
 * manager's passenger count, which also decides the looks on the tutorial flight. The overrides
 * call the base class before doing their own work.
 */
#include "scene/passengers/FlightPassengerSpawner.h"

#include <cmath>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/SceneContext.h"
#include "scene/passengers/CharacterParts.h"
#include "scene/passengers/Passenger.h"
#include "scene/passengers/PassengerNames.h"
#include "scene/passengers/PassengerRecords.h"

namespace scene {
namespace {

namespace pn = passenger_names;
using Need = model::CharacterNeed;

// Gender as the passenger records store it: 1 is a woman, 0 a man. CharacterLook::GenderType
// numbers them differently (1 male, 2 female), so the two must not be mixed.
constexpr int32_t kFemale = 1;
constexpr int32_t kTutorialFlightId = 1;
constexpr int32_t kTutorialCompanyLevel = 1;
// The tutorial's first passengers are women, the rest men.
constexpr int32_t kTutorialWomen = 2;
// With a height of 1 around a centre at 0.5, the box reaches from the character's feet at 0 up to
// 1, before the object's scale is applied.
constexpr engine::Vec3 kColliderCenter{0, 0.5f, 0};
constexpr engine::Vec3 kColliderSize{0.5f, 1, 0.5f};

// Numbers start at 1 and are padded to two digits: the prefix is followed by 01, 02 and so on up
// to 09, then 10.
std::vector<std::string> TemplateNames(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        std::string name(prefix);
        if (i < 10) name += '0';
        name += std::to_string(i);
        names.push_back(std::move(name));
    }
    return names;
}

// An absent field keeps the fallback, while an array replaces it completely, even when it is
// empty.
std::vector<std::string> ReadNames(const engine::Json& fields, std::string_view key, std::vector<std::string> fallback) {
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return fallback;
    std::vector<std::string> out;
    for (const auto& item : list)
        if (auto name = engine::json::ToText(item)) out.push_back(*name);
    return out;
}

// All of these must hold: the company is at level 1, the flight has the type of the company's
// first route, and its id is 1. Without a company or a route, no flight counts as the tutorial's.
bool IsTutorialFlight(const model::PBFlight& flight) {
    const model::PBViewCompany* company = SceneContext::Company();
    if (!company || company->currentLevel != kTutorialCompanyLevel || company->allRoutes.empty()) return false;
    const auto& first = company->allRoutes.front();
    return first && first->type == flight.routeType && flight.id == kTutorialFlightId;
}

int32_t PassengersInAirport() {
    const AirportSceneManager* manager = AirportSceneManager::Instance();
    return manager ? manager->PassengerCount() : 0;
}

// An empty name list accepts any index, since there is nothing to check it against. Otherwise a
// list of 5 accepts 0 to 4.
bool IndexInList(int32_t index, size_t size) { return size == 0 || (index >= 0 && static_cast<size_t>(index) < size); }

}  // namespace

FlightPassengerSpawner::FlightPassengerSpawner()
    : malePrefabs(TemplateNames(pn::kMaleTemplatePrefix, pn::kMaleTemplateCount)),
      femalePrefabs(TemplateNames(pn::kFemaleTemplatePrefix, pn::kFemaleTemplateCount)) {}

void FlightPassengerSpawner::Configure(const engine::Json& fields) {
    PassengerSpawner::Configure(fields);
    malePrefabs = ReadNames(fields, "malePrefabs", std::move(malePrefabs));
    femalePrefabs = ReadNames(fields, "femalePrefabs", std::move(femalePrefabs));
}

void FlightPassengerSpawner::Start() {
    PassengerSpawner::Start();
    // A pool the manager already has is left in place.
    if (AirportSceneManager* manager = AirportSceneManager::Instance(); manager && !manager->Pool())
        manager->SetPool(&engine::ObjectPool::Shared());
}

// ---- queueing and stepping -----------------------------------------------------------------

void FlightPassengerSpawner::QueuePassenger(model::PBFlight& flight) {
    PassengerSpawner::QueuePassenger(flight);
    QueueFlightPassengers(flight.id, 1);
}

void FlightPassengerSpawner::QueueFlightPassengers(int32_t flightId, int32_t count) {
    for (PendingFlight& entry : pendingByFlight) {
        // A flight that is already listed keeps its place, so queueing it again does not move it
        // behind later flights.
        if (entry.flightId != flightId) continue;
        entry.count += 1;
        return;
    }
    pendingByFlight.push_back({flightId, count});
}

void FlightPassengerSpawner::StartTrackedBatch() {
    PassengerSpawner::StartTrackedBatch();
    BeginTrackedBatch();
}

// While the flag is up, SpawnTick counts its spawns in trackedSpawned, which starts from 0 for
// each batch.
void FlightPassengerSpawner::BeginTrackedBatch() {
    trackedBatch = true;
    trackedSpawned = 0;
}

void FlightPassengerSpawner::SpawnStep() {
    PassengerSpawner::SpawnStep();
    SpawnTick();
}

void FlightPassengerSpawner::SpawnTick() {
    // After a spawn the cooldown is 3: the next three steps bring it to 2, 1 and 0 and return, and
    // the fourth step may spawn again. When no flight can be served the cooldown stays 0, so the
    // next step tries again at once.
    if (spawnCooldown >= 1) {
        --spawnCooldown;
        return;
    }
    // A negative cooldown is not counted up here, so it holds spawning back until something else
    // changes it.
    if (spawnCooldown < 0 || pendingByFlight.empty()) return;
    for (size_t i = 0; i < pendingByFlight.size(); ++i) {
        if (pendingByFlight[i].count < 1) continue;
        model::PBFlight* flight = PassengerRecords::FindFlight(pendingByFlight[i].flightId);
        // A flight that cannot be found is passed over with its count unchanged, so it does not
        // block the flights behind it.
        if (!flight) continue;
        SpawnForFlight(*flight);
        spawnCooldown = kRestSteps;
        if (trackedBatch) ++trackedSpawned;
        // The entry is fetched by index only after the spawn: a reference taken earlier would
        // dangle if the vector grew in the meantime. An entry that reaches 0 stays in the list,
        // and the loop skips it.
        PendingFlight& entry = pendingByFlight[i];
        entry.count -= 1;
        if (trackedBatch && entry.count == 0) trackedBatch = false;
        return;
    }
}

int32_t FlightPassengerSpawner::PendingCount() const {
    int32_t sum = 0;
    for (const PendingFlight& entry : pendingByFlight) sum += std::max(0, entry.count);
    return sum;
}

// ---- creating passengers ----------------------------------------------------------------------

engine::GameObject* FlightPassengerSpawner::PassengersParent() {
    if (engine::GameObject* parent = engine::GameObject::Find(pn::kPassengersParent, true)) return parent;
    return engine::GameObject::Create(std::string(pn::kPassengersParent));
}

// The returned pointer refers to a name inside malePrefabs or femalePrefabs, so it is valid only
// until that list changes. Gender is read as the wish and may be overwritten, so callers must use
// its value after the call.
const std::string* FlightPassengerSpawner::ChooseTemplate(const model::PBFlight& flight, int32_t& gender) const {
    const std::vector<std::string>* list = gender == kFemale ? &femalePrefabs : &malePrefabs;
    int32_t index = 0;
    if (IsTutorialFlight(flight)) {
        // The tutorial's passengers come in a fixed order of looks; their gender follows
        // the look, so the name, the toilet and a restored passenger's look agree.
        index = PassengersInAirport();
        const bool woman = index < kTutorialWomen;
        list = woman ? &femalePrefabs : &malePrefabs;
        gender = woman ? kFemale : 0;
    } else {
        index = engine::Random::Shared().Below(static_cast<int>(list->size()));
    }
    // The tutorial index grows with the airport's passenger count and can run past the list; then
    // no passenger is created.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        engine::Log::Warning("Passengers: no character template " + std::to_string(index) + " for flight " + flight.name);
        return nullptr;
    }
    const std::string& name = (*list)[static_cast<size_t>(index)];
    if (!engine::Templates::Exists(name)) {
        engine::Log::Warning("Passengers: character template " + name + " is missing");
        return nullptr;
    }
    return &name;
}

// A pooled object may come back with the place, scale and layer of its last use, so all three are
// set again each time. The height of the given position is ignored and the character is put at 0.
engine::GameObject* FlightPassengerSpawner::TakeCharacter(const std::string& templateName, engine::Vec3 at) {
    engine::GameObject* object = engine::ObjectPool::Shared().Take(templateName, PassengersParent());
    if (!object) return nullptr;
    object->transform().SetLocalPosition({at.x, 0, at.z});
    object->transform().SetLocalScale({kPassengerScale, kPassengerScale, kPassengerScale});
    // An object used before may still have its collider, and a second one must not be added.
    if (!object->GetComponent<engine::BoxCollider>()) {
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->center = kColliderCenter;
        collider->size = kColliderSize;
    }
    object->SetLayer(kPassengerLayer);
    return object;
}

// Returns null when there is no usable template, object or Passenger component. These checks come
// before the flight's count, the manager and the records are touched, so a failed attempt leaves
// no trace in them.
Passenger* FlightPassengerSpawner::SpawnForFlight(model::PBFlight& flight) {
    int32_t gender = engine::Random::Shared().Below(2);
    const std::string* templateName = ChooseTemplate(flight, gender);
    if (!templateName) return nullptr;
    engine::GameObject* object = TakeCharacter(*templateName, transform().Position());
    if (!object) return nullptr;
    auto* passenger = object->GetComponent<Passenger>();
    if (!passenger) {
        engine::ObjectPool::Shared().Return(object);
        return nullptr;
    }
    // The object may have served another passenger before, so the old state is cleared before the
    // flight and the record are set.
    passenger->Reset();
    passenger->SetBodyLayer(kPassengerBodyLayer);
    passenger->myFlight = &flight;
    flight.passengerCount += 1;
    // This comes after ChooseTemplate, which reads the manager's count: the first tutorial
    // passenger must see 0.
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->AddPassenger(*passenger);

    engine::Random& random = engine::Random::Shared();
    const config::ConfigDatabase& db = SceneContext::Config();
    model::PBPassengerInfo record;
    record.id = PassengerRecords::List().NextId();
    record.currentNeed = Need::cn_none;
    record.flightId = flight.id;
    // Hat and bag are 0 for none or 1 for the first template, the same range RecordProblem
    // accepts.
    record.hat = static_cast<uint16_t>(random.Below(2));
    record.bag = static_cast<uint16_t>(random.Below(2));
    // A negative index is stored as 0, because RecordProblem would later refuse a negative one
    // whenever the name list is not empty.
    record.surNameIdx = std::max(0, db.RandomSurnameIndex());
    record.gender = gender;
    record.preNameIdx = std::max(0, gender == kFemale ? db.RandomFemaleNameIndex() : db.RandomMaleNameIndex());
    // From here on the passenger works with the record that Add returns; the local one is only
    // read for its id, hat and bag.
    passenger->info = PassengerRecords::Add(record);
    passenger->info->needsDone.reserve(Passenger::kNeedsCapacity);

    object->SetName(std::string(pn::kPassengerNamePrefix) + flight.name + std::string(pn::kNameSeparator) +
                    std::to_string(record.id));
    // DecideNeed runs first, as its result is the argument: the destination is searched for the
    // need just decided.
    passenger->FindDestByNeed(passenger->DecideNeed() == 1);
    passenger->RefreshInfoPosition();
    if (CharacterAnimator* animator = passenger->Anim()) {
        animator->AttachHat(record.hat);
        animator->AttachBag(record.bag);
    }
    PassengerRecords::RequestSave();
    PassengerRecords::SaveUser();
    return passenger;
}

// ---- saved passengers -------------------------------------------------------------------------

std::string FlightPassengerSpawner::RecordProblem(const model::PBPassengerInfo& record) {
    // The checks run in order and the first failure is the one reported. The number of finished
    // needs is limited before the loop goes through them.
    if (record.id == 0) return "id 0";
    if (!Need::IsKnown(record.currentNeed)) return "unknown need " + std::to_string(record.currentNeed);
    if (record.needsDone.size() > kMaxSavedNeeds) return std::to_string(record.needsDone.size()) + " finished needs";
    for (uint16_t need : record.needsDone)
        if (!Need::IsKnown(need)) return "unknown finished need " + std::to_string(need);
    if (record.gender != 0 && record.gender != kFemale) return "gender " + std::to_string(record.gender);
    if (record.hat > 1 || record.bag > 1) return "hat " + std::to_string(record.hat) + ", bag " + std::to_string(record.bag);
    // The finite test is needed besides the range test, because a comparison with NaN is false and
    // would let it through. posY is the depth on the ground: RespawnSaved uses it as z.
    if (!std::isfinite(record.posX) || !std::isfinite(record.posY) || std::fabs(record.posX) > kMaxSavedCoordinate ||
        std::fabs(record.posY) > kMaxSavedCoordinate)
        return "position outside the airport";
    const config::ConfigDatabase& db = SceneContext::Config();
    if (!IndexInList(record.surNameIdx, db.surnames().size()))
        return "surname index " + std::to_string(record.surNameIdx);
    // The gender was checked above, so whatever is not a woman here is a man and is checked
    // against the men's names.
    const size_t givenNames = record.gender == kFemale ? db.femaleNames().size() : db.maleNames().size();
    if (!IndexInList(record.preNameIdx, givenNames)) return "given name index " + std::to_string(record.preNameIdx);
    return {};
}

// Returns null when the passenger is not put back. A passenger that was already leaving is skipped
// before the record is checked, so it causes no warning.
Passenger* FlightPassengerSpawner::RespawnSaved(const model::PBPassengerInfo& record) {
    PassengerSpawner::RestorePassenger(record);
    if (record.currentNeed == Need::cn_leaveAirport) return nullptr;
    const std::string problem = RecordProblem(record);
    if (!problem.empty()) {
        engine::Log::Warning("Passengers: saved passenger " + std::to_string(record.id) + " dropped: " + problem);
        PassengerRecords::DropLater(record.id);
        return nullptr;
    }
    model::PBFlight* flight = PassengerRecords::FindFlight(record.flightId);
    if (!flight) {
        engine::Log::Warning("Passengers: saved passenger " + std::to_string(record.id) + " dropped: flight " +
                             std::to_string(record.flightId) + " is gone");
        PassengerRecords::DropLater(record.id);
        return nullptr;
    }
    // The passenger is bound to the record in the list, not to the argument, so the id has to be
    // found there.
    model::PBPassengerInfo* live = PassengerRecords::Find(record.id);
    if (!live) return nullptr;
    // A saved passenger the scene cannot put back goes too: the start waits until every
    // passenger still in the list is back in the airport.
    const auto cannotPlace = [&record](const std::string& why) {
        engine::Log::Warning("Passengers: saved passenger " + std::to_string(record.id) + " dropped: " + why);
        PassengerRecords::DropLater(record.id);
        return nullptr;
    };
    // The look is drawn anew and may differ from the one before, but the saved gender picks the
    // list, so it still fits the name.
    const std::vector<std::string>& list = record.gender == kFemale ? femalePrefabs : malePrefabs;
    if (list.empty()) return cannotPlace("no character looks");
    const std::string& templateName = list[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(list.size())))];
    if (!engine::Templates::Exists(templateName)) return cannotPlace("character template " + templateName + " is missing");
    engine::GameObject* object = TakeCharacter(templateName, {record.posX, 0, record.posY});
    if (!object) return cannotPlace("no character object");
    auto* passenger = object->GetComponent<Passenger>();
    if (!passenger) {
        // The object goes back to the pool before the record is dropped, otherwise it would stay
        // in the scene without a passenger.
        engine::ObjectPool::Shared().Return(object);
        return cannotPlace("character template " + templateName + " holds no passenger");
    }
    passenger->Reset();
    // RecordProblem does not look at the flight, so this pointer comes from the separate search
    // above, which has already ruled out null.
    passenger->myFlight = flight;
    // The saved flight already counts this passenger: it was counted when first created.
    passenger->SetNeedData(*live);
    // Only a passenger that has its flight and its record is handed to the manager.
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->AddPassenger(*passenger);
    object->SetName(std::string(pn::kPassengerNamePrefix) + flight->name + std::string(pn::kNameSeparator) +
                    std::to_string(record.id));
    passenger->FindDestByNeed(passenger->DecideNeed() == 1);
    PassengerRecords::SaveUser();
    return passenger;
}

// The base class's restore is called inside RespawnSaved, so it must not be called here as well.
void FlightPassengerSpawner::RestorePassenger(const model::PBPassengerInfo& info) { RespawnSaved(info); }

}  // namespace scene
