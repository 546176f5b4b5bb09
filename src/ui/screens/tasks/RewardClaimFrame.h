#pragma once
// The seven-day sign-in board (frame 103): the company controller's seven sign-in days,
// of which the player claims the day that is available, doubling days 1 to 6 with a
// rewarded advert if they wish. Day 7 hires a staff member and is never doubled.
//
// A claim names its day; a day outside the seven, not yet available or already received
// is refused: nothing is granted or saved, and one line is logged.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace tasks {

class RewardClaimFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kClickRewardMsg = "ClickReward";
    static constexpr std::string_view kViewRefresh = "Refresh";
    static constexpr std::string_view kDoubleCaptionKey = "signin.double.caption";
    static constexpr std::string_view kDoubleConfirmKey = "signin.double.confirm";
    static constexpr std::string_view kDoubleCancelKey = "signin.double.cancel";
    // Days above this index are claimed at once, without the advert offer.
    static constexpr int32_t kLastDoubledDay = 5;
    static constexpr int32_t kStaffReward = 19;

    explicit RewardClaimFrame(int32_t frameId);
    ~RewardClaimFrame() override;

    static RewardClaimFrame* Instance() { return instance_; }

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The advert for the doubled reward: asked for, and granted.
    void WatchDoubleRewardAd();
    void DoubleRewardAdDone();
    // Claims day claimDay with the multiplier in use; false when the day was refused.
    bool ClaimSignInReward();
    // Whether the day can be claimed now.
    static bool CanClaim(int32_t dayIndex);

    int32_t claimDay = 0;
    int32_t rewardMultiplier = 1;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickReward(const ui::GuiMessage& message);

    static inline RewardClaimFrame* instance_ = nullptr;
};

}  // namespace tasks
