/*
 * Throws a physics die, samples its pose while it rolls, and plays a stored roll back by writing
 * the poses directly. Throw starts a recording, which Update fills until the body falls asleep and
 * then, if saveRecording is set, writes out as JSON. Replay hands Update a set of samples to step
 * through instead. The isRecording and isReplaying flags carry this state between the GUI buttons
 * and the per-frame work.
 */
#include "DiceRecorder.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ImmediateGui.h"

namespace tools {

std::string DiceRecorder::RecordPath() {
    return engine::Files::Combine(engine::Files::Combine(engine::Files::DataDir(), std::string(kRecordFolder)),
                                  std::string(kRecordFile));
}

DiceRecorder* DiceRecorder::CreateScene(engine::Vec3 torque) {
    engine::GameObject* root = engine::GameObject::Create("DiceScene");
    root->AddComponent<engine::PhysicsWorld>();
    engine::GameObject* floor = engine::GameObject::Create("Floor", root);
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::PhysicsBoxCollider>()->size = {30, 1, 30};
    engine::GameObject* die = engine::GameObject::Create("Die", root);
    die->AddComponent<engine::PhysicsBoxCollider>()->size = {kDieSize, kDieSize, kDieSize};
    die->AddComponent<engine::RigidBody>();
    // Added after the RigidBody because Awake looks that component up. The torque below must be in
    // place before Start, which makes the first throw with it.
    auto* recorder = die->AddComponent<DiceRecorder>();
    recorder->torque = torque;
    return recorder;
}

void DiceRecorder::Awake() { body = engine::Ref<engine::RigidBody>(gameObject().GetComponent<engine::RigidBody>()); }

void DiceRecorder::Start() {
    dropHeight = kDropHeight;
    Throw();
}

void DiceRecorder::OnEnable() {
    // The callback holds a Ref and resolves it at each draw, so it does nothing once Get returns
    // null.
    engine::Ref<DiceRecorder> self(this);
    drawerId_ = engine::ImmediateGui::Add([self](engine::ImmediateGui& gui) {
        if (DiceRecorder* recorder = self.Get()) recorder->OnGui(gui);
    });
}

void DiceRecorder::OnDisable() {
    // Zero means no drawer is registered, so a repeated disable removes nothing.
    if (drawerId_ != 0) engine::ImmediateGui::Remove(drawerId_);
    drawerId_ = 0;
}

void DiceRecorder::OnGui(engine::ImmediateGui& gui) {
    if (gui.ButtonAt(kThrowButton, kThrowCaption)) Throw();
    if (gui.ButtonAt(kReplayButton, kReplayCaption)) ReplayRecordFile();
}

void DiceRecorder::Throw() {
    isReplaying = false;
    transform().SetLocalPosition({kDropPoint.x, dropHeight, kDropPoint.z});
    if (engine::RigidBody* rb = body.Get()) {
        // A replay leaves the body asleep, and Update ends a recording when it sees a sleeping
        // body, so wake it first.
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

bool DiceRecorder::ReplayRecordFile() {
    const std::string path = RecordPath();
    const std::optional<std::string> text = engine::Files::ReadText(path);
    std::optional<scene::SaveDiceData> data = text ? scene::SaveDiceData::Parse(*text) : std::nullopt;
    // A missing file and text that fails to parse both end here, before any replay state changes.
    if (!data) {
        engine::Log::Warning("Dice recorder: no readable recording at " + path);
        return false;
    }
    Replay(std::move(*data));
    return true;
}

void DiceRecorder::SaveRecording() const {
    const std::string folder = engine::Files::Combine(engine::Files::DataDir(), std::string(kRecordFolder));
    if (!engine::Files::DirExists(folder)) engine::Files::CreateDir(folder);
    if (!engine::Files::WriteText(RecordPath(), Recording().ToJson().dump()))
        engine::Log::Warning("Dice recorder: could not write " + RecordPath());
}

void DiceRecorder::Update() {
    if (isRecording) {
        // Every second frame: the odd counts before the count goes up.
        if (frameCounter++ % 2 == 1) {
            // Both lists grow together, so one index finds a position and its rotation. Frames
            // counted 0 to 4 give two samples, at 1 and 3.
            recordedPositions.push_back(transform().LocalPosition());
            recordedRotations.push_back(transform().LocalEulerAngles());
        }
        if (engine::RigidBody* rb = body.Get(); rb && rb->IsSleeping()) {
            isRecording = false;
            if (saveRecording) SaveRecording();
        }
    }
    if (isReplaying) {
        // Repeated on each replay frame so the simulation does not move the die away from the
        // written pose.
        if (engine::RigidBody* rb = body.Get()) rb->Sleep();
        const auto index = static_cast<size_t>(replayIndex);
        // Checked before indexing, so an empty recording stops at once. With 3 samples, indices 0
        // to 2 are applied and the fourth update ends the replay.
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
