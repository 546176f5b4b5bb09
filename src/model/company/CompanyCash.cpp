// Cash, diamonds and debt: every coin the company earns or spends is booked into today's
// finance entry under its reason code before the new balance is stored.

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/BalanceTables.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

constexpr std::string_view kDebtCapped = "Company: debt capped at {0}; the rest of a shortfall of {1} is dropped";

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Clamps instead of wrapping: 2147483647 plus 1, summed in 64 bits, stays 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) { return ClampToInt32(static_cast<int64_t>(a) + b); }

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

bool OnMap(int32_t state) { return state == core::StateIds::kScene || state == core::StateIds::kWorldMap; }

}  // namespace

// Books the income and updates the counters before StoreCash, since StoreCash runs the data-change
// handlers and saves the user; both then see the complete change. Without an entry for today the
// booking is skipped but the money still arrives.
void CompanyController::EarnCash(int32_t amount, int32_t reason) {
    PBViewCompany& company = Company();
    config::DailyFinanceEntry* today = Today();
    if (today) today->BookIncome(reason, amount);
    // Each ticket booking counts as one passenger, whatever its amount, so one call must stand for
    // one ticket.
    if (reason == config::CoinIncomeReason::Ticket) {
        company.currentDayIncome = SaturatingAdd(company.currentDayIncome, amount);
        company.currentDayPassengerCount = SaturatingAdd(company.currentDayPassengerCount, 1);
        company.highestDayIncome = std::max(company.highestDayIncome, company.currentDayIncome);
        company.highestDayPassengerCount = std::max(company.highestDayPassengerCount, company.currentDayPassengerCount);
    }
    StoreCash(company.cash + amount);
}

// Returns what left the cash balance, which is less than the amount when part of it became debt.
// Zero and negative amounts return 0 before anything is booked, stored or saved. Without allowDebt
// the debt is untouched and the full amount is taken; CanAfford is the place that compares it with
// the balance.
int32_t CompanyController::SpendCash(int32_t amount, int32_t reason, bool allowDebt) {
    if (amount == 0) return 0;
    if (amount < 0) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kNegativeAmountToast));
        return 0;
    }
    PBViewCompany& company = Company();
    const bool repayment = reason == config::CoinSpendReason::DebtRepayment;
    // A repayment is not booked as spending; other spending is booked in full, including the part
    // that becomes debt.
    if (config::DailyFinanceEntry* today = Today(); today && !repayment) today->BookSpending(reason, amount);

    const int64_t balance = company.cash;
    int32_t taken = amount;
    if (allowDebt) {
        // With 300 in cash and a debt of 100, a cost of 500 takes 300 and raises the debt to 300.
        // A repayment of 500 on a debt of 500 takes 300 and leaves 200. Both end with no cash.
        if (balance < amount) {
            taken = ClampToInt32(balance);
            const int64_t debt = repayment ? static_cast<int64_t>(company.debt) - balance
                                           : static_cast<int64_t>(company.debt) + (amount - balance);
            if (debt > std::numeric_limits<int32_t>::max())
                engine::Log::Warning(services::TextUtil::Format(kDebtCapped, {std::numeric_limits<int32_t>::max(), debt}));
            company.debt = ClampToInt32(debt);
        } else if (repayment) {
            company.debt = 0;
        }
    }
    StoreCash(balance - taken);
    return taken;
}

void CompanyController::SpendCashNoDebt(int32_t amount, int32_t reason) {
    SpendCash(amount, reason, false);
    // SpendCash returns early for zero and negative amounts; this refresh updates the bar in those
    // cases too.
    RefreshResourceBarIfOnMap();
}

// More than a query: a shortfall opens the coin advert offer, and any non-zero amount clears the
// pending diamond cost and shortfall. Call it when the player tries to pay, not to poll.
bool CompanyController::CanAfford(int32_t amount) {
    if (amount == 0) return true;
    pendingDiamondCost = 0;
    pendingShortfall = 0;
    if (Company().cash >= amount) return true;
    OfferAdvertForCoins();
    return false;
}

int32_t CompanyController::GetRouteIncomePotential() const {
    int64_t sum = 0;
    // Summed in 64 bits so many routes cannot wrap the total before it is clamped.
    for (const auto& route : Company().allRoutes) sum += route->GetIncomeEstimate();
    return ClampToInt32(sum);
}

int32_t CompanyController::GetAdvertCoinReward() const {
    constexpr int32_t kMinimumReward = 100;
    // A potential of 1000 gives 333; 200 would give 66 and is raised to 100.
    const auto third = static_cast<int32_t>(std::floor(GetRouteIncomePotential() / 3.0));
    return std::max(third, kMinimumReward);
}

int32_t CompanyController::GetOfflineIncomePerMinute() const {
    // Both steps round down: 1199 gives 99 and then 9, and a potential from 0 to 119 gives 0.
    const auto perFiveSeconds = static_cast<int32_t>(std::floor(GetRouteIncomePotential() / 12.0));
    return static_cast<int32_t>(std::floor(perFiveSeconds / 10.0));
}

void CompanyController::OfferAdvertForCoins() {
    AdvertOffer offer;
    offer.caption = Text(companykeys::kCoinAdvertCaption);
    offer.message = services::TextUtil::Format(Text(companykeys::kCoinAdvertMessage), {offlineMinutes});
    offer.amount = GetAdvertCoinReward();
    offer.confirmLabel = Text(companykeys::kCoinAdvertConfirm);
    offer.cancelLabel = Text(companykeys::kCoinAdvertCancel);
    offer.confirm = Later(&CompanyController::PlayCoinAdvert);
    CompanyServices::Ui().ShowAdvertForCoins(std::move(offer));
}

void CompanyController::PlayCoinAdvert() { CompanyServices::Game().ShowRewardedAd(companykeys::kCoinAdvertPlacement); }

void CompanyController::OfferAdvertForFatigue() {
    AdvertOffer offer;
    offer.message = services::TextUtil::Format(Text(companykeys::kFatigueAdvertMessage), {offlineMinutes});
    offer.confirmLabel = Text(companykeys::kFatigueAdvertConfirm);
    offer.cancelLabel = Text(companykeys::kFatigueAdvertCancel);
    offer.confirm = Later(&CompanyController::RequestFatigueAdvert);
    CompanyServices::Ui().ShowAdvertForFatigue(std::move(offer));
}

void CompanyController::RequestFatigueAdvert() {
    CompanyServices::Game().ShowRewardedAd(companykeys::kFatigueAdvertPlacement);
}

void CompanyController::ShowAdvertForManaDialog() {
    AdvertOffer offer;
    offer.caption = Text(companykeys::kManaAdvertCaption);
    offer.message = services::TextUtil::Format(Text(companykeys::kManaAdvertMessage), {offlineMinutes});
    offer.confirmLabel = Text(companykeys::kManaAdvertConfirm);
    offer.cancelLabel = Text(companykeys::kManaAdvertCancel);
    offer.confirm = Later(&CompanyController::ClaimFreeMana);
    offer.cancel = [] { CompanyServices::Ui().RefreshHudButtons(); };
    CompanyServices::Ui().ShowAdvertForMana(std::move(offer));
}

bool CompanyController::HasDiamonds(int32_t amount) {
    if (amount == 0 || user_->mana >= amount) return true;
    ICompanyUi& ui = CompanyServices::Ui();
    // The dialog is the fallback; a toast is enough when the open HUD already shows its advert
    // panel.
    if (!ui.IsMainHudOpen() || !ui.IsHudAdvertPanelShown()) {
        ShowAdvertForManaDialog();
    } else {
        ui.ShowToast(Text(companykeys::kNoDiamondsToast));
        ModelServices::Ui().PlaySound(companykeys::kNoDiamondsSound);
    }
    return false;
}

void CompanyController::SpendDiamonds(int32_t amount) {
    if (amount < 0) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kNegativeAmountToast));
        return;
    }
    // Negative, so StoreMana plays no reward effect for a spend.
    user_->manaDelta2Confirm = -amount;
    user_->diamondUsedToday = SaturatingAdd(user_->diamondUsedToday, amount);
    StoreMana(user_->mana - amount);
}

// Unlike SpendDiamonds this neither saves nor raises a data change, and it leaves
// manaDelta2Confirm alone; the new balance is written by a later SaveUser.
void CompanyController::TakeDiamondsLocally(int32_t amount) {
    user_->mana -= amount;
    user_->diamondUsedToday = SaturatingAdd(user_->diamondUsedToday, amount);
    RefreshResourceBarIfOnMap();
}

void CompanyController::AddDiamonds(int32_t delta, int32_t /*reason*/) {
    // The server's grant sends nothing in this game; the balance is stored at once.
    user_->manaDelta2Confirm = delta;
    StoreMana(SaturatingAdd(user_->mana, delta));
}

void CompanyController::GrantDiamonds(int32_t amount, int32_t reason) {
    if (amount < 0) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kNegativeAmountToast));
        return;
    }
    AddDiamonds(amount, reason);
}

void CompanyController::StoreMana(int32_t mana) {
    user_->mana = mana;
    RefreshResourceBarIfOnMap();
    // The delta is cleared once its effect has played, or the next store would play it again. Off
    // the map a positive delta stays pending for a later store, unless another change overwrites
    // it first.
    if (OnMap(CompanyServices::Game().CurrentStateId()) && user_->manaDelta2Confirm > 0) {
        CompanyServices::Ui().PlayPendingRewardVfx();
        user_->manaDelta2Confirm = 0;
    }
    RaiseDataChanged();
    ModelServices::Saves().SaveUser();
}

void CompanyController::StoreCash(int64_t cash) {
    Company().SetCash(cash);
    RefreshResourceBarIfOnMap();
    if (CompanyServices::Game().CurrentStateId() == core::StateIds::kScene && user_->moneyDelta2Confirm > 0)
        CompanyServices::Ui().PlayPendingRewardVfx();
    RaiseDataChanged();
    ModelServices::Saves().SaveUser();
}

// Stores both balances before one notification and one save. StoreCash followed by StoreMana would
// run the one-shot handlers after the first, with the mana still old.
void CompanyController::StoreCashAndMana(int64_t cash, int32_t mana) {
    user_->mana = mana;
    Company().SetCash(cash);
    RefreshResourceBarIfOnMap();
    RaiseDataChanged();
    ModelServices::Saves().SaveUser();
}

void CompanyController::RefreshResourceBarIfOnMap() {
    if (OnMap(CompanyServices::Game().CurrentStateId())) CompanyServices::Ui().RefreshResourceBar();
}

}  // namespace model
