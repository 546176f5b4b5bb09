#pragma once
// The frame of a screen whose own frame is not written yet: it shows its view (a window
// with the screen's title and a close button) and closes when that button is clicked.
// A screen's own frame class replaces it through UiBuilder::SetFrameClass.

#include "ui/framework/frames/UiFrame.h"

namespace ui {

class PlaceholderFrame : public UiFrame {
public:
    // Posted by the view's close button, with the frame id as its int value.
    static constexpr std::string_view kCloseMessage = "ClosePlaceholder";

    explicit PlaceholderFrame(int32_t frameId);

    void RegisterHandlers(GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(GuiMessageDispatcher* dispatcher) override;

protected:
    void ClosePlaceholderMsg(const GuiMessage& message);
};

}  // namespace ui
