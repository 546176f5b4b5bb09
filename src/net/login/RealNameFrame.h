#pragma once
// The real-name entry of the minors' play-time limit (modal): the player types a name
// and an identity number and confirms. A refused entry gets a toast and the frame stays
// open; a valid one goes to the server's real-name check (over HTTPS only). Neither
// value is ever written to the log.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace ui {
class GuiManager;
}

namespace net {

class RealNameFrame : public ui::UiFrame {
public:
    // The frame table has no id for this frame; it takes the one after the screen fade.
    static constexpr int32_t kFrameId = 601;
    static constexpr std::string_view kTemplate = "login_real_name";
    // The confirm button's GUI message.
    static constexpr std::string_view kConfirmMessage = "CloseFangChenMiMsg";
    // Toast text keys.
    static constexpr std::string_view kBadNameText = "login.realName.badName";
    static constexpr std::string_view kBadIdText = "login.realName.badId";

    // The last real-name frame made, or null.
    static RealNameFrame* Instance();
    // Registers the frame's template with the manager and builds the frame once.
    static RealNameFrame* AddTo(ui::GuiManager& manager);

    explicit RealNameFrame(int32_t frameId);
    ~RealNameFrame() override;

    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The server's verdict (the reply's result): nothing further to do.
    void OnRealNameResult(int32_t result) { (void)result; }

    // The entry as last confirmed.
    const std::string& IdNumber() const { return idNumber_; }
    const std::string& Name() const { return name_; }

protected:
    void CloseFangChenMiMsg(const ui::GuiMessage& message);

private:
    std::string idNumber_;
    std::string name_;
};

}  // namespace net
