#pragma once
// The world map's input mode: drags pan the map camera, two fingers pinch and twist,
// the wheel zooms, and a tap on a city label clicks it. It rests while a route or facility screen covers the map; while the
// city board is open, a touch on its UI folds the board's remote dice instead.

#include <functional>
#include <string_view>

#include "services/input/InputMode.h"
#include "scene/input/InputModeGestures.h"

namespace scene {

class WorldMapInputMode : public services::InputMode {
public:
    // Frames that cover the map: facility detail, flight list, route list, route detail.
    static constexpr int32_t kCoveringFrames[] = {21, 28, 24, 25};
    static constexpr int32_t kCityBoardFrameId = 31;
    // Layers 0 and 4: the colliders of the city labels and the board's tappable objects.
    static constexpr int32_t kTapLayerMask = 17;
    // The board world's camera, which taps on the board go through.
    static constexpr std::string_view kBoardCameraName = "CityBoardCamera";

    // The open city board folds its remote dice; the board screen installs it.
    static inline std::function<void()> foldRemoteDice;

    void OnInputEvent(services::InputEvent& event) override;

    // A tap ray clicks the city label, board spot, billboard or bouncing object it hits;
    // false when it hits none.
    static bool ClickAt(engine::Vec2 screen);
    // What a tap at the point meets on the board world, when it shows.
    static engine::GameObject* BoardHit(engine::Vec2 screen);

private:
    DragTrack drag_;
    TwistTrack twist_;
};

}  // namespace scene
