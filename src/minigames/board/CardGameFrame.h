#pragma once
// The card-pair game of the city board's card tile (frame 61): twelve face-down cards
// hold six pairs; the player has twelve flips. Two equal pictures stay open, two
// different ones turn back after a second. The game ends with six pairs or the last
// flip, and pays cash by the pairs found. CardGameWrapper is the view, cardGameItem a
// card.

#include <array>
#include <cstdint>
#include <string_view>

#include "minigames/board/BoardGameFrame.h"

namespace board {

class cardGameItem;

class CardGameFrame : public BoardGameFrame {
public:
    static constexpr std::string_view kCloseMsg = "CollectCardGameMsg";
    static constexpr std::string_view kGiveUpMsg = "GiveUpCardGameMsg";

    static constexpr std::string_view kViewResetCards = "ResetCards";
    static constexpr std::string_view kViewRefreshInfo = "RefreshInfo";
    static constexpr std::string_view kViewHideGiveupBtn = "HideGiveupBtn";
    static constexpr std::string_view kViewAfterShowDefault = "AfterShowDefault";
    static constexpr std::string_view kViewOnGameCompleted = "OnGameCompleted";
    static constexpr std::string_view kViewStartRewardAnimation = "StartRewardAnimation";
    static constexpr std::string_view kViewOnGetReward = "OnGetReward";

    static constexpr std::string_view kDoneToastKey = "board.cards.done";

    static constexpr int32_t kCardCount = 12;
    static constexpr int32_t kFlips = 12;
    static constexpr int32_t kPairs = 6;

    explicit CardGameFrame(int32_t frameId);
    ~CardGameFrame() override;

    static CardGameFrame* Instance() { return instance_; }

    void Active() override;

    void OnCardFlipped(cardGameItem& card);
    // The end of the game, once: the toast, the reward and the view's ending.
    void OnGameDone(bool allPairs);
    void StartRewardAnimation();
    // Whether the frame takes taps on its cards now.
    bool IsPlaying() const { return isActive && !isGameDone; }

    std::array<int32_t, kCardCount> cardOrder{};
    cardGameItem* firstCard = nullptr;
    cardGameItem* secondCard = nullptr;
    int32_t flipsLeft = kFlips;
    int32_t pairsFound = 0;
    int32_t rewardAmount = 0;
    bool isWaitingFlipBack = false;
    bool isGameDone = false;
    bool isRewardAnimStarted = false;
    bool isClosing = false;

protected:
    void BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) override;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void GiveUpMsg(const ui::GuiMessage& message);

    static inline CardGameFrame* instance_ = nullptr;
};

}  // namespace board
