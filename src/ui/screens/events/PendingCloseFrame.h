#pragma once
// The reward popup (frame 64): the records of what the player has just gained or
// unlocked, filled by UIUtil::ShowUnlockNotification, ShowItemReward or ShowRewardPopup
// before it opens. It shows one tile per record and closes on a tap once it has been open
// for two seconds. Closing forgets the records.

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/WorldRecords.h"
#include "engine/scene/Task.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/framework/frames/UiFrame.h"

namespace events {

class PendingCloseFrame final : public ui::UiFrame, public ui::UnlockNotificationList {
public:
    static constexpr std::string_view kTapToCloseMsg = "TapToCloseMsg";
    static constexpr float kTapAfterSeconds = 2.0f;
    // PendingClose: the wait before the popup closes by itself, and the message it posts
    // then when notifyAfterClose is set.
    static constexpr float kPendingCloseSeconds = 1.0f;
    static constexpr std::string_view kAfterCloseMsg = "RewardPopupClosedMsg";

    explicit PendingCloseFrame(int32_t frameId);

    std::vector<config::UnlockConfig> entries;
    // Nothing in the game asks for these yet; they stay false. With flyOnClose, the tap
    // that closes the popup flies its tiles to the HUD.
    bool notifyAfterClose = false;
    bool flyOnClose = false;
    float openSeconds = 0;

    std::vector<config::UnlockConfig>& Entries() override { return entries; }

    void Active() override;
    void DeActive() override;
    void Update() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    // Closes the popup when it has been open long enough; false when the tap is ignored.
    bool TapToClose();
    // Closes the popup a second from now and then, with notifyAfterClose, posts
    // kAfterCloseMsg. Nothing in the game calls it yet.
    void PendingClose();

private:
    void TapToCloseMsg(const ui::GuiMessage& message);
    engine::Task CloseAfterWait();

    engine::Task pendingClose_;
};

}  // namespace events
