#include "engine/view3d/DebugLines.h"

#include "engine/render/Canvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/view3d/Camera.h"

namespace engine {
namespace {

// Above the immediate-mode GUI's overlay.
constexpr int kOverlayOffset = 20;

struct State {
    std::vector<DebugLines::Line> lines;
    int passId = -1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color) {
    State& s = S();
    if (s.passId < 0) s.passId = RenderHooks::Add(RenderHooks::kOverlayOrder + kOverlayOffset, &DebugLines::DrawAll);
    s.lines.push_back({from, to, color});
}

const std::vector<DebugLines::Line>& DebugLines::Pending() { return S().lines; }

void DebugLines::Clear() {
    State& s = S();
    s.lines.clear();
    if (s.passId >= 0) RenderHooks::Remove(s.passId);
    s.passId = -1;
}

void DebugLines::DrawAll(Canvas& canvas) {
    State& s = S();
    const Camera* camera = Camera::Main();
    if (camera) {
        // Screen points count from the bottom; the canvas from the top.
        const float height = static_cast<float>(canvas.Height());
        for (const Line& line : s.lines) {
            const Vec3 a = camera->WorldToScreenPoint(line.from);
            const Vec3 b = camera->WorldToScreenPoint(line.to);
            if (a.z < 0 || b.z < 0) continue;
            canvas.DrawLine({a.x, height - a.y}, {b.x, height - b.y}, kThickness, line.color);
        }
    }
    s.lines.clear();
    // The topmost pass: taking it out here skips no other pass of this frame.
    if (s.passId >= 0) RenderHooks::Remove(s.passId);
    s.passId = -1;
}

}  // namespace engine
