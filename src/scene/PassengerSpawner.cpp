/*
 * Counts the passengers asked of it and stays registered with the scene manager from Start until
 * OnDestroy.
 */
#include "scene/PassengerSpawner.h"

#include "scene/AirportSceneManager.h"

namespace scene {

void PassengerSpawner::Configure(const engine::Json& fields) {
    // Without the field, the value already set is kept, 0 by default.
    checkInDestIdx = engine::json::GetInt(fields, "checkInDestIdx", checkInDestIdx);
}

void PassengerSpawner::QueuePassenger(model::PBFlight& flight) {
    (void)flight;
    ++queued_;
}

void PassengerSpawner::RestorePassenger(const model::PBPassengerInfo& info) {
    (void)info;
    ++restored_;
}

void PassengerSpawner::Start() {
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RegisterSpawner(*this);
}

// The manager may already be gone at teardown, hence the null check.
void PassengerSpawner::OnDestroy() {
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->UnregisterSpawner(*this);
}

}  // namespace scene
