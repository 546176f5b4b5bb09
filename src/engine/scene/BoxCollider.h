#pragma once
// An axis-aligned box in its object's local space, used by ray casts against the scene
// and by UI hit testing (a 10000 x 10000 x 1 box is a full-screen blocker).

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class BoxCollider : public Behaviour {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    void Configure(const Json& fields) override;
};

}  // namespace engine
