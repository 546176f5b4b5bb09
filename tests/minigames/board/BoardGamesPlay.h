#pragma once
// The city board's four games played by the mouse in the running game: the moves a
// player makes in each, shared by the tests that open the games by their ids and the
// tests that reach them from the board's tiles. Mixed onto a whole-game fixture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "minigames/board/CardGameFrame.h"
#include "minigames/board/CardGameItem.h"
#include "minigames/board/CardGameWrapper.h"
#include "minigames/board/EscapeGameFrame.h"
#include "minigames/board/EscapeGameWrapper.h"
#include "minigames/board/LotteryFrame.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"

namespace board_testing {

// A pixel of the image in mouse coordinates (y up from the bottom).
inline engine::Rgba8 At(const engine::Image& image, engine::Vec2 at) {
    const int px = std::clamp(static_cast<int>(at.x), 0, image.Width() - 1);
    const int py = std::clamp(static_cast<int>(720 - at.y), 0, image.Height() - 1);
    return image.At(px, py);
}
inline bool Near(engine::Rgba8 p, int r, int g, int b, int tolerance = 40) {
    return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
}

template <class Base>
class BoardGamesPlay : public Base {
protected:
    using F = ui::FrameIdTable;

    // Waits until the game is the top frame and its window has grown in.
    void WaitForGame(int32_t id) {
        ASSERT_TRUE(this->FramesUntil([id] { return Base::Gui().IsTopFrame(id); }, 60)) << id;
        this->Frames(30);
    }
    void Click(int32_t frame, std::string_view name, int answerFrames = 10) {
        engine::GameObject* object = Base::InFrame(frame, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(Base::AnswersHitTest(*object)) << name << " does not take the mouse";
        this->MouseClick(*object, answerFrames);
    }
    static engine::Vec2 ScreenPoint(const engine::GameObject& object) {
        const engine::Vec3 p = ui::UIUtil::GetWidgetUIPosition(object);
        return {p.x + Base::kScreenWidth / 2.0f, p.y + Base::kScreenHeight / 2.0f};
    }
    template <typename View>
    static View* GameView(int32_t id) {
        ui::UiFrame* frame = Base::Gui().GetFrame(id);
        return frame && frame->Root() ? frame->Root()->GetComponent<View>() : nullptr;
    }

    // The next spin is the guaranteed one, which from level 4 on is a training book.
    static void MakeTheNextSpinABook() {
        Base::Company().currentLevel = std::max(Base::Company().currentLevel, 4);
        model::ModelServices::User()->lotteryTotalTimes = 0;
        model::ModelServices::User()->skipAdTicket = 0;
    }
    // The open wheel spins for its book, its doubling offer taken by the mouse; the
    // advert then runs as the platform's presenter says.
    void SpinForABook(bool screenshot) {
        this->Click(F::Lottery, "Start");
        auto* wheel = dynamic_cast<board::LotteryFrame*>(Base::Gui().GetFrame(F::Lottery));
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->spinning);
        ASSERT_TRUE(wheel->slotIndex == 0 || wheel->slotIndex == 4) << wheel->slotIndex;
        ASSERT_TRUE(this->FramesUntil([] { return ui::UIUtil::IsShowDoubleGetDialogVisible(); }, 400)) << "no doubling offer";
        this->Frames(30);
        if (screenshot) this->Screenshot("board_lottery_offer");
        engine::GameObject* button = Base::InDialog(ui::UIUtil::Registry().doubleDlgWrapper, "Double");
        ASSERT_NE(button, nullptr);
        this->MouseClick(*button, 10);
        ASSERT_TRUE(this->FramesUntilInRealTime([wheel] { return wheel->finished; }, 30)) << "the prize never came";
    }
    // The doubling advert closed before its end.
    static void AdvertsCloseEarly() {
        engine::platform::Platform::Instance().SetAdvertPresenter(
            [](const engine::platform::AdvertShowing&, std::function<void(engine::platform::AdvertOutcome)> finish) {
                finish(engine::platform::AdvertOutcome::ClosedEarly);
            });
    }

    // The open escape game: a slow car stopped just inside the zone wins; stopped after
    // it turns at the far end it loses. Returns when the result shows.
    void StopTheCar(bool win) {
        auto* escape = dynamic_cast<board::EscapeGameFrame*>(Base::Gui().GetFrame(F::EscapeGame));
        auto* track = GameView<board::EscapeGameWrapper>(F::EscapeGame);
        ASSERT_TRUE(escape && track);
        if (win) track->moveSpeed = 60;  // a unit a frame
        this->Click(F::EscapeGame, "Go", 0);
        if (win) {
            ASSERT_TRUE(this->FramesUntil([escape] { return escape->Status() == board::EscapeGameFrame::kMoving; }, 5));
            const float target = static_cast<float>(track->safeAreaPos) - 4;  // the click takes a few frames
            ASSERT_TRUE(this->FramesUntil([track, target] { return track->CarX() >= target; }, 900));
        } else {
            ASSERT_TRUE(this->FramesUntil([track] { return track->moveSign < 0; }, 300)) << "the car turns at the far end";
        }
        this->Click(F::EscapeGame, "Go", 0);
        ASSERT_TRUE(this->FramesUntil([escape] { return escape->Status() == board::EscapeGameFrame::kOver; }, 120));
        EXPECT_EQ(escape->bSuccess, win) << "car " << track->CarX() << " zone " << track->safeAreaPos;
    }

    // The open card game's twelve flips: 0 pair, 1-2 miss, 1 pair, 3-4 miss, 3 pair, 5-4
    // miss, three pairs. `afterFlip` sees each flip's index once its click is answered.
    void FlipForThreePairs(const std::function<void(size_t)>& afterFlip = {}) {
        auto* cards = dynamic_cast<board::CardGameFrame*>(Base::Gui().GetFrame(F::CardGame));
        auto* table = GameView<board::CardGameWrapper>(F::CardGame);
        ASSERT_TRUE(cards && table);
        const std::vector<std::pair<int, int>> flips = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {1, 0},
                                                        {3, 0}, {4, 0}, {3, 1}, {3, 0}, {5, 0}, {4, 1}};
        for (size_t i = 0; i < flips.size(); ++i) {
            engine::GameObject* card = CardOf(flips[i].first, flips[i].second);
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(Base::AnswersHitTest(*card)) << "card " << i;
            this->MouseClick(*card, 2);
            if (afterFlip) afterFlip(i);
            if (cards->isWaitingFlipBack && i + 1 < flips.size()) this->Frames(70);
        }
        EXPECT_EQ(cards->flipsLeft, 0);
        EXPECT_EQ(cards->pairsFound, 3);
        ASSERT_TRUE(this->FramesUntil([table] { return table->getBtnGo.Get() && table->getBtnGo->ActiveInHierarchy(); }, 400));
        this->Frames(10);
    }
    // The open card game's `n`th card (0 or 1) showing `picture`.
    static engine::GameObject* CardOf(int picture, int n) {
        auto* table = GameView<board::CardGameWrapper>(F::CardGame);
        if (!table) return nullptr;
        int seen = 0;
        for (const auto& card : table->cardList)
            if (card->Data() == 12001 + picture && seen++ == n) return &card->gameObject();
        return nullptr;
    }
};

}  // namespace board_testing
