// The player's currencies and items beyond plain cash and diamonds: the balance the
// server confirms, item counts, the company's energy, the small daily diamond rewards,
// and the questions screens ask about sign-in, timed events and reward sizes.

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/BalanceTables.h"
#include "engine/base/Random.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"

namespace model {
namespace {

using company_internal::AddNotBelowZero;
using company_internal::Text;

constexpr int32_t kCoinVfx = 1;
constexpr int32_t kDiamondVfx = 2;
constexpr int32_t kTimeCardNotice = 10;
constexpr int32_t kFreeDiamonds = config::BalanceTables::FreeDiamonds;
constexpr int32_t kAdvertDiamonds = 10;
constexpr int32_t kSignInLevel = 3;

}  // namespace

// ---- balances ----------------------------------------------------------------------------

void CompanyController::ApplyConfirmedBalance(int32_t mana, int64_t cash, int32_t /*debt*/) {
    // The confirmed values replace the local ones rather than being added, so applying the same
    // reply twice gives the same balance. A positive moneyDelta2Confirm, set by
    // ExchangeDiamondsForCash, means coins were being waited for.
    Company().SetCash(cash);
    user_->mana = mana;
    RefreshResourceBarIfOnMap();
    if (user_->moneyDelta2Confirm > 0) CompanyServices::Ui().PlayPendingRewardVfx();
    ModelServices::Saves().SaveUser();
}

// Changes no balance: it notes the expected deltas and asks the server, and ApplyConfirmedBalance
// sets the new amounts. The deltas are written before the request, so that a reply arriving at
// once already finds them.
void CompanyController::ExchangeDiamondsForCash(int32_t diamonds, int32_t cash, int32_t debt) {
    user_->manaDelta2Confirm = -diamonds;
    user_->moneyDelta2Confirm = cash;
    CompanyServices::Game().RequestSpendMana(diamonds, debt);
}

void CompanyController::CoverShortfallWithDiamonds() {
    // The cost and the shortfall come from the coin-shortage offer; CanAfford clears
    // them and nothing in the game sets them again, so both are 0 here in practice.
    if (!HasDiamonds(pendingDiamondCost)) return;
    SpendDiamonds(pendingDiamondCost);
    const int32_t shown = GetAdvertCoinReward();
    // The amount is captured by value because the callback may run after this method has returned.
    AddDataChanged([shown] { CompanyServices::Ui().ShowGetRewardVfx(kCoinVfx, shown); });
    // Coins are only ever granted against diamonds actually paid.
    if (pendingShortfall > 0 && pendingDiamondCost > 0) EarnCash(pendingShortfall, config::CoinIncomeReason::Advert);
    else EarnCash(0, config::CoinIncomeReason::Advert);
    CompanyServices::Ui().RefreshPriceInfo();
}

// ---- items and energy ------------------------------------------------------------------------

void CompanyController::AddSkipAdTickets(int32_t count) { user_->skipAdTicket = AddNotBelowZero(user_->skipAdTicket, count); }

// Books one use of the coin advert. The tick is stamped even when the count already stands at 0.
void CompanyController::UseMoneyAdvert() {
    user_->timesLeftForAdv2Money = AddNotBelowZero(user_->timesLeftForAdv2Money, -1);
    user_->lastRewardAd4MoneyPlayTick = NowTicks();
}

void CompanyController::UseStaminaDrinks(int32_t count) {
    // The count is widened before the minus sign, since negating the smallest 32-bit value would
    // overflow.
    user_->recoverSteminaDrink = company_internal::AddWithinCap(user_->recoverSteminaDrink, -static_cast<int64_t>(count),
                                                                kMaxItemCount);
}

void CompanyController::AddTimeCard() {
    user_->saveTimeCard = AddNotBelowZero(user_->saveTimeCard, 1);
    // The card is added in any case; only the notice depends on the open HUD.
    if (CompanyServices::Ui().IsMainHudOpen()) CompanyServices::Ui().ShowUnlockNotification(kTimeCardNotice, 1);
}

void CompanyController::AddRemoteDice(int32_t count) { Company().remoteDice = AddNotBelowZero(Company().remoteDice, count); }

// Returns true only when the energy was really taken, so callers must act on the result. With 5
// energy, a request for 6 shows the toast and changes nothing.
bool CompanyController::SpendEnergy(int32_t amount) {
    PBViewCompany& company = Company();
    if (static_cast<int64_t>(company.energy) - amount < 0) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kNoEnergyToast));
        return false;
    }
    // A negative amount passes the test above, because 5 - (-2) is 7, and so needs its own exit.
    if (amount < 0) return false;  // spending never adds energy
    // Recovery starts when the energy leaves its maximum. Below that the start tick stays, as
    // resetting it would discard the time already waited. The test has to come before the
    // subtraction.
    if (company.energy == GetMaxEnergy()) company.energyRecoverStartTick = NowTicks();
    company.energy -= amount;
    // Counts the energy spent, not the number of calls.
    user_->diceUsedToday = company_internal::SaturatingAdd(user_->diceUsedToday, amount);
    return true;
}

// ---- daily diamonds ---------------------------------------------------------------------------

int32_t CompanyController::AdvertMilestoneMana(int32_t advertsToday) {
    // The thresholds are tested from the highest down. The results are totals for the day, not
    // extra amounts per step, so ClaimAdvertMilestoneMana pays the difference.
    if (advertsToday >= 10) return 35;
    if (advertsToday >= 6) return 15;
    if (advertsToday >= 3) return 5;
    return 0;
}

// Pays what the day's milestone exceeds the diamonds already taken. After 7 adverts with 5 taken,
// the total is 15 and 10 are paid; a player who first claims after 10 adverts gets all 35 at once.
// Below 3 adverts the milestone is 0 and the toast appears.
void CompanyController::ClaimAdvertMilestoneMana() {
    PBViewUser& player = *user_;
    const int32_t milestone = AdvertMilestoneMana(player.advTimesToday);
    if (player.manaGotFromAdvTimesToday >= milestone) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kNoMilestoneToast));
        return;
    }
    const int32_t delta = milestone - player.manaGotFromAdvTimesToday;
    player.manaGotFromAdvTimesToday = milestone;
    AddDiamonds(delta, config::DiamondChangeReason::AdvertMilestone);
    CompanyServices::Ui().ShowGetRewardVfx(kDiamondVfx, delta);
    CompanyServices::Ui().RefreshHudAdvertMana();
    ModelServices::Saves().SaveUser();
}

// The first call of a day gives diamonds without an advert, and later calls offer an advert. The
// flag and the diamonds are both set before the save, so the record holds them together.
void CompanyController::ClaimFreeMana() {
    PBViewUser& player = *user_;
    ICompanyUi& ui = CompanyServices::Ui();
    if (!player.bTodayFreeManaGot) {
        player.bTodayFreeManaGot = true;
        AddDiamonds(kFreeDiamonds, config::DiamondChangeReason::FreeClaim);
        ui.ShowGetRewardVfx(kDiamondVfx, kFreeDiamonds);
        ui.RefreshResourceBar();
        ModelServices::Saves().SaveUser();
        return;
    }
    // The remaining count is tested before the cooldown, so a player with no adverts left is not
    // told to wait. Starting an advert does not lower the count; OnAdvertManaGranted does.
    if (player.timesLeftForAdv2Mana < 1) {
        ui.ShowToast(Text(companykeys::kNoManaAdvertsToast));
    } else if (!IsAdvertReady(companykeys::kDiamondAdvertPlacement)) {
        ui.ShowToast(Text(companykeys::kAdvertCoolingToast));
    } else {
        CompanyServices::Game().ShowRewardedAd(companykeys::kDiamondAdvertPlacement);
    }
}

// Books the watched advert and plays the fly-in. The diamond balance is not touched here.
void CompanyController::OnAdvertManaGranted() {
    user_->timesLeftForAdv2Mana = AddNotBelowZero(user_->timesLeftForAdv2Mana, -1);
    user_->lastRewardAd4DiamondPlayTick = NowTicks();
    CompanyServices::Ui().ShowGetRewardVfx(kDiamondVfx, kAdvertDiamonds);
}

// ---- questions -----------------------------------------------------------------------------------

bool CompanyController::HasSignInRewardToClaim() const {
    // Looks only at the current day; HasUnclaimedSignInDay is the one that also finds earlier days
    // of the week.
    if (Company().currentLevel < kSignInLevel || ModelServices::Ui().IsGuiding()) return false;
    return std::any_of(signInRewards.begin(), signInRewards.end(),
                       [](const SignInReward& day) { return day.isCurrent && !day.isClaimed; });
}

bool CompanyController::HasUnclaimedSignInDay() const {
    const int32_t days = user_->signInDays;
    // Rounds up to the week the player is in. If a week has 7 days, day 9 falls in week 2, which
    // covers days 8 to 14, and only 8 and 9 are tested because later ones are not reached yet.
    const int32_t week = days / kSignInDays + (days % kSignInDays != 0 ? 1 : 0);
    for (int32_t day = week * kSignInDays - (kSignInDays - 1); day <= week * kSignInDays; ++day) {
        if (days < day) continue;
        const auto claimed = user_->signinRewardGotStatus.find(day);
        // A day without an entry counts as unclaimed.
        if (claimed == user_->signinRewardGotStatus.end() || !claimed->second) return true;
    }
    return false;
}

// The pointer refers into commercialEvents and is valid only while that list is unchanged. Null
// means no list or no such event.
const CommercialEventInfo* CompanyController::FindTimedEvent(int32_t eventIndex) const {
    if (!commercialEvents) return nullptr;
    for (const CommercialEventInfo& event : *commercialEvents)
        if (event.eventIndex == eventIndex) return &event;
    return nullptr;
}

// Repeating a call adds no second entry. If both events are open, the task is marked in both
// lists.
void CompanyController::MarkTimedEventTaskDone(int32_t taskId) {
    ICompanyUi& ui = CompanyServices::Ui();
    const auto markIn = [taskId](std::vector<int32_t>& done) {
        if (std::find(done.begin(), done.end(), taskId) == done.end()) done.push_back(taskId);
    };
    if (ui.IsTicketEventOpen()) markIn(user_->commersialType1TaskDone);
    // Each event keeps its own list: the flip board's is the one tested here.
    if (ui.IsFlipBoardEventOpen()) markIn(user_->commersialType2TaskDone);
}

void CompanyController::PickCityFoodDemand(int32_t& foodId, int32_t& amount) const {
    // Each food is listed once, so one served on many routes is no likelier to be drawn than one
    // served on a single route.
    std::vector<int32_t> served;
    for (const auto& route : Company().allRoutes)
        for (int32_t id : route->foodIds)
            // An empty food slot serves no food.
            if (id > 0 && std::find(served.begin(), served.end(), id) == served.end()) served.push_back(id);
    if (served.empty()) {
        foodId = 0;
        amount = 0;
        return;
    }
    engine::Random& random = engine::Random::Shared();
    foodId = served[static_cast<size_t>(random.Below(static_cast<int>(served.size())))];
    const auto routes = static_cast<int32_t>(Company().allRoutes.size());
    // The demand grows with the company: 4 routes give the bounds 4 and 8.
    amount = random.Range(routes, 2 * routes);
}

int32_t CompanyController::RouteIncomeSum(bool base) const {
    // Summed in 64 bits and limited only at the end, so many large routes cannot wrap around.
    int64_t sum = 0;
    for (const auto& route : Company().allRoutes)
        sum += base ? route->GetBaseIncomeEstimate() : route->GetDailyIncomeEstimate();
    return company_internal::ClampToInt32(sum);
}

int32_t CompanyController::MiniGameMoneyReward(int32_t multiplier) const {
    // Ten minutes of offline income for each step of the multiplier: 120 a minute and a multiplier
    // of 3 give 3600. The cast comes first so that the whole product is 64-bit.
    return company_internal::ClampToInt32(static_cast<int64_t>(multiplier) * GetOfflineIncomePerMinute() * 10);
}

int32_t CompanyController::RandomMoneyReward() const {
    const int32_t perMinute = GetOfflineIncomePerMinute();
    // Dividing by 2.0 keeps the half for the rounding: an income of 7 gives a lower bound of 4,
    // where integer division would give 3.
    const auto low = static_cast<int32_t>(std::ceil(perMinute / 2.0));
    return engine::Random::Shared().Range(low, perMinute);
}

bool CompanyController::AnyEmployeeTired() const {
    // False for a company without employees.
    return std::any_of(Company().allEmployees.begin(), Company().allEmployees.end(),
                       [](const auto& employee) { return employee->GetMoodLevel() <= 1; });
}

}  // namespace model
