/*
 * Suspends a task for the given time, or for one frame when the time is zero or negative, then
 * calls the action unless it is empty.
 */
#include "ui/framework/widgets/DelayedCall.h"

namespace ui {

namespace {
engine::Task Wait(float seconds) {
    if (seconds > 0) co_await engine::WaitSeconds{seconds};
    else co_await engine::NextFrame{};
}
}  // namespace

engine::Task DelayedCall::WaitThenCall(std::function<void()> action, float seconds) {
    co_await Wait(seconds);
    if (action) action();
}

engine::Task DelayedCall::WaitThenCallWithText(std::function<void(const std::string&)> action, std::string text, float seconds) {
    co_await Wait(seconds);
    if (action) action(text);
}

}  // namespace ui
