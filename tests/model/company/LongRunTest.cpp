// Thirty game days of an airline at speed 4 on the game's data set, driven by the game
// clock on a fake wall clock with a seeded random source, with a scripted player who
// opens a second route, puts flights into service, hires and places crews, buys
// upgrades, researches a food, harvests the kitchen, dismisses and moves crew members
// and comes back from time away. After every day:
//   - the books explain the money: booked income less booked spending is the change of
//     cash less debt (debt repayment is not booked), and after a paid day any debt left
//     means the cash went to it;
//   - no employee sits in two crew slots, every slot holds a listed employee of the
//     slot's job, and each employee names the route that holds it;
//   - every count stays within its bounds;
//   - the saved records read back to the same records.
// A second run reloads the saved records halfway and must end exactly like the first.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "config/BalanceTables.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/company/CompanyFixture.h"
#include "model/records/SavedRecords.h"

namespace company_test {
namespace {

using config::DailyFinanceEntry;
using model::CompanyController;
using model::PBFlight;
using model::PBRoute;
using model::PBViewEmployee;

constexpr int kDays = 30;
// The fake wall time that passes between two clock updates. Time moves in these steps only, so
// both runs see the same frames.
constexpr int kFrameMs = 12;
constexpr int kSeed = 4711;
// The reload comes before the crew move, the time away and the large purchase, so these all run on
// records that were read back.
constexpr int kReloadDay = 10;
constexpr int kFirstFood = 1001;
// The player keeps this much back when buying flights, so that ordinary purchases do not use up
// the money for wages.
constexpr int32_t kCashReserve = 3000;
constexpr int kFirstPilots[] = {11001, 11002};
constexpr int kFirstAttendants[] = {12001, 12002};

// Booked income less booked spending of one entry. The first operand of each sum is widened to 64
// bits, so the additions after it cannot overflow at 32 bits.
int64_t Profit(const DailyFinanceEntry& e) {
    const int64_t income =
        int64_t{e.ticketIncome} + e.hourlyIncome + e.serviceIncome + e.offlineIncome + e.otherIncome + e.routeIncome;
    const int64_t spending =
        int64_t{e.salaryCost} + e.investCost + e.routeOpenCost + e.buildCost + e.flightCost + e.miscCost + e.fuelCost;
    return income - spending;
}

// The controller with a hook after each game-day rollover.
class DayController : public CompanyController {
public:
    // Runs while the entry of the closing day is still at the front. Both hooks are empty until
    // Run sets them, so each is tested before it is called.
    std::function<void()> beforeRollover;
    std::function<void()> afterRollover;
    // The wrapped step does the whole rollover, so the second hook sees the company as the player
    // would find it in the morning.
    void OnGameDayStep() override {
        if (beforeRollover) beforeRollover();
        CompanyController::OnGameDayStep();
        if (afterRollover) afterRollover();
    }
};

// Passengers pay their ticket when they appear and board when called.
struct PayingScene : model::IAirportScene {
    // Set by Run once the controller exists. The scene does not own it.
    CompanyController* company = nullptr;
    bool Exists() const override { return true; }
    bool IsInitialized() const override { return true; }
    void SpawnPassengers(PBFlight& flight, int32_t count) override {
        const PBRoute* route = flight.GetOwnerRoute();
        for (int32_t i = 0; i < count; ++i) {
            flight.passengerCount += 1;
            // The fare goes through EarnCash and is therefore booked. Adding it to the cash
            // directly would break the check of the books. A flight without a route still gets its
            // passengers, but no fare.
            if (route) company->EarnCash(route->GetTicketPrice(), config::CoinIncomeReason::Ticket);
        }
    }
    void InformFlightPassengers(PBFlight& flight) override {
        while (flight.passengerOnBoard < flight.passengerCount) flight.PassengerBoarded();
    }
};

// The clock needs a scene to call, but these runs have no work to do on the minute.
struct QuietMinutes : services::ClockScene {
    void OnGameMinute() override {}
};

// The final record, the cash and the debt are compared between the two runs. The counters and
// flags show that the scripted actions really happened.
struct RunResult {
    std::string finalRecord;
    int64_t cash = 0;
    int32_t debt = 0;
    int days = 0;
    int paidDays = 0;
    int hires = 0;
    int upgrades = 0;
    int flightsAdded = 0;
    size_t routes = 0;
    int64_t harvested = 0;
    int32_t reviews = 0;
    bool dismissed = false;
    bool moved = false;
    bool shortDay = false;
};

class LongRunTest : public CompanyTest {
protected:
    // Plays the whole period on a clock, scene and controller of its own, then puts the fixture's
    // back. Without a reload day it runs straight through.
    RunResult Run(std::optional<int> reloadOnDay) {
        // The fixture's controllers go first, so that the registry serves only the one added
        // below.
        model::ControllerSetup::RemoveGameControllers(registry);
        int64_t wallTicks = engine::DateTime(2026, 3, 1, 9, 0, 0).Ticks();
        engine::DateTime::SetFixedLocalOffset(0);
        // The clock source reads the local variable by reference, so time stands still until the
        // loop adds to it. It has to be removed before this function returns.
        engine::DateTime::SetClockSource([&wallTicks] { return wallTicks; });
        // Both runs start from the same seed. Any difference in how often a random number is drawn
        // would therefore show in the final record.
        engine::Random::Shared().Seed(kSeed);

        services::GameClock runClock;
        QuietMinutes minutes;
        PayingScene airport;
        runClock.SetScene(&minutes);
        runClock.Start();
        runClock.SetTimeBase(engine::DateTime(2026, 3, 1, 9, 0, 0));
        runClock.SetSpeed(services::GameClock::kSpeedFast);
        model::ModelServices::SetClock(&runClock);
        model::ModelServices::SetScene(&airport);
        registry.SetClock(&runClock);
        registry.AddController(std::make_unique<DayController>());
        // The cast is to a reference, so a controller of another type would throw here instead of
        // giving a null pointer.
        auto& company = dynamic_cast<DayController&>(*registry.GetController(10));
        airport.company = &company;

        company.StartNewGame();
        RunResult result;
        Open(company);

        // Paying off debt leaves this value alone: cash 800 with debt 1000 is -200, and after the
        // payment cash 0 with debt 200 is still -200.
        const auto wealth = [&company] { return company.Company().cash - company.Company().debt; };
        const int64_t wealthAtStart = wealth();
        // The opening moves are already booked in the first entry and already contained in the
        // starting wealth. Taking this amount off keeps them from being counted twice.
        const int64_t bookedAtStart = Profit(company.User().dailyInfos.front());
        // The profits of closed days are added up here because the list of entries is limited in
        // length, and its older ones cannot be relied on later.
        int64_t closedBooked = 0;
        // The reload is only noted inside the hook and done by the loop. Reloading there would
        // replace the user while the rollover and the hook still hold references to it.
        bool reloadDue = false;
        DailyFinanceEntry lastDay;

        company.beforeRollover = [&] {
            // Late on day 20 a large purchase leaves nothing for the wages.
            if (result.days == 20) company.SpendCash(company.Company().GetCashInt(), config::CoinSpendReason::Purchase, false);
            // A copy, since the rollover changes the front entry or puts another one before it.
            lastDay = company.User().dailyInfos.front();
        };
        company.afterRollover = [&] {
            ++result.days;
            model::PBViewCompany& c = company.Company();
            const std::vector<DailyFinanceEntry>& days = company.User().dailyInfos;
            // A paid day opens a new finance entry, dated with the new day.
            const bool paid = days.front().day != lastDay.day || days.front().month != lastDay.month ||
                              days.front().year != lastDay.year;
            // After a day without wages the same entry stays at the front and goes on collecting.
            // Its profit is added once, when a later paid day closes it.
            if (!paid) result.shortDay = true;
            if (paid) {
                ++result.paidDays;
                // The closed day now lies behind the new one, at index 1.
                closedBooked += Profit(days[1]);
                if (c.debt > 0) {
                    EXPECT_EQ(c.cash, 0) << "day " << result.days;
                }
            }
            // The player acts before the checks, so that purchases, hires and crew placements are
            // checked as well as the rollover itself.
            Play(company, result.days, result);
            // Closed days plus the open one, less the opening bookings, must equal the change in
            // wealth. A payment that is made but not booked breaks this on the day it happens.
            EXPECT_EQ(closedBooked + Profit(days.front()) - bookedAtStart, wealth() - wealthAtStart) << "day " << result.days;
            CheckCrews(company, result.days);
            CheckCounts(company, result.days);
            CheckRoundTrip(company, result.days);
            reloadDue = reloadOnDay && *reloadOnDay == result.days;
        };

        while (runClock.DayCount() < kDays) {
            // The source counts in ticks, so the milliseconds are converted before they are added.
            wallTicks += kFrameMs * engine::DateTime::kTicksPerMillisecond;
            runClock.Update();
            if (!reloadDue) continue;
            reloadDue = false;
            Reload(company);
        }

        // The results are taken while the controller still exists; it is removed a few lines
        // below.
        result.finalRecord = model::WriteUserRecord(company.User()).dump();
        result.cash = company.Company().cash;
        result.debt = company.Company().debt;
        result.routes = company.Company().allRoutes.size();
        for (const auto& route : company.Company().allRoutes) result.reviews += route->totalReviewCount;

        // The controller goes while the local clock and scene are still alive, because it uses
        // both. The fixture's clock and scene follow, and last the time source that refers to a
        // local variable. Changing this order could leave pointers to objects that are gone.
        model::ControllerSetup::RemoveGameControllers(registry);
        registry.SetClock(&clock);
        model::ModelServices::SetClock(&clock);
        model::ModelServices::SetScene(&scene);
        engine::DateTime::SetClockSource(nullptr);
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        return result;
    }

private:
    // Day 0: two crews on the first route, its first two flights in service, the kitchen
    // cooking the first food it serves, the second route being opened.
    static void Open(CompanyController& c) {
        model::PBViewCompany& company = c.Company();
        PBRoute& route = *company.allRoutes.at(0);
        for (int pair = 0; pair < 2; ++pair) {
            // A failed assertion leaves Open but not Run, so the days would still be played with
            // an incomplete crew.
            ASSERT_TRUE(c.HireEmployee(kFirstPilots[pair]));
            ASSERT_TRUE(c.HireEmployee(kFirstAttendants[pair]));
            c.AssignPilot(*c.FindEmployee(kFirstPilots[pair]), &route, pair, false);
            c.AssignAttendant(*c.FindEmployee(kFirstAttendants[pair]), &route, pair, false);
        }
        // These two flights are switched on without paying, so they leave no trace in the books.
        // Later ones are bought in Play.
        route.flights.at(0)->bActivated = true;
        route.flights.at(1)->bActivated = true;
        // The food is entered as researched directly, since day 0 has no time for a research.
        company.foodsResearched.push_back(kFirstFood);
        c.Line(company.kitchenLines.at(0)).SwitchFood(kFirstFood);
        route.SetFoodId(0, kFirstFood);
        // The gift comes before the route is opened, so that its cost can be paid. Both are booked
        // on day 0, which is why Run reads its starting values after Open.
        c.EarnCash(4000, config::CoinIncomeReason::Gift);
        c.StartNewRoute(config::ids::kSecondRoute);
    }

    // The scripted player's day.
    static void Play(CompanyController& c, int day, RunResult& result) {
        model::PBViewCompany& company = c.Company();
        // What Harvest returns is counted, and that includes food for which the storage had no
        // room.
        for (model::KitchenLine& line : company.kitchenLines) result.harvested += c.Line(line).Harvest(1);
        c.SpendEnergy(1);

        // The next flight of a route goes into service when the cash allows it.
        for (auto& route : company.allRoutes) {
            const config::RouteConfig* config = route->GetRouteConfig();
            if (config == nullptr) continue;
            for (size_t i = 0; i < route->flights.size(); ++i) {
                PBFlight& flight = *route->flights[i];
                if (flight.bActivated) continue;
                const int32_t price = config->GetFlightPrice(static_cast<int>(i));
                // A flight priced at 2000 is bought only with 5000 or more in cash.
                if (company.cash >= price + kCashReserve) {
                    c.SpendCash(price, config::CoinSpendReason::AddFlight, false);
                    flight.bActivated = true;
                    ++result.flightsAdded;
                }
                // The search stops at the first flight that is not in service, bought or not. So a
                // route gets at most one flight a day, and flights enter service in their order.
                break;
            }
        }

        // Days 2, 6 and 10 draw an attendant, and days 4, 8 and 12 a pilot.
        if (day % 2 == 0) Hire(c, day % 4 == 0 ? PBViewEmployee::kPilot : PBViewEmployee::kAttendant, result);
        if (day % 3 == 0 && company.cash > kCashReserve) {
            PBRoute& first = *company.allRoutes.front();
            result.upgrades += c.UpgradeRoutePart(first, config::ids::kSeats, 0, true) ? 1 : 0;
            // Until the second route exists, the first and the last are the same route and it
            // receives both upgrades.
            PBRoute& last = *company.allRoutes.back();
            result.upgrades += c.UpgradeRoutePart(last, config::ids::kCityHotels, PBRoute::GetCityItemDefaultPos(config::ids::kCityHotels), true) ? 1 : 0;
        }
        if (day == 5) {
            // Takes the first food the rules allow and stops, since a running research blocks all
            // others.
            for (const auto& [id, food] : config::ConfigDatabase::Shared().foods())
                if (food != nullptr && c.CanResearchFood(id)) {
                    c.StartFoodResearch(id);
                    break;
                }
        }
        if (day == 8) {
            // The flying pilot of the first route goes at the next rollover.
            if (PBViewEmployee* pilot = company.allRoutes.front()->GetPilot()) {
                // FireEmployee returns false when the dismissal is queued for the next rollover,
                // so the negated result records that it was put off as planned.
                result.dismissed = !c.FireEmployee(*pilot);
            }
        }
        if (day == 12 && company.allRoutes.size() > 1) {
            // A flying attendant moves to the second route's pair 1 at the next rollover.
            if (PBViewEmployee* attendant = company.allRoutes.front()->GetAttendant())
                result.moved = c.AssignAttendant(*attendant, company.allRoutes[1].get(), 1, false);
        }
        if (day == 15) {
            // Stands for a return from time away. The income is only offered by this call and has
            // to be collected separately.
            c.OnOfflineTime(2000);
            if (c.offlineCoins > 0) c.CollectOfflineIncome();
        }

    }

    // A coin draw (past the scripted first hires); a new character is hired into the
    // first empty slot of its job.
    static void Hire(CompanyController& c, int job, RunResult& result) {
        const config::PeopleConfig* pick = c.Recruit(job, 0, false, true);
        if (pick == nullptr) return;
        if (!c.HireEmployee(pick->id)) {
            // False from HireEmployee is taken as a character who is already employed, so the draw
            // is compensated and no new employee is looked for.
            c.CompensateDuplicateHire(0, job);
            return;
        }
        ++result.hires;
        // The draw gives a config row only; the employee that was created from it has to be found
        // by id.
        PBViewEmployee& hired = *c.FindEmployee(pick->id);
        const bool pilot = pick->type == PBViewEmployee::kPilot;
        for (auto& route : c.Company().allRoutes) {
            for (int pair = 0; pair < 2; ++pair) {
                PBViewEmployee* held = pilot ? (pair ? route->pilot2 : route->pilot) : (pair ? route->hostress2 : route->hostress);
                if (held != nullptr) continue;
                if (pilot) c.AssignPilot(hired, route.get(), pair, false);
                else c.AssignAttendant(hired, route.get(), pair, false);
                // Leaving after the first free slot keeps the new employee out of a second one,
                // which CheckCrews would report. If every slot is taken, the employee stays
                // without a route.
                return;
            }
        }
    }

    // The check runs in both directions. Going through the employees finds double places and wrong
    // route ids; going through the slots finds members who are not listed or have the wrong job.
    static void CheckCrews(const CompanyController& c, int day) {
        const model::PBViewCompany& company = c.Company();
        for (const auto& employee : company.allEmployees) {
            int slots = 0;
            // An employee in no slot must have routeId 0, so 0 is the right start for the
            // comparison below.
            int32_t holder = 0;
            for (const auto& route : company.allRoutes)
                for (const PBViewEmployee* slot : {route->pilot, route->hostress, route->pilot2, route->hostress2})
                    if (slot == employee.get()) {
                        ++slots;
                        holder = route->type;
                    }
            EXPECT_LE(slots, 1) << "day " << day << ": employee " << employee->characterId;
            EXPECT_EQ(employee->routeId, holder) << "day " << day << ": employee " << employee->characterId;
        }
        for (const auto& route : company.allRoutes) {
            const std::pair<const PBViewEmployee*, bool> slots[] = {
                {route->pilot, true}, {route->hostress, false}, {route->pilot2, true}, {route->hostress2, false}};
            for (const auto& [member, pilotSlot] : slots) {
                if (member == nullptr) continue;
                // The pointers are compared, so a second object with the same id would fail too.
                EXPECT_EQ(c.FindEmployee(member->characterId), member) << "day " << day << ": a slot holds no employee";
                EXPECT_EQ(member->type == PBViewEmployee::kPilot, pilotSlot) << "day " << day;
            }
        }
    }

    static void CheckCounts(CompanyController& c, int day) {
        const model::PBViewUser& player = c.User();
        const model::PBViewCompany& company = c.Company();
        // Takes 64-bit values so that counts of different types can share one check, and names the
        // day and the count when it fails.
        const auto within = [day](int64_t value, int64_t low, int64_t high, const char* what) {
            EXPECT_GE(value, low) << "day " << day << ": " << what;
            EXPECT_LE(value, high) << "day " << day << ": " << what;
        };
        // Used where only the lower bound matters: the value must not be negative.
        constexpr int64_t kAny = INT32_MAX;
        within(company.trainBook1Count, 0, CompanyController::kMaxItemCount, "training books 1");
        within(company.trainBook2Count, 0, CompanyController::kMaxItemCount, "training books 2");
        within(player.recoverSteminaDrink, 0, CompanyController::kMaxItemCount, "stamina drinks");
        within(company.debt, 0, kAny, "debt");
        within(company.energy, 0, kAny, "energy");
        within(company.remoteDice, 0, kAny, "dice");
        within(player.mana, 0, kAny, "diamonds");
        within(player.skipAdTicket, 0, kAny, "skip tickets");
        within(player.saveTimeCard, 0, kAny, "time cards");
        within(player.accelerationPowerLeft, 0, config::BalanceTables::AccelPowerMax, "acceleration power");
        // At least one entry has to exist, because the front one is where the current day is
        // booked.
        within(static_cast<int64_t>(player.dailyInfos.size()), 1, model::PBViewUser::kMaxDailyInfos, "finance entries");
        for (const auto& employee : company.allEmployees) within(employee->curMood, 0, employee->GetMaxMood(), "mood");
        for (model::KitchenLine& line : c.Company().kitchenLines)
            within(line.producedCount, 0, c.Line(line).GetLineCapacity(), "kitchen line");
        for (const model::FoodStorageSlot& slot : company.foodStorage) within(slot.count, 0, kAny, "stored food");
        for (const auto& route : company.allRoutes) {
            within(static_cast<int64_t>(route->reviews.size()), 0, PBRoute::kMaxReviews, "reviews");
            within(route->totalReviewCount, 0, PBRoute::kMaxReviews, "counted reviews");
            // The upper bound is the route's own number of counted reviews, so the good ones can
            // never exceed the total.
            within(route->goodReviewCount, 0, route->totalReviewCount, "good reviews");
            // The two lists belong together entry by entry, so adding to or trimming only one of
            // them would show here.
            EXPECT_EQ(route->reviews.size(), route->reviewPassenger.size()) << "day " << day;
        }
    }

    // Writes a record, reads it back, writes it again and compares the texts. A value lost in
    // reading shows up, but one that is not written at all does not; the run with the reload is
    // there to catch that.
    static void CheckRoundTrip(const CompanyController& c, int day) {
        const model::RecordJson saved = model::WriteUserRecord(c.User());
        const std::unique_ptr<model::PBViewUser> read = model::ReadUserRecord(saved);
        ASSERT_TRUE(read) << "day " << day;
        EXPECT_EQ(model::WriteUserRecord(*read).dump(), saved.dump()) << "day " << day;
        ASSERT_NE(c.GetGameTime(), nullptr);
        const model::RecordJson time = model::WriteGameTimeRecord(*c.GetGameTime());
        EXPECT_EQ(model::WriteGameTimeRecord(*model::ReadGameTimeRecord(time)).dump(), time.dump()) << "day " << day;
        const model::RecordJson passengers = model::WritePassengersRecord(c.Passengers());
        EXPECT_EQ(model::WritePassengersRecord(*model::ReadPassengersRecord(passengers)).dump(), passengers.dump())
            << "day " << day;
    }

    // Goes on from the saved records, as after a reload.
    static void Reload(CompanyController& c) {
        // All three records are replaced together. References into the old user, its company or
        // its routes are invalid afterwards, so this runs between two clock updates.
        c.SetUser(model::ReadUserRecord(model::WriteUserRecord(c.User())));
        c.SetGameTime(model::ReadGameTimeRecord(model::WriteGameTimeRecord(*c.GetGameTime())));
        c.SetPassengers(model::ReadPassengersRecord(model::WritePassengersRecord(c.Passengers())));
    }
};

TEST_F(LongRunTest, ThirtyDaysKeepEveryInvariantAndAReloadChangesNothing) {
    UseGameData();
    const RunResult straight = Run(std::nullopt);
    EXPECT_EQ(straight.days, kDays);
    // With too many unpaid days the test would say little about wages, fuel and debt, so more than
    // 15 of the 30 must be paid.
    EXPECT_GT(straight.paidDays, kDays / 2);
    EXPECT_TRUE(straight.shortDay);  // the day after the large purchase
    EXPECT_EQ(straight.routes, 2u);
    // From here on the checks guard the script itself. If the player did nothing, the daily checks
    // could pass without having tested much.
    EXPECT_GT(straight.hires, 0);
    EXPECT_GT(straight.upgrades, 0);
    EXPECT_GT(straight.flightsAdded, 0);
    EXPECT_GT(straight.harvested, 0);
    EXPECT_GT(straight.reviews, 0);
    EXPECT_TRUE(straight.dismissed);
    EXPECT_TRUE(straight.moved);

    const RunResult reloaded = Run(kReloadDay);
    // Cash and debt are compared first because their numbers are easy to read in a failure. The
    // full record below covers the rest of the user's state.
    EXPECT_EQ(reloaded.cash, straight.cash);
    EXPECT_EQ(reloaded.debt, straight.debt);
    EXPECT_EQ(reloaded.finalRecord, straight.finalRecord);
}

}  // namespace
}  // namespace company_test
