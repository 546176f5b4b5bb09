#pragma once
// One character walking through the airport scene, as the scene manager, the
// facilities and the movers see it: its saved record and flight, its status and current
// need, the facility it is heading to, and the steps those callers drive (queue walks,
// service, goal ends, arrival). The passenger logic (needs, destinations, bubbles)
// overrides the virtual steps; the defaults here only keep the shared state consistent.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/FacilityCategory.h"
#include "scene/movement/SlideEnd.h"

namespace engine {
class GameObject;
}
namespace model {
class PBFlight;
class PBContainerObject;
struct PBPassengerInfo;
}  // namespace model

namespace scene {

class Facility;
class PathFindingMotor;

struct CharStatus {
    static constexpr int32_t idle = 0;
    static constexpr int32_t moving = 1;
    static constexpr int32_t wandering = 2;
    static constexpr int32_t waiting = 3;
    static constexpr int32_t inQueue = 4;
    static constexpr int32_t inSerivce = 5;
    static constexpr int32_t leavingService = 6;
};

class MovingChar : public engine::Behaviour {
public:
    static constexpr float kDefaultSpeed = 3.0f;

    float defaultSpeed = kDefaultSpeed;
    model::PBPassengerInfo* info = nullptr;  // owned by the saved passenger list
    model::PBFlight* myFlight = nullptr;     // owned by the company
    int32_t status = CharStatus::idle;
    float peopleInServiceStatusTime = 0;
    uint16_t currentNeed = 0;
    std::vector<uint16_t> needsDone;
    engine::Ref<Facility> currentDestObj;
    int32_t currentDestObjQueueIdx = 0;
    bool bMovingByTween = false;
    bool bWandering = false;
    bool bCamTraceTarget = false;
    // Set by the facilities that serve in their own way: a conveyor ride was taken, the
    // place the passenger stood before a toilet visit, and the animation kind to play
    // during a service instead of the facility's own (-1: none).
    bool bAlreadyShopped = false;
    bool bAlreadyConvey = false;
    engine::Vec3 lastPosBeforeUseToilet;
    int32_t specialServiceAnim = -1;

    Facility* CurrentDestObj() const { return currentDestObj.Get(); }
    bool MovingByTween() const { return bMovingByTween; }
    // The motor on the same object, or null.
    PathFindingMotor* GetMotor() const;

    void ChangeStatus(int32_t newStatus) { status = newStatus; }
    // Faces the direction (flattened is not implied); a direction shorter than 1e-5
    // leaves the facing as it is.
    void ChangeForward(engine::Vec3 direction);
    bool CanChangeNeed() const { return status != CharStatus::inSerivce && status != CharStatus::leavingService; }
    bool Ready2AcceptInformOfFlightStatusChange() const;
    void StopWander() { bWandering = false; }
    bool IsWandering() const { return bWandering; }
    // Copies the world x and z into the saved record.
    void RefreshInfoPosition();
    // The same with the world position already known.
    void RefreshInfoPosition(engine::Vec3 position);
    // The facility category that serves the current need. The waiting need has its own
    // rule and the shop need falls back to none without a shop; the passenger logic
    // answers those by overriding WaitingCategory and HasShopFor.
    FacilityCategory GetFacilityType4CurrentNeed() const;

    // Slides the character with its motor (the facility's service moves). The end of the
    // slide is reported through `end`: OnMoveByTweenCompleted, or one of the toilet steps.
    void TweenTo(engine::Vec3 position, float duration, SlideEnd end = SlideEnd::MoveByTween);
    void TweenAlongPath(const std::vector<engine::Vec3>& points, float duration);

    // ---- steps driven by facilities, the scene manager and the motor ----
    // Walks to a queue place of the current destination.
    virtual void Move2QueuePoint(int32_t queueIndex, engine::GameObject& point);
    virtual void Go2ServiceEntrace(Facility& facility) { (void)facility; }
    virtual void StartService(float duration, Facility& facility);
    virtual void OnServiceDone(FacilityCategory category, const model::PBContainerObject* container) {
        (void)category;
        (void)container;
    }
    virtual void OnCurrentGoalFinished(bool wait);
    virtual void FindDestByNeed(bool needChanged) { (void)needChanged; }
    virtual void DecideGoalAndMove() { FindDestByNeed(false); }
    virtual void RemoveFromExistingPassengers(bool forceLeave) { (void)forceLeave; }
    virtual void AdjustSpeed4TimeScale();
    virtual void OnJustArrived() {}
    virtual void OnMoveByTweenCompleted();
    // Reports the end of a slide by its kind.
    void OnSlideEnded(SlideEnd end);
    virtual void PlayMoveAnim() {}
    virtual void PlayIdleAnim() {}
    virtual void PlaySitAnim() {}
    // An animation kind of the facility configuration (0 stop, 1 walk, 2 sit, others the
    // facility's own).
    virtual void PlayServiceAnim(int32_t animType) { (void)animType; }
    // Where the suitcase goes while the passenger sits: on its left, or back in its hand.
    virtual void ModifySuiteCasePos(bool placeLeft) { (void)placeLeft; }
    virtual void ResetSuiteCasePos() {}
    // The two slides of a toilet visit ended (into the cabin, back to its entrance).
    virtual void OnToiletGo2SitCompleted() {}
    virtual void OnToiletGo2EntranceCompleted() {}

protected:
    // While in service, the service time grows with the game's speed (not while paused).
    void Update() override;
    virtual FacilityCategory WaitingCategory() const { return FacilityCategory::boardingDeskPoint; }
    virtual bool HasShopFor() const { return false; }
};

}  // namespace scene
