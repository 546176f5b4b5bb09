#pragma once
// How the daily report reads a day's finance record: each tappable line of the report,
// the record field it shows (the field the coin reason codes book into), the comment a
// past day earns, and today's profit once the wages and fuel still to pay are estimated.

#include <array>
#include <cstdint>
#include <string_view>

#include "config/SharedRecords.h"

namespace reports {

struct DailyReportLine {
    int32_t number;  // the line number the report's tap sends
    int32_t config::DailyFinanceEntry::*field;
    std::string_view labelField;  // the view's label of the line
    bool hasTip;
};

// The order of the report: six income lines, then the costs. Ticket (reason 314), advert
// (hourly route income, 322), shop (service extra, 323), offline (319), other (every
// other income code) and investment income (the route income sum, 325); wages (410),
// construction (413), route (411, shown with 414's second route cost), investment
// (412), food (purchases, 416) and fuel (415).
inline constexpr std::array<DailyReportLine, 12> kDailyReportLines{{
    {1, &config::DailyFinanceEntry::ticketIncome, "lb_income_ticket", true},
    {2, &config::DailyFinanceEntry::hourlyIncome, "lb_income_adv", true},
    {3, &config::DailyFinanceEntry::serviceIncome, "lb_income_shop", true},
    {4, &config::DailyFinanceEntry::offlineIncome, "lb_income_offline", true},
    {5, &config::DailyFinanceEntry::otherIncome, "lb_income_others", true},
    {6, &config::DailyFinanceEntry::routeIncome, "lb_income_invest", false},
    {11, &config::DailyFinanceEntry::salaryCost, "lb_cost_wage", true},
    {12, &config::DailyFinanceEntry::buildCost, "lb_cost_construction", true},
    {13, &config::DailyFinanceEntry::routeOpenCost, "lb_cost_route", true},
    {14, &config::DailyFinanceEntry::investCost, "lb_cost_invest", true},
    {15, &config::DailyFinanceEntry::fuelCost, "lb_cost_fuel", true},
    {16, &config::DailyFinanceEntry::miscCost, "lb_cost_food", true},
}};

// The line of a tap's number; null for a number without a line.
const DailyReportLine* FindDailyReportLine(int32_t number);
// The figure a line shows: its field, and for the route line the second route cost too.
int64_t DailyReportLineValue(const DailyReportLine& line, const config::DailyFinanceEntry& entry);

// The text key of a past day's comment.
std::string_view PastDayCommentKey(const config::DailyFinanceEntry& entry);
// Today's profit: the booked profit less the wages and fuel not booked yet.
int64_t TodayProfit(const config::DailyFinanceEntry& entry, int64_t wages, int64_t fuel);

namespace dailytext {
inline constexpr std::string_view kToday = "report.comment.today";
inline constexpr std::string_view kNeutral = "report.comment.neutral";
inline constexpr std::string_view kLoss = "report.comment.loss";
inline constexpr std::string_view kGoodDay = "report.comment.good";
inline constexpr std::string_view kInvest = "report.comment.invest";
inline constexpr std::string_view kConstruction = "report.comment.construction";
inline constexpr std::string_view kRoute = "report.comment.route";
inline constexpr std::string_view kSecondRoute = "report.comment.secondRoute";
inline constexpr std::string_view kEstimateMark = "report.estimate";
inline constexpr std::string_view kFuelPrice = "report.fuelPrice";  // {0} the day's fuel price
inline constexpr std::string_view kTipPrefix = "report.tip.";        // followed by the line number
}  // namespace dailytext

// Costs above this earn their own comment.
inline constexpr int32_t kNotableCost = 1000;
// A past day's profit from this on is a good day.
inline constexpr int64_t kGoodDayProfit = 5001;

}  // namespace reports
