/*
 * Keeps a target for the clip rectangle and interpolates towards it in Update, on unscaled time.
 * FlyTo only stores the target and raises a flag, which the next Update turns into a flight.
 * Follow replaces the target without touching the elapsed time. rect_start is both the hole at
 * rest and the origin of a flight, so it stays fixed while one runs and takes the destination's
 * value at the end.
 */
#include "ui/framework/widgets/TextureFlyTween.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextureWidget.h"

namespace ui {

namespace {
engine::Rect Lerp(const engine::Rect& a, const engine::Rect& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
            a.height + (b.height - a.height) * t};
}
}  // namespace

void TextureFlyTween::Configure(const engine::Json& f) {
    duration = engine::json::GetFloat(f, "duration", duration);
    padding = engine::json::GetFloat(f, "padding", padding);
}

engine::TextureWidget* TextureFlyTween::Texture() {
    // The lookup is repeated while the reference is empty, so a widget added later is still found.
    if (!uiTexture) uiTexture = engine::Ref<engine::TextureWidget>(gameObject().GetComponent<engine::TextureWidget>());
    return uiTexture.Get();
}

bool TextureFlyTween::ApplyClipRect(const engine::Rect& rect) {
    engine::TextureWidget* texture = Texture();
    if (!texture) return false;
    texture->SetClipRect(rect, engine::TextureClip::Outside);
    return true;
}

void TextureFlyTween::FlyTo(engine::Vec3 position, engine::Vec2 size) {
    destPos = position;
    destSize = size;
    flightPending_ = true;
}

void TextureFlyTween::Follow(engine::Vec3 position, engine::Vec2 size) {
    destPos = position;
    destSize = size;
    // StartFlight works out the destination from the target just stored, so a pending flight needs
    // nothing more.
    if (flightPending_) return;
    engine::TextureWidget* texture = Texture();
    const engine::Vec2 widgetSize = texture ? engine::Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                                            : engine::Vec2{};
    destination_ = DestinationRect(destPos, destSize, padding, widgetSize);
    // A running flight picks up the new destination at its next step, with its elapsed time kept.
    if (flying_) return;
    rect_start = destination_;
    if (ApplyClipRect(rect_start)) applied_ = true;
}

void TextureFlyTween::ResetRect() {
    rect_start = {0, 0, 1, 0};
    // Clearing the flag makes the next Update write the closed rectangle to the widget.
    applied_ = false;
    flying_ = false;
}

engine::Rect TextureFlyTween::DestinationRect(engine::Vec3 position, engine::Vec2 size, float pad, engine::Vec2 widgetSize) {
    // A missing or empty widget gives the closed rectangle and avoids a division by zero.
    if (widgetSize.x <= 0 || widgetSize.y <= 0) return {0, 0, 1, 0};
    const engine::Vec2 s{size.x + pad, size.y + pad};
    // The padding is added once per axis, half on each side. For a widget of 1000 by 500, a target
    // of 80 by 40 at the centre and a padding of 10, the result is x 0.455, y 0.45, width 0.09 and
    // height 0.1.
    return {(position.x - s.x / 2) / widgetSize.x + 0.5f, (position.y - s.y / 2) / widgetSize.y + 0.5f,
            s.x / widgetSize.x, s.y / widgetSize.y};
}

void TextureFlyTween::Start() {
    if (ApplyClipRect(rect_start)) applied_ = true;
}

void TextureFlyTween::Update() {
    if (!applied_ && ApplyClipRect(rect_start)) applied_ = true;
    if (flightPending_) {
        flightPending_ = false;
        StartFlight();
    }
    if (!flying_) return;
    elapsed_ += engine::Time::unscaledDeltaTime;
    // A duration of zero or less ends the flight in its first step.
    const float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    ApplyClipRect(Lerp(rect_start, destination_, t));
    if (t >= 1) OnTweenComplete();
}

void TextureFlyTween::StartFlight() {
    engine::TextureWidget* texture = Texture();
    const engine::Vec2 size = texture ? engine::Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                                      : engine::Vec2{};
    destination_ = DestinationRect(destPos, destSize, padding, size);
    // A flight asked for while another runs starts again from the unchanged start.
    elapsed_ = 0;
    flying_ = true;
}

void TextureFlyTween::OnTweenComplete() {
    flying_ = false;
    rect_start = destination_;
}

}  // namespace ui
