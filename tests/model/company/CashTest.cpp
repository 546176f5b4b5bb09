// Cash, diamonds and debt: bookings by reason code, debt, the 64-bit balance and the
// shortage offers.

#include <cstdint>

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using Entry = config::DailyFinanceEntry;

class CashTest : public CompanyTest {
protected:
    // Sum of every spending line of today's entry.
    int64_t BookedSpending() {
        // Adding up all the lines shows a booking that lands on a second line as well, which a
        // look at the expected line alone would miss. The cast on the first term makes the whole
        // sum 64-bit.
        const Entry& e = Today();
        return int64_t{e.salaryCost} + e.investCost + e.routeOpenCost + e.buildCost + e.flightCost + e.miscCost +
               e.fuelCost;
    }
    // A route whose income estimate is seats x price (one activated flight, demand 50).
    void RouteWithPotential(int seats, int price) {
        // The price and the level row must be in place before BuildConfig, which hands the rows to
        // the database. Level 1 of the airplane matches the airplaneLevel that AddRoute sets, so
        // the row's first attribute supplies the seats.
        AddRouteConfig(kRoute).ticketPrice = price;
        AddLevel(config::ids::kAirplane, 1, static_cast<float>(seats));
        BuildConfig();
        model::PBRoute& route = AddRoute(kRoute);
        route.flights.push_back(std::make_unique<model::PBFlight>());
        route.flights.back()->bActivated = true;
    }
};

// One SpendCash call with the state before and after it. The value taken can differ from the
// amount booked, because a shortfall moved to debt is still booked as spent.
struct SpendCase {
    const char* name;
    int64_t cash;
    int32_t debt;
    int32_t amount;
    int32_t reason;
    bool allowDebt;
    int32_t taken;
    int64_t cashAfter;
    int32_t debtAfter;
    int64_t booked;
    int32_t Entry::*line;  // the line that holds the booking, or none
};

TEST_F(CashTest, SpendCashBooksInFullAndRunsIntoDebt) {
    // With the debt flag, a balance of 200 against 500 gives up 200, adds 300 to the debt and
    // books all 500. A balance of -60 against 100 is brought up to 0, so -60 is taken and the debt
    // becomes 160. Reason 417 lowers the debt by what the cash covers, 800 to 500 with 300 in
    // hand, and books nothing. Without the flag the full amount is taken and 40 becomes -60.
    const SpendCase cases[] = {
        {"wages beyond the balance", 200, 0, 500, 410, true, 200, 0, 300, 500, &Entry::salaryCost},
        {"repayment beyond the balance", 300, 800, 800, 417, true, 300, 0, 500, 0, nullptr},
        {"repayment covered", 900, 800, 800, 417, true, 800, 100, 0, 0, nullptr},
        {"covered with the debt flag", 1000, 50, 400, 415, true, 400, 600, 50, 400, &Entry::fuelCost},
        {"no debt flag goes below zero", 40, 0, 100, 413, false, 100, -60, 0, 100, &Entry::buildCost},
        {"a negative balance becomes debt", -60, 0, 100, 410, true, -60, 0, 160, 100, &Entry::salaryCost},
        {"route opening", 5000, 0, 2000, 411, false, 2000, 3000, 0, 2000, &Entry::routeOpenCost},
        {"second route cost line", 5000, 0, 700, 414, false, 700, 4300, 0, 700, &Entry::flightCost},
        {"zero", 100, 0, 0, 410, true, 0, 100, 0, 0, nullptr},
        {"negative amount refused", 100, 7, -5, 413, true, 0, 100, 7, 0, nullptr},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Company().cash = c.cash;
        Company().debt = c.debt;
        // Each case needs an empty entry, or the bookings of the cases before it would be summed
        // in.
        Today() = Entry{};
        // The recorder keeps its toasts over the whole loop, so only the difference belongs to
        // this case.
        const size_t toasts = ui.toasts.size();
        EXPECT_EQ(Controller().SpendCash(c.amount, c.reason, c.allowDebt), c.taken);
        EXPECT_EQ(Company().cash, c.cashAfter);
        EXPECT_EQ(Company().debt, c.debtAfter);
        EXPECT_EQ(BookedSpending(), c.booked);
        // Repayments and refused or zero amounts have no line, and reading through a null member
        // pointer is undefined.
        if (c.line != nullptr) {
            EXPECT_EQ(Today().*(c.line), c.booked);
        }
        EXPECT_EQ(ui.toasts.size() - toasts, c.amount < 0 ? 1u : 0u);
    }
}

TEST_F(CashTest, OnlyAStoredBalanceIsSaved) {
    Controller().SpendCash(0, 410, true);
    Controller().SpendCash(-1, 410, true);
    EXPECT_EQ(saves.Count("user"), 0);
    // The balance starts at 0, so this coin becomes debt and the cash stays 0. The result is
    // stored all the same, and that store makes the one write.
    Controller().SpendCash(1, 410, true);
    EXPECT_EQ(saves.Count("user"), 1);
}

TEST_F(CashTest, TheBalanceIsKeptIn64Bits) {
    // Ten below the 32-bit limit, so earning 100 ends 90 above it and spending 50 leaves 40 above
    // it. A 32-bit step anywhere on the way would wrap.
    Company().cash = INT32_MAX - 10;
    Controller().EarnCash(100, config::CoinIncomeReason::Gift);
    EXPECT_EQ(Company().cash, int64_t{INT32_MAX} + 90);
    EXPECT_EQ(Controller().SpendCash(50, 410, true), 50);
    EXPECT_EQ(Company().cash, int64_t{INT32_MAX} + 40);
    EXPECT_TRUE(Controller().CanAfford(INT32_MAX));

    // Results that do not fit 32 bits are clamped, never wrapped.
    Company().cash = -(int64_t{1} << 40);
    // The whole negative balance would move to debt: about -2^40 taken and 2^40 + 100 owed.
    // Neither fits, so each stops at its own end of the 32-bit range.
    Company().debt = 0;
    EXPECT_EQ(Controller().SpendCash(100, 410, true), INT32_MIN);
    EXPECT_EQ(Company().debt, INT32_MAX);
}

// 1000 + 250 passes the old record of 1100, so the highest income follows to 1250. The passenger
// count starts level with its record, so a single ticket raises both to 5.
TEST_F(CashTest, TicketIncomeRaisesTheDayAndItsHighest) {
    Company().currentDayIncome = 1000;
    Company().highestDayIncome = 1100;
    Company().currentDayPassengerCount = 4;
    Company().highestDayPassengerCount = 4;
    Company().cash = 10;
    Controller().EarnCash(250, config::CoinIncomeReason::Ticket);
    EXPECT_EQ(Company().currentDayIncome, 1250);
    EXPECT_EQ(Company().highestDayIncome, 1250);
    EXPECT_EQ(Company().currentDayPassengerCount, 5);
    EXPECT_EQ(Company().highestDayPassengerCount, 5);
    EXPECT_EQ(Today().ticketIncome, 250);
    EXPECT_EQ(Today().passengers, 1);
    EXPECT_EQ(Company().cash, 260);

    // Other income does not count as the day's income.
    Controller().EarnCash(40, config::CoinIncomeReason::Offline);
    EXPECT_EQ(Company().currentDayIncome, 1250);
    EXPECT_EQ(Today().offlineIncome, 40);
}

TEST_F(CashTest, IncomeLinesByReason) {
    // 313 and the unlisted 999 both land on the other-income line, so an unknown reason is still
    // booked.
    const std::pair<int32_t, int32_t Entry::*> lines[] = {
        {322, &Entry::hourlyIncome}, {319, &Entry::offlineIncome}, {323, &Entry::serviceIncome},
        {325, &Entry::routeIncome},  {313, &Entry::otherIncome},   {999, &Entry::otherIncome},
    };
    for (const auto& [reason, line] : lines) {
        SCOPED_TRACE(reason);
        Today() = Entry{};
        Controller().EarnCash(30, reason);
        EXPECT_EQ(Today().*line, 30);
        EXPECT_EQ(Today().GetProfit(), 30);
    }
}

TEST_F(CashTest, WithoutAFinanceEntryTheCashStillMoves) {
    // Today() reads the front of this list, so it must not be called for the rest of the test.
    User().dailyInfos.clear();
    Controller().EarnCash(30, config::CoinIncomeReason::Ticket);
    EXPECT_EQ(Controller().SpendCash(10, 410, false), 10);
    EXPECT_EQ(Company().cash, 20);
}

TEST_F(CashTest, CanAffordOffersCoinsForAnAdvertWhenShort) {
    Company().cash = 300;
    Controller().pendingDiamondCost = 7;
    Controller().pendingShortfall = 9;
    // A cost of 0 returns before the pending values are touched. A covered cost above 0 clears
    // both, so what an earlier shortage left behind does not stay.
    EXPECT_TRUE(Controller().CanAfford(0));
    EXPECT_EQ(Controller().pendingDiamondCost, 7);  // 0 passes before anything else
    EXPECT_TRUE(Controller().CanAfford(300));
    EXPECT_EQ(Controller().pendingDiamondCost, 0);
    EXPECT_EQ(Controller().pendingShortfall, 0);
    EXPECT_TRUE(ui.coinOffers.empty());

    EXPECT_FALSE(Controller().CanAfford(301));
    ASSERT_EQ(ui.coinOffers.size(), 1u);
    // The offer is the advert reward, 100 without routes, and not the single coin that is lacking.
    EXPECT_EQ(ui.coinOffers[0].amount, 100);
    ui.coinOffers[0].confirm();
    EXPECT_EQ(game.adverts, (std::vector<std::string>{std::string(model::companykeys::kCoinAdvertPlacement)}));
    EXPECT_EQ(Company().cash, 300);  // the advert manager grants the coins
}

TEST_F(CashTest, AnOfferConfirmedAfterLogoutDoesNothing) {
    EXPECT_FALSE(Controller().CanAfford(1));
    ASSERT_EQ(ui.coinOffers.size(), 1u);
    // The recorded offer outlives the login. The fixture's own controller pointer is not renewed
    // by the removal, so from here on the test uses only the recorders.
    model::ControllerSetup::RemoveGameControllers(registry);
    ui.coinOffers[0].confirm();
    EXPECT_TRUE(game.adverts.empty());
}

// A third of an income of 0 would make the advert worthless, so the reward is 100 here while the
// offline rate stays 0.
TEST_F(CashTest, AdvertRewardWithoutRoutesIs100) {
    EXPECT_EQ(Controller().GetRouteIncomePotential(), 0);
    EXPECT_EQ(Controller().GetAdvertCoinReward(), 100);
    EXPECT_EQ(Controller().GetOfflineIncomePerMinute(), 0);
}

TEST_F(CashTest, AdvertRewardIsAThirdOfTheIncomePotential) {
    // 10 seats at 60 give 600, and a third of that is 200.
    RouteWithPotential(10, 60);
    EXPECT_EQ(Controller().GetRouteIncomePotential(), 600);
    EXPECT_EQ(Controller().GetAdvertCoinReward(), 200);
}

TEST_F(CashTest, OfflineIncomePerMinuteIsATenthOfATwelfth) {
    // 10 seats at 240 give 2400. A twelfth is 200, and a tenth of that is 20 per minute.
    RouteWithPotential(10, 240);
    EXPECT_EQ(Controller().GetRouteIncomePotential(), 2400);
    EXPECT_EQ(Controller().GetOfflineIncomePerMinute(), 20);
}

TEST_F(CashTest, DiamondsAreSpentOnlyWhenHeldAndNeverNegative) {
    User().mana = 30;
    EXPECT_TRUE(Controller().HasDiamonds(0));
    EXPECT_TRUE(Controller().HasDiamonds(30));
    Controller().SpendDiamonds(12);
    EXPECT_EQ(User().mana, 18);
    EXPECT_EQ(User().diamondUsedToday, 12);
    EXPECT_EQ(saves.Count("user"), 1);

    // A negative amount would add diamonds if it were simply subtracted. It is refused with a
    // toast, and neither the balance nor the day's use moves.
    Controller().SpendDiamonds(-5);
    EXPECT_EQ(User().mana, 18);
    EXPECT_EQ(User().diamondUsedToday, 12);
    EXPECT_EQ(ui.toasts.size(), 1u);

    Controller().AddDiamonds(7, config::DiamondChangeReason::FreeClaim);
    EXPECT_EQ(User().mana, 25);
    // Local spending counts towards the day's use as well, 12 + 5 = 17, while the 7 diamonds added
    // before did not lower it.
    Controller().TakeDiamondsLocally(5);
    EXPECT_EQ(User().mana, 20);
    EXPECT_EQ(User().diamondUsedToday, 17);
}

TEST_F(CashTest, TooFewDiamondsOfferAnAdvertOrToastOnTheHud) {
    User().mana = 3;
    EXPECT_FALSE(Controller().HasDiamonds(4));
    EXPECT_EQ(ui.manaOffers.size(), 1u);

    // With the HUD and its advert panel both showing, the refusal gives a toast and a sound. The
    // offer count stays at the 1 from the first refusal.
    ui.hudOpen = true;
    ui.hudAdvertPanel = true;
    EXPECT_FALSE(Controller().HasDiamonds(4));
    EXPECT_EQ(ui.manaOffers.size(), 1u);
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.sounds.size(), 1u);
}

TEST_F(CashTest, StoresPlayThePendingRewardOnlyOnTheMap) {
    User().manaDelta2Confirm = 5;
    // In state 3 the pending 5 must survive the store, so that the later store in state 7 can
    // still play the reward and reset it.
    game.state = 3;
    Controller().StoreMana(10);
    EXPECT_FALSE(ui.Refreshed("reward vfx"));
    EXPECT_EQ(User().manaDelta2Confirm, 5);
    game.state = 7;
    Controller().StoreMana(10);
    EXPECT_TRUE(ui.Refreshed("reward vfx"));
    EXPECT_TRUE(ui.Refreshed("resource bar"));
    EXPECT_EQ(User().manaDelta2Confirm, 0);
}

}  // namespace
}  // namespace company_test
