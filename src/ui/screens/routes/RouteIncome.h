#pragma once
// The daily income figures of the route list: what the owned routes can still earn
// today, at their base ticket price and at their full price, and the review add-on.

#include <cstdint>

namespace model {
class PBViewCompany;
}

namespace routes {

struct RouteIncomeFigures {
    int64_t ticket = 0;  // at base ticket prices
    int64_t addon = 0;   // ticket figure times the review bonus
    int64_t total = 0;   // at full ticket prices
};

// Seats a route can still fill today: its capacity, capped by those still to come
// plus those already booked.
RouteIncomeFigures ComputeRouteIncome(const model::PBViewCompany& company);

}  // namespace routes
