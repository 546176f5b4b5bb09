#pragma once
// What the frames use of the tutorial guide, and the NPC dialogue,
// which live above the frame framework. Whoever owns them installs these hooks on the
// frame manager at start; an empty hook is skipped (the guide then counts as not running).

#include <cstdint>
#include <functional>

namespace ui {

struct GuiHooks {
    std::function<bool()> isGuideActive;
    std::function<int32_t()> currentGuideId;
    std::function<void()> advanceGuide;
    // Sets the guides-enabled and replay-on-demand flags, then starts the guide.
    std::function<void(int32_t guideId)> replayGuide;
    std::function<void(int32_t dialogId)> showNpcDialog;
    // Whether the running guide was replayed on demand (from a help entry).
    std::function<bool()> isReplayOnDemand;

    bool IsGuideActive() const { return isGuideActive && isGuideActive(); }
    int32_t CurrentGuideId() const { return currentGuideId ? currentGuideId() : 0; }
    bool IsReplayOnDemand() const { return isReplayOnDemand && isReplayOnDemand(); }
};

}  // namespace ui
