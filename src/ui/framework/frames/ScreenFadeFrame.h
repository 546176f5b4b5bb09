#pragma once
// The screen fade (frame 600): darkens or lightens the whole screen between scenes. It is
// built with the frames that are never destroyed. StartAnim remembers the direction and
// plays it, opening the frame first when it is closed; once the screen is light again
// the frame closes, so it never stays on top of the screens below.

#include "ui/framework/frames/UiFrame.h"

namespace ui {

class ScreenFadeFrame : public UiFrame {
public:
    // The view's operation that plays the fade (argument: true darkens).
    static constexpr std::string_view kPlayMethod = "PlayFade";
    // Posted by the view when its fade has ended.
    static constexpr std::string_view kDoneMessage = "ScreenFadeDone";

    // The direction of the last StartAnim: true darkens.
    static inline bool bDarkScreen = false;

    explicit ScreenFadeFrame(int32_t frameId);
    ~ScreenFadeFrame() override;

    // The first screen fade made, or null.
    static ScreenFadeFrame* Instance();

    void StartAnim(bool darken);

    void OnActivated() override;
    void RegisterHandlers(GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(GuiMessageDispatcher* dispatcher) override;

protected:
    void ScreenFadeDoneMsg(const GuiMessage& message);
};

}  // namespace ui
