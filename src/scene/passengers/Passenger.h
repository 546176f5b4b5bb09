#pragma once
// One passenger of a flight walking through the airport. It works through its chain of
// needs (enter the check-in hall, check in, pass security, wait for boarding, board, get
// on the plane, or leave), asks the scene manager for a facility that serves the current
// need, walks there, queues and is served, pays at check-in and at shops, now and then
// says something in a speech bubble, and leaves the scene when it boards or goes out.
// Every change of need is saved, so a restarted game puts the passenger back.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "scene/MovingChar.h"

namespace engine {
class GameObject;
}

namespace scene {

class CharacterAnimSet;
class CharacterAnimator;
class PathFindingMotor;

class Passenger : public MovingChar {
    // What every frame reads first, so that a crowd's step touches few cache lines.
    float goalTimer_ = 0;
    float wanderTimer_ = 0;
    bool caseSliding_ = false;

public:
    static constexpr std::string_view kTypeName = "Passenger";
    // Bubbles: at most one in the scene, shown this long (the bubble keeps itself above
    // its speaker).
    static constexpr float minTimeBetweenBubbles = 3.0f;
    static constexpr int32_t kBubbleChance = 30;
    // Small talk of this kind fits anywhere; a facility's own kind is its object type.
    static constexpr int32_t kTalkAnywhere = 20;
    // Delays before the next goal and before a wander walk.
    static constexpr float kGoalDelayWaiting = 0.2f;
    static constexpr float kGoalDelay = 0.01f;
    static constexpr float kWanderDelay = 0.5f;
    static constexpr float kWaitingWanderMin = 1.0f;
    static constexpr float kWaitingWanderMax = 3.0f;
    // Wander points stay inside the terminal.
    static constexpr float kWanderMaxX = 11.5f;
    static constexpr float kWanderMinZ = -46.0f;
    static constexpr float kWanderMaxZ = 46.0f;
    // The suitcase in the hand, and set down on the left of a seat.
    static constexpr engine::Vec3 kCaseInHand{0.25f, 0, 0.05f};
    static constexpr engine::Vec3 kCaseOnLeft{-0.4f, 0, 0.05f};
    static constexpr engine::Vec3 kCaseEuler{-90, 0, 0};
    // Room for a whole chain of finished needs, so finishing one does not touch the heap.
    static constexpr size_t kNeedsCapacity = 16;

    engine::Ref<CharacterAnimSet> anim;
    bool bPlayingSpecialAnim = false;
    bool bTryToPlaySpecialAnim = false;
    engine::Ref<engine::GameObject> destinationBuilding;
    std::string modelName;
    float timeSinceReady = 0;
    // The bubble widget while this passenger speaks.
    engine::Ref<engine::GameObject> bubble;
    bool bfirstBubbleChar = false;
    engine::Vec3 wanderDestPos;
    bool bAlreadyShowDialog = false;
    engine::Ref<engine::GameObject> bodyTrans;
    engine::Ref<engine::GameObject> caseTrans;
    bool bShowSuiteCase = false;
    bool bDebug = false;

    PathFindingMotor* Motor() const { return GetMotor(); }
    // The first animator of the animation set, or none.
    CharacterAnimator* Anim() const;

    // ---- life cycle ----
    void Reset();
    // Adopts a saved record (shared with the saved list).
    void SetNeedData(model::PBPassengerInfo& record);

    // ---- needs and destinations ----
    // 1 when the need changed, else 0.
    int32_t DecideNeed();
    void FindDestByNeed(bool needChanged) override;
    void DecideGoalAndMove() override;
    void PendingDecideGoal();
    void Move2ProcessorObjQueuePoint(Facility& facility, int32_t queueIndex);
    void Move2QueuePoint(int32_t queueIndex, engine::GameObject& point) override;
    void MoveToObject(engine::GameObject& object);
    void SetMoveTarget(engine::GameObject& object);
    void PrepareForWander();
    bool GoalPending() const { return goalTimer_ > 0; }
    bool WanderPending() const { return wanderTimer_ > 0; }

    // ---- service and goals ----
    void StartService(float duration, Facility& facility) override;
    void Go2ServiceEntrace(Facility& facility) override;
    void OnServiceDone(FacilityCategory category, const model::PBContainerObject* container) override;
    void OnCurrentGoalFinished(bool wait) override;
    void OnJustArrived() override;
    void RemoveFromExistingPassengers(bool forceLeave) override;
    void Hide();
    void OnToiletGo2SitCompleted() override;
    void OnToiletGo2EntranceCompleted() override;

    // ---- suitcase, animation, speed ----
    void ModifySuiteCasePos(bool placeLeft) override;
    void ResetSuiteCasePos() override;
    void OnCaseDoneCheck();
    bool CaseSliding() const { return caseSliding_; }
    void PlayMoveAnim() override;
    void PlayIdleAnim() override;
    void PlaySitAnim() override;
    void PlayServiceAnim(int32_t animType) override;
    void SetBodyLayer(int layer);
    void AdjustSpeed4TimeScale() override;

    // ---- bubbles and taps ----
    void ShowDialog(std::string_view text);
    void HideDialogBubble();
    // The player tapped the passenger.
    void OnTap();
    static Passenger* BubbleOwner();
    static bool AnyBubbleVisible();
    static float TimeSinceLastBubble() { return timeSinceLastBubble_; }
    static bool AnyBubbleChar() { return bAnyBubbleChar_; }
    // Forgets the scene-wide bubble state (a new scene, tests).
    static void ResetShared();

    // Fields: "body" and "suitcase" (child paths), "speed".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    FacilityCategory WaitingCategory() const override;
    bool HasShopFor() const override;

private:
    void Initialize();
    void RollSuitcase();
    void OnNeedChange();
    bool NeedDone(uint16_t need) const;
    int32_t FlightStatus() const;
    FacilityCategory ChooseWaitingCategory() const;
    void DecideDialogText(FacilityCategory category, const model::PBContainerObject* container);
    std::string_view GetRandomTalk(int32_t kind) const;
    void StepTimers(float dt);
    void StepCaseSlide(float dt);
    void CancelPending();
    void ShopIncome(const model::PBContainerObject* container);
    void TicketIncome();

    std::string bodyPath_;
    std::string casePath_;
    engine::Vec3 caseFrom_, caseTo_;
    float caseElapsed_ = 0;
    float caseDuration_ = 0;

    // The one bubble widget the passengers share (only one is ever shown), made from the
    // bubble template the first time a passenger speaks.
    static inline engine::Ref<engine::GameObject> sharedBubble_;
    static inline engine::Ref<engine::GameObject> currentBubble_;
    static inline engine::Ref<Passenger> bubbleOwner_;
    static inline bool bAnyBubbleVisible_ = false;
    static inline float timeSinceLastBubble_ = 0;
    static inline bool bAnyBubbleChar_ = false;
};

}  // namespace scene
