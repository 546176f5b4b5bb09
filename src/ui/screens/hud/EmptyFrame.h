#pragma once
// Frame 9: a frame with no behaviour of its own. Its view is the resource bar, which
// the airport scene opens beside the main HUD and keeps while other screens come and go.

#include "ui/framework/frames/UiFrame.h"

namespace hud {

class EmptyFrame : public ui::UiFrame {
public:
    // The frame made first and still alive, or null.
    static EmptyFrame* Instance();

    explicit EmptyFrame(int32_t frameId);
    ~EmptyFrame() override;
};

}  // namespace hud
