#pragma once
// Turns the raw mouse and touches into UI events: each frame (before the behaviours'
// Update) in which a pointer moves, presses, holds, releases or scrolls, or the UI's input
// switches change, or what the mouse hovers goes away, it finds the UI object under the
// pointer (a still mouse over a steady UI costs nothing), and tells objects, by the calls
// of engine/ui/UiEvents.h, that they were pressed, released, clicked (pressed and released
// on the same object without dragging away), dragged, hovered or scrolled; two touches
// give pinch and twist events. It runs while at least one UiInputReceiver is enabled;
// a receiver switched off stops input to the UI below it (a frame under a modal one).

#include <string_view>

#include "engine/base/Events.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// The input switch of a UI tree (a UI root or a frame's root).
class UiInputReceiver : public Behaviour {
public:
    // Whether the colliders of an object take input: its nearest receiver is enabled
    // (an object with no receiver above it takes input).
    static bool Accepts(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

enum class InputScheme { Touch, Mouse, Controller };

// One pointer: a finger, or a mouse button.
struct PointerInfo {
    int id = 0;
    Vec2 position;      // screen pixels, bottom-left origin
    Vec2 lastPosition;
    Vec2 totalDelta;    // pixels moved since the press
    Ref<GameObject> pressed;  // the object the press went down on
    Ref<GameObject> current;  // the object under the pointer now
    Ref<GameObject> dragged;
    bool dragStarted = false;
    bool clickable = true;
    bool down = false;
};

class UiEventSystem {
public:
    static constexpr int kNoTouch = -100;
    static constexpr int kMouseLeft = -1;
    static constexpr int kMouseRight = -2;
    static constexpr int kMouseMiddle = -3;
    // Pixels a pointer moves before a drag starts, and after which a release is no click.
    static inline float mouseDragThreshold = 4;
    static inline float touchDragThreshold = 10;
    static inline float mouseClickThreshold = 10;
    static inline float touchClickThreshold = 40;
    // Seconds (unscaled) the mouse rests on an object before it becomes the tooltip object.
    static inline float tooltipDelay = 0.5f;

    // One frame of input (the engine system calls it; tests may call it directly).
    static void Process();
    // Forgets every pointer, the hover and the focus.
    static void Reset();

    // The object under the mouse (or the touch), null when the pointer is over no UI.
    static GameObject* HoveredObject();
    static bool IsPointerOverUi() { return HoveredObject() != nullptr; }
    // The pointer whose events are being delivered (null between events).
    static const PointerInfo* CurrentTouch();
    // Its id: a finger's id, kMouseLeft/Right/Middle, or kNoTouch.
    static int CurrentTouchId();
    // The object the current pointer pressed.
    static GameObject* PressedObject();
    // How far the current pointer moved since its press, in pixels and in UI units.
    static Vec2 TotalDrag();
    static Vec2 TotalDragUi();
    static Vec2 LastEventPosition();
    static InputScheme CurrentScheme();
    // The object with the keyboard focus (the last one pressed).
    static GameObject* SelectedObject();
    static void SetSelected(GameObject* object);
    // The object the UI currently shows a tooltip for (null when none): the object the
    // mouse has rested on for tooltipDelay seconds without a button held. It hears
    // OnTooltip(true) when it becomes the tooltip object and OnTooltip(false) when it stops.
    static GameObject* TooltipObject();

    // Two fingers: change of their distance (pixels) and of their angle (degrees).
    static inline Event<float> onPinch;
    static inline Event<float> onTwist;
    // Every notification sent (object, call name), for global listeners such as a click sound.
    static inline Event<GameObject*, std::string_view> onNotify;

    // The UI object under a screen point that takes input (the hit test the events use).
    static GameObject* Raycast(Vec2 screenPixels);
    // Delivers a click to an active object as a press and release on it would (its
    // click handlers and the click listeners), without a pointer.
    static void Click(GameObject* object);

private:
    friend class UiInputReceiver;
    static void ReceiverEnabled();
    static void ReceiverDisabled();
};

}  // namespace engine
