#pragma once
// Named game messages, handed to every handler of their name on the main thread. A
// message waits in the ready queue, or in the delayed list until its delay has run out
// (then it is dispatched on the next pump). Pumped once per frame by the game world.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMessage.h"
#include "services/util/SlotList.h"

namespace core {

class EventDispatcher {
public:
    using MessageHandler = std::function<void(const GameMessage&)>;

    // Adds the built-in handler of callback messages.
    EventDispatcher();

    // Ignored for an empty name or handler; handlers of a name run in the order added.
    void AddHandler(std::string_view name, MessageHandler handler);
    // Hands the message to the handlers of its name; a name without handlers drops it.
    void Dispatch(const GameMessage& message);
    // Queues a message: into the delayed list while its delay is above 0, else ready.
    void Post(std::unique_ptr<GameMessage> message);

    // The per-frame pump, with the frame's (scaled) time.
    void Tick();
    void Tick(float frameSeconds);

    size_t ReadyCount() const { return ready_.size(); }
    int32_t DelayedCount() const { return delayed_.Count(); }

private:
    std::deque<std::unique_ptr<GameMessage>> ready_;
    services::SlotList<std::unique_ptr<GameMessage>> delayed_;
    std::map<std::string, std::vector<MessageHandler>, std::less<>> handlers_;
};

}  // namespace core
