// The die recorder: from its start the die falls and tumbles, every second frame is
// kept, and once it rests the recording is written to the record file; its two debug
// buttons throw again and replay that file (which puts the die through the samples with
// its body asleep); without a file the replay button replays nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DiceRecorder.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineFixture.h"

namespace {

using tools::DiceRecorder;

class DiceRecorderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::RegisterBehaviours();
        recorder_ = DiceRecorder::CreateScene({3, 0.5f, 2});
        body_ = recorder_->gameObject().GetComponent<engine::RigidBody>();
    }
    void TearDown() override {
        engine::RenderHooks::Clear();
        EngineTest::TearDown();
    }
    // Frames until the recording is done; false when the die never came to rest.
    bool RecordToTheEnd() {
        for (int frame = 0; frame < 1500; ++frame) {
            StepFrames(1);
            if (!recorder_->isRecording) return true;
        }
        return false;
    }
    // A press and release on the point, each in a drawn frame.
    void Tap(engine::Vec2 at) {
        engine::ImmediateGui::SetPointer(at, true);
        engine::RenderHooks::Render(canvas_);
        engine::ImmediateGui::SetPointer(at, false);
        engine::RenderHooks::Render(canvas_);
        engine::ImmediateGui::SetPointer({2000, 2000}, false);
    }
    engine::RecordingCanvas canvas_;
    engine::RigidBody* body_ = nullptr;
    DiceRecorder* recorder_ = nullptr;
};

TEST_F(DiceRecorderTest, ARestingThrowIsWrittenAndTheButtonsThrowAgainAndReplayIt) {
    // Without a recording the replay button plays nothing.
    EXPECT_FALSE(engine::Files::Exists(DiceRecorder::RecordPath()));
    Tap(DiceRecorder::kReplayButton.Center());
    EXPECT_FALSE(recorder_->isReplaying);

    StepFrames(1);
    ASSERT_TRUE(recorder_->isRecording);
    EXPECT_FLOAT_EQ(recorder_->transform().LocalPosition().y, DiceRecorder::kDropHeight);
    ASSERT_TRUE(RecordToTheEnd());
    const scene::SaveDiceData recorded = recorder_->Recording();
    ASSERT_GT(recorded.SampleCount(), 10u);
    EXPECT_EQ(recorded.posList.size(), recorded.rotList.size());
    const std::optional<std::string> text = engine::Files::ReadText(DiceRecorder::RecordPath());
    ASSERT_TRUE(text);
    const std::optional<scene::SaveDiceData> written = scene::SaveDiceData::Parse(*text);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->SampleCount(), recorded.SampleCount());
    // Every second frame: about half as many samples as frames fallen.
    EXPECT_NEAR(static_cast<double>(recorded.SampleCount()), recorder_->frameCounter / 2.0, 1.0);

    engine::RenderHooks::Render(canvas_);
    EXPECT_NE(canvas_.FindText(std::string(DiceRecorder::kThrowCaption)), nullptr);
    EXPECT_NE(canvas_.FindText(std::string(DiceRecorder::kReplayCaption)), nullptr);

    // Replay: the die goes through the samples, its body asleep, and stops on the last.
    Tap(DiceRecorder::kReplayButton.Center());
    ASSERT_TRUE(recorder_->isReplaying);
    StepFrames(2);
    EXPECT_TRUE(body_->IsSleeping());
    for (size_t frame = 0; frame < recorded.SampleCount() + 2 && recorder_->isReplaying; ++frame) StepFrames(1);
    EXPECT_FALSE(recorder_->isReplaying);
    const engine::Vec3 end = recorder_->transform().LocalPosition();
    EXPECT_NEAR(end.x, recorded.posList.back().x, 1e-3f);
    EXPECT_NEAR(end.y, recorded.posList.back().y, 1e-3f);

    // Throw again: from the drop height, recording anew.
    Tap(DiceRecorder::kThrowButton.Center());
    EXPECT_TRUE(recorder_->isRecording);
    EXPECT_TRUE(recorder_->recordedPositions.empty());
    EXPECT_FLOAT_EQ(recorder_->transform().LocalPosition().y, DiceRecorder::kDropHeight);
}

}  // namespace
