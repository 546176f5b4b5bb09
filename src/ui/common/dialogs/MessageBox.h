#pragma once
// Frame 1, a modal message box: one text and a confirm button. ShowMsgBox hands the
// text and the confirm action to the built frame's view and opens the frame; the button
// closes the frame, then runs the action.
//
//   SimplePopupFrame::ShowMsgBox(gui, {"The save was restored.", [] { ... }});

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/framework/frames/UiFrame.h"

namespace engine {
class Label;
}

namespace ui {

class GuiManager;

using MsgBoxEventHandler = std::function<void()>;

struct MsgBoxParam {
    std::string text;
    MsgBoxEventHandler onConfirm;
};

class SimplePopupFrame final : public UiFrame {
public:
    static constexpr std::string_view kInitMsgBox = "InitMsgBox";

    explicit SimplePopupFrame(int32_t frameId);
    static void Register();
    // False when frame 1 is not built (nothing is shown then).
    static bool ShowMsgBox(GuiManager& gui, const MsgBoxParam& param);
};

class MessageBox : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MessageBox";
    static constexpr std::string_view kTextPath = "Window/Text";

    // Shows the text; the confirm action replaces the one of an earlier showing.
    void InitMsgBox(const MsgBoxParam& param);
    void OnConfirmClick();
    const std::string& ShownText() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> text_;
    MsgBoxEventHandler OnConfirm;
};

}  // namespace ui
