// The timed events' records and the flip board: local counter changes, a new edition,
// the seeded deal, the random flip among face-down cards, and the line rule.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::CompanyController;

// Sets up a company whose player holds one timed event record, index 2 with subType 1, so calls
// for event 2 find a record and calls for event 1 do not. The tests call the controller and then
// read the player's record, where the board values and the face-up states are two separate lists.
class TimedEventsTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        model::CommercialEventInfo flip;
        flip.eventIndex = 2;
        flip.subType = 1;
        Controller().ReplaceTimedEvents({flip});
    }
    // Returns the stored list by reference, so a test changes card states directly, past the
    // controller. 1 is face up, 0 face down.
    std::vector<int32_t>& Status() { return User().commersialType2CardBoardStatus; }
    // Writes through the unchecked operator[], so the status list must already reach past the
    // highest index given.
    void TurnUp(std::initializer_list<int32_t> indices) {
        for (int32_t i : indices) Status()[static_cast<size_t>(i)] = 1;
    }
};

TEST_F(TimedEventsTest, CountersChangeOnlyWithARecordAndAFlipNeedsATicket) {
    EXPECT_FALSE(Controller().AddTimedEventTickets(1, 5));  // no record of event 1
    EXPECT_TRUE(Controller().AddTimedEventTickets(2, 5));
    // The five tickets just added do not pay for a flip: it draws on the separate lottery count,
    // which is still 0.
    EXPECT_FALSE(Controller().UseLotteryTicket());
    EXPECT_TRUE(Controller().AddLotteryTickets(1));
    EXPECT_TRUE(Controller().UseLotteryTicket());
    // One lottery ticket added and one used leaves available at 0 and used at 1, with the 5 event
    // tickets untouched.
    const model::CommercialEventInfo& event = *Controller().FindTimedEvent(2);
    EXPECT_EQ(event.tickets, 5);
    EXPECT_EQ(event.available, 0);
    EXPECT_EQ(event.used, 1);
    // The server's counters of an event not in the list are skipped.
    Controller().ApplyTimedEventCounters(1, 9, 9, 9);
    Controller().ApplyTimedEventTickets(1, 9);
    EXPECT_EQ(Controller().FindTimedEvent(1), nullptr);
}

TEST_F(TimedEventsTest, ANewEditionClearsItsOwnTasksAndDealsTheBoardOnce) {
    // The same task id stands in both lists, so clearing by id alone would empty the wrong event's
    // list too.
    User().commersialType1TaskDone = {23001};
    User().commersialType2TaskDone = {23001};
    engine::Random random(7);
    EXPECT_TRUE(Controller().BeginTimedEventEdition(2, 3, random));
    EXPECT_EQ(User().commersialType2SubType, 3);
    EXPECT_TRUE(User().commersialType2TaskDone.empty());
    EXPECT_EQ(User().commersialType1TaskDone, (std::vector<int32_t>{23001}));
    // A copy, not a reference: a second deal would change the stored board and the comparison
    // would prove nothing.
    const std::vector<int32_t> dealt = User().commersialType2CardBoard;
    Status()[0] = 1;
    EXPECT_FALSE(Controller().BeginTimedEventEdition(2, 3, random));  // the same edition
    EXPECT_EQ(User().commersialType2CardBoard, dealt);
    EXPECT_EQ(Status()[0], 1);
}

TEST_F(TimedEventsTest, TheDealGivesMainCardsLowValuesAndBonusCardsHighOnes) {
    engine::Random random(35);
    // Face-up cards of both sorts, main card 3 and bonus card 17, give the face-down check below
    // something to prove.
    TurnUp({3, 17});
    Controller().DealCardBoard(random);
    const std::vector<int32_t>& board = User().commersialType2CardBoard;
    ASSERT_EQ(board.size(), 36u);
    for (int32_t i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        const int32_t value = board[static_cast<size_t>(i)];
        // The board is 6 by 6; bonus cards end the rows (5, 11, 17...) and fill the bottom row
        // from 30.
        if (CompanyController::IsBonusCard(i)) EXPECT_TRUE(value >= 3 && value <= 5);
        else EXPECT_TRUE(value >= 0 && value <= 2);
        EXPECT_FALSE(Controller().IsCardFaceUp(i));
    }
}

TEST_F(TimedEventsTest, AFlipTurnsOnlyFaceDownMainCards) {
    engine::Random random(1);
    // With 14 the one main card left face down, the result does not depend on the seed. The bonus
    // cards stay down as well, so the later -1 shows that they are not drawn.
    for (int32_t i = 0; i < 36; ++i)
        if (!CompanyController::IsBonusCard(i) && i != 14) Status()[static_cast<size_t>(i)] = 1;
    EXPECT_EQ(Controller().TurnRandomCardFaceUp(random), 14);
    EXPECT_EQ(Controller().TurnRandomCardFaceUp(random), -1);
}

TEST_F(TimedEventsTest, Card15CompletesRow2AndColumn3AtOnce) {
    // Row 2 is 12..16, column 3 is 3, 9, 15, 21, 27; card 15 is the last of both.
    TurnUp({12, 13, 14, 16, 3, 9, 21, 27, 15});
    const model::CardBoardLines lines = Controller().MarkCompletedLines();
    EXPECT_EQ(lines.row, 2);
    EXPECT_EQ(lines.column, 3);
    // Row 2 owns card 2 * 6 + 5 = 17 and column 3 owns card 30 + 3 = 33; the count already
    // includes the two turned by this call.
    EXPECT_EQ(lines.faceUpBonusCards, 2);
    EXPECT_TRUE(Controller().IsCardFaceUp(17));
    EXPECT_TRUE(Controller().IsCardFaceUp(33));
    // Checked again, the marked lines are not found a second time.
    const model::CardBoardLines again = Controller().MarkCompletedLines();
    EXPECT_EQ(again.row, -1);
    EXPECT_EQ(again.column, -1);
}

TEST_F(TimedEventsTest, AnIncompleteLineKeepsItsBonusCardDownAndCard35NeverTurns) {
    TurnUp({0, 1, 2, 3, 6, 12, 18});  // row 0 lacks card 4, column 0 lacks card 24
    const model::CardBoardLines lines = Controller().MarkCompletedLines();
    EXPECT_EQ(lines.row, -1);
    EXPECT_EQ(lines.column, -1);
    EXPECT_FALSE(Controller().IsCardFaceUp(5));
    EXPECT_FALSE(Controller().IsCardFaceUp(30));
    // Five row cards and five column cards make 10. Card 35 sits where the bonus row and bonus
    // column meet and belongs to no line, so it stays down even with its neighbours up.
    for (int32_t i = 0; i < 35; ++i) Status()[static_cast<size_t>(i)] = 1;
    Status()[35] = 0;
    EXPECT_EQ(Controller().MarkCompletedLines().faceUpBonusCards, 10);
    EXPECT_FALSE(Controller().IsCardFaceUp(35));
}

}  // namespace
}  // namespace company_test
