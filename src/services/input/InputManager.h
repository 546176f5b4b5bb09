#pragma once
// Turns the player's raw pointer input into gesture events (tap, double tap, drag, drag
// end, press, two-point move and end, three touches, secondary click and double click,
// and the mouse wheel) and hands them each frame to the bound actions through its
// dispatcher. Phones use the touch poll; elsewhere the mouse polls run, and the touch
// poll takes over while two or more fingers are on a touch screen. It also keeps a small
// table of key bindings.
//
// The service hub owns the one manager and steps it each frame while no state switch is
// under way; Current() reaches it from the input modes.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "services/input/InputDispatcher.h"
#include "services/input/InputEvents.h"

namespace engine {
class RawInput;
}

namespace services {

class InputManager {
public:
    static constexpr float kDragThreshold = 20;  // pixels
    static constexpr float ClickDelay = 0.03f;   // seconds
    static constexpr int32_t ButtonNone = 0;
    static constexpr int32_t ButtonPrimary = 1;
    static constexpr int32_t ButtonSecondary = 2;
    // Below this squared distance two mouse positions count as the same.
    static constexpr float kSamePositionSqr = 1e-10f;
    static constexpr float kTwoPointMinMove = 1;  // pixels per frame, per finger

    // Set while the main HUD is active: a pointer over a UI widget does not stop the
    // scene input then.
    static inline bool allowInputOverUi = false;
    // The game runs on a phone: touches are polled instead of the mouse.
    static inline bool touchPlatform = false;

    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The manager made first and still alive, or null.
    static InputManager* Current();
    // Bindings every manager carries from its start (and the current one from now on):
    // parts of the game made before the service hub bind themselves this way. Not owned.
    static void AddStandingBinding(InputAction* action);
    static void RemoveStandingBinding(InputAction* action);

    void Start();
    // The per-frame step: polls (unless the pointer is over the UI or input is off) and
    // dispatches.
    void Update();

    InputDispatcher& GetDispatcher() { return dispatcher_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    bool IsAnyKeyDown() const;
    // The engine's one input axis, the mouse wheel; 0 while disabled.
    float GetAxis() const;
    engine::Vec3 GetMousePosition() const;

    bool HasKey(int32_t id) const { return keyMap_.contains(id); }
    int32_t GetKey(int32_t id) const;
    void SetKey(int32_t id, int32_t keyCode);
    void RemoveKey(int32_t id) { keyMap_.erase(id); }
    // Replaces the table; null is ignored.
    void SetKeyMap(const std::map<int32_t, int32_t>* keys);

    // ---- state, for tests and diagnostics ----
    float DragThreshold() const { return dragThreshold_; }
    bool MouseDragging() const { return mouseDragging_; }
    bool TouchDragging() const { return touchDragging_; }
    bool TwoPointActive() const { return twoPointActive_; }
    bool ClickPending() const { return clickPending_; }
    int32_t PressedButton() const { return pressedButton_; }
    engine::Vec2 PressPosition() const { return pressPosition_; }

private:
    template <typename E>
    E& Emit();
    void RecycleEvents();
    bool PointerOverUi() const;
    void TouchPoll(const engine::RawInput& input);
    void OneTouch(const engine::RawInput& input);
    void TwoTouches(const engine::RawInput& input);
    void MouseDragPoll(const engine::RawInput& input);
    void MouseDragStep(const engine::RawInput& input);
    void EndMouseDrag();
    void MouseClickPoll(const engine::RawInput& input);
    void WheelPoll(const engine::RawInput& input);

    InputDispatcher dispatcher_;
    const float dragThreshold_ = kDragThreshold;
    bool enabled_ = true;
    bool mouseDragging_ = false;
    bool touchDragging_ = false;
    bool twoPointActive_ = false;
    bool clickPending_ = false;
    float clickTimer_ = 0;
    int32_t pressedButton_ = ButtonNone;
    float lastMoveTime_ = 0;
    engine::Vec2 lastMousePosition_;
    engine::Vec2 pressPosition_;
    std::map<int32_t, int32_t> keyMap_;

    // The event records, reused: each kind has its free records, and those posted this
    // frame go back to them after the dispatch.
    std::array<std::vector<std::unique_ptr<InputEvent>>, InputEventKind::Count> freeEvents_;
    std::vector<std::unique_ptr<InputEvent>> postedEvents_;
};

}  // namespace services
