#pragma once
// A placed airport object that passengers use (entrance, check-in desk, security desk,
// boarding desk and point, bench, shop, conveyor, exit). It owns the row of queue
// places in front of it, serves one passenger at a time for its service time, shows a
// progress bar over the service point, a money popup, a speech bubble now and then and
// a rotating name label, and a build label while it is a buildable placeholder. Its
// upgrades (the children of its placed-object record) set the usable queue places, the
// service time and the visible models. The scene manager creates and registers
// facilities; passengers call the queue operations.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/FacilityCategory.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
namespace config {
struct ObjectConfig;
struct ObjectLevelConfig;
}  // namespace config
namespace model {
class PBContainerObject;
class PBFlight;
}  // namespace model

namespace scene {

class MovingChar;
class GridBlocker;
class ProductionLabel;
class WorldProgressBar;
class WorldTextLabel;

struct FacilityQueueSlot {
    int32_t QueueSlotIndex = 0;
    bool reserved = false;
    engine::Ref<MovingChar> occupant;
    engine::Ref<engine::GameObject> pointObject;
    bool arrived = false;

    void Clear() {
        reserved = false;
        occupant.Reset();
        arrived = false;
    }
};

class Facility : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "Facility";
    static constexpr float kDefaultServiceSeconds = 3.0f;
    static constexpr float kLabelInterval = 2.0f;
    static constexpr float kBubbleSeconds = 3.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kWidgetHeight = 2.0f;
    static constexpr float kStillWalkingDistance = 1.0f;
    static constexpr float kClickDelay = 0.2f;
    static constexpr float kRecentUiClickSeconds = 0.5f;
    static constexpr float kTapZoomSize = 5.0f;
    static constexpr int32_t kBubbleChance = 30;
    // Effect kinds of upgrade children.
    static constexpr int32_t kEffectQueueCapacity = 1;
    static constexpr int32_t kEffectServiceTime = 2;

    // ---- set in the scene (template fields) ----
    FacilityCategory category = FacilityCategory::none;
    bool takeNoTime = false;
    engine::Ref<engine::GameObject> entrance;
    std::vector<engine::Ref<engine::GameObject>> exit;
    std::vector<engine::Ref<engine::GameObject>> queuePoint;
    std::vector<engine::Ref<engine::GameObject>> childrenObjs1;
    std::vector<engine::Ref<engine::GameObject>> childrenObjs2;
    std::vector<engine::Ref<engine::GameObject>> suiteCasePlaceHolders;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::MeshRenderer> tm;

    // ---- state ----
    bool bLocked = false;
    bool bCanBuild = false;
    model::PBContainerObject* container = nullptr;  // owned by the company
    int32_t queueCapacity = 0;  // counts once an upgrade sets it (SetQueueCapacity)
    float serviceDuration = kDefaultServiceSeconds;
    float serviceTimeReduction = 0;
    std::vector<FacilityQueueSlot> queueSlots;
    engine::Ref<MovingChar> servedPassenger;
    engine::Vec3 serviceFacing;
    std::vector<std::string> labelTexts;
    float labelTimer = 0;
    float labelInterval = kLabelInterval;
    int32_t labelIndex = 0;
    float bubbleTimer = 0;
    float bubbleDuration = kBubbleSeconds;
    int32_t serviceState = 0;  // 0 idle, 1 passenger walking in, 2 serving, 3 leaving

    // ---- configuration and records ----
    const config::ObjectConfig* GetObjectConfig() const { return objectConfig_; }
    const config::ObjectLevelConfig* GetLevelConfig() const { return levelConfig_; }
    model::PBContainerObject* GetContainer() const { return container; }
    GridBlocker* GetGridBlocker() const { return gridBlocker_.Get(); }
    void SetObjectConfig(const config::ObjectConfig* c) { objectConfig_ = c; }
    void SetLevelConfig(const config::ObjectLevelConfig* c) { levelConfig_ = c; }
    void SetContainer(model::PBContainerObject* c);
    bool IsRouteBound() const { return IsRouteBoundCategory(category); }
    int32_t QueueCapacityNow() const;
    void SetQueueCapacity(int32_t capacity) {
        queueCapacity = capacity;
        queueCapacitySet_ = true;
    }
    float GetServiceDuration() const { return serviceDuration; }
    // Entrance position, or the facility's own when it has none.
    engine::Vec3 EntrancePosition() const;

    // ---- queue (passengers) ----
    virtual int32_t FreeQueueIndex(const MovingChar* passenger) const;
    virtual engine::GameObject* ReserveQueueSlot(int32_t index, MovingChar* passenger);
    virtual void OnArrivedAtQueue(int32_t index, MovingChar* passenger);
    virtual void ReleasePassenger(const MovingChar* passenger);
    const FacilityQueueSlot* GetQueueSlot(int32_t index) const;
    bool AnyArrived() const;

    // ---- service ----
    virtual void ServiceStep();
    bool CanServe() const;
    void SetServiceState(int32_t newState);

    // Where a waiting passenger stands by a seating facility; false for other kinds.
    virtual bool SeatEntrancePoint(engine::Vec3& position) const {
        (void)position;
        return false;
    }

    // ---- upgrades and set-up ----
    virtual void InitFacility();
    virtual void ApplyUpgrades();
    virtual void ShowUpgradeChild(int32_t childType, int32_t level, bool withEffect);
    void ShowQueueMarkers(bool on);

    // ---- labels and widgets ----
    void RefreshLabelTexts();
    void RotateLabelText(float dt);
    void CreateBuildInfo();
    void RefreshBuildText();
    void RemoveBuildText();
    bool HasBuildText() const { return static_cast<bool>(buildLabel_); }
    engine::GameObject* BuildLabel() const { return buildLabel_.Get(); }
    void ShowGetMoney(int32_t amount);
    void ShowDialog(std::string_view text);
    void HideBubble();
    void ShowProgressBar(bool on);
    WorldProgressBar* ProgressBar() const { return progressBar_.Get(); }
    engine::GameObject* Bubble() const { return bubble_.Get(); }
    engine::GameObject* MoneyPopup() const { return moneyPopup_.Get(); }

    // ---- notices from the scene manager ----
    void OnFlightStatusForFacility(const model::PBFlight& flight);
    void OnRouteFlightsChanged() { RefreshLabelTexts(); }
    void OnRouteAssignedToFacility() { RefreshLabelTexts(); }

    // ---- taps ----
    void RequestClick();
    virtual void DoClick();

    // Fields: "category" (number), "takeNoTime", "entrance" (child path), "exit",
    // "queuePoints", "children1", "children2", "suitcasePlaces" (lists of child paths),
    // "lockedGroup", "label" (child path of the name label), "serviceDuration".
    void Configure(const engine::Json& fields) override;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ServeNext();
    void BeginService(MovingChar* passenger);
    void StepForward(int32_t index, MovingChar* passenger);
    // The effect of a newly built upgrade child at a point.
    void PlayNewChildEffect(engine::Vec3 position);

private:
    void ResolveChildren();
    void CreatePBar();
    engine::Vec3 WidgetPosition() const;
    void OpenBuildFrame();
    void OpenDetailFrame();
    bool UiBlocksTap() const;

    const config::ObjectConfig* objectConfig_ = nullptr;
    const config::ObjectLevelConfig* levelConfig_ = nullptr;
    engine::Ref<GridBlocker> gridBlocker_;
    engine::Ref<engine::GameObject> buildLabel_;
    engine::Ref<WorldProgressBar> progressBar_;
    // On the progress bar: the fill while serving, facing the camera.
    engine::Ref<ProductionLabel> productionLabel_;
    // The money popup and the speech bubble, built when first missing.
    engine::GameObject* MoneyPopupObject();
    engine::GameObject* BubbleObject();
    void PrepareWidgets();

    engine::Ref<engine::GameObject> moneyPopup_;
    engine::Ref<engine::GameObject> bubble_;
    engine::Json pendingFields_;  // child paths, resolved when the object wakes
    float configuredServiceSeconds_ = kDefaultServiceSeconds;
    bool queueCapacitySet_ = false;
};

}  // namespace scene
