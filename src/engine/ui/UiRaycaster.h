#pragma once
// Finds the UI object under a screen point: every enabled box collider on an active
// object below an active UI root is a candidate when the point lies inside its box and
// inside the clip regions of its panels. The topmost is the one of the deepest panel,
// then of the deepest widget (the widget on the collider's object, or else the lowest
// widget below it, so a full-screen blocker sits under its own frame's buttons), then
// the one found last. The colliders and panels are found by one walk of the UI trees,
// kept until the object tree changes; each cast reads their poses and flags afresh.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

struct UiHit {
    GameObject* object = nullptr;
    int panelDepth = 0;
    int widgetDepth = 0;
    int order = 0;
};

class UiRaycaster {
public:
    // Decides whether a collider's object may take input (the input switches).
    using Filter = std::function<bool(const GameObject&)>;

    // The topmost hit at a screen point (pixels, bottom-left origin, y up), or null.
    static GameObject* Raycast(Vec2 screenPixels, const Filter& accept = {});
    // Every hit, topmost first.
    static void RaycastAll(Vec2 screenPixels, std::vector<UiHit>& hits, const Filter& accept = {});
    // How many times the colliders were gathered by a walk (tests).
    static size_t CacheBuilds();
};

}  // namespace engine
