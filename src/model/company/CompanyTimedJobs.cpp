// Jobs that finish after a number of real seconds (opening a route, researching a food,
// repairing an airplane, the training games' cool-down, a ticket-price raise, a kitchen
// speed-up), checked once per real second, plus the acceleration power and the energy
// that the same tick spends and restores. Every time is measured against the game
// clock's current time; stored start times are its ticks.

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/ModelText.h"
#include "model/ModelTextKeys.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/DevLog.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

// Runs the company's real-time jobs as a set of ready checks and completions over fields of the
// company record. A start method charges the price and stores an id and a start tick; RunTimedJobs
// later finds the job ready and calls its completion, which clears those fields so that it can't
// complete twice. SpeedUpWithDiamonds reaches the same completions early, after payment.
// Acceleration power and energy have their own update methods, which change the balance by the
// time passed or by one step per call.
constexpr int32_t kCompanyNoticeMessage = 2;
constexpr std::string_view kNoNewRoute = "Company: no route is being opened";
constexpr std::string_view kNoNewFood = "Company: no food is being researched";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Seconds left of a job of `total` seconds that has run `elapsed`, within 32 bits.
int32_t Remaining(int32_t total, int32_t elapsed) {
    // An overdue job gives a negative result rather than 0: a total of 300 with 420 elapsed
    // returns -120.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(total) - elapsed,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// "hh:mm:ss" of a count of seconds (0 for a negative count).
std::string TimeText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // Hours are not wrapped into days. 3725 gives "01:02:05" and 90000 gives "25:00:00".
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

void CompanyController::RunTimedJobs() {
    // The checks are independent, so several jobs can finish in the same call. Each completion
    // must undo the condition its check tests, or the job would complete again on the next tick.
    if (IsNewRouteReady()) CompleteNewRoute();
    if (IsFoodResearchReady()) CompleteFoodResearch();
    if (IsRouteRepairDone()) CompleteRouteRepair();
    if (IsTrainGame1Ready()) RefillTrainGame1();
    if (IsTrainGame2Ready()) RefillTrainGame2();
    if (IsRaisePriceOver()) EndRaisePrice();
    if (IsFoodSpeedUpOver()) EndFoodSpeedUp();
}

// ---- readiness -------------------------------------------------------------------------

bool CompanyController::IsNewRouteReady() const {
    const PBViewCompany& company = Company();
    // Id 0 means that no route is being opened. An id with start tick 0 counts as ready at once,
    // so a job that has to wait needs its tick stored along with its id.
    if (company.newRouteId == 0) return false;
    if (company.newRouteStartTick == 0) return true;
    // The comparison includes equality: a job of 300 seconds is ready when exactly 300 have
    // passed.
    return ElapsedSecondsSince(company.newRouteStartTick) >= company.newRouteTotalSeconds;
}

bool CompanyController::IsFoodResearchReady() const {
    const PBViewCompany& company = Company();
    if (company.newFoodId == 0) return false;
    if (company.newFoodStartTick == 0) return true;
    return ElapsedSecondsSince(company.newFoodStartTick) >= company.newFoodTotalSeconds;
}

bool CompanyController::IsRouteRepairDone() const {
    const PBViewCompany& company = Company();
    if (company.routeInRepair == 0) return false;
    // The repair time is kept on the route, not on the company. If the route can't be found, the
    // repair counts as not done.
    const PBRoute* route = FindRoute(company.routeInRepair);
    return route != nullptr && route->IsRepairDone();
}

bool CompanyController::IsTrainGame1Ready() const {
    const PBViewCompany& company = Company();
    // The cool-down matters only when no plays are left. With none left and start tick 0 the game
    // is ready at once, so the tick has to be set when the last play is used.
    if (company.trainBook1GameTimes > 0) return false;
    if (company.trainBook1GameCoolDownStartTick == 0) return true;
    return ElapsedSecondsSince(company.trainBook1GameCoolDownStartTick) >= company.trainBook1GameCoolDownSeconds;
}

bool CompanyController::IsTrainGame2Ready() const {
    const PBViewCompany& company = Company();
    if (company.trainBook2GameTimes > 0) return false;
    if (company.trainBook2GameCoolDownStartTick == 0) return true;
    return ElapsedSecondsSince(company.trainBook2GameCoolDownStartTick) >= company.trainBook2GameCoolDownSeconds;
}

bool CompanyController::IsRaisePriceOver() const {
    const int64_t start = Company().raisePriceStartTick;
    // Here -1 means that no raise is running, unlike the route and food jobs, where a start of 0
    // has the special meaning. A tick of 0 is measured as a real start.
    return start >= 0 && ElapsedSecondsSince(start) >= kRaisePriceSeconds;
}

bool CompanyController::IsFoodSpeedUpOver() const {
    const int64_t start = Company().speedUPFoodProductionStartTick;
    // Uses the same marker as the price raise: a negative tick means that no speed-up is running.
    return start >= 0 && ElapsedSecondsSince(start) >= kFoodSpeedUpSeconds;
}

// ---- completions ---------------------------------------------------------------------------

void CompanyController::CompleteNewRoute() {
    PBViewCompany& company = Company();
    // Copied first because newRouteId is cleared below, while the configuration lookup and the
    // desk and gate links still need the id.
    const int32_t routeType = company.newRouteId;
    if (routeType < 1) {
        core::DevLog::Write(kNoNewRoute);
        return;
    }

    auto opened = std::make_unique<PBRoute>();
    // The reference stays valid after the pointer is moved into allRoutes, since only ownership
    // changes and the route itself does not move in memory.
    PBRoute& route = *opened;
    route.type = routeType;
    route.level = 1;
    route.airplaneLevel = 1;
    route.seatLeve = 1;
    route.cityWeather = 1;
    route.totalPassengersTraveled = 0;
    // Gives the route one level-0 entry per city group; UpgradeRoutePart later indexes this list
    // by the part's distance from kCityHotels.
    route.cityUpgradableItems.insert(route.cityUpgradableItems.end(), PBRoute::kCityGroups, 0);
    route.StartNewDay();
    company.allRoutes.push_back(std::move(opened));
    company.lastNewRouteId = routeType;

    // The new route is already in the list, so a size of 2 or more means that it isn't the
    // company's first. The first route opens without this dialog.
    if (company.allRoutes.size() >= 2)
        CompanyServices::Ui().ShowNpcDialog(Text(companykeys::kRouteOpenedNpc), Later(&CompanyController::OnNewRouteCelebrated));

    company.newRouteStartTick = 0;
    company.newRouteTotalSeconds = 0;
    // Clearing the id is what stops IsNewRouteReady from reporting the same route again. It
    // happens before the save below, so the stored game holds the opened route and no pending job.
    company.newRouteId = 0;

    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(routeType);
    // Without a configuration the route still exists, but gets no flights and no desk or gate.
    if (config != nullptr) {
        if (PBContainerObject* desk = company.FindObject(config::ids::kCheckInDesk, config->gateNumber))
            AddRouteToObject(*desk, routeType);
        // Tries one flight per take-off hour, so three hours give at most three flights. A flight
        // that can't be created is skipped, and the others start inactive.
        for (size_t i = 0; i < config->takeOffHours.size(); ++i) {
            std::unique_ptr<PBFlight> flight = CreateFlight(route);
            if (!flight) continue;
            flight->bActivated = false;
            route.flights.push_back(std::move(flight));
        }
        if (PBContainerObject* gate = company.FindObject(config::ids::kBoardingGate, config->gateNumber))
            AddRouteToObject(*gate, routeType);
    }

    ICompanyUi& ui = CompanyServices::Ui();
    ui.RefreshRouteList();
    ui.RefreshCityMapNewRoute();
    ui.RefreshHudTaskBar();
    ui.RefreshCompanyLevel();
    ui.CloseSpeedUpDialog();

    // Only the map marks, the scrolling message and the effects depend on the scene; the route,
    // its flights and the saves do not.
    if (ModelServices::Scene().IsInitialized()) {
        if (config != nullptr && CompanyServices::Game().WorldMapExists())
            CompanyServices::Game().RefreshCityMapMarks(config->cityId);
        ModelServices::Ui().AddScrollMsg(kCompanyNoticeMessage,
                                         ModelText::Localized(companykeys::kRouteOpenedMsg).RouteName(route));
        ui.ShowFireworks(true);
        ModelServices::Ui().PlaySound(companykeys::kCelebrationSound);
    }

    // Saved last so that the user save and the backup both include the flights and the object
    // links made above.
    ModelServices::Saves().SaveUser();
    CompanyServices::Saves().SaveBackup();
}

void CompanyController::CompleteFoodResearch() {
    // A failure leaves the record as it stood and is shown to the player.
    try {
        // Only exceptions derived from std::exception are turned into a dialog; any other kind
        // passes on to the caller.
        FinishFoodResearch();
    } catch (const std::exception& error) {
        ModelServices::Ui().ShowCommonDialog(Text(companykeys::kFoodResearchFailed) + error.what() +
                                             Text(textkeys::kErrorDetailSeparator));
    }
}

void CompanyController::FinishFoodResearch() {
    PBViewCompany& company = Company();
    // Kept in a local variable because the record's id is cleared before the name is looked up.
    const int32_t foodId = company.newFoodId;
    if (foodId < 1) {
        core::DevLog::Write(kNoNewFood);
        return;
    }
    company.foodsResearched.push_back(foodId);
    company.newFoodStartTick = 0;
    company.newFoodTotalSeconds = 0;
    company.newFoodId = 0;

    ICompanyUi& ui = CompanyServices::Ui();
    ui.RefreshHudTaskBar();
    ui.RefreshCompanyLevel();
    ui.RefreshFoodScreen();
    ui.CloseSpeedUpDialog();

    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId);
    // A food without a configuration gives an empty name, and the dialog then shows only the text
    // that normally follows it.
    const std::string name = food ? food->GetName() : std::string();
    ui.ShowNpcDialog(name + Text(companykeys::kFoodResearchedNpc), Later(&CompanyController::OnFoodResearchCelebrated));
    ui.ShowFireworks(true);
    ModelServices::Ui().PlaySound(companykeys::kCelebrationSound);
    ModelServices::Saves().SaveUser();
    CompanyServices::Saves().SaveBackup();
}

void CompanyController::CompleteRouteRepair() {
    PBViewCompany& company = Company();
    if (company.routeInRepair <= 0) return;
    // If the route is not found, the toast is skipped but the repair is still cleared and saved.
    if (PBRoute* route = FindRoute(company.routeInRepair)) {
        CompanyServices::Ui().ShowToast(
            services::TextUtil::Format(Text(companykeys::kRouteRepairedToast), {route->GetDisplayName()}));
        CompanyServices::Ui().RefreshRouteList();
        // The airplane is back: its flights reset with the next day again.
        route->bAirPlaneInRepair = false;
    }
    company.routeInRepair = 0;
    ModelServices::Saves().SaveUser();
}

void CompanyController::RefillTrainGame1() {
    PBViewCompany& company = Company();
    // Having plays again is enough to make IsTrainGame1Ready false; resetting the tick removes the
    // finished cool-down from the record before it is saved.
    company.trainBook1GameTimes = PBViewCompany::kTrainingGamePlays;
    company.trainBook1GameCoolDownStartTick = 0;
    ModelServices::Saves().SaveUser();
    CompanyServices::Ui().RefreshStaffTraining();
}

void CompanyController::RefillTrainGame2() {
    PBViewCompany& company = Company();
    company.trainBook2GameTimes = PBViewCompany::kTrainingGamePlays;
    company.trainBook2GameCoolDownStartTick = 0;
    ModelServices::Saves().SaveUser();
    CompanyServices::Ui().RefreshStaffTraining();
}

void CompanyController::EndRaisePrice() {
    // The value has to be negative: 0 would pass the start check in IsRaisePriceOver and count as
    // a running raise.
    Company().raisePriceStartTick = -1;
    CompanyServices::Ui().OnRaisePriceEnded();
}

void CompanyController::EndFoodSpeedUp() {
    Company().speedUPFoodProductionStartTick = -1;
    CompanyServices::Ui().RefreshKitchenLines();
}

// ---- starts ------------------------------------------------------------------------------

void CompanyController::StartNewRoute(int32_t routeConfigId) {
    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(routeConfigId);
    if (config == nullptr || !CanAfford(config->openPrice)) return;
    SpendCash(config->openPrice, config::CoinSpendReason::OpenRoute, false);
    PBViewCompany& company = Company();
    company.newRouteId = routeConfigId;
    // A route with no opening time is finished within this call. CompleteNewRoute reads the id set
    // just above and clears it again.
    if (config->openSeconds < 1) {
        CompleteNewRoute();
        return;
    }
    // The tick and the total must be stored with the id, because an id whose tick is 0 would be
    // completed on the next check.
    company.newRouteStartTick = NowTicks();
    company.newRouteTotalSeconds = config->openSeconds;
    company.newRouteStatus = 1;
    // The map mark is optional: the job runs the same when the scene or the world map isn't there.
    if (ModelServices::Scene().IsInitialized() && CompanyServices::Game().WorldMapExists())
        CompanyServices::Game().MarkCityUnderConstruction(config->cityId);
}

// Returns false only when nothing was charged or started, and true both for a running research and
// for one finished at once. As with routes, a pending id is overwritten.
bool CompanyController::StartFoodResearch(int32_t foodId) {
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId);
    if (food == nullptr || !CanAfford(food->upgradeCost)) return false;
    SpendCash(food->upgradeCost, config::CoinSpendReason::Purchase, false);
    PBViewCompany& company = Company();
    company.newFoodId = foodId;
    // A food with no research time completes here, so the player gets the completion dialog
    // instead of the toast about the start.
    if (food->upgradeTime < 1) {
        CompleteFoodResearch();
    } else {
        company.newFoodStartTick = NowTicks();
        company.newFoodTotalSeconds = food->upgradeTime;
        CompanyServices::Ui().ShowToast(Text(companykeys::kFoodResearchStartedToast));
    }
    return true;
}

void CompanyController::StartRaisePrice() {
    // Stored before the dialog is built, since its text takes the seconds left from this tick.
    // Starting during a raise restarts the full time.
    Company().raisePriceStartTick = NowTicks();
    // Uses up one of the remaining offers; the floor keeps the count at 0 when none were left.
    user_->timesLeftForAdv2RaisePrice = std::max(user_->timesLeftForAdv2RaisePrice - 1, 0);
    CompanyServices::Ui().ShowNpcDialog(
        services::TextUtil::Format(Text(companykeys::kRaisePriceNpc), {RaisePriceSecondsLeft()}), {});
    CompanyServices::Ui().RefreshHudRaisePrice();
}

int32_t CompanyController::RaisePriceSecondsLeft() const {
    const int64_t start = Company().raisePriceStartTick;
    // Covers both -1 and 0. For a raise that has run out but was not ended yet, the result below
    // can be negative.
    if (start < 1) return 0;
    return Remaining(kRaisePriceSeconds, ElapsedSecondsSince(start));
}

// ---- speed-up with diamonds ------------------------------------------------------------------

void CompanyController::SpeedUpWithDiamonds() {
    PBViewCompany& company = Company();
    // Pays the price of the time left; false (the job runs on) when the diamonds are short.
    const auto pay = [this](int32_t remaining) {
        const int32_t cost = PBViewCompany::GetSpeedUpCost(remaining);
        if (!HasDiamonds(cost)) return false;
        SpendDiamonds(cost);
        return true;
    };
    switch (speedUpKind) {
        case kSpeedUpNewRoute:
            if (pay(Remaining(company.newRouteTotalSeconds, ElapsedSecondsSince(company.newRouteStartTick))))
                CompleteNewRoute();
            break;
        case kSpeedUpFoodResearch:
            if (pay(Remaining(company.newFoodTotalSeconds, ElapsedSecondsSince(company.newFoodStartTick))))
                CompleteFoodResearch();
            break;
        case kSpeedUpRepair: {
            const PBRoute* route = FindRoute(company.routeInRepair);
            // Leaves before any payment when the repaired route isn't found.
            if (route == nullptr) break;
            if (pay(Remaining(route->airPlaneRepairSeconds, ElapsedSecondsSince(route->airPlaneRepairStartTick))))
                CompleteRouteRepair();
            break;
        }
        case kSpeedUpTraining:
            // Both training games share one speed-up kind, so the screen's selection decides: 1
            // means the first game and any other value the second.
            if (CompanyServices::Ui().SelectedTrainingGame() == 1) {
                if (pay(Remaining(company.trainBook1GameCoolDownSeconds,
                                  ElapsedSecondsSince(company.trainBook1GameCoolDownStartTick))))
                    RefillTrainGame1();
            } else if (pay(Remaining(company.trainBook2GameCoolDownSeconds,
                                     ElapsedSecondsSince(company.trainBook2GameCoolDownStartTick)))) {
                RefillTrainGame2();
            }
            break;
        default:
            break;
    }
}

// ---- acceleration power ---------------------------------------------------------------------

void CompanyController::RestoreAccelerationPower() {
    user_->accelerationPowerLeft = static_cast<float>(config::BalanceTables::AccelPowerMax);
}

void CompanyController::UpdateAccelerationPower() {
    const services::GameClock* clock = ModelServices::Clock();
    float& power = user_->accelerationPowerLeft;
    // A missing clock counts as normal speed, so power is regained rather than spent.
    if (clock != nullptr && clock->Speed() > services::GameClock::kSpeedNormal) {
        power -= 1;
        // The balance is a float and may pass zero: 0.4 becomes -0.6 and is set to 0. The clock's
        // speed is not changed here; if it stays fast, the message is posted again on the next
        // call.
        if (power <= 0) {
            power = 0;
            CompanyServices::Ui().PostGuiMessage(companykeys::kAccelerationOverMessage);
        }
        return;
    }
    constexpr auto kMax = static_cast<float>(config::BalanceTables::AccelPowerMax);
    // Power already at or above the maximum is left alone; otherwise the gain is cut at the
    // maximum.
    if (power < kMax) {
        power = std::min(power + kAccelerationPowerGain, kMax);
        CompanyServices::Ui().RefreshHudAcceleration();
    }
}

// ---- energy ----------------------------------------------------------------------------------

int32_t CompanyController::GetMaxEnergy() const { return PBViewCompany::kBaseMaxEnergy + Company().additionalMaxEnergy; }

// Tests for at least the maximum, not equality, because AddEnergy can go past it when called
// without the cap.
bool CompanyController::IsEnergyFull() const { return Company().energy >= GetMaxEnergy(); }

int32_t CompanyController::GetRegainedEnergy(int32_t& elapsedSeconds) const {
    const PBViewCompany& company = Company();
    elapsedSeconds = ElapsedSecondsSince(company.energyRecoverStartTick);
    // Only whole points count: 1800 seconds at 5 per hour make 2.5, which gives 2. Working in
    // double avoids a 32-bit overflow for long absences, and a negative elapsed time gives 0.
    const double points = std::floor(static_cast<double>(elapsedSeconds) * company.energyRecoveryPerHour / 3600.0);
    return static_cast<int32_t>(std::clamp<double>(points, 0, std::numeric_limits<int32_t>::max()));
}

void CompanyController::AddEnergy(int32_t amount, bool capAtMaximum) {
    PBViewCompany& company = Company();
    company.energy += amount;
    // With capAtMaximum false the energy may exceed the maximum, and UpdateEnergyRecovery then
    // adds nothing until it falls below it again.
    if (capAtMaximum && company.energy > GetMaxEnergy()) company.energy = GetMaxEnergy();
    CompanyServices::Ui().RefreshCityBoardEnergy();
}

void CompanyController::UpdateEnergyRecovery() {
    if (IsEnergyFull()) return;
    PBViewCompany& company = Company();
    // A save without recovery (a damaged one) regains nothing rather than dividing by 0.
    if (!(company.energyRecoveryPerHour > 0)) return;
    int32_t elapsed = 0;
    const int32_t regained = GetRegainedEnergy(elapsed);
    // Below one point the start tick stays where it is, so the seconds keep adding up. Moving it
    // on each call would keep recovery from ever reaching a point.
    if (regained < 1) {
        ICompanyUi& ui = CompanyServices::Ui();
        if (!ui.IsCityBoardOpen()) return;
        constexpr double kLongestWait = 1e9;  // seconds; a tiny recovery rate shows this at most
        // At 5 per hour a point takes 720 seconds; with 300 elapsed, 420 are left and the text
        // starts with "00:07:00".
        const double toNextPoint = std::floor(3600.0 / company.energyRecoveryPerHour - elapsed);
        energyRecoverText = TimeText(static_cast<int64_t>(std::clamp(toNextPoint, 0.0, kLongestWait))) +
                            Text(companykeys::kEnergyRecoverSuffix);
        ui.RefreshCityBoardEnergy();
        return;
    }
    AddEnergy(regained, true);
    // Moved only after points were granted, so that the same stretch of time is not paid out
    // twice.
    company.energyRecoverStartTick = NowTicks();
    RefreshResourceBarIfOnMap();
}

}  // namespace model
