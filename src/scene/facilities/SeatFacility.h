#pragma once
// A row of seats where passengers sit and wait: each passenger walks to its seat's
// approach point, then sits on the seat facing the way it came, its suitcase on the
// seat's side. A seat is held until the passenger is called away.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/Facility.h"

namespace scene {

class SeatFacility : public Facility {
public:
    static constexpr std::string_view kTypeName = "SeatFacility";
    // The frame the main HUD's airport button opens.
    static constexpr int32_t kBuildListFrameId = 29;

    std::vector<engine::Ref<engine::GameObject>> sitPlaces;
    std::vector<engine::Ref<engine::GameObject>> entrance2SitPlances;
    std::vector<bool> sitPlaceOccupied;
    std::vector<bool> sitPlaceSuiteCaseLeft;
    std::vector<engine::Ref<MovingChar>> peoplesInService;

    void DoClick() override;
    engine::GameObject* ReserveQueueSlot(int32_t index, MovingChar* passenger) override;
    int32_t FreeQueueIndex(const MovingChar* passenger) const override;
    void ReleasePassenger(const MovingChar* passenger) override;
    void OnArrivedAtQueue(int32_t index, MovingChar* passenger) override;
    bool SeatEntrancePoint(engine::Vec3& position) const override;
    void InitFacility() override;

    // Fields (besides the facility's): "seats", "seatEntrances" (child paths) and
    // "suitcaseLeft" (flags by seat).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ResolveSeats();

    engine::Json seatFields_;
};

}  // namespace scene
