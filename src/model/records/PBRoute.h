#pragma once
// One owned route of the company, from the home airport to a destination city: its
// flights and daily passenger pool, airplane, seat and entertainment levels, two crews,
// three foods, city items, reviews, hotness, weather and repair state. It computes the
// route's economics, service score and safety, and whether its flights may fly.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/CompanyQueries.h"
#include "model/records/PBFlight.h"
#include "model/records/RecordIo.h"

namespace config {
struct RouteConfig;
struct CityConfig;
}  // namespace config

namespace model {

class PBViewEmployee;
class PBViewCompany;

class PBRoute {
public:
    using IsSavedRecord = void;

    static constexpr int32_t kFoodSlots = 3;
    static constexpr int32_t kCityGroups = 4;          // groups 13001..13004
    static constexpr int32_t kCityItemSlots = 15;      // three blocks of five
    static constexpr int32_t kCityItemsPerBlock = 5;
    static constexpr int32_t kMaxReviews = 30;
    static constexpr int32_t kHot = 2;
    static constexpr int32_t kCold = 1;
    static constexpr int32_t kSafeRating = 80;  // a rating below this blocks the flights
    static constexpr int32_t kSoundMood = 2;    // crew members need at least this mood
    static constexpr int32_t kRepairSeconds = 30;

    int32_t type = 0;
    int32_t level = 0;
    int32_t totalPassengersTraveled = 0;
    std::vector<std::unique_ptr<PBFlight>> flights;
    int32_t todayPassengerCountLeft = 0;
    int32_t airplaneLevel = 0;
    int32_t seatLeve = 0;
    // Crew members are shared with the company's employee list.
    PBViewEmployee* pilot = nullptr;
    PBViewEmployee* hostress = nullptr;
    PBViewEmployee* pilot2 = nullptr;
    PBViewEmployee* hostress2 = nullptr;
    int32_t currentCrewIdx = 0;  // 1 selects the second crew
    std::array<int32_t, kFoodSlots> foodIds{};
    std::array<int32_t, kFoodSlots> foodCounts{};
    int32_t entertainmentLevel = 0;
    std::vector<int32_t> cityUpgradableItems;
    std::vector<int32_t> cityUpgradeableItemLevels = std::vector<int32_t>(kCityItemSlots, 0);
    std::vector<int32_t> cityUpgradeableItemSubLevels = std::vector<int32_t>(kCityItemSlots, 0);
    std::vector<int32_t> cityUpgradeableItemPos = std::vector<int32_t>(kCityItemSlots, 0);
    std::vector<int32_t> reviews;
    std::vector<int32_t> reviewPassenger;
    int32_t newReviewCount = 0;
    int32_t totalReviewCount = 0;
    int32_t goodReviewCount = 0;
    bool bAirPlaneInRepair = false;
    int64_t airPlaneRepairStartTick = 0;
    int32_t airPlaneRepairSeconds = 0;
    int32_t fuelCost = 0;
    int32_t lastDayFuelCost = 0;
    int32_t hotnessStatus = 0;  // 0 none, 1 cold, 2 hot
    int32_t hotnessCount = 0;
    int32_t hotnessStartDay = 0;  // the game clock's day count when it began
    int32_t hotnessDuration = 0;
    int32_t currentCityTile = 0;
    int32_t exploration = 0;
    int32_t cityWeather = 0;
    int32_t cityEventRead = 0;
    int32_t cityEventLocation = 0;

    PBRoute() = default;
    PBRoute(const PBRoute&) = delete;
    PBRoute& operator=(const PBRoute&) = delete;

    // ---- crew and foods ----
    PBViewEmployee* GetPilot() const { return currentCrewIdx == 1 ? pilot2 : pilot; }
    PBViewEmployee* GetAttendant() const { return currentCrewIdx == 1 ? hostress2 : hostress; }
    void SetPilot(PBViewEmployee& employee, int32_t crewIdx);
    void SetAttendant(PBViewEmployee& employee, int32_t crewIdx);
    void RemovePilot(PBViewEmployee& employee, int32_t crewIdx);
    void RemoveAttendant(PBViewEmployee& employee, int32_t crewIdx);
    void RemoveCrewMember(PBViewEmployee& employee);
    void SetFoodId(int32_t slot, int32_t foodId);
    bool HasFood() const;
    bool UsesFood(int32_t foodId) const;
    int32_t GetRandomFoodId() const;
    void TakeFood(int32_t foodId, int32_t count);
    int32_t GetFoodEffect(int32_t foodId) const;
    int32_t GetFoodEffectTotal() const;
    void ApplyCrewMoodChange(int32_t delta);

    // ---- economy and service ----
    const config::RouteConfig* GetRouteConfig() const;
    const config::CityConfig* GetDestinationCity() const;
    std::string GetDisplayName() const;
    int32_t GetRouteIndex() const;
    int32_t GetSeatCapacity() const;
    int32_t GetActiveFlightCount() const;
    int32_t GetDailyCapacity() const { return GetSeatCapacity() * GetActiveFlightCount(); }
    int32_t GetSoldSeats() const;
    int32_t GetPassengersOnBoard() const;
    int32_t GetTotalTakeOffs() const;
    int32_t GetTotalPassengers() const;
    PBFlight* FindBoardingFlight() const;
    // The configured take-off hour of the next flight; -1 when the route has none left.
    int32_t GetNextTakeOffHour() const;
    int32_t GetDailyPassengerDemand() const;
    int32_t GetDailyPassengerPool() const;
    int32_t GetServiceScore() const;
    int32_t GetBaseTicketPrice() const;
    int32_t GetTicketPrice() const;
    int32_t GetTicketPriceWithoutRaise() const;
    // What the airplane, seats and entertainment add to the configured ticket price.
    float GetEquipmentPriceBonus() const;
    float GetGoodReviewRate() const;
    int32_t GetReviewPriceBonus() const;
    int32_t GetDailyIncomeEstimate() const;
    int32_t GetBaseIncomeEstimate() const;
    int32_t GetIncomeEstimate() const;
    int32_t GetCityIncomeBonus() const;
    int32_t GetExplorationBonus() const { return 0; }
    int32_t GetFuelUnits() const;

    // ---- safety, state and city ----
    int32_t GetDifficulty() const;
    int32_t GetSafetyRating() const;
    bool IsSafe() const { return GetSafetyRating() >= kSafeRating; }
    bool IsCrewSound() const;
    bool IsFlightBlocked() const;
    void StartNewDay();
    void AddPassengerPool(int32_t groupType, int32_t level);
    bool StartHotness(int32_t status);
    void UpdateHotness();
    int32_t GetHotnessDaysLeft() const;
    bool IsHot() const { return hotnessStatus == kHot; }
    void IncreaseExploration() { exploration += 1; }
    int32_t GetExplorationLevel() const;
    void PickWeather();
    int32_t GetRepairSeconds() const { return kRepairSeconds; }
    bool IsRepairDone() const;

    int32_t GetCityItemSubLevel(int32_t group, int32_t item) const;
    int32_t GetCityItemPos(int32_t group, int32_t item) const;
    static int32_t GetCityItemBlockStart(int32_t group);
    static int32_t GetCityItemDefaultPos(int32_t group);
    int32_t GetCityProgressPercent() const;
    // The level of a city group 13001..13004; 0 for any other group.
    int32_t GetCityGroupLevel(int32_t group) const;

    // What skill conditions test of this route, kept current on each call (it reuses its
    // own storage, so it costs no allocation once warm).
    const config::OwnedRouteFacts& Facts() const;

    // After a load: crew slots from the saved character ids (an id that names no
    // employee, or one of the other job, leaves the slot empty), list sizes the rules
    // index (four city groups, parallel review lists, review counts within 0..30).
    void RelinkAfterLoad(PBViewCompany& company);

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("type", r.type);
        v("level", r.level);
        v("totalPassengersTraveled", r.totalPassengersTraveled);
        v("flights", r.flights);
        v("todayPassengerCountLeft", r.todayPassengerCountLeft);
        v("airplaneLevel", r.airplaneLevel);
        v("seatLeve", r.seatLeve);
        v("pilot", EmployeeRef(r.pilot, r.savedCrewIds[0]));
        v("hostress", EmployeeRef(r.hostress, r.savedCrewIds[1]));
        v("pilot2", EmployeeRef(r.pilot2, r.savedCrewIds[2]));
        v("hostress2", EmployeeRef(r.hostress2, r.savedCrewIds[3]));
        v("currentCrewIdx", r.currentCrewIdx);
        v("foodIds", r.foodIds);
        v("foodCounts", r.foodCounts);
        v("entertainmentLevel", r.entertainmentLevel);
        v("cityUpgradableItems", r.cityUpgradableItems);
        v("cityUpgradeableItemLevels", r.cityUpgradeableItemLevels);
        v("cityUpgradeableItemSubLevels", r.cityUpgradeableItemSubLevels);
        v("cityUpgradeableItemPos", r.cityUpgradeableItemPos);
        v("reviews", r.reviews);
        v("reviewPassenger", r.reviewPassenger);
        v("newReviewCount", r.newReviewCount);
        v("totalReviewCount", r.totalReviewCount);
        v("goodReviewCount", r.goodReviewCount);
        v("bAirPlaneInRepair", r.bAirPlaneInRepair);
        v("airPlaneRepairStartTick", r.airPlaneRepairStartTick);
        v("airPlaneRepairSeconds", r.airPlaneRepairSeconds);
        v("fuelCost", r.fuelCost);
        v("lastDayFuelCost", r.lastDayFuelCost);
        v("hotnessStatus", r.hotnessStatus);
        v("hotnessCount", r.hotnessCount);
        v("hotnessStartDay", r.hotnessStartDay);
        v("hotnessDuration", r.hotnessDuration);
        v("currentCityTile", r.currentCityTile);
        v("exploration", r.exploration);
        v("cityWeather", r.cityWeather);
        v("cityEventRead", r.cityEventRead);
        v("cityEventLocation", r.cityEventLocation);
    }

private:
    // Character ids of the four crew slots as read from a save, until RelinkAfterLoad.
    std::array<int32_t, 4> savedCrewIds{};
    mutable config::OwnedRouteFacts facts_;

    float TicketPriceBase() const;
    int32_t ReviewBonusTotal() const;
    int32_t CityItemBonus(int32_t attributeKind, int32_t group, int32_t item) const;
    int32_t CityBonusOfKind(int32_t attributeKind) const;
};

}  // namespace model
