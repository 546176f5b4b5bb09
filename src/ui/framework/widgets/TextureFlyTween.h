#pragma once
// Moves the hole of a spotlight mask: a darkened texture widget drawn only outside a
// rectangle in normalised coordinates. FlyTo asks for a flight to a target (its centre
// and size in the widget's local units, origin at the widget's centre); the flight starts
// on the next frame and moves the hole from where the last flight ended to the target,
// grown by a padding, over `duration` seconds. ResetRect closes the hole.
//
//   mask->FlyTo({targetX, targetY, 0}, {targetWidth, targetHeight});
//
// The rectangle reaches the widget as soon as it exists; until then each frame retries.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextureWidget;
}

namespace ui {

class TextureFlyTween : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TextureFlyTween";

    engine::Vec3 destPos;
    engine::Vec2 destSize;
    engine::Ref<engine::TextureWidget> uiTexture;
    float duration = 1;
    float padding = 10;
    // The rectangle shown now; a flight starts here.
    engine::Rect rect_start{0, 0, 1, 0};

    void FlyTo(engine::Vec3 position, engine::Vec2 size);
    void ResetRect();
    // The target moved: a pending or running flight ends on its new place without
    // starting again, and a hole at rest moves there at once.
    void Follow(engine::Vec3 position, engine::Vec2 size);
    // The rectangle a flight to destPos and destSize ends on, for a widget of this size.
    static engine::Rect DestinationRect(engine::Vec3 position, engine::Vec2 size, float padding, engine::Vec2 widgetSize);

    // Writes the rectangle to the widget; false while there is no widget.
    bool ApplyClipRect(const engine::Rect& rect);
    bool IsFlying() const { return flying_; }
    bool FlightPending() const { return flightPending_; }
    const engine::Rect& Destination() const { return destination_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::TextureWidget* Texture();
    void StartFlight();
    void OnTweenComplete();

    engine::Rect destination_;
    float elapsed_ = 0;
    bool applied_ = false;
    bool flightPending_ = false;
    bool flying_ = false;
};

}  // namespace ui
