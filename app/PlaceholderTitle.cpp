/*
 * Draws a centred title with a shadow as a UI render pass. The pass exists only while the
 * behaviour is enabled, and passId_ ties OnEnable to OnDisable, with 0 meaning no pass.
 */
#include "app/PlaceholderTitle.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/base/FieldReaders.h"

namespace app {

// The pass captures this object, so it must be removed before the object goes. A second OnDisable
// does nothing.
PlaceholderTitle::~PlaceholderTitle() { OnDisable(); }

void PlaceholderTitle::OnEnable() {
    if (passId_ == 0) passId_ = engine::RenderHooks::Add(engine::RenderHooks::kUiOrder, [this](engine::Canvas& c) { Draw(c); });
}

void PlaceholderTitle::OnDisable() {
    if (passId_ != 0) engine::RenderHooks::Remove(passId_);
    passId_ = 0;
}

void PlaceholderTitle::Configure(const engine::Json& f) {
    text = engine::json::GetString(f, "text", text);
    size = std::clamp(engine::json::GetInt(f, "size", size), 4, 256);
    top = std::clamp(engine::json::GetFloat(f, "top", top), 0.0f, 1.0f);
    color = engine::fields::GetColor(f, "color", color);
}

void PlaceholderTitle::Draw(engine::Canvas& canvas) const {
    if (text.empty()) return;
    // Size 72 becomes 144 pixels on a screen 1440 high; small screens stop at 4.
    int pixels = std::max(4, static_cast<int>(std::lround(size * canvas.Height() / 720.0f)));
    engine::Vec2 extent = canvas.MeasureText(text, pixels);
    engine::Vec2 at{(canvas.Width() - extent.x) * 0.5f, top * canvas.Height()};
    // A soft shadow keeps the title readable over any background.
    float offset = std::max(1.0f, pixels / 24.0f);
    canvas.DrawText(text, {at.x + offset, at.y + offset}, pixels, {0, 0, 0, 0.45f * color.a});
    canvas.DrawText(text, at, pixels, color);
}

}  // namespace app
