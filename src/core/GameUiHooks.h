#pragma once
// The game's answers to what the shared UI and the company controller ask of the
// screens: sounds and guide reports for the common UI, and toasts, messages, dialogues
// and open-screen questions for the company. Installed by the hub at start; screens
// that own richer answers (the HUD's offer panels, the city map) refine them later.

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/company/CompanyServices.h"
#include "ui/common/UiHost.h"

namespace core {

class GameUiHost final : public ui::UiHost {
public:
    ui::GuiManager* Gui() override;
    // The battle state's pause.
    ui::GameplayPause* Gameplay() override;
    bool IsGuideActive() const override;
    void ReportGuideClick(std::string_view objectName) override;
    void PlaySound(std::string_view name) override;
    void PlayMusic(std::string_view name) override;
    audio::SoundManager* Sound() override;
    model::CompanyController* Company() override;
    services::GameClock* Clock() override;
    void SwitchToWorldMap() override;
    void SwitchToWorldMapFocused(int32_t focusId) override;
    void SwitchToAirport() override;
    void SelectOnWorldMap(int32_t cityId) override;
    bool TakeDeferredOfflineDialog() override;
    int32_t CurrentStateId() const override;
    engine::Camera* CurrentStateCamera() override;
    bool IsAdReady(std::string_view placement) const override;
    bool HasLoadedAd() const override;
    void LoadAd(std::string_view placement) override;
    void SavePlayerToSlot(int32_t slot) override;
    int32_t UnreadMailCount() const override;
    void ShowDepthPortrait(int32_t characterId) override;
};

class GameCompanyUi final : public model::ICompanyUi {
public:
    void ShowToast(std::string_view text) override;
    void ShowSideMsg(std::string_view text) override;
    void ShowFireworks(bool on) override;
    void PlayPendingRewardVfx() override;
    // From the screen centre to the kind's counter.
    void ShowGetRewardVfx(int32_t kind, int32_t amount) override;
    void ShowUnlockNotification(int32_t kind, int32_t count) override;
    // The main task panel, while open, shows the accumulated counter anew.
    void RefreshAccumulatedTaskReward() override;
    void ShowNpcDialog(std::string_view text, std::function<void()> confirm) override;
    void PostGuiMessage(std::string_view name) override;
    // The offers open their advert-offer dialogs.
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
    bool IsMainHudOpen() const override;
    bool CanRespondToClicks() const override;
    // The event screens' running test of events 1 and 2.
    bool IsTicketEventOpen() const override;
    bool IsFlipBoardEventOpen() const override;
    // The book of the staff list's last training game (1 without a staff list).
    int32_t SelectedTrainingGame() const override;
    void RefreshStaffTraining() override;
    // The city map's answers.
    bool IsCityMapOpen() const override;
    void RefreshCityMapNewRoute() override;
    void RefreshWorldMapLabels() override;
    // The company level screen.
    void RefreshCompanyLevel() override;
    void MarkCompanyLevelUp() override;
    bool IsCompanyLevelFrameOpen() const override;
    void ResetCompanyLevelPage() override;
    void OpenCompanyLevelFrame() override;
};

class GameUiHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
