/*
 * Points a robot's head at a passenger who has arrived in the facility's queue. RobotFacility
 * keeps the head's path from Configure, looks the head up in Awake and hands it a target on
 * arrival. From then on the tracker works alone, turning the head in its frame step until it drops
 * the target for distance. The two share only the tracker's targetTrans.
 */
#include "scene/facilities/RobotFacility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/base/FieldReaders.h"
#include "scene/MovingChar.h"
#include "scene/facilities/FacilityFields.h"

namespace scene {
namespace {
constexpr float kShortest = 0.00001f;
constexpr float kTinyProduct = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void RobotHeadTracker::Configure(const engine::Json& fields) {
    speed = engine::json::GetFloat(fields, "speed", speed);
    axis = engine::fields::GetVec3(fields, "axis", axis);
    bPulseRotate = engine::json::GetBool(fields, "pulse", bPulseRotate);
}

// The angle is measured on the ground plane from the parent's right axis. With right (1, 0, 0) and
// a target 2 units along z, the dot product is 0, acos gives 90 degrees and the local z angle
// becomes -90.
void RobotHeadTracker::Track() {
    if (trackingPaused) return;
    engine::GameObject* target = targetTrans.Get();
    if (!target) return;
    engine::Vec3 d = target->transform().Position() - transform().Position();
    d.y = 0;
    float angle = 0;
    // A flat offset of (3, 1) squares to 10 and is kept, while (3, 2) squares to 13 and is let go.
    // The angle stays 0 then, so the head turns back in this same call.
    if (d.SqrLength() > kMaxSquaredRange) {
        targetTrans.Reset();
    } else {
        const float length = d.Length();
        const engine::Vec3 direction = length > kShortest ? d * (1.0f / length) : engine::Vec3{};
        const engine::Transform* parent = transform().Parent();
        const engine::Vec3 right = parent ? parent->Right() : engine::Vec3::Right();
        const float lengths = right.Length() * direction.Length();
        // A target straight above or below has no flat direction; this test keeps the division
        // from running on zero.
        if (lengths >= kTinyProduct) {
            // Rounding can push the quotient just past 1, where acos would give NaN.
            const float cosine = std::clamp(engine::Vec3::Dot(right, direction) / lengths, -1.0f, 1.0f);
            angle = std::acos(cosine) * kDegreesPerRadian;
        }
    }
    transform().SetLocalEulerAngles({0, 0, -angle});
}

void RobotFacility::Configure(const engine::Json& fields) {
    Facility::Configure(fields);
    headPath_ = engine::json::GetString(fields, "robotHead");
}

void RobotFacility::Awake() {
    Facility::Awake();
    // A head that is already set wins over the configured path.
    if (robotHead || headPath_.empty()) return;
    if (engine::GameObject* head = facility_fields::ChildAt(gameObject(), headPath_))
        robotHead = head->GetComponent<RobotHeadTracker>();
}

void RobotFacility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    Facility::OnArrivedAtQueue(index, passenger);
    RobotHeadTracker* head = robotHead.Get();
    // A head that has a target keeps it, so later arrivals do not pull it away.
    if (!head || !passenger || head->targetTrans) return;
    const engine::GameObject* holder = head->gameObject().Parent();
    if (holder && !holder->ActiveInHierarchy()) return;
    head->targetTrans = &passenger->gameObject();
}

}  // namespace scene
