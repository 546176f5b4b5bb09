#pragma once
// What draws a frame: passes registered by the systems that draw (the scene's cameras
// at order 0, the UI at order 100, overlays above), run in order onto one canvas.
// The backend calls Render once per frame after Engine::Step.

#include <functional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Canvas;

class RenderHooks {
public:
    using Pass = std::function<void(Canvas&)>;
    static constexpr int kSceneOrder = 0;
    static constexpr int kUiOrder = 100;
    static constexpr int kOverlayOrder = 200;

    // Returns an id for Remove.
    static int Add(int order, Pass pass);
    static void Remove(int id);
    static void Render(Canvas& canvas);
    static void Clear();
};

// Measures text without drawing, for layout. The backend installs a measurer backed by
// the real font; without one (tests without a window) an estimate of 0.55 x size per
// character and 1.2 x size per line is used.
class TextMetrics {
public:
    using Measurer = std::function<Vec2(std::string_view utf8, int pixelSize)>;
    static void SetMeasurer(Measurer measurer);
    static Vec2 Measure(std::string_view utf8, int pixelSize);
};

}  // namespace engine
