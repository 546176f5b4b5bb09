#pragma once
// Step-by-step tasks on C++20 coroutines, resumed on the main thread by the engine's
// frame loop. A task starts at once and runs until its first real wait; awaiting a
// task (or a wait) that is already complete continues in the same call.
//
//   Task Enter() {
//       co_await WaitSeconds(0.5f);
//       int n = co_await LoadCount();   // ValueTask<int>
//       co_await NextFrame();
//   }
//
// The Task object owns its coroutine: destroying it (or its owning behaviour) ends the
// task, and waits of ended tasks are never resumed. A failure (exception) is kept for
// the awaiter; a task nobody awaits logs it as an unhandled task failure.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    // The awaiting task's token: a stopped or freed awaiter is not resumed.
    std::weak_ptr<const char> continuationAlive;
    bool continuationTracked = false;
    std::exception_ptr failure;
    AliveToken alive = MakeAliveToken();
    bool detached = false;  // nobody will await it: log failures
    bool* doneFlag = nullptr;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            p.alive.reset();  // waits registered by this frame are void from now on
            if (!p.continuation) return std::noop_coroutine();
            if (p.continuationTracked && p.continuationAlive.expired()) return std::noop_coroutine();
            return p.continuation;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;
};

// Registers a suspended coroutine with the frame scheduler.
void ScheduleNextFrame(std::coroutine_handle<> h, std::weak_ptr<const char> alive);
void ScheduleAfter(std::coroutine_handle<> h, std::weak_ptr<const char> alive, double seconds, bool realtime);
void ScheduleWhen(std::coroutine_handle<> h, std::weak_ptr<const char> alive, std::function<bool()> condition);
void LogDetachedFailure(std::exception_ptr failure);

template <typename T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
};
struct VoidPromise : PromiseBase {
    void return_void() {}
};

// Awaitables reach the promise of the coroutine that awaits them to get its alive token.
template <typename P>
std::weak_ptr<const char> AliveOf(std::coroutine_handle<P> h) {
    return h.promise().alive;
}

}  // namespace detail

template <typename T, typename Promise>
class BasicTask {
public:
    struct promise_type : Promise {
        BasicTask get_return_object() { return BasicTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BasicTask() = default;
    explicit BasicTask(Handle h) : handle_(h) {}
    BasicTask(BasicTask&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    BasicTask& operator=(BasicTask&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    BasicTask(const BasicTask&) = delete;
    BasicTask& operator=(const BasicTask&) = delete;
    ~BasicTask() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    bool Failed() const { return handle_ && handle_.done() && handle_.promise().failure; }
    std::exception_ptr Failure() const { return handle_ ? handle_.promise().failure : nullptr; }

    // Nobody will await this task; a failure is logged. (Behaviour::StartTask and
    // Engine::Spawn detach the tasks they keep.)
    void Detach() {
        if (!handle_) return;
        handle_.promise().detached = true;
        if (handle_.done() && handle_.promise().failure) detail::LogDetachedFailure(handle_.promise().failure);
    }

    // Ends the task where it stands: no wait resumes it again, nor does a task it awaits
    // when that one finishes. The frame itself is freed with the Task object.
    void Stop() {
        if (handle_) handle_.promise().alive.reset();
    }

    bool await_ready() const noexcept { return Done(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        auto& p = handle_.promise();
        p.continuation = awaiting;
        if constexpr (std::is_base_of_v<detail::PromiseBase, P>) {
            p.continuationAlive = awaiting.promise().alive;
            p.continuationTracked = true;
        }
    }
    T await_resume() {
        if (!handle_) {
            if constexpr (!std::is_void_v<T>) return T{};
            else return;
        }
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
    }

    // The result of a finished task (a default value when it failed or is not done).
    template <typename U = T>
    std::enable_if_t<!std::is_void_v<U>, U> Result() const {
        if (!Done() || !handle_ || !handle_.promise().value) return U{};
        return *handle_.promise().value;
    }

private:
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

using Task = BasicTask<void, detail::VoidPromise>;
template <typename T>
using ValueTask = BasicTask<T, detail::ValuePromise<T>>;

// Waits. Each is an awaitable for co_await inside a Task.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) { detail::ScheduleNextFrame(h, detail::AliveOf(h)); }
    void await_resume() const noexcept {}
};

// Seconds of scaled frame time; zero or less continues at once.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) { detail::ScheduleAfter(h, detail::AliveOf(h), seconds, false); }
    void await_resume() const noexcept {}
};

// Seconds of real (unscaled) time.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) { detail::ScheduleAfter(h, detail::AliveOf(h), seconds, true); }
    void await_resume() const noexcept {}
};

// Checks the condition once per frame; continues at once when it already holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) { detail::ScheduleWhen(h, detail::AliveOf(h), std::move(condition)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
