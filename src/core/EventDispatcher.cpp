/*
 * Routes named messages to the handlers registered under that name. A pump first empties the ready
 * queue and then counts the delayed messages down by the frame's time, so a message whose delay
 * runs out now moves to the ready queue and is dispatched by the next pump.
 */
#include "core/EventDispatcher.h"

#include "engine/scene/Time.h"

namespace core {

EventDispatcher::EventDispatcher() {
    AddHandler(CallbackMessage::kName, [](const GameMessage& message) {
        if (auto* callback = dynamic_cast<const CallbackMessage*>(&message); callback && callback->callback)
            callback->callback();
    });
}

void EventDispatcher::AddHandler(std::string_view name, MessageHandler handler) {
    if (name.empty() || !handler) return;
    auto it = handlers_.find(name);
    if (it == handlers_.end()) it = handlers_.emplace(std::string(name), std::vector<MessageHandler>{}).first;
    it->second.push_back(std::move(handler));
}

void EventDispatcher::Dispatch(const GameMessage& message) {
    auto it = handlers_.find(message.name);
    if (it == handlers_.end()) return;
    // A handler may add handlers; those run from the next message on.
    const std::vector<MessageHandler> chain = it->second;
    for (const auto& handler : chain) handler(message);
}

void EventDispatcher::Post(std::unique_ptr<GameMessage> message) {
    if (!message) return;
    if (message->delay > 0.0f) delayed_.Add(std::move(message));
    else ready_.push_back(std::move(message));
}

void EventDispatcher::Tick() { Tick(engine::Time::deltaTime); }

void EventDispatcher::Tick(float frameSeconds) {
    // Messages that handlers queue meanwhile are dispatched in the same pump.
    while (!ready_.empty()) {
        // Taken out and popped before dispatch, since a handler may post and so grow the queue.
        std::unique_ptr<GameMessage> message = std::move(ready_.front());
        ready_.pop_front();
        Dispatch(*message);
    }

    const int32_t count = delayed_.Count();
    if (count == 0) return;
    for (int32_t i = 0; i < count; ++i) {
        auto& slot = delayed_.Get(i);
        if (!slot) continue;
        // With a delay of 0.05 and frames of 0.02 this gives 0.03, 0.01 and about -0.01: the third
        // pump moves the message, the fourth dispatches it.
        slot->delay -= frameSeconds;
        if (slot->delay <= 0.0f) {
            ready_.push_back(std::move(slot));
            delayed_.ClearSlot(i);
        }
    }
    // Compacted after the loop, so that an index keeps its meaning while slots are being cleared.
    delayed_.Compact();
}

}  // namespace core
