#pragma once
// The flip-card board (frame 72): daily tasks pay flip tickets; a flip spends one and
// turns a random face-down card of the 5 x 5 board, which pays what it shows; a complete
// row or column turns its bonus card a second later; the third bonus card face up deals a
// new board; flips reach three milestones. Event tickets buy items and the edition's
// crew pair. Every counter change is posted to the server, whose replies set them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/screens/events/CommercialEventFrame.h"

namespace events {

class FlipBoardFrame final : public CommercialEventFrame {
public:
    static constexpr std::string_view kTryFlipMsg = "TryFlipMsg";
    // View operations.
    static constexpr std::string_view kViewRefreshAddonRewards = "RefreshAddonRewards";
    static constexpr std::string_view kViewShowGetTicketVfx = "ShowGetTicketVfx";
    static constexpr std::string_view kViewFlipCard = "FlipCard";
    static constexpr std::string_view kViewShowRowEffect = "ShowRowEffect";
    static constexpr std::string_view kViewShowColEffect = "ShowColEffect";
    static constexpr std::string_view kViewTryResetBoard = "TryResetBoard";
    static constexpr std::string_view kNoLotteryTicketKey = "event.flip.noticket";

    static constexpr int32_t kStaminaDrinkKind = 6;
    static constexpr int32_t kEnergyKind = 7;
    static constexpr int32_t kRemoteDiceKind = 8;
    static constexpr int32_t kSaveTimeCardKind = 10;
    static constexpr int32_t kManaKind = 3;
    static constexpr int32_t kEventTicketKind = 1002;
    static constexpr int32_t kMaxBonusCardsUp = 2;

    explicit FlipBoardFrame(int32_t frameId);
    ~FlipBoardFrame() override;

    static FlipBoardFrame* Instance() { return instance_; }

    void Active() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // subType mod 4 (0 stays 0).
    int32_t GetTicketVariant() const override;
    int32_t GetLotteryTickets() const;
    int32_t GetLotteryTicketsUsed() const;
    int32_t GetMilestonesClaimed() const;
    // Flip tickets from a task, posted to the server.
    void AddLotteryTickets(int32_t amount);
    // One flip ticket used and the first milestone now due paid.
    bool UseLotteryTickets();
    // The card reward of a card value; nothing outside the table.
    static std::optional<config::RewardItem> GetCardReward(int32_t value);
    void GrantCardReward(const config::RewardItem& reward);
    // The line rule after a card turned face up.
    void CheckLines();
    // The flip's steps, as a tap on the board asks for them.
    void TryFlip();
    // The view's reset of the board began, dealt and ended.
    void BeginReset();
    void DealAnew();
    void EndReset();

    static std::vector<EventCrewPair> CrewPairs();
    static std::vector<config::MainTaskConfig> Tasks();
    static std::vector<config::RewardItem> CardRewards();
    static std::vector<config::TicketReward> Milestones();

    int32_t lastPage = 0;
    bool isBusy = false;
    bool isResetting = false;

protected:
    std::vector<EventCrewPair> CrewPairTable() const override { return CrewPairs(); }
    std::vector<config::MainTaskConfig> TaskTable() const override { return Tasks(); }
    std::vector<config::TicketReward> OfferTable(const EventCrewPair& pair) const override;
    // The board's close button closes whatever its value.
    void OnClose(const ui::GuiMessage& message) override;

private:
    void TryFlipMsg(const ui::GuiMessage& message);
    void PayDueMilestone();

    static inline FlipBoardFrame* instance_ = nullptr;
};

}  // namespace events
