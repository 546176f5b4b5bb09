#pragma once
// The player's airline company: level, money, energy, routes, airplanes, staff, placed
// airport objects, foods and kitchen, the timers of long-running actions, daily records
// and pending crew changes. It holds the company-wide rules the rest of the game shares:
// the level-up test and its requirement measures, the good-review rate and the price
// bonus that follows from it, the speed-up price of timers, staff counts and the
// crew-change requests.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"

namespace model {

// One pending change of crew.
struct CrewChangeInfo {
    using IsSavedRecord = void;

    int32_t characterId = 0;
    int32_t routeType = 0;  // the route to join; 0 leaves the current route
    int32_t crewIdx = 0;    // 0 first crew, 1 second

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("characterId", r.characterId);
        v("routeType", r.routeType);
        v("crewIdx", r.crewIdx);
    }
};

// One slot of the food storage grid.
struct FoodStorageSlot {
    using IsSavedRecord = void;

    int32_t count = 0;
    int32_t foodId = 0;  // 0 empty
    bool unlocked = false;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("count", r.count);
        v("foodId", r.foodId);
        v("unlocked", r.unlocked);
    }
};

// One kitchen production line.
struct KitchenLine {
    using IsSavedRecord = void;

    explicit KitchenLine(int32_t index = 0) : lineIdx(index) {}

    int32_t lineIdx = 0;
    int32_t level = 1;
    int32_t foodId = 0;
    float progress = 0;
    int32_t producedCount = 0;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("lineIdx", r.lineIdx);
        v("level", r.level);
        v("foodId", r.foodId);
        v("progress", r.progress);
        v("producedCount", r.producedCount);
    }
};

class PBViewCompany {
public:
    using IsSavedRecord = void;

    static constexpr int32_t kBaseMaxEnergy = 40;
    static constexpr float kMinEnergyRecovery = 20;
    static constexpr int32_t kTrainingGamePlays = 3;
    static constexpr int32_t kSpeedUpPricePerHalfHour = 10;
    // Reviews needed before a rate counts.
    static constexpr int32_t kMinReviewsForRate = 10;
    static constexpr int32_t kLowStock = 60;
    static constexpr int32_t kLowStockMessage = 9;

    int32_t currentLevel = 0;
    std::vector<std::unique_ptr<PBRoute>> allRoutes;
    std::map<int32_t, std::vector<AirplaneRecord>> allAirPlanes;
    std::vector<std::unique_ptr<PBViewEmployee>> allEmployees;
    std::map<int32_t, std::vector<std::unique_ptr<PBContainerObject>>> allObjects;
    std::vector<int32_t> foodsResearched;
    std::vector<KitchenLine> kitchenLines;
    std::vector<FoodStorageSlot> foodStorage;
    int32_t foodStorageGridLevel = 1;
    int32_t foodStorageLevel = 1;
    int32_t foodLowStorage = 0;
    int32_t lastFlightId = 0;
    int32_t lastAirPlaneId = 0;
    int32_t lastEmployeeId = 0;
    int64_t cash = 0;
    int32_t debt = 0;
    int32_t energy = 0;
    int64_t energyRecoverStartTick = 0;
    int32_t additionalMaxEnergy = 0;
    float energyRecoveryPerHour = kMinEnergyRecovery;
    int32_t remoteDice = 0;
    int32_t trainBook1Count = 0;
    int32_t trainBook2Count = 0;
    int32_t trainBook1GameTimes = kTrainingGamePlays;
    int32_t trainBook2GameTimes = kTrainingGamePlays;
    int32_t trainBook1GamesDone = 0;
    int32_t trainBook2GamesDone = 0;
    int64_t trainBook1GameCoolDownStartTick = 0;
    int32_t trainBook1GameCoolDownSeconds = 0;
    int64_t trainBook2GameCoolDownStartTick = 0;
    int32_t trainBook2GameCoolDownSeconds = 0;
    int64_t raisePriceStartTick = 0;
    int64_t speedUPFoodProductionStartTick = 0;
    std::vector<CrewChangeInfo> crewChangeInfo;
    int64_t newRouteStartTick = 0;
    int32_t newRouteTotalSeconds = 0;
    int32_t newRouteId = 0;
    int32_t newRouteStatus = 0;
    int32_t lastNewRouteId = 0;
    int64_t newFoodStartTick = 0;
    int32_t newFoodTotalSeconds = 0;
    int32_t newFoodId = 0;
    int32_t routeInRepair = 0;
    float currentGoodReviewRate = 0;
    int32_t currentDayIncome = 0;
    int32_t highestDayIncome = 0;
    int32_t currentDayPassengerCount = 0;
    int32_t highestDayPassengerCount = 0;

    // Change events, raised after the new value is stored; not saved.
    engine::Event0 OnCashChange;
    engine::Event0 OnReviewChange;
    engine::Event0 OnMoodLevelChange;  // nothing raises it
    engine::EventInt OnFoodStorageChange;  // food id
    engine::EventInt OnFoodProduceOne;     // kitchen line index

    PBViewCompany() = default;
    PBViewCompany(const PBViewCompany&) = delete;
    PBViewCompany& operator=(const PBViewCompany&) = delete;

    // ---- lookups shared by every operation ----
    PBRoute* FindRoute(int32_t routeType) const;
    PBViewEmployee* FindEmployee(int32_t characterId) const;
    const AirplaneRecord* FindAirplane(int32_t airplaneRecordId) const;
    // The first placed object of that type and level, or none.
    PBContainerObject* FindObject(int32_t objectType, int32_t level) const;
    // The highest level among the placed objects of a type, 0 when there are none.
    int32_t GetHighestObjectLevel(int32_t objectType) const;

    // ---- money and level ----
    void SetCash(int64_t value);
    // Cash narrowed to 32 bits for displays; wraps above 2^31 - 1.
    int32_t GetCashInt() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(cash))); }
    int32_t GetFuelPrice() const;
    bool TryLevelUp();
    int32_t GetRequirementValue(int32_t kind) const;
    int32_t GetFacilityScore() const;
    static std::string GetRequirementName(int32_t kind);
    int32_t GetReviewExpectation() const;
    static int32_t GetSpeedUpCost(int32_t seconds);

    // ---- reviews ----
    int32_t GetGoodReviewCount() const;
    int32_t GetTotalReviewCount() const;
    int32_t GetNewReviewCount() const;
    void ClearNewReviewCounts();
    float GetGoodReviewRate() const;
    int32_t GetReviewPriceBonus() const;
    std::string GetReviewRatingText() const;
    static std::string_view ReviewRatingKey(int32_t totalReviews, float rate);
    void UpdateGoodReviewRate();
    int32_t GetFacilityComfortBonus() const;

    // ---- staff, routes and costs ----
    int32_t GetTotalSalary() const;
    int32_t GetPilotCount() const;
    int32_t GetAttendantCount() const;
    int32_t CountPilotsOfQuality(int32_t quality, bool searchableOnly) const;
    int32_t CountAttendantsOfQuality(int32_t quality, bool searchableOnly) const;
    bool LacksIdleCrewPair() const;
    int32_t GetIdleRouteCount() const;
    int32_t GetTotalExplorationLevel() const;
    void RefreshCheckInPassengers();
    int32_t GetYesterdayFuelCost() const;
    int32_t GetEstimatedFuelCost() const;

    // ---- food storage (as far as departing flights use it) ----
    // Raises the low-storage flag the food-storage red dot shows by.
    void MarkFoodLowStorage() { foodLowStorage = 1; }
    int32_t GetFoodStock(int32_t foodId) const;
    int32_t TakeFoodFromStorage(int32_t foodId, int32_t amount);

    // ---- crew-change requests ----
    void AddCrewChange(int32_t characterId, int32_t routeType, int32_t crewIdx);
    CrewChangeInfo* FindConflictingCrewChange(int32_t characterId, int32_t routeType, int32_t crewIdx);
    bool RemoveCrewChange(int32_t characterId);
    bool HasCrewChange(const PBViewEmployee& employee) const;
    const CrewChangeInfo* GetCrewChange(const PBViewEmployee& employee) const;
    int32_t GetCrewChangeRoute(const PBViewEmployee& employee) const;
    int32_t GetCrewChangeCharacter(const PBRoute& route, int32_t crewIdx) const;

    // After a load: every employee and route mended and every crew slot linked to the
    // employee the save names.
    void RelinkAfterLoad();

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("currentLevel", r.currentLevel);
        v("allRoutes", r.allRoutes);
        v("allAirPlanes", r.allAirPlanes);
        v("allEmployees", r.allEmployees);
        v("allObjects", r.allObjects);
        v("foodsResearched", r.foodsResearched);
        v("kitchenLines", r.kitchenLines);
        v("foodStorage", r.foodStorage);
        v("foodStorageGridLevel", r.foodStorageGridLevel);
        v("foodStorageLevel", r.foodStorageLevel);
        v("foodLowStorage", r.foodLowStorage);
        v("lastFlightId", r.lastFlightId);
        v("lastAirPlaneId", r.lastAirPlaneId);
        v("lastEmployeeId", r.lastEmployeeId);
        v("cash", r.cash);
        v("debt", r.debt);
        v("energy", r.energy);
        v("energyRecoverStartTick", r.energyRecoverStartTick);
        v("additionalMaxEnergy", r.additionalMaxEnergy);
        v("energyRecoveryPerHour", r.energyRecoveryPerHour);
        v("remoteDice", r.remoteDice);
        v("trainBook1Count", r.trainBook1Count);
        v("trainBook2Count", r.trainBook2Count);
        v("trainBook1GameTimes", r.trainBook1GameTimes);
        v("trainBook2GameTimes", r.trainBook2GameTimes);
        v("trainBook1GamesDone", r.trainBook1GamesDone);
        v("trainBook2GamesDone", r.trainBook2GamesDone);
        v("trainBook1GameCoolDownStartTick", r.trainBook1GameCoolDownStartTick);
        v("trainBook1GameCoolDownSeconds", r.trainBook1GameCoolDownSeconds);
        v("trainBook2GameCoolDownStartTick", r.trainBook2GameCoolDownStartTick);
        v("trainBook2GameCoolDownSeconds", r.trainBook2GameCoolDownSeconds);
        v("raisePriceStartTick", r.raisePriceStartTick);
        v("speedUPFoodProductionStartTick", r.speedUPFoodProductionStartTick);
        v("crewChangeInfo", r.crewChangeInfo);
        v("newRouteStartTick", r.newRouteStartTick);
        v("newRouteTotalSeconds", r.newRouteTotalSeconds);
        v("newRouteId", r.newRouteId);
        v("newRouteStatus", r.newRouteStatus);
        v("lastNewRouteId", r.lastNewRouteId);
        v("newFoodStartTick", r.newFoodStartTick);
        v("newFoodTotalSeconds", r.newFoodTotalSeconds);
        v("newFoodId", r.newFoodId);
        v("routeInRepair", r.routeInRepair);
        v("currentGoodReviewRate", r.currentGoodReviewRate);
        v("currentDayIncome", r.currentDayIncome);
        v("highestDayIncome", r.highestDayIncome);
        v("currentDayPassengerCount", r.currentDayPassengerCount);
        v("highestDayPassengerCount", r.highestDayPassengerCount);
    }

private:
    int32_t CountOfQuality(int32_t jobType, int32_t quality, bool searchableOnly) const;
};

}  // namespace model
