/*
 * Holds a chain of handlers for each message id and a queue of owned messages; posting only
 * queues, and Update later takes messages from the front and lets each dispatch itself against the
 * handler map. Registering and unregistering never edit a chain in place: they copy it, change the
 * copy and swap it in, so a chain being walked stays intact.
 */
#include "ui/framework/frames/GuiMessageDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "services/util/TextUtil.h"

namespace ui {

namespace {
constexpr std::string_view kNoHandlerGiven = "GUI dispatcher: no handler given for message {0}";
}  // namespace

void GuiMessageDispatcher::RegisterHandler(int32_t msgId, const GUIMsgHandler& handler) {
    if (!handler) {
        engine::Log::Warning(services::TextUtil::Format(kNoHandlerGiven, {msgId}));
        return;
    }
    auto& slot = handlers_[msgId];
    auto chain = slot ? std::make_shared<GuiHandlerChain>(*slot) : std::make_shared<GuiHandlerChain>();
    chain->push_back(handler);
    slot = std::move(chain);
}

void GuiMessageDispatcher::UnregisterHandler(int32_t msgId, const GUIMsgHandler& handler) {
    if (!handler) return;
    auto it = handlers_.find(msgId);
    if (it == handlers_.end() || !it->second) return;
    const GuiHandlerChain& current = *it->second;
    // Searching from the back finds the newest of equal registrations, so a handler registered
    // twice needs two removals.
    auto last = std::find(current.rbegin(), current.rend(), handler);
    if (last == current.rend()) return;
    auto chain = std::make_shared<GuiHandlerChain>(current);
    // Turns the reverse position into a forward index: for A, B, A and handler A, the distance to
    // rend is 3, so index 2 is erased and A, B remain.
    chain->erase(chain->begin() + (std::distance(last, current.rend()) - 1));
    if (chain->empty()) handlers_.erase(it);
    else it->second = std::move(chain);
}

bool GuiMessageDispatcher::IsQueued(int32_t msgId) const {
    return std::any_of(queue_.begin(), queue_.end(), [msgId](const auto& m) { return m->msgId == msgId; });
}

void GuiMessageDispatcher::PostMessage(std::unique_ptr<GuiMessage> message) {
    if (!message) return;
    // Only the new message's flag counts: a waiting message of the same id blocks it even when
    // that one is not unique, while a message without the flag is queued regardless.
    if (message->unique && IsQueued(message->msgId)) return;
    queue_.push_back(std::move(message));
}

void GuiMessageDispatcher::Update() {
    if (pumping_) return;  // a handler pumping again would reorder delivery
    // Cleared on the way out too: a failing handler must not stop every later pump.
    struct PumpFlag {
        bool& flag;
        explicit PumpFlag(bool& f) : flag(f) { flag = true; }
        ~PumpFlag() { flag = false; }
    } running(pumping_);
    while (!queue_.empty()) {
        // Taken off the queue before delivery, because a handler may post or call ClearAll; the
        // local pointer keeps the message alive until its chain ends, and a handler may post the
        // same unique id again.
        std::unique_ptr<GuiMessage> message = std::move(queue_.front());
        queue_.pop_front();
        message->Dispatch(handlers_);
    }
}

void GuiMessageDispatcher::ClearAll() {
    queue_.clear();
    handlers_.clear();
}

size_t GuiMessageDispatcher::HandlerCount(int32_t msgId) const {
    auto it = handlers_.find(msgId);
    return it == handlers_.end() || !it->second ? 0 : it->second->size();
}

}  // namespace ui
