#pragma once
// The escape game of the city board's escape tile (frame 62): one button starts a car
// sliding along a track and stops it; a stop inside the highlighted zone wins. A lost
// game costs cash when the frame closes, once. EscapeGameWrapper moves the car and
// judges the stop.

#include <cstdint>
#include <string_view>

#include "minigames/board/BoardGameFrame.h"

namespace board {

class EscapeGameFrame : public BoardGameFrame {
public:
    // The game's one button: start, stop, and close after the result.
    static constexpr std::string_view kCloseMsg = "EscapeGameGoMsg";

    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewRefreshStatus = "RefreshStatus";
    static constexpr std::string_view kViewOnGameDone = "OnGameDone";

    static constexpr std::string_view kWonToastKey = "board.escape.won";
    static constexpr std::string_view kLostToastKey = "board.escape.lost";
    static constexpr std::string_view kPenaltyToastKey = "board.escape.penalty";

    static constexpr int32_t kReady = 0;
    static constexpr int32_t kMoving = 1;
    static constexpr int32_t kJudging = 2;
    static constexpr int32_t kOver = 3;
    static constexpr int32_t kDifficulties = 3;
    // Companies up to this level always play the easiest game.
    static constexpr int32_t kEasyUpToLevel = 4;

    explicit EscapeGameFrame(int32_t frameId);
    ~EscapeGameFrame() override;

    static EscapeGameFrame* Instance() { return instance_; }

    void Active() override;
    // The board continues; then a lost game's penalty is spent (the cash may fall below
    // zero) and told.
    void DeActive() override;

    void OnGameDone(bool success);
    // What a lost game costs.
    int32_t Penalty() const;

    int32_t Status() const { return status; }
    int32_t Difficulty() const { return difficulty; }

    int32_t status = kReady;
    int32_t difficulty = 0;
    bool bSuccess = false;
    bool bChecking = false;
    bool penaltyCharged = false;

protected:
    void BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) override;

private:
    void CloseMsg(const ui::GuiMessage& message);

    static inline EscapeGameFrame* instance_ = nullptr;
};

}  // namespace board
