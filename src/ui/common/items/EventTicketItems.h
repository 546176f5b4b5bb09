#pragma once
// The widgets of the two timed-event screens: a task row that pays event tickets
// (EventTaskItem), a reward bought with event tickets (TicketShopItem), a flip milestone
// of the flip board (MilestoneRewardItem) and one card of the flip board (FlipCardItem).
// They know their screen only through EventTicketScreen, which both event views
// implement: mode 1 is the task-ticket event, mode 2 the flip board.
//
// Widgets are named in the templates ("widgets": field name -> child path).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/PeopleRecords.h"
#include "config/SharedRecords.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class TweenColor;
class TweenScale;
}  // namespace engine

namespace ui {

class MessageButton;

// What the event widgets ask of the screen that owns them.
class EventTicketScreen {
public:
    static constexpr int32_t kTaskTicketMode = 1;
    static constexpr int32_t kFlipBoardMode = 2;

    virtual ~EventTicketScreen() = default;
    virtual int32_t EventMode() const = 0;
    // The event's ticket balance and its spending (posted to the server).
    virtual int32_t Tickets() const = 0;
    virtual void SpendTickets(int32_t amount) = 0;
    // A claimed task's reward: event tickets (mode 1) or flip tickets (mode 2).
    virtual void AddTaskReward(int32_t amount) = 0;
    // The digit after a ticket sprite's name.
    virtual int32_t TicketVariant() const = 0;
    virtual void RefreshTasks() = 0;
    virtual void RefreshTicket() = 0;
    virtual void RefreshRewards() = 0;
    // The flip board's card rewards by card value (nothing outside the table), what a
    // card pays when it has turned face up, and the flip milestones paid so far.
    virtual std::optional<config::RewardItem> CardReward(int32_t /*value*/) const { return std::nullopt; }
    virtual void OnCardTurnedUp(int32_t /*value*/) {}
    virtual int32_t MilestonesClaimed() const { return 0; }
};

// The size of a w x h sprite fitted into a square box of `box` units (floors kept).
engine::Vec2 FitIntoBox(int32_t box, int32_t width, int32_t height);
// Fits the sprite into the box by its data in its current atlas; nothing without data.
void FitSpriteIntoBox(engine::Sprite* sprite, int32_t box);
// An event's ticket: the reward sprite of the ticket kind followed by the variant digit
// (a star while the icon atlas has no such ticket).
void SetTicketSprite(engine::Sprite* sprite, int32_t kind, int32_t variant);

class EventTaskItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "EventTaskItem";
    static constexpr int32_t kRewardIconBox = 30;
    static constexpr int32_t kFlipTicketKind = 1102;
    static constexpr int32_t kTaskTicketKind = 1001;
    static constexpr engine::Color kClaimColor{0.6f, 0.88f, 0.556f, 1};
    static constexpr std::string_view kClaimKey = "event.task.claim";
    static constexpr std::string_view kNotDoneKey = "event.task.notdone";
    static constexpr std::string_view kProgressSeparator = "/";
    static constexpr float kRefreshDelaySeconds = 0.1f;

    engine::Ref<engine::Label> lb_name, lb_progress, lb_getReward, lb_reward;
    engine::Ref<engine::Sprite> sp_taskType, sp_getRewardBtn, sp_reward;
    bool claimable = false;
    config::MainTaskConfig task;
    EventTicketScreen* screen = nullptr;
    int32_t mode = 0;

    void Init(const config::MainTaskConfig& shown, EventTicketScreen* owner);
    void RefreshTask();
    void OnClick();
    void PendingRrefreshWrapper();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
};

class TicketShopItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "TicketShopItem";
    static constexpr int32_t kCrewMemberKind = 19;
    static constexpr std::string_view kCountPrefix = "x";
    static constexpr std::string_view kAlreadyOwnedKey = "event.shop.owned";
    static constexpr std::string_view kNotEnoughKey = "event.shop.notenough";
    static constexpr std::string_view kNotHireableKey = "event.shop.unavailable";

    engine::Ref<engine::Sprite> sp_icon, sp_avatar, sp_bg, sp_ticket;
    engine::Ref<engine::GameObject> cost, lb_already;
    engine::Ref<engine::Label> lb_cost, lb_count;
    engine::Ref<MessageButton> clickAvatarMsgItem;
    config::TicketReward offer;
    EventTicketScreen* screen = nullptr;
    int32_t mode = 0;

    void Init(const config::TicketReward& shown, EventTicketScreen* owner);
    void RefreshTicketItem();
    void OnClick();
    // The purchase with the screen's tickets; false when it was refused (a toast said
    // why and nothing was spent).
    bool Buy();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
};

class MilestoneRewardItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "MilestoneRewardItem";
    static constexpr int32_t kIconBox = 25;
    static constexpr std::string_view kCountPrefix = "x";

    engine::Ref<engine::Sprite> sp_icon, sp_bg;
    engine::Ref<engine::GameObject> lb_already;
    engine::Ref<engine::Label> lb_cost, lb_rewardCount;
    config::TicketReward offer;
    EventTicketScreen* screen = nullptr;
    int32_t index = 0;

    void Init(const config::TicketReward& shown, int32_t milestoneIndex, EventTicketScreen* owner);
    // The cost, the reward and the reached mark for the milestones paid so far.
    void RefreshMilestone(int32_t progress);
    // The reached mark shows exactly when `progress` is at least the milestone index.
    void SetReached(int32_t progress);

protected:
    void Awake() override;
};

class FlipCardItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FlipCardItem";
    static constexpr int32_t kIconBox = 40;
    static constexpr int32_t kFlipTicketsKind = 1002;
    static constexpr std::string_view kCountPrefix = "x";
    static constexpr std::string_view kBackSprite = "card_back";
    static constexpr std::string_view kSideBackSprite = "card_back_side";
    static constexpr engine::Color kFrontColor{0.99215686f, 0.78431374f, 0.28627452f, 1};
    static constexpr engine::Color kSideBackColor{0.7882f, 0.5529f, 0.8588f, 1};
    static constexpr engine::Color kBackColor{0.3632f, 0.716f, 1, 1};
    static constexpr float kFlashStepSeconds = 0.1f;

    engine::Ref<engine::Sprite> sp_frame, sp_lock, sp_bg, sp_icon;
    engine::Ref<engine::Label> lb_count;
    engine::Ref<engine::TweenScale> ts_flip, ts_icon;
    engine::Ref<engine::TweenColor> tc;
    EventTicketScreen* screen = nullptr;
    int32_t rewardIndex = -1;
    bool flipped = false;
    bool frontShown = false;
    bool sideCard = false;

    void Initialize(int32_t value, bool isFlipped, bool nextToSide, bool isSideCard, EventTicketScreen* owner);
    void FlipToFront();
    void FlipToBack();
    void PlayColorFlash(int32_t position);
    void ShowTweenColorReverse();
    void ShowFront();
    void ShowBack();
    // The flip tween finished: a turn to the front pays the card and checks the lines;
    // a turn back (a new deal) pays nothing.
    void OnFlipFinished();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
};

}  // namespace ui
