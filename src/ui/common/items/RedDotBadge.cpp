/*
 * Decides whether a button's notification dot is visible by counting what waits in the one source
 * the badge is configured for. RefreshDot asks CountSource for the number, which picks a helper by
 * dataSrc; the helpers read the live user and company records, the configuration and the UI host.
 * Only zero or not zero matters for the display, since the label shows a fixed marker.
 * RedDotClearButton forwards a click to its badge's ClearDot.
 */
#include "ui/common/items/RedDotBadge.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "model/ModelServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"

namespace ui {

namespace {

constexpr int32_t kDefaultKitchenCapacity = 50;
constexpr int32_t kSignInWeek = 7;
constexpr int32_t kFreeManaMinLevel = 3;        // above 2
constexpr int32_t kSettingNoticeMinLevel = 4;   // above 3
constexpr int32_t kEliteMinLevel = 3;
constexpr int32_t kEliteMinAdvertsToday = 5;
constexpr int32_t kEliteQuality = 2;
constexpr int32_t kTiredMoodLevel = 1;

// Counts routes, not gaps: one lacking both pilot and attendant adds 1. A route without flights
// has no active one, so it counts too.
int32_t CountRoutesMissingSomething(const model::PBViewCompany& company) {
    int32_t count = 0;
    for (const auto& route : company.allRoutes) {
        const bool anyActive = std::any_of(route->flights.begin(), route->flights.end(),
                                           [](const auto& flight) { return flight->bActivated; });
        if (!route->GetPilot() || !route->GetAttendant() || !anyActive) ++count;
    }
    return count;
}

int32_t StoredPortions(const model::PBViewCompany& company, int32_t foodId) {
    for (const auto& slot : company.foodStorage)
        if (slot.foodId == foodId) return slot.count;
    return 0;
}

bool HasStorageEntry(const model::PBViewCompany& company, int32_t foodId) {
    return std::any_of(company.foodStorage.begin(), company.foodStorage.end(),
                       [foodId](const auto& slot) { return slot.foodId == foodId; });
}

// The named food has no storage entry or fewer portions than the low mark.
bool IsFoodLow(const model::PBViewCompany& company, int32_t foodId) {
    // An id of 0 or less names no food and is never low, which is what Start relies on when it
    // refreshes with 0. With the mark at 60, a stock of 59 is low and 60 is not.
    return foodId > 0 &&
           (!HasStorageEntry(company, foodId) || StoredPortions(company, foodId) < RedDotBadge::kLowStoragePortions);
}

int32_t FoodStorageCount(const model::PBViewCompany& company, int32_t foodId) {
    // The company's own low-storage value is enough to light the dot; the named food adds 1 when
    // it is low itself.
    return company.foodLowStorage + (IsFoodLow(company, foodId) ? 1 : 0);
}

bool AnyKitchenLineDone(const model::PBViewCompany& company) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (const auto& line : company.kitchenLines) {
        // A line without a food is producing nothing, so it is passed over whatever its count.
        if (line.foodId <= 0) continue;
        const config::ObjectLevelConfig* row = db.GetObjectLevel(config::ids::kKitchenLine, line.level);
        // A level with no configuration row falls back to the default capacity, so the line can
        // still be reported as full.
        const int32_t capacity = row ? row->GetCapacity() : kDefaultKitchenCapacity;
        if (line.producedCount >= capacity) return true;
    }
    return false;
}

bool SignInRewardDue(const model::PBViewUser& user) {
    const int32_t days = user.signInDays;
    // Finds the first day of the current block of seven. For 9 days, (9 - 1) / 7 * 7 + 1 = 8, so
    // days 8 and 9 are checked and the loop stops at 10. For 7 days it gives 1, still the first
    // week. For 0 days the loop stops at once and nothing is due.
    const int32_t first = days > 0 ? (days - 1) / kSignInWeek * kSignInWeek + 1 : 1;
    for (int32_t day = first; day < first + kSignInWeek; ++day) {
        if (day > days) break;
        auto it = user.signinRewardGotStatus.find(day);
        // A day with no entry counts as unclaimed, just like one stored as false.
        if (it == user.signinRewardGotStatus.end() || !it->second) return true;
    }
    return false;
}

bool AnyEmployeeTired(const model::PBViewCompany& company) {
    return std::any_of(company.allEmployees.begin(), company.allEmployees.end(),
                       [](const auto& e) { return e->GetMoodLevel() <= kTiredMoodLevel; });
}

int32_t FreeManaDue(const model::PBViewUser& user, const model::PBViewCompany& company) {
    if (user.timesLeftForAdv2Mana <= 0 || company.currentLevel < kFreeManaMinLevel) return 0;
    // The division drops part minutes: 59 seconds after the last play gives 0 and no dot, 60
    // seconds gives 1.
    const int64_t minutes = (UiFormat::NowTicks() - user.lastRewardAd4DiamondPlayTick) / engine::DateTime::kTicksPerMinute;
    return minutes >= 1 ? 1 : 0;
}

int32_t EliteRecruitDue(const model::PBViewUser& user, const model::PBViewCompany& company) {
    if (company.currentLevel < kEliteMinLevel || user.advTimesToday < kEliteMinAdvertsToday ||
        user.timeslLeftForAdv2Recruit2 < 1)
        return 0;
    const int owned = company.CountPilotsOfQuality(kEliteQuality, true);
    const int configured = config::ConfigDatabase::Shared().CountSearchable(kEliteQuality, false);
    // The dot goes out once the two counts for this quality are equal, as there is then no
    // difference left to recruit for.
    return owned != configured ? 1 : 0;
}

int32_t ClaimableEventTasks(const model::PBViewUser& user, int32_t eventNumber) {
    const UiHost& host = UiServices::Host();
    // Event 1 reads the first list and any other number the second; the callers here pass 1 or 2.
    const std::vector<int32_t>& done = eventNumber == 1 ? user.commersialType1TaskDone : user.commersialType2TaskDone;
    int32_t count = 0;
    for (const EventTaskInfo& task : host.CommercialEventTasks(eventNumber)) {
        // Tasks in the done list are left out, so the count covers those that reached their target
        // but are not yet recorded there. With a target of 10, progress 10 counts and 9 does not.
        if (std::find(done.begin(), done.end(), task.id) != done.end()) continue;
        if (host.EventTaskProgress(task.kind) >= task.target) ++count;
    }
    return count;
}

}  // namespace

void RedDotBadge::Configure(const engine::Json& f) {
    labelPath_ = engine::json::GetString(f, "lb_number", labelPath_);
    // The number is cast without a range check; CountSource gives 0 for values it does not handle,
    // so such a badge stays hidden.
    dataSrc = static_cast<RedDotKind>(engine::json::GetInt(f, "dataSrc", static_cast<int32_t>(dataSrc)));
}

void RedDotBadge::Awake() {
    if (engine::GameObject* object = ObjectPath::Resolve(gameObject(), labelPath_))
        lb_number = engine::Ref<engine::Label>(object->GetComponent<engine::Label>());
}

// No food is named here, so a FoodStorage badge starts from the company's low-storage value alone.
void RedDotBadge::Start() { RefreshDot(0); }

int32_t RedDotBadge::CountSource(int32_t foodId) const {
    model::PBViewUser* user = model::ModelServices::User();
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    // Before both records exist there is nothing to count, and the badge hides.
    if (!user || !company) return 0;
    switch (dataSrc) {
        case RedDotKind::PassengerMsg: return company->GetNewReviewCount();
        case RedDotKind::NewAirline: return CountRoutesMissingSomething(*company);
        case RedDotKind::FoodStorage: return FoodStorageCount(*company, foodId);
        case RedDotKind::FoodProduction: return AnyKitchenLineDone(*company) ? 1 : 0;
        case RedDotKind::SignIn: return user->bSignIn && SignInRewardDue(*user) ? 1 : 0;
        case RedDotKind::staffMood: return AnyEmployeeTired(*company) ? 1 : 0;
        case RedDotKind::freeMana: return FreeManaDue(*user, *company);
        case RedDotKind::settingNotice:
            return !user->bSettingNoticeRead && company->currentLevel >= kSettingNoticeMinLevel ? 1 : 0;
        case RedDotKind::newMail: return UiServices::Host().UnreadMailCount();
        case RedDotKind::commerisial1Task: return ClaimableEventTasks(*user, 1);
        case RedDotKind::commerisial2Task: return ClaimableEventTasks(*user, 2);
        case RedDotKind::ad4Elite: return EliteRecruitDue(*user, *company);
        case RedDotKind::freeManaAndAd4Elite: return FreeManaDue(*user, *company) + EliteRecruitDue(*user, *company);
        default: return 0;  // NewDishLearned, NewFood and unknown kinds
    }
}

void RedDotBadge::RefreshDot(int32_t foodId) {
    // Counting comes before the flag is raised below, so this result does not include the mark
    // made by the same call.
    const int32_t count = CountSource(foodId);
    // A low food found while counting raises the company's flag, after the count.
    if (dataSrc == RedDotKind::FoodStorage)
        if (model::PBViewCompany* company = model::ModelServices::LiveCompany(); company && IsFoodLow(*company, foodId))
            company->MarkFoodLowStorage();
    if (engine::Label* label = lb_number.Get()) label->SetText(std::string(kMarkerText));
    bool shown = count != 0;
    // Review messages need the user's bReview as well: without it the dot stays hidden although
    // the new reviews remain counted.
    if (dataSrc == RedDotKind::PassengerMsg) {
        const model::PBViewUser* user = model::ModelServices::User();
        if (!user || !user->bReview) shown = false;
    }
    gameObject().SetActive(shown);
}

// For kinds other than PassengerMsg only the object is hidden. The source keeps its state, so the
// next RefreshDot shows the dot again if something still waits.
void RedDotBadge::ClearDot() {
    if (dataSrc == RedDotKind::PassengerMsg)
        if (model::PBViewCompany* company = model::ModelServices::LiveCompany()) company->ClearNewReviewCounts();
    gameObject().SetActive(false);
}

bool RedDotBadge::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<RedDotBadge> table{
        {"RefreshDot", &RedDotBadge::RefreshDot},
        {"ClearDot", &RedDotBadge::ClearDot},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void RedDotClearButton::Configure(const engine::Json& f) { dotPath_ = engine::json::GetString(f, "dot", dotPath_); }

void RedDotClearButton::Awake() {
    // With no path configured the button has no badge, and OnClick then does nothing.
    if (dotPath_.empty()) return;
    if (engine::GameObject* object = ObjectPath::Resolve(gameObject(), dotPath_))
        dot = engine::Ref<RedDotBadge>(object->GetComponent<RedDotBadge>());
}

void RedDotClearButton::OnClick() {
    if (RedDotBadge* badge = dot.Get()) badge->ClearDot();
}

bool RedDotClearButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<RedDotClearButton> table{
        {"OnClick", &RedDotClearButton::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
