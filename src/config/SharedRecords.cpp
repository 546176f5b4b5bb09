/*
 * Gives the shared mail and finance records their behaviour. Mail titles and contents take one
 * path: the language indexes come from the shared localization table and PickText chooses among
 * the stored texts. A finance entry gathers amounts into per-category totals through the two
 * booking methods, and the profit is worked out from those totals on each call.
 */
#include "config/SharedRecords.h"

#include "config/BalanceTables.h"
#include "services/localization/Localization.h"

namespace config {

std::string MailMessage::PickText(const std::map<int32_t, std::string>& texts, int currentLanguage,
                                  int defaultLanguage) {
    auto textOf = [&](int language) -> std::string {
        auto it = texts.find(language);
        return it == texts.end() ? std::string() : it->second;
    };
    if (texts.size() <= 1) return textOf(0);
    std::string text = textOf(currentLanguage);
    // An entry that exists but is empty counts as missing, so it also falls through to the default
    // language.
    if (!text.empty()) return text;
    return textOf(defaultLanguage);
}

std::string MailMessage::GetTitle() const {
    const auto& table = services::Localization::Shared();
    return PickText(titles, table.CurrentLanguage(), table.DefaultLanguage());
}

std::string MailMessage::GetContent() const {
    const auto& table = services::Localization::Shared();
    return PickText(contents, table.CurrentLanguage(), table.DefaultLanguage());
}

int MailMessage::CompareForList(const MailMessage& a, const MailMessage& b) {
    if (a.read != b.read) return a.read ? 1 : -1;
    // Equal times compare as 0 in both directions, which keeps the ordering consistent for a sort.
    if (a.sentAt.Ticks() == b.sentAt.Ticks()) return 0;
    return a.sentAt.Ticks() > b.sentAt.Ticks() ? -1 : 1;
}

int64_t DailyFinanceEntry::GetProfit() const {
    // Widening the first term makes the whole left-to-right sum 64-bit: 2,000,000,000 plus
    // 500,000,000 would already overflow 32 bits.
    int64_t income = int64_t(ticketIncome) + hourlyIncome + serviceIncome + offlineIncome + otherIncome + routeIncome;
    int64_t cost = int64_t(salaryCost) + investCost + routeOpenCost + buildCost + flightCost + miscCost + fuelCost;
    return income - cost;
}

void DailyFinanceEntry::BookIncome(int reason, int32_t amount) {
    switch (reason) {
        case CoinIncomeReason::Ticket:
            ticketIncome += amount;
            // Each ticket booking counts as one passenger whatever its amount, so tickets must be
            // booked one by one.
            passengers += 1;
            break;
        case CoinIncomeReason::HourlyRouteIncome: hourlyIncome += amount; break;
        case CoinIncomeReason::Offline: offlineIncome += amount; break;
        case CoinIncomeReason::ServiceExtra: serviceIncome += amount; break;
        case CoinIncomeReason::RouteIncomeSum: routeIncome += amount; break;
        default: otherIncome += amount; break;
    }
}

void DailyFinanceEntry::BookSpending(int reason, int32_t amount) {
    switch (reason) {
        case CoinSpendReason::Salaries: salaryCost += amount; break;
        case CoinSpendReason::OpenRoute: routeOpenCost += amount; break;
        case CoinSpendReason::CityInvestment: investCost += amount; break;
        case CoinSpendReason::Building: buildCost += amount; break;
        case CoinSpendReason::AddFlight: flightCost += amount; break;
        case CoinSpendReason::Fuel: fuelCost += amount; break;
        case CoinSpendReason::Purchase: miscCost += amount; break;
        default: break;  // debt repayment is not filed
    }
}

}  // namespace config
