#pragma once
// The die recorder: a die with a rigid body dropped from `dropHeight` with a spin of
// `torque`; every second frame of its fall it keeps the die's local position and Euler
// angles, and when the body falls asleep the recording is done. Replay puts the die
// through a recording again, its body asleep.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/board/DiceReplay.h"

namespace engine {
class RigidBody;
}

namespace tools {

class DiceRecorder : public engine::Behaviour {
public:
    static constexpr float kDropHeight = 5;
    static constexpr engine::Vec3 kDropPoint{-2, 0, -2};

    engine::Vec3 torque;
    engine::Ref<engine::RigidBody> body;
    float dropHeight = kDropHeight;
    std::vector<engine::Vec3> recordedPositions, recordedRotations;
    bool isRecording = false;
    bool isReplaying = false;
    int32_t replayIndex = 0;
    scene::SaveDiceData replayData;
    int32_t frameCounter = 0;

    void Throw();
    void Replay(scene::SaveDiceData data);
    scene::SaveDiceData Recording() const { return {recordedPositions, recordedRotations}; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace tools
