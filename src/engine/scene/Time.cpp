/*
 * Puts the shared frame clock back to the same values its fields have at program start.
 */
#include "engine/scene/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0;
    unscaledTime = 0.0;
    realtimeSinceStartup = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    targetFrameRate = 60;
    inFixedStep = false;
}

}  // namespace engine
