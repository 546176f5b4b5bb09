#pragma once
// The animation controller of a character built from boxes: named flags addressed by
// name hash (walk, sit, suitcase), a playback speed and a current state, and the pose
// those put the figure in. While walking the legs stride back and forth; sitting lowers
// the body and lifts the legs forward; standing puts both back. Only a walking figure is
// posed, every other frame and then only by moving its legs (no turning), which keeps a
// crowd of thousands cheap.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace engine {
class GameObject;
}

namespace scene {

class PoseAnimator : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PoseAnimator";
    // Parameter and state names; CharacterAnimator addresses them by hash.
    static constexpr std::string_view kWalkParameter = "Walk";
    static constexpr std::string_view kSitParameter = "Sit";
    static constexpr std::string_view kSuitcaseParameter = "Suitcase";
    static constexpr std::string_view kSpeedParameter = "MoveSpeed";
    static constexpr std::string_view kIdleState = "Base Layer.Idle";
    static constexpr std::string_view kWalkState = "Base Layer.Walk";
    static constexpr std::string_view kSitState = "Base Layer.Sit";
    static constexpr std::string_view kSpecialState = "Base Layer.Special";
    // The pose.
    static constexpr float kStrideLength = 0.12f;
    static constexpr float kStridesPerSecond = 1.6f;
    static constexpr float kSitDrop = 0.08f;
    static constexpr float kSitLegDegrees = -80.0f;

    // The playback speed (the game speed times 1.5 for passengers).
    float speed = 1.0f;

    static int32_t Hash(std::string_view name);
    void SetBool(int32_t parameterHash, bool value);
    bool GetBool(int32_t parameterHash) const;
    // The full-path hash of the current state of the base layer.
    int32_t CurrentStateHash() const;

protected:
    void Awake() override;
    void Update() override;
    void PrefetchFrameState() const override;

private:
    enum class Pose { Idle, Walk, Sit };
    struct Parameter {
        int32_t hash = 0;
        bool value = false;
    };
    Pose WantedPose() const;
    void ApplyPose(Pose pose);
    void Stride(float offset);
    // Half the crowd strides on even frames, half on odd ones.
    bool StrideFrame() const { return ((engine::Time::frameCount + strideGroup_) & 1) == 0; }

    // The frame step's state first: a crowd's step then reads one or two cache lines each.
    Pose pose_ = Pose::Idle;
    float phase_ = 0;
    int64_t strideGroup_ = 0;
    engine::Ref<engine::GameObject> leftLeg_, rightLeg_;
    engine::Vec3 leftHip_, rightHip_;
    float standingHeight_ = 0;
    std::array<Parameter, 4> parameters_{};
};

}  // namespace scene
