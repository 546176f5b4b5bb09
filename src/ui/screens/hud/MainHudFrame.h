#pragma once
// The main HUD (frame 5): the screen the player lives on. Its buttons open every other
// screen by message, its red dots, task bar and event buttons show the company's state,
// holding its acceleration button speeds the game up while the saved power lasts, and it
// shows the boarding ticket of a tapped passenger. It is built once and stays alive;
// screens that take the whole screen are opened in its place, and it opens again when
// they close (the frame manager sees to that, whichever way they close). The frame
// drives its view (MainUIFrameWrapper) only by named requests to its root, and forwards
// nothing while it is inactive.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
class PBViewCompany;
class PBViewUser;
struct PBPassengerInfo;
}  // namespace model
namespace scene {
class MovingChar;
}

namespace hud {

class MainHudFrame : public ui::UiFrame {
public:
    // The acceleration power and the share of it below which a tap offers the refill.
    static constexpr float kMaxPower = 36;
    static constexpr float kRefillOfferShare = 0.3f;
    static constexpr int64_t kLowCashForGuide = 49;
    static constexpr int64_t kGuideCash = 100;

    // The HUD frame made first and still alive, or null.
    static MainHudFrame* Instance();
    // Set while the HUD frame is active (the scene logic reads it).
    static inline bool hudActive = false;
    // The tab the activity centre opens on, as the HUD's activity button last chose it.
    static inline int32_t activityStartTab = 0;

    explicit MainHudFrame(int32_t frameId);
    ~MainHudFrame() override;

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The advert panel's skip-ticket pack: its price in diamonds and its tickets.
    static constexpr int32_t kSkipTicketsPrice = 50;
    static constexpr int32_t kSkipTicketsPerPack = 3;
    static constexpr int32_t kExchangeKindCoins = 1;
    static constexpr int32_t kMoneyAdvertPercent = 50;
    static constexpr int32_t kAdvertButtonsFromLevel = 3;

    // ---- fields ----
    int32_t exchangePriceDiamonds = 0;
    int32_t exchangeCoins = 0;
    int32_t exchangeKind = 0;
    // The view shows the advert diamond panel or the power refill panel.
    bool adOfferPanelOpen = false;
    bool offlineBenefitAvailable = false;
    // The passenger whose ticket was shown last (kept by id: passengers come and go).
    bool hasTicketPassenger = false;
    uint32_t ticketPassengerId = 0;

    // ---- refreshes other screens call (each forwards to the view while active) ----
    void RefreshButtons();
    void RefreshAccleration();
    void UpdateTaskBar();
    void ShowTaskBar();
    void RefreshCommerisalBtns();
    void RefreshCommersialType1RedDots();
    void RefreshMailRedDots();
    void RefreshSignInBtn();
    void RefreshSignInRewardRedDots();
    void RefresPage3RightBtns();
    void ShowBtns(bool show);
    void ShowOfflineBenifitBtn(bool show);
    void ShowAirplaneAnimation(int32_t airplaneLevel);
    void ShowTicket(const model::PBPassengerInfo& passenger);
    // Red dots: recounted on the view when it is shown (a hidden HUD gets no view made).
    void RefreshReviewRedDot();
    void RefreshStaffRedDot();
    void RefreshSettingRedDot();
    void RefreshFoodRedDot(int32_t foodId);
    void ClearFoodRedDot() { RefreshFoodRedDot(0); }
    void OnAccelerationPowerRestored();
    // ---- advert and diamond offers ----
    // At activation: the money advert button (on a coin toss), the diamond badge, the
    // fatigue and raise-price buttons.
    void RefreshAdvertButtons();
    void RefreshRaisePriceAdvBtn();
    void ShowRecoverFatigueAdvBtn();
    void HidePromotionByAdvBtn();
    // The coin advert was watched: one fewer today and its button hidden.
    void OnMoneyAdvertWatched();
    // The advert panel's milestones, items and free-diamond line.
    void RefreshTodayAdvMana();
    // The recruiting offer's button follows the offer.
    void Check2ShowDiscountBtn();
    // The same a moment later (after a closing frame has gone).
    void PendingCheck2ShowDiscountBtn();
    void CheckGuideTriggers();
    void StopFollowingTicketPassenger();
    // Offers that need the variant build and hooks other screens call: no effect.
    void TryShowSaveTimeCardOffer() {}
    void OnPopupFrameClosed(bool) {}
    void OnFacilityDetailOpened() {}
    void OnFacilityDetailClosed() {}

    // The saved ticket passenger, when it is still in the passenger list.
    const model::PBPassengerInfo* TicketPassenger() const;
    // Whether a commercial event (1 task tickets, 2 flip board) is open now.
    static bool IsCommercialEventRunning(int32_t eventIndex);

protected:
    // ---- message handlers (each does nothing while the frame is inactive) ----
    void BtnSettingMsg(const ui::GuiMessage& message);
    void BtnMailMsg(const ui::GuiMessage& message);
    void ClickRouteMsg(const ui::GuiMessage& message);
    void ClickDailyInfoMsg(const ui::GuiMessage& message);
    void ClickTaskMsg(const ui::GuiMessage& message);
    void ClickFlightListMsg(const ui::GuiMessage& message);
    void ClickAirportMsg(const ui::GuiMessage& message);
    void ClickFoodMsg(const ui::GuiMessage& message);
    void ClickStaffMsg(const ui::GuiMessage& message);
    void ClickReviewMsg(const ui::GuiMessage& message);
    void ClickWorldMsg(const ui::GuiMessage& message);
    void ClickActivityMsg(const ui::GuiMessage& message);
    void OpenShopMsg(const ui::GuiMessage& message);
    void OpenCommersialMsg(const ui::GuiMessage& message);
    void ClickOfflineBenifitBtn(const ui::GuiMessage& message);
    void FoldBarMsg(const ui::GuiMessage& message);
    void OpenTutorial(const ui::GuiMessage& message);
    void CloseTutorial(const ui::GuiMessage& message);
    void NextTutorialPageMsg(const ui::GuiMessage& message);
    void PrevTutorialPageMsg(const ui::GuiMessage& message);
    void BtnHongbaoMsg(const ui::GuiMessage& message);
    void HideTicket(const ui::GuiMessage& message);
    void ShowPassengerTicketMsg(const ui::GuiMessage& message);
    void FollowTicketPassengerMsg(const ui::GuiMessage& message);
    void BtnCodeMsg(const ui::GuiMessage& message);
    void HoldAcceleration(const ui::GuiMessage& message);
    void ReleaseAcceleration(const ui::GuiMessage& message);
    void ClickAcceleration(const ui::GuiMessage& message);
    void RecoverPowerByAdvMsg(const ui::GuiMessage& message);
    void ClosePowerPanelMsg(const ui::GuiMessage& message);
    void ShowDiscountMsg(const ui::GuiMessage& message);
    void ShowAdvShopMsg(const ui::GuiMessage& message);
    void CloseAdv4DiamondMsg(const ui::GuiMessage& message);
    void ClaimFreeManaMsg(const ui::GuiMessage& message);
    void ClaimAdvMilestoneMsg(const ui::GuiMessage& message);
    void BuySkipAdTicketsMsg(const ui::GuiMessage& message);
    void ConfirmBuyItemMsg(const ui::GuiMessage& message);
    void ExchangeOfferMsg(const ui::GuiMessage& message);
    void CoinAdvMsg(const ui::GuiMessage& message);
    void RaisePriceByAdvMsg(const ui::GuiMessage& message);
    void RecoverFatigueByAdvMsg(const ui::GuiMessage& message);
    void ShowAdv2SaveTimeCardDlg(const ui::GuiMessage& message);
    void Try2GetFreeDiamondMsg(const ui::GuiMessage& message);
    void ShowBoxes(const ui::GuiMessage& message);
    void ResetTabsMsg(const ui::GuiMessage& message);
    void GuideHintMsg(const ui::GuiMessage& message);

private:
    using Handler = void (MainHudFrame::*)(const ui::GuiMessage&);
    struct Entry {
        std::string_view name;
        Handler handler;
    };
    static const std::vector<Entry>& MessageTable();

    // Forwards a request to the view while the frame is active.
    void ToView(std::string_view method, const engine::MessageArg& arg = {});
    // Forwards a red-dot request when the view is shown; a hidden view is left unmade.
    void ToShownView(std::string_view method, const engine::MessageArg& arg = {});
    void Open(int32_t frameId);
    // Opens a screen that takes the whole screen: the HUD closes and comes back when the
    // screen closes.
    void OpenInPlace(int32_t screenId);
    void ShowLockedToast(int32_t feature) const;
    void SetSpeedMode(int32_t speed);
    void StopAcceleration();
    scene::MovingChar* TicketPassengerObject() const;
    void SubscribeCompany();
    void UnsubscribeCompany();
    // The offline benefits dialog when one is deferred; otherwise the sign-in board when
    // a day's reward waits (company level 3 and up, no guide running), offered once a
    // calendar day: a player who closes it unclaimed is not asked again each time the
    // HUD comes back.
    void ShowPendingOfflineBenefits();
    void ConfirmRaisePriceAdv();
    void ConfirmExchange();
    // The day's recruiting offer (only with the variant flag), opened once per run.
    void OfferRecruiting();

    // Guide triggers by company level.
    void LevelOneGuides(const model::PBViewCompany& company);
    void LevelTwoGuides(const model::PBViewCompany& company);
    void LevelThreeGuides();
    void LevelFourGuides(model::PBViewCompany& company);

    // Employees whose mood change the HUD listens to, by character id.
    std::vector<int32_t> moodSubscriptions_;
    model::PBViewCompany* subscribedCompany_ = nullptr;
    // The calendar day (year * 10000 + month * 100 + day) on which the HUD last offered
    // the sign-in board by itself; 0 before the first offer of this run.
    int32_t signInBoardOfferedOn_ = 0;
};

}  // namespace hud
