/*
 * Waiting coroutines and failed tasks leave the coroutine machinery here: wait requests go to the
 * scheduler singleton with the waiting frame's weak alive token, and an exception escaping a
 * detached task becomes an error line in the log.
 */
#include "engine/scene/Task.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr std::string_view kUnhandledFailure = "unhandled task failure: ";

std::string DescribeFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

namespace detail {

// A task that fails before it is detached logs nothing here; Detach finds the stored failure and
// logs it then.
void PromiseBase::unhandled_exception() noexcept {
    failure = std::current_exception();
    if (detached) LogDetachedFailure(failure);
}

void ScheduleNextFrame(std::coroutine_handle<> h, std::weak_ptr<const char> alive) {
    Scheduler::Instance().AddNextFrame(h, std::move(alive));
}

void ScheduleAfter(std::coroutine_handle<> h, std::weak_ptr<const char> alive, double seconds, bool realtime) {
    Scheduler::Instance().AddWake(h, std::move(alive), seconds, realtime);
}

void ScheduleWhen(std::coroutine_handle<> h, std::weak_ptr<const char> alive, std::function<bool()> condition) {
    Scheduler::Instance().AddCondition(h, std::move(alive), std::move(condition));
}

void LogDetachedFailure(std::exception_ptr failure) {
    // Rethrowing a null exception_ptr is undefined, so null must end here.
    if (!failure) return;
    try {
        std::string line(kUnhandledFailure);
        line += DescribeFailure(failure);
        Log::Error(line);
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

}  // namespace detail
}  // namespace engine
