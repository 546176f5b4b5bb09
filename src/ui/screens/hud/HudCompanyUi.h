#pragma once
// The company controller's view of the main screen: its toasts, the GUI messages it
// posts (the power tick's release), the resource bars' counts and income pop-ups, and
// the HUD's acceleration ring, task bar and buttons. Registered at start; the refreshes
// of other screens keep the controller's defaults (nothing) until those screens exist.

#include "model/company/CompanyServices.h"

namespace hud {

class HudCompanyUi : public model::ICompanyUi {
public:
    void ShowToast(std::string_view text) override;
    void PostGuiMessage(std::string_view name) override;
    void ShowIncome(int32_t amount, int32_t reason) override;
    void ShowIncome2(int32_t amount, int32_t reason) override;
    bool IsMainHudOpen() const override;
    bool IsHudAdvertPanelShown() const override;
    void RefreshResourceBar() override;
    void RefreshHudTaskBar() override;
    void RefreshHudButtons() override;
    void RefreshHudAcceleration() override;
};

}  // namespace hud
