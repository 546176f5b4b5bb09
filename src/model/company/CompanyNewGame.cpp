// Bringing the player data into a playable state: a new game, the repair of a loaded
// save, the feature unlocks of the company level, the reaction to a level-up and the
// timed character offers.

#include <algorithm>
#include <array>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

// The whole game lives in save slot 0.
constexpr int32_t kCurrentSlot = 0;
// The start time is used twice, for the game-minute record and for the calendar clock, so both
// must keep reading these same two constants to agree on 03:30.
constexpr int32_t kNewGameHour = 3;
constexpr int32_t kNewGameMinute = 30;
// Route id 0 on an employee means that the employee works on no route; the crew repair below both
// writes and tests it.
constexpr int32_t kNoRoute = 0;
// Daily advert allowances that the balance tables do not hold.
constexpr int32_t kFatigueAdverts = 3;
// The index is the recruit option 0, 1 or 2, the same numbering that UseAdvertRecruit counts down.
constexpr std::array<int32_t, 3> kRecruitAdverts = {2, 1, 1};
constexpr std::string_view kSlotNotKept = "New game: save slot {0} could not be copied aside before it is replaced";
constexpr std::string_view kSlotNotInList = "Load repair: route {0} named a crew member that is not on the staff list; the slot is cleared";

constexpr int64_t kTicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;

// Feature-unlock kinds of the unlock table and the player flags they set.
bool* UnlockFlag(PBViewUser& user, int32_t kind) {
    // Kinds without a case, such as 6 to 10, give a null pointer. ApplyUnlocks tests for that, so
    // a table row with an unmapped kind is skipped.
    switch (kind) {
        case 1: return &user.bCafe;
        case 2: return &user.bAdv2Mana;
        case 3: return &user.bDailyTasks;
        case 4: return &user.bSignIn;
        case 5: return &user.bLottery;
        case 11: return &user.bNewRoute;
        case 12: return &user.bConstruction;
        case 13: return &user.bFood;
        case 14: return &user.bStaff;
        case 15: return &user.bReview;
        case 16: return &user.bCityDetail;
        default: return nullptr;
    }
}

// Every kind listed here needs a case in UnlockFlag, because StartNewGame writes through the
// returned pointer without a null test.
constexpr std::array<int32_t, 11> kUnlockKinds = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16};

bool IsPilot(const PBViewEmployee& employee) { return employee.type == PBViewEmployee::kPilot; }

// The route's crew slots of the employee's job hold the employee.
bool HoldsForJob(const PBRoute& route, const PBViewEmployee& employee) {
    // Only the two slots of the employee's own job count: a pilot sitting in a hostress slot is
    // not held by the route in this sense. Every type other than pilot is matched against the
    // hostress slots.
    if (IsPilot(employee)) return route.pilot == &employee || route.pilot2 == &employee;
    return route.hostress == &employee || route.hostress2 == &employee;
}

// Looks at all four slots whatever the job, so an employee placed in a slot of the wrong job is
// removed as well. Only the route's pointer is reset; the employee stays on the staff list.
void ClearSlotsHolding(PBRoute& route, const PBViewEmployee& employee) {
    for (PBViewEmployee** slot : {&route.pilot, &route.hostress, &route.pilot2, &route.hostress2})
        if (*slot == &employee) *slot = nullptr;
}

// Compares addresses only and never reads through the pointer, so a slot can be tested here before
// anything uses what it points to.
bool IsListed(const PBViewCompany& company, const PBViewEmployee* employee) {
    return std::any_of(company.allEmployees.begin(), company.allEmployees.end(),
                       [employee](const auto& listed) { return listed.get() == employee; });
}

// The job of a character for crew-change requests: its people row, else its employee
// record; -1 when neither is known.
int32_t JobOf(const PBViewCompany& company, int32_t characterId) {
    if (const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(characterId)) return person->type;
    if (const PBViewEmployee* employee = company.FindEmployee(characterId)) return employee->type;
    return -1;
}

}  // namespace

// ---- new game -----------------------------------------------------------------------------

bool CompanyController::ApplyNewCharacter(int32_t mana, int64_t cash) {
    // Both amounts are checked before anything is written, so a refused call changes nothing. Zero
    // is accepted for either.
    if (mana < 0 || cash < 0) return false;
    user_->mana = mana;
    Company().SetCash(cash);
    Company().debt = 0;
    return true;
}

void CompanyController::StartNewGame() {
    // A new game writes over slot 0 (and the backup) as soon as it places its first
    // objects; whatever was there is copied aside first, so no save is ever lost.
    if (!CompanyServices::Saves().KeepSlotAside(kCurrentSlot))
        engine::Log::Error(services::TextUtil::Format(kSlotNotKept, {kCurrentSlot}));

    // The new user and company must be installed with SetUser before the code below runs, since
    // user_ and Company() are what every later step works on.
    auto user = std::make_unique<PBViewUser>();
    user->myCompany = std::make_unique<PBViewCompany>();
    user->baseCity = std::string(companykeys::kHomeCityName);
    SetUser(std::move(user));
    SetGameTime(std::make_unique<GameTime>());
    // Game minute 0 lies at the start hour (03:00) and a new game shows 03:30: the record
    // starts at the minutes between them, so a reload rebuilds the time that was shown.
    gameTime_->gameMinutes = (kNewGameHour - GameTime::gameStartHour) * 60 + kNewGameMinute;

    services::Localization& texts = services::Localization::Shared();
    // The language choice of an earlier game is not carried over: the stored preference and the
    // current language both go back to the default.
    engine::Preferences::Instance().SetInt(std::string(services::Localization::kLanguagePreferenceKey),
                                           texts.DefaultLanguage());
    texts.SetCurrentLanguage(texts.DefaultLanguage());

    // These references point into the user installed above and hold only as long as SetUser is not
    // called again during this method.
    PBViewUser& player = *user_;
    PBViewCompany& company = Company();
    company.SetCash(kNewGameCash);
    company.energy = kNewGameEnergy;
    player.mana = 0;
    company.debt = 0;
    player.accelerationPowerLeft = static_cast<float>(config::BalanceTables::AccelPowerMax);

    ICompanyGame& game = CompanyServices::Game();
    // Without the guide there is nothing to open the features step by step, so every flag is set
    // at once. With the guide they wait for ApplyUnlocks.
    player.bGuideEnabled = game.IsGuideEnabled();
    if (!player.bGuideEnabled)
        for (int32_t kind : kUnlockKinds) *UnlockFlag(player, kind) = true;

    ResetDailyTasks();
    ClearCommercialTasks1();
    ClearCommercialTasks2();

    // Both flags are placeholders until the game has switched its sound and music on; further down
    // they are read back from the game, so the record shows the state that really applies.
    player.bSoundOn = false;
    player.bMusicOn = false;
    services::TextUtil::SplitVersion(game.AppVersion(), player.saveSlotMainVersion, player.saveSlotSubVersion,
                                     player.saveSlotMinorVersion);

    // One reading of the time feeds the sign-in, last-check and new-game dates, so the three
    // cannot fall on different days when a game is started around midnight.
    const engine::DateTime now(NowTicks());
    player.signInYear = player.lastCheckYear = player.newGameYear = now.Year();
    player.signInMonth = player.lastCheckMonth = player.newGameMonth = now.Month();
    player.signInDay = player.lastCheckDay = player.newGameDay = now.Day();
    player.tigerMachineTickets = 1;
    player.signInDays = 1;
    player.bNewSaveFirstDay = true;

    game.TurnOnSoundAndMusic();
    config::BalanceTables::energyModeDefault = false;
    config::BalanceTables::showRightButtons = true;
    player.bMusicOn = game.IsMusicOn();
    player.bSoundOn = game.IsSoundOn();
    player.bEnegryMode = false;

    // The clock may be absent. The calendar is reset first, then set again with its own fresh date
    // and day count, so that only the hour and minute change, to 03:30.
    if (clock_ != nullptr) {
        clock_->ResetCalendar();
        clock_->SetCalendar(clock_->Year(), clock_->Month(), clock_->Day(), clock_->DayCount(), kNewGameHour,
                            kNewGameMinute);
    }

    // The cash, date and clock values above are in place before the first objects are. What is
    // assigned after this call reaches the save through SaveUser at the end.
    PlaceInitialObjects();

    player.timesLeftForAdv2Mana = config::BalanceTables::AdManaTimes();
    player.timesLeftForAdv2Money = config::BalanceTables::AdMoneyTimes();
    player.timesLeftForAdv2RaisePrice = config::BalanceTables::AdRaisePriceTimes;
    player.timesLeftForAdv2SaveTimeCard = config::BalanceTables::AdSaveTimeCardTimes;
    player.timesLeftForAdv2RecoverFatigue = kFatigueAdverts;
    player.timeslLeftForAdv2Recruit0 = kRecruitAdverts[0];
    player.timeslLeftForAdv2Recruit1 = kRecruitAdverts[1];
    player.timeslLeftForAdv2Recruit2 = kRecruitAdverts[2];
    player.bTodayFreeManaGot = false;
    player.timesLeftForAdv2SpeedUpFoodProduction = config::BalanceTables::AdSpeedUpFoodTimes;

    StartNewRoute(config::ids::kFirstRoute);
    company.TryLevelUp();

    // Replaces whatever the storage held with fresh slots, then opens the first ones. The number
    // of open slots must not exceed the number of slots, because the loop indexes without a check.
    company.foodStorage.assign(config::BalanceTables::FoodStorageSlots, FoodStorageSlot{});
    for (int32_t i = 0; i < config::BalanceTables::FoodStorageOpenSlots; ++i) company.foodStorage[i].unlocked = true;

    player.PushDailyInfo();
    BuyKitchenLine(0, false);
    // Runs after TryLevelUp, so the flags fit the level the company has reached by now.
    ApplyUnlocks();
    BuildCharacterOffers();
    // Saving comes last so that the stored game includes the first route, the kitchen line, the
    // unlocks and the advert allowances.
    ModelServices::Saves().SaveUser();
}

// ---- load repair ------------------------------------------------------------------------------

void CompanyController::RepairLoadedGame() {
    // The unlock flags come first because later steps depend on them: RepairKitchenLines does
    // nothing while bFood is false.
    ApplyUnlocks();
    user_->RepairAfterLoad();
    BuildCharacterOffers();

    PBViewCompany& company = Company();
    // The test is a negated "at least", so a value that compares false with everything, such as a
    // floating-point NaN, is raised to the minimum too and not only one that is too low.
    if (!(company.energyRecoveryPerHour >= PBViewCompany::kMinEnergyRecovery))
        company.energyRecoveryPerHour = PBViewCompany::kMinEnergyRecovery;

    // The crews are settled before the income is summed, so the sum is taken over routes whose
    // slots and employees agree.
    RepairCrews();
    SumRouteIncome();

    // The three lists run in parallel: one index means the same review in each. They are cleared
    // together so that repairing a second loaded game does not append to the first.
    newReviewIds.clear();
    newReviewRouteIds.clear();
    newReviewPassengerIds.clear();
    for (const auto& route : company.allRoutes) {
        for (size_t i = 0; i < route->reviews.size(); ++i) {
            newReviewIds.push_back(route->reviews[i]);
            newReviewRouteIds.push_back(route->type);
            // A passenger list shorter than the review list is filled up with 0. With three
            // reviews and two passengers, the third review gets passenger 0 and the lists stay
            // equally long.
            newReviewPassengerIds.push_back(i < route->reviewPassenger.size() ? route->reviewPassenger[i] : 0);
        }
    }

    RepairTimers();
    RepairCrewChangeRequests();

    auto shops = company.allObjects.find(config::ids::kFirstShop);
    // try_emplace adds the queue places only to a shop that has none; a shop that already has them
    // keeps its level.
    if (shops != company.allObjects.end())
        for (auto& shop : shops->second) shop->children.try_emplace(config::ids::kQueuePlaces, config::ids::kShopQueuePlacesLevel);

    RefreshSignInRewards(false);
    RepairKitchenLines();
}

// Brings two records into agreement: the route an employee names and the slots in which routes
// hold that employee. The first pass checks the employees' claims, the second checks each slot and
// lets it settle open claims, and the third drops claims that no slot backs. The order matters,
// because the second pass relies on the claims left by the first.
void CompanyController::RepairCrews() {
    PBViewCompany& company = Company();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();

    for (auto& employee : company.allEmployees) {
        // A maximum of 0 means the mood was never filled in. Both values are taken from the people
        // row, so the employee starts fully rested; without a row they stay as they are.
        if (employee->maxMood == 0) {
            if (const config::PeopleConfig* person = db.GetPerson(employee->characterId))
                employee->maxMood = employee->curMood = person->stemina;
        }
        PBRoute* own = FindRoute(employee->routeId);
        // The claim is given up but the slots are not touched. An employee who names route 5 and
        // sits only in a slot of route 7 gets 0 here, and the second pass then makes it 7.
        if (own != nullptr && !HoldsForJob(*own, *employee)) {
            employee->routeId = kNoRoute;
            own = nullptr;
        }
        if (own == nullptr) continue;
        // The claim is confirmed, so that route keeps the employee and all others let go.
        for (auto& route : company.allRoutes)
            if (route.get() != own) ClearSlotsHolding(*route, *employee);
    }

    for (auto& route : company.allRoutes) {
        if (route->cityWeather == 0) route->PickWeather();
        // Each entry holds the address of the slot, so the loop can empty the route's own pointer,
        // and whether that slot needs a pilot.
        const std::pair<PBViewEmployee**, bool> slots[] = {
            {&route->pilot, true}, {&route->hostress, false}, {&route->pilot2, true}, {&route->hostress2, false}};
        for (const auto& [slot, pilotSlot] : slots) {
            if (*slot == nullptr) continue;
            // Crew members belong to the staff list; one that is not there cannot fly.
            if (!IsListed(company, *slot)) {
                engine::Log::Warning(services::TextUtil::Format(kSlotNotInList, {route->type}));
                *slot = nullptr;
                continue;
            }
            // The employee may be read only from here on, after the list check above has shown
            // that the pointer belongs to a listed employee.
            PBViewEmployee& member = **slot;
            // A slot of the wrong job is emptied without changing the employee's claim; if no
            // other slot backs the claim, the last pass resets it.
            if (IsPilot(member) != pilotSlot) {
                *slot = nullptr;
                continue;
            }
            // A claim on no route, or on a route the company does not own, gives way to
            // the slot that holds the employee.
            if (member.routeId == kNoRoute || FindRoute(member.routeId) == nullptr) member.routeId = route->type;
            // Held by two routes: the one the employee names keeps them.
            if (member.routeId != route->type) *slot = nullptr;
        }
        // Index 1 selects the second crew. It goes back to 0 only when both second slots are
        // empty; with one of them filled the choice stands.
        if (route->pilot2 == nullptr && route->hostress2 == nullptr && route->currentCrewIdx == 1)
            route->currentCrewIdx = 0;
    }

    // An employee who names a route that does not hold them works on no route.
    for (auto& employee : company.allEmployees) {
        if (employee->routeId == kNoRoute) continue;
        // The slots may have been emptied since the first pass, so each claim is tested again
        // against their final state.
        const PBRoute* own = FindRoute(employee->routeId);
        if (own == nullptr || !HoldsForJob(*own, *employee)) employee->routeId = kNoRoute;
    }
}

void CompanyController::RepairTimers() {
    PBViewUser& player = *user_;
    PBViewCompany& company = Company();
    // A single reading of the time is shared by all timers, so that their start points fit
    // together.
    const int64_t now = NowTicks();
    if (player.timesLeftForAdv2Mana < 1) player.lastRewardAd4DiamondPlayTick = now - kTicksPerMinute;
    // A missing play time is set one minute back, so the elapsed time reads as 60 seconds and not
    // as the span since tick 0.
    if (player.lastRewardAd4MoneyPlayTick < 1) player.lastRewardAd4MoneyPlayTick = now - kTicksPerMinute;

    // Starting the cool-down exactly its own length ago means that it has just run out: elapsed
    // and total seconds are equal, so nothing is left to wait for.
    const int64_t coolDownStart = now - kTrainingCoolDownSeconds * engine::DateTime::kTicksPerSecond;
    // Applies only when no plays are left and no start was recorded. A cool-down that is already
    // running has a start tick and is left alone.
    if (company.trainBook1GameTimes < 1 && company.trainBook1GameCoolDownStartTick == 0) {
        company.trainBook1GameCoolDownStartTick = coolDownStart;
        company.trainBook1GameCoolDownSeconds = kTrainingCoolDownSeconds;
    }
    if (company.trainBook2GameTimes < 1 && company.trainBook2GameCoolDownStartTick == 0) {
        company.trainBook2GameCoolDownStartTick = coolDownStart;
        company.trainBook2GameCoolDownSeconds = kTrainingCoolDownSeconds;
    }
    // A research or route job with an id but no start tick has no point to count from; a total of
    // 0 seconds leaves it no time to run.
    if (company.newFoodId > 0 && company.newFoodStartTick == 0) company.newFoodTotalSeconds = 0;
    if (company.newRouteId > 0 && company.newRouteStartTick == 0) company.newRouteTotalSeconds = 0;
}

// Marks first and removes afterwards, so the indexes stay valid while requests are compared with
// each other.
void CompanyController::RepairCrewChangeRequests() {
    PBViewCompany& company = Company();
    std::vector<CrewChangeInfo>& requests = company.crewChangeInfo;
    std::vector<bool> drop(requests.size(), false);
    for (size_t i = 0; i < requests.size(); ++i) {
        const CrewChangeInfo& a = requests[i];
        // Only requests that name a route can compete for a slot. Those with route 0 are judged in
        // the second loop.
        if (a.routeType < 1) continue;
        const int32_t job = JobOf(company, a.characterId);
        if (job < 0) continue;
        for (size_t j = i + 1; j < requests.size(); ++j) {
            const CrewChangeInfo& b = requests[j];
            // Two requests conflict when different characters of one job want the same route and
            // crew. Pilots A and B both asking for route 3, crew 0 are both dropped, while an
            // attendant asking for the same crew stays. A repeated request for one character is no
            // conflict.
            if (b.characterId == a.characterId || b.routeType != a.routeType || b.crewIdx != a.crewIdx) continue;
            if (JobOf(company, b.characterId) != job) continue;
            // Requests competing for one slot all go.
            drop[i] = true;
            drop[j] = true;
        }
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        const CrewChangeInfo& request = requests[i];
        // A request without a route is dropped when its character is not on the staff. An id below
        // 1 names no character and is not tested.
        if (request.routeType == 0 && request.characterId >= 1 && FindEmployee(request.characterId) == nullptr)
            drop[i] = true;
    }
    // The predicate ignores its argument and walks the marks in step with the elements. The
    // counter is captured by reference, so it goes on counting even if the algorithm copies the
    // predicate.
    size_t index = 0;
    std::erase_if(requests, [&](const CrewChangeInfo&) { return drop[index++]; });
}

void CompanyController::RepairKitchenLines() {
    // A line at level 0 (a save from before lines had levels) becomes a level-1 line at
    // no cost; every other line keeps its level, food and produce.
    if (!user_->bFood) return;
    for (KitchenLine& line : Company().kitchenLines)
        if (line.level < 1) line.level = 1;
}

// ---- unlocks and level-up ------------------------------------------------------------------------

void CompanyController::ApplyUnlocks() {
    // Flags are only ever set here, never cleared, so the method can be repeated at new game, load
    // and level-up without taking back a feature. A row for level 3 applies from level 3 on, not
    // from 4.
    const int32_t level = Company().currentLevel;
    for (const config::UnlockConfig* unlock : config::ConfigDatabase::Shared().unlocks()) {
        if (unlock == nullptr || unlock->level > level) continue;
        if (bool* flag = UnlockFlag(*user_, unlock->unlockKind)) *flag = true;
    }
}

void CompanyController::OnCompanyLevelUp() {
    // Level 1 is where a company begins, so reaching it is not announced.
    if (Company().currentLevel <= 1) return;
    // The flags are set before the interface is refreshed, so the buttons can show what this level
    // has just opened.
    ApplyUnlocks();
    ICompanyUi& ui = CompanyServices::Ui();
    ui.MarkCompanyLevelUp();
    // An open level frame is reset in place. A closed one is opened only in the scene state; in
    // other states the level-up is just marked.
    if (ui.IsCompanyLevelFrameOpen()) ui.ResetCompanyLevelPage();
    else if (CompanyServices::Game().CurrentStateId() == core::StateIds::kScene) ui.OpenCompanyLevelFrame();

    ui.RefreshResourceBar();
    ui.RefreshHudButtons();
    if (ModelServices::Scene().Exists()) ModelServices::Scene().OnCompanyLevelUp();
    RebuildMainTasks();
}

void CompanyController::BuildCharacterOffers() {
    characterOffers.clear();
    const auto& characters = config::ids::kOfferCharacters;
    for (size_t day = 0; day < characters.size(); ++day) {
        CharacterOffer offer;
        offer.startDay = static_cast<int32_t>(day);
        // The index in the character list is the start day. The first offer lasts two days and so
        // covers days 0 and 1, overlapping the second offer, which starts on day 1; from there on
        // each day has its own offer.
        offer.durationDays = day == 0 ? 2 : 1;
        offer.text = std::string(companykeys::kCharacterOfferText);
        offer.characterId = characters[day];
        characterOffers.push_back(std::move(offer));
    }
}

}  // namespace model
