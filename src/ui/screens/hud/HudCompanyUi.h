#pragma once
// The main screen's part of the company controller's screen notices: the resource bars'
// counts and income pop-ups, the HUD's acceleration ring, task bar, buttons and offer
// panel. It refines the notices installed before it (the game's own) and hands every
// other notice and question on to them. The HUD attaches it while the HUD frame exists.

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/company/CompanyServices.h"

namespace hud {

class HudCompanyUi final : public model::ICompanyUi {
public:
    // Puts the HUD's notices in front of the registered ones (once), and takes them out
    // again, leaving what was registered before.
    static void Attach();
    static void Detach();
    static bool Attached();

    // ---- the main screen's own ----
    void ShowIncome(int32_t amount, int32_t reason) override;
    void ShowIncome2(int32_t amount, int32_t reason) override;
    bool IsHudAdvertPanelShown() const override;
    void RefreshResourceBar() override;
    void RefreshHudTaskBar() override;
    void RefreshHudButtons() override;
    void RefreshHudAcceleration() override;
    void SetOfflineBenefitPending(bool pending) override;

    // ---- handed on ----
    void ShowToast(std::string_view text) override;
    void ShowSideMsg(std::string_view text) override;
    void ShowNpcDialog(std::string_view text, std::function<void()> confirm) override;
    void ShowFireworks(bool on) override;
    void PlayPendingRewardVfx() override;
    void PostGuiMessage(std::string_view name) override;
    void ShowAdvertForCoins(model::AdvertOffer offer) override;
    void ShowAdvertForFatigue(model::AdvertOffer offer) override;
    void ShowAdvertForMana(model::AdvertOffer offer) override;
    void ShowAdvertForSaveTimeCard(model::AdvertOffer offer) override;
    void ShowAdvertForPromotion(model::AdvertOffer offer) override;
    void ShowOfflineBenefitsDialog(model::AdvertOffer offer) override;
    bool CanShowOfflineBenefitsDialog() const override;
    void ShowSpeedUpDialog(int32_t kind, std::function<void()> confirm, std::function<void()> diamonds) override;
    void CloseSpeedUpDialog() override;
    void ShowNewRouteDoneDialog(std::string_view cityName, std::string_view text) override;
    bool CanShowNewRouteDoneDialog() const override;
    void CloseNewRouteDoneDialog() override;
    void ShowGetRewardVfx(int32_t kind, int32_t amount) override;
    void ShowUnlockNotification(int32_t kind, int32_t count) override;
    bool IsMainHudOpen() const override;
    bool IsCityBoardOpen() const override;
    bool IsCityMapOpen() const override;
    bool IsKitchenScreenOpen() const override;
    bool CanRespondToClicks() const override;
    bool IsTicketEventOpen() const override;
    bool IsFlipBoardEventOpen() const override;
    int32_t SelectedTrainingGame() const override;
    void RefreshRouteList() override;
    void RefreshCityMapNewRoute() override;
    void RefreshHudRaisePrice() override;
    void RefreshCompanyLevel() override;
    void RefreshFoodScreen() override;
    void RefreshKitchenLines() override;
    void RefreshStaffTraining() override;
    void RefreshCityBoardEnergy() override;
    void RefreshCityBoard() override;
    void RefreshWorldMapLabels() override;
    void RefreshHudAdvertMana() override;
    void RefreshHudPromotion() override;
    void RefreshCityBoardPromotion() override;
    void RefreshPriceInfo() override;
    void RefreshAccumulatedTaskReward() override;
    void OnRaisePriceEnded() override;
    void MarkCompanyLevelUp() override;
    bool IsCompanyLevelFrameOpen() const override;
    void ResetCompanyLevelPage() override;
    void OpenCompanyLevelFrame() override;

private:
    model::ICompanyUi& Inner() const;
    model::ICompanyUi* inner_ = nullptr;
};

}  // namespace hud
