// The server session as the company sees it: the login and server-time replies that
// identify the player and set the game clock, the advert switch, and the two tables of
// named parameters the server fills (nothing in the game reads them yet).

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/BuildDate.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/company/SessionReplies.h"
#include "services/clock/GameClock.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

// Applies the server's session replies to the company controller, the game clock and the session
// flow. A login reply stores the user id, registers the game controllers, gives the company its
// character id and then continues the login, provided the login state is still current. A
// server-time reply sets the clock's base first and then either finishes the login or applies
// offline time. Parameter replies rebuild a whole table from a fixed list of names, so each name
// has an entry after a successful replace. The replies hold no state of their own: they work
// through the registry, flow and clock passed in.
constexpr std::string_view kLateLoginLine = "Session: a login reply came after the login; ids kept, nothing continued";
constexpr std::string_view kMailLoginLine = "Session: mail login for account {0}";
constexpr std::string_view kAdvertOnLine = "Session: the additional advert is switched on";
constexpr std::string_view kParamNotNumberLine = "Session: server parameter {0} is not a number; 0 is used";

constexpr std::string_view kIncredibleTimeLine =
    "Session: the server time {0} (seconds since 1970) is before this build or after 2100; the clock is kept";

// 1970-01-01 to 9999-12-31 23:59:59.
constexpr int64_t kLastUnixSecond = 253'402'300'799;
// 2101-01-01 00:00 UTC: the first second after the year 2100.
constexpr int64_t kFirstSecondAfter2100 = 4'133'980'800;

// Gives null when the registry has nothing under the company id or holds a controller of another
// type there, so each caller tests the result before using it.
CompanyController* CompanyOf(const ControllerRegistry& registry) {
    return dynamic_cast<CompanyController*>(registry.GetController(ControllerRegistry::kCompanyControllerId));
}

// Folds a null pointer and a JSON value that is not an object into one null result, which lets
// both replace methods reject bad input before they touch their table.
const engine::Json* ParamObject(const engine::Json* params) {
    return params != nullptr && params->is_object() ? params : nullptr;
}

}  // namespace

// ---- parameter tables ------------------------------------------------------------------------

const std::array<std::string_view, CompanyController::kServerParamCount>& CompanyController::ServerParamNames() {
    // The array size is fixed by kServerParamCount: a surplus name does not compile, while a
    // missing one leaves an empty name at the end. Change the count and the list together.
    static constexpr std::array<std::string_view, kServerParamCount> kNames = {
        "ticketPriceFactor", "passengerFlowFactor", "fuelPriceFactor",   "salaryFactor",       "moodLossFactor",
        "reviewGoodFactor",  "reviewBadFactor",     "foodTimeFactor",    "foodStockFactor",    "routeOpenFactor",
        "routeTimeFactor",   "upgradeCostFactor",   "cityItemFactor",    "energyRegenFactor",  "energyMaxFactor",
        "advertCoinFactor",  "advertManaFactor",    "offlineFactor",     "offlineCapMinutes",  "recruitPriceFactor",
        "trainingFactor",    "hotnessFactor",       "eventTicketFactor",
    };
    return kNames;
}

// Returns false and keeps the former table when the input is not an object. Otherwise the table is
// rebuilt from ServerParamNames, so names in the reply that are not listed there are ignored.
bool CompanyController::ReplaceFloatParams(const engine::Json* params) {
    const engine::Json* object = ParamObject(params);
    if (object == nullptr) return false;
    floatParams_.clear();
    for (std::string_view name : ServerParamNames()) {
        const engine::Json& value = engine::json::Member(*object, name);
        float number = 0;
        if (value.is_number()) {
            const double read = value.get<double>();
            // The range is checked on the double because converting a value too large for a float
            // is undefined. For example 1e39 exceeds the float maximum of about 3.4e38, so 0 is
            // stored, without a warning.
            if (std::isfinite(read) && std::abs(read) <= std::numeric_limits<float>::max()) number = static_cast<float>(read);
        } else if (!value.is_null()) {
            // Reached for a value of the wrong kind, such as the string "1.5". A null value gets 0
            // silently.
            engine::Log::Warning(services::TextUtil::Format(kParamNotNumberLine, {name}));
        }
        floatParams_.emplace(std::string(name), number);
    }
    return true;
}

// Works as ReplaceFloatParams does, but takes JSON integers only: 2.5 is logged and stored as 0.
bool CompanyController::ReplaceIntParams(const engine::Json* params) {
    const engine::Json* object = ParamObject(params);
    if (object == nullptr) return false;
    intParams_.clear();
    for (std::string_view name : ServerParamNames()) {
        const engine::Json& value = engine::json::Member(*object, name);
        int32_t number = 0;
        if (value.is_number_integer()) {
            const std::optional<int64_t> read = engine::json::ToInt64(value);
            // An integer outside the 32-bit range, such as 3000000000, leaves the 0 in place
            // instead of wrapping round to a negative number.
            if (read && *read >= std::numeric_limits<int32_t>::min() && *read <= std::numeric_limits<int32_t>::max())
                number = static_cast<int32_t>(*read);
        } else if (!value.is_null()) {
            engine::Log::Warning(services::TextUtil::Format(kParamNotNumberLine, {name}));
        }
        intParams_.emplace(std::string(name), number);
    }
    return true;
}

// ---- session replies -----------------------------------------------------------------------------

CompanyController* SessionReplies::OnLogin(ControllerRegistry& registry, ISessionFlow& flow,
                                           const LoginReplyFields& reply) {
    // The ids are stored and the controllers registered before the state check, so a late reply
    // still leaves them in place.
    flow.StoreUserId(reply.userId);
    ControllerSetup::RegisterGameControllers(registry);
    // Looked up after the registration above, so that a company controller registered there is
    // found.
    CompanyController* company = CompanyOf(registry);
    if (company != nullptr) company->charId = reply.charId;
    if (!flow.IsLoginStateCurrent()) {
        engine::Log::Info(kLateLoginLine);
        return company;
    }
    // Exactly one continuation runs; only the editor path uses the account id from the reply.
    if (flow.RunsInEditor()) flow.ContinueLoginWithAccount(reply.accountId);
    else flow.ContinuePlatformLogin();
    return company;
}

// Unlike OnLogin this registers no controllers and does not look at the login state. With no
// company in the registry the character id is dropped, and the mail frame opens all the same.
void SessionReplies::OnLoginForMail(ControllerRegistry& registry, ISessionFlow& flow, const LoginReplyFields& reply) {
    flow.StoreUserId(reply.userId);
    if (CompanyController* company = CompanyOf(registry)) company->charId = reply.charId;
    engine::Log::Info(services::TextUtil::Format(kMailLoginLine, {std::string_view(reply.accountId)}));
    flow.OpenMailFrame();
}

// Clamps before converting: -5 becomes the first second of 1970, and anything past kLastUnixSecond
// becomes the end of the year 9999.
engine::DateTime SessionReplies::ServerNow(int64_t unixSeconds) {
    return engine::DateTime::FromUnixSecondsLocal(std::clamp<int64_t>(unixSeconds, 0, kLastUnixSecond));
}

bool SessionReplies::IsCredibleServerTime(int64_t unixSeconds) {
    // Worked out once, on the first call. The quotient is the number of seconds in a day, so a
    // build stamped 1,700,000,000 accepts times from 1,699,913,600 on.
    static const int64_t earliest =
        engine::BuildDate().ToUnixSeconds() - engine::DateTime::kTicksPerDay / engine::DateTime::kTicksPerSecond;
    return unixSeconds >= earliest && unixSeconds < kFirstSecondAfter2100;
}

// A rejected time does not stop the login: it is still finished and the clock still runs, but on
// its former base.
void SessionReplies::OnServerTime(services::GameClock& clock, ISessionFlow& flow, int64_t unixSeconds) {
    const bool credible = IsCredibleServerTime(unixSeconds);
    if (credible) clock.SetTimeBase(ServerNow(unixSeconds));
    else engine::Log::Warning(services::TextUtil::Format(kIncredibleTimeLine, {unixSeconds}));
    const int32_t state = flow.CurrentStateId();
    if (state == core::StateIds::kLogin) {
        flow.FinishLogin();
        flow.MarkSceneCatchUp();
    } else if (credible && (state == core::StateIds::kScene || state == core::StateIds::kWorldMap)) {
        clock.ApplyOfflineOnResume();
    }
    // Runs on every path, a rejected time included, so a paused clock does not stay stopped after
    // the reply.
    clock.SetPaused(false);
}

void SessionReplies::OnAdSwitch(ISessionFlow& flow, const std::optional<std::string>& switchText,
                                std::string_view onText) {
    // Switched off first, so a missing or different text leaves the advert off. The comparison is
    // exact, including case.
    flow.SetAdditionalAdvert(false);
    if (!switchText || *switchText != onText) return;
    flow.SetAdditionalAdvert(true);
    engine::Log::Info(kAdvertOnLine);
}

// False means either that there is no company or that the input was not an object; in both cases
// no table changes.
bool SessionReplies::OnFloatParams(ControllerRegistry& registry, const engine::Json* params) {
    CompanyController* company = CompanyOf(registry);
    return company != nullptr && company->ReplaceFloatParams(params);
}

bool SessionReplies::OnIntParams(ControllerRegistry& registry, const engine::Json* params) {
    CompanyController* company = CompanyOf(registry);
    return company != nullptr && company->ReplaceIntParams(params);
}

}  // namespace model
