/*
 * Writes cash and mana into two bound labels, with the company controller as the source. Both are
 * filled at start; after that only cash is polled each frame, and mana keeps its first text.
 */
#include "ui/common/items/CashManaLabels.h"

#include <string>

#include "model/company/CompanyController.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

void CashManaLabels::Awake() {
    Bind(cashLabel, "cashLabel");
    Bind(repLabel, "repLabel");
}

void CashManaLabels::ShowCash(int32_t cash) {
    // Remembered so that Update rewrites the label only when the amount differs.
    shownCash = cash;
    binding::SetText(cashLabel, std::string(kPrefix) + UiFormat::GetCashString(cash) + std::string(kSuffix));
}

void CashManaLabels::Start() {
    const model::CompanyController* company = UiServices::Company();
    if (!company) return;
    ShowCash(company->Company().GetCashInt());
    binding::SetText(repLabel, std::string(kPrefix) + std::to_string(company->User().mana) + std::string(kSuffix));
}

void CashManaLabels::Update() {
    const model::CompanyController* company = UiServices::Company();
    if (!company || !cashLabel.Get()) return;
    if (const int32_t cash = company->Company().GetCashInt(); cash != shownCash) ShowCash(cash);
}

}  // namespace ui
