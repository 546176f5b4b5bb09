#pragma once
// Multicast events: lists of handlers raised after a new value is stored. Handlers
// are added with an owner token and removed by it; raising walks a snapshot, so a
// handler may add or remove handlers (the change takes effect on the next raise).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; `owner` identifies it for Remove (usually `this` of the listener).
    void Add(const void* owner, Handler handler) { handlers_.push_back({owner, std::move(handler)}); }
    // Removes one occurrence registered by `owner` (the most recent).
    void Remove(const void* owner) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->owner == owner) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveAll(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& e : snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

using Event0 = Event<>;
using EventInt = Event<int32_t>;

}  // namespace engine
