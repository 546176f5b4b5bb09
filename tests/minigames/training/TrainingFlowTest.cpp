// The training games in the running game, by the mouse through the hit tests: from the
// HUD's Staff the player starts the plate game, the plates fall onto the table, the clock
// starts with the first tap, every pair is picked and matched, the score counts up and
// the books are paid, the last play of the day starts the cool-down, and the game goes
// back to the staff list. The slot machine opened by its id plays a game for the first
// training book; the classroom level shows its exam. Screens are drawn offscreen, probed
// by pixels and written as PNGs.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/render/Image.h"
#include "minigames/training/ExamMiniGameMgr.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/view3d/Camera.h"
#include "minigames/training/ExamGame.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PlateMatchGame.h"
#include "minigames/training/SlotMachineFrame.h"
#include "minigames/training/SlotMachinePanel.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "support/WholeGame.h"
#include "ui/common/UiHost.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace {

using training::MatchPlate;
using training::PlateMatchGame;
using ui::FrameIdTable;

class TrainingFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static PlateMatchGame& Game() { return *PlateMatchGame::Instance(); }

    void ClickIn(int32_t frameId, std::string_view name, int answerFrames = 10) {
        engine::GameObject* object = InFrame(frameId, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        Frame();
        ASSERT_TRUE(AnswersHitTest(*object)) << name << " does not answer the mouse";
        MouseClick(*object, answerFrames);
    }
    // A point of the plate's top that the mouse reaches it at (nothing covers it there), in
    // mouse pixels; false when every point tried is covered.
    static bool ReachablePoint(MatchPlate& plate, engine::Vec2& at) {
        const engine::Camera* camera = Game().cam.Get();
        if (!camera) return false;
        const engine::Vec3 centre = plate.transform().Position();
        for (int i = 0; i <= 12; ++i) {
            const float a = static_cast<float>(i) * 0.5236f;
            const float r = i == 0 ? 0.0f : (i % 2 ? 0.16f : 0.24f);
            const engine::Vec3 p = camera->WorldToScreenPoint(centre + engine::Vec3{std::cos(a) * r, 0.03f, std::sin(a) * r});
            if (Game().PlateAt({p.x, p.y}) == &plate) {
                at = {p.x, p.y};
                return true;
            }
        }
        return false;
    }
    // The plates on the table by pattern.
    static std::map<int32_t, std::vector<MatchPlate*>> PlatesByPattern() {
        std::map<int32_t, std::vector<MatchPlate*>> byPattern;
        for (const auto& ref : Game().plates)
            if (MatchPlate* plate = ref.Get()) byPattern[plate->patternId].push_back(plate);
        return byPattern;
    }
    // Taps one pair whose plates the mouse can both reach; false when there is none.
    bool MatchOnePair() {
        for (auto& [pattern, pair] : PlatesByPattern()) {
            if (pair.size() != 2) continue;
            engine::Vec2 first, second;
            if (!ReachablePoint(*pair[0], first) || !ReachablePoint(*pair[1], second)) continue;
            MouseClickAt(first, 2);
            MouseClickAt(second, 2);
            return true;
        }
        return false;
    }
    static int PixelsUnlike(const engine::Image& image, int x0, int y0, int x1, int y1, engine::Rgba8 background) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Rgba8 p = image.At(x, y);
                if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 60) ++count;
            }
        return count;
    }
};

TEST_F(TrainingFlowTest, FromTheStaffListThePlayerMatchesEveryPairAndWinsThreeBooks) {
    BootToTheAirport(false);
    SkipGuides();
    Controller().ApplyUnlocks();
    ASSERT_TRUE(Controller().User().bStaff);
    Company().trainBook1Count = 0;
    Company().trainBook1GameTimes = 1;  // the day's last play
    Company().trainBook1GamesDone = 0;

    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Staff"), 30);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::StaffList); }, 60));
    ClickIn(FrameIdTable::StaffList, "PlayBook1", 5);

    // The game's frame replaces the HUD and the list; the play area shows.
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::PairGame); }, 30));
    Frames(2);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::StaffList));
    ASSERT_NE(PlateMatchGame::Instance(), nullptr);
    EXPECT_TRUE(scene::AirportSceneManager::Instance()->pairMatchGameGroup->ActiveInHierarchy());
    EXPECT_EQ(Game().gameType, 1);
    EXPECT_EQ(Game().state, PlateMatchGame::kStateWaiting);

    // One plate a physics step, thirty in all, two of each pattern; then they settle.
    ASSERT_TRUE(FramesUntil([] { return Game().PlatesLeftToLay() == 0; }, 120));
    Frames(90);
    ASSERT_EQ(Game().plates.size(), 30u);
    for (const auto& [pattern, pair] : PlatesByPattern()) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        EXPECT_EQ(pair.size(), 2u);
        EXPECT_NE(pair[0]->bMain, pair[1]->bMain);
    }
    EXPECT_EQ(Game().state, PlateMatchGame::kStateWaiting) << "the clock waits for the first tap";
    const engine::Image laid = Screenshot("plate_game_laid");
    // The table fills the middle of the screen with plates on it; the HUD's bar is on top.
    const engine::Rgba8 table = laid.At(230, 370);
    EXPECT_GT(PixelsUnlike(laid, 300, 160, 980, 560, table), 8000) << "plates on the table";
    EXPECT_GT(PixelsUnlike(laid, 0, 0, 1280, 70, laid.At(20, 360)), 20000) << "the game's top bar";

    // The first tap starts the clock and uses up the day's last play.
    ASSERT_TRUE(MatchOnePair());
    EXPECT_EQ(Game().state, PlateMatchGame::kStatePlaying);
    EXPECT_LT(Game().timeLeft, PlateMatchGame::kTimeLimit);
    EXPECT_GT(Game().timeLeft, PlateMatchGame::kTimeLimit - 2);
    EXPECT_EQ(Company().trainBook1GameTimes, 0);
    EXPECT_EQ(Company().trainBook1GamesDone, 1);
    EXPECT_EQ(Company().trainBook1GameCoolDownSeconds, 600);
    EXPECT_GT(Company().trainBook1GameCoolDownStartTick, 0);

    for (int guard = 0; guard < 40 && Game().pairsMatched < 15; ++guard) {
        if (!MatchOnePair()) Frames(10);
    }
    ASSERT_EQ(Game().pairsMatched, 15) << "every pair matched before the time ran out";
    EXPECT_EQ(Game().state, PlateMatchGame::kStateFinished);
    EXPECT_GT(Game().timeLeft, 0);
    Frames(40);
    Screenshot("plate_game_matched");

    // The score counts up, and two seconds after it shows the books are paid.
    engine::GameObject* finalScore = InFrame(FrameIdTable::PairGame, "Final");
    ASSERT_NE(finalScore, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Game().state == PlateMatchGame::kStateResultGiven; }, 240));
    EXPECT_NE(finalScore->GetComponent<engine::Label>()->Text().find("15"), std::string::npos);
    EXPECT_EQ(Company().trainBook1Count, 3);
    const engine::Image result = Screenshot("plate_game_result");
    EXPECT_GT(PixelsUnlike(result, 440, 260, 840, 460, result.At(100, 400)), 3000) << "the score panel";

    // The notice of the books is tapped away, then the player leaves the game.
    for (int tries = 0; tries < 10 && Gui().IsFrameOpen(FrameIdTable::PendingClose); ++tries) MouseClickAt({640, 360}, 30);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::PendingClose));
    ClickIn(FrameIdTable::PairGame, "Close", 30);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::PairGame); }, 60));
    EXPECT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::StaffList); }, 60));
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    EXPECT_FALSE(scene::AirportSceneManager::Instance()->pairMatchGameGroup->ActiveInHierarchy());
    EXPECT_TRUE(Game().plates.empty());
}

TEST_F(TrainingFlowTest, TheSlotMachineOpenedByItsIdPlaysForTheFirstTrainingBook) {
    BootToTheAirport(false);
    SkipGuides();
    Company().trainBook1GameTimes = 3;
    training::SlotMachineFrame* machine = training::SlotMachineFrame::Instance();
    ASSERT_NE(machine, nullptr);
    machine->gameKind = training::SlotMachinePanel::kBook1Game;
    Gui().OpenFrame(FrameIdTable::SlotMachine);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::SlotMachine); }, 30));
    Frames(5);
    const engine::Image idle = Screenshot("slot_machine_idle");
    // The three reels stand dark in the white window.
    const engine::Rgba8 window = idle.At(420, 600);
    EXPECT_GT(PixelsUnlike(idle, 380, 230, 900, 460, window), 30000) << "the reels";

    ClickIn(FrameIdTable::SlotMachine, "Spin", 30);
    EXPECT_EQ(Company().trainBook1GameTimes, 2);
    for (int i = 0; i < 3; ++i) ClickIn(FrameIdTable::SlotMachine, "Spin", 20);
    const training::SlotMachinePanel* panel = machine->Root()->GetComponent<training::SlotMachinePanel>();
    ASSERT_TRUE(FramesUntil([&] { return !panel->isMoving[0] && !panel->isMoving[1] && !panel->isMoving[2]; }, 120));
    const int32_t matches = panel->CountMatches();
    const engine::Image stopped = Screenshot("slot_machine_stopped");
    EXPECT_GT(PixelsUnlike(stopped, 380, 520, 900, 575, window), 1500) << "the result row";
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::SlotMachine); }, 90));
    EXPECT_EQ(machine->matchCount, matches);
}

TEST_F(TrainingFlowTest, TheClassroomLevelShowsTheExamAndAHeldButtonAnswersAQuestion) {
    Boot(false, "classroom");
    Frames(30);
    training::ExamMiniGameMgr* exam = training::ExamMiniGameMgr::instance;
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam->Status(), training::ExamStatus::prepare);
    engine::GameObject* panel = engine::GameObject::Find("ExamPanel", true);
    ASSERT_NE(panel, nullptr);
    const engine::Image prepared = Screenshot("classroom_exam");
    // Green pixels where the progress bar lies.
    const auto barFill = [](const engine::Image& image) {
        int filled = 0;
        for (int y = 305; y < 335; ++y)
            for (int x = 870; x < 1210; ++x)
                if (const engine::Rgba8 p = image.At(x, y); p.g > p.r + 60) ++filled;
        return filled;
    };
    EXPECT_EQ(barFill(prepared), 0) << "no progress bar before the exam";
    // The exam's panel on the right over the classroom, its start button lit.
    const engine::Rgba8 wall = prepared.At(20, 20);
    EXPECT_GT(PixelsUnlike(prepared, 840, 60, 1240, 660, wall), 20000) << "the exam panel";
    EXPECT_GT(PixelsUnlike(prepared, 100, 100, 800, 650, wall), 100000) << "the classroom";

    engine::GameObject* start = Named(*panel, "Start");
    ASSERT_NE(start, nullptr);
    MouseClick(*start, 5);
    ASSERT_EQ(exam->Status(), training::ExamStatus::goingon);
    for (auto& question : exam->allQuestions) question.difficulty = 12;
    exam->StartNextQestion();  // the first question at its new difficulty (the second is current)
    const int32_t current = exam->currentQuestionIdx;

    // The answer key held for 5 s works the 4-second question out.
    engine::GameObject* press = Named(*panel, "Press");
    ASSERT_NE(press, nullptr);
    Frame();
    ASSERT_TRUE(AnswersHitTest(*press));
    engine::RawInput::Instance().OnMouseMove(ScreenCentre(*AimedWidget(*press)));
    Frame();
    engine::RawInput::Instance().OnMouseButton(0, true);
    Frames(2 * 60);
    EXPECT_TRUE(exam->bPressing);
    const engine::Image working = Screenshot("classroom_exam_working");
    EXPECT_GT(barFill(working), 1500) << "the progress bar fills green";
    Frames(3 * 60);
    engine::RawInput::Instance().OnMouseButton(0, false);
    Frames(2);
    EXPECT_FALSE(exam->bPressing);
    EXPECT_EQ(exam->currentQuestionIdx, current + 1);
    EXPECT_EQ(exam->CorrectAnswerCount(), 1);
}

}  // namespace
