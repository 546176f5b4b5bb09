#pragma once
// Frame time: scaled and unscaled deltas, time since start, the time scale, the frame
// count and the fixed step. Engine::Step advances it.

#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;          // scaled
    static inline float unscaledDeltaTime = 0.0f;
    static inline double time = 0.0;               // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline int64_t frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline bool inFixedStep = false;

    static void Reset();
};

}  // namespace engine
