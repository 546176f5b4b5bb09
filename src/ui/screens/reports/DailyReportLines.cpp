/*
 * Turns one day's finance record into what the report shows: tap numbers resolve to table lines,
 * lines to figures, a finished day to a comment key and the current day to an estimated profit.
 * The functions keep no state and never touch the view.
 */
#include "ui/screens/reports/DailyReportLines.h"

namespace reports {

const DailyReportLine* FindDailyReportLine(int32_t number) {
    for (const DailyReportLine& line : kDailyReportLines)
        if (line.number == number) return &line;
    return nullptr;
}

int64_t DailyReportLineValue(const DailyReportLine& line, const config::DailyFinanceEntry& entry) {
    int64_t value = entry.*line.field;
    if (line.field == &config::DailyFinanceEntry::routeOpenCost) value += entry.flightCost;
    return value;
}

// With a profit of 6000, investCost 2000 and flightCost 1500, the key goes kGoodDay, kInvest,
// kSecondRoute, and the last one stands.
std::string_view PastDayCommentKey(const config::DailyFinanceEntry& entry) {
    const int64_t profit = entry.GetProfit();
    std::string_view key = dailytext::kNeutral;
    if (profit <= 0) key = dailytext::kLoss;
    if (profit >= kGoodDayProfit) key = dailytext::kGoodDay;
    // Each rule overrides the ones before it.
    if (entry.investCost > kNotableCost) key = dailytext::kInvest;
    if (entry.buildCost > kNotableCost) key = dailytext::kConstruction;
    if (entry.routeOpenCost > kNotableCost) key = dailytext::kRoute;
    if (entry.flightCost > kNotableCost) key = dailytext::kSecondRoute;
    return key;
}

int64_t TodayProfit(const config::DailyFinanceEntry& entry, int64_t wages, int64_t fuel) {
    return entry.GetProfit() - wages - fuel;
}

}  // namespace reports
