// The board's prize wheel: the weighted draw and the guaranteed spin of every fifth
// prize by company level, prizes given at once or offered for doubling, the doubling
// advert watched, declined or closed early, and the start button while spinning and
// after the prize.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Widget.h"
#include "minigames/board/LotteryWrapper.h"
#include "minigames/board/BoardGamesFixture.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/DialogHost.h"

namespace board_testing {
namespace {

using board::LotteryFrame;
using board::LotteryWrapper;
using ui::FrameIdTable;

// Spins the wheel with scripted random numbers, so that each case knows its slot beforehand. A
// draw fixes slotIndex at once, the animation then carries that slot to the top, and only after
// that is the prize given or offered for doubling. The counter lotteryTotalTimes links the spins:
// it decides whether a spin is guaranteed, a guaranteed draw sets it to 0, and each prize given
// adds one. Tests therefore set it before drawing, and clear the script right after, so that no
// leftover number reaches later code.
class LotteryTest : public BoardGamesTest {
protected:
    LotteryFrame* Wheel() { return FrameOf<LotteryFrame>(FrameIdTable::Lottery); }
    LotteryWrapper* View() { return ViewOf<LotteryWrapper>(FrameIdTable::Lottery); }
    // The wheel turns and shines.
    void SpinToTheEnd() { Seconds(4.0f); }
    static ui::DoubleGetDialog* DoubleDialog() {
        // False or null while no such dialog is shown, which the tests use to tell a prize given
        // at once from an offered one.
        return ui::DialogHost::Registry().doubleDlgWrapper.View<ui::DoubleGetDialog>();
    }
    // The slot whose label stands highest on the screen, under the pointer.
    int32_t TopSlot() {
        // Stays -1 if there are no labels, which matches no slot. It compares real places on the
        // screen, so a wheel that stops at the wrong angle is caught even when slotIndex is right.
        int32_t top = -1;
        float best = -1e9f;
        for (size_t i = 0; i < View()->lotteryLabels.size(); ++i) {
            const float y = View()->lotteryLabels[i]->GetComponent<engine::Widget>()->RootRect().Center().y;
            if (y > best) {
                best = y;
                top = static_cast<int32_t>(i);
            }
        }
        return top;
    }
    void Close() {
        // The draw test comes here with the wheel still marked as spinning, so closing and
        // reopening is what gives the next case a fresh one.
        gui->CloseFrame(FrameIdTable::Lottery, true);
        Step(2);
    }
};

TEST_F(LotteryTest, DrawsFollowTheWeightedTableAndEveryFifthPrizeIsGuaranteedByLevel) {
    struct Case {
        const char* name;
        // Goes into lotteryTotalTimes before the draw; 0 and 5 make the spin a guaranteed one.
        int32_t level, prizesSinceGuaranteed;
        std::vector<int> rolls;  // r, the coin flip, then the guaranteed spin's two flips
        int32_t slotIndex;
    };
    // The r values stand on both ends of each range: 98 and 99 give index 0 or 4, 86 to 97 give 2
    // or 6, 76 to 85 give 3 or 7, and 0 to 75 give 1 or 5. A flip of 50 or more takes the first of
    // the two, a lower one the second. In guaranteed spins r and its flip are drawn but do not
    // count: r 10 would mean 1 or 5, yet the result is 2 or 3 at levels 2 and 3, and 0 or 4 at
    // levels 4 and 6.
    const std::vector<Case> cases = {
        {"first spin, level 2, flip won", 2, 0, {10, 0, 0, 60}, 2},
        {"first spin, level 2, flip lost", 2, 0, {99, 99, 99, 10}, 3},
        {"guaranteed at level 4, won", 4, 0, {10, 0, 0, 50}, 0},
        {"guaranteed at level 6, lost", 6, 0, {10, 0, 99, 49}, 4},
        {"spin 6 is guaranteed again", 3, 5, {99, 99, 0, 70}, 2},
        {"r 99, flip won", 2, 1, {99, 70}, 0},
        {"r 98, flip lost", 2, 2, {98, 10}, 4},
        {"r 97, flip won", 2, 3, {97, 50}, 2},
        {"r 86, flip lost", 2, 4, {86, 49}, 6},
        {"r 85, flip won", 5, 1, {85, 50}, 3},
        {"r 76, flip lost", 2, 2, {76, 0}, 7},
        {"r 75, flip won", 2, 3, {75, 99}, 1},
        {"r 0, flip lost", 2, 4, {0, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(FrameIdTable::Lottery);
        // Set with the wheel already open, so the draw has to use the values of the moment and not
        // ones kept from the opening.
        Company().currentLevel = c.level;
        User().lotteryTotalTimes = c.prizesSinceGuaranteed;
        engine::Random::Shared().ClearScript();
        // The rolls are queued one by one and handed out in the same order, so their order in the
        // case is the order in which the draw asks for them.
        for (int roll : c.rolls) engine::Random::Shared().ScriptInts({roll});
        // Called directly and not through the start button, which leaves the prize and the
        // animation out of this test.
        Wheel()->Draw();
        engine::Random::Shared().ClearScript();
        EXPECT_EQ(Wheel()->slotIndex, c.slotIndex);
        EXPECT_TRUE(Wheel()->spinning);
        const bool guaranteed = c.prizesSinceGuaranteed % 5 == 0;
        // The draw itself never counts a prize. It takes 5 back to 0 for a guaranteed spin and
        // leaves 1 to 4 as they are; the one is added when the prize is given. After a guaranteed
        // prize the counter is 1, so four weighted spins follow before the next.
        EXPECT_EQ(User().lotteryTotalTimes, guaranteed ? 0 : c.prizesSinceGuaranteed);
        Close();
    }
}

TEST_F(LotteryTest, EnergyAndCashAreGivenAtOnceAndTheWheelThenCloses) {
    struct Case {
        const char* name;
        int r, flip;
        int32_t slotIndex;
        int64_t cash;
        int32_t energy;
        bool pressStartAfter;
    };
    const Case cases[] = {
        {"energy 20", 80, 60, 3, 0, 20, false},
        {"cash", 10, 60, 1, kMoneyUnit, 0, true},
        {"cash again", 10, 10, 5, kMoneyUnit, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(FrameIdTable::Lottery);
        const int before = boardContinued;
        // Any count that is not a multiple of five gives a weighted spin, for which r and one flip
        // are enough.
        User().lotteryTotalTimes = 1;
        const int64_t cash = Company().cash;
        const int32_t energy = Company().energy;
        EXPECT_EQ(TextOf(View()->lb_startLottery), Text(LotteryWrapper::kStartKey));
        engine::Random::Shared().ScriptInts({c.r, c.flip});
        Post(LotteryFrame::kStartLotteryMsg);
        engine::Random::Shared().ClearScript();
        ASSERT_TRUE(Wheel()->spinning);
        EXPECT_EQ(Wheel()->slotIndex, c.slotIndex);
        EXPECT_EQ(TextOf(View()->lb_startLottery), Text(LotteryWrapper::kSpinningKey));
        // A second press while the wheel turns does nothing.
        Post(LotteryFrame::kStartLotteryMsg);
        // Still 1, and the slot is unchanged: the ignored press neither counted as a spin nor drew
        // again.
        EXPECT_EQ(View()->lotteryTimes, 1);
        EXPECT_EQ(Wheel()->slotIndex, c.slotIndex);
        SpinToTheEnd();
        EXPECT_EQ(TopSlot(), c.slotIndex) << "the drawn slot stops under the pointer";
        EXPECT_FALSE(DoubleDialog()) << "no doubling offer";
        EXPECT_TRUE(Wheel()->finished);
        EXPECT_EQ(Company().cash - cash, c.cash);
        EXPECT_EQ(Company().energy - energy, c.energy);
        EXPECT_EQ(User().lotteryTotalTimes, 2);
        EXPECT_EQ(TextOf(View()->lb_startLottery), Text(LotteryWrapper::kCloseKey));
        // After the prize there are two ways out, the button or waiting about a second. Both must
        // close the wheel, continue the board once and pay nothing more.
        if (c.pressStartAfter) {
            Post(LotteryFrame::kStartLotteryMsg);
            Step(2);
            EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Lottery)) << "start after the prize closes";
        } else {
            Seconds(1.2f);
            EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Lottery)) << "the wheel closes a second after the prize";
        }
        EXPECT_EQ(boardContinued, before + 1);
        EXPECT_EQ(Company().cash - cash, c.cash) << "paid once";
    }
}

TEST_F(LotteryTest, ManaIsDoubledByAWatchedAdvertAndGivenOnceWhenDeclinedOrClosedEarly) {
    enum class Answer { Decline, Watch, CloseEarly };
    struct Case {
        const char* name;
        Answer answer;
        int32_t mana;
    };
    const Case cases[] = {
        {"declined", Answer::Decline, 10}, {"watched", Answer::Watch, 20}, {"closed early", Answer::CloseEarly, 10}};
    User().skipAdTicket = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken away for each case, so that the early-closing presenter cannot carry over to
        // another one. Without a presenter a confirmed advert still counts as watched, as the 20
        // mana of that case show.
        engine::platform::Platform::Instance().SetAdvertPresenter({});
        if (c.answer == Answer::CloseEarly)
            engine::platform::Platform::Instance().SetAdvertPresenter(
                [](const engine::platform::AdvertShowing&, std::function<void(engine::platform::AdvertOutcome)> finish) {
                    // Reports the outcome at once, so the advert ends before it could count as
                    // watched.
                    finish(engine::platform::AdvertOutcome::ClosedEarly);
                });
        net::AdManager::Instance().PreloadAd(net::AdPlacements::kRewardOrLottery);
        // An advert is not ready in the frame it is asked for, and each case needs one before the
        // wheel offers doubling.
        Step(30);
        ASSERT_TRUE(net::AdManager::Instance().IsAdReady(net::AdPlacements::kRewardOrLottery));
        Open(FrameIdTable::Lottery);
        User().lotteryTotalTimes = 1;
        const int32_t mana = User().mana;
        engine::Random::Shared().ScriptInts({90, 60});  // slot 3: 10 mana
        Post(LotteryFrame::kStartLotteryMsg);
        engine::Random::Shared().ClearScript();
        ASSERT_EQ(Wheel()->slotIndex, 2);
        SpinToTheEnd();
        ui::DoubleGetDialog* offer = DoubleDialog();
        ASSERT_NE(offer, nullptr) << "mana is offered for doubling";
        // The wheel waits for the answer: the prize is neither given nor the spin finished while
        // the offer is open.
        EXPECT_FALSE(Wheel()->finished);
        EXPECT_EQ(User().mana, mana) << "nothing before the answer";
        // Watching and closing early both confirm the offer. They differ only in what the
        // presenter reports: 20 mana for the watched advert, the plain 10 for the one closed
        // early.
        if (c.answer == Answer::Decline) offer->OnCancel();
        else offer->OnConfirm();
        Seconds(2.5f);
        EXPECT_EQ(User().mana - mana, c.mana);
        EXPECT_TRUE(Wheel()->finished);
        EXPECT_FALSE(Wheel()->spinning);
        EXPECT_EQ(User().lotteryTotalTimes, 2);
        // The extra wait lets the wheel close by itself, and the mana is compared again in case
        // the closing gave the prize a second time.
        Seconds(1.2f);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Lottery));
        EXPECT_EQ(User().mana - mana, c.mana) << "given once";
    }
}

TEST_F(LotteryTest, TheTopSlotCountsAsATopPrizeAndBooksAndDiceAreOffered) {
    Company().currentLevel = 5;
    // Zero makes the spin guaranteed, and at level 5 its won flip leads to the top slot, whatever
    // r says.
    User().lotteryTotalTimes = 0;
    User().lotteryTopRewardTimes = 0;
    const int32_t books = Company().trainBook2Count;
    Open(FrameIdTable::Lottery);
    engine::Random::Shared().ScriptInts({10, 0, 0, 60});  // guaranteed, won: slot 1
    Post(LotteryFrame::kStartLotteryMsg);
    engine::Random::Shared().ClearScript();
    ASSERT_EQ(Wheel()->slotIndex, 0);
    SpinToTheEnd();
    ASSERT_NE(DoubleDialog(), nullptr) << "a training book is offered for doubling";
    DoubleDialog()->OnCancel();
    // Enough for the prize to be given, but short of the second after which the wheel closes by
    // itself; the close message below needs it still open.
    Seconds(0.5f);
    ASSERT_TRUE(Wheel()->finished);
    EXPECT_EQ(Company().trainBook2Count - books, 1);
    EXPECT_EQ(User().lotteryTopRewardTimes, 1);
    EXPECT_EQ(User().lotteryTotalTimes, 1);
    // The close message also closes the reward popup the book opened.
    gui->OpenFrame(FrameIdTable::PendingClose);
    Step(2);
    ASSERT_TRUE(gui->IsFrameOpen(FrameIdTable::Lottery));
    Post(LotteryFrame::kCloseMsg);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Lottery));
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::PendingClose));
}

}  // namespace
}  // namespace board_testing
