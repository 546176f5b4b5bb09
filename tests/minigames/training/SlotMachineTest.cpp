// The slot machine frame and its reel panel, made from the frame's template by a frame
// manager of the test's own: where a stopped reel rests and which tile is its result,
// the placeholder goal, the training play a game uses up, the button after the third
// stop, the close one second after the last reel rests, the guarded close button and the
// result handed to the open staff list.

#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "minigames/training/SlotMachineFrame.h"
#include "minigames/training/SlotMachinePanel.h"
#include "ui/common/items/MessageSenders.h"
#include "model/records/PBViewCompany.h"
#include "minigames/training/TrainingFixture.h"

namespace training_test {
namespace {

using training::SlotMachineFrame;
using training::SlotMachinePanel;

// Plays the machine through the messages its buttons send. One message serves both uses of the
// spin button: the first press starts the reels and each of the next three stops one. Each press
// also steps a frame, because Post does.
class SlotMachineTest : public TrainingTest {
protected:
    void SetUp() override {
        TrainingTest::SetUp();
        gui->Loader().RegisterTemplate(ui::FrameIdTable::SlotMachine, "frame_slot_machine");
        frame = static_cast<SlotMachineFrame*>(
            gui->AddFrame(std::make_unique<SlotMachineFrame>(ui::FrameIdTable::SlotMachine)));
    }
    void OpenMachine(int32_t gameKind) {
        // The kind has to be set before the frame opens, since the goal's icon and tiles are in
        // place once it is open.
        frame->gameKind = gameKind;
        gui->OpenFrame(ui::FrameIdTable::SlotMachine);
        Step(3);
        ASSERT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine));
        ASSERT_NE(Panel(), nullptr);
    }
    // Looked up on each call, as the frame may have no root; the result is null then.
    SlotMachinePanel* Panel() const {
        engine::GameObject* root = frame->Root();
        return root ? root->GetComponent<SlotMachinePanel>() : nullptr;
    }
    // The spin button, as the player presses it.
    void Press() { Post(SlotMachineFrame::kSpinStartedMsg); }
    // False when there is no panel, so a wait on it cannot succeed on a frame that has none.
    bool AllReelsRest() const {
        const SlotMachinePanel* panel = Panel();
        return panel && !panel->isMoving[0] && !panel->isMoving[1] && !panel->isMoving[2];
    }
    static float Y(const engine::Ref<engine::Sprite>& tile) { return tile->transform().LocalPosition().y; }
    // The id a tile stands for is kept in a component beside its sprite, so id and picture are
    // checked apart.
    static int32_t Data(const engine::Ref<engine::Sprite>& tile) {
        return tile->gameObject().GetComponent<ui::ReelSymbolValue>()->data;
    }

    SlotMachineFrame* frame = nullptr;
};

TEST_F(SlotMachineTest, AStoppedReelRestsOnTheWrapLineWithItsResultThreeTilesAbove) {
    OpenMachine(SlotMachinePanel::kBook1Game);
    Press();
    ASSERT_TRUE(Panel()->spinning);
    Step(37);  // the reels scroll for a while first
    for (int i = 0; i < 3; ++i) Press();
    ASSERT_TRUE(StepUntil([this] { return AllReelsRest(); }, 120));
    // No frame is stepped from here to the end of the test. That matters because the machine
    // closes itself one second after the last reel rests.
    const SlotMachinePanel& panel = *Panel();
    for (int r = 0; r < SlotMachinePanel::kReels; ++r) {
        SCOPED_TRACE("reel " + std::to_string(r + 1));
        ASSERT_EQ(panel.tiles[r].size(), 5u);
        int onTheLine = -1, result = -1;
        for (size_t i = 0; i < panel.tiles[r].size(); ++i) {
            const float y = Y(panel.tiles[r][i]);
            // Compared with a small tolerance, as the resting position is a float.
            if (std::abs(y - SlotMachinePanel::kWrapLine) < 1e-3f) onTheLine = static_cast<int>(i);
            // The result is the tile inside the band between kResultLow and kResultHigh, found by
            // position and not by its index, because scrolling changes which tile is where.
            if (y > SlotMachinePanel::kResultLow && y < SlotMachinePanel::kResultHigh) result = static_cast<int>(i);
        }
        ASSERT_GE(onTheLine, 0) << "a tile rests exactly on the wrap line";
        ASSERT_GE(result, 0);
        // Three tiles make 300 units, so tiles are spaced 100 apart.
        EXPECT_NEAR(Y(panel.tiles[r][static_cast<size_t>(result)]) - SlotMachinePanel::kWrapLine, 300.0f, 1e-3f)
            << "the result is three tiles above the one that crossed";
        EXPECT_EQ(panel.resultIds[r], Data(panel.tiles[r][static_cast<size_t>(result)]));
        EXPECT_TRUE(panel.resultIcon[r]->gameObject().ActiveSelf());
        EXPECT_EQ(panel.resultIcon[r]->SpriteName(), panel.tiles[r][static_cast<size_t>(result)]->SpriteName());
    }
}

TEST_F(SlotMachineTest, AGoalOfZeroOrBelowShowsThePlaceholderAndCountsAgainstThatId) {
    // Covers both zero and a negative id; the loop closes the frame each time so that the next
    // goal is taken up by a new opening.
    for (int32_t goal : {0, -3}) {
        SCOPED_TRACE("goal " + std::to_string(goal));
        OpenMachine(goal);
        const SlotMachinePanel& panel = *Panel();
        EXPECT_EQ(panel.goalIcon->AtlasName(), SlotMachinePanel::kPlaceholderAtlas);
        EXPECT_EQ(panel.goalIcon->SpriteName(), SlotMachinePanel::kPlaceholderSprite);
        for (int r = 0; r < SlotMachinePanel::kReels; ++r) {
            // Each reel has one goal slot, and kGoalSlots gives its index within that reel's
            // tiles.
            const engine::Ref<engine::Sprite>& slot = panel.tiles[r][static_cast<size_t>(SlotMachinePanel::kGoalSlots[r])];
            EXPECT_EQ(slot->SpriteName(), SlotMachinePanel::kPlaceholderSprite);
            // The picture is a placeholder but the value stays the goal's own, -3 for instance,
            // and a match is counted against that value.
            EXPECT_EQ(Data(slot), goal);
        }
        EXPECT_EQ(panel.goalId, goal);
        gui->CloseFrame(ui::FrameIdTable::SlotMachine);
        Step(2);
    }
}

TEST_F(SlotMachineTest, AGoalItemShowsOnTheGoalSlotsAndARandomTileOfTheGoalCountsAsAMatch) {
    // Every random tile draws 12003 (index 2 of the reel items).
    engine::Random::Shared().ScriptInts({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    // The script above has to be in place before this call, because the tiles are drawn on
    // opening. Three reels of five tiles less one goal slot each leave 12 random tiles, one for
    // each scripted number.
    OpenMachine(SlotMachinePanel::kBook1Game);
    SlotMachinePanel& panel = *Panel();
    for (int r = 0; r < SlotMachinePanel::kReels; ++r)
        for (const auto& tile : panel.tiles[r]) {
            EXPECT_EQ(Data(tile), SlotMachinePanel::kBook1Game);
            EXPECT_EQ(tile->SpriteName(), std::string(SlotMachinePanel::kSpritePrefix) + "12003");
        }
    Press();
    for (int i = 0; i < 3; ++i) Press();
    ASSERT_TRUE(StepUntil([this] { return AllReelsRest(); }, 120));
    // With the goal on each tile the count is 3 wherever the reels stop, so the stopping time does
    // not matter.
    EXPECT_EQ(panel.CountMatches(), 3);
}

TEST_F(SlotMachineTest, ATrainingBookGameUsesUpOnePlayAndTheLastStartsTheCoolDown) {
    struct Case {
        int32_t game;
        int32_t timesBefore;
        bool coolDown;
    };
    // One play left goes to 0 and starts the cool-down, two left go to 1 and do not. Game 13001
    // belongs to neither book, so both books must stay as they were.
    for (const Case& c : {Case{SlotMachinePanel::kBook1Game, 1, true}, Case{SlotMachinePanel::kBook1Game, 2, false},
                          Case{SlotMachinePanel::kBook2Game, 1, true}, Case{13001, 1, false}}) {
        SCOPED_TRACE("game " + std::to_string(c.game) + ", plays " + std::to_string(c.timesBefore));
        model::PBViewCompany& company = Company();
        // Both books get the same starting values, so a play taken from the wrong one shows in the
        // checks below.
        company.trainBook1GameTimes = company.trainBook2GameTimes = c.timesBefore;
        company.trainBook1GamesDone = company.trainBook2GamesDone = 0;
        company.trainBook1GameCoolDownStartTick = company.trainBook2GameCoolDownStartTick = 0;
        company.trainBook1GameCoolDownSeconds = company.trainBook2GameCoolDownSeconds = 0;
        OpenMachine(c.game);
        // The play is used up by the press that starts the reels, which is why the counts are
        // checked with the reels still moving.
        Press();
        const bool book1 = c.game == SlotMachinePanel::kBook1Game;
        const bool book2 = c.game == SlotMachinePanel::kBook2Game;
        EXPECT_EQ(company.trainBook1GameTimes, c.timesBefore - (book1 ? 1 : 0));
        EXPECT_EQ(company.trainBook2GameTimes, c.timesBefore - (book2 ? 1 : 0));
        EXPECT_EQ(company.trainBook1GamesDone, book1 ? 1 : 0);
        EXPECT_EQ(company.trainBook2GamesDone, book2 ? 1 : 0);
        // For game 13001 this reads the first book's fields, which must still be 0.
        const int64_t start = book2 ? company.trainBook2GameCoolDownStartTick : company.trainBook1GameCoolDownStartTick;
        const int32_t seconds = book2 ? company.trainBook2GameCoolDownSeconds : company.trainBook1GameCoolDownSeconds;
        EXPECT_EQ(start, c.coolDown ? Now() : 0);
        EXPECT_EQ(seconds, c.coolDown ? 600 : 0);
        // Leaves the spinning machine without the question that the close button would ask.
        frame->ConfirmClose();
        Step(2);
    }
}

TEST_F(SlotMachineTest, PressesAfterTheThirdStopDoNothingAndTheFrameClosesASecondAfterTheLastReelRests) {
    OpenMachine(SlotMachinePanel::kBook2Game);
    Press();
    for (int i = 0; i < 3; ++i) Press();
    // The starting press is not a stop: four presses give three stops and three stop sounds.
    EXPECT_EQ(Panel()->stopCount, 3);
    EXPECT_EQ(Sounds(SlotMachinePanel::kStopSound), 3);
    Press();
    Press();
    EXPECT_EQ(Panel()->stopCount, 3);
    EXPECT_EQ(Sounds(SlotMachinePanel::kStopSound), 3);

    ASSERT_TRUE(StepUntil([this] { return AllReelsRest(); }, 120));
    // Read before the machine closes, to compare later with the count the frame keeps.
    const int32_t matches = Panel()->CountMatches();
    Step(50);  // 0.83 s
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine));
    EXPECT_EQ(Sounds(SlotMachinePanel::kNoMatchSound) + Sounds(SlotMachinePanel::kSomeMatchSound) +
                  Sounds(SlotMachinePanel::kAllMatchSound),
              0);
    // Together 50 + 15 = 65 frames, 1.08 seconds, so the close falls between the two checks and
    // the limit of one second is tested from both sides.
    Step(15);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine)) << "closed without asking";
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(frame->matchCount, matches);
    // The reels stop on random tiles, so the expected sound is derived from the count: three
    // matches, one or two, or none.
    const std::string_view sound = matches == 3   ? SlotMachinePanel::kAllMatchSound
                                   : matches > 0 ? SlotMachinePanel::kSomeMatchSound
                                                 : SlotMachinePanel::kNoMatchSound;
    EXPECT_EQ(Sounds(sound), 1);
}

TEST_F(SlotMachineTest, TheCloseButtonClosesAtOnceBeforeASpinAndAsksAfterOne) {
    OpenMachine(SlotMachinePanel::kBook1Game);
    Post(SlotMachineFrame::kCloseRequestMsg, 0);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine));
    EXPECT_EQ(Dialog(), nullptr);

    OpenMachine(SlotMachinePanel::kBook1Game);
    Press();
    Post(SlotMachineFrame::kCloseRequestMsg, 0);
    // Half a second for the question to come up.
    Step(30);
    ASSERT_NE(Dialog(), nullptr) << "a started game asks first";
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine));
    Dialog()->OnCancel();
    Step(30);
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine)) << "cancel keeps the machine";

    Post(SlotMachineFrame::kCloseRequestMsg, 0);
    Step(30);
    ASSERT_NE(Dialog(), nullptr);
    // Confirming closes the frame, unlike the cancel above, which left the started game in place.
    Dialog()->OnConfirm();
    Step(30);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::SlotMachine));
}

TEST_F(SlotMachineTest, ClosingAfterASpinHandsTheResultToTheOpenStaffList) {
    // Without a spin the list hears nothing.
    OpenStaffList();
    OpenMachine(SlotMachinePanel::kBook1Game);
    // Closes directly, so that the three parts of this test differ in the spin and the pending
    // reward and not in a dialog.
    frame->ConfirmClose();
    Step(2);
    EXPECT_FALSE(StaffCalled(staff::StaffListFrame::View::kRefreshTrain));

    // After a spin it refreshes its training page.
    OpenMachine(SlotMachinePanel::kBook1Game);
    Press();
    frame->ConfirmClose();
    Step(2);
    EXPECT_TRUE(StaffCalled(staff::StaffListFrame::View::kRefreshTrain));

    // Waiting for a result, it grants the reels that matched as books of its kind.
    staffList->trainRewardPending = true;
    // The reward goes to the book type waiting in the list, here the second.
    staffList->trainBookType = 2;
    Company().trainBook2Count = 10;
    OpenMachine(SlotMachinePanel::kBook2Game);
    Press();
    // Set by hand, as the reels were not stopped. ConfirmClose hands this number on, and the list
    // pays one book for each match: 10 + 2 = 12.
    frame->matchCount = 2;
    frame->ConfirmClose();
    Step(2);
    EXPECT_EQ(Company().trainBook2Count, 12);
}

}  // namespace
}  // namespace training_test
