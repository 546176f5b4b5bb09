#pragma once
// The company controller: the one game-logic object that holds the running game (the
// player record with its company, the passengers in the airport and the game clock
// record) and advances it. The game clock drives it (a tick each real second, the
// kitchen steps, game minutes, hours and days); screens, the airport scene, the login
// flow and the server replies reach it as controller 10 of the registry and call its
// operations. Every coin passes through EarnCash / SpendCash, which book it by reason.
//
// The class is split by topic over several files: CompanyController.cpp (records,
// notifications, lookups, clock hooks), CompanyCash.cpp, CompanyTimedJobs.cpp,
// CompanyKitchen.cpp, CompanyRoutes.cpp, CompanyNewGame.cpp, CompanyDays.cpp,
// CompanyTasks.cpp, CompanyStaff.cpp, CompanyReviews.cpp, CompanyRewards.cpp,
// CompanyOffline.cpp and CompanySession.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/SharedRecords.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/company/ControllerRegistry.h"
#include "model/company/Kitchen.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "services/clock/ClockHooks.h"

namespace config {
struct MainTaskConfig;
struct PeopleConfig;
struct RouteConfig;
}

namespace model {

// One of the two timed events (the task-ticket board and the flip board), as the
// server's event-info reply describes it.
struct CommercialEventInfo {
    int32_t eventIndex = 0;
    int32_t subType = 0;
    int32_t tickets = 0;
    int32_t available = 0;
    int32_t used = 0;
    int32_t stage = 0;
    int64_t startSeconds = 0;
    int64_t endSeconds = 0;
};

// The two timed events by their `eventIndex`.
struct CommersialEventIds {
    static constexpr int32_t CrewTaskEvent = 1;
    static constexpr int32_t FlipBoardEvent = 2;
};

// What the flip board's line rule found after a card turned: the row and the column
// (0..4, -1 for none) whose bonus card it marked face up, and how many bonus cards are
// face up now.
struct CardBoardLines {
    int32_t row = -1;
    int32_t column = -1;
    int32_t faceUpBonusCards = 0;
};

class CompanyController : public ControllerBase, public services::ClockCompany, public ICompanyHooks {
public:
    // One day of the seven-day sign-in table.
    struct SignInReward {
        config::RewardItem reward;
        int32_t dayIndex = 0;  // 0..6
        bool isCurrent = false;  // the day that can be claimed next
        bool isClaimed = false;
    };
    // A timed offer of a character, open from `startDay` days after the new-game date
    // for `durationDays` days.
    struct CharacterOffer {
        int32_t startDay = 0;
        int32_t durationDays = 0;
        std::string text;
        int32_t characterId = 0;
    };
    // A server save slot as the login state lists it.
    struct SaveSlotInfo {
        int32_t idx = 0;
        std::string name;
        int32_t mana = 0;
        int32_t coin = 0;
        std::string charId;
    };
    using OnDataChangeServerBack = std::function<void()>;

    // Speed-up kinds of the speed-up dialog.
    static constexpr int32_t kSpeedUpNewRoute = 1;
    static constexpr int32_t kSpeedUpFoodResearch = 2;
    static constexpr int32_t kSpeedUpRepair = 3;
    static constexpr int32_t kSpeedUpTraining = 4;

    static constexpr int32_t kRaisePriceSeconds = 300;
    static constexpr int32_t kFoodSpeedUpSeconds = 300;
    static constexpr float kAccelerationPowerGain = 0.01f;
    static constexpr int32_t kNewGameCash = 1000;
    static constexpr int32_t kNewGameEnergy = 40;
    static constexpr int32_t kSignInDays = 7;
    static constexpr int32_t kTrainingCoolDownSeconds = 600;

    explicit CompanyController(int32_t controllerId = ControllerRegistry::kCompanyControllerId);
    ~CompanyController() override;
    CompanyController(const CompanyController&) = delete;
    CompanyController& operator=(const CompanyController&) = delete;

    // ---- live records ------------------------------------------------------------------
    PBViewUser& User() { return *user_; }
    const PBViewUser& User() const { return *user_; }
    PBViewCompany& Company() { return *user_->myCompany; }
    const PBViewCompany& Company() const { return *user_->myCompany; }
    PBPassengers& Passengers() { return *passengers_; }
    const PBPassengers& Passengers() const { return *passengers_; }
    // Null until a new game or a load sets it.
    GameTime* GetGameTime() const { return gameTime_.get(); }
    // Replace the records (a load, a cloud save, a new game). A player record without a
    // company gets an empty one; null is ignored.
    void SetUser(std::unique_ptr<PBViewUser> user);
    void SetPassengers(std::unique_ptr<PBPassengers> passengers);
    void SetGameTime(std::unique_ptr<GameTime> gameTime);
    // The clock that drives the controller; the registry attaches it.
    void AttachClock(services::GameClock* clock) { clock_ = clock; }
    services::GameClock* DrivingClock() const { return clock_; }

    // ---- session state -----------------------------------------------------------------
    std::string charId;
    engine::DateTime checkTime;
    int32_t offlineCoins = 0;
    int32_t offlineMinutes = 0;
    bool recruitScreenVisited = false;
    std::optional<std::vector<CommercialEventInfo>> commercialEvents;
    int32_t pendingDiamondCost = 0;
    int32_t pendingShortfall = 0;
    std::string energyRecoverText;
    int32_t speedUpKind = 0;
    std::vector<config::MailMessage> mails;
    std::vector<int32_t> newReviewIds;
    std::vector<int32_t> newReviewRouteIds;
    std::vector<int32_t> newReviewPassengerIds;
    // In the order the tasks were added: a check marks the last one found complete.
    engine::OrderedMap<int32_t, bool> mainTaskDone;
    std::vector<const config::MainTaskConfig*> currentMainTasks;
    int32_t routeIncomeSum = 0;
    std::vector<SignInReward> signInRewards;
    std::vector<CharacterOffer> characterOffers;
    std::vector<SaveSlotInfo> saveSlots;

    // ---- one-shot data-change notification ---------------------------------------------
    // Adds a handler for the next balance store; the token removes it (0 for an empty
    // handler).
    int32_t AddDataChanged(OnDataChangeServerBack handler);
    void RemoveDataChanged(int32_t token);
    // Runs the handlers present now, once, in subscription order, then drops them. A
    // handler added while they run waits for the next call.
    void RaiseDataChanged();
    void ClearDataChanged();
    size_t DataChangedCount() const { return dataChanged_.size(); }

    // ---- lookups -----------------------------------------------------------------------
    PBRoute* FindRoute(int32_t routeType) const { return Company().FindRoute(routeType); }
    PBViewEmployee* FindEmployee(int32_t characterId) const { return Company().FindEmployee(characterId); }
    bool IsCharacterEmployed(int32_t characterId) const { return FindEmployee(characterId) != nullptr; }
    // The real date and time on entering the scene; runs the real-day reset.
    void SetCheckTime(engine::DateTime now);

    // ---- clock hooks (services::ClockCompany) ----------------------------------------
    void OnSecondTick(int32_t seconds) override;
    void OnProductionTick(float step) override { OnKitchenTick(step); }
    void OnRealMinuteTick() override {}
    void OnGameMinuteStep() override { OnGameMinute(); }
    void OnGameHourStep() override { OnGameHour(); }
    void OnGameDayStep() override { OnNewGameDay(); }
    void OnOfflineBenefit(int32_t seconds) override { OnOfflineTime(seconds); }
    int32_t ClockRecordMinutes() const override;
    int64_t ClockRecordLocalTicks() const override;
    void StoreClockMinute(int32_t addedMinutes, int64_t localTicks) override;
    int32_t GameStartHour() const override { return GameTime::gameStartHour; }
    int64_t OfflineBenefitMark() const override { return user_->tickNotGetOfflineBenifit; }
    void SetOfflineBenefitMark(int64_t milliseconds) override { user_->tickNotGetOfflineBenifit = milliseconds; }

    // The game clock's current time, as ticks, and whole seconds since a stored tick
    // count (truncated, held within 32 bits).
    int64_t NowTicks() const;
    int32_t ElapsedSecondsSince(int64_t startTicks) const;

    // ---- cash, diamonds and debt (CompanyCash.cpp) --------------------------------------
    // The balance is 64-bit; the 32-bit results below are clamped, never wrapped.
    void EarnCash(int32_t amount, int32_t reason);
    // Books the amount and takes it; with `allowDebt` a short balance is taken to 0 and
    // the rest becomes debt. Returns what was taken. Without the debt flag the balance
    // may go below zero: callers check CanAfford first.
    int32_t SpendCash(int32_t amount, int32_t reason, bool allowDebt);
    void SpendCashNoDebt(int32_t amount, int32_t reason);
    // True when the cash covers the amount; otherwise offers coins for an advert.
    bool CanAfford(int32_t amount);
    int32_t GetRouteIncomePotential() const;
    int32_t GetAdvertCoinReward() const;
    int32_t GetOfflineIncomePerMinute() const;
    void OfferAdvertForCoins();
    void PlayCoinAdvert();
    void OfferAdvertForFatigue();
    void RequestFatigueAdvert();
    void ShowAdvertForManaDialog();
    bool HasDiamonds(int32_t amount);
    void SpendDiamonds(int32_t amount);
    void TakeDiamondsLocally(int32_t amount);
    void AddDiamonds(int32_t delta, int32_t reason);
    // A grant of diamonds the server books (sign-in days and other rewards): stored at
    // once, as the game's diamond changes are; a negative amount is refused with a toast.
    void GrantDiamonds(int32_t amount, int32_t reason);
    // Store a new balance: refresh the resource bar, raise dataChanged, save.
    void StoreMana(int32_t mana);
    void StoreCash(int64_t cash);
    void StoreCashAndMana(int64_t cash, int32_t mana);
    // The resource bar, when the airport scene or the world map is current.
    void RefreshResourceBarIfOnMap();

    // ---- timed jobs (CompanyTimedJobs.cpp) ----------------------------------------------
    bool IsNewRouteReady() const;
    bool IsFoodResearchReady() const;
    bool IsRouteRepairDone() const;
    bool IsTrainGame1Ready() const;
    bool IsTrainGame2Ready() const;
    bool IsRaisePriceOver() const;
    bool IsFoodSpeedUpOver() const;
    void CompleteNewRoute();
    void CompleteFoodResearch();
    void CompleteRouteRepair();
    void RefillTrainGame1();
    void RefillTrainGame2();
    void EndRaisePrice();
    void EndFoodSpeedUp();
    void StartNewRoute(int32_t routeConfigId);
    bool StartFoodResearch(int32_t foodId);
    void StartRaisePrice();
    int32_t RaisePriceSecondsLeft() const;
    // The diamond button of the speed-up dialog, by `speedUpKind`: pays the price of the
    // time left and finishes the job.
    void SpeedUpWithDiamonds();
    void UpdateAccelerationPower();
    // The acceleration power back to its maximum (the HUD's refill advert).
    void RestoreAccelerationPower();
    int32_t GetMaxEnergy() const;
    bool IsEnergyFull() const;
    int32_t GetRegainedEnergy(int32_t& elapsedSeconds) const;
    void AddEnergy(int32_t amount, bool capAtMaximum);
    void UpdateEnergyRecovery();

    // ---- kitchen and food storage (CompanyKitchen.cpp) ---------------------------------
    FoodStorage Storage() { return FoodStorage(Company()); }
    KitchenLineRules Line(KitchenLine& line) { return KitchenLineRules(line, *this); }
    // The production step: every line with a food cooks for `elapsed` production seconds.
    void OnKitchenTick(float elapsed);
    bool AnyKitchenLineReady();
    bool BuyKitchenLine(int32_t foodId, bool checkLevel);
    int32_t GetKitchenLineCount() const { return static_cast<int32_t>(Company().kitchenLines.size()); }
    // Production over an absence: each line with a food adds the units of the seconds,
    // up to its capacity.
    void ApplyOfflineProduction(int32_t seconds);
    KitchenLine* FindKitchenLine(int32_t lineId);
    bool IsFoodResearched(int32_t foodId) const;
    // No research runs and the food comes next in its category (the first of a category
    // has level 1); a city speciality needs a route to its city with an exploration
    // bonus.
    bool CanResearchFood(int32_t foodId) const;
    // The routes serving the food, once for each slot that serves it.
    std::vector<PBRoute*> RoutesUsingFood(int32_t foodId) const;
    // Empties the first unlocked slot of the food and takes the food off every route.
    bool ClearStorageSlot(int32_t foodId);
    // Gathers the unlocked slots at the front (each with its content), then moves the
    // foods forward over the empty ones. True when anything moved.
    bool ArrangeStorage();
    bool UpgradeStorage();
    void SetFoodLowStorage(int32_t value) { Company().foodLowStorage = value; }
    int32_t GetFoodLowStorage() const { return Company().foodLowStorage; }
    void UpgradeStorageGrid();
    bool IsResearchingFood(int32_t foodId) const { return Company().newFoodId == foodId; }
    bool HasFoodResearch() const { return Company().newFoodId > 0; }

    // ---- routes, flights and placed objects (CompanyRoutes.cpp) -------------------------
    // A new flight of the route (not yet added to it), or none without a configuration.
    std::unique_ptr<PBFlight> CreateFlight(PBRoute& route);
    // Adds the flight to the route, tries a level-up, saves and tells the scene.
    void AddFlight(PBRoute& route, std::unique_ptr<PBFlight> flight);
    PBFlight* FindFlight(int32_t flightId) const;
    // Switches the route's flights on or off, flight i by `active[i]` (flights past the
    // list keep their state). False, changing nothing, for a route the company does not
    // own; otherwise true when any flight changed.
    bool SetFlightsActive(PBRoute& route, const std::vector<bool>& active);
    // The first owned route to the city (routes without a configuration are skipped).
    PBRoute* FindRouteByCity(int32_t cityId) const;
    const config::RouteConfig* NextRouteToOpen() const;
    void AddObject(int32_t objectType, int32_t level) override;
    PBContainerObject* FindObject(int32_t objectType, int32_t level) const { return Company().FindObject(objectType, level); }
    void AddRouteToObject(PBContainerObject& object, int32_t routeType);
    void PlaceInitialObjects();
    int32_t GetHighestObjectLevel(int32_t objectType) const { return Company().GetHighestObjectLevel(objectType); }
    PBContainerObject* FindGateObject(int32_t objectType, int32_t routeType) const;
    // The route's level of an item (airplane, seats, entertainment, city item 1 to 4);
    // 0 for any other id.
    static int32_t GetRouteItemLevel(const PBRoute& route, int32_t item);
    bool CanUpgradeRouteItem(const PBRoute& route, int32_t item);
    std::map<int32_t, int32_t> CountRoutesByAirplaneLevel() const;
    void SumRouteIncome();
    // The promotion advert's reward: every route not cold becomes hot.
    void PromoteAllRoutes();
    void OnGameMinute();
    void OnGameHour();

    // ---- upgrades (CompanyUpgrades.cpp) -------------------------------------------------
    // Raises a route part (12001, 12002, 12006) or the count of a city item kind
    // (13001..13004, placed at map `position`), paid when `pay`; true when upgraded.
    bool UpgradeRoutePart(PBRoute& route, int32_t part, int32_t position, bool pay);
    // The free upgrade of a route part (the advert's reward): raised unpaid, and the
    // day's free upgrade marked used. A refused upgrade changes nothing.
    bool FreeUpgradeRoutePart(PBRoute& route, int32_t part);
    // Raises the sub-level of the city item at map `position`; a sub-level of 3 is final.
    bool UpgradeCityItemSubLevel(PBRoute& route, int32_t kind, int32_t itemLevel, int32_t subLevel, int32_t position);
    bool UpgradeObjectChild(PBContainerObject& object, int32_t childType, int32_t level);
    // Builds the object type's next level (one above its highest placed level), paid in
    // cash, as the building list does: the new placed object, or null, changing nothing,
    // when the type is at its top level or the cash is short (the shortage offer is shown
    // then).
    PBContainerObject* BuildNextObjectLevel(int32_t objectType);
    // floor(1.1^index x price): the price of a city item on the route at that position
    // of the company's route list.
    static int32_t CityItemPrice(int32_t routeIndex, int32_t basePrice);

    // ---- new game, load repair and level-up (CompanyNewGame.cpp) -----------------------
    void StartNewGame();
    // The balance of a newly created character: its diamonds and coins, no debt. False,
    // changing nothing, for a negative amount.
    bool ApplyNewCharacter(int32_t mana, int64_t cash);
    void RepairLoadedGame();
    void ApplyUnlocks();
    void OnCompanyLevelUp() override;
    void BuildCharacterOffers();
    int32_t GetCompanyLevel() const { return Company().currentLevel; }
    // The main screen's fold bar as the player left it.
    void SetFoldBarExpanded(bool expanded) { user_->mainUIFoldBarExpanded = expanded; }
    bool IsPastFirstLevel() const { return Company().currentLevel != 1; }

    // ---- days (CompanyDays.cpp) --------------------------------------------------------
    // The game-day rollover (the clock calls it at 01:00 game time).
    void OnNewGameDay();
    // The calendar-day reset of the daily allowances, once per day of `checkTime`.
    void CheckRealDayReset();
    void ResetDailyTasks();
    void ClearCommercialTasks1();
    void ClearCommercialTasks2();

    // ---- staff and crew (CompanyStaff.cpp) ----------------------------------------------
    // Adds the character as a new employee (not saved); false without its configuration
    // or when it is employed already.
    bool HireEmployee(int32_t characterId);
    // Puts the employee into the pilot (attendant) slot of `pair` of the route, or takes
    // it off its route without one; queued for the next game day while it flies or when
    // `queue` (`force`) is set. Always true.
    bool AssignPilot(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool queue);
    bool AssignAttendant(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool force);
    // The same change made now, even while the employee flies (a pick from the staff
    // list, a hire from the route).
    void AssignCrewAtOnce(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool pilot);
    // Dismisses the employee now (true), or queues the dismissal for the next game day
    // while it flies (false).
    bool FireEmployee(PBViewEmployee& employee);
    // The character queued for the pilot (attendant) slot of the route's pair, or 0.
    int32_t GetPendingPilotChange(const PBRoute& route, int32_t pair) const;
    int32_t GetPendingAttendantChange(const PBRoute& route, int32_t pair) const;
    bool HasPendingCrewChange(const PBViewEmployee& employee) const { return Company().HasCrewChange(employee); }
    int32_t GetPendingCrewChangeCharacter(const PBRoute& route, int32_t pair) const {
        return Company().GetCrewChangeCharacter(route, pair);
    }
    static constexpr int32_t kMaxItemCount = 999;
    // Training books of book 1 (pilots) or 2 (attendants), and stamina drinks; both stay
    // within 0 and 999.
    void AddTrainBooks(int32_t amount, int32_t book);
    void AddStaminaDrinks(int32_t amount);
    // True when enough books of the kind are held (or nothing is asked); otherwise a
    // toast and the error sound.
    bool HasTrainBooks(int32_t amount, int32_t book);
    void UseTrainBooks(int32_t amount, int32_t book);
    // One play of a training game of book 1 or 2 is used up: one play fewer, one more
    // done; the last play starts the cool-down (now, kTrainingCoolDownSeconds). Other
    // books change nothing. Nothing is saved here.
    void UseTrainingGamePlay(int32_t book);

    // ---- recruiting (CompanyRecruit.cpp) -------------------------------------------------
    int32_t CountEmployeesOfQuality(int32_t quality) const;
    // A candidate of the job and quality (tier): the scripted one of the first routes
    // unless it is a free draw, else a random one, insisting on a character not yet
    // employed where the rules ask for it. Null only when `refuseWhenAllEmployed` and
    // every such character is employed (or the configuration has none).
    const config::PeopleConfig* PickRecruitCandidate(bool attendant, int32_t quality, bool freeDraw,
                                                     bool refuseWhenAllEmployed);
    // A hire of a character already employed gives energy (kind 0) or training books.
    void CompensateDuplicateHire(int32_t kind, int32_t job);
    // A draw of the recruit kind (0 coins, 1 and 2 diamonds), paid unless `free`; none
    // when it cannot be paid. Hiring the character is the caller's next step.
    const config::PeopleConfig* Recruit(int32_t job, int32_t kind, bool free, bool firstDraw);
    int32_t GetRecruitPrice() const;
    bool HasUnhiredCharacters(int32_t job, int32_t quality) const;
    // One of the day's advert recruits of the option (0 to 2) used, not below 0; any
    // other option changes nothing.
    void UseAdvertRecruit(int32_t option);
    // The time-limited recruiting offer: presented now (its hour starts, not yet used,
    // saved), and used (it never comes again).
    void PresentRecruitOffer(int32_t offerId);
    void MarkRecruitOfferUsed() { user_->discountChanceUsed = true; }
    static int32_t GetAdvertTrainingPlays();

    // ---- passenger reviews (CompanyReviews.cpp) -----------------------------------------
    // Up to three reviews of a flight that starts its return leg.
    void GenerateReviews(PBRoute& route, PBFlight& flight) override;
    int32_t PickReviewAspect(const PBRoute& route, bool above) const;
    static int32_t GetAspectLevel(const PBRoute& route, int32_t aspect);
    static constexpr int32_t kMaxReviewsPerFlight = 3;

    // ---- currencies, items, energy and rewards (CompanyRewards.cpp) ---------------------
    // The balance the server confirmed (no data-changed notification).
    void ApplyConfirmedBalance(int32_t mana, int64_t cash, int32_t debt);
    void ExchangeDiamondsForCash(int32_t diamonds, int32_t cash, int32_t debt);
    void CoverShortfallWithDiamonds();
    void AddSkipAdTickets(int32_t count);
    // The coin advert was watched: one fewer today (not below 0), and its minute starts.
    void UseMoneyAdvert();
    void UseStaminaDrinks(int32_t count);
    void AddTimeCard();
    void AddRemoteDice(int32_t count);
    // False (with a toast, nothing changed) when the energy is short.
    bool SpendEnergy(int32_t amount);
    void RefillEnergy() { Company().energy = GetMaxEnergy(); }
    bool HasEnergy() const { return Company().energy > 0; }
    // The diamonds of today's advert milestones (3, 6 and 10 adverts).
    static int32_t AdvertMilestoneMana(int32_t advertsToday);
    void ClaimAdvertMilestoneMana();
    // The free diamonds of the day, else the diamond advert.
    void ClaimFreeMana();
    void OnAdvertManaGranted();
    bool HasSignInRewardToClaim() const;
    bool HasUnclaimedSignInDay() const;
    const CommercialEventInfo* FindTimedEvent(int32_t eventIndex) const;
    CommercialEventInfo* FindTimedEvent(int32_t eventIndex);
    bool HasTimedEvents() const { return commercialEvents.has_value(); }
    void MarkTimedEventTaskDone(int32_t taskId);

    // ---- timed events (CompanyTimedEvents.cpp) -----------------------------------------
    // The board's shape: 6 x 6 entries, main cards in rows and columns 0..4, a row's
    // bonus card in column 5, a column's in row 5.
    static constexpr int32_t kCardBoardSide = 6;
    static constexpr int32_t kCardBoardLines = 5;
    static constexpr int32_t kCardMainValues = 3;   // main cards draw values 0..2
    static constexpr int32_t kCardValueCount = 6;   // bonus cards draw 3..5
    static bool IsBonusCard(int32_t index);
    // The server's event list replaces the held one.
    void ReplaceTimedEvents(std::vector<CommercialEventInfo> events);
    // The server's counters of one event; an event not in the list is skipped.
    void ApplyTimedEventTickets(int32_t eventIndex, int32_t tickets);
    void ApplyTimedEventCounters(int32_t eventIndex, int32_t available, int32_t used, int32_t stage);
    // Local counter changes, made before the server hears of them; false (nothing
    // changed) without a record of the event.
    bool AddTimedEventTickets(int32_t eventIndex, int32_t delta);
    bool AddLotteryTickets(int32_t delta);
    // One flip ticket used: false, nothing changed, when none is left.
    bool UseLotteryTicket();
    bool SetMilestonesClaimed(int32_t claimed);
    // A record's `subType` that differs from the player's stored one starts a new
    // edition: the event's done-task list is cleared, the subtype stored and, for the
    // flip board, a new board dealt. True when it did (the caller saves).
    bool BeginTimedEventEdition(int32_t eventIndex, int32_t subType, engine::Random& random);
    // Deals the flip board: every card face down, main values from [0, 3), bonus values
    // from [3, 6).
    void DealCardBoard(engine::Random& random);
    // The card's face-up flag; false for an index outside the board.
    bool IsCardFaceUp(int32_t index) const;
    // Turns a face-down main card face up: the flip's pick among the face-down main
    // cards with `random`; -1 when none is face down.
    int32_t TurnRandomCardFaceUp(engine::Random& random);
    // The line rule: the highest complete row whose bonus card is down, and likewise a
    // column, get their bonus cards marked face up.
    CardBoardLines MarkCompletedLines();
    void PickCityFoodDemand(int32_t& foodId, int32_t& amount) const;
    int32_t RouteIncomeSum(bool base) const;
    int32_t MiniGameMoneyReward(int32_t multiplier) const;
    int32_t RandomMoneyReward() const;
    bool AnyEmployeeTired() const;

    // ---- offline income, advert offers and speed-ups (CompanyOffline.cpp) --------------
    static constexpr int32_t kOfflineMinutesCap = 120;
    static constexpr int32_t kOfflineMinimumMinutes = 5;
    static constexpr int32_t kOfflineMinimumCoins = 100;
    static constexpr int32_t kOfflineTripleBelow = 4000;
    static constexpr int32_t kAdvertGapSeconds = 60;
    static constexpr int32_t kSpeedUpSeconds = 1800;
    // Time spent away: the kitchen catches up, the acceleration power refills, and an
    // offline-income offer opens when it is worth it.
    void OnOfflineTime(int32_t seconds);
    void ShowOfflineIncomeDialog();
    void CollectOfflineIncome();
    void RequestOfflineDoubleAdvert();
    void CollectOfflineIncomeDoubled();
    // At least a whole minute since the last advert of the kind (diamonds, gift box or
    // coins; any other kind is always ready).
    bool IsAdvertReady(std::string_view kind) const;
    std::string AdvertCooldownText(std::string_view kind) const;
    void ShowAdv2SaveTimeCardDlg();
    void ShowPromotionAdvertDialog();
    void RecoverAllStaffByAdvert();
    void ShowSpeedUpDialog(int32_t kind);
    void UseTimeCardOrAdvert();
    void ApplySpeedUp();
    void SpeedUpFoodProductionByAdvert();
    int32_t FoodSpeedUpSecondsLeft() const;
    bool IsFoodSpeedUpRunning() const { return Company().speedUPFoodProductionStartTick > 0; }
    bool IsRaisePriceRunning() const { return Company().raisePriceStartTick > 0; }

    // ---- server session: parameter tables (CompanySession.cpp) --------------------------
    // The 23 parameter names the server fills, in their fixed order.
    static constexpr size_t kServerParamCount = 23;
    static const std::array<std::string_view, kServerParamCount>& ServerParamNames();
    // Replaces the table from the reply's parameter object; a missing object (null, or
    // not an object) leaves the table as it was and gives false. A name missing from the
    // object, or holding something else than a number, reads as 0.
    bool ReplaceFloatParams(const engine::Json* params);
    bool ReplaceIntParams(const engine::Json* params);
    const std::map<std::string, float, std::less<>>& FloatParams() const { return floatParams_; }
    const std::map<std::string, int32_t, std::less<>>& IntParams() const { return intParams_; }

    // ---- tasks, sign-in and celebrations (CompanyTasks.cpp) ----------------------------
    void BuildSignInRewards();
    // Claimed flags from the days claimed; with `markCurrent` the first unclaimed day
    // becomes the current one.
    void RefreshSignInRewards(bool markCurrent);
    // The progress a main task measures (see the condition kinds), and the daily-counter
    // kinds 501 to 506.
    int32_t GetMainTaskProgress(const config::MainTaskConfig& task) const;
    bool IsMainTaskComplete(const config::MainTaskConfig& task) const;
    int32_t GetDailyCounterProgress(const config::MainTaskConfig& task) const;
    bool IsDailyCounterTaskComplete(const config::MainTaskConfig& task) const;
    // Offers the qualifying tasks and shows the first three in the main-task order.
    void RebuildMainTasks();
    // After crew, route and food changes: marks a task on offer that is now complete.
    void CheckMainTasks();
    void ClaimMainTaskReward(const config::MainTaskConfig& task);
    void GrantAccumulatedTaskReward();
    static constexpr int32_t kMainTaskBonusEvery = 10;
    // The first offer open now whose character is not employed, or null.
    const CharacterOffer* GetOpenCharacterOffer() const;
    void RemoveMail(const config::MailMessage* mail);
    // ---- the mailbox (CompanyTasks.cpp) ----
    // The server's list replaces the mails, sorted unread first, then newest first.
    void ReplaceMails(std::vector<config::MailMessage> list);
    config::MailMessage* FindMail(int32_t mailId);
    void MarkMailRead(int32_t mailId);
    // Grants the attachments of the mail (coins and diamonds with their fly-ins; other
    // kinds give nothing here), marks them collected and saves. A mail already collected,
    // or one no longer listed, grants nothing: false.
    bool CollectMailAttachments(int32_t mailId);
    static constexpr int32_t kMailCollected = 2;
    // Today's adverts reached the tier's limit (3, 6 or 10).
    bool IsAdvertLimitReached(int32_t tier) const;
    void OnNewRouteCelebrated();
    void OnFoodResearchCelebrated();
    void PlaySaveTimeCardAdvert();

    // ---- registry ------------------------------------------------------------------------
    void OnRegistered(services::GameClock* clock) override;
    void OnUnregistered() override;

private:
    struct DataChangedHandler {
        int32_t token;
        OnDataChangeServerBack handler;
    };

    // A dialog action that runs `method` on this controller, or nothing once the
    // controller is gone (the dialog may outlive a logout).
    std::function<void()> Later(void (CompanyController::*method)());
    void PublishUser();
    // Today's finance entry, or none before the first one.
    config::DailyFinanceEntry* Today();
    void RunTimedJobs();
    void FinishFoodResearch();
    // Repair steps of a loaded game.
    void RepairCrews();
    void RepairCrewChangeRequests();
    void RepairTimers();
    void RepairKitchenLines();
    // Rollover steps.
    bool PayTheDay();
    void ApplyCrewChanges();
    void ClearCrewSlots(PBViewEmployee& employee);
    void MoveToCrew(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool pilotSlot);
    void RotateCrews();
    void RecordReview(PBRoute& route, int32_t reviewId);
    int64_t AdvertTickOf(std::string_view kind) const;
    bool QualifiesForMainTasks(const config::MainTaskConfig& task) const;

    std::unique_ptr<PBViewUser> user_;
    std::unique_ptr<PBPassengers> passengers_;
    std::unique_ptr<GameTime> gameTime_;
    services::GameClock* clock_ = nullptr;
    std::vector<DataChangedHandler> dataChanged_;
    std::map<std::string, float, std::less<>> floatParams_;
    std::map<std::string, int32_t, std::less<>> intParams_;
    int32_t nextDataChangedToken_ = 1;
    bool live_ = false;
    std::shared_ptr<CompanyController*> self_ = std::make_shared<CompanyController*>(this);
};

}  // namespace model
