#pragma once
// The one queue of GUI messages, owned by the frame manager: messages are posted any
// time and delivered once per manager step, in posting order, to the handlers of their
// id in registration order. A message posted by a handler is delivered in the same pump.

#include <cstdint>
#include <deque>
#include <memory>

#include "ui/framework/frames/GuiMessage.h"

namespace ui {

class GuiMessageDispatcher {
public:
    // Appends a handler to the chain of `msgId`; an empty handler is logged and ignored.
    void RegisterHandler(int32_t msgId, const GUIMsgHandler& handler);
    // Removes the last handler of the chain equal to `handler`; drops an emptied chain.
    void UnregisterHandler(int32_t msgId, const GUIMsgHandler& handler);
    // Queues a message (a missing one is ignored). A unique message is dropped while a
    // message of its id is still waiting.
    void PostMessage(std::unique_ptr<GuiMessage> message);
    // The pump: delivers every waiting message, and those posted while it runs.
    void Update();
    // Empties the queue and the handler map.
    void ClearAll();

    bool IsPumping() const { return pumping_; }
    size_t QueuedCount() const { return queue_.size(); }
    // Handlers registered under an id (0 when none).
    size_t HandlerCount(int32_t msgId) const;
    size_t ChainCount() const { return handlers_.size(); }
    const GuiHandlerMap& Handlers() const { return handlers_; }

private:
    bool IsQueued(int32_t msgId) const;

    GuiHandlerMap handlers_;
    std::deque<std::unique_ptr<GuiMessage>> queue_;
    bool pumping_ = false;
};

}  // namespace ui
