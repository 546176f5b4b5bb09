/*
 * Tracks the first live instance through gInstance, which the constructor claims only when free
 * and the destructor releases.
 */
#include "ui/screens/hud/EmptyFrame.h"

namespace hud {

namespace {
EmptyFrame* gInstance = nullptr;
}

EmptyFrame* EmptyFrame::Instance() { return gInstance; }

EmptyFrame::EmptyFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    if (!gInstance) gInstance = this;
}

EmptyFrame::~EmptyFrame() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace hud
