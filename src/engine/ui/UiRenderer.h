#pragma once
// The UI pass: every frame it walks each active UI root, collects the panels and their
// widgets, and draws panels by depth and, within a panel, widgets by depth, each panel
// clipped to its region. It is registered with the render hooks while a root is active.

#include <cstddef>

namespace engine {

class Canvas;

class UiRenderer {
public:
    // Draws every active UI root onto the canvas.
    static void Draw(Canvas& canvas);
    // Adds the pass at RenderHooks::kUiOrder (once); removes it.
    static void Install();
    static void Uninstall();

    // What the last Draw drew (for tests and benchmarks).
    static size_t LastWidgetCount();
    static size_t LastPanelCount();
};

}  // namespace engine
