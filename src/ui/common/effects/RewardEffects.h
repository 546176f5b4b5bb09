#pragma once
// The part of UIUtil with the reward fly-ins and the other one-shot effects: icons that
// fly from where a reward came from to the counter that receives it (never more than 20
// whatever the amount), a widget sent flying to a point, the new-item notification, the
// pattern icon of the plate game, the city investment icon, the money label of the city
// board, fireworks, attached effects; and the coordinates they share (UI coordinates:
// local coordinates under the UI root, (0, 0) at the screen centre, the root's manual
// height tall).
//
//   UIUtil::ShowGetRewardVfx(RewardEffects::kCoins, amount, UIUtil::GetWidgetUIPosition(button), false);
//   UIUtil::ShowUnlockNotification(kind, count);
//
// Every effect is a task of its own that loads what it needs and builds the effect; the
// caller never waits. A missing template, target, root or camera shows nothing more.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "config/WorldRecords.h"
#include "engine/base/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class Widget;
}  // namespace engine

namespace ui {

class FlyToTarget;

// What the notification frame shows: the records of the items just gained. The frame
// implements it; ShowUnlockNotification finds it by the frame id.
class UnlockNotificationList {
public:
    // Posted when the popup closes, to the screen it covered: the pair game when that is
    // open, otherwise the sign-in board when that is open.
    static constexpr std::string_view kPairGamePopupClosedMsg = "PairGamePopupClosedMsg";
    static constexpr std::string_view kRewardClaimPopupClosedMsg = "RewardClaimPopupClosedMsg";

    virtual ~UnlockNotificationList() = default;
    virtual std::vector<config::UnlockConfig>& Entries() = 0;
};

class RewardEffects {
public:
    // Reward effect kinds.
    static constexpr int32_t kCoins = 1;
    static constexpr int32_t kMana = 2;
    static constexpr int32_t kEnergy = 3;
    static constexpr int32_t kTaskTickets = 9;
    static constexpr int32_t kFlipTickets = 1102;
    static constexpr int32_t kMaxRewardIcons = 20;

    // Layers the UI camera draws: flying reward icons, and flying UI elements.
    static constexpr int kRewardIconLayer = 8;
    static constexpr int kFlyingUiLayer = 25;

    // Fixed names (they match the game's templates).
    static constexpr std::string_view kPosIndicatorName = "PosIndicator";
    static constexpr std::string_view kCityBoardCameraName = "CityBoardCamera";
    static constexpr std::string_view kFireworksName = "Fireworks";
    static constexpr std::string_view kFireworksChild = "Effect";
    // The fireworks object's template; it is made under the UI root when first needed.
    static constexpr std::string_view kFireworksTemplate = "vfx_fireworks";
    static constexpr std::string_view kMoneyLabelName = "MoneyLabel";
    static constexpr std::string_view kRewardBarPrefix = "EmptyFrame/ResBar/";
    static constexpr std::string_view kCoinTarget = "Cash/Icon";
    static constexpr std::string_view kManaTarget = "Diamonds/Icon";
    static constexpr std::string_view kSceneEnergyTarget = "MainHudFrame/Energy/Icon";
    static constexpr std::string_view kMapEnergyTarget = "CityBoardFrame/Energy/Icon";
    static constexpr std::string_view kTaskTicketTarget = "TaskTicketFrame/Ticket/Icon";
    static constexpr std::string_view kFlipTicketTarget = "FlipBoardFrame/Ticket/Icon";
    static constexpr std::string_view kPatternTarget = "PairGameFrame/PatternBar/Target";
    static constexpr std::string_view kCoinIcon = "vfx_reward_coin";
    static constexpr std::string_view kManaIcon = "vfx_reward_mana";
    static constexpr std::string_view kEnergyIcon = "vfx_reward_energy";
    static constexpr std::string_view kTicketIconPrefix = "vfx_reward_ticket_";
    static constexpr std::string_view kFlipTicketIcon = "vfx_reward_flip_ticket";
    static constexpr std::string_view kPatternIcon = "vfx_pattern_icon";
    static constexpr std::string_view kCityInvestIcon = "vfx_city_invest_icon";
    static constexpr std::string_view kMoneyLabelTemplate = "vfx_money_label";
    static constexpr std::string_view kMoneyEffectTemplate = "vfx_money_effect";
    static constexpr std::string_view kAttributeEffectTemplate = "vfx_attribute_change";
    static constexpr std::string_view kLightEffectTemplate = "vfx_light";
    static constexpr std::string_view kUnlockCaptionKey = "UnlockNoticeCaption";

    // The variant of the task-ticket event's tickets (its icon is the prefix and this
    // number); set by the event's screen.
    static inline int32_t taskTicketVariant = 1;

    // ---- the pending reward effect (one entry at most) ----
    static inline bool bPendingPlayRewardVfx = false;
    static inline int32_t rewardVfxType = 0;
    static inline int32_t rewardVfxCount = 0;
    static inline engine::Vec3 rewardVfxSrcPos{};

    // Icons of a kind fly from fromPos (a world point when b3DPos, else UI coordinates)
    // to the kind's counter: min(count, 20) of them; none for count below 1, for another
    // kind, when the counter is missing, or outside the airport and the world map.
    static void ShowGetRewardVfx(int32_t type, int32_t count, engine::Vec3 fromPos, bool b3DPos);
    static void PendingPlayRewardVfx(int32_t type, int32_t count, engine::Vec3 pos);
    static void PlayPendingRewardVfx();
    // The widget moves under the UI root and flies to a UI point in 1 s, then is gone.
    static void FlyUIElement2Pos(engine::GameObject* element, engine::Vec3 destPos);
    // The notification frame shows one record of this kind and amount (a second call
    // before it closes replaces it).
    static void ShowUnlockNotification(int32_t type, int32_t count);
    // The notification frame shows these records instead of what it held, and opens.
    static void ShowRewardPopup(std::vector<config::UnlockConfig> records);
    // One item of the item table, `count` of it (a record of kind kItemEntry).
    static void ShowItemReward(int32_t itemId, int32_t count);
    static constexpr int32_t kItemEntry = 1;
    // The pattern icon flies from a plate to the pattern bar; onArrived gets idx.
    static void ShowMathcedPatternVfx(int32_t type, int32_t idx, engine::Vec3 fromPos, engine::Camera* plateCamera,
                                      std::function<void(int32_t)> onArrived = {});
    static void ShowCityInvestDoneVfx(int32_t type, int32_t level, engine::Vec3 fromPos, engine::Vec3 toPos);
    static void ShowGetMoneyVfx(int32_t money, engine::Vec3 pos);
    static void ShowAttributeChangeVfx(engine::Transform* t);
    static void AttachLightVfx(engine::Transform* t);
    // Starts or stops the fireworks: the named child of the shared fireworks object,
    // which the first call that shows them makes under the UI root.
    static void ShowFireworks(bool bShow);

    // A world point seen by a camera, in UI coordinates.
    static engine::Vec3 GetUIPosition(engine::Vec3 pos3D, const engine::Camera& c);
    // Screen pixels (from the bottom-left corner) in UI coordinates.
    static engine::Vec3 ScreenPointToUIPosition(engine::Vec2 pixels);
    // The position indicator below the UI root (made there when it is missing), or null
    // without a UI root.
    static engine::Transform* FindPosIndicator();
    // A widget's position in UI coordinates (local positions summed up to the UI root;
    // scales and rotations of the objects between are ignored). Zero without a root.
    static engine::Vec3 GetWidgetUIPosition(const engine::GameObject& widget);

    // The flight a reward icon, the pattern icon and a flown element share: from S
    // through a random anchor right of and below it to E, after a random delay of up to
    // 0.5 s.
    static FlyToTarget* SetUpFlight(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, float seconds);
};

}  // namespace ui
