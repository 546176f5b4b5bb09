// The board's card-pair game: the shuffle, games ending on the twelfth flip (at once
// after a pair, a second later after a mismatch) and paid by their pairs, taps ignored
// while two different cards are up, and giving up.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "minigames/board/BoardGamesFixture.h"
#include "minigames/board/CardGameItem.h"
#include "minigames/board/CardGameWrapper.h"

namespace board_testing {
namespace {

using board::CardGameFrame;
using board::CardGameWrapper;
using board::cardGameItem;
using ui::FrameIdTable;

// Plays whole card games through the real frame: a tap is a card's OnClick followed by one step,
// and closing, collecting and giving up go in as posted messages. The tests name cards by picture
// and copy, not by position, so a scripted list of flips works with whatever deal the shuffle
// gave. The rules are read from the frame, the labels and buttons from the view, and the money
// from the company. Both lookups need the frame to be open, so each test opens it first and closes
// it before starting another game.
class CardGameTest : public BoardGamesTest {
protected:
    CardGameFrame* Game() { return FrameOf<CardGameFrame>(FrameIdTable::CardGame); }
    CardGameWrapper* View() { return ViewOf<CardGameWrapper>(FrameIdTable::CardGame); }
    // The n-th card (0 or 1) showing picture 12001 + p.
    cardGameItem* Card(int p, int n) {
        // The count goes up only for cards with the wanted picture, because && skips seen++ on the
        // others. Card(0, 1) therefore passes over the first match and returns the second, and
        // Card(p, 2) is null when a picture was dealt no more than twice.
        int seen = 0;
        for (const auto& card : View()->cardList)
            if (card->Data() == 12001 + p && seen++ == n) return card.Get();
        return nullptr;
    }
    void Flip(cardGameItem* card) {
        // A failed ASSERT here leaves only this helper, not the calling test, but it does keep the
        // null card from being clicked.
        ASSERT_NE(card, nullptr);
        card->OnClick();
        Step(1);
    }
};

TEST_F(CardGameTest, TheShuffleIsAPermutationOfTwelveAndEveryPictureIsDealtTwice) {
    for (uint64_t seed : {1u, 2u, 77u}) {
        SCOPED_TRACE(seed);
        engine::Random::Shared().Seed(seed);
        Open(FrameIdTable::CardGame);
        std::vector<int32_t> order(Game()->cardOrder.begin(), Game()->cardOrder.end());
        std::sort(order.begin(), order.end());
        // Sorted, the order must equal 0 to 11, so a repeated index shows up just as a missing one
        // does.
        std::vector<int32_t> all(12);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(order, all);
        ASSERT_EQ(View()->cardList.size(), 12u);
        for (int p = 0; p < 6; ++p) {
            EXPECT_NE(Card(p, 1), nullptr) << "picture " << p;
            EXPECT_EQ(Card(p, 2), nullptr) << "picture " << p;
        }
        EXPECT_EQ(Game()->flipsLeft, 12);
        EXPECT_EQ(TextOf(View()->lb_clickTimesLeft), "12");
        // The game is closed untouched so that the next seed is applied to a newly opened one.
        gui->CloseFrame(FrameIdTable::CardGame, true);
        Step(2);
    }
}

TEST_F(CardGameTest, TheTwelfthFlipEndsTheGameWhichPaysByItsPairs) {
    using Flips = std::vector<std::pair<int, int>>;  // (picture, which of its two cards)
    struct Case {
        const char* name;
        Flips flips;
        int32_t pairs;
        bool endsAtOnce;
    };
    // Five turns of two different pictures: 0 and 1, 2 and 3, 4 and 5, then 0 and 1, 2 and 3 with
    // their second copies. That uses ten flips and leaves (4, 1) and (5, 1) untouched for the last
    // turn.
    const Flips mismatches = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    Flips sixPairs;
    for (int p = 0; p < 6; ++p) sixPairs.insert(sixPairs.end(), {{p, 0}, {p, 1}});
    Flips noPair = mismatches;
    noPair.insert(noPair.end(), {{4, 1}, {5, 1}});
    Flips lastPair = mismatches;
    // Card (4, 0) was up in the third turn and has turned back since, so it can be flipped again
    // and matched with (4, 1) on flips eleven and twelve.
    lastPair.insert(lastPair.end(), {{4, 0}, {4, 1}});
    const std::vector<Case> cases = {
        {"six pairs", sixPairs, 6, true}, {"no pair", noPair, 0, false}, {"a pair with the last flip", lastPair, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = boardContinued;
        Open(FrameIdTable::CardGame);
        const int64_t cash = Company().cash;
        for (size_t i = 0; i < c.flips.size(); ++i) {
            Flip(Card(c.flips[i].first, c.flips[i].second));
            // Nothing may pass after the twelfth flip, because the checks below need the state
            // before a mismatch has had its second.
            if (i + 1 == c.flips.size()) break;
            // An odd i is the second card of a turn. A pair sets no waiting, so the next turn can
            // start at once.
            if (i % 2 == 1 && !Game()->isWaitingFlipBack) continue;
            if (i % 2 == 1) {
                // Two different cards are up: another tap changes nothing until they turn back.
                const int32_t left = Game()->flipsLeft;
                // In the mismatch lists (5, 1) is still face down whenever this runs, since it
                // appears there as the very last flip at most. The refusal thus comes from the
                // waiting and not from the card being up already.
                Flip(Card(5, 1));
                EXPECT_EQ(Game()->flipsLeft, left);
                Seconds(1.1f);
                EXPECT_FALSE(Game()->isWaitingFlipBack);
            }
        }
        EXPECT_EQ(Game()->flipsLeft, 0);
        EXPECT_EQ(Game()->pairsFound, c.pairs);
        EXPECT_EQ(TextOf(View()->lb_paired), std::to_string(c.pairs));
        // Read before any more time passes: true after a final pair, still false after a final
        // mismatch.
        EXPECT_EQ(Game()->isGameDone, c.endsAtOnce);
        Seconds(1.1f);
        ASSERT_TRUE(Game()->isGameDone) << "a mismatch on the last flip ends the game a second later";
        EXPECT_EQ(Game()->rewardAmount, c.pairs * kMoneyUnit);
        // The pictures fly, the amount rolls up, then the button shows.
        if (c.pairs > 0) Seconds(6.0f);
        ASSERT_TRUE(Shown(View()->getBtnGo));
        EXPECT_EQ(TextOf(View()->lb_getBtn),
                  Text(c.pairs > 0 ? CardGameWrapper::kCollectKey : CardGameWrapper::kCloseKey));
        EXPECT_EQ(Company().cash, cash) << "paid on collect";
        Post(CardGameFrame::kCloseMsg);
        // The second message arrives while the frame is still open, which is when a repeated
        // collect could pay twice.
        Post(CardGameFrame::kCloseMsg);
        EXPECT_EQ(Company().cash - cash, c.pairs * kMoneyUnit);
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::CardGame));
        Seconds(1.6f);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::CardGame));
        EXPECT_EQ(Company().cash - cash, c.pairs * kMoneyUnit) << "paid once";
        EXPECT_EQ(boardContinued, before + 1);
    }
}

TEST_F(CardGameTest, GivingUpPaysNothingAndItsButtonGoesWithTheFirstFlip) {
    Open(FrameIdTable::CardGame);
    EXPECT_TRUE(Shown(View()->giveupBtn));
    Flip(Card(0, 0));
    EXPECT_FALSE(Shown(View()->giveupBtn));
    // This tap must not count: 12 flips less the first one leaves 11.
    Flip(Card(0, 0));  // face up already
    EXPECT_EQ(Game()->flipsLeft, 11);
    gui->CloseFrame(FrameIdTable::CardGame, true);
    Step(2);
    Open(FrameIdTable::CardGame);
    const int64_t cash = Company().cash;
    EXPECT_TRUE(Shown(View()->giveupBtn)) << "a new game starts fresh";
    Post(CardGameFrame::kGiveUpMsg);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::CardGame));
    EXPECT_EQ(Company().cash, cash);
    // One for the game closed from outside and one for the game given up: the board goes on after
    // both.
    EXPECT_EQ(boardContinued, 2);
}

}  // namespace
}  // namespace board_testing
