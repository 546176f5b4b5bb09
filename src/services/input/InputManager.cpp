/*
 * Turns each frame's raw touches, mouse buttons and wheel into gesture events and has the
 * dispatcher hand them to the bindings. Update drives it: it picks touch or mouse polling, the
 * polls create events through Emit, Dispatch delivers them, and their records then go back to
 * per-kind free lists. Gesture state carries over between frames, and the two mouse polls share
 * pressedButton_ and mouseDragging_, so the drag poll has to run before the click poll. Standing
 * bindings are kept apart from the managers, so they can be added before one exists.
 */
#include "services/input/InputManager.h"

#include <algorithm>

#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRoot.h"

namespace services {

namespace {
InputManager* gCurrent = nullptr;

// A function-local static is built on first use, so a binding can be added from another file's
// static initialiser whatever the initialisation order. The pointers are not owned.
std::vector<InputAction*>& StandingBindings() {
    static std::vector<InputAction*> bindings;
    return bindings;
}

constexpr int kPrimary = 0;    // the raw input's button numbers
constexpr int kSecondary = 1;
constexpr size_t kRecordsPerKind = 2;

// Compares squared lengths, which spares a square root; the limit is therefore a squared distance
// too.
bool SamePosition(engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < InputManager::kSamePositionSqr;
}

bool EndedOrCanceled(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

float EngineTime() { return static_cast<float>(engine::Time::time); }

// Returns the records of the frame to their kinds' free lists on every way out.
struct RecycleOnExit {
    InputManager* manager;
    void (InputManager::*recycle)();
    ~RecycleOnExit() { (manager->*recycle)(); }
};
}  // namespace

InputManager::InputManager() {
    // A manager built while another is current does not take its place, and the destructor clears
    // the pointer only for the manager it names.
    if (!gCurrent) gCurrent = this;
    for (InputAction* action : StandingBindings()) dispatcher_.Register(action);
    postedEvents_.reserve(InputDispatcher::kInitialEventCapacity);
    for (auto& records : freeEvents_) records.reserve(kRecordsPerKind);
}

InputManager::~InputManager() {
    if (gCurrent == this) gCurrent = nullptr;
}

InputManager* InputManager::Current() { return gCurrent; }

void InputManager::AddStandingBinding(InputAction* action) {
    if (!action) return;
    std::vector<InputAction*>& bindings = StandingBindings();
    if (std::find(bindings.begin(), bindings.end(), action) != bindings.end()) return;
    bindings.push_back(action);
    if (gCurrent) gCurrent->dispatcher_.Register(action);
}

// Unregister finds the list through action->layer, so the action must still be alive and its layer
// unchanged since it was registered. Null does nothing.
void InputManager::RemoveStandingBinding(InputAction* action) {
    std::erase(StandingBindings(), action);
    if (gCurrent) gCurrent->dispatcher_.Unregister(action);
}

void InputManager::Start() { enabled_ = true; }

// ---- records ---------------------------------------------------------------------------

template <typename E>
E& InputManager::Emit() {
    // The free list is chosen by kind and its records are cast straight to E, so two event types
    // must not share a kKind value.
    std::vector<std::unique_ptr<InputEvent>>& records = freeEvents_[E::kKind];
    std::unique_ptr<InputEvent> record;
    if (records.empty()) {
        record = std::make_unique<E>();
    } else {
        // The reused record is overwritten with a fresh E. Without that, a consumed flag left from
        // its last use would stop the delivery before the first binding.
        record = std::move(records.back());
        records.pop_back();
        *static_cast<E*>(record.get()) = E{};
    }
    E& event = *static_cast<E*>(record.get());
    postedEvents_.push_back(std::move(record));
    // The event is queued before the caller has filled its fields. That works because Post only
    // stores the pointer and delivery waits for Dispatch. The record sits on the heap, so its
    // address holds even when postedEvents_ grows.
    dispatcher_.Post(&event);
    return event;
}

void InputManager::RecycleEvents() {
    // The kind read here picks the list, so a handler must leave it unchanged.
    for (std::unique_ptr<InputEvent>& record : postedEvents_) freeEvents_[record->kind].push_back(std::move(record));
    postedEvents_.clear();
}

// ---- the frame -------------------------------------------------------------------------

bool InputManager::PointerOverUi() const {
    engine::GameObject* hovered = engine::UiEventSystem::HoveredObject();
    // An object that itself carries a UiRoot does not count as UI.
    return hovered && !hovered->GetComponent<engine::UiRoot>();
}

void InputManager::Update() {
    if (PointerOverUi() && !allowInputOverUi) return;
    // Declared ahead of Dispatch so that its destructor runs after it, once the queue no longer
    // points to the records.
    RecycleOnExit recycle{this, &InputManager::RecycleEvents};
    const engine::RawInput& input = engine::RawInput::Instance();
    if (enabled_) {
        // A touch screen on the desktop also moves the mouse with its first finger, so
        // only a gesture of two or more fingers is read from the touches there.
        if (touchPlatform || input.TouchCount() >= 2) {
            TouchPoll(input);
        } else {
            MouseDragPoll(input);
            MouseClickPoll(input);
            WheelPoll(input);
        }
    }
    dispatcher_.Dispatch();
}

// ---- touches ---------------------------------------------------------------------------

void InputManager::TouchPoll(const engine::RawInput& input) {
    switch (input.TouchCount()) {
        case 1: OneTouch(input); break;
        case 2: TwoTouches(input); break;
        case 3: Emit<ThreeTouchEvent>(); break;
        default: break;
    }
}

void InputManager::OneTouch(const engine::RawInput& input) {
    const engine::Touch& t = input.GetTouch(0);
    switch (t.phase) {
        case engine::TouchPhase::Began:
            Emit<PressEvent>().position = t.position;
            pressPosition_ = t.position;
            break;
        case engine::TouchPhase::Moved:
            // The threshold holds back just the start of a drag; once touchDragging_ is set, small
            // moves are reported as well.
            if (!touchDragging_ && engine::Vec2::Distance(pressPosition_, t.position) < dragThreshold_) break;
            touchDragging_ = true;
            {
                DragEvent& drag = Emit<DragEvent>();
                drag.delta = t.deltaPosition;
                drag.deltaTime = t.deltaTime;
                drag.position = t.position;
            }
            break;
        case engine::TouchPhase::Ended:
            // Tested before the taps, so a touch that dragged gives no tap even if it ends where
            // it began.
            if (touchDragging_) {
                Emit<DragEndEvent>().position = t.position;
                touchDragging_ = false;
            } else if (t.tapCount == 1 && engine::Vec2::Distance(pressPosition_, t.position) <= dragThreshold_) {
                Emit<TapEvent>().position = t.position;
            } else if (t.tapCount == 2) {
                Emit<DoubleTapEvent>().position = t.position;
            }
            break;
        default:  // Stationary, Canceled
            break;
    }
}

void InputManager::TwoTouches(const engine::RawInput& input) {
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    const bool moving = (a.phase == engine::TouchPhase::Moved && !EndedOrCanceled(b)) ||
                        (b.phase == engine::TouchPhase::Moved && !EndedOrCanceled(a));
    if (moving) {
        // One finger moving far enough is sufficient; the event then carries both deltas.
        if (a.deltaPosition.Length() <= kTwoPointMinMove && b.deltaPosition.Length() <= kTwoPointMinMove) return;
        TwoPointMoveEvent& e = Emit<TwoPointMoveEvent>();
        e.positionA = a.position;
        e.deltaA = a.deltaPosition;
        e.deltaTimeA = a.deltaTime;
        e.positionB = b.position;
        e.deltaB = b.deltaPosition;
        e.deltaTimeB = b.deltaTime;
        twoPointActive_ = true;
        return;
    }
    // An end is sent only after a move was, so two fingers that rest and lift give no event.
    if ((EndedOrCanceled(a) || EndedOrCanceled(b)) && twoPointActive_) {
        TwoPointEndEvent& e = Emit<TwoPointEndEvent>();
        e.positionA = a.position;
        e.positionB = b.position;
        twoPointActive_ = false;
    }
}

// ---- the mouse -------------------------------------------------------------------------

void InputManager::MouseDragPoll(const engine::RawInput& input) {
    const engine::Vec2 p = input.MousePosition();
    if (mouseDragging_) {
        // The drag belongs to the button that started it; releasing the other one falls through to
        // an ordinary step.
        if (input.MouseUp(kPrimary) && pressedButton_ == ButtonPrimary) {
            Emit<DragEndEvent>().position = p;
            EndMouseDrag();
        } else if (input.MouseUp(kSecondary) && pressedButton_ == ButtonSecondary) {
            TwoPointEndEvent& e = Emit<TwoPointEndEvent>();
            e.positionA = p;
            e.positionB = p;
            EndMouseDrag();
        } else {
            MouseDragStep(input);
        }
    } else if ((input.MouseHeld(kPrimary) || input.MouseHeld(kSecondary)) && !SamePosition(p, lastMousePosition_)) {
        // Any movement with a button held starts a drag: there is no distance threshold.
        lastMoveTime_ = EngineTime();
        mouseDragging_ = true;
        // With both buttons held, the primary one owns the drag.
        pressedButton_ = input.MouseHeld(kPrimary) ? ButtonPrimary : ButtonSecondary;
        // lastMoveTime_ was set just above, so the first event of a drag has a time of 0; a
        // handler that divides by it must allow for that.
        MouseDragStep(input);
    }
    // Updated last, because the start test and MouseDragStep both measure from the previous
    // position.
    lastMousePosition_ = input.MousePosition();
}

void InputManager::MouseDragStep(const engine::RawInput& input) {
    // A resting pointer leaves lastMoveTime_ alone, so the next event covers the pause: moves at
    // 2.0 s and 2.5 s give a deltaTime of 0.5.
    if (SamePosition(input.MousePosition(), lastMousePosition_)) return;
    const engine::Vec2 q = input.MousePosition();
    const engine::Vec2 d = q - lastMousePosition_;
    const float t = EngineTime() - lastMoveTime_;
    if (pressedButton_ == ButtonSecondary) {
        // A secondary-button drag is a two-point gesture between the last and this point.
        TwoPointMoveEvent& e = Emit<TwoPointMoveEvent>();
        e.positionA = lastMousePosition_;
        e.positionB = q;
        e.deltaA = e.deltaB = d;
        e.deltaTimeA = e.deltaTimeB = t;
    } else if (pressedButton_ == ButtonPrimary) {
        DragEvent& e = Emit<DragEvent>();
        e.delta = d;
        e.deltaTime = t;
        e.position = q;
    }
    lastMoveTime_ = EngineTime();
}

void InputManager::EndMouseDrag() {
    mouseDragging_ = false;
    pressedButton_ = ButtonNone;
    lastMoveTime_ = 0;
}

void InputManager::MouseClickPoll(const engine::RawInput& input) {
    if (mouseDragging_) {
        // Drops a waiting click, which would otherwise fire once the drag is over.
        clickPending_ = false;
        return;
    }
    const engine::Vec2 p = input.MousePosition();
    if (input.MouseDown(kPrimary)) {
        Emit<PressEvent>().position = p;
        pressPosition_ = p;
    }
    // The first release opens a wait instead of sending a click, since a second one may make it a
    // double click. The timer starts to grow in the next frame.
    if (!clickPending_) {
        if (input.MouseUp(kPrimary) || input.MouseUp(kSecondary)) {
            clickPending_ = true;
            clickTimer_ = 0;
            pressedButton_ = input.MouseUp(kPrimary) ? ButtonPrimary : ButtonSecondary;
        }
        return;
    }
    clickTimer_ += engine::Time::deltaTime;
    // Releases are tested before the timeout, so a second release in the very frame the delay runs
    // out still makes a double tap.
    if (input.MouseUp(kPrimary) && pressedButton_ == ButtonPrimary) {
        clickPending_ = false;
        Emit<DoubleTapEvent>().position = p;
        pressedButton_ = ButtonNone;
    } else if (input.MouseUp(kSecondary) && pressedButton_ == ButtonSecondary) {
        clickPending_ = false;
        SecondaryDoubleClickEvent& e = Emit<SecondaryDoubleClickEvent>();
        e.positionA = e.positionB = p;
        pressedButton_ = ButtonNone;
    } else if (clickTimer_ > ClickDelay) {
        // No second release came, so the single click goes out now. If the delay were 0.25 s and
        // frames took 0.1 s, that would be the third frame after the release.
        clickPending_ = false;
        if (pressedButton_ == ButtonSecondary) {
            SecondaryClickEvent& e = Emit<SecondaryClickEvent>();
            e.positionA = e.positionB = p;
        } else if (pressedButton_ == ButtonPrimary && engine::Vec2::Distance(pressPosition_, p) < dragThreshold_) {
            Emit<TapEvent>().position = p;
        }
        pressedButton_ = ButtonNone;
    }
}

void InputManager::WheelPoll(const engine::RawInput& input) {
    if (input.MouseWheel() == 0) return;
    ScrollEvent& e = Emit<ScrollEvent>();
    e.position = input.MousePosition();
    e.delta = input.MouseWheel();
}

// ---- keys and axes ---------------------------------------------------------------------

bool InputManager::IsAnyKeyDown() const { return engine::RawInput::Instance().AnyKeyDown(); }

// Reads the wheel directly, so it also answers in frames Update skips because the pointer is over
// UI.
float InputManager::GetAxis() const { return enabled_ ? engine::RawInput::Instance().MouseWheel() : 0.0f; }

engine::Vec3 InputManager::GetMousePosition() const {
    const engine::Vec2 p = engine::RawInput::Instance().MousePosition();
    return {p.x, p.y, 0};
}

// An id without a mapping gives 0, the same as an id mapped to 0.
int32_t InputManager::GetKey(int32_t id) const {
    auto it = keyMap_.find(id);
    return it == keyMap_.end() ? 0 : it->second;
}

void InputManager::SetKey(int32_t id, int32_t keyCode) {
    // emplace keeps an existing entry, so without the erase a key could not be remapped.
    keyMap_.erase(id);
    keyMap_.emplace(id, keyCode);
}

void InputManager::SetKeyMap(const std::map<int32_t, int32_t>* keys) {
    // Replaces the whole map, entries made by SetKey included; null keeps the current one.
    if (keys) keyMap_ = *keys;
}

}  // namespace services
