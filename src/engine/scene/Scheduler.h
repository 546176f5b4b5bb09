#pragma once
// Delayed calls and task wake-ups, kept in time order. Entries carry a liveness token
// and are skipped once their owner is gone.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

class Scheduler {
public:
    static Scheduler& Instance();

    // Runs what is due this frame: invokes by name, closures, task wake-ups.
    void Tick();
    void Clear();

    int AddClosure(std::weak_ptr<const char> owner, double seconds, bool realtime, std::function<void()> fn);
    void Cancel(int id);
    void AddInvoke(Behaviour* target, std::string name, double seconds, double repeat);
    void CancelInvokes(const Behaviour* target, std::string_view name);  // empty name: all
    bool IsInvoking(const Behaviour* target, std::string_view name) const;
    void AddWake(std::coroutine_handle<> h, std::weak_ptr<const char> alive, double seconds, bool realtime);
    void AddNextFrame(std::coroutine_handle<> h, std::weak_ptr<const char> alive);
    void AddCondition(std::coroutine_handle<> h, std::weak_ptr<const char> alive, std::function<bool()> condition);

    size_t PendingCount() const;

private:
    struct Entry {
        int id = 0;
        std::weak_ptr<const char> alive;
        double dueScaled = 0;   // used when !realtime
        double dueReal = 0;     // used when realtime
        bool realtime = false;
        double repeat = 0;
        int64_t notBeforeFrame = 0;  // a wait never resumes in the frame it was made
        std::coroutine_handle<> handle;
        std::function<void()> fn;
        std::function<bool()> condition;
        Behaviour* target = nullptr;
        std::string invokeName;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> running_;  // reused each Tick
    int nextId_ = 1;
};

}  // namespace engine
