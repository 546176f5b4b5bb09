// Time: the income earned while the game was closed or paused, the minute between two
// rewarded adverts of a kind, the offers to watch an advert (or spend a time card or
// diamonds) that shorten a running job, and the advert rewards that rest the staff or
// speed up the kitchen.

#include <algorithm>
#include <cmath>

#include "config/BalanceTables.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/clock/GameClock.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

using company_internal::AddNotBelowZero;
using company_internal::Text;

constexpr int32_t kCoinVfx = 1;

// The sum saturates and then stops at zero: 100 seconds shortened by 300 leave 0, not -200.
void ShortenBy(int32_t& seconds, int32_t by) { seconds = std::max(company_internal::SaturatingAdd(seconds, -by), 0); }

}  // namespace

// ---- offline income ------------------------------------------------------------------------

void CompanyController::OnOfflineTime(int32_t seconds) {
    // A negative span, as after the device clock was set back, counts as no time away.
    seconds = std::max(seconds, 0);
    // Production and acceleration power are credited before any of the early returns below, so an
    // absence too short for the dialog still counts for them.
    ApplyOfflineProduction(seconds);
    constexpr auto kPowerMax = static_cast<float>(config::BalanceTables::AccelPowerMax);
    user_->accelerationPowerLeft =
        std::min(kPowerMax, user_->accelerationPowerLeft + config::BalanceTables::AccelPowerRegen * static_cast<float>(seconds));

    // Dividing by 60.0 keeps part minutes: 90 seconds are 1.5 minutes, which at 10 coins a minute
    // earn 15 coins. The cap limits the income only; production above received the full span.
    const double minutes = std::min(seconds / 60.0, static_cast<double>(kOfflineMinutesCap));
    if (minutes < kOfflineMinimumMinutes) return;
    const double coins = std::floor(minutes * GetOfflineIncomePerMinute());
    if (coins < kOfflineMinimumCoins) return;
    // When the dialog cannot be shown, the method leaves before storing anything, so this income
    // is not kept for later.
    if (!CompanyServices::Ui().CanShowOfflineBenefitsDialog() || ModelServices::Ui().IsGuiding()) return;

    // The limit is applied while the value is still a double, because converting one that is too
    // large for the integer type is undefined.
    offlineCoins = company_internal::ClampToInt32(static_cast<int64_t>(std::min(coins, 2147483647.0)));
    // Only the displayed minutes are cut to whole numbers, 1.5 to 1; the coins were worked out
    // from the exact span.
    offlineMinutes = static_cast<int32_t>(minutes);
    // During login and level loading the dialog is only flagged as deferred. The amounts stay in
    // offlineCoins and offlineMinutes, from which ShowOfflineIncomeDialog builds its text whenever
    // it is called.
    const int32_t state = CompanyServices::Game().CurrentStateId();
    if (state != core::StateIds::kLogin && state != core::StateIds::kLevelLoad) {
        CompanyServices::Game().SetOfflineDialogDeferred(false);
        ShowOfflineIncomeDialog();
    } else {
        CompanyServices::Game().SetOfflineDialogDeferred(true);
    }
}

void CompanyController::ShowOfflineIncomeDialog() {
    AdvertOffer offer;
    offer.caption = Text(companykeys::kOfflineCaption);
    offer.message = services::TextUtil::Format(Text(companykeys::kOfflineMessage), {offlineMinutes});
    offer.amount = offlineCoins;
    offer.confirmLabel = Text(companykeys::kOfflineConfirm);
    // The label must use the same threshold as CollectOfflineIncomeDoubled, or the button would
    // promise another factor than the one paid.
    offer.cancelLabel =
        Text(offlineCoins < kOfflineTripleBelow ? companykeys::kOfflineTripleLabel : companykeys::kOfflineDoubleLabel);
    // Confirming pays the plain amount. The cancel button is the one that leads to the advert for
    // the multiplied amount.
    offer.confirm = Later(&CompanyController::CollectOfflineIncome);
    offer.cancel = Later(&CompanyController::RequestOfflineDoubleAdvert);
    CompanyServices::Ui().ShowOfflineBenefitsDialog(std::move(offer));
}

void CompanyController::CollectOfflineIncome() {
    const services::GameClock* clock = ModelServices::Clock();
    if (clock != nullptr) user_->tickNotGetOfflineBenifit = services::GameClock::TicksToMillis(clock->TimeBase().Ticks());
    // The amount is copied and the fields are cleared before the cash is paid, so a second call
    // finds 0 and cannot pay the same income again.
    const int32_t coins = offlineCoins;
    offlineCoins = 0;
    offlineMinutes = 0;
    EarnCash(coins, config::CoinIncomeReason::Offline);
    CompanyServices::Ui().ShowGetRewardVfx(kCoinVfx, coins);
}

// Only asks for the advert and pays nothing; the stored coins stay untouched until one of the
// collect methods runs.
void CompanyController::RequestOfflineDoubleAdvert() {
    CompanyServices::Game().ShowRewardedAd(companykeys::kOfflineAdvertPlacement);
}

void CompanyController::CollectOfflineIncomeDoubled() {
    // The factor depends on the amount before multiplying. The product is formed in 64 bits, since
    // doubling 1,500,000,000 gives 3,000,000,000, which no longer fits 32 bits, and is then
    // clamped.
    const int32_t factor = offlineCoins < kOfflineTripleBelow ? 3 : 2;
    offlineCoins = company_internal::ClampToInt32(static_cast<int64_t>(offlineCoins) * factor);
    CollectOfflineIncome();
}

// ---- the gap between adverts ---------------------------------------------------------------------

int64_t CompanyController::AdvertTickOf(std::string_view kind) const {
    // Each kind of advert has its own last-play time, so watching one does not delay another. A
    // kind not listed gives tick 0, as if it had never been played.
    if (kind == companykeys::kDiamondAdvertPlacement) return user_->lastRewardAd4DiamondPlayTick;
    if (kind == companykeys::kGiftBoxAdvertKind) return user_->lastRewardAd4GiftBoxPlayTick;
    if (kind == companykeys::kCoinAdvertPlacement) return user_->lastRewardAd4MoneyPlayTick;
    return 0;
}

bool CompanyController::IsAdvertReady(std::string_view kind) const {
    return ElapsedSecondsSince(AdvertTickOf(kind)) >= kAdvertGapSeconds;
}

std::string CompanyController::AdvertCooldownText(std::string_view kind) const {
    // Uses the same time and gap as IsAdvertReady, so the remainder reaches 0 at the moment the
    // advert becomes ready.
    const int64_t left = static_cast<int64_t>(kAdvertGapSeconds) - ElapsedSecondsSince(AdvertTickOf(kind));
    return company_internal::TimeText(left);
}

// ---- advert offers ----------------------------------------------------------------------------------

void CompanyController::ShowAdv2SaveTimeCardDlg() {
    // The allowance is used up when the offer is shown, whether or not the player then watches the
    // advert.
    user_->timesLeftForAdv2SaveTimeCard = AddNotBelowZero(user_->timesLeftForAdv2SaveTimeCard, -1);
    AdvertOffer offer;
    offer.message = services::TextUtil::Format(Text(companykeys::kSaveTimeCardMessage), {offlineMinutes});
    offer.confirmLabel = Text(companykeys::kAdvertWatchLabel);
    offer.cancelLabel = Text(companykeys::kAdvertLaterLabel);
    offer.confirm = Later(&CompanyController::PlaySaveTimeCardAdvert);
    CompanyServices::Ui().ShowAdvertForSaveTimeCard(std::move(offer));
}

void CompanyController::ShowPromotionAdvertDialog() {
    AdvertOffer offer;
    offer.message = services::TextUtil::Format(Text(companykeys::kPromotionMessage), {offlineMinutes});
    offer.confirmLabel = Text(companykeys::kAdvertWatchLabel);
    offer.cancelLabel = Text(companykeys::kAdvertLaterLabel);
    // This callback needs nothing from the controller and captures nothing, unlike the offers
    // whose callbacks run one of its methods.
    offer.confirm = [] { CompanyServices::Game().ShowRewardedAd(companykeys::kPromotionAdvertPlacement); };
    CompanyServices::Ui().ShowAdvertForPromotion(std::move(offer));
}

void CompanyController::RecoverAllStaffByAdvert() {
    // Everyone on the staff list is rested, including employees who are on no route. One use of
    // the allowance pays for all of them.
    for (auto& employee : Company().allEmployees) employee->ChangeMood(PBViewEmployee::kRefillMood);
    user_->timesLeftForAdv2RecoverFatigue = AddNotBelowZero(user_->timesLeftForAdv2RecoverFatigue, -1);
    CompanyServices::Ui().ShowNpcDialog(Text(companykeys::kStaffRestedNpc), {});
}

// ---- speed-ups of running jobs ---------------------------------------------------------------------

void CompanyController::ShowSpeedUpDialog(int32_t kind) {
    // The kind is remembered because the dialog's callbacks run later and take no argument;
    // ApplySpeedUp reads it from this field.
    speedUpKind = kind;
    CompanyServices::Ui().ShowSpeedUpDialog(kind, Later(&CompanyController::UseTimeCardOrAdvert),
                                            Later(&CompanyController::SpeedUpWithDiamonds));
}

void CompanyController::UseTimeCardOrAdvert() {
    // A time card is spent before an advert is considered and shortens the job at once. Without a
    // card this call only requests the advert, and the job keeps its length for now.
    if (user_->saveTimeCard >= 1) {
        user_->saveTimeCard -= 1;
        ApplySpeedUp();
        return;
    }
    CompanyServices::Game().ShowRewardedAd(companykeys::kSpeedUpAdvertPlacement);
}

void CompanyController::ApplySpeedUp() {
    PBViewCompany& company = Company();
    // Each job is sped up by cutting its total length, while its start tick stays as it is. A job
    // shorter than the cut ends at 0 seconds.
    switch (speedUpKind) {
        case kSpeedUpNewRoute: ShortenBy(company.newRouteTotalSeconds, kSpeedUpSeconds); break;
        case kSpeedUpFoodResearch: ShortenBy(company.newFoodTotalSeconds, kSpeedUpSeconds); break;
        case kSpeedUpRepair:
            // The repair time belongs to the route, so nothing happens when the route in repair
            // cannot be found.
            if (PBRoute* route = FindRoute(company.routeInRepair)) ShortenBy(route->airPlaneRepairSeconds, kSpeedUpSeconds);
            break;
        case kSpeedUpTraining:
            // The training game is the one selected when the speed-up is applied, not when the
            // dialog was opened. Any selection other than 1 shortens the second book's cool-down.
            if (CompanyServices::Ui().SelectedTrainingGame() == 1)
                ShortenBy(company.trainBook1GameCoolDownSeconds, kSpeedUpSeconds);
            else
                ShortenBy(company.trainBook2GameCoolDownSeconds, kSpeedUpSeconds);
            break;
        default: break;
    }
}

void CompanyController::SpeedUpFoodProductionByAdvert() {
    // The start is overwritten, so another advert during a running speed-up begins the period anew
    // and does not add to what was left.
    Company().speedUPFoodProductionStartTick = NowTicks();
    user_->timesLeftForAdv2SpeedUpFoodProduction = AddNotBelowZero(user_->timesLeftForAdv2SpeedUpFoodProduction, -1);
    CompanyServices::Ui().RefreshKitchenLines();
}

int32_t CompanyController::FoodSpeedUpSecondsLeft() const {
    const int64_t start = Company().speedUPFoodProductionStartTick;
    // A start below 1 means the speed-up was never begun, which is reported as no time left.
    if (start < 1) return 0;
    return company_internal::ClampToInt32(static_cast<int64_t>(kFoodSpeedUpSeconds) - ElapsedSecondsSince(start));
}

}  // namespace model
