#pragma once
// The spawning logic of a passenger entrance: it turns the flights queued on it into
// walking passengers, one every fourth game minute in the order the flights were
// first queued, and puts saved passengers back at their saved place and need. A saved
// record is checked field by field before it is used; a bad one, or one whose flight is
// gone, is dropped from the saved list with a log line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "scene/PassengerSpawner.h"

namespace engine {
class GameObject;
}
namespace model {
class PBFlight;
struct PBPassengerInfo;
}  // namespace model

namespace scene {

class Passenger;

class FlightPassengerSpawner : public PassengerSpawner {
public:
    static constexpr int32_t kRestSteps = 3;
    static constexpr float kPassengerScale = 1.3f;
    static constexpr int kPassengerLayer = 9;
    static constexpr int kPassengerBodyLayer = 6;
    // Saved positions farther out than this are not the airport's.
    static constexpr float kMaxSavedCoordinate = 1000.0f;
    // Longest saved chain of finished needs (the whole chain has fewer than ten).
    static constexpr size_t kMaxSavedNeeds = 64;

    struct PendingFlight {
        int32_t flightId = 0;
        int32_t count = 0;
    };

    FlightPassengerSpawner();

    std::vector<std::string> peoplePrefabsTest;
    std::vector<std::string> malePrefabs;
    std::vector<std::string> femalePrefabs;
    // In the order the flights were first queued.
    std::vector<PendingFlight> pendingByFlight;
    int32_t spawnCooldown = 0;
    bool trackedBatch = false;
    int32_t trackedSpawned = 0;

    void QueueFlightPassengers(int32_t flightId, int32_t count);
    void BeginTrackedBatch();
    void SpawnTick();
    Passenger* SpawnForFlight(model::PBFlight& flight);
    Passenger* RespawnSaved(const model::PBPassengerInfo& record);
    // Passengers still to create, over every flight.
    int32_t PendingCount() const;
    // Why a saved record cannot be used, or empty when it can (its flight is checked
    // apart).
    static std::string RecordProblem(const model::PBPassengerInfo& record);

    // The scene manager's calls.
    void QueuePassenger(model::PBFlight& flight) override;
    void SpawnStep() override;
    void StartTrackedBatch() override;
    void RestorePassenger(const model::PBPassengerInfo& info) override;

    // Fields: "checkInDestIdx", "malePrefabs", "femalePrefabs" (template names; the
    // game's character templates when absent).
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;

private:
    const std::string* ChooseTemplate(const model::PBFlight& flight, int32_t& gender) const;
    engine::GameObject* TakeCharacter(const std::string& templateName, engine::Vec3 at);
    static engine::GameObject* PassengersParent();
};

}  // namespace scene
