// The board die: the six recorded throws in data/ each have samples and end with their
// number on top; a throw plays its samples a few a frame (twice as many in the
// energy-saving mode) and then tells the board; a throw that is missing, unreadable or
// empty, or whose lists differ in length, ends at once or within what both lists hold.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "scene/board/DiceReplay.h"
#include "support/EngineFixture.h"

namespace {

using scene::DiceReplayer;
using scene::SaveDiceData;

class DiceReplayTest : public testing_support::EngineTest {
protected:
    DiceReplayer& Die() {
        engine::GameObject* object = engine::GameObject::Create("Dice");
        auto* die = object->AddComponent<DiceReplayer>();
        die->Show();
        return *die;
    }
    // A recording of `count` samples whose positions count up along x.
    static std::string Recording(int count, int rotations = -1) {
        SaveDiceData data;
        for (int i = 0; i < count; ++i) data.posList.push_back({static_cast<float>(i), 0, 0});
        for (int i = 0; i < (rotations < 0 ? count : rotations); ++i) data.rotList.push_back({0, 0, 0});
        return data.ToJson().dump();
    }
};

TEST_F(DiceReplayTest, EachRecordedThrowHasSamplesAndEndsOnItsNumber) {
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        const auto text = engine::Resources::LoadText(DiceReplayer::ResourceName(number));
        ASSERT_TRUE(text.has_value());
        const auto data = SaveDiceData::Parse(*text);
        ASSERT_TRUE(data.has_value());
        EXPECT_GT(data->SampleCount(), 10u);
        EXPECT_EQ(data->posList.size(), data->rotList.size());
        EXPECT_EQ(data->EndsOn(), number);
        // It comes to rest on the floor, a die's half height up.
        EXPECT_NEAR(data->posList.back().y, 0.4f, 0.05f);
    }
}

TEST_F(DiceReplayTest, AThrowPlaysItsSamplesThenHidesTheDieAndTellsTheBoard) {
    struct Case {
        bool energySaving;
        int frames;  // frames until the board hears back
    };
    // 30 samples: 3 a frame take 10 frames, 6 a frame 5.
    for (const Case c : {Case{false, 10}, Case{true, 5}}) {
        SCOPED_TRACE(c.energySaving);
        engine::Resources::SetText("dice/dice_4", Recording(30));
        DiceReplayer& die = Die();
        die.sampleStep = c.energySaving ? DiceReplayer::kEnergySavingStep : DiceReplayer::kNormalStep;
        int told = 0;
        die.RollTo(4, [&] { ++told; });
        ASSERT_TRUE(die.isPlaying);
        // The step follows the player's mode (no player here: the normal step).
        die.sampleStep = c.energySaving ? DiceReplayer::kEnergySavingStep : DiceReplayer::kNormalStep;
        StepFrames(1);
        EXPECT_FLOAT_EQ(die.transform().LocalPosition().x, 0 + DiceReplayer::kOffset.x);
        StepFrames(1);
        EXPECT_FLOAT_EQ(die.transform().LocalPosition().x, static_cast<float>(die.sampleStep) + DiceReplayer::kOffset.x);
        StepFrames(c.frames - 3);
        EXPECT_EQ(told, 0);
        StepFrames(1);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(die.isPlaying);
        EXPECT_FALSE(die.gameObject().ActiveSelf());
        StepFrames(5);
        EXPECT_EQ(told, 1);
    }
}

TEST_F(DiceReplayTest, AMissingUnreadableOrEmptyThrowEndsTheReplayAtOnce) {
    const char* cases[] = {nullptr, "not json", "{\"posList\": 3, \"rotList\": []}", "{\"posList\": [], \"rotList\": []}", "[]"};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "missing");
        engine::Resources::ClearOverrides();
        // A number with no file in data/ stands for the missing throw.
        const int number = text ? 2 : 9;
        if (text) engine::Resources::SetText(DiceReplayer::ResourceName(number), text);
        DiceReplayer& die = Die();
        int told = 0;
        die.RollTo(number, [&] { ++told; });
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(die.isPlaying);
        EXPECT_FALSE(die.gameObject().ActiveSelf());
    }
}

TEST_F(DiceReplayTest, ListsOfDifferentLengthsPlayOnlyWhatBothHold) {
    engine::Resources::SetText("dice/dice_3", Recording(30, 7));
    DiceReplayer& die = Die();
    int told = 0;
    die.RollTo(3, [&] { ++told; });
    StepFrames(3);  // samples 0, 3 and 6 of the seven both lists hold
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(die.transform().LocalPosition().x, 6 + DiceReplayer::kOffset.x);
}

}  // namespace
