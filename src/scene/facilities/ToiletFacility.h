#pragma once
// A block of toilet cabins. The queue index is a cabin number; a cabin takes one
// passenger of its gender (when the block checks genders): the door opens, the passenger
// slides in, the door closes behind a privacy mosaic for the service time, then the
// passenger slides back out to where it stood. The upgrade children set how many cabins
// are open; the others are hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/Facility.h"

namespace engine {
class TweenRotation;
}

namespace scene {

struct Carbin {
    int32_t gender = 0;
    // Used facing the other way, seated.
    bool bCarbin = false;
    engine::Ref<engine::GameObject> trans;
    engine::Ref<engine::GameObject> sitPlace;
    engine::Ref<engine::GameObject> entrance;
    bool bOccupied = false;
    engine::Ref<MovingChar> peoplesInService;
    engine::Ref<WorldProgressBar> pbar;
    engine::Ref<engine::GameObject> mosaic;
    engine::Ref<engine::TweenRotation> tr_door;
};

class ToiletFacility : public Facility {
public:
    static constexpr std::string_view kTypeName = "ToiletFacility";
    static constexpr float kDefaultBarOffset = 2.0f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr engine::Vec3 kMosaicEuler{45, 135, 0};
    static constexpr int32_t kSeatedAnim = 2;
    static constexpr int32_t kStandingAnim = 0;

    std::vector<Carbin> carbinList;
    int32_t countEffectType = 0;
    bool bCheckGender = true;
    float pbarOffsetY = kDefaultBarOffset;
    std::string mosaicPrefab;
    int32_t cabinCount = 0;

    void InitFacility() override;
    void ApplyUpgrades() override;
    void ServiceStep() override;
    void DoClick() override;
    int32_t FreeQueueIndex(const MovingChar* passenger) const override;
    engine::GameObject* ReserveQueueSlot(int32_t index, MovingChar* passenger) override;
    void ReleasePassenger(const MovingChar* passenger) override;
    void OnArrivedAtQueue(int32_t index, MovingChar* passenger) override;
    bool SeatEntrancePoint(engine::Vec3& position) const override;

    // The two slides of a visit ended (the passenger forwards them).
    void OnToiletGo2SitCompleted(MovingChar* people);
    void OnToiletGo2EntranceCompleted(MovingChar* people);

    void ReadCabinCount();
    void ShowCabins();
    // The cabin the passenger holds, or none.
    Carbin* CabinOf(const MovingChar* passenger);

    // Fields (besides the facility's): "cabins" (a list of {"root", "entrance" (child
    // paths), "gender", "seated"}), "countEffectType", "checkGender", "pbarOffsetY",
    // "mosaic" (template name).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ResolveCabins();
    void SetUpCabin(Carbin& cabin);
    int32_t OpenCabins() const;

    engine::Json cabinFields_;
};

}  // namespace scene
