/*
 * Turns one frame of raw input into messages sent to UI objects. The first enabled receiver hooks
 * Process into the engine's early update, and disabling the last one unhooks it and clears the
 * pointer state. Process takes either the touch or the mouse path; both hit-test the screen point
 * and hand pointers to ProcessPointer, which sends the press, drag, release and click messages.
 * The tooltip and keyboard steps run afterwards because they read the hover and focus that the
 * pointer step has just settled. These steps share gState, and messages go out through Notify.
 */
#include "engine/input/UiEventSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

using namespace ui_events;

// Everything remembered between frames. While a button is held, hovered follows the pointer but
// hoverNotified stays on the object that last heard OnHover(true), so the two can differ.
struct State {
    int receivers = 0;
    int systemId = 0;
    PointerInfo mouse[3];
    std::vector<PointerInfo> touches;
    // Points into mouse or touches and is set only while ProcessPointer runs, so the pointer
    // queries have an answer only inside a handler of a pointer event.
    PointerInfo* current = nullptr;
    Ref<GameObject> hovered;
    Ref<GameObject> hoverNotified;
    Ref<GameObject> selected;
    Ref<GameObject> tooltip;
    Ref<GameObject> resting;  // what the mouse rests on, since restingSince
    double restingSince = 0;
    Vec2 lastEventPosition;
    Vec2 lastMouse;
    InputScheme scheme = InputScheme::Mouse;
    bool twoFingers = false;
    float lastDistance = 0;
    float lastAngle = 0;
    // The UI under a still mouse is cast again only when this is set: after a reset, a
    // touch, or a change of the UI's input switches (a frame opened, closed or made modal).
    bool castDue = true;
} gState;

// Null, destroyed and inactive objects are skipped, so one switched off while hovered or pressed
// hears no closing false. Global listeners are told after the object's own handlers, whether or
// not it has one for the call.
void Notify(GameObject* o, const char* name, const MessageArg& arg = {}) {
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    o->SendMessage(name, arg, SendOptions::DontRequireReceiver);
    UiEventSystem::onNotify(o, name);
}

float PixelsPerUnit() {
    UiRoot* root = UiRoot::First();
    return root ? root->PixelsPerUnit() : 1.0f;
}

// The query state changes at once, but messages go out only when the object differs from the last
// one told: moving from A to B sends false to A, then true to B, and staying on B sends nothing.
void UpdateHover(GameObject* hit) {
    gState.hovered = Ref<GameObject>(hit);
    if (gState.hoverNotified.Get() == hit) return;
    Notify(gState.hoverNotified.Get(), kOnHover, false);
    gState.hoverNotified = Ref<GameObject>(hit);
    Notify(hit, kOnHover, true);
}

// A null hit, which is a press over no UI, takes the focus away from the old object.
void Select(GameObject* hit) {
    if (gState.selected.Get() == hit) return;
    Notify(gState.selected.Get(), kOnSelect, false);
    gState.selected = Ref<GameObject>(hit);
    Notify(hit, kOnSelect, true);
}

// Press, move and release of one pointer over `hit`.
void ProcessPointer(PointerInfo& p, bool pressedNow, bool releasedNow, bool canceled, GameObject* hit, Vec2 pos, bool touch) {
    gState.current = &p;
    GameObject* before = p.current.Get();
    p.current = Ref<GameObject>(hit);
    p.position = pos;
    gState.lastEventPosition = pos;
    if (pressedNow) {
        p.down = true;
        p.pressed = Ref<GameObject>(hit);
        p.dragged.Reset();
        p.dragStarted = false;
        p.clickable = true;
        p.totalDelta = {};
        p.lastPosition = pos;
        Notify(hit, kOnPress, true);
        // The button ids count down from -1, so the test holds for the primary button and for
        // finger ids from 0 up, but not for -2 and -3.
        if (p.id >= UiEventSystem::kMouseLeft) Select(hit);  // fingers and the primary button take the focus
    } else if (p.down) {
        Vec2 delta = pos - p.lastPosition;
        GameObject* pressed = p.pressed.Get();
        if (delta.x != 0 || delta.y != 0) {
            // The sum is the net offset from the press, not the path length. With the default
            // mouse thresholds, moves of 3 and then 2 pixels in one direction start a drag on the
            // second (5 is at least 4) yet leave a click possible (5 is not above 10).
            p.totalDelta += delta;
            float dragThreshold = touch ? UiEventSystem::touchDragThreshold : UiEventSystem::mouseDragThreshold;
            float clickThreshold = touch ? UiEventSystem::touchClickThreshold : UiEventSystem::mouseClickThreshold;
            // This goes one way only: bringing the pointer back does not make it a click again.
            if (p.totalDelta.Length() > clickThreshold) p.clickable = false;
            if (!p.dragStarted && pressed && p.totalDelta.Length() >= dragThreshold) {
                p.dragStarted = true;
                p.dragged = p.pressed;
                Notify(pressed, kOnDragStart);
                Notify(hit, kOnDragOver, pressed);
                // The object under the pointer has just been told of the drag, so the crossing
                // test below must not tell it again.
                before = hit;
            }
            if (p.dragStarted && pressed) Notify(pressed, kOnDrag, delta / PixelsPerUnit());
        }
        if (p.dragStarted && before != hit) {
            Notify(before, kOnDragOut, p.dragged.Get());
            Notify(hit, kOnDragOver, p.dragged.Get());
        }
    }
    p.lastPosition = pos;
    // The pointer's press state is cleared after the messages, so a handler can still ask for
    // PressedObject and TotalDrag. The order is drag end, drop, release, click.
    if (releasedNow && p.down) {
        GameObject* pressed = p.pressed.Get();
        if (p.dragStarted) {
            Notify(pressed, kOnDragEnd);
            Notify(hit, kOnDrop, pressed);
        }
        Notify(pressed, kOnPress, false);
        if (pressed && hit == pressed && p.clickable && !canceled) Notify(pressed, kOnClick);
        p.down = false;
        p.pressed.Reset();
        p.dragged.Reset();
        p.dragStarted = false;
    }
    gState.current = nullptr;
}

// The object the mouse hovers is still there to be hovered.
bool HoverHolds() {
    const GameObject* hovered = gState.hovered.Get();
    return !hovered || (!hovered->IsDestroyed() && hovered->ActiveInHierarchy());
}

void ProcessMouse(const RawInput& in) {
    Vec2 pos = in.MousePosition();
    bool anyHeld = in.MouseHeld(0) || in.MouseHeld(1) || in.MouseHeld(2);
    bool anyEdge = false;
    for (int b = 0; b < 3; ++b) anyEdge = anyEdge || in.MouseDown(b) || in.MouseUp(b);
    const bool moved = pos != gState.lastMouse;
    if (moved || anyEdge || in.MouseWheel() != 0) gState.scheme = InputScheme::Mouse;
    if (moved) gState.lastEventPosition = pos;  // a hover is an event too (a tooltip goes there)
    gState.lastMouse = pos;
    // A mouse that neither moves, nor scrolls, nor holds or changes a button has nothing
    // to deliver: what it hovers stays, and the UI is not walked.
    const bool pointerEvent = moved || anyHeld || anyEdge || in.MouseWheel() != 0;
    if (!pointerEvent && !gState.castDue && HoverHolds()) return;
    gState.castDue = false;
    GameObject* hit = UiEventSystem::Raycast(pos);
    // Hover notifications wait while a button is held (one pressed just now still hovers first).
    bool heldBefore = false;
    // On a plain press frame held and down are both set, so this stays false and the hover goes
    // out first. On the release frame up is set without down, so it is true and the hover waits
    // for the last step below.
    for (int b = 0; b < 3; ++b) heldBefore = heldBefore || (in.MouseHeld(b) && !in.MouseDown(b)) || (in.MouseUp(b) && !in.MouseDown(b));
    if (!heldBefore) UpdateHover(hit);
    else gState.hovered = Ref<GameObject>(hit);
    if (in.MouseWheel() != 0) Notify(hit, kOnScroll, in.MouseWheel());
    for (int b = 0; b < 3; ++b) {
        PointerInfo& p = gState.mouse[b];
        p.id = UiEventSystem::kMouseLeft - b;
        bool downNow = in.MouseDown(b), upNow = in.MouseUp(b);
        if (!downNow && !upNow && !p.down) continue;
        // A press and a release within one frame are both delivered.
        if (downNow && upNow && !in.MouseHeld(b)) {
            ProcessPointer(p, true, false, false, hit, pos, false);
            ProcessPointer(p, false, true, false, hit, pos, false);
        } else {
            ProcessPointer(p, downNow, upNow, false, hit, pos, false);
        }
    }
    // Comes after the release messages: once no button is held, the object now under the pointer
    // learns of a hover that was held back during the drag.
    if (!anyHeld && anyEdge) UpdateHover(hit);
}

// The result refers into a vector that a later call may grow, so it must not be kept across calls.
PointerInfo& TouchState(int fingerId, bool& isNew) {
    for (auto& p : gState.touches)
        if (p.id == fingerId) {
            isNew = false;
            return p;
        }
    isNew = true;
    PointerInfo p;
    p.id = fingerId;
    gState.touches.push_back(p);
    return gState.touches.back();
}

void ProcessTwoFingers(const RawInput& in) {
    const auto& t = in.Touches();
    bool two = t.size() >= 2 && t[0].phase != TouchPhase::Ended && t[1].phase != TouchPhase::Ended &&
               t[0].phase != TouchPhase::Canceled && t[1].phase != TouchPhase::Canceled;
    if (!two) {
        gState.twoFingers = false;
        return;
    }
    Vec2 d = t[1].position - t[0].position;
    float distance = d.Length();
    float angle = std::atan2(d.y, d.x) * kRad2Deg;
    if (gState.twoFingers) {
        float pinch = distance - gState.lastDistance;
        // The angle jumps at 180 degrees: going from 179 to -179 gives -358, which the loops turn
        // into the true change of 2.
        float twist = angle - gState.lastAngle;
        while (twist > 180) twist -= 360;
        while (twist < -180) twist += 360;
        if (pinch != 0) UiEventSystem::onPinch(pinch);
        if (twist != 0) UiEventSystem::onTwist(twist);
    }
    gState.twoFingers = true;
    gState.lastDistance = distance;
    gState.lastAngle = angle;
}

void ProcessTouches(const RawInput& in) {
    gState.scheme = InputScheme::Touch;
    gState.castDue = true;  // the mouse's hover is cast again once the fingers are gone
    std::vector<int> present;
    GameObject* firstHit = nullptr;
    for (const Touch& t : in.Touches()) {
        present.push_back(t.fingerId);
        bool isNew = false;
        GameObject* hit = UiEventSystem::Raycast(t.position);
        if (present.size() == 1) firstHit = hit;
        PointerInfo& p = TouchState(t.fingerId, isNew);
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        bool began = t.phase == TouchPhase::Began || isNew;
        // A finger first seen when it has already ended gets both calls, the press here and the
        // release below, so a very short tap still counts.
        if (began && !p.down) ProcessPointer(p, true, false, false, hit, t.position, true);
        if (!began || p.down) ProcessPointer(p, false, ended, t.phase == TouchPhase::Canceled, hit, t.position, true);
    }
    // Fingers that vanished without an end are let go.
    auto isGone = [&](const PointerInfo& p) { return std::find(present.begin(), present.end(), p.id) == present.end(); };
    for (auto& p : gState.touches)
        if (isGone(p) && p.down) ProcessPointer(p, false, true, true, p.current.Get(), p.position, true);
    // Lifted fingers are dropped as well, so a reused id starts from a fresh pointer.
    std::erase_if(gState.touches, [&](const PointerInfo& p) { return isGone(p) || !p.down; });
    // Set directly, without UpdateHover: fingers send no OnHover.
    gState.hovered = Ref<GameObject>(gState.touches.empty() ? nullptr : firstHit);
    ProcessTwoFingers(in);
}

void SetTooltipObject(GameObject* object) {
    if (gState.tooltip.Get() == object) return;
    GameObject* old = gState.tooltip.Get();
    gState.tooltip = Ref<GameObject>(object);
    Notify(old, kOnTooltip, false);
    Notify(object, kOnTooltip, true);
}

// The tooltip follows a resting mouse: a new object under it starts the wait again, and a
// held button or a touch shows none.
void UpdateTooltip(const RawInput& in) {
    const bool held = in.MouseHeld(0) || in.MouseHeld(1) || in.MouseHeld(2) || in.MouseDown(0);
    GameObject* under = gState.scheme == InputScheme::Mouse && !held ? gState.hovered.Get() : nullptr;
    const double now = Time::unscaledTime;
    // A held button makes under null, so the wait starts over after the release. With the default
    // delay, an object first rested on at 10.0 becomes the tooltip object in the first frame at or
    // after 10.5.
    if (gState.resting.Get() != under) {
        gState.resting = Ref<GameObject>(under);
        gState.restingSince = now;
    }
    if (!under || held) {
        SetTooltipObject(nullptr);
        return;
    }
    if (gState.tooltip.Get() != under && gState.tooltip.Get()) SetTooltipObject(nullptr);
    if (!gState.tooltip.Get() && now - gState.restingSince >= UiEventSystem::tooltipDelay) SetTooltipObject(under);
}

void ProcessKeyboard(const RawInput& in) {
    GameObject* selected = gState.selected.Get();
    if (!selected) return;
    if (!in.TextInput().empty()) Notify(selected, kOnInput, std::string(in.TextInput()));
    for (int key : in.KeysDown())
        if (key == kKeyBackspace || key == kKeyReturn || key == kKeyEscape) Notify(selected, kOnKey, key);
}

}  // namespace

// ---- UiInputReceiver

bool UiInputReceiver::Accepts(const GameObject& object) {
    // Only the nearest receiver counts, so an enabled one lets its subtree take input even below a
    // disabled one.
    const UiInputReceiver* r = object.GetComponentInParent<UiInputReceiver>();
    return !r || r->Enabled();
}

void UiInputReceiver::OnEnable() { UiEventSystem::ReceiverEnabled(); }
void UiInputReceiver::OnDisable() { UiEventSystem::ReceiverDisabled(); }

// ---- UiEventSystem

void UiEventSystem::ReceiverEnabled() {
    gState.castDue = true;
    if (++gState.receivers == 1 && gState.systemId == 0)
        gState.systemId = Engine::Instance().AddSystem(FramePhase::EarlyUpdate, [] { Process(); });
}

void UiEventSystem::ReceiverDisabled() {
    gState.castDue = true;
    if (gState.receivers > 0) --gState.receivers;
    if (gState.receivers > 0) return;
    if (gState.systemId != 0) Engine::Instance().RemoveSystem(gState.systemId);
    gState.systemId = 0;
    Reset();
}

GameObject* UiEventSystem::Raycast(Vec2 screenPixels) {
    static const UiRaycaster::Filter filter = [](const GameObject& o) { return UiInputReceiver::Accepts(o); };
    return UiRaycaster::Raycast(screenPixels, filter);
}

void UiEventSystem::Process() {
    const RawInput& in = RawInput::Instance();
    UiRoot::SetScreenSize(in.ScreenWidth(), in.ScreenHeight());
    // Tracked touches keep the touch path for one more frame after the last finger has vanished,
    // so that its pointer is released before the mouse takes over.
    if (in.TouchCount() > 0 || !gState.touches.empty()) ProcessTouches(in);
    else ProcessMouse(in);
    UpdateTooltip(in);
    ProcessKeyboard(in);
}

// Sends no closing messages, and leaves the receiver count, the system id and the scheme alone, so
// the event system stays hooked up after a direct call.
void UiEventSystem::Reset() {
    for (auto& p : gState.mouse) p = PointerInfo{};
    gState.touches.clear();
    gState.current = nullptr;
    gState.hovered.Reset();
    gState.hoverNotified.Reset();
    gState.selected.Reset();
    gState.tooltip.Reset();
    gState.resting.Reset();
    gState.twoFingers = false;
    gState.castDue = true;
}

GameObject* UiEventSystem::HoveredObject() { return gState.hovered.Get(); }
const PointerInfo* UiEventSystem::CurrentTouch() { return gState.current; }
int UiEventSystem::CurrentTouchId() { return gState.current ? gState.current->id : kNoTouch; }
GameObject* UiEventSystem::PressedObject() { return gState.current ? gState.current->pressed.Get() : nullptr; }
Vec2 UiEventSystem::TotalDrag() { return gState.current ? gState.current->totalDelta : Vec2{}; }
Vec2 UiEventSystem::TotalDragUi() { return TotalDrag() / PixelsPerUnit(); }
Vec2 UiEventSystem::LastEventPosition() { return gState.lastEventPosition; }
InputScheme UiEventSystem::CurrentScheme() { return gState.scheme; }
GameObject* UiEventSystem::SelectedObject() { return gState.selected.Get(); }
GameObject* UiEventSystem::TooltipObject() { return gState.tooltip.Get(); }
void UiEventSystem::SetSelected(GameObject* object) { Select(object); }

// Sends only OnClick: no press, no release and no change of focus.
void UiEventSystem::Click(GameObject* object) { Notify(object, kOnClick); }

}  // namespace engine
