/*
 * Steps the shared engine on the calling thread against a steady-clock deadline, which system time
 * changes do not move.
 */
#include "support/StepUntil.h"

#include <chrono>
#include <thread>

#include "engine/scene/Engine.h"

namespace testing_support {

bool StepUntil(const std::function<bool()>& done, double seconds, float dt) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Instance().Step(dt);
        // Checked only after a step, so a condition that already holds still costs one frame.
        if (done()) return true;
        // Gives the worker threads a moment to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace testing_support
