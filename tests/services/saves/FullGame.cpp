/*
 * Builds one large, repeatable game state for code that saves and loads it. MakeFullGame joins
 * three independently built records: the user with its company, the clock and the passengers.
 * Values come from constants and loop indexes, with no random number or clock reading, so two
 * calls fill in the same data. Within the company the order matters: staff first, then routes with
 * their flights, then CrewRoutes, which links the two by pointer. Ids are kept in step across the
 * records, so a flight, an aeroplane and a passenger can refer to one another.
 */
#include "FullGame.h"

#include <string>

namespace saves_test {
namespace {

// The index spreads the values over small cycles. Current mood runs from 5 to 19 and the maximum
// from 20 to 24, so mood stays below its maximum. The route is left alone here; CrewRoutes sets
// it.
std::unique_ptr<model::PBViewEmployee> Employee(int32_t characterId, int32_t type, int index) {
    auto employee = std::make_unique<model::PBViewEmployee>();
    employee->characterId = characterId;
    employee->type = type;
    employee->maxMood = 20 + index % 5;
    employee->curMood = 5 + index % 15;
    employee->daysLeft2Recover = index % 3;
    employee->eName = (type == model::PBViewEmployee::kPilot ? "Pilot " : "Attendant ") + std::to_string(index);
    employee->level = 1 + index % 6;
    employee->trainAddOn = index % 4;
    employee->salaryAddOn = 100 * (index % 3);
    return employee;
}

std::unique_ptr<model::PBFlight> Flight(int32_t id, int32_t routeType, int index) {
    auto flight = std::make_unique<model::PBFlight>();
    flight->id = id;
    flight->routeType = routeType;
    flight->flightIdx = index;
    flight->name = "AP " + std::to_string(100 + id);
    // Gives 6 and 11 for the two flights of a route. An index above 3 would pass hour 23.
    flight->takeOffHour = 6 + 5 * index;
    flight->takeOffMinute = 15;
    flight->realTakeOffHour = flight->takeOffHour;
    flight->realTakeOffMinute = 20;
    flight->totalTakeOffCount = 40 + id;
    flight->totalPassengerCount = 3000 + id;
    // The aeroplane has the same number as the flight, which works because FillCompany numbers its
    // aeroplanes from 1 to 40 as well.
    flight->airPlane = id;
    flight->flightDuration = 90;
    flight->estimatedSeatSold = 60;
    flight->passengerCount = 12;
    flight->passengerOnBoard = 0;
    flight->status = index == 0 ? model::FlightStatus::Scheduled : model::FlightStatus::Outbound;
    flight->foodsProvided = 24;
    flight->bFoodNotEnough = index == 1;
    flight->bActivated = true;
    return flight;
}

// nextFlightId is a reference that carries on from route to route, so flight ids are unique in the
// whole company: the route at index 3 gets flights 7 and 8.
void FillRoute(model::PBRoute& route, int index, int32_t& nextFlightId) {
    // Must be set before the flights are made, because each one copies it as its routeType.
    route.type = FullGame::kFirstRoute + index;
    route.level = 1 + index % 4;
    route.totalPassengersTraveled = 10000 + index;
    for (int f = 0; f < FullGame::kFlightsPerRoute; ++f) route.flights.push_back(Flight(nextFlightId++, route.type, f));
    route.todayPassengerCountLeft = 80;
    route.airplaneLevel = 1 + index % 5;
    route.seatLeve = 1 + index % 3;
    route.currentCrewIdx = index % 2;
    // Odd routes have 0 in the third place, so both a filled and a zero id occur in the data.
    route.foodIds = {1, 2, index % 2 == 0 ? 3 : 0};
    route.foodCounts = {10, 20, 30};
    route.entertainmentLevel = index % 4;
    route.cityUpgradableItems = {13001, 13002, 13003, 13004};
    for (int i = 0; i < model::PBRoute::kCityItemSlots; ++i) {
        route.cityUpgradeableItemLevels[i] = i % 4;
        route.cityUpgradeableItemSubLevels[i] = i % 3;
        route.cityUpgradeableItemPos[i] = i;
    }
    for (int r = 0; r < FullGame::kReviewsPerRoute; ++r) {
        // Review values lie between 1 and 40, and the 30 in one route all differ. For index 5 and
        // r 10, (35 + 10) % 40 is 5, which gives 6.
        route.reviews.push_back(1 + (index * 7 + r) % 40);
        // Each route has its own block of 100 numbers and uses the first 30, so no number repeats
        // between routes.
        route.reviewPassenger.push_back(1 + index * 100 + r);
    }
    route.newReviewCount = 3;
    route.totalReviewCount = FullGame::kReviewsPerRoute;
    // 21 of 30 reviews is 0.7, the same as the company's currentGoodReviewRate.
    route.goodReviewCount = 21;
    // Just one route, type 20008, is under repair. The flag, start tick and duration are set
    // together and stay false or zero elsewhere.
    route.bAirPlaneInRepair = index == 7;
    route.airPlaneRepairStartTick = index == 7 ? 638'000'000'000'000'000 : 0;
    route.airPlaneRepairSeconds = index == 7 ? 30 : 0;
    route.fuelCost = 500 + index;
    route.lastDayFuelCost = 480 + index;
    route.hotnessStatus = index % 3;
    route.hotnessCount = index % 2;
    route.hotnessStartDay = 12;
    route.hotnessDuration = 3;
    route.currentCityTile = index;
    route.exploration = index * 2;
    route.cityWeather = 1 + index % 4;
    route.cityEventRead = 1;
    route.cityEventLocation = index % 5;
}

// Every route's first crew, the first 10 routes' second crews, and route 19's second
// crew shares route 0's first crew: 60 staff, each referenced from a route.
void CrewRoutes(model::PBViewCompany& company) {
    // Pilots fill places 0 to 29 of allEmployees and attendants 30 to 59, so both groups must have
    // been added in that order. The routes get plain pointers, while the company keeps ownership
    // through its unique_ptrs.
    auto pilot = [&](int i) { return company.allEmployees[i].get(); };
    auto attendant = [&](int i) { return company.allEmployees[FullGame::kPilots + i].get(); };
    for (int r = 0; r < FullGame::kRoutes; ++r) {
        model::PBRoute& route = *company.allRoutes[r];
        route.pilot = pilot(r);
        route.hostress = attendant(r);
        pilot(r)->routeId = route.type;
        attendant(r)->routeId = route.type;
        // Routes 0 to 9 take staff 20 to 29 of each group as second crew, which uses up those left
        // over from the 20 first crews.
        if (r < 10) {
            route.pilot2 = pilot(20 + r);
            route.hostress2 = attendant(20 + r);
            pilot(20 + r)->routeId = route.type;
            attendant(20 + r)->routeId = route.type;
        }
    }
    model::PBRoute& last = *company.allRoutes[FullGame::kRoutes - 1];
    // The routeId of these two stays at route 0's type, 20001, although route 20020 now points to
    // them too. This gives the data one employee object reached from two routes.
    last.pilot2 = pilot(0);
    last.hostress2 = attendant(0);
}

void FillCompany(model::PBViewCompany& company) {
    company.currentLevel = 12;
    for (int i = 0; i < FullGame::kPilots; ++i)
        company.allEmployees.push_back(Employee(FullGame::kFirstPilot + i, model::PBViewEmployee::kPilot, i));
    for (int i = 0; i < FullGame::kAttendants; ++i)
        company.allEmployees.push_back(Employee(FullGame::kFirstAttendant + i, model::PBViewEmployee::kAttendant, i));
    int32_t nextFlightId = 1;
    for (int r = 0; r < FullGame::kRoutes; ++r) {
        company.allRoutes.push_back(std::make_unique<model::PBRoute>());
        FillRoute(*company.allRoutes.back(), r, nextFlightId);
    }
    CrewRoutes(company);
    // Spreads 40 aeroplanes over keys 1 to 5, eight under each. The key is repeated as the second
    // value of the record, so the two expressions must stay the same.
    for (int a = 0; a < FullGame::kRoutes * FullGame::kFlightsPerRoute; ++a)
        company.allAirPlanes[1 + a % 5].push_back({a + 1, 1 + a % 5, 0, 0, 2, 0});
    // Ten types with three levels each make 30 objects, stored under their type in rising level
    // order.
    for (int32_t type = 10001; type <= 10010; ++type) {
        for (int level = 1; level <= 3; ++level) {
            auto object = std::make_unique<model::PBContainerObject>();
            object->type = type;
            object->level = level;
            object->children = {{11001, 2}, {11002, level}};
            object->paramList = {FullGame::kFirstRoute, FullGame::kFirstRoute + level};
            company.allObjects[type].push_back(std::move(object));
        }
    }
    company.foodsResearched = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        company.kitchenLines.emplace_back(i);
        company.kitchenLines.back().level = 1 + i;
        // Foods 1 to 4 are all in foodsResearched above.
        company.kitchenLines.back().foodId = 1 + i;
        company.kitchenLines.back().progress = 0.25f * static_cast<float>(i);
        company.kitchenLines.back().producedCount = 10 * i;
    }
    // Places 0 to 5 hold amounts 50 to 55 of foods 1 to 6. Places 6 and 7 are empty but have the
    // flag set, and the other 24 are empty with it unset, so three kinds of place occur.
    for (int i = 0; i < 32; ++i) company.foodStorage.push_back({i < 6 ? 50 + i : 0, i < 6 ? 1 + i : 0, i < 8});
    company.foodStorageGridLevel = 3;
    company.foodStorageLevel = 2;
    company.foodLowStorage = 1;
    // The highest flight and aeroplane ids handed out above, both 40; the employee number below is
    // the staff count.
    company.lastFlightId = FullGame::kRoutes * FullGame::kFlightsPerRoute;
    company.lastAirPlaneId = FullGame::kRoutes * FullGame::kFlightsPerRoute;
    company.lastEmployeeId = 60;
    // Too large for 32 bits, so a narrower step on the way to disk or back would change it.
    company.cash = 7'500'000'000;
    company.debt = 1200;
    company.energy = 33;
    company.energyRecoverStartTick = 638'100'000'000'000'000;
    company.additionalMaxEnergy = 5;
    company.energyRecoveryPerHour = 24.5f;
    company.remoteDice = 4;
    company.trainBook1Count = 3;
    company.trainBook2Count = 1;
    company.crewChangeInfo = {{FullGame::kFirstPilot + 5, FullGame::kFirstRoute + 3, 1},
                              {FullGame::kFirstAttendant + 9, 0, 0}};
    // Lies outside 20001 to 20020, the types of the existing routes.
    company.newRouteId = 20030;
    company.newRouteStartTick = 638'200'000'000'000'000;
    company.newRouteTotalSeconds = 3600;
    company.currentGoodReviewRate = 0.7f;
    company.currentDayIncome = 54321;
    company.highestDayIncome = 99999;
    company.currentDayPassengerCount = 777;
    company.highestDayPassengerCount = 1500;
}

}  // namespace

std::unique_ptr<model::PBViewUser> MakeFullUser() {
    auto user = std::make_unique<model::PBViewUser>();
    user->id = 42;
    user->exp = 12345;
    user->level = 12;
    user->name = "Ada Lindqvist";
    user->baseCity = "Home";
    // The company must exist before FillCompany is given a reference to it.
    user->myCompany = std::make_unique<model::PBViewCompany>();
    FillCompany(*user->myCompany);
    user->mana = 321;
    user->bGuideEnabled = true;
    user->accelerationPowerLeft = 17.25f;
    user->skipAdTicket = 2;
    user->lotteryTickets = 5;
    user->bNewRoute = user->bConstruction = user->bFood = user->bStaff = true;
    user->NBGStatusDic = {{51001, true}, {51002, true}, {51003, false}};
    user->bSoundOn = true;
    user->bMusicOn = true;
    user->bEnegryMode = true;
    user->timesLeftForAdv2Mana = 7;
    user->advAndPurchaseValueToday = 1.5f;
    user->saveSlotMainVersion = 1;
    user->saveSlotSubVersion = 0;
    user->saveSlotMinorVersion = 30;
    user->lastRewardAd4MoneyPlayTick = 638'300'000'000'000'000;
    user->achievementDone = {1, 2, 3};
    user->mainTaskRewardGot = {100, 101};
    user->curDailyTasks = {3, 4, 5};
    user->signInYear = 2024;
    user->signInMonth = 5;
    user->signInDay = 17;
    user->signInDays = 9;
    user->tickNotGetOfflineBenifit = 63'900'000'000'000;
    user->signinRewardGotStatus = {{1, true}, {2, true}, {3, false}};
    // Thirty reports run backwards from day 30 to day 1. Since d stays below 30, d / 30 is 0 and
    // the month is 1 throughout; more entries would need another formula for the day, which would
    // reach 0.
    for (int d = 0; d < 30; ++d) {
        config::DailyFinanceEntry entry;
        entry.year = 1;
        entry.month = 1 + d / 30;
        entry.day = 30 - d;
        entry.ticketIncome = 1000 + d;
        entry.fuelCost = 200 + d;
        entry.passengers = 300 + d;
        entry.fuelPrice = 8 + d % 4;
        user->dailyInfos.push_back(entry);
    }
    user->commersialType1TaskDone = {1, 2};
    user->commersialType2CardBoard[35] = 9;
    user->commersialType2CardBoardStatus[0] = 1;
    user->discountChanceId = 3;
    return user;
}

std::unique_ptr<model::GameTime> MakeGameTime() {
    auto time = std::make_unique<model::GameTime>();
    time->gameMinutes = 123'456;
    time->localSysTime = 638'400'000'000'000'000;
    return time;
}

// Ids run from 1 to count, and a count of 0 gives an empty map with lastId 0. flights must not be
// 0, because it is used as a divisor.
std::unique_ptr<model::PBPassengers> MakePassengers(int count, int flights) {
    static constexpr uint16_t kNeeds[] = {
        model::CharacterNeed::cn_enterCheckInHall, model::CharacterNeed::cn_CheckIn,
        model::CharacterNeed::cn_WanderInCheckInHall, model::CharacterNeed::cn_SecurityCheck,
        model::CharacterNeed::cn_EnterWaitingHall, model::CharacterNeed::cn_Wait4Boarding,
        model::CharacterNeed::cn_shop};
    auto passengers = std::make_unique<model::PBPassengers>();
    for (int i = 1; i <= count; ++i) {
        model::PBPassengerInfo info;
        info.id = static_cast<uint32_t>(i);
        // Hands out flights 1 to flights in rotation. With 500 passengers and 40 flights, flights
        // 2 to 21 get 13 passengers and the others 12.
        info.flightId = 1 + i % flights;
        // The 7 is the length of kNeeds and has to change with it, or the index misses entries or
        // runs past the end.
        info.currentNeed = kNeeds[i % 7];
        // Copies the first 0 to 3 needs, independently of the current one: passenger 5 has one
        // need done and passenger 8 none.
        info.needsDone.assign(kNeeds, kNeeds + i % 4);
        info.posX = 0.5f * static_cast<float>(i % 80) - 20.0f;
        info.posY = 0.25f * static_cast<float>(i % 40);
        info.surNameIdx = i % 50;
        info.preNameIdx = i % 30;
        info.professional = i % 6;
        info.age = 18 + i % 60;
        info.gender = i % 2;
        info.hat = static_cast<uint16_t>(i % 2);
        // Halving first makes the bag change every second passenger while the hat changes every
        // time, so four passengers in a row cover all four combinations.
        info.bag = static_cast<uint16_t>((i / 2) % 2);
        passengers->allInfo.emplace(info.id, info);
    }
    passengers->lastId = static_cast<uint32_t>(count);
    return passengers;
}

FullGame MakeFullGame() {
    FullGame game;
    game.user = MakeFullUser();
    game.time = MakeGameTime();
    // The flight count must match what FillCompany creates, so that each passenger's flightId
    // names an existing flight.
    game.passengers = MakePassengers(FullGame::kPassengers, FullGame::kRoutes * FullGame::kFlightsPerRoute);
    return game;
}

}  // namespace saves_test
