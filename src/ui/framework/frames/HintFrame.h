#pragma once
// Frame 500, the help hints' frame: darkens the screen around one widget and writes the
// step's hint beside it (its view is the guide mask). A step shows itself with ShowHint;
// a tap on the mask asks the manager's hint player for the next step; the end of a
// sequence closes the frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/framework/frames/UiFrame.h"

namespace engine {
class Transform;
}

namespace ui {

class GuiManager;

// The call the hint frame makes on its view: where to point and what to write there.
struct HintMaskCall {
    engine::Transform* target = nullptr;
    std::string text;
};

class HintFrame final : public UiFrame {
public:
    static constexpr std::string_view kNextHintMessage = "NextHint";
    static constexpr std::string_view kUpdateBgClip = "UpdateBgClip";

    explicit HintFrame(int32_t frameId);
    // The built hint frame of this manager, or null.
    static HintFrame* Of(GuiManager* gui);

    // Keeps the step's target and text; refreshes the open frame, or opens it.
    void ShowHint(engine::Transform& target, std::string text);
    void CloseHintFrame();

    const std::string& HintText() const { return hintText_; }
    engine::Transform* HintTarget() const;

    void Active() override;
    void RegisterHandlers(GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(GuiMessageDispatcher* dispatcher) override;

private:
    void RefreshUI(engine::Transform* target);
    void NextHintMsg(const GuiMessage& message);

    std::string hintText_;
    engine::Ref<engine::GameObject> hintTarget_;
};

}  // namespace ui
