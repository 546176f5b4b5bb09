#pragma once
// Raw pointer and key state for this frame, fed by the backend (SDL window or tests)
// and read by the UI event system and the scene input. Positions are screen pixels
// with the origin at the bottom-left and y up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class RawInput {
public:
    static RawInput& Instance();

    // Backend side: called as events arrive, between frames.
    void OnMouseMove(Vec2 position);
    void OnMouseButton(int button, bool down);  // 0 primary, 1 secondary, 2 middle
    void OnMouseWheel(float delta);
    void OnTouch(int fingerId, TouchPhase phase, Vec2 position);
    void OnKey(int keyCode, bool down);
    // Text typed this frame (UTF-8), from the backend's text events.
    void OnTextInput(std::string_view utf8);
    void SetScreenSize(int width, int height);

    // Engine side: the state of this frame. EndFrame clears the per-frame edges.
    void EndFrame();
    void Reset();

    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseHeld(int button) const;
    bool MouseDown(int button) const;  // pressed this frame
    bool MouseUp(int button) const;    // released this frame
    float MouseWheel() const { return wheel_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool KeyHeld(int keyCode) const;
    bool KeyDown(int keyCode) const;
    bool AnyKeyDown() const { return !keysDown_.empty(); }
    const std::string& TextInput() const { return text_; }
    const std::vector<int>& KeysDown() const { return keysDown_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

private:
    Vec2 mousePosition_;
    uint8_t held_ = 0, down_ = 0, up_ = 0;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::vector<int> keysHeld_, keysDown_;
    std::string text_;
    std::vector<double> touchTimes_;  // when each touch last changed (unscaled seconds)
    int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace engine
