#pragma once
// A facility that serves several passengers at once on seats: benches, cafés and the
// shops whose customers stand or sit at tables or shelves. The queue index is a seat
// number; each seat serves its passenger for the facility's service time with its own
// progress bar. The upgrade children set how many tables stand, two seats to a table.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/Facility.h"

namespace scene {

class SeatingFacility : public Facility {
public:
    static constexpr std::string_view kTypeName = "SeatingFacility";
    static constexpr float kDefaultBarOffset = 1.0f;
    static constexpr int32_t kSeatsPerTable = 2;
    static constexpr int32_t kGuideSpeaker = 90001;

    std::vector<engine::Ref<engine::GameObject>> sitPlaces;
    std::vector<engine::Ref<engine::GameObject>> entrance2SitPlances;
    std::vector<bool> sitPlaceOccupied;
    std::vector<bool> sitPlaceSuiteCaseLeft;
    std::vector<engine::Ref<MovingChar>> peoplesInService;
    std::vector<engine::Ref<WorldProgressBar>> seatProgressBars;
    std::vector<engine::Ref<engine::GameObject>> tables;
    int32_t countEffectType = 0;
    float pbarOffsetY = kDefaultBarOffset;
    int32_t tableCount = 0;
    int32_t seatCount = 0;

    void InitFacility() override;
    void ApplyUpgrades() override;
    void ServiceStep() override;
    void DoClick() override;
    int32_t FreeQueueIndex(const MovingChar* passenger) const override;
    engine::GameObject* ReserveQueueSlot(int32_t index, MovingChar* passenger) override;
    void ReleasePassenger(const MovingChar* passenger) override;
    void ShowUpgradeChild(int32_t childType, int32_t level, bool withEffect) override;
    void OnArrivedAtQueue(int32_t index, MovingChar* passenger) override;
    bool SeatEntrancePoint(engine::Vec3& position) const override;

    void ReadTableCount();
    void ShowTables(bool withEffect);
    // The seat the passenger holds, or -1.
    int32_t SeatOf(const MovingChar* passenger) const;

    // Fields (besides the facility's): "seats", "seatEntrances", "tables" (child paths),
    // "suitcaseLeft" (flags by seat), "countEffectType", "pbarOffsetY".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ResolveSeats();
    void FreeSeat(size_t seat);

    engine::Json seatFields_;
};

// A tap on a seating or toilet facility: the facility's own tap, except that it needs a
// company past level 1 even while a guide step runs, and a tap taken by a UI widget is
// logged with the widget's name. True when the facility's tap should go on.
bool AcceptSeatingTap();
// When the passenger is the camera's target while the first passengers' guide is not
// done, the camera stops following it and the guide's seat line is shown; reading the
// line to its end completes that guide.
void TellGuideAboutSeat(const MovingChar& passenger, int32_t guideId);

}  // namespace scene
