#pragma once
// The activity centre (frame 11): the seven-day sign-in (doubled by a rewarded advert if
// the player wishes), the slot machine's tickets and winnings, two contest pages without
// content, and the lottery wheel (eight slots, a ticket or a rewarded advert per spin,
// three advert spins a day, and a top prize whose chance rises with every draw without
// it). The frame holds the rules; its view shows the pages and turns the wheel.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace tasks {

struct ActivityEntry {
    int32_t slot = 0;
    int32_t rewardKind = 0;  // 1 cash, 2 mana, 0 nothing, else an item id
    int32_t count = 0;
};

class ActivityFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseActivityMsg";
    static constexpr std::string_view kInfoMsg = "ActivityInfoMsg";
    static constexpr std::string_view kSignInMsg = "SignInMsg";
    static constexpr std::string_view kSignInSingleMsg = "SignInSingleMsg";
    static constexpr std::string_view kSignInDoubleMsg = "SignInDoubleMsg";
    static constexpr std::string_view kSignInAdvCloseMsg = "OnSignInRewardAdvCloseMsg";
    static constexpr std::string_view kBuySlotTicketMsg = "BuySlotTicketMsg";
    static constexpr std::string_view kSlotWinMsg = "SlotWinMsg";
    static constexpr std::string_view kStartLotteryMsg = "StartLotteryMsg";
    // A sign-in tile of the week was tapped (as SignInMsg).
    static constexpr std::string_view kClickRewardMsg = "ClickReward";
    // A tab was chosen (its page number).
    static constexpr std::string_view kChangePageMsg = "ChangeActivityPageMsg";

    // The view's operations.
    static constexpr std::string_view kViewShowPage = "ShowPage";
    static constexpr std::string_view kViewResetPage = "ResetPage";
    static constexpr std::string_view kViewRefreshPage1 = "RefreshPage1";
    static constexpr std::string_view kViewInitPage2 = "InitPage2";
    static constexpr std::string_view kViewToggleDouble = "ShowSignInRewardDoubleGroup";
    static constexpr std::string_view kViewSignInVfx = "GetSignInRewardVfx";
    static constexpr std::string_view kViewStartLottery = "StartLottery";
    static constexpr std::string_view kViewRefreshLottery = "RefreshLotteryStart";

    static constexpr std::string_view kAlreadySignedKey = "activity.signin.already";
    static constexpr std::string_view kNoSpinsKey = "activity.lottery.nospins";
    static constexpr std::string_view kLotteryLockedKey = "activity.lottery.locked";
    static constexpr std::string_view kSlotWinKey = "activity.slot.win";
    static constexpr std::string_view kTicketCostKey = "activity.slot.cost";
    static constexpr std::string_view kTicketCaptionKey = "activity.slot.caption";
    static constexpr std::string_view kInfoKey = "activity.info";

    static constexpr int32_t kSignInPage = 0;
    static constexpr int32_t kSlotPage = 1;
    static constexpr int32_t kChefPage = 2;
    static constexpr int32_t kQuizPage = 3;
    static constexpr int32_t kLotteryPage = 4;
    static constexpr int32_t kLotteryUnlock = 5;
    static constexpr int32_t kAdSpinsPerDay = 3;
    static constexpr int32_t kSlotTicketPrice = 5;
    static constexpr int32_t kCash = 1;
    static constexpr int32_t kMana = 2;

    explicit ActivityFrame(int32_t frameId);
    ~ActivityFrame() override;

    static ActivityFrame* Instance() { return instance_; }

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // ---- rules ----
    static std::vector<ActivityEntry> SignInTable();
    static std::vector<ActivityEntry> LotteryTable();
    // Signs in for today with the multiplier; false when today was claimed already.
    bool SignIn(int32_t m);
    // The lottery draw's result (1..8) for a roll r in [0, 100), before the boost.
    static int32_t ResultForRoll(int32_t r, bool firstOfPair);
    // The top prize's boost in percent (0 when no draw was made yet).
    static int32_t TopPrizeBoost(int32_t totalDraws, int32_t topPrizes);
    // A draw: from a ticket, or from the lottery advert once it has been watched.
    void Draw();
    // The wheel stopped on resultIndex: pays it.
    void PayLotteryResult();
    // The rewarded advert of the shared placement has been watched.
    void OnAdvertRewarded();
    // Shows a page (0..4) and remembers it.
    void ShowPage(int32_t page);
    void SlotWin();

    int32_t lastPage = 0;
    int32_t multiplier = 1;
    std::vector<ActivityEntry> signInTable;
    std::vector<ActivityEntry> lotteryTable;
    bool isSpinning = false;
    int32_t resultIndex = 1;
    // Nothing sets the slot machine's win yet: the slot page pays what it holds.
    int32_t slotWin = 0;

private:
    enum class PendingAdvert { None, SignIn, Lottery };

    void CloseActivityMsg(const ui::GuiMessage& message);
    void ActivityInfoMsg(const ui::GuiMessage& message);
    void SignInMsg(const ui::GuiMessage& message);
    void SignInSingleMsg(const ui::GuiMessage& message);
    void SignInDoubleMsg(const ui::GuiMessage& message);
    void OnSignInRewardAdvCloseMsg(const ui::GuiMessage& message);
    void BuySlotTicketMsg(const ui::GuiMessage& message);
    void SlotWinMsg(const ui::GuiMessage& message);
    void StartLotteryMsg(const ui::GuiMessage& message);
    void ChangePageMsg(const ui::GuiMessage& message);

    void ToView(std::string_view method, const engine::MessageArg& arg = {});
    void RefreshHud();
    void BuySlotTicket();

    PendingAdvert pendingAdvert_ = PendingAdvert::None;
    static inline ActivityFrame* instance_ = nullptr;
};

}  // namespace tasks
