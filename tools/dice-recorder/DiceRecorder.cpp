#include "DiceRecorder.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace tools {

void DiceRecorder::Awake() { body = engine::Ref<engine::RigidBody>(gameObject().GetComponent<engine::RigidBody>()); }

void DiceRecorder::Throw() {
    transform().SetLocalPosition({kDropPoint.x, dropHeight, kDropPoint.z});
    if (engine::RigidBody* rb = body.Get()) {
        rb->WakeUp();
        rb->AddTorque(torque, engine::ForceMode::Impulse);
    }
    recordedPositions.clear();
    recordedRotations.clear();
    isRecording = true;
    frameCounter = 0;
}

void DiceRecorder::Replay(scene::SaveDiceData data) {
    replayData = std::move(data);
    replayIndex = 0;
    isReplaying = true;
}

void DiceRecorder::Update() {
    if (isRecording) {
        // Every second frame: the odd counts before the count goes up.
        if (frameCounter++ % 2 == 1) {
            recordedPositions.push_back(transform().LocalPosition());
            recordedRotations.push_back(transform().LocalEulerAngles());
        }
        if (engine::RigidBody* rb = body.Get(); rb && rb->IsSleeping()) isRecording = false;
    }
    if (isReplaying) {
        if (engine::RigidBody* rb = body.Get()) rb->Sleep();
        const auto index = static_cast<size_t>(replayIndex);
        if (index >= replayData.SampleCount()) {
            isReplaying = false;
            return;
        }
        transform().SetLocalPosition(replayData.posList[index]);
        transform().SetLocalEulerAngles(replayData.rotList[index]);
        ++replayIndex;
    }
}

}  // namespace tools
