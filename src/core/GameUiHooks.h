#pragma once
// The game's answers to what the shared UI and the company controller ask of the
// screens: sounds and guide reports for the common UI, and toasts, messages, dialogues
// and open-screen questions for the company. Installed by the hub at start; screens
// that own richer answers (the HUD's offer panels, the city map) refine them later.

#include <functional>
#include <string_view>

#include "model/company/CompanyServices.h"
#include "ui/common/UiHost.h"

namespace core {

class GameUiHost final : public ui::UiHost {
public:
    ui::GuiManager* Gui() override;
    bool IsGuideActive() const override;
    void ReportGuideClick(std::string_view objectName) override;
    void PlaySound(std::string_view name) override;
    void PlayMusic(std::string_view name) override;
    model::CompanyController* Company() override;
    services::GameClock* Clock() override;
    void SwitchToWorldMap() override;
    void SwitchToAirport() override;
    void SelectOnWorldMap(int32_t cityId) override;
    bool TakeDeferredOfflineDialog() override;
};

class GameCompanyUi final : public model::ICompanyUi {
public:
    void ShowToast(std::string_view text) override;
    void ShowSideMsg(std::string_view text) override;
    void ShowNpcDialog(std::string_view text, std::function<void()> confirm) override;
    void PostGuiMessage(std::string_view name) override;
    // The coin-shortage offer, in the cost dialog until the advert offer dialogs exist.
    void ShowAdvertForCoins(model::AdvertOffer offer) override;
    bool IsMainHudOpen() const override;
    bool CanRespondToClicks() const override;
    // The city map's answers.
    bool IsCityMapOpen() const override;
    void RefreshCityMapNewRoute() override;
    void RefreshWorldMapLabels() override;
};

class GameUiHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
