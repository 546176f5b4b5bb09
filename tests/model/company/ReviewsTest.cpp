// Passenger reviews of a returning flight: how many, good or bad by the service score
// against the level's standard, the meal shortfall, and the rolling count of 30.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using model::PBFlight;
using model::PBRoute;

// Review ids: 100 + 10 x aspect index + level for good reviews, 200 + ... for bad ones.
constexpr int kGoodBase = 100;
constexpr int kBadBase = 200;
constexpr int ReviewId(bool good, int aspectIndex, int level) { return (good ? kGoodBase : kBadBase) + 10 * aspectIndex + level; }

class ReviewsTest : public CompanyTest {
protected:
    // Levels 3 and 4 with a standard of `expectation`; a good and a bad review for each
    // aspect at the level the fixture's route has (airplane 1, seats 1 to 3, others 0).
    // Seat levels 1, 2 and 3 add 0, 5 and 40 to the service score.
    void Build(int expectation) {
        for (int level : {3, 4}) {
            config::CompanyLevelConfig row;
            row.level = level;
            row.reviewExpectation = expectation;
            row.upgradeCaps = {1, 1, 0, 0, 0, 0};
            row.open = true;
            Conf().allCompanyLevels.push_back(row);
        }
        for (int i = 0; i < 6; ++i) {
            std::vector<int> levels = {0};
            if (i == 0) levels = {1};
            if (i == 1) levels = {1, 2, 3};
            for (int level : levels) {
                for (bool good : {true, false}) {
                    config::ReviewConfig review;
                    review.id = ReviewId(good, i, level);
                    review.objectId = config::ids::kAirplane + i;
                    review.objectLv = level;
                    review.bGood = good;
                    Conf().allReviews.push_back(review);
                }
            }
        }
        AddLevel(config::ids::kSeats, 1, 0);
        AddLevel(config::ids::kSeats, 2, 5);
        AddLevel(config::ids::kSeats, 3, 40);
        AddRouteConfig(kRoute);
        AddFood(kFood);
        BuildConfig();
        route = &AddRoute(kRoute);
        Company().currentLevel = 4;
    }

    // A flight of the route with passengers aboard.
    PBFlight& Flight(int aboard) {
        route->flights.push_back(std::make_unique<PBFlight>());
        PBFlight& flight = *route->flights.back();
        flight.routeType = kRoute;
        flight.name = "AP01";
        flight.passengerOnBoard = aboard;
        return flight;
    }

    int GoodIn(const std::vector<int32_t>& ids) const {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id < kBadBase; }));
    }

    PBRoute* route = nullptr;
};

TEST_F(ReviewsTest, HalfThePassengersAboardReviewAtMostThree) {
    Build(0);
    struct Case {
        int aboard;
        int reviews;
    };
    for (const Case c : {Case{1, 1}, Case{5, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.aboard);
        route->reviews.clear();
        route->reviewPassenger.clear();
        Company().currentGoodReviewRate = 0.42f;
        Controller().GenerateReviews(*route, Flight(c.aboard));
        EXPECT_EQ(route->newReviewCount, c.reviews);
        EXPECT_EQ(route->reviews.size(), static_cast<size_t>(c.reviews));
        EXPECT_EQ(route->reviewPassenger.size(), static_cast<size_t>(c.reviews));
        if (c.reviews == 0) {
            EXPECT_FLOAT_EQ(Company().currentGoodReviewRate, 0.42f);
        }
    }
    // Every review also reaches the controller's lists of new reviews.
    EXPECT_EQ(Controller().newReviewIds.size(), 4u);
    EXPECT_EQ(Controller().newReviewRouteIds, (std::vector<int32_t>(4, kRoute)));
    for (int32_t picture : Controller().newReviewPassengerIds)
        EXPECT_TRUE((picture >= 1 && picture <= 40) || (picture >= 101 && picture <= 140)) << picture;
}

TEST_F(ReviewsTest, TheGoodChanceFollowsTheServiceScoreBelowTheStandard) {
    // A standard of 40; the roll is the first random draw of a review.
    Build(40);
    struct Case {
        int seatLevel;  // service score 0, 5 or 40
        int lastBadRoll;  // rolls above it are good
    };
    for (const Case c : {Case{1, 79}, Case{2, 84}, Case{3, 49}}) {
        SCOPED_TRACE(c.seatLevel);
        route->seatLeve = c.seatLevel;
        route->reviews.clear();
        engine::Random::Shared().ScriptInts({c.lastBadRoll});
        Controller().GenerateReviews(*route, Flight(1));
        engine::Random::Shared().ScriptInts({c.lastBadRoll + 1});
        Controller().GenerateReviews(*route, Flight(1));
        ASSERT_EQ(route->reviews.size(), 2u);
        EXPECT_GE(route->reviews[0], kBadBase);
        EXPECT_LT(route->reviews[1], kBadBase);
    }
}

TEST_F(ReviewsTest, UpToLevelThreeEveryReviewIsGood) {
    Build(1000);  // a chance of 0
    Company().currentLevel = 3;
    Controller().GenerateReviews(*route, Flight(6));
    EXPECT_EQ(GoodIn(route->reviews), 3);
    EXPECT_EQ(route->goodReviewCount, 3);
    EXPECT_EQ(route->totalReviewCount, 3);
}

TEST_F(ReviewsTest, AMealShortfallMakesEveryReviewABadFoodReviewWithOneMessage) {
    Build(-1000);  // a chance far above 100
    route->SetFoodId(0, kFood);
    PBFlight& flight = Flight(5);
    flight.bFoodNotEnough = true;
    Controller().GenerateReviews(*route, flight);
    EXPECT_EQ(route->reviews, (std::vector<int32_t>(3, ReviewId(false, 4, 0))));
    ASSERT_EQ(ui.scroll.size(), 1u);
    EXPECT_EQ(ui.scroll[0], (std::pair<int, std::string>{1, std::string(model::companykeys::kFoodShortMsg)}));
}

TEST_F(ReviewsTest, ThirtyReviewsAreCountedAndThenEachMovesTheGoodCountByOne) {
    Build(1000);
    Company().currentLevel = 3;  // always good
    for (int i = 0; i < 35; ++i) Controller().GenerateReviews(*route, Flight(1));
    EXPECT_EQ(route->reviews.size(), 30u);
    EXPECT_EQ(route->reviewPassenger.size(), 30u);
    EXPECT_EQ(route->totalReviewCount, 30);
    EXPECT_EQ(route->goodReviewCount, 30);

    Company().currentLevel = 4;  // a chance of 0: bad
    Controller().GenerateReviews(*route, Flight(1));
    EXPECT_EQ(route->totalReviewCount, 30);
    EXPECT_EQ(route->goodReviewCount, 29);
    EXPECT_EQ(route->reviews.size(), 30u);
    EXPECT_GE(route->reviews.back(), kBadBase);
    EXPECT_FLOAT_EQ(Company().currentGoodReviewRate, Company().GetGoodReviewRate());
}

TEST_F(ReviewsTest, AnAspectAboveOrBelowItsStandardIsPicked) {
    Build(0);
    // Standards: airplane 1, seats 1, the rest 0. Seats 2 is the only one above,
    // airplane 0 the only one below.
    route->seatLeve = 2;
    route->airplaneLevel = 0;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Controller().PickReviewAspect(*route, true), config::ids::kSeats);
        EXPECT_EQ(Controller().PickReviewAspect(*route, false), config::ids::kAirplane);
    }
    // Everything at its standard: any of the six.
    route->seatLeve = 1;
    route->airplaneLevel = 1;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Controller().PickReviewAspect(*route, true));
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace company_test
