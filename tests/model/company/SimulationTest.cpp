// Several game days of a small airline at speed 4, driven by the game clock on a fake
// wall clock with a seeded random source. Two runs must give the same books, and the
// books must explain the money: every coin earned or spent is booked in full, debt
// repayment is not, so booked income less booked spending is the change of cash less
// debt.

#include <sstream>

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using config::DailyFinanceEntry;
using model::CompanyController;
using model::PBFlight;
using model::PBViewEmployee;

constexpr int kFrameMs = 12;  // one fast production period
constexpr int kDays = 3;
constexpr int kSeed = 2024;
constexpr int kFirstFood = 1001;

int64_t Income(const DailyFinanceEntry& e) {
    return int64_t{e.ticketIncome} + e.hourlyIncome + e.serviceIncome + e.offlineIncome + e.otherIncome + e.routeIncome;
}
int64_t Spending(const DailyFinanceEntry& e) {
    return int64_t{e.salaryCost} + e.investCost + e.routeOpenCost + e.buildCost + e.flightCost + e.miscCost +
           e.fuelCost;
}

// The company as the simulation runs it: the real game-day rollover, with the player
// harvesting the kitchen at the end of each day; the highest debt the rollover left is
// noted.
class SimCompany : public CompanyController {
public:
    int64_t highestDebt = 0;
    int daysClosed = 0;
    int32_t harvested = 0;

    void OnGameDayStep() override {
        CompanyController::OnGameDayStep();
        highestDebt = std::max<int64_t>(highestDebt, Company().debt);
        for (model::KitchenLine& line : Company().kitchenLines) harvested += Line(line).Harvest(1);
        ++daysClosed;
    }
};

// The airport as far as the flights need it: passengers pay their ticket when they
// arrive and board when called.
struct SimScene : model::IAirportScene {
    CompanyController* company = nullptr;
    bool Exists() const override { return true; }
    bool IsInitialized() const override { return true; }
    void SpawnPassengers(PBFlight& flight, int32_t count) override {
        const model::PBRoute* route = flight.GetOwnerRoute();
        for (int32_t i = 0; i < count; ++i) {
            flight.passengerCount += 1;
            if (route) company->EarnCash(route->GetTicketPrice(), config::CoinIncomeReason::Ticket);
        }
    }
    void InformFlightPassengers(PBFlight& flight) override {
        while (flight.passengerOnBoard < flight.passengerCount) flight.PassengerBoarded();
    }
};

struct SimClockScene : services::ClockScene {
    void OnGameMinute() override {}
};

struct SimResult {
    int64_t cash = 0;
    int32_t debt = 0;
    std::string reports;
    int64_t bookedChange = 0;
    int64_t wealthChange = 0;
    int64_t highestDebt = 0;
    int daysClosed = 0;
    int32_t routes = 0;
    int32_t harvested = 0;
    int32_t served = 0;
};

class SimulationTest : public CompanyTest {
public:
    SimResult Run() {
        ControllerSetup();
        int64_t wallTicks = engine::DateTime(2026, 3, 1, 9, 0, 0).Ticks();
        engine::DateTime::SetFixedLocalOffset(0);
        engine::DateTime::SetClockSource([&wallTicks] { return wallTicks; });
        engine::Random::Shared().Seed(kSeed);

        services::GameClock runClock;
        SimClockScene clockScene;
        SimScene simScene;
        runClock.SetScene(&clockScene);
        runClock.Start();
        runClock.SetTimeBase(engine::DateTime(2026, 3, 1, 9, 0, 0));
        runClock.SetSpeed(services::GameClock::kSpeedFast);
        model::ModelServices::SetClock(&runClock);
        model::ModelServices::SetScene(&simScene);
        registry.SetClock(&runClock);
        registry.AddController(std::make_unique<SimCompany>());
        auto& company = dynamic_cast<SimCompany&>(*registry.GetController(10));
        simScene.company = &company;

        company.StartNewGame();
        BuildAirline(company);

        const auto wealth = [&] { return company.Company().cash - company.Company().debt; };
        const auto booked = [&] {
            int64_t sum = 0;
            for (const DailyFinanceEntry& e : company.User().dailyInfos) sum += Income(e) - Spending(e);
            return sum;
        };
        const int64_t wealthBefore = wealth();
        const int64_t bookedBefore = booked();

        while (runClock.DayCount() < kDays) {
            wallTicks += kFrameMs * engine::DateTime::kTicksPerMillisecond;
            runClock.Update();
        }

        SimResult result;
        result.cash = company.Company().cash;
        result.debt = company.Company().debt;
        result.reports = Describe(company.User().dailyInfos);
        result.bookedChange = booked() - bookedBefore;
        result.wealthChange = wealth() - wealthBefore;
        result.highestDebt = company.highestDebt;
        result.daysClosed = company.daysClosed;
        result.routes = static_cast<int32_t>(company.Company().allRoutes.size());
        result.harvested = company.harvested;
        result.served = company.harvested - company.Storage().GetFoodStock(kFirstFood);

        model::ControllerSetup::RemoveGameControllers(registry);
        registry.SetClock(&clock);
        model::ModelServices::SetClock(&clock);
        model::ModelServices::SetScene(&scene);
        engine::DateTime::SetClockSource(nullptr);
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        return result;
    }

private:
    void ControllerSetup() { model::ControllerSetup::RemoveGameControllers(registry); }

    // Eight crew members on the first route (its five flights flying, serving the first
    // food), a kitchen line cooking that food, and the second route being opened.
    static void BuildAirline(CompanyController& company) {
        model::PBViewCompany& c = company.Company();
        model::PBRoute& route = *c.allRoutes.at(0);
        for (int i = 0; i < 4; ++i) {
            for (int job : {PBViewEmployee::kPilot, PBViewEmployee::kAttendant}) {
                auto employee = std::make_unique<PBViewEmployee>();
                employee->characterId = (job == PBViewEmployee::kPilot ? 11001 : 12001) + i;
                employee->type = job;
                employee->maxMood = employee->curMood = 20;
                employee->salaryAddOn = 150;
                c.allEmployees.push_back(std::move(employee));
            }
        }
        route.SetPilot(*c.allEmployees[0], 0);
        route.SetAttendant(*c.allEmployees[1], 0);
        route.SetPilot(*c.allEmployees[2], 1);
        route.SetAttendant(*c.allEmployees[3], 1);
        for (auto& flight : route.flights) flight->bActivated = true;
        c.foodsResearched.push_back(kFirstFood);
        company.Line(c.kitchenLines.at(0)).SwitchFood(kFirstFood);
        route.SetFoodId(0, kFirstFood);
        company.EarnCash(1500, config::CoinIncomeReason::Gift);
        company.StartNewRoute(config::ids::kSecondRoute);
    }

    static std::string Describe(const std::vector<DailyFinanceEntry>& entries) {
        std::ostringstream out;
        for (const DailyFinanceEntry& e : entries)
            out << e.year << '-' << e.month << '-' << e.day << " tickets " << e.ticketIncome << " hourly "
                << e.hourlyIncome << " other " << e.otherIncome << " wages " << e.salaryCost << " route "
                << e.routeOpenCost << " build " << e.buildCost << " fuel " << e.fuelCost << " misc " << e.miscCost
                << " passengers " << e.passengers << " fuel price " << e.fuelPrice << '\n';
        return out.str();
    }
};

TEST_F(SimulationTest, SeveralDaysAtSpeedFourGiveTheSameBooksEveryRun) {
    UseGameData();
    const SimResult first = Run();
    const SimResult second = Run();

    EXPECT_EQ(first.daysClosed, kDays);
    EXPECT_EQ(first.routes, 2);  // the second route opened during the run
    EXPECT_GT(first.highestDebt, 0) << first.reports;
    EXPECT_GT(first.harvested, 0);
    EXPECT_GT(first.served, 0);  // the flights took their meals from the storage
    EXPECT_EQ(first.bookedChange, first.wealthChange) << first.reports;

    EXPECT_EQ(first.cash, second.cash);
    EXPECT_EQ(first.debt, second.debt);
    EXPECT_EQ(first.reports, second.reports);
    EXPECT_EQ(first.bookedChange, second.bookedChange);
}

}  // namespace
}  // namespace company_test
