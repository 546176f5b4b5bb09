#pragma once
// A queue facility with a robot whose head turns toward the passenger it serves, and the
// behaviour that turns the head: it follows its target while the target is near and
// looks ahead again once the target has gone.

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/facilities/Facility.h"

namespace scene {

class RobotHeadTracker : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "RobotHeadTracker";
    static constexpr float kDefaultSpeed = 5.0f;
    // A target farther than the square root of this (flat) is let go.
    static constexpr float kMaxSquaredRange = 10.0f;

    engine::Ref<engine::GameObject> targetTrans;
    float speed = kDefaultSpeed;
    engine::Vec3 axis{0, 0, 1};
    bool bPulseRotate = false;
    bool trackingPaused = false;
    float unusedValue = 0;
    float baseSpeed = kDefaultSpeed;

    // Fields: "speed", "axis", "pulse".
    void Configure(const engine::Json& fields) override;
    // One turn toward the target (the frame step).
    void Track();

protected:
    void Start() override { baseSpeed = speed; }
    void Update() override { Track(); }
};

class RobotFacility : public Facility {
public:
    static constexpr std::string_view kTypeName = "RobotFacility";

    engine::Ref<RobotHeadTracker> robotHead;

    void OnArrivedAtQueue(int32_t index, MovingChar* passenger) override;

    // Fields (besides the facility's): "robotHead" (child path of the head).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string headPath_;
};

}  // namespace scene
