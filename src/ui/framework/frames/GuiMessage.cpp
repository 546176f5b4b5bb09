#include "ui/framework/frames/GuiMessage.h"

#include "engine/base/Log.h"
#include "services/util/TextUtil.h"

namespace ui {

namespace {
constexpr std::string_view kNoHandler = "GUI message {0} has no handler; dropped";
}  // namespace

GuiMessage::GuiMessage(std::string_view name) : msgId(services::TextUtil::HashName(name)) {}

bool GuiMessage::Dispatch(const GuiHandlerMap& handlers) const {
    auto it = handlers.find(msgId);
    if (it == handlers.end() || !it->second) {
        engine::Log::Warning(services::TextUtil::Format(kNoHandler, {msgId}));
        return false;
    }
    // The chain as it is now: handlers added or removed meanwhile reach later messages.
    std::shared_ptr<const GuiHandlerChain> chain = it->second;
    for (const GUIMsgHandler& handler : *chain) handler(*this);
    return true;
}

}  // namespace ui
