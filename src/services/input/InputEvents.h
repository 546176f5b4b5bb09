#pragma once
// The gesture events the input manager makes of the player's touches and mouse, and the
// bindings that receive them. Positions and deltas are screen pixels as the engine
// reports them (origin bottom-left, y up); times are seconds.
//
// A record lives for the frame it was posted in: a handler reads it during its call and
// keeps no pointer to it (the manager reuses its records from frame to frame).

#include <cstdint>
#include <functional>

#include "engine/base/Math.h"

namespace services {

struct InputEventKind {
    static constexpr int32_t None = 0;
    static constexpr int32_t Tap = 1;
    static constexpr int32_t DoubleTap = 2;
    static constexpr int32_t Drag = 3;
    static constexpr int32_t DragEnd = 4;
    static constexpr int32_t Press = 5;
    // The mouse wheel turned (desktop only): the scene modes zoom by it.
    static constexpr int32_t Scroll = 6;
    static constexpr int32_t SecondaryClick = 10;
    static constexpr int32_t SecondaryDoubleClick = 11;
    static constexpr int32_t TwoPointMove = 12;
    static constexpr int32_t TwoPointEnd = 13;
    static constexpr int32_t ThreeTouch = 14;
    // One past the largest value (table sizes).
    static constexpr int32_t Count = 15;
};

class InputEvent {
public:
    explicit InputEvent(int32_t eventKind) : kind(eventKind) {}
    virtual ~InputEvent() = default;

    int32_t kind;
    // Set by a handler: no further binding, in this layer or a later one, gets the event.
    bool consumed = false;
};

struct TapEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::Tap;
    TapEvent() : InputEvent(kKind) {}
    engine::Vec2 position;
};

struct DoubleTapEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::DoubleTap;
    DoubleTapEvent() : InputEvent(kKind) {}
    engine::Vec2 position;
};

struct DragEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::Drag;
    DragEvent() : InputEvent(kKind) {}
    engine::Vec2 delta;
    float deltaTime = 0;
    engine::Vec2 position;
};

struct DragEndEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::DragEnd;
    DragEndEvent() : InputEvent(kKind) {}
    engine::Vec2 position;
};

struct PressEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::Press;
    PressEvent() : InputEvent(kKind) {}
    engine::Vec2 position;
};

struct ScrollEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::Scroll;
    ScrollEvent() : InputEvent(kKind) {}
    engine::Vec2 position;
    // Wheel notches this frame; positive turns away from the player.
    float delta = 0;
};

struct SecondaryClickEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::SecondaryClick;
    SecondaryClickEvent() : InputEvent(kKind) {}
    engine::Vec2 positionA;
    engine::Vec2 positionB;
};

struct SecondaryDoubleClickEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::SecondaryDoubleClick;
    SecondaryDoubleClickEvent() : InputEvent(kKind) {}
    engine::Vec2 positionA;
    engine::Vec2 positionB;
};

struct TwoPointMoveEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::TwoPointMove;
    TwoPointMoveEvent() : InputEvent(kKind) {}
    engine::Vec2 deltaA;
    engine::Vec2 deltaB;
    float deltaTimeA = 0;
    float deltaTimeB = 0;
    engine::Vec2 positionA;
    engine::Vec2 positionB;
};

struct TwoPointEndEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::TwoPointEnd;
    TwoPointEndEvent() : InputEvent(kKind) {}
    engine::Vec2 positionA;
    engine::Vec2 positionB;
};

struct ThreeTouchEvent : InputEvent {
    static constexpr int32_t kKind = InputEventKind::ThreeTouch;
    ThreeTouchEvent() : InputEvent(kKind) {}
};

// The dispatcher's layers, visited in this order. The game's own bindings use INPUT_OP.
enum class InputLayer : int32_t { INPUT_FIRST = 0, INPUT_UI = 1, INPUT_OP = 2, INPUT_UIAVI = 3 };
inline constexpr int32_t kInputLayerCount = 4;

using InputActionCallBack = std::function<void(InputEvent&)>;

// A binding, owned by whoever registers it; it must stay put while registered.
struct InputAction {
    InputActionCallBack callback;
    InputLayer layer = InputLayer::INPUT_OP;
};

}  // namespace services
