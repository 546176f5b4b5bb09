#pragma once
// Delayed calls and task wake-ups, kept in time order. Entries carry a liveness token
// and are skipped once their owner is gone.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

class Scheduler {
public:
    static Scheduler& Instance();

    // Runs what is due this frame: invokes by name, closures, task wake-ups. Nothing
    // made during this frame runs before the next one.
    void Tick();
    void Clear();

    // `owner` empty: the closure belongs to nobody and always runs.
    int AddClosure(std::weak_ptr<const char> owner, double seconds, bool realtime, std::function<void()> fn);
    void Cancel(int id);
    void AddInvoke(Behaviour* target, std::string name, double seconds, double repeat);
    void CancelInvokes(const Behaviour* target, std::string_view name);  // empty name: all
    bool IsInvoking(const Behaviour* target, std::string_view name) const;
    void AddWake(std::coroutine_handle<> h, std::weak_ptr<const char> alive, double seconds, bool realtime);
    void AddNextFrame(std::coroutine_handle<> h, std::weak_ptr<const char> alive);
    void AddCondition(std::coroutine_handle<> h, std::weak_ptr<const char> alive, std::function<bool()> condition);

    size_t PendingCount() const;
    // True while a task is being resumed (its frame must not be freed under it).
    bool Resuming() const { return resumeDepth_ > 0; }

private:
    Scheduler() = default;

    struct Entry {
        int id = 0;
        std::weak_ptr<const char> alive;
        bool owned = true;      // false: no owner, never expires
        double due = 0;         // on the scaled clock, or the real one when realtime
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
    int Add(Entry entry);
    void Run(Entry& entry);
    void RunInvoke(Entry& entry);
    void Requeue(Entry& entry);  // back into entries_ for a later frame
    bool Expired(const Entry& entry) const;

    std::vector<Entry> entries_;
    std::vector<Entry> running_;  // reused each Tick
    int nextId_ = 1;
    int resumeDepth_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
