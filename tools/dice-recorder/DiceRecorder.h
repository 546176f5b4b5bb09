#pragma once
// The die recorder: from its start on, a die with a rigid body dropped from `dropHeight` with a spin of
// `torque`; every second frame of its fall it keeps the die's local position and Euler
// angles, and when the body falls asleep the recording is done and (with
// `saveRecording`) written as SaveDiceData text to kRecordFile in the kRecordFolder of
// the data folder. Replay puts the die through a recording again, its body asleep.
//
// Two debug buttons, drawn by the immediate-mode GUI over the frame wherever the
// recorder runs with a canvas: 50 x 50 at (0, 0) throws again, at (50, 50) replays the
// last written recording.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/board/DiceReplay.h"

namespace engine {
class ImmediateGui;
class RigidBody;
}

namespace tools {

class DiceRecorder : public engine::Behaviour {
public:
    static constexpr float kDropHeight = 5;
    static constexpr engine::Vec3 kDropPoint{-2, 0, -2};
    static constexpr std::string_view kRecordFolder = "dice_records";
    static constexpr std::string_view kRecordFile = "dice_record.json";
    static constexpr engine::Rect kThrowButton{0, 0, 50, 50};
    static constexpr engine::Rect kReplayButton{50, 50, 50, 50};
    static constexpr std::string_view kThrowCaption = "Throw";
    static constexpr std::string_view kReplayCaption = "Replay";

    engine::Vec3 torque;
    engine::Ref<engine::RigidBody> body;
    float dropHeight = kDropHeight;
    std::vector<engine::Vec3> recordedPositions, recordedRotations;
    bool isRecording = false;
    bool isReplaying = false;
    int32_t replayIndex = 0;
    scene::SaveDiceData replayData;
    int32_t frameCounter = 0;
    // Write each finished recording to the record file (the batch run of the tool writes
    // its own files instead).
    bool saveRecording = true;

    static constexpr float kDieSize = 0.8f;

    // The record file in the data folder.
    static std::string RecordPath();
    // The recorder's scene: a physics world with a floor and the die, a cube with a rigid
    // body and the recorder, spun by `torque`; it throws when it starts.
    static DiceRecorder* CreateScene(engine::Vec3 torque);

    void Throw();
    void Replay(scene::SaveDiceData data);
    // Replays the record file; false (nothing replayed, a log line) when it is missing
    // or unreadable.
    bool ReplayRecordFile();
    scene::SaveDiceData Recording() const { return {recordedPositions, recordedRotations}; }

protected:
    void Awake() override;
    // The first throw.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGui(engine::ImmediateGui& gui);
    void SaveRecording() const;
    int drawerId_ = 0;
};

}  // namespace tools
