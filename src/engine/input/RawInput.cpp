/*
 * Collects input events as they arrive and lets the rest of the program poll the result. Handlers
 * update lasting state, such as held buttons and touches, along with marks that belong to one
 * frame: press and release edges, wheel, typed text. EndFrame() wipes those marks, so it has to
 * run after the frame's readers and before the next frame's events.
 */
#include "engine/input/RawInput.h"

#include <algorithm>

#include "engine/input/UiBehaviours.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr size_t kMaxTextPerFrame = 256;  // bytes of typed text kept per frame
constexpr size_t kMaxTouches = 10;

// Every program that reads input also shows UI, so the UI behaviour names are registered
// at start by whatever links this file; levels and templates can then name them.
const bool kUiBehavioursRegistered = [] {
    RegisterUiBehaviours();
    return true;
}();

bool ValidButton(int button) { return button >= 0 && button <= 2; }
// Buttons 0, 1 and 2 map to 1, 2 and 4. Callers check ValidButton first, since a negative shift is
// undefined.
uint8_t Bit(int button) { return static_cast<uint8_t>(1u << button); }

}  // namespace

RawInput& RawInput::Instance() {
    static RawInput input;
    return input;
}

void RawInput::OnMouseMove(Vec2 position) { mousePosition_ = position; }

void RawInput::OnMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    uint8_t bit = Bit(button);
    if (down) {
        // Only a change of state makes an edge, so a repeated down event is no second press. A
        // press and release within one frame sets both edges and leaves the button not held.
        if (!(held_ & bit)) down_ |= bit;
        held_ |= bit;
    } else {
        if (held_ & bit) up_ |= bit;
        held_ &= static_cast<uint8_t>(~bit);
    }
}

void RawInput::OnMouseWheel(float delta) { wheel_ += delta; }

void RawInput::OnTouch(int fingerId, TouchPhase phase, Vec2 position) {
    double now = Time::realtimeSinceStartup;
    auto it = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches_.end()) {
        // An eleventh finger is ignored until a slot frees; its next event then enters it as a new
        // touch.
        if (touches_.size() >= kMaxTouches) return;
        // A touch first heard of in a later phase began this frame.
        Touch t;
        t.fingerId = fingerId;
        t.position = position;
        t.phase = phase == TouchPhase::Moved || phase == TouchPhase::Stationary ? TouchPhase::Began : phase;
        touches_.push_back(t);
        touchTimes_.push_back(now);
        return;
    }
    // touchTimes_ runs parallel to touches_, so the same index serves both and every insert or
    // erase must touch both.
    size_t index = static_cast<size_t>(it - touches_.begin());
    Touch& t = *it;
    // Movement adds up over the frame: x going 10, 14, 19 gives a delta of 9.
    t.deltaPosition += position - t.position;
    t.position = position;
    t.deltaTime = static_cast<float>(now - touchTimes_[index]);
    touchTimes_[index] = now;
    if (phase == TouchPhase::Began) {
        // The finger is still listed, so this counts as another tap. Setting Began again also
        // keeps EndFrame() from removing a touch that ended earlier in the frame.
        t.tapCount += 1;
        t.phase = TouchPhase::Began;
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        t.phase = phase;
    } else if (t.phase != TouchPhase::Began) {
        // A move in the frame a touch began does not hide the Began phase from readers; an end or
        // cancel does replace it.
        t.phase = phase;
    }
}

void RawInput::OnKey(int keyCode, bool down) {
    auto held = std::find(keysHeld_.begin(), keysHeld_.end(), keyCode);
    if (down) {
        // Key repeat sends further down events while the key is held; they make no new KeyDown.
        if (held != keysHeld_.end()) return;
        keysHeld_.push_back(keyCode);
        keysDown_.push_back(keyCode);
    } else if (held != keysHeld_.end()) {
        keysHeld_.erase(held);
    }
}

void RawInput::OnTextInput(std::string_view utf8) {
    // The inner min keeps the unsigned subtraction from wrapping. With 250 bytes stored, 10 more
    // add only 6.
    size_t room = kMaxTextPerFrame - std::min(kMaxTextPerFrame, text_.size());
    text_.append(utf8.substr(0, std::min(room, utf8.size())));
}

void RawInput::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

void RawInput::EndFrame() {
    down_ = up_ = 0;
    wheel_ = 0;
    keysDown_.clear();
    text_.clear();
    // Walking backwards means an erase shifts only entries already visited. Ended touches stay
    // listed until here, so readers see their last phase for one frame.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchTimes_.erase(touchTimes_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = {};
    }
}

// Held buttons and keys are dropped without a release edge, and the screen size is kept.
void RawInput::Reset() {
    mousePosition_ = {};
    held_ = down_ = up_ = 0;
    wheel_ = 0;
    touches_.clear();
    touchTimes_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    text_.clear();
}

bool RawInput::MouseHeld(int button) const { return ValidButton(button) && (held_ & Bit(button)); }
bool RawInput::MouseDown(int button) const { return ValidButton(button) && (down_ & Bit(button)); }
bool RawInput::MouseUp(int button) const { return ValidButton(button) && (up_ & Bit(button)); }

bool RawInput::KeyHeld(int keyCode) const { return std::find(keysHeld_.begin(), keysHeld_.end(), keyCode) != keysHeld_.end(); }
bool RawInput::KeyDown(int keyCode) const { return std::find(keysDown_.begin(), keysDown_.end(), keyCode) != keysDown_.end(); }

}  // namespace engine
