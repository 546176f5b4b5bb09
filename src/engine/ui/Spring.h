#pragma once
// Spring movements: an object (SpringPosition) or a scroll view's content (SpringPanel)
// eases towards a target, fast at first, and stops there. They run on real time, so a
// paused or slowed game does not stop the UI from settling.

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

class SpringPosition : public Behaviour {
public:
    static constexpr float kDefaultStrength = 15.0f;
    Vec3 target;
    float strength = kDefaultStrength;
    bool ignoreTimeScale = true;
    // Updates the scroll bars of the scroll view above while it moves.
    bool updateScrollView = false;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring on an object's local position.
    static SpringPosition* Begin(GameObject& object, Vec3 localTarget, float strength = kDefaultStrength);

protected:
    void Update() override;
};

class SpringPanel : public Behaviour {
public:
    static constexpr float kDefaultStrength = 15.0f;
    Vec3 target;  // the panel object's local position to reach
    float strength = kDefaultStrength;
    std::function<void()> onFinished;

    // Moves the panel object (and, through its scroll view, the clip offset) to `localTarget`.
    static SpringPanel* Begin(GameObject& panelObject, Vec3 localTarget, float strength = kDefaultStrength);

protected:
    void Update() override;
};

// The fraction of the way a spring of this strength covers in dt seconds.
float SpringFactor(float strength, float dt);

}  // namespace engine
