#pragma once
// Tasks that wait a number of seconds of scaled game time and then call an action. The
// caller runs the task on one of its behaviours (Behaviour::StartTask), so it ends with
// that behaviour. Zero seconds still waits for the next frame.

#include <functional>
#include <string>

#include "engine/scene/Task.h"

namespace ui {

struct DelayedCall {
    static engine::Task WaitThenCall(std::function<void()> action, float seconds);
    static engine::Task WaitThenCallWithText(std::function<void(const std::string&)> action, std::string text, float seconds);
};

}  // namespace ui
