// The two days that drive the company: the game day, whose rollover pays wages, fuel
// and debt, applies the crew changes asked for during the day, rotates the crews, rests
// the staff and opens a new finance entry; and the device's calendar day, whose reset
// renews the daily allowances when the player enters the airport on a new day.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "model/ModelText.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"

namespace model {
namespace {

using company_internal::Text;

// Message kinds passed as the first argument of AddScrollMsg: payment lines use 0, the notice
// about unpaid wages uses 2.
constexpr int32_t kNewsMessage = 0;
constexpr int32_t kCompanyNoticeMessage = 2;
// Passed to every route's ApplyCrewMoodChange on a day when the cash does not cover the wages.
constexpr int32_t kShortWagesMood = -5;
// Compared with a strict "greater than", so the route guide starts from the third route on.
constexpr size_t kRoutesForRouteGuide = 2;
// The next two codes travel in CrewChangeInfo::routeType, the field that otherwise carries a route
// number. ApplyCrewChanges reads them as commands only after FindRoute has found no route for the
// value, so a real route must not use -1 or 0 as its type.
constexpr int32_t kDismissRequest = -1;
constexpr int32_t kLeaveRouteRequest = 0;

// Daily allowances of the adverts, renewed on each new calendar day.
constexpr int32_t kDailyManaAdverts = 10;
constexpr int32_t kDailyMoneyAdverts = 10;
constexpr int32_t kDailyRaisePriceAdverts = 10;
constexpr int32_t kDailySaveTimeCardAdverts = 3;
constexpr int32_t kDailyFatigueAdverts = 3;
// Indexed by recruit kind: entries 0, 1 and 2 refill the Recruit0, Recruit1 and Recruit2 counters
// in CheckRealDayReset.
constexpr int32_t kDailyRecruitAdverts[3] = {2, 1, 1};
constexpr int32_t kDailyFoodSpeedUpAdverts = 5;

// The configured person decides the job; the type stored on the employee counts only when there is
// no configuration for them.
bool IsPilotJob(const PBViewEmployee& employee) {
    const config::PeopleConfig* person = employee.GetPeopleConfig();
    return (person ? person->type : employee.type) == PBViewEmployee::kPilot;
}

// Compares identity, not ids, across both crew pairs of the route.
bool HoldsAnySlot(const PBRoute& route, const PBViewEmployee& employee) {
    return route.pilot == &employee || route.hostress == &employee || route.pilot2 == &employee ||
           route.hostress2 == &employee;
}

// The stored date, or none when the fields do not name a real day (a fresh or damaged
// record); such a date counts as another day than any check time.
std::optional<engine::DateTime> StoredDate(int32_t year, int32_t month, int32_t day) {
    // The month is checked first, so DaysInMonth is asked only about a month from 1 to 12. A
    // stored 30 February passes this line and is refused by the next one.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > engine::DateTime::DaysInMonth(year, month)) return std::nullopt;
    return engine::DateTime(year, month, day);
}

}  // namespace

void CompanyController::ResetDailyTasks() { user_->ResetDailyTasks(); }

void CompanyController::ClearCommercialTasks1() { user_->commersialType1TaskDone.clear(); }

void CompanyController::ClearCommercialTasks2() { user_->commersialType2TaskDone.clear(); }

// ---- the game day ------------------------------------------------------------------------

void CompanyController::OnNewGameDay() {
    // The order of the steps matters: pay first, then crew changes, rotation, recovery of the
    // resting staff, and last the day's totals. Each step works on what the one before it left
    // behind.
    PBViewCompany& company = Company();
    ICompanyUi& ui = CompanyServices::Ui();
    ICompanyGame& game = CompanyServices::Game();

    // All routes get their weather before the labels are refreshed, so an open world map shows the
    // new day's weather and not a mix of two days.
    for (auto& route : company.allRoutes) route->PickWeather();
    if (game.CurrentStateId() == core::StateIds::kWorldMap && ui.IsCityMapOpen()) ui.RefreshWorldMapLabels();
    for (auto& route : company.allRoutes) route->StartNewDay();

    // With unpaid wages the rollover ends here: queued crew changes stay queued, crews do not
    // rotate, the day's income and passenger counts run on, and neither a new daily entry nor a
    // backup is made.
    if (!PayTheDay()) return;

    // Applied after the pay, so a dismissal asked for during the day takes effect only once that
    // day's wages are settled. It also comes before the rotation, which then sees the new crews.
    ApplyCrewChanges();
    RotateCrews();
    // Asked after the rotation, so the recovery goes to those who are off the active crew on the
    // day that begins.
    for (auto& employee : company.allEmployees)
        if (!employee->IsOnActiveCrew()) employee->ChangeMood(employee->GetDailyRecovery());

    // The records must take in the day's counts before these are set back to 0 below.
    company.highestDayIncome = std::max(company.highestDayIncome, company.currentDayIncome);
    company.highestDayPassengerCount = std::max(company.highestDayPassengerCount, company.currentDayPassengerCount);
    company.currentDayIncome = 0;
    company.currentDayPassengerCount = 0;
    // Has to follow PayTheDay, which reads the fuel price from the entry of the day that ends.
    user_->PushDailyInfo();

    // While the route guide is still to do, the new-route dialog is closed if it may not show.
    // Otherwise the guide starts, but only in the airport scene, with clicks accepted and at least
    // three routes.
    if (!ModelServices::Ui().IsGuideDone(config::ids::kRouteGuide)) {
        if (!ui.CanShowNewRouteDoneDialog()) {
            ui.CloseNewRouteDoneDialog();
        } else if (ui.CanRespondToClicks() && game.CurrentStateId() == core::StateIds::kScene &&
                   company.allRoutes.size() > kRoutesForRouteGuide) {
            game.StartGuide(config::ids::kRouteGuide);
        }
    }
    CompanyServices::Saves().SaveBackup();
}

// Pays wages, then fuel, then debt. Returns false only when the wages cannot be met, and in that
// case nothing at all is charged.
bool CompanyController::PayTheDay() {
    PBViewCompany& company = Company();
    IModelUi& ui = ModelServices::Ui();
    const int32_t wages = company.GetTotalSalary();
    // Wages are all or nothing. With 900 cash and 1000 wages no part is paid and the moods change;
    // with exactly 1000 the wages are paid.
    if (company.cash < wages) {
        for (auto& route : company.allRoutes) route->ApplyCrewMoodChange(kShortWagesMood);
        ui.AddScrollMsg(kCompanyNoticeMessage, ModelText::Localized(companykeys::kWagesShortMsg));
        return false;
    }
    // The line shows the amount SpendCash returned, not the amount asked for.
    const auto paidLine = [&ui](std::string_view key, int32_t paid) {
        const std::string amount = std::to_string(paid);
        ui.AddScrollMsg(kNewsMessage, ModelText::Localized(key).Text(amount));
    };
    paidLine(companykeys::kWagesPaidMsg, SpendCash(wages, config::CoinSpendReason::Salaries, true));

    // The finance entry of the day that ends still leads the list here.
    const config::DailyFinanceEntry* today = Today();
    // Multiplied in 64 bits and clamped when charged: a price of 50 and a use of 60,000,000 give
    // 3,000,000,000, which is charged as 2,147,483,647. Without an entry for the day the fuel
    // costs 0.
    const int64_t fuel = static_cast<int64_t>(today ? today->fuelPrice : 0) * company.GetYesterdayFuelCost();
    paidLine(companykeys::kFuelPaidMsg,
             SpendCash(company_internal::ClampToInt32(fuel), config::CoinSpendReason::Fuel, true));

    // Cash and debt are read again here, after wages and fuel, so only what is left over can go
    // towards the debt.
    if (company.debt > 0 && company.cash > 0)
        paidLine(companykeys::kDebtPaidMsg, SpendCash(company.debt, config::CoinSpendReason::DebtRepayment, true));
    return true;
}

// Works through the requests in the order they were queued. Each one first takes the employee off
// all routes, so with two requests for the same person the later one decides.
void CompanyController::ApplyCrewChanges() {
    PBViewCompany& company = Company();
    if (company.crewChangeInfo.empty()) return;
    // Requests queued while these are applied (none should be) wait for the next day.
    const std::vector<CrewChangeInfo> requests = std::move(company.crewChangeInfo);
    company.crewChangeInfo.clear();

    for (const CrewChangeInfo& request : requests) {
        PBViewEmployee* employee = FindEmployee(request.characterId);
        // An employee who is no longer found, for example after an earlier dismissal in the same
        // list, is skipped.
        if (employee == nullptr) continue;
        PBRoute* target = FindRoute(request.routeType);
        // The employee leaves every crew slot it holds, not only the one of the request's
        // pair: a slot left behind would keep a dismissed or moved employee flying there.
        ClearCrewSlots(*employee);
        if (target != nullptr) {
            // A reference to the route's own pointer, so the assignment below changes the crew
            // itself. The job picks pilot or hostess and crewIdx picks the pair: a pilot with
            // crewIdx 1 goes to pilot2, with any other value to pilot.
            PBViewEmployee*& slot = IsPilotJob(*employee) ? (request.crewIdx == 1 ? target->pilot2 : target->pilot)
                                                          : (request.crewIdx == 1 ? target->hostress2 : target->hostress);
            PBViewEmployee* replaced = slot;
            slot = employee;
            employee->routeId = target->type;
            // Whoever gave up the slot works on no route unless it holds another slot there.
            if (replaced != nullptr && replaced != employee && !HoldsAnySlot(*target, *replaced)) replaced->routeId = 0;
        } else if (request.routeType == kDismissRequest) {
            FireEmployee(*employee);
        } else if (request.routeType == kLeaveRouteRequest) {
            employee->routeId = 0;
        }
    }
}

// Leaves the employee with no slot and routeId 0; a caller that assigns a new route must set
// routeId afterwards, as ApplyCrewChanges does.
void CompanyController::ClearCrewSlots(PBViewEmployee& employee) {
    for (auto& route : Company().allRoutes) route->RemoveCrewMember(employee);
    employee.routeId = 0;
}

// Changes a route only when its second pair is complete. If the first pair is empty, the second
// moves into its place; if both are complete, they take turns, so the index goes 0, 1, 0 from day
// to day. With one half-filled pair everything stays as it is.
void CompanyController::RotateCrews() {
    for (auto& route : Company().allRoutes) {
        PBRoute& r = *route;
        const bool pair1Complete = r.pilot2 != nullptr && r.hostress2 != nullptr;
        const bool pair0Empty = r.pilot == nullptr && r.hostress == nullptr;
        const bool pair0Complete = r.pilot != nullptr && r.hostress != nullptr;
        if (pair1Complete && pair0Empty) {
            r.pilot = std::exchange(r.pilot2, nullptr);
            r.hostress = std::exchange(r.hostress2, nullptr);
            // The second pair is empty now, so the index must point at the first.
            r.currentCrewIdx = 0;
        } else if (pair1Complete && pair0Complete) {
            r.currentCrewIdx = r.currentCrewIdx == 1 ? 0 : 1;
        }
    }
}

// ---- the calendar day --------------------------------------------------------------------

void CompanyController::CheckRealDayReset() {
    PBViewUser& player = *user_;
    const std::optional<engine::DateTime> lastCheck =
        StoredDate(player.lastCheckYear, player.lastCheckMonth, player.lastCheckDay);
    // Zero whole days means the allowances were already renewed today, which makes repeated calls
    // on one day harmless. Without a valid stored date the reset runs.
    if (lastCheck && engine::DateTime::WholeDaysBetween(*lastCheck, checkTime) == 0) return;

    // Storing the date is what stops a second renewal on the same day.
    player.lastCheckYear = checkTime.Year();
    player.lastCheckMonth = checkTime.Month();
    player.lastCheckDay = checkTime.Day();
    player.loginDayz = company_internal::SaturatingAdd(player.loginDayz, 1);
    const std::optional<engine::DateTime> signIn = StoredDate(player.signInYear, player.signInMonth, player.signInDay);
    // True when there is no valid sign-in date or at least one whole day has passed since it.
    player.bNewDayLogin = !signIn || engine::DateTime::WholeDaysBetween(*signIn, checkTime) > 0;
    RefreshSignInRewards(true);

    // Set, not added: unused tickets do not pile up from day to day.
    player.lotteryTickets = 1;
    player.lotteryTimes = 0;
    Company().trainBook1GamesDone = 0;
    Company().trainBook2GamesDone = 0;

    player.timesLeftForAdv2Mana = kDailyManaAdverts;
    player.bTodayFreeManaGot = false;
    player.timesLeftForAdv2Money = kDailyMoneyAdverts;
    player.timesLeftForAdv2RaisePrice = kDailyRaisePriceAdverts;
    player.timesLeftForAdv2SaveTimeCard = kDailySaveTimeCardAdverts;
    player.timesLeftForAdv2RecoverFatigue = kDailyFatigueAdverts;
    player.timeslLeftForAdv2Recruit0 = kDailyRecruitAdverts[0];
    player.timeslLeftForAdv2Recruit1 = kDailyRecruitAdverts[1];
    player.timeslLeftForAdv2Recruit2 = kDailyRecruitAdverts[2];
    player.timesLeftForAdv2SpeedUpFoodProduction = kDailyFoodSpeedUpAdverts;

    ResetDailyTasks();
    ClearCommercialTasks1();
    ClearCommercialTasks2();

    player.manaGotFromAdvTimesToday = 0;
    player.advTimesToday = 0;
    player.advTimes2HireToday = 0;
    player.interstitialAdvTimesToday = 0;
    player.advAndPurchaseValueToday = 0;
    player.diceUsedToday = 0;
    player.recruitTimesToday = 0;
    player.diamondUsedToday = 0;
    player.freeUpgradeUsedToday = 0;
    // Unlike the lottery tickets, this is only topped up: 0 becomes 1, while a stock of 5 stays 5.
    if (player.tigerMachineTickets < 1) player.tigerMachineTickets = 1;

    // These daily marks live in the device preferences, not in the user record, so they need their
    // own reset.
    engine::Preferences& prefs = engine::Preferences::Instance();
    prefs.SetInt(std::string(companykeys::kPrefInterstitialsToday), 0);
    prefs.SetInt(std::string(companykeys::kPrefGiftBoxesToday), 0);
    prefs.SetInt(std::string(companykeys::kPrefShopOpeningsToday), 0);
    prefs.SetString(std::string(companykeys::kPrefDailyNoticeSeen), std::string());

    // Saved last, so the new date and the renewed allowances reach the record together.
    ModelServices::Saves().SaveUser();
}

}  // namespace model
