#pragma once
// The new-item notification frame: the records of the items the player has just gained
// (training books, drinks, dice, time cards), filled by UIUtil::ShowUnlockNotification
// before it opens the frame. Until its own view exists it shows the stand-in window.

#include <cstdint>
#include <vector>

#include "config/WorldRecords.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/framework/frames/PlaceholderFrame.h"

namespace events {

class PendingCloseFrame final : public ui::PlaceholderFrame, public ui::UnlockNotificationList {
public:
    using ui::PlaceholderFrame::PlaceholderFrame;

    std::vector<config::UnlockConfig> entries;

    std::vector<config::UnlockConfig>& Entries() override { return entries; }
};

}  // namespace events
