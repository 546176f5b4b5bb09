#pragma once
// One scheduled daily flight of an owned route. Each game minute the company moves every
// activated flight through its daily cycle against the game clock; each status change
// does the work of its moment (selling seats, calling passengers, placing and launching
// the airplane, serving food, reviews, crew fatigue, fuel).

#include <cstdint>
#include <string>

#include "engine/base/Events.h"

namespace model {

class PBRoute;
class AirplaneRecord;

struct FlightStatus {
    static constexpr int32_t Idle = 0;
    static constexpr int32_t Scheduled = 1;
    static constexpr int32_t CheckIn = 2;
    static constexpr int32_t Boarding = 3;
    static constexpr int32_t TakeOff = 4;
    static constexpr int32_t Outbound = 5;
    static constexpr int32_t AtDestination = 6;
    static constexpr int32_t Returning = 7;
    static constexpr int32_t Landed = 8;
    static constexpr int32_t Cancelled = 10;
};

class PBFlight {
public:
    using IsSavedRecord = void;

    // Minutes around the scheduled take-off at which the cycle moves on.
    static constexpr int32_t kCheckInOpens = -180;
    static constexpr int32_t kCheckInCloses = -31;
    static constexpr int32_t kStayAtDestination = 30;
    static constexpr int32_t kStaleBoardingMinutes = 30;
    static constexpr int32_t kDefaultDuration = 60;
    // The first flights' guide: the HUD buttons appear after its first departure.

    int32_t id = 0;
    int32_t routeType = 0;
    int32_t flightIdx = 0;
    std::string name;
    int32_t takeOffHour = 0;
    int32_t takeOffMinute = 0;
    int32_t realTakeOffHour = 0;
    int32_t realTakeOffMinute = 0;
    int32_t totalTakeOffCount = 0;
    int32_t totalPassengerCount = 0;
    int32_t airPlane = 0;
    int32_t flightDuration = kDefaultDuration;
    int32_t estimatedSeatSold = 0;
    int32_t passengerCount = 0;
    int32_t passengerOnBoard = 0;
    int32_t status = FlightStatus::Idle;
    int32_t foodsProvided = 0;
    bool bFoodNotEnough = false;
    bool bActivated = false;

    // Raised after every effective status change; not saved.
    engine::Event0 OnStatusChange;

    PBFlight() = default;
    PBFlight(const PBFlight&) = delete;
    PBFlight& operator=(const PBFlight&) = delete;

    // The owned route of `routeType`, or none.
    PBRoute* GetOwnerRoute() const;
    // One step of the daily cycle against the game clock.
    void UpdateStatus();
    // A change to another status runs its entry action, raises OnStatusChange, tells the
    // scene and saves; the current status changes nothing.
    void SetStatus(int32_t newStatus);
    void EstimateSeatsSold();
    void ResetForNewDay();
    void PassengerBoarded();
    void SpawnMissingPassengers();
    void RefreshIfCheckIn();
    void ServeFood();
    int32_t GetFoodNeeded() const;
    void AssignAirplane(const AirplaneRecord& airplane);
    // The scheduled return; (-1, -1) without the route configuration or airplane.
    void GetReturnTime(int32_t& hour, int32_t& minute) const;
    void FixStaleBoarding();
    static int32_t CompareByTakeOffHour(const PBFlight& a, const PBFlight& b);

    std::string GetNameWithTime() const;
    std::string GetListText() const;
    std::string GetTimeText() const;
    std::string GetBoardingTimeText() const;
    static std::string GetStatusText(int32_t status);

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("id", r.id);
        v("routeType", r.routeType);
        v("flightIdx", r.flightIdx);
        v("name", r.name);
        v("takeOffHour", r.takeOffHour);
        v("takeOffMinute", r.takeOffMinute);
        v("realTakeOffHour", r.realTakeOffHour);
        v("realTakeOffMinute", r.realTakeOffMinute);
        v("totalTakeOffCount", r.totalTakeOffCount);
        v("totalPassengerCount", r.totalPassengerCount);
        v("airPlane", r.airPlane);
        v("flightDuration", r.flightDuration);
        v("estimatedSeatSold", r.estimatedSeatSold);
        v("passengerCount", r.passengerCount);
        v("passengerOnBoard", r.passengerOnBoard);
        v("status", r.status);
        v("foodsProvided", r.foodsProvided);
        v("bFoodNotEnough", r.bFoodNotEnough);
        v("bActivated", r.bActivated);
    }

private:
    // Minutes from the scheduled take-off to the clock (negative before it).
    int32_t MinutesFromTakeOff(int32_t hour, int32_t minute) const;
    void UpdateBeforeTakeOff(PBRoute& route, int32_t minutesToGo);
    void UpdateAfterTakeOff();
    void RunEntryAction(PBRoute& route);
    void OnCancelled(PBRoute& route);
    void TakeOffNow();
    int32_t MealsPerFood(const PBRoute& route) const;
};

}  // namespace model
