#pragma once
// A moving walkway: a passenger steps on at one of its entrances and is carried to the
// exit with the same index over a fixed time. A conveyor needs at least one entrance,
// each with its exit; one without is refused when the scene is built.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/Facility.h"

namespace scene {

class ConveyorFacility : public Facility {
public:
    static constexpr std::string_view kTypeName = "ConveyorFacility";
    static constexpr float kDefaultMoveSeconds = 8.0f;

    std::vector<engine::Ref<engine::GameObject>> entrances;
    std::vector<engine::Ref<engine::GameObject>> exits;
    float moveDuration = kDefaultMoveSeconds;

    engine::GameObject* ReserveQueueSlot(int32_t index, MovingChar* passenger) override;
    int32_t FreeQueueIndex(const MovingChar* passenger) const override;
    void OnArrivedAtQueue(int32_t index, MovingChar* passenger) override;
    void InitFacility() override;
    // Entrances, each with an exit.
    bool IsUsable() const;
    bool Refused() const { return refused_; }

    // Fields (besides the facility's): "entrances", "exits" (child paths), "moveDuration".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ResolveEnds();

    engine::Json endFields_;
    bool refused_ = false;
};

}  // namespace scene
