#pragma once
// The prize wheel of the city board's lottery tile (frame 65): eight slots, one spin. The
// drawn slot follows a weighted table, and every fifth prize comes from two better slots
// chosen by the company level. Four prize kinds may be doubled by a rewarded advert.
// The frame holds the slots, the draw and the prize; LotteryWrapper turns the wheel.

#include <cstdint>
#include <string_view>
#include <vector>

#include "minigames/board/BoardGameFrame.h"

namespace board {

struct RewardEntry {
    int32_t kind = 0;
    int32_t count = 0;
};

class LotteryFrame : public BoardGameFrame {
public:
    static constexpr std::string_view kStartLotteryMsg = "StartWheelLotteryMsg";
    // The close button and the dark background both close the wheel.
    static constexpr std::string_view kCloseMsg = "CloseWheelLotteryMsg";
    static constexpr std::string_view kCloseBackgroundMsg = "CloseWheelLotteryBgMsg";

    // The view's operations.
    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewStartLottery = "StartLottery";
    static constexpr std::string_view kViewRefreshLotteryStart = "RefreshLotteryStart";

    static constexpr std::string_view kDoubleCaptionKey = "board.lottery.double.caption";
    static constexpr std::string_view kDoubleConfirmKey = "board.lottery.double.confirm";
    static constexpr std::string_view kDoubleCancelKey = "board.lottery.double.cancel";

    // Prize kinds of the wheel.
    static constexpr int32_t kCash = 2;
    static constexpr int32_t kMana = 3;
    static constexpr int32_t kBook1 = 4;
    static constexpr int32_t kBook2 = 5;
    static constexpr int32_t kEnergy = 7;
    static constexpr int32_t kRemoteDice = 8;
    static constexpr int32_t kSlotCount = 8;
    // Every this many prizes the next spin is a guaranteed one.
    static constexpr int32_t kGuaranteedEvery = 5;
    static constexpr int32_t kBetterSlotsLevel = 4;

    explicit LotteryFrame(int32_t frameId);
    ~LotteryFrame() override;

    static LotteryFrame* Instance() { return instance_; }

    void Active() override;

    // ---- rules ----
    void BuildSlots();
    // The 1-based slot of the weighted table for a roll r in [0, 100).
    static int32_t WeightedSlot(int32_t r, bool coinWon);
    void Draw();
    // After the shine: the doubling offer for mana, books and dice; the rest at once.
    void OfferDouble();
    // Gives the drawn slot's prize m times; once per spin.
    void GiveReward(int32_t m);
    // The shared advert placement's reward and its early close, while this wheel waits
    // for them: the doubled prize, or the single one.
    bool OnAdvertRewarded();
    void OnAdvertClosedEarly();

    std::vector<RewardEntry> slots;
    bool spinning = false;
    int32_t slotIndex = 1;
    int32_t previousSlotIndex = 0;
    bool finished = false;
    // The doubling advert was asked for and has not ended yet.
    bool awaitingAdvert = false;

protected:
    void BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) override;

private:
    void StartLotteryMsg(const ui::GuiMessage& message);
    void CloseMsg(const ui::GuiMessage& message);

    static inline LotteryFrame* instance_ = nullptr;
};

}  // namespace board
