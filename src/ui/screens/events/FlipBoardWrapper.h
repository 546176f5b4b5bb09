#pragma once
// The view of the flip-card board: three tabs (tasks, board, exchange), the ticket,
// flip-ticket and flips-made counts, the 36 card widgets, the three milestones with the
// flips bar, and the exchange's eight offers. It turns the cards the frame picks, flashes
// a completed line and turns its bonus card a second later, and deals anew two seconds
// after the third bonus card, taking flips again one and a half seconds after that.
//
// Widgets as in CommercialEventView, plus the lists "choosetoggles", "tagPages",
// "chooseSprite", "chooseLabel", "items" (36 cards) and "rewards4Used" (3 milestones).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "ui/common/util/UiFormat.h"
#include "ui/screens/events/CommercialEventView.h"

namespace events {

class FlipBoardWrapper final : public CommercialEventView {
public:
    static constexpr const char* kTypeName = "FlipBoardWrapper";
    static constexpr std::string_view kTemplate = "flip_board_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_flip_board";
    static constexpr int32_t kTaskPage = 0;
    static constexpr int32_t kBoardPage = 1;
    static constexpr int32_t kExchangePage = 2;
    static constexpr float kBonusFlipDelay = 1.0f;
    static constexpr float kResetDelay = 2.0f;
    static constexpr float kResetDoneDelay = 1.5f;
    static constexpr int32_t kUsedBarMaximum = 305;
    static constexpr int32_t kUsedBarStart = 5;
    static constexpr engine::Color kSelectedLabelColor{0.972549f, 0.427451f, 0.3019608f, 1};
    static constexpr engine::Color kSelectedSpriteColor = ui::UiFormat::kTabSpriteChosen;
    static constexpr engine::Color kUnselectedSpriteColor = ui::UiFormat::kTabSpriteOther;
    static constexpr engine::Color kResetSpriteColor{0.01134745f, 0.2709652f, 0.4811321f, 1};
    static constexpr engine::Color kResetFirstSpriteColor{0.1673193f, 0.4919337f, 0.754717f, 1};

    static void Register();

    Widget lb_lotteryTicketCount, sp_lotteryTicket, lb_lotteryTicketUsedCount, sp_lotteryTicketUsed, sp_usedProgress;
    std::vector<Widget> choosetoggles, tagPages, chooseSprite, chooseLabel, items, rewards4Used;
    int32_t shownPage = -1;
    int32_t pendingRowBonus = -1;
    int32_t pendingColumnBonus = -1;
    bool ignoreTabEvents = true;

    // ---- view operations ----
    void Init();
    void RefreshTicket() override;
    void RefreshAddonRewards();
    void ShowGetTicketVfx(int32_t delta);
    void FlipCard(int32_t index);
    void ShowRowEffect(int32_t row);
    void ShowColEffect(int32_t column);
    void TryFlipSideCardOfRow();
    void TryFlipSideCardOfCol();
    void TryResetBoard();
    void ResetGameBoard();
    void PendingResetBoardDone();
    void ResetPage();
    // A tab was chosen (its page number).
    void changeType(int32_t page);

    // ---- the list items' screen ----
    int32_t EventMode() const override { return kFlipBoardMode; }
    void AddTaskReward(int32_t amount) override;
    std::optional<config::RewardItem> CardReward(int32_t value) const override;
    void OnCardTurnedUp(int32_t value) override;
    int32_t MilestonesClaimed() const override;

    // The width of the flips bar for a number of flips made.
    static int32_t UsedBarWidth(int32_t flips);
    ui::FlipCardItem* Card(int32_t index) const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    CommercialEventFrame* Frame() const override;
    void BindOwn() override;
    void ConfigureFields(const engine::Json& fields) override;
    void Start() override;

private:
    void ShowPageContent(int32_t page);
    void InitBoard();
    void ColourTab(size_t tab, bool selected);
    void FlashLine(int32_t first, int32_t step);

    std::vector<std::string> togglePaths_, pagePaths_, spritePaths_, labelPaths_, itemPaths_, milestonePaths_;
};

}  // namespace events
