#pragma once
// A point where passengers enter the airport for the flights of one gate. The scene
// manager keeps the spawners by the gate index they feed, queues a flight's passengers
// on them, steps them once per game minute and asks the first one to put saved
// passengers back. Creating the passengers themselves is the spawning logic's part:
// it overrides the virtual steps, which here only count what was asked of them.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace model {
class PBFlight;
struct PBPassengerInfo;
}  // namespace model

namespace scene {

class PassengerSpawner : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PassengerSpawner";

    // The gate index whose flights this spawner feeds.
    int32_t checkInDestIdx = 0;

    // One passenger of the flight waits to be created here.
    virtual void QueuePassenger(model::PBFlight& flight);
    // One game minute: creates the next waiting passenger, if any.
    virtual void SpawnStep() { ++spawnSteps_; }
    // Starts counting the passengers of a new batch.
    virtual void StartTrackedBatch() { ++batches_; }
    // Recreates a saved passenger. May throw; the saved list reports it.
    virtual void RestorePassenger(const model::PBPassengerInfo& info);

    int32_t QueuedCount() const { return queued_; }
    int32_t SpawnSteps() const { return spawnSteps_; }
    int32_t Batches() const { return batches_; }
    int32_t Restored() const { return restored_; }

    // Fields: "checkInDestIdx".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int32_t queued_ = 0;
    int32_t spawnSteps_ = 0;
    int32_t batches_ = 0;
    int32_t restored_ = 0;
};

}  // namespace scene
