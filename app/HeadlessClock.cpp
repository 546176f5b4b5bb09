#include "app/HeadlessClock.h"

#include "engine/base/DateTime.h"

namespace app {

using engine::DateTime;

HeadlessClock::HeadlessClock(int64_t launchTicks) : start_(launchTicks - launchTicks % DateTime::kTicksPerSecond) {}

HeadlessClock::~HeadlessClock() {
    if (installed_) DateTime::SetClockSource(nullptr);
}

void HeadlessClock::Install() {
    DateTime::SetClockSource([this] { return Ticks(); });
    installed_ = true;
}

int64_t HeadlessClock::Ticks() const {
    // Whole seconds plus the frames into the second, so no rounding adds up.
    const int64_t seconds = frame_ / kFramesPerSecond;
    const int64_t rest = frame_ % kFramesPerSecond;
    return start_ + seconds * DateTime::kTicksPerSecond + rest * DateTime::kTicksPerSecond / kFramesPerSecond;
}

}  // namespace app
