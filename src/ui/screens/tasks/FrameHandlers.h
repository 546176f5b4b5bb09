#pragma once
// The task screens' frames register their message handlers from one table of
// (message name, member) pairs each; these put a table in and take it out again.

#include <string_view>

#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace tasks {

template <typename Frame>
struct HandlerEntry {
    std::string_view name;
    void (Frame::*handler)(const ui::GuiMessage&);
};

template <typename Frame, typename Table>
void RegisterTable(ui::GuiMessageDispatcher* dispatcher, Frame* frame, const Table& table) {
    if (!dispatcher) return;
    for (const auto& e : table)
        dispatcher->RegisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(frame, e.handler));
}

template <typename Frame, typename Table>
void UnregisterTable(ui::GuiMessageDispatcher* dispatcher, Frame* frame, const Table& table) {
    if (!dispatcher) return;
    for (const auto& e : table)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(frame, e.handler));
}

}  // namespace tasks
