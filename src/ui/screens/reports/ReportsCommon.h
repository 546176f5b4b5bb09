#pragma once
// What the report screens share: their handler tables, registered and removed under the
// same names, the running company, and the frame of an id as its own class.

#include <string_view>

#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace engine {
class GameObject;
}

namespace reports {

template <typename Frame>
struct HandlerEntry {
    std::string_view name;
    void (Frame::*handler)(const ui::GuiMessage&);
};

// Registers (on) or removes (off) every handler of the table on the dispatcher.
template <typename Frame, size_t N>
void BindHandlers(ui::GuiMessageDispatcher* dispatcher, Frame* frame, const HandlerEntry<Frame> (&table)[N], bool on) {
    if (!dispatcher) return;
    for (const HandlerEntry<Frame>& e : table) {
        const auto hash = services::TextUtil::HashName(e.name);
        if (on)
            dispatcher->RegisterHandler(hash, ui::GUIMsgHandler::Bind(frame, e.handler));
        else
            dispatcher->UnregisterHandler(hash, ui::GUIMsgHandler::Bind(frame, e.handler));
    }
}

// The open frame manager's frame of that id, when it is of class Frame.
template <typename Frame>
Frame* FrameOf(int32_t frameId) {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui ? dynamic_cast<Frame*>(gui->GetFrame(frameId)) : nullptr;
}

// Registers a view's template in place of the frame table's stand-in under its name; a
// missing view template is logged and the stand-in stays.
void ReplaceStandInTemplate(std::string_view viewTemplate, std::string_view frameTableTemplate);

// Destroys the children of a grid now and lays it out from scratch on the next build.
void ClearGrid(engine::GameObject& grid);

}  // namespace reports
