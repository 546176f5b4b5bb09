// Passenger reviews: a flight that starts its return leg leaves up to three reviews,
// good or bad by how the route's service compares with the standard of the company's
// level and by whether meals ran short. Once a route has counted 30 reviews, each new
// one moves its good count up or down by one, so the rate follows the recent reviews.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/ModelText.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyTextKeys.h"
#include "services/util/DevLog.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

constexpr int32_t kFoodReviewMessage = 1;
// Bounds both the stored review list and the total the good count is measured against, so the two
// limits have to stay equal.
constexpr int32_t kMaxReviews = PBRoute::kMaxReviews;
// Up to this company level every review is good.
constexpr int32_t kAlwaysGoodLevel = 3;
constexpr int32_t kShortfallPenaltyPerMeal = 5;
// The aspects are numbered without gaps from kAirplane. Their order has to match upgradeCaps and
// the switch in PickReviewAspect.
constexpr int32_t kAspectCount = 6;
constexpr std::string_view kNoGoodReview = "Reviews: no good review for aspect {0} at level {1}";

// A passenger picture: 1..40 or 101..140 with equal chance.
int32_t DrawPassengerPicture() {
    engine::Random& random = engine::Random::Shared();
    return random.Below(2) == 0 ? random.Range(1, 41) : random.Range(101, 141);
}

// The food the shortfall message names: the first served food that is out of stock.
int32_t MissingFood(const PBRoute& route, const PBViewCompany& company) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Foods are tried in the route's own order, against today's stock. The flight was marked short
    // earlier, so the stock may have been refilled since; the result is then 0 and the caller uses
    // a default text.
    for (int32_t id : route.foodIds)
        if (id > 0 && company.GetFoodStock(id) == 0 && db.GetFood(id) != nullptr) return id;
    return 0;
}

}  // namespace

// The result is the second key for the review lookup. For food it is the id of a randomly chosen
// food of the route, not a level, so two calls for the same route can differ.
int32_t CompanyController::GetAspectLevel(const PBRoute& route, int32_t aspect) {
    switch (aspect) {
        case config::ids::kAirplane: return route.airplaneLevel;
        case config::ids::kSeats: return route.seatLeve;
        case config::ids::kFood: return route.GetRandomFoodId();
        case config::ids::kEntertainment: return route.entertainmentLevel;
        default: return 0;  // the pilot and attendant aspects, and any other code
    }
}

// Collects the aspects strictly above (or strictly below) the caps of the company's level and
// draws one with equal chance. With a cap of 5, an airplane level of 5 fits neither list. When
// nothing qualifies, or the level has no configuration, the draw is over all six aspects.
int32_t CompanyController::PickReviewAspect(const PBRoute& route, bool above) const {
    std::vector<int32_t> candidates;
    if (const config::CompanyLevelConfig* level = config::ConfigDatabase::Shared().GetCompanyLevel(Company().currentLevel)) {
        // A level row with fewer caps than aspects leaves the remaining aspects out of the
        // comparison.
        const size_t count = std::min<size_t>(level->upgradeCaps.size(), kAspectCount);
        for (size_t i = 0; i < count; ++i) {
            int32_t value = 0;
            switch (i) {
                case 0: value = route.airplaneLevel; break;
                case 1: value = route.seatLeve; break;
                case 2:
                    // This continue moves the for loop on, so a route without a pilot is not
                    // judged as if it had one of level 0.
                    if (route.GetPilot() == nullptr) continue;
                    value = route.GetPilot()->level;
                    break;
                case 3:
                    if (route.GetAttendant() == nullptr) continue;
                    value = route.GetAttendant()->level;
                    break;
                case 4: value = route.GetFoodEffectTotal(); break;
                default: value = route.entertainmentLevel; break;
            }
            const int32_t standard = level->upgradeCaps[i];
            if (above ? value > standard : value < standard)
                candidates.push_back(config::ids::kAirplane + static_cast<int32_t>(i));
        }
    }
    engine::Random& random = engine::Random::Shared();
    if (candidates.empty()) return config::ids::kAirplane + random.Below(kAspectCount);
    return candidates[static_cast<size_t>(random.Below(static_cast<int>(candidates.size())))];
}

void CompanyController::GenerateReviews(PBRoute& route, PBFlight& flight) {
    PBViewCompany& company = Company();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();

    const int32_t standard = company.GetReviewExpectation();
    // Half the passengers, rounded up, write a review until the per-flight limit applies: 1
    // passenger gives 1 review, 3 give 2.
    const int32_t reviews =
        std::min(static_cast<int32_t>(std::ceil(flight.passengerOnBoard * 0.5)), kMaxReviewsPerFlight);
    const int64_t x = static_cast<int64_t>(route.GetServiceScore()) - standard;
    // Service exactly at the standard gives 50 percent. From 36 points below the standard the base
    // is 60 instead of 50: x = -35 gives 15, x = -36 gives 24, and x = -60 gives 0.
    int64_t chance = x + 50 > 14 ? x + 50 : x + 60;
    const bool shortfall = route.HasFood() && flight.bFoodNotEnough;
    if (shortfall)
        chance -= (static_cast<int64_t>(flight.GetFoodNeeded()) - flight.foodsProvided) * kShortfallPenaltyPerMeal;

    // Reset before the early return, so a flight without passengers does not leave the previous
    // flight's count standing.
    route.newReviewCount = 0;
    if (reviews < 1) return;
    // Only the lower end is cut to 0. A score 70 above the standard hands 120 to RollPercent.
    const int32_t percent = company_internal::ClampToInt32(std::max<int64_t>(chance, 0));

    for (int32_t n = 0; n < reviews; ++n) {
        bool good = services::TextUtil::RollPercent(percent);
        int32_t aspect = 0;
        if (shortfall) {
            aspect = config::ids::kFood;
            good = false;
            // The message goes out once per flight, although every review of this flight is about
            // food.
            if (n == 0) {
                const int32_t food = MissingFood(route, company);
                const std::string defaultFood = company_internal::Text(companykeys::kFoodShortDefaultFood);
                ModelText text = ModelText::Localized(companykeys::kFoodShortMsg).RouteName(route).Text(flight.name);
                if (food > 0) text.FoodName(food);
                else text.Text(defaultFood);
                ModelServices::Ui().AddScrollMsg(kFoodReviewMessage, text);
            }
        }

        // The level test overrides the shortfall: up to kAlwaysGoodLevel even a flight that ran
        // short of meals gets good reviews, still about food.
        if (good || company.currentLevel <= kAlwaysGoodLevel) {
            if (aspect == 0) aspect = PickReviewAspect(route, true);
            const int32_t level = GetAspectLevel(route, aspect);
            const config::ReviewConfig* review = db.RandomGoodReview(aspect, level);
            // Without a matching text nothing is recorded or counted, so a flight can leave fewer
            // reviews than planned.
            if (review == nullptr) {
                core::DevLog::Write(services::TextUtil::Format(kNoGoodReview, {aspect, level}));
                continue;
            }
            RecordReview(route, review->id);
            // Below the limit both counts grow. At the limit the total stays and only the good
            // count moves: 20 good of 30 becomes 21 after a good review and 19 after a bad one.
            if (route.totalReviewCount < kMaxReviews) {
                route.totalReviewCount += 1;
                route.goodReviewCount += 1;
            } else {
                route.goodReviewCount = std::min(route.goodReviewCount + 1, kMaxReviews);
            }
        } else {
            if (aspect == 0) aspect = PickReviewAspect(route, false);
            // A shortfall looks up the food reviews under key 0 instead of the id of a food the
            // route serves.
            const int32_t level = shortfall ? 0 : GetAspectLevel(route, aspect);
            const config::ReviewConfig* review = db.RandomBadReview(aspect, level);
            if (review == nullptr) continue;
            RecordReview(route, review->id);
            if (route.totalReviewCount < kMaxReviews) route.totalReviewCount += 1;
            else route.goodReviewCount = std::max(route.goodReviewCount - 1, 0);
        }
    }
    // Once after the loop is enough, since the rate is needed only when all counts of this flight
    // are final.
    company.UpdateGoodReviewRate();
}

// Keeps reviews and reviewPassenger in step, oldest first, by adding to both on each call. The
// three controller lists also grow together, so one index finds the review, its picture and its
// route; they are not trimmed here.
void CompanyController::RecordReview(PBRoute& route, int32_t reviewId) {
    route.reviews.push_back(reviewId);
    newReviewIds.push_back(reviewId);
    const int32_t picture = DrawPassengerPicture();
    route.reviewPassenger.push_back(picture);
    newReviewPassengerIds.push_back(picture);
    newReviewRouteIds.push_back(route.type);
    route.newReviewCount += 1;
    if (route.reviews.size() > static_cast<size_t>(kMaxReviews)) {
        const size_t drop = route.reviews.size() - kMaxReviews;
        route.reviews.erase(route.reviews.begin(), route.reviews.begin() + static_cast<std::ptrdiff_t>(drop));
        // The picture list may be shorter than the review list. Limiting the count keeps the erase
        // inside it.
        const size_t dropPictures = std::min(drop, route.reviewPassenger.size());
        route.reviewPassenger.erase(route.reviewPassenger.begin(),
                                    route.reviewPassenger.begin() + static_cast<std::ptrdiff_t>(dropPictures));
    }
}

}  // namespace model
