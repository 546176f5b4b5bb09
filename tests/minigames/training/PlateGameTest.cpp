// The plate game on a table of its own (a physics world with a static top), with its
// frame made from the frame's template by a frame manager of the test's own: the three
// layers and their patterns, the spreading of crowded plates, one plate a physics step,
// the picked plate, the reward by pairs with its sounds and the no-books dialogue, the
// books' cap, and the close button by state.

#include <string>

#include "engine/base/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/view3d/Camera.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PlateMatchGame.h"
#include "minigames/training/TrainingFixture.h"
#include "model/records/PBViewCompany.h"

namespace training_test {
namespace {

using training::MatchPlate;
using training::PairGameFrame;
using training::PlateMatchGame;

// Runs the plate game without the airport scene. SetUp builds the play area, OpenGame and LayAll
// bring a game to the point where plates can be tapped, and PlateOf and Match pick plates by
// pattern, so a test does not depend on where the plates fell.
class PlateGameTest : public TrainingTest {
protected:
    // The base SetUp has to run first, because it creates the frame manager that the last lines
    // here use.
    void SetUp() override {
        TrainingTest::SetUp();
        engine::GameObject* area = engine::GameObject::Create("PairMatchArea");
        area->AddComponent<engine::PhysicsWorld>();
        engine::GameObject* camera = engine::GameObject::Create("Camera", area);
        // From height 9 and pitched 55 degrees down, the view axis reaches y = 0 after 9 / tan 55°
        // = 6.3 units forward, which is the middle of the table.
        camera->transform().SetLocalPosition({0, 9, -6.3f});
        camera->transform().SetLocalEulerAngles({55, 0, 0});
        camera->AddComponent<engine::Camera>()->orthographicSize = 2.7f;
        engine::GameObject::Create("Plates", area);
        engine::GameObject* table = engine::GameObject::Create("Table", area);
        // A centre at -0.15 with a thickness of 0.3 puts the table's top at y = 0, the level from
        // which the tests judge plate heights.
        table->transform().SetLocalPosition({0, -0.15f, 0});
        table->transform().SetLocalScale({6.4f, 0.3f, 4.4f});
        table->AddComponent<engine::PhysicsBoxCollider>();
        game = area->AddComponent<PlateMatchGame>();
        // Both sizes stay below the table's half sizes of 3.2 and 2.2. The spreading test's edge
        // case at x = 2.3, z = -1.4 is chosen to lie close to them.
        game->playground_width = 2.6f;
        game->playground_height = 1.6f;
        gui->Loader().RegisterTemplate(ui::FrameIdTable::PairGame, "frame_pair_game");
        // The frame manager owns the frame; the pointer kept here is borrowed and ends when
        // TearDown resets the manager.
        frame = static_cast<PairGameFrame*>(gui->AddFrame(std::make_unique<PairGameFrame>(ui::FrameIdTable::PairGame)));
    }
    // The game's frame opened as the staff list opens it, for book `book`.
    void OpenGame(int32_t book = 1) {
        // Set before the frame opens, since the book decides which count is paid: book 1 adds to
        // trainBook1Count, book 2 to trainBook2Count.
        staffList->trainBookType = book;
        gui->OpenFrame(ui::FrameIdTable::PairGame);
        Step(2);
        // A failed ASSERT in a helper returns from the helper alone; the calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));
    }
    // Every plate laid and settled.
    void LayAll() {
        // One plate is laid a physics step, so thirty plates take thirty of them; 120 frames, two
        // seconds, is the upper limit.
        ASSERT_TRUE(StepUntil([this] { return game->PlatesLeftToLay() == 0; }, 120));
        Step(60);
        ASSERT_EQ(game->plates.size(), 30u);
    }
    // Finds the nth plate still in play with this pattern, counting from 0. The decrement stands
    // last in the condition, so nth goes down on plates of the right pattern and not on others or
    // on empty references. Returns null when too few are left, as after the pair has been matched.
    MatchPlate* PlateOf(int32_t pattern, int nth) const {
        for (const auto& ref : game->plates)
            if (MatchPlate* plate = ref.Get(); plate && plate->patternId == pattern && nth-- == 0) return plate;
        return nullptr;
    }
    // Both plates of a pattern tapped.
    void Match(int32_t pattern) {
        // Both plates are looked up before the first tap, so a pattern that is already gone fails
        // here without changing the game's state.
        MatchPlate* a = PlateOf(pattern, 0);
        MatchPlate* b = PlateOf(pattern, 1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        game->OnPlateClicked(*a);
        game->OnPlateClicked(*b);
    }
    // Position of the first time the sound was played, or -1 if it was not. Because of the -1, a
    // check that one sound came after another also fails when the later one is missing.
    int SoundIndex(std::string_view name) const {
        for (size_t i = 0; i < host.sounds.size(); ++i)
            if (host.sounds[i] == name) return static_cast<int>(i);
        return -1;
    }

    PlateMatchGame* game = nullptr;
    PairGameFrame* frame = nullptr;
};

TEST_F(PlateGameTest, FifteenPairsFallInThreeLayersOfFiveOnePlateAPhysicsStep) {
    OpenGame();
    ASSERT_EQ(game->plateInfos.size(), 30u);
    struct Layer {
        float y;
        int32_t firstPattern;
    };
    // Each layer holds ten entries, five pairs side by side, with the main plate first. For l = 1
    // and j = 7 the entry is 17, its pattern 5 + 7 / 2 = 8, and it is not the main one.
    const Layer layers[] = {{0.2f, 0}, {0.3f, 5}, {0.4f, 10}};
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE("layer " + std::to_string(l));
        for (int j = 0; j < 10; ++j) {
            const PlateMatchGame::PlateInfo& info = game->plateInfos[static_cast<size_t>(l * 10 + j)];
            EXPECT_FLOAT_EQ(info.position.y, layers[l].y);
            EXPECT_EQ(info.patternId, layers[l].firstPattern + j / 2);
            EXPECT_EQ(info.main, j % 2 == 0);
        }
    }
    // One physics step lays one plate.
    const size_t before = game->PlatesLeftToLay();
    game->PhysicsStep(0.02f);
    EXPECT_EQ(game->PlatesLeftToLay(), before - 1);
    EXPECT_EQ(game->plates.size(), 30 - before + 1);
    LayAll();
    // The plates fell onto the table (or onto each other), each a body of the world.
    int onTheTable = 0;
    for (const auto& plate : game->plates) {
        EXPECT_NE(plate->rgBdy.Get(), nullptr);
        EXPECT_TRUE(plate->rgBdy->InWorld());
        const float y = plate->transform().Position().y;
        // Just above the highest laying height of 0.4, so a plate that was pushed upwards would
        // show.
        EXPECT_LT(y, 0.45f);
        EXPECT_GT(y, -0.05f) << "none falls through the table";
        if (y < 0.1f) ++onTheTable;
    }
    // A lower bound and not an exact number, because plates may come to rest on top of others.
    EXPECT_GE(onTheTable, 8);
}

// Calls the spreading directly on two hand-made entries, with no frame open and no plates laid.
TEST_F(PlateGameTest, SpreadingMovesOnlyTheLaterOfTwoCrowdedPlates) {
    struct Case {
        engine::Vec3 earlier, later;
        bool inward;  // the later plate lies near the edge and moves towards the middle
    };
    // Both pairs lie 0.1 apart in x and in z, close enough to count as crowded; they differ in
    // their distance from the edge.
    for (const Case& c : {Case{{0, 0.2f, 0}, {0.1f, 0.2f, 0.1f}, false}, Case{{2.2f, 0.2f, -1.3f}, {2.3f, 0.2f, -1.4f}, true}}) {
        SCOPED_TRACE(c.inward ? "near the edge" : "in the middle");
        game->plateInfos.assign(2, {});
        game->plateInfos[0].position = c.earlier;
        game->plateInfos[1].position = c.later;
        // Fixes the random shift: the first value is used for x, the second for z.
        engine::Random::Shared().ScriptFloats({0.6f, 0.7f});
        game->SpreadPlateInfos();
        EXPECT_EQ(game->plateInfos[0].position, c.earlier);
        const engine::Vec3 moved = game->plateInfos[1].position;
        EXPECT_FLOAT_EQ(moved.y, c.later.y);
        // Inward means towards zero on each axis. From (2.3, -1.4) x falls by 0.6 to 1.7 while z
        // rises by 0.7 to -0.7. In the middle both shifts are added: (0.1, 0.1) becomes (0.7,
        // 0.8).
        if (c.inward) {
            EXPECT_NEAR(moved.x, c.later.x - 0.6f, 1e-4f);
            EXPECT_NEAR(moved.z, c.later.z + 0.7f, 1e-4f);
        } else {
            EXPECT_NEAR(moved.x, c.later.x + 0.6f, 1e-4f);
            EXPECT_NEAR(moved.z, c.later.z + 0.7f, 1e-4f);
        }
    }
}

TEST_F(PlateGameTest, APickedPlateRestsAndSpinsAndTappingItAgainDoesNothing) {
    OpenGame();
    LayAll();
    MatchPlate* first = PlateOf(3, 0);
    game->OnPlateClicked(*first);
    EXPECT_EQ(game->state, PlateMatchGame::kStatePlaying);
    EXPECT_EQ(game->selectedPlate.Get(), first);
    EXPECT_TRUE(first->bSelected);
    EXPECT_TRUE(first->drawOutline->ActiveSelf());
    EXPECT_TRUE(first->rgBdy->IsSleeping());
    EXPECT_EQ(first->rgBdy->Constraints(), engine::RigidBody::kFreezeAll);
    // The body is asleep and frozen, so a later change of yaw comes from the game turning the
    // plate and not from physics.
    const float yaw = first->transform().EulerAngles().y;
    Step(10);
    EXPECT_NE(first->transform().EulerAngles().y, yaw) << "it spins";

    // No frame is stepped between this reading and the check, so the clock cannot have moved by
    // itself; a difference would come from the second tap.
    const float timeLeft = game->timeLeft;
    game->OnPlateClicked(*first);
    EXPECT_EQ(game->selectedPlate.Get(), first);
    EXPECT_TRUE(first->bSelected);
    EXPECT_FLOAT_EQ(game->timeLeft, timeLeft);

    // A plate of another pattern takes the pick; the first is let go.
    MatchPlate* other = PlateOf(7, 0);
    game->OnPlateClicked(*other);
    EXPECT_EQ(game->selectedPlate.Get(), other);
    EXPECT_FALSE(first->bSelected);
    EXPECT_FALSE(first->drawOutline->ActiveSelf());
    // With its constraints lifted the plate is a free body again.
    EXPECT_EQ(first->rgBdy->Constraints(), engine::RigidBody::kNone);

    // Its partner matches: both lose body and collider and go.
    game->OnPlateClicked(*PlateOf(7, 1));
    EXPECT_EQ(game->pairsMatched, 1);
    // The pair leaves the list within the tap itself, before a frame is stepped: 30 - 2 = 28.
    EXPECT_EQ(game->plates.size(), 28u);
    EXPECT_EQ(game->selectedPlate.Get(), nullptr);
    Step(60);
    EXPECT_EQ(PlateOf(7, 0), nullptr);
}

TEST_F(PlateGameTest, TheRewardIsABookPerFivePairsWithItsSoundsAndNoBooksEndsInTheDialogue) {
    struct Case {
        int pairs;
        bool timeUp;
        int32_t books;
        std::string_view resultSound;
    };
    // Books are whole fives of pairs: 15 / 5 = 3, 14 / 5 = 2 and 4 / 5 = 0. The sound of the last
    // case is not compared, since without books the check stops at the time-up sound.
    for (const Case& c : {Case{15, false, 3, PlateMatchGame::kAllPairsSound}, Case{14, true, 2, PlateMatchGame::kOtherResultSound},
                          Case{4, true, 0, PlateMatchGame::kTimeUpSound}}) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs");
        // The cases share one company and one host, so the counts are set anew and the records
        // emptied before each game.
        Company().trainBook1Count = 10;
        Company().trainBook1GameTimes = 3;
        host.sounds.clear();
        host.dialogues.clear();
        OpenGame(1);
        LayAll();
        for (int32_t p = 0; p < c.pairs; ++p) Match(p);
        if (c.timeUp) {
            // Fewer than fifteen pairs leave the game running until its clock ends, while the
            // fifteenth match finishes it at once.
            EXPECT_EQ(game->state, PlateMatchGame::kStatePlaying);
            // The rest of the clock has to run out within these 31 seconds of frames.
            ASSERT_TRUE(StepUntil([this] { return game->state != PlateMatchGame::kStatePlaying; }, 31 * 60));
        }
        EXPECT_EQ(game->state, PlateMatchGame::kStateFinished);
        // The reward is already known in the finished state; it is added to the company's count
        // later, when the result is given.
        EXPECT_EQ(game->reward, c.books);
        const int timeUpSound = SoundIndex(PlateMatchGame::kTimeUpSound);
        if (c.timeUp) {
            EXPECT_GE(timeUpSound, 0);
            if (c.books > 0) {
                EXPECT_GT(SoundIndex(c.resultSound), timeUpSound) << "the time-up sound, then the result's";
            }
        } else {
            EXPECT_LT(timeUpSound, 0);
            EXPECT_GE(SoundIndex(c.resultSound), 0);
        }
        // The score counts up, and the result comes two seconds after it shows (after the
        // time-up sign's tween).
        ASSERT_TRUE(StepUntil([this] { return game->state == PlateMatchGame::kStateResultGiven || !host.dialogues.empty(); }, 4 * 60));
        if (c.books > 0) {
            EXPECT_EQ(Company().trainBook1Count, 10 + c.books);
            EXPECT_TRUE(host.dialogues.empty());
            // Closes the frame so that the next case can open a new game.
            frame->ExitGame();
        } else {
            ASSERT_EQ(host.dialogues.size(), 1u);
            EXPECT_EQ(host.dialogues[0].scenarioId, PlateMatchGame::kNoBooksScenario);
            EXPECT_EQ(Company().trainBook1Count, 10);
            // The dialogue's end sets the state and closes the game.
            ASSERT_TRUE(host.dialogues[0].onDialogDone);
            // The host records the dialogue without playing it, so the test calls the end callback
            // in its place.
            host.dialogues[0].onDialogDone();
            EXPECT_EQ(game->state, PlateMatchGame::kStateResultGiven);
            Step(3);
            EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));
        }
        Step(3);
    }
}

TEST_F(PlateGameTest, BooksStopAtNineHundredNinetyNine) {
    Company().trainBook2Count = 998;
    OpenGame(2);
    LayAll();
    // Fifteen pairs earn three books; 998 + 3 would be 1001, and the count is held at 999.
    for (int32_t p = 0; p < 15; ++p) Match(p);
    ASSERT_TRUE(StepUntil([this] { return game->state == PlateMatchGame::kStateResultGiven; }, 4 * 60));
    EXPECT_EQ(Company().trainBook2Count, 999);
}

TEST_F(PlateGameTest, TheCloseButtonLeavesAtOnceAsksWhilePlayingAndWaitsForTheResult) {
    OpenGame();
    LayAll();
    // Before the first tap: at once.
    Post(PairGameFrame::kCloseMsg);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));
    // Closing also clears the table, so the next OpenGame starts with a full set.
    EXPECT_TRUE(game->plates.empty());

    OpenGame();
    LayAll();
    // The first of these two taps starts the game, which changes what the close button does.
    Match(0);
    ASSERT_EQ(game->state, PlateMatchGame::kStatePlaying);
    Post(PairGameFrame::kCloseMsg);
    Step(30);
    ASSERT_NE(Dialog(), nullptr) << "a running game asks first";
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));
    Dialog()->OnCancel();
    Step(30);
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));

    // Starts at 1 because pair 0 is already gone and Match would fail on it.
    for (int32_t p = 1; p < 15; ++p) Match(p);
    ASSERT_EQ(game->state, PlateMatchGame::kStateFinished);
    Post(PairGameFrame::kCloseMsg);
    Step(2);
    EXPECT_EQ(ToastText(), Text(PairGameFrame::kPendingResultKey));
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::PairGame)) << "never while the result is pending";
    ASSERT_TRUE(StepUntil([this] { return game->state == PlateMatchGame::kStateResultGiven; }, 4 * 60));
    Post(PairGameFrame::kCloseMsg);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::PairGame));
    // The test itself opened just the game's frame, so leaving the game is what opened the staff
    // list.
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::StaffList));
}

}  // namespace
}  // namespace training_test
