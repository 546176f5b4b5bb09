#pragma once
// Lines in the world drawn over the next frame, for checking positions and boxes while
// developing: each queued line is projected through the main camera, drawn once above
// the scene and the UI, and dropped. The pass is registered only while lines wait.
// Lines are queued only in builds with the development tools (TextUtil's line helpers).

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Canvas;

class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };
    static constexpr float kThickness = 1.0f;

    static void Add(Vec3 from, Vec3 to, Color color);
    // The lines waiting for the next frame.
    static const std::vector<Line>& Pending();
    static void Clear();
    // Draws the waiting lines through the main camera (lines with an end behind it are
    // left out) and drops them.
    static void DrawAll(Canvas& canvas);
};

}  // namespace engine
