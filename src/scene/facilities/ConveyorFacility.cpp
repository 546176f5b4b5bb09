#include "scene/facilities/ConveyorFacility.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/facilities/FacilityFields.h"

namespace scene {

void ConveyorFacility::Configure(const engine::Json& fields) {
    Facility::Configure(fields);
    moveDuration = engine::json::GetFloat(fields, "moveDuration", moveDuration);
    endFields_ = fields;
}

void ConveyorFacility::Awake() {
    Facility::Awake();
    ResolveEnds();
}

void ConveyorFacility::ResolveEnds() {
    if (endFields_.is_null()) return;
    entrances = facility_fields::Children(gameObject(), endFields_, "entrances");
    exits = facility_fields::Children(gameObject(), endFields_, "exits");
    endFields_ = nullptr;
}

bool ConveyorFacility::IsUsable() const { return !refused_ && !entrances.empty() && exits.size() >= entrances.size(); }

void ConveyorFacility::InitFacility() {
    ResolveEnds();
    Facility::InitFacility();
    if (bLocked || IsUsable()) return;
    // Passengers would draw an entrance from an empty range, or ride to no exit.
    refused_ = true;
    engine::Log::Error("Conveyor " + gameObject().Name() + " refused: " + std::to_string(entrances.size()) +
                       " entrances, " + std::to_string(exits.size()) + " exits");
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->UnregisterFacility(*this);
}

engine::GameObject* ConveyorFacility::ReserveQueueSlot(int32_t index, MovingChar* passenger) {
    (void)passenger;
    ResolveEnds();
    if (!IsUsable() || index < 0 || static_cast<size_t>(index) >= entrances.size()) return nullptr;
    return entrances[static_cast<size_t>(index)].Get();
}

int32_t ConveyorFacility::FreeQueueIndex(const MovingChar* passenger) const {
    (void)passenger;
    if (!IsUsable()) return -1;
    return engine::Random::Shared().Below(static_cast<int>(entrances.size()));
}

void ConveyorFacility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    if (!passenger || index < 0 || static_cast<size_t>(index) >= entrances.size() ||
        static_cast<size_t>(index) >= exits.size())
        return;
    engine::GameObject* entrance = entrances[static_cast<size_t>(index)].Get();
    engine::GameObject* out = exits[static_cast<size_t>(index)].Get();
    if (!entrance || !out) return;
    passenger->ChangeForward(entrance->transform().Forward());
    passenger->peopleInServiceStatusTime = 0;
    passenger->TweenTo(out->transform().Position(), moveDuration);
    passenger->ChangeStatus(CharStatus::leavingService);
    passenger->bAlreadyConvey = true;
}

}  // namespace scene
