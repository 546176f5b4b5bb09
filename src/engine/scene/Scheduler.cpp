/*
 * Holds delayed closures, named invokes and coroutine wake-ups in one list and fires them from
 * Tick against the scaled or unscaled clock. Each Add function fills an Entry and hands it to Add,
 * which stamps an id and the earliest frame it may run. Tick moves ready entries from entries_ to
 * running_, sorts them and passes them to Run; repeats and unmet conditions go back through
 * Requeue. Callbacks may add, cancel or clear while Tick is looping, so running_ never grows,
 * shrinks or reorders during that loop, and cancelling there only sets a flag.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Frame times are sums of floats; a wait due at 0.5 s must not miss the frame whose
// clock reads 0.49999997.
constexpr double kDueTolerance = 1e-6;

double Now(bool realtime) { return realtime ? Time::unscaledTime : Time::time; }

// An empty weak pointer (no owner at all), as opposed to one whose owner has gone.
bool IsEmpty(const std::weak_ptr<const char>& w) {
    // expired() is true in both cases, so ownership is compared instead: being equivalent to a
    // default weak_ptr in both directions means there is no control block.
    std::weak_ptr<const char> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

// Building the line can itself throw, and the caller Guarded is noexcept, so an escaping exception
// would end the program.
void LogFailure(std::string_view what, std::string_view detail) {
    try {
        std::string line = "exception in ";
        line += what;
        line += ": ";
        line += detail;
        Log::Error(line);
    } catch (...) {
    }
}

template <typename F>
void Guarded(std::string_view what, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        LogFailure(what, e.what());
    } catch (...) {
        LogFailure(what, "unknown exception");
    }
}

}  // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

int Scheduler::Add(Entry entry) {
    entry.id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    // Even a zero delay waits for the next frame, so a callback that schedules itself again cannot
    // loop within one Tick.
    entry.notBeforeFrame = Time::frameCount + 1;
    int id = entry.id;
    entries_.push_back(std::move(entry));
    return id;
}

int Scheduler::AddClosure(std::weak_ptr<const char> owner, double seconds, bool realtime, std::function<void()> fn) {
    // 0 means nothing was scheduled; ids start at 1 and Cancel ignores 0, so callers can pass the
    // result back unchecked.
    if (!fn) return 0;
    Entry e;
    e.owned = !IsEmpty(owner);
    if (e.owned && owner.expired()) return 0;
    e.alive = std::move(owner);
    e.realtime = realtime;
    e.due = Now(realtime) + std::max(0.0, seconds);
    e.fn = std::move(fn);
    return Add(std::move(e));
}

void Scheduler::AddInvoke(Behaviour* target, std::string name, double seconds, double repeat) {
    if (!target || target->IsDestroyed() || name.empty()) return;
    Entry e;
    e.alive = target->AliveTokenOf();
    e.due = Time::time + std::max(0.0, seconds);
    e.repeat = std::max(0.0, repeat);
    e.target = target;
    e.invokeName = std::move(name);
    Add(std::move(e));
}

void Scheduler::AddWake(std::coroutine_handle<> h, std::weak_ptr<const char> alive, double seconds, bool realtime) {
    if (!h || alive.expired()) return;
    Entry e;
    e.alive = std::move(alive);
    e.realtime = realtime;
    e.due = Now(realtime) + std::max(0.0, seconds);
    e.handle = h;
    Add(std::move(e));
}

void Scheduler::AddNextFrame(std::coroutine_handle<> h, std::weak_ptr<const char> alive) {
    AddWake(h, std::move(alive), 0.0, false);
}

void Scheduler::AddCondition(std::coroutine_handle<> h, std::weak_ptr<const char> alive, std::function<bool()> condition) {
    if (!h || alive.expired()) return;
    Entry e;
    e.alive = std::move(alive);
    e.due = Time::time;
    e.handle = h;
    // Run tells a condition wait from a timed one by whether this function is set, so an empty one
    // becomes "always true" and resumes next frame. The due time above only affects sorting.
    e.condition = condition ? std::move(condition) : [] { return true; };
    Add(std::move(e));
}

void Scheduler::Cancel(int id) {
    if (id <= 0) return;
    // Tick may be iterating running_ by index and holding a reference into it, so entries are
    // flagged there; entries_ can be erased from directly.
    for (auto& e : running_)
        if (e.id == id) e.cancelled = true;
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Scheduler::CancelInvokes(const Behaviour* target, std::string_view name) {
    if (!target) return;
    auto matches = [&](const Entry& e) { return e.target == target && (name.empty() || e.invokeName == name); };
    for (auto& e : running_)
        if (matches(e)) e.cancelled = true;
    std::erase_if(entries_, matches);
}

bool Scheduler::IsInvoking(const Behaviour* target, std::string_view name) const {
    if (!target) return false;
    auto matches = [&](const Entry& e) {
        return !e.cancelled && e.target == target && !Expired(e) && (name.empty() || e.invokeName == name);
    };
    // A one-shot invoke already moved to running_ no longer counts, while a repeating one does,
    // since it is requeued after its call.
    return std::any_of(entries_.begin(), entries_.end(), matches) ||
           std::any_of(running_.begin(), running_.end(), [&](const Entry& e) { return matches(e) && e.repeat > 0; });
}

// A closure without an owner has an empty token, which also reports expired; the owned flag keeps
// it from being dropped.
bool Scheduler::Expired(const Entry& entry) const { return entry.owned && entry.alive.expired(); }

size_t Scheduler::PendingCount() const {
    auto live = [this](const Entry& e) { return !e.cancelled && !Expired(e); };
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                               std::count_if(running_.begin(), running_.end(), live));
}

void Scheduler::Clear() {
    if (ticking_) {
        // Called from inside a delayed call: the one running must stay whole.
        for (auto& e : running_) e.cancelled = true;
    } else {
        running_.clear();
    }
    entries_.clear();
}

void Scheduler::Tick() {
    if (ticking_) return;
    const int64_t frame = Time::frameCount;
    // Move what is due (and what has expired, to drop it) into running_. No user code
    // runs here: conditions are checked in Run.
    size_t keep = 0;
    // Compacts in place: with A, B, C and only B due, B moves out, C shifts to slot 1, keep ends
    // at 2 and the tail is erased. Order is kept.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        bool ready = frame >= e.notBeforeFrame && (e.condition || Now(e.realtime) + kDueTolerance >= e.due);
        if (ready || Expired(e) || e.cancelled) {
            running_.push_back(std::move(e));
        } else {
            if (keep != i) entries_[keep] = std::move(e);
            ++keep;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(keep), entries_.end());
    if (running_.empty()) return;

    // Most overdue first; ties in the order they were made.
    std::sort(running_.begin(), running_.end(), [](const Entry& a, const Entry& b) {
        double lateA = Now(a.realtime) - a.due;
        double lateB = Now(b.realtime) - b.due;
        if (lateA != lateB) return lateA > lateB;
        return a.id < b.id;
    });
    ticking_ = true;
    for (size_t i = 0; i < running_.size(); ++i) Run(running_[i]);
    ticking_ = false;
    running_.clear();
}

void Scheduler::Run(Entry& e) {
    // Checked again here because an earlier callback in the same Tick may have cancelled this
    // entry or freed its owner.
    if (e.cancelled || Expired(e)) return;
    if (e.handle) {
        if (e.condition) {
            bool met = false;
            Guarded("a wait condition", [&] { met = e.condition(); });
            if (!met) {
                e.notBeforeFrame = Time::frameCount + 1;
                Requeue(e);
                return;
            }
        }
        std::coroutine_handle<> h = e.handle;
        // Makes Resuming() true for as long as the task runs, nested resumes included.
        ++resumeDepth_;
        h.resume();  // a task's failures are kept by its promise; resume does not throw
        --resumeDepth_;
        return;
    }
    if (e.target) {
        if (e.target->IsDestroyed()) return;  // doomed this frame: it no longer acts
        RunInvoke(e);
        return;
    }
    Guarded("a delayed call", [&] { e.fn(); });
}

void Scheduler::RunInvoke(Entry& e) {
    Behaviour* target = e.target;
    bool handled = false;
    Guarded(e.invokeName, [&] { handled = target->HandleMessage(e.invokeName, MessageArg{}); });
    // The handler may have destroyed its own behaviour, so the token is checked before the target
    // is read for its name.
    if (!handled && !Expired(e)) {
        try {
            std::string line = "Invoke \"" + e.invokeName + "\" has no receiver on \"" + target->gameObject().Name() + "\"";
            Log::Warning(line);
        } catch (...) {
        }
    }
    if (e.repeat <= 0 || e.cancelled || Expired(e)) return;
    // Stepping from the old due time avoids drift: due 1.0 with repeat 0.5, called at 1.1, is next
    // due at 1.5. If the clock already reads 2.0, due is raised to 2.0, so missed repeats are
    // dropped instead of fired in a burst.
    e.due += e.repeat;
    if (e.due < Time::time) e.due = Time::time;
    e.notBeforeFrame = Time::frameCount + 1;
    Requeue(e);
}

void Scheduler::Requeue(Entry& e) {
    // The entry keeps its id, so Cancel still finds it and ties still sort by creation order.
    Entry next = std::move(e);
    e.cancelled = true;  // the moved-from slot in running_ stays inert
    entries_.push_back(std::move(next));
}

}  // namespace engine
