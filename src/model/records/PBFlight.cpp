/*
 * Takes one flight through its day: scheduled, check-in, boarding, out, back and landed, or
 * cancelled. UpdateStatus compares the clock with the planned take-off and picks the next status;
 * SetStatus makes the change, runs the entry action that sells seats, calls passengers, serves
 * food or books costs, then tells the listeners and the scene and saves. Once the flight has left,
 * its phases are timed from the real take-off, which can be later than planned. The route is
 * looked up through the live company whenever it is needed.
 */
#include "model/records/PBFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

// Flight progress (kind 0) and cancellations (kind 3) of the scroll message bar.
constexpr int32_t kProgressMessage = 0;
constexpr int32_t kCancelMessage = 3;
// A weather code from 11 up whose last digit is at least 4 is severe.
constexpr int32_t kFirstRoughWeather = 11;
constexpr int32_t kSevereWeatherDigit = 4;

void PostRouteMessage(int32_t kind, std::string_view key, const PBRoute& route, const PBFlight& flight) {
    ModelServices::Ui().AddScrollMsg(kind, ModelText::Localized(key).RouteName(route).Text(flight.name));
}

}  // namespace

// Null without a live company or when it has no such route, so callers check the result before
// use.
PBRoute* PBFlight::GetOwnerRoute() const {
    PBViewCompany* company = ModelServices::LiveCompany();
    return company ? company->FindRoute(routeType) : nullptr;
}

int32_t PBFlight::MinutesFromTakeOff(int32_t hour, int32_t minute) const {
    return services::TextUtil::MinutesBetween(hour, minute, takeOffHour, takeOffMinute);
}

void PBFlight::UpdateStatus() {
    PBRoute* route = GetOwnerRoute();
    if (route == nullptr) return;
    const ClockReading clock = ReadClock();
    const int32_t minutesToGo = MinutesFromTakeOff(clock.hour, clock.minute);
    // The value is negative until the planned take-off and zero or more from then on: for a 10:00
    // take-off, 09:20 gives -40.
    if (minutesToGo < 0) {
        UpdateBeforeTakeOff(*route, minutesToGo);
    } else {
        UpdateAfterTakeOff();
    }
}

void PBFlight::UpdateBeforeTakeOff(PBRoute& route, int32_t d) {
    // These are the states from which a new round can start. Cancelled is among them, so a flight
    // whose route is no longer blocked before take-off is scheduled again.
    if (status == FlightStatus::Idle || status == FlightStatus::Landed || status == FlightStatus::Cancelled) {
        if (route.IsFlightBlocked()) {
            SetStatus(FlightStatus::Cancelled);
            return;
        }
        // There is no return here: a flight first updated inside the check-in window sells its
        // seats as Scheduled and enters CheckIn in the same call.
        SetStatus(FlightStatus::Scheduled);
    }
    if (d >= kCheckInOpens && d <= kCheckInCloses) {
        if (status != FlightStatus::CheckIn) {
            SetStatus(FlightStatus::CheckIn);
        } else if (estimatedSeatSold == 0 && passengerCount == 0) {
            // A flight that sold nothing tries again on each update in the window. Both counts
            // must be 0, because the estimate resets the passenger counters.
            EstimateSeatsSold();
        }
        return;
    }
    if (d < kCheckInOpens) return;
    // Reached only after check-in has closed. Further updates while boarding change nothing, since
    // SetStatus ignores an equal status.
    SetStatus(passengerCount == 0 ? FlightStatus::Cancelled : FlightStatus::Boarding);
}

void PBFlight::UpdateAfterTakeOff() {
    if (status == FlightStatus::Cancelled) return;
    if (status == FlightStatus::Boarding) {
        if (passengerOnBoard >= estimatedSeatSold) {
            TakeOffNow();
            return;
        }
        IAirportScene& scene = ModelServices::Scene();
        const int32_t walking = scene.Exists() ? scene.CountFlightPassengers(*this) : 0;
        // With 50 seats sold and 45 aboard, 5 passengers on their way hold the flight; with only 4
        // it can no longer fill, so it leaves and those 4 are removed. Without a scene nobody
        // counts as on the way, and it leaves at once.
        if (passengerOnBoard + walking >= estimatedSeatSold) return;  // wait for them
        TakeOffNow();
        if (scene.Exists()) scene.RemoveFlightPassengers(*this);
        return;
    }
    const ClockReading clock = ReadClock();
    // The phases follow each other from the real take-off: one flight duration out, the stay, and
    // one duration back. With a duration of 60, minute 59 is still Outbound and minute 60 is
    // AtDestination.
    const int32_t e = services::TextUtil::MinutesBetween(clock.hour, clock.minute, realTakeOffHour, realTakeOffMinute);
    const int32_t duration = flightDuration;
    if (e < duration) {
        SetStatus(FlightStatus::Outbound);
    } else if (e < duration + kStayAtDestination) {
        SetStatus(FlightStatus::AtDestination);
    } else if (e < 2 * duration + kStayAtDestination) {
        SetStatus(FlightStatus::Returning);
    } else if (status == FlightStatus::Returning) {
        SetStatus(FlightStatus::Landed);
    }
}

void PBFlight::TakeOffNow() {
    const ClockReading clock = ReadClock();
    // The time is stored before the status changes, because SetStatus saves and later updates
    // count the phases from it.
    realTakeOffHour = clock.hour;
    realTakeOffMinute = clock.minute;
    SetStatus(FlightStatus::TakeOff);
}

void PBFlight::SetStatus(int32_t newStatus) {
    // An equal status stops here, so the entry action, with its counters, costs and messages, runs
    // once per change and not on every update.
    if (newStatus == status) return;
    // Set before anything else, because the entry action switches on it and the listeners and the
    // scene are told about a change already made. The save comes last, so it includes what the
    // entry action did.
    status = newStatus;
    if (PBRoute* route = GetOwnerRoute()) RunEntryAction(*route);
    OnStatusChange.Raise();
    IAirportScene& scene = ModelServices::Scene();
    if (scene.Exists()) scene.OnFlightStatusChanged(*this);
    ModelServices::Saves().SaveUser();
}

void PBFlight::RunEntryAction(PBRoute& route) {
    IAirportScene& scene = ModelServices::Scene();
    IModelUi& ui = ModelServices::Ui();
    const config::RouteConfig* routeConfig = route.GetRouteConfig();
    switch (status) {
        case FlightStatus::Scheduled:
            EstimateSeatsSold();
            break;
        case FlightStatus::CheckIn:
            PostRouteMessage(kProgressMessage, textkeys::kFlightCheckInMsg, route, *this);
            // Must come before the spawning, which works out the missing passengers from the seats
            // sold.
            if (estimatedSeatSold == 0) EstimateSeatsSold();
            SpawnMissingPassengers();
            break;
        case FlightStatus::Boarding:
            if (scene.Exists()) {
                const auto* airplaneRow =
                    config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kAirplane, route.airplaneLevel);
                // Placing the airplane needs both configuration rows; the passengers are informed
                // even when one is missing.
                if (airplaneRow != nullptr && routeConfig != nullptr)
                    scene.PlaceAirplane(*airplaneRow, routeConfig->gateNumber, true);
                scene.InformFlightPassengers(*this);
            }
            PostRouteMessage(kProgressMessage, textkeys::kFlightBoardingMsg, route, *this);
            break;
        case FlightStatus::TakeOff:
            if (scene.Exists() && routeConfig != nullptr) scene.LaunchAirplane(routeConfig->gateNumber, false);
            ui.ShowAirplaneAnimation(route.airplaneLevel);
            break;
        case FlightStatus::Outbound: {
            PostRouteMessage(kProgressMessage, textkeys::kFlightDepartedMsg, route, *this);
            totalTakeOffCount += 1;
            totalPassengerCount += passengerOnBoard;
            // Meals are served on departure, when the number aboard is settled; they depend on
            // that number.
            ServeFood();
            const PBViewCompany* company = ModelServices::LiveCompany();
            if (!ui.IsGuiding() && company != nullptr && company->currentLevel == 1 &&
                !ui.IsGuideDone(config::ids::kFirstGuide))
                ui.ShowHudButtons();
            break;
        }
        case FlightStatus::AtDestination:
            ui.AddScrollMsg(kProgressMessage, ModelText::Localized(textkeys::kFlightArrivedMsg).Text(name).CityName(route));
            break;
        case FlightStatus::Returning:
            ModelServices::Company().GenerateReviews(route, *this);
            break;
        case FlightStatus::Landed:
            // Crew mood and fuel are booked on landing, so a flight cancelled before take-off adds
            // neither here.
            route.ApplyCrewMoodChange(-1);
            route.fuelCost += route.GetFuelUnits();
            break;
        case FlightStatus::Cancelled:
            OnCancelled(route);
            break;
        default:
            break;
    }
}

// Works out the reason from the route as it is now, the crew first and then safety. When both are
// fine, the flight lacked passengers and no message is posted.
void PBFlight::OnCancelled(PBRoute& route) {
    IAirportScene& scene = ModelServices::Scene();
    std::string_view key;
    if (route.IsCrewSound()) {
        if (route.GetSafetyRating() >= PBRoute::kSafeRating) {
            if (scene.Exists()) scene.InformFlightPassengers(*this);  // no passengers came
            return;
        }
        // Code 24 is severe; 23 is not, because its last digit is below 4, and 9 is not, because
        // it is below 11.
        const bool severe =
            route.cityWeather >= kFirstRoughWeather && route.cityWeather % 10 >= kSevereWeatherDigit;
        key = severe ? textkeys::kFlightCancelWeather : textkeys::kFlightCancelUnsafe;
    } else {
        const bool crewPresent = route.GetPilot() != nullptr && route.GetAttendant() != nullptr;
        key = crewPresent ? textkeys::kFlightCancelTired : textkeys::kFlightCancelNoCrew;
    }
    PostRouteMessage(kCancelMessage, key, route, *this);
    if (scene.Exists()) scene.InformFlightPassengers(*this);
}

// Draws seats from the route's passengers left for today, so every successful call uses some up.
// With 120 left and 80 seats, the first flight sells 80, the next 40 and a third none.
void PBFlight::EstimateSeatsSold() {
    passengerCount = 0;
    passengerOnBoard = 0;
    foodsProvided = 0;
    PBRoute* route = GetOwnerRoute();
    if (route == nullptr || route->IsFlightBlocked()) return;
    int32_t seats = 0;
    if (route->todayPassengerCountLeft >= 1 && route->GetActiveFlightCount() >= 1) {
        seats = std::min(route->todayPassengerCountLeft, route->GetSeatCapacity());
        // A negative capacity would otherwise add passengers to the day's remainder in the
        // subtraction below.
        seats = std::max(seats, 0);
        route->todayPassengerCountLeft -= seats;
    }
    estimatedSeatSold = seats;
}

void PBFlight::ResetForNewDay() {
    estimatedSeatSold = 0;
    passengerCount = 0;
    passengerOnBoard = 0;
    const PBRoute* route = GetOwnerRoute();
    // While the airplane is in repair the flight keeps its status; only the counters start anew.
    if (route != nullptr && route->bAirPlaneInRepair) return;
    SetStatus(FlightStatus::Idle);
}

void PBFlight::PassengerBoarded() {
    passengerOnBoard += 1;
    // Passengers beyond the seats sold are logged but still counted.
    if (passengerOnBoard > estimatedSeatSold)
        engine::Log::Warning("flight " + name + ": " + std::to_string(passengerOnBoard) + " aboard, " +
                             std::to_string(estimatedSeatSold) + " seats sold");
    ModelServices::Saves().SaveUser();
}

void PBFlight::SpawnMissingPassengers() {
    IAirportScene& scene = ModelServices::Scene();
    // Only the gap is requested: 80 sold and 50 already counted asks for 30. A gap of zero or less
    // asks for nothing, so this can be called repeatedly.
    const int32_t missing = estimatedSeatSold - passengerCount;
    if (scene.Exists() && missing > 0) scene.SpawnPassengers(*this, missing);
}

void PBFlight::RefreshIfCheckIn() {
    if (status == FlightStatus::CheckIn) SpawnMissingPassengers();
}

// Meals of one food kind: one per passenger aboard, less the attendant's saving in percent,
// rounded down. 50 aboard with a saving of 15 gives 42.5, so 42 meals; without an attendant it is
// 50.
int32_t PBFlight::MealsPerFood(const PBRoute& route) const {
    int32_t heads = passengerOnBoard;
    if (const PBViewEmployee* attendant = route.GetAttendant()) {
        const float saving = attendant->GetSkillValue(SkillEffect::FoodSaving);
        heads = static_cast<int32_t>(std::trunc((1.0f - saving / 100.0f) * static_cast<float>(heads)));
    }
    return heads;
}

void PBFlight::ServeFood() {
    PBRoute* route = GetOwnerRoute();
    PBViewCompany* company = ModelServices::LiveCompany();
    // Both results are cleared first, so they describe this departure alone even when the route or
    // company is missing.
    foodsProvided = 0;
    bFoodNotEnough = false;
    if (route != nullptr && company != nullptr) {
        const int32_t needed = MealsPerFood(*route);
        for (int32_t foodId : route->foodIds) {
            if (foodId == 0) continue;
            const int32_t stock = company->GetFoodStock(foodId);
            int32_t served = needed;
            // A short kind is served as far as it goes and sets the flag for the whole flight.
            // Needing 42 of each of two kinds, with 100 and 30 in stock, serves 42 + 30 = 72.
            if (stock < needed) {
                bFoodNotEnough = true;
                served = stock;
            }
            foodsProvided += served;
            route->TakeFood(foodId, served);
        }
    }
    ModelServices::Saves().SaveUser();
}

int32_t PBFlight::GetFoodNeeded() const {
    const PBRoute* route = GetOwnerRoute();
    if (route == nullptr) return 0;
    // Food id 0 is an empty choice and is not counted. Two chosen kinds at 42 meals each need 84.
    const auto kinds = std::count_if(route->foodIds.begin(), route->foodIds.end(), [](int32_t id) { return id != 0; });
    return MealsPerFood(*route) * static_cast<int32_t>(kinds);
}

void PBFlight::AssignAirplane(const AirplaneRecord& airplane) { airPlane = airplane.id; }

void PBFlight::GetReturnTime(int32_t& hour, int32_t& minute) const {
    // Both stay -1 when the route, its configuration, the airplane or a positive speed is missing.
    hour = -1;
    minute = -1;
    const PBRoute* route = GetOwnerRoute();
    const PBViewCompany* company = ModelServices::LiveCompany();
    const config::RouteConfig* routeConfig = route ? route->GetRouteConfig() : nullptr;
    const AirplaneRecord* airplane = company ? company->FindAirplane(airPlane) : nullptr;
    if (routeConfig == nullptr || airplane == nullptr) return;
    const config::AirplaneConfig* model = config::ConfigDatabase::Shared().GetAirplane(airplane->airplaneId);
    if (model == nullptr || model->speed <= 0) return;
    const float oneWay = static_cast<float>(routeConfig->distance) / static_cast<float>(model->speed) * 60.0f;
    // One way is rounded down before it is doubled: distance 1000 at speed 900 is 66.67 minutes,
    // so 132 for both ways plus the stay. The sum counts from the planned take-off, not the real
    // one.
    const int32_t total = static_cast<int32_t>(std::floor(oneWay)) * 2 + kStayAtDestination;
    services::TextUtil::AddMinutes(takeOffHour, takeOffMinute, total, hour, minute);
}

void PBFlight::FixStaleBoarding() {
    if (status != FlightStatus::Boarding) return;
    const ClockReading clock = ReadClock();
    // The distance counts on either side of take-off. The status is written directly, so no cancel
    // message, listener call or save comes with it.
    if (std::abs(MinutesFromTakeOff(clock.hour, clock.minute)) > kStaleBoardingMinutes) status = FlightStatus::Cancelled;
}

// Minutes play no part: 10:05 and 10:50 compare as equal.
int32_t PBFlight::CompareByTakeOffHour(const PBFlight& a, const PBFlight& b) {
    return a.takeOffHour < b.takeOffHour ? -1 : (a.takeOffHour > b.takeOffHour ? 1 : 0);
}

std::string PBFlight::GetNameWithTime() const {
    std::string text = name;
    text += textkeys::kFlightNameSeparator;
    text += ClockTimeText(takeOffHour, takeOffMinute);
    return text;
}

std::string PBFlight::GetListText() const {
    std::string text = name;
    text += GetTimeText();
    return text;
}

std::string PBFlight::GetTimeText() const {
    std::string text(textkeys::kFlightNameSeparator);
    text += ClockTimeText(takeOffHour, takeOffMinute);
    text += services::Localization::Shared().GetText(textkeys::kFlightListSuffix);
    return text;
}

std::string PBFlight::GetBoardingTimeText() const {
    std::string text(textkeys::kFlightNameSeparator);
    text += ClockTimeText(takeOffHour - 1, 30);
    return text;
}

std::string PBFlight::GetStatusText(int32_t value) {
    // The text key is the prefix followed by the status number, so a new status needs a text under
    // its own number.
    return services::Localization::Shared().GetText(std::string(textkeys::kFlightStatusPrefix) + std::to_string(value));
}

}  // namespace model
