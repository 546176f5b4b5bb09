/*
 * Adds up what a company's routes can still earn today, at base and at full ticket price, and
 * derives the review add-on from the base sum.
 */
#include "ui/screens/routes/RouteIncome.h"

#include <algorithm>

#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"

namespace routes {

namespace {
int64_t SeatsToday(const model::PBRoute& route) {
    const int64_t coming = static_cast<int64_t>(route.todayPassengerCountLeft) + route.GetSoldSeats();
    // With capacity 100, 80 passengers left and 30 seats sold, 110 is capped to 100.
    return std::min<int64_t>(route.GetDailyCapacity(), coming);
}
}  // namespace

RouteIncomeFigures ComputeRouteIncome(const model::PBViewCompany& company) {
    RouteIncomeFigures figures;
    for (const auto& route : company.allRoutes) {
        if (!route) continue;
        const int64_t seats = SeatsToday(*route);
        figures.ticket += seats * route->GetBaseTicketPrice();
        figures.total += seats * route->GetTicketPrice();
    }
    figures.addon = figures.ticket * company.GetReviewPriceBonus();
    return figures;
}

}  // namespace routes
