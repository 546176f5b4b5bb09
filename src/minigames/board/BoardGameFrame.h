#pragma once
// What the four games of the city board's tiles share: a window frame without the
// resource bar that drives its view by calls by name, registers its messages from one
// table, closes itself, and lets the board go on once it has closed.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/MessageArg.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
}

namespace board {

class BoardGameFrame : public ui::UiFrame {
public:
    explicit BoardGameFrame(int32_t frameId);

    // The base's deactivation, then the board continues.
    void DeActive() override;
    // The base's handlers and the game's own.
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) final;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) final;
    // Closes the frame when it is still open (the views' closing timers).
    void CloseIfOpen();

protected:
    template <typename Frame>
    using Handler = std::pair<std::string_view, void (Frame::*)(const ui::GuiMessage&)>;

    // Registers (on) or removes (off) the game's own handlers, through BindHandlers.
    virtual void BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) = 0;

    template <typename Frame>
    static void BindHandlers(ui::GuiMessageDispatcher* dispatcher, Frame* frame,
                             std::initializer_list<Handler<Frame>> table, bool on) {
        if (!dispatcher) return;
        for (const auto& [name, member] : table) {
            const auto id = services::TextUtil::HashName(name);
            if (on) dispatcher->RegisterHandler(id, ui::GUIMsgHandler::Bind(frame, member));
            else dispatcher->UnregisterHandler(id, ui::GUIMsgHandler::Bind(frame, member));
        }
    }

    // A call by name on the view, while the frame is open.
    void ToView(std::string_view method, const engine::MessageArg& arg = {});
    // Closes this frame (queued by the frame manager).
    void CloseSelf();

    static model::CompanyController* Company();
    static std::string Text(std::string_view key);
};

}  // namespace board
