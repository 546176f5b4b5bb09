#pragma once
// Waiting in tests for work that finishes on other threads (HTTP replies, socket events):
// engine frames are stepped until a condition holds, with a short sleep between frames.

#include <functional>

namespace testing_support {

// Steps frames of `dt` game seconds until `done` holds (true) or `seconds` of wall time
// have passed (false).
bool StepUntil(const std::function<bool()>& done, double seconds = 15.0, float dt = 1.0f / 60.0f);

}  // namespace testing_support
