/*
 * Runs registered drawers over the frame and turns pointer samples into button clicks. Add and
 * Remove keep one render pass alive while there are drawers, and that pass calls DrawAll. Each
 * drawer gets a fresh ImmediateGui, so the layout cursor starts at the margin again for each one,
 * while the pointer state is shared by all. SetPointer supplies the current state, and DrawAll
 * records it as the previous one when the drawers are done.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <map>

#include "engine/render/Canvas.h"
#include "engine/render/RenderHooks.h"

namespace engine {

namespace {
constexpr int kOverlayOffset = 50;
const Color kTextColor{1, 1, 1, 1};
const Color kLabelBack{0, 0, 0, 0.55f};
const Color kButtonColor{0.25f, 0.45f, 0.8f, 0.95f};
const Color kButtonPressed{0.18f, 0.32f, 0.6f, 0.95f};

struct State {
    std::map<int, ImmediateGui::Drawer> drawers;
    int nextId = 1;
    int passId = 0;
    Vec2 pointer;
    bool down = false;
    bool wasDown = false;
    Vec2 pressedAt;
};
// Built at the first call, so a drawer can be added even while other globals are still being
// initialised.
State& S() {
    static State state;
    return state;
}
}  // namespace

int ImmediateGui::Add(Drawer drawer) {
    State& s = S();
    // Tested before the insertion: only the first drawer registers the pass.
    if (s.drawers.empty()) s.passId = RenderHooks::Add(RenderHooks::kOverlayOrder + kOverlayOffset, &ImmediateGui::DrawAll);
    const int id = s.nextId++;
    s.drawers.emplace(id, std::move(drawer));
    return id;
}

void ImmediateGui::Remove(int id) {
    State& s = S();
    if (s.drawers.erase(id) == 0 || !s.drawers.empty()) return;
    RenderHooks::Remove(s.passId);
    s.passId = 0;
}

int ImmediateGui::DrawerCount() { return static_cast<int>(S().drawers.size()); }

void ImmediateGui::SetPointer(Vec2 pixels, bool down) {
    State& s = S();
    // Only the change from up to down sets the starting point; dragging leaves it alone.
    if (down && !s.down) s.pressedAt = pixels;
    s.pointer = pixels;
    s.down = down;
}

void ImmediateGui::DrawAll(Canvas& canvas) {
    State& s = S();
    // A drawer may remove itself (or others): walk a snapshot of the ids.
    int ids[64];
    int count = 0;
    for (const auto& [id, drawer] : s.drawers)
        if (count < 64) ids[count++] = id;
    for (int i = 0; i < count; ++i) {
        // Looked up again because an earlier drawer may have removed this one. A drawer added
        // during the walk is not in the snapshot and first runs in the next frame.
        auto it = s.drawers.find(ids[i]);
        if (it == s.drawers.end()) continue;
        ImmediateGui gui(canvas);
        it->second(gui);
    }
    // Updated after the last drawer, so that all of them see the same release, and see it in one
    // frame only.
    s.wasDown = s.down;
}

// In a column, a 26 high item at y = 8 puts the next one at 8 + 26 + 6 = 40. In a row only x
// advances, and the tallest item is remembered for EndHorizontal.
Rect ImmediateGui::Place(Vec2 size) {
    const Rect r{cursor_.x, cursor_.y, size.x, size.y};
    if (horizontal_) {
        cursor_.x += size.x + kSpacing;
        rowHeight_ = std::max(rowHeight_, size.y);
    } else {
        cursor_.y += size.y + kSpacing;
    }
    last_ = r;
    return r;
}

void ImmediateGui::Label(std::string_view text) {
    const Vec2 textSize = canvas_.MeasureText(text, kFontSize);
    const Rect r = Place({textSize.x + 2 * kButtonPadding, textSize.y + kButtonPadding});
    canvas_.FillRect(r, kLabelBack);
    canvas_.DrawText(text, {r.x + kButtonPadding, r.y + kButtonPadding / 2}, kFontSize, kTextColor);
}

bool ImmediateGui::Button(std::string_view text) {
    const Vec2 textSize = canvas_.MeasureText(text, kFontSize);
    return ButtonAt(Place({textSize.x + 2 * kButtonPadding, textSize.y + kButtonPadding}), text);
}

void ImmediateGui::LabelAt(Rect r, std::string_view text, int fontSize, Color color) {
    last_ = r;
    canvas_.DrawText(text, {r.x, r.y}, fontSize, color);
}

bool ImmediateGui::ButtonAt(Rect r, std::string_view text) {
    last_ = r;
    const Vec2 textSize = canvas_.MeasureText(text, kFontSize);
    const State& s = S();
    // Depends on where the press began, so the button stays dark while the pointer is dragged off
    // it; the release there does not count as a click.
    const bool held = s.down && r.Contains(s.pressedAt);
    canvas_.FillRoundedRect(r, 4, held ? kButtonPressed : kButtonColor);
    canvas_.DrawText(text, {r.x + (r.width - textSize.x) / 2, r.y + (r.height - textSize.y) / 2}, kFontSize, kTextColor);
    return s.wasDown && !s.down && r.Contains(s.pressedAt) && r.Contains(s.pointer);
}

// Groups do not nest: a second call before EndHorizontal replaces the row's start and height.
void ImmediateGui::BeginHorizontal() {
    horizontal_ = true;
    rowStartX_ = cursor_.x;
    rowHeight_ = 0;
}

void ImmediateGui::EndHorizontal() {
    if (!horizontal_) return;
    horizontal_ = false;
    cursor_.x = rowStartX_;
    cursor_.y += rowHeight_ + kSpacing;
}

}  // namespace engine
