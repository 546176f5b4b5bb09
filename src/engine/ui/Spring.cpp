/*
 * Moves a transform a fraction of the remaining way each frame until it is within a small
 * distance, then snaps to the target, disables itself and calls onFinished. Begin reuses one
 * component per object, so a new target replaces the old one.
 */
#include "engine/ui/Spring.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {
constexpr float kArrivalDistance = 0.01f;
}

// Exponential, so two half frames cover as much as one whole: strength 15 over 1/60 s covers 1 -
// e^-0.25, about 22%.
float SpringFactor(float strength, float dt) { return 1.0f - std::exp(-strength * std::max(0.0f, dt)); }

SpringPosition* SpringPosition::Begin(GameObject& object, Vec3 localTarget, float strength) {
    auto* sp = object.GetOrAddComponent<SpringPosition>();
    sp->target = localTarget;
    sp->strength = strength;
    // Drops the previous run's callback, so a caller sets its own after Begin.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    Vec3 pos = transform().LocalPosition();
    Vec3 next = Vec3::Lerp(pos, target, SpringFactor(strength, dt));
    bool arrived = (next - target).Length() < kArrivalDistance;
    transform().SetLocalPosition(arrived ? target : next);
    if (updateScrollView)
        if (auto* sv = gameObject().GetComponentInParent<ScrollView>()) sv->UpdateScrollbars(true);
    if (!arrived) return;
    SetEnabled(false);
    if (onFinished) {
        // The copy keeps the callable alive if it calls Begin, which clears onFinished. Disabling
        // came first, so such a restart stays enabled.
        auto done = onFinished;
        done();
    }
}

SpringPanel* SpringPanel::Begin(GameObject& panelObject, Vec3 localTarget, float strength) {
    auto* sp = panelObject.GetOrAddComponent<SpringPanel>();
    sp->target = localTarget;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    Vec3 pos = transform().LocalPosition();
    Vec3 next = Vec3::Lerp(pos, target, SpringFactor(strength, Time::unscaledDeltaTime));
    bool arrived = (next - target).Length() < kArrivalDistance;
    if (arrived) next = target;
    Vec3 delta = next - pos;
    if (auto* sv = gameObject().GetComponent<ScrollView>()) {
        // Going through the scroll view moves the clip offset and bars too; the other branch
        // adjusts the offset itself.
        sv->MoveRelative(delta);
    } else {
        transform().SetLocalPosition(next);
        if (auto* panel = gameObject().GetComponent<Panel>()) panel->SetClipOffset(panel->ClipOffset() - Vec2{delta.x, delta.y});
    }
    if (!arrived) return;
    SetEnabled(false);
    if (onFinished) {
        auto done = onFinished;
        done();
    }
}

}  // namespace engine
