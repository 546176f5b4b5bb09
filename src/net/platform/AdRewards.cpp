// What each advert placement pays the company, through the company controller's
// operations. Placements whose reward is an open screen's advert step (reward frame,
// lottery, kitchen, staff list, city board, main HUD, route detail, recruiting) have no
// row here; their screens register the step with AdManager::SetRewardStep.

#include <array>

#include "config/BalanceTables.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "net/platform/AdManager.h"
#include "services/util/TextUtil.h"

namespace net {

namespace {

using model::CompanyController;

constexpr int32_t kCoinVfx = 1;
constexpr std::string_view kNoCompanyLog = "Adverts: no company controller; the reward of {0} is not paid";

// The controller asks for its adverts under these names; each must find its row.
static_assert(AdPlacements::kDiamonds == model::companykeys::kDiamondAdvertPlacement);
static_assert(AdPlacements::kCoins == model::companykeys::kCoinAdvertPlacement);
static_assert(AdPlacements::kOfflineIncome == model::companykeys::kOfflineAdvertPlacement);
static_assert(AdPlacements::kSpeedUp == model::companykeys::kSpeedUpAdvertPlacement);
static_assert(AdPlacements::kRouteHotness == model::companykeys::kPromotionAdvertPlacement);
static_assert(AdPlacements::kStaffRecovery == model::companykeys::kFatigueAdvertPlacement);
static_assert(AdPlacements::kSaveTimeCard == model::companykeys::kSaveTimeCardAdvertPlacement);

void PayDiamonds(CompanyController& company) {
    // The controller's own handler counts the advert diamonds once the balance is stored.
    company.AddDataChanged([&company] { company.OnAdvertManaGranted(); });
    company.AddDiamonds(config::BalanceTables::FreeDiamonds, config::DiamondChangeReason::FreeClaim);
    model::ICompanyUi& ui = model::CompanyServices::Ui();
    ui.RefreshResourceBar();
    if (ui.IsMainHudOpen()) ui.RefreshHudAdvertMana();
}

void PayCoins(CompanyController& company) {
    const int32_t amount = company.GetAdvertCoinReward();
    company.AddDataChanged([&company] { AdManager::OnCoinRewardSaved(company); });
    company.EarnCash(amount, config::CoinIncomeReason::Advert);
}

struct CompanyReward {
    std::string_view placement;
    void (*pay)(CompanyController&);
};

constexpr std::array<CompanyReward, 9> kCompanyRewards = {{
    {AdPlacements::kDiamonds, &PayDiamonds},
    {AdPlacements::kCoins, &PayCoins},
    {AdPlacements::kOfflineIncome, [](CompanyController& c) { c.CollectOfflineIncomeDoubled(); }},
    // The speed-up dialog left the kind of the running timer in `speedUpKind`.
    {AdPlacements::kSpeedUp, [](CompanyController& c) { c.ApplySpeedUp(); }},
    {AdPlacements::kRaisePrice, [](CompanyController& c) { c.StartRaisePrice(); }},
    {AdPlacements::kRouteHotness, [](CompanyController& c) { c.PromoteAllRoutes(); }},
    {AdPlacements::kFoodSpeedUp, [](CompanyController& c) { c.SpeedUpFoodProductionByAdvert(); }},
    {AdPlacements::kStaffRecovery, [](CompanyController& c) { c.RecoverAllStaffByAdvert(); }},
    {AdPlacements::kSaveTimeCard, [](CompanyController& c) { c.AddTimeCard(); }},
}};

}  // namespace

bool AdManager::GrantCompanyReward(std::string_view placement, CompanyController* company) {
    for (const CompanyReward& reward : kCompanyRewards) {
        if (reward.placement != placement) continue;
        if (company) reward.pay(*company);
        else engine::Log::Warning(services::TextUtil::Format(kNoCompanyLog, {placement}));
        return true;
    }
    return false;
}

void AdManager::OnCoinRewardSaved(CompanyController& company) {
    company.User().lastRewardAd4MoneyPlayTick = company.NowTicks();
    model::CompanyServices::Ui().ShowGetRewardVfx(kCoinVfx, company.GetAdvertCoinReward());
}

}  // namespace net
