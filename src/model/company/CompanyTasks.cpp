// The main tasks the HUD's task bar offers (at most three, each with a condition on the
// company), their rewards and the bonus after every ten, the seven-day sign-in table,
// the timed character offers, the mail list, the daily advert limits, and the
// follow-ups of the new-route and new-food celebrations.

#include <algorithm>
#include <array>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "model/ModelServices.h"

namespace model {
namespace {

using company_internal::Text;

// Day index -> reward kind and amount.
constexpr std::array<config::RewardItem, CompanyController::kSignInDays> kSignInTable = {{
    {0, 500},
    {1, 5},
    {0, 1000},
    {1, 5},
    {0, 5000},
    {8, 5},
    {19, 12064},
}};

// Limits the list shown to the player, not the tasks being tracked: mainTaskDone may hold more.
constexpr size_t kShownMainTasks = 3;
constexpr int32_t kTasksPerBonus = 10;
constexpr int32_t kBonusDiamonds = 5;
constexpr int32_t kBonusNotice = 3;
// Below this company level CheckMainTasks still marks finished tasks but shows no toast.
constexpr int32_t kTaskToastLevel = 2;
// Indexed by the tier passed to IsAdvertLimitReached.
constexpr std::array<int32_t, 3> kAdvertLimits = {3, 6, 10};
// Mail attachments: reward kind 2 coins, 3 diamonds; their fly-ins 1 and 2.
constexpr int32_t kMailCoinAttachment = 2;
constexpr int32_t kMailDiamondAttachment = 3;
constexpr int32_t kMailCoinVfx = 1;
constexpr int32_t kMailDiamondVfx = 2;

// Condition kinds of the main tasks.
enum TaskKind : int32_t {
    kObjectLevel = 1,
    kCompanyLevel = 2,
    kExploration = 3,
    kRouteOwned = 10,
    kActiveFlights = 11,
    kAirplaneLevel = 14,
    kSeatLevel = 15,
    kServesFood = 16,
    kEntertainmentLevel = 17,
    // The city item kinds must stay consecutive, from 20 to 23: GetMainTaskProgress tests them as
    // a range and uses the distance from this one as an offset.
    kCityItem1 = 20,
    kCityItem4 = 23,
    kPilotInPair0 = 30,
    kAttendantInPair0 = 31,
    // For this kind and the next, the task's param names a city, not a route.
    kCityPilotLevel = 32,
    kCityAttendantLevel = 33,
    kFoodResearched = 35,
    kKitchenLines = 36,
    kFoodInStorage = 37,
    // The kinds from here on are measured by GetDailyCounterProgress; GetMainTaskProgress gives 0
    // for them.
    kAlwaysDone = 501,
    kAdvertsToday = 502,
    kDiceToday = 504,
    kRecruitsToday = 505,
    kDiamondsToday = 506,
};

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// ---- sign-in ----------------------------------------------------------------------------

void CompanyController::BuildSignInRewards() {
    // Cleared first so that building again does not append a second week.
    signInRewards.clear();
    for (int32_t day = 0; day < kSignInDays; ++day) {
        SignInReward entry;
        entry.reward = kSignInTable[static_cast<size_t>(day)];
        entry.dayIndex = day;
        // The entries start as for a player who has claimed nothing. RefreshSignInRewards brings
        // in the real progress and has to run afterwards.
        entry.isCurrent = day == 0;
        entry.isClaimed = false;
        signInRewards.push_back(entry);
    }
}

// With markCurrent false only the claimed flags are updated and the current day stays where it
// was.
void CompanyController::RefreshSignInRewards(bool markCurrent) {
    bool currentFound = false;
    for (SignInReward& entry : signInRewards) {
        // dayIndex counts from 0 and the claimed days from 1. With 2 days claimed, entries 0 and 1
        // are claimed (2 >= 1, 2 >= 2) and entry 2 is not (2 < 3).
        entry.isClaimed = user_->signInRewardGotDays >= entry.dayIndex + 1;
        if (!markCurrent) continue;
        // Only the first unclaimed day becomes current. After all seven are claimed, none is.
        entry.isCurrent = !entry.isClaimed && !currentFound;
        currentFound = currentFound || entry.isCurrent;
    }
}

// ---- task conditions -------------------------------------------------------------------------

int32_t CompanyController::GetMainTaskProgress(const config::MainTaskConfig& task) const {
    const PBViewCompany& company = Company();
    // param is tried as a route id for every kind. Where it names an object, a food or a city, the
    // cases below ignore this pointer.
    const PBRoute* route = FindRoute(task.param);
    // Measures the route if there is one and gives 0 otherwise, so the route cases need no null
    // check of their own.
    const auto fromRoute = [route](auto measure) -> int32_t { return route ? measure(*route) : 0; };
    switch (task.category) {
        case kObjectLevel: return company.GetHighestObjectLevel(task.param);
        case kCompanyLevel: return company.currentLevel;
        // The added 1 separates an owned route at exploration level 0, which reports 1, from a
        // route that was not found, which reports 0.
        case kExploration: return fromRoute([](const PBRoute& r) { return r.GetExplorationLevel() + 1; });
        case kRouteOwned: return route ? 1 : 0;
        case kActiveFlights: return fromRoute([](const PBRoute& r) { return r.GetActiveFlightCount(); });
        case kAirplaneLevel: return fromRoute([](const PBRoute& r) { return r.airplaneLevel; });
        case kSeatLevel: return fromRoute([](const PBRoute& r) { return r.seatLeve; });
        case kServesFood: return fromRoute([](const PBRoute& r) { return r.HasFood() ? 1 : 0; });
        case kEntertainmentLevel: return fromRoute([](const PBRoute& r) { return r.entertainmentLevel; });
        case kPilotInPair0: return fromRoute([](const PBRoute& r) { return r.pilot ? 1 : 0; });
        case kAttendantInPair0: return fromRoute([](const PBRoute& r) { return r.hostress ? 1 : 0; });
        case kCityPilotLevel:
        case kCityAttendantLevel: {
            const PBRoute* cityRoute = FindRouteByCity(task.param);
            const PBViewEmployee* member =
                cityRoute ? (task.category == kCityPilotLevel ? cityRoute->pilot : cityRoute->hostress) : nullptr;
            return member != nullptr && member->level >= task.target ? 1 : 0;
        }
        case kFoodResearched: return IsFoodResearched(task.param) ? 1 : 0;
        case kKitchenLines: return GetKitchenLineCount() >= task.target ? 1 : 0;
        case kFoodInStorage: {
            // A locked slot does not count, even if it names the right food.
            const auto slot = std::find_if(company.foodStorage.begin(), company.foodStorage.end(), [&task](const FoodStorageSlot& s) {
                return s.unlocked && s.foodId == task.param;
            });
            return slot != company.foodStorage.end() && slot->count > 0 ? 1 : 0;
        }
        default:
            // Kind 22 gives kCityHotels + 22 - 20, the third group counted from the hotels, so
            // this relies on the group ids being consecutive as well.
            if (task.category >= kCityItem1 && task.category <= kCityItem4)
                return fromRoute([&task](const PBRoute& r) {
                    return r.GetCityGroupLevel(config::ids::kCityHotels + task.category - kCityItem1);
                });
            return 0;
    }
}

// Works from the company's present state and not from the flag in mainTaskDone, so the two can
// differ until CheckMainTasks has run.
bool CompanyController::IsMainTaskComplete(const config::MainTaskConfig& task) const {
    return GetMainTaskProgress(task) >= task.target;
}

int32_t CompanyController::GetDailyCounterProgress(const config::MainTaskConfig& task) const {
    switch (task.category) {
        // A constant 1, which meets a target of 1 without the player doing anything.
        case kAlwaysDone: return 1;
        case kAdvertsToday: return user_->advTimesToday;
        case kDiceToday: return user_->diceUsedToday;
        case kRecruitsToday: return user_->recruitTimesToday;
        case kDiamondsToday: return user_->diamondUsedToday;
        default: return 0;  // 503 and any other kind have no measure
    }
}

// The counterpart of IsMainTaskComplete for the daily kinds. A kind without a measure reports 0,
// so it stays incomplete for any target above 0.
bool CompanyController::IsDailyCounterTaskComplete(const config::MainTaskConfig& task) const {
    return GetDailyCounterProgress(task) >= task.target;
}

// ---- the main-task list ----------------------------------------------------------------------

bool CompanyController::QualifiesForMainTasks(const config::MainTaskConfig& task) const {
    const std::vector<int32_t>& rewarded = user_->mainTaskRewardGot;
    // A task whose reward was taken does not come back; this is what keeps a claimed task out of
    // the next rebuild.
    if (!task.open || Contains(rewarded, task.id)) return false;
    // The earlier task must have been claimed, not merely completed. An id below 1 means there is
    // no prerequisite.
    if (task.prerequisiteId >= 1 && !Contains(rewarded, task.prerequisiteId)) return false;
    if (task.requiredExploration >= 1) {
        const PBRoute* route = FindRoute(task.param);
        // Only a route that exists and is explored too little holds the task back. If the route is
        // not found, this test is passed over.
        if (route != nullptr && route->GetExplorationLevel() < task.requiredExploration) return false;
    }
    // A required level of 0 means no level condition; otherwise reaching the level exactly is
    // enough.
    return task.requiredLevel == 0 || task.requiredLevel <= Company().currentLevel;
}

void CompanyController::RebuildMainTasks() {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Adds newly qualifying tasks to the tracked set. Those already tracked are skipped, so their
    // done flag is not overwritten, and they remain until ClaimMainTaskReward erases them.
    for (const config::MainTaskConfig* task : db.mainTasks())
        if (task != nullptr && QualifiesForMainTasks(*task) && !mainTaskDone.contains(task->id))
            mainTaskDone.insert(task->id, IsMainTaskComplete(*task));

    currentMainTasks.clear();
    // The visible list is drawn from the whole tracked set. An id that the configuration no longer
    // knows is passed over but not erased.
    for (const auto& [id, done] : mainTaskDone)
        if (const config::MainTaskConfig* task = db.GetMainTask(id)) currentMainTasks.push_back(task);
    // Higher priority first, then the completed ones, then the lower id.
    std::stable_sort(currentMainTasks.begin(), currentMainTasks.end(), [this](const auto* a, const auto* b) {
        // Priority outweighs completion: an unfinished task of priority 5 comes before a finished
        // one of priority 3. Between two of priority 3, the finished one is first.
        if (a->priority != b->priority) return a->priority > b->priority;
        // Evaluated afresh for the comparison, so the order follows the company as it is now, not
        // the stored flags.
        const bool aDone = IsMainTaskComplete(*a);
        const bool bDone = IsMainTaskComplete(*b);
        if (aDone != bDone) return aDone;
        return a->id < b->id;
    });
    // Cut only after sorting, so the three that remain are the top ones. The others stay tracked
    // and can move up at a later rebuild.
    if (currentMainTasks.size() > kShownMainTasks) currentMainTasks.resize(kShownMainTasks);
}

// Turns a tracked task's flag from false to true once its condition holds. It neither pays a
// reward nor rebuilds the visible list; code that changes crews, routes or foods calls it
// afterwards.
void CompanyController::CheckMainTasks() {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    int32_t found = 0;
    for (const auto& [id, done] : mainTaskDone) {
        // A task already marked is not looked at again, so its toast is not repeated and the flag
        // stays true even if the condition later lapses.
        if (done) continue;
        const config::MainTaskConfig* task = db.GetMainTask(id);
        if (task == nullptr || !IsMainTaskComplete(*task)) continue;
        if (Company().currentLevel >= kTaskToastLevel) CompanyServices::Ui().ShowToast(Text(companykeys::kMainTaskDoneToast));
        // 0 stands for nothing found, which relies on task ids being other than 0.
        found = id;
    }
    // Only the last task found is marked; the others are found again on the next check.
    if (found != 0) mainTaskDone[found] = true;
}

// Records the claim and moves the list on; the task's own reward is not paid here, and completion
// is not checked.
void CompanyController::ClaimMainTaskReward(const config::MainTaskConfig& task) {
    if (!Contains(user_->mainTaskRewardGot, task.id)) user_->mainTaskRewardGot.push_back(task.id);
    // Has to precede the rebuild below, which lists whatever is still tracked.
    mainTaskDone.erase(task.id);
    user_->currentAccumulateMainTaskGot = company_internal::SaturatingAdd(user_->currentAccumulateMainTaskGot, 1);
    // The tenth claim raises the counter from 9 to 10, which grants the bonus and puts the counter
    // back to 0.
    if (user_->currentAccumulateMainTaskGot >= kTasksPerBonus) GrantAccumulatedTaskReward();
    CompanyServices::Ui().RefreshAccumulatedTaskReward();
    // Comes after the id is recorded as rewarded, so that tasks having this one as their
    // prerequisite can enter the list at once.
    RebuildMainTasks();
}

void CompanyController::GrantAccumulatedTaskReward() {
    // Reset before the interface and diamond calls, so whatever they read or set off already sees
    // an empty counter.
    user_->currentAccumulateMainTaskGot = 0;
    CompanyServices::Ui().ShowUnlockNotification(kBonusNotice, kBonusDiamonds);
    AddDiamonds(kBonusDiamonds, config::DiamondChangeReason::MainTaskReward);
    CompanyServices::Ui().RefreshAccumulatedTaskReward();
}

// ---- offers, mail and advert limits ------------------------------------------------------------

const CompanyController::CharacterOffer* CompanyController::GetOpenCharacterOffer() const {
    const PBViewUser& player = *user_;
    // Rejects an unset or impossible start date before a DateTime is made from it. The order
    // matters: year and month are checked before DaysInMonth is asked about them.
    if (player.newGameYear < 1 || player.newGameYear > 9999 || player.newGameMonth < 1 || player.newGameMonth > 12 ||
        player.newGameDay < 1 || player.newGameDay > engine::DateTime::DaysInMonth(player.newGameYear, player.newGameMonth))
        return nullptr;
    const engine::DateTime newGame(player.newGameYear, player.newGameMonth, player.newGameDay);
    const engine::DateTime now = engine::DateTime::Now();
    // The first offer in list order whose window is open wins, even if a later one is open too.
    // Characters already employed are passed over.
    for (const CharacterOffer& offer : characterOffers) {
        if (IsCharacterEmployed(offer.characterId)) continue;
        // For a game begun on 10 May, startDay 2 and durationDays 3 give a window from 12 May to
        // 15 May. Both end points are excluded.
        const engine::DateTime start = newGame.AddDays(offer.startDay);
        const engine::DateTime end = start.AddDays(offer.durationDays);
        if (start < now && now < end) return &offer;
    }
    return nullptr;
}

void CompanyController::RemoveMail(const config::MailMessage* mail) {
    if (mail == nullptr) return;
    // Matches by address, so the argument must point into `mails`, as FindMail's result does; a
    // copy removes nothing. Removing shifts the later entries, so pointers taken earlier must not
    // be used afterwards.
    std::erase_if(mails, [mail](const config::MailMessage& listed) { return &listed == mail; });
}

// Sorts its own copy before replacing the list. Mails that compare equal keep the order they
// arrived in, and pointers into the old list become invalid.
void CompanyController::ReplaceMails(std::vector<config::MailMessage> list) {
    std::stable_sort(list.begin(), list.end(), [](const config::MailMessage& a, const config::MailMessage& b) {
        return config::MailMessage::CompareForList(a, b) < 0;
    });
    mails = std::move(list);
}

// The pointer refers to an element of `mails` and holds only until the list is next changed. With
// a repeated id the first mail is found.
config::MailMessage* CompanyController::FindMail(int32_t mailId) {
    auto it = std::find_if(mails.begin(), mails.end(), [mailId](const config::MailMessage& m) { return m.mailId == mailId; });
    return it == mails.end() ? nullptr : &*it;
}

// An unknown id is ignored. The change is not saved here.
void CompanyController::MarkMailRead(int32_t mailId) {
    if (config::MailMessage* mail = FindMail(mailId)) mail->read = true;
}

bool CompanyController::CollectMailAttachments(int32_t mailId) {
    config::MailMessage* mail = FindMail(mailId);
    // A second attempt on the same mail ends here with false, before anything is granted or saved.
    if (mail == nullptr || mail->attachmentState == kMailCollected) return false;
    // Marked first: whatever the grants below set off cannot collect the same mail again.
    mail->attachmentState = kMailCollected;
    // Copied because the grants run other code that might change `mails`, which would leave `mail`
    // and its attachments dangling. For the same reason `mail` is not used below this line.
    const std::vector<config::RewardItem> attachments = mail->attachments;
    for (const config::RewardItem& item : attachments) {
        if (item.kind == kMailCoinAttachment) {
            EarnCash(item.amount, config::CoinIncomeReason::Gift);
            CompanyServices::Ui().ShowGetRewardVfx(kMailCoinVfx, item.amount);
        } else if (item.kind == kMailDiamondAttachment) {
            AddDiamonds(item.amount, config::DiamondChangeReason::CityBoardReward);
            CompanyServices::Ui().ShowGetRewardVfx(kMailDiamondVfx, item.amount);
        }
    }
    // One save after the whole loop, so the collected mark and the granted amounts are stored
    // together.
    ModelServices::Saves().SaveUser();
    return true;
}

bool CompanyController::IsAdvertLimitReached(int32_t tier) const {
    // A tier outside the table has no limit and is reported as not reached.
    if (tier < 0 || tier >= static_cast<int32_t>(kAdvertLimits.size())) return false;
    // Reaching the limit already counts: for tier 1, five adverts today give false and six give
    // true.
    return user_->advTimesToday >= kAdvertLimits[static_cast<size_t>(tier)];
}

void CompanyController::PlaySaveTimeCardAdvert() {
    CompanyServices::Game().ShowRewardedAd(companykeys::kSaveTimeCardAdvertPlacement);
}

// ---- celebrations --------------------------------------------------------------------------------

void CompanyController::OnNewRouteCelebrated() {
    ICompanyUi& ui = CompanyServices::Ui();
    ui.ShowFireworks(false);
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::RouteConfig* route = db.GetRoute(Company().lastNewRouteId);
    // If the route or its city is not in the configuration, only the dialog is left out; the city
    // board and the task check still follow.
    const config::CityConfig* city = route ? db.GetCity(route->cityId) : nullptr;
    if (city != nullptr) ui.ShowNewRouteDoneDialog(city->GetName(), Text(companykeys::kNewRouteDoneText));
    ui.RefreshCityBoard();
    CheckMainTasks();
}

void CompanyController::OnFoodResearchCelebrated() {
    ICompanyUi& ui = CompanyServices::Ui();
    ui.ShowFireworks(false);
    // Expects the new food to be in the list already, so a size of 1 means the first food ever
    // researched. Later foods start no guide.
    if (Company().foodsResearched.size() == 1) {
        const IModelUi& guides = ModelServices::Ui();
        // An open kitchen screen decides the matter: if its guide is already done, the HUD guide
        // is not tried, even when the HUD is open as well.
        if (ui.IsKitchenScreenOpen()) {
            if (!guides.IsGuideDone(config::ids::kFirstFoodKitchenGuide))
                CompanyServices::Game().StartGuide(config::ids::kFirstFoodKitchenGuide);
        } else if (ui.IsMainHudOpen() && !guides.IsGuideDone(config::ids::kFirstFoodHudGuide)) {
            CompanyServices::Game().StartGuide(config::ids::kFirstFoodHudGuide);
        }
    }
    ui.RefreshCityBoard();
    // Comes last so that tasks asking for a researched food are noticed as soon as the celebration
    // ends.
    CheckMainTasks();
}

}  // namespace model
