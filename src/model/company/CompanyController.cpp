/*
 * Holds the player's records and keeps the model's global pointers in step with them. Between
 * OnRegistered and OnUnregistered the controller is live: SetUser then publishes each replacement
 * record through ModelServices, and the controller is registered as the company hooks. Changes are
 * announced through one-shot handlers that RaiseDataChanged runs and forgets. OnSecondTick drives
 * the timed work once the airport scene is ready.
 */
#include "model/company/CompanyController.h"

#include <limits>

#include "engine/base/Log.h"
#include "model/company/CompanyServices.h"
#include "services/clock/GameClock.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

constexpr std::string_view kNoCompanyInRecord = "Company controller: the player record has no company; an empty one is used";
constexpr std::string_view kDataChangedLine = "Company controller: data changed, {0} handler(s) run";

}  // namespace

CompanyController::CompanyController(int32_t controllerId)
    : ControllerBase(controllerId),
      user_(std::make_unique<PBViewUser>()),
      passengers_(std::make_unique<PBPassengers>()) {
    user_->myCompany = std::make_unique<PBViewCompany>();
    BuildSignInRewards();
    RefreshSignInRewards(false);
}

CompanyController::~CompanyController() {
    // ModelServices does not own these pointers, so a controller destroyed while live must
    // withdraw them before its records go.
    if (live_) OnUnregistered();
}

// ---- registry --------------------------------------------------------------------------

void CompanyController::OnRegistered(services::GameClock* clock) {
    clock_ = clock;
    live_ = true;
    // PublishUser does nothing unless live_ is set, so the flag comes first.
    PublishUser();
    ModelServices::SetCompanyHooks(this);
}

void CompanyController::OnUnregistered() {
    // Another controller may have registered since; its user and hooks are left in place.
    if (ModelServices::User() == user_.get()) ModelServices::SetUser(nullptr);
    if (&ModelServices::Company() == static_cast<ICompanyHooks*>(this)) ModelServices::SetCompanyHooks(nullptr);
    live_ = false;
    clock_ = nullptr;
}

// Wraps a method for a callback that may outlive the controller, such as a dialog's confirm
// button. The callback holds a weak reference to self_, so once self_ is gone it does nothing.
std::function<void()> CompanyController::Later(void (CompanyController::*method)()) {
    return [weak = std::weak_ptr<CompanyController*>(self_), method] {
        if (std::shared_ptr<CompanyController*> self = weak.lock()) ((**self).*method)();
    };
}

void CompanyController::PublishUser() {
    if (live_) ModelServices::SetUser(user_.get());
}

// ---- live records ---------------------------------------------------------------------

void CompanyController::SetUser(std::unique_ptr<PBViewUser> user) {
    if (!user) return;
    if (!user->myCompany) {
        engine::Log::Warning(kNoCompanyInRecord);
        user->myCompany = std::make_unique<PBViewCompany>();
    }
    // The old record goes only after the model points at the new one.
    std::unique_ptr<PBViewUser> old = std::exchange(user_, std::move(user));
    PublishUser();
}

void CompanyController::SetPassengers(std::unique_ptr<PBPassengers> passengers) {
    if (passengers) passengers_ = std::move(passengers);
}

void CompanyController::SetGameTime(std::unique_ptr<GameTime> gameTime) { gameTime_ = std::move(gameTime); }

config::DailyFinanceEntry* CompanyController::Today() {
    // The front entry counts as today's. The pointer is into dailyInfos, so it must not be kept
    // across changes to that list.
    return user_->dailyInfos.empty() ? nullptr : &user_->dailyInfos.front();
}

// ---- data-change notification ----------------------------------------------------------------

int32_t CompanyController::AddDataChanged(OnDataChangeServerBack handler) {
    if (!handler) return 0;
    const int32_t token = nextDataChangedToken_++;
    dataChanged_.push_back({token, std::move(handler)});
    return token;
}

void CompanyController::RemoveDataChanged(int32_t token) {
    std::erase_if(dataChanged_, [token](const DataChangedHandler& h) { return h.token == token; });
}

void CompanyController::RaiseDataChanged() {
    if (dataChanged_.empty()) return;
    // The list is moved out first, so a handler may register again while running: its new entry
    // waits for the next change instead of extending this loop. RemoveDataChanged searches just
    // the new list and cannot stop an entry already moved.
    std::vector<DataChangedHandler> running = std::move(dataChanged_);
    dataChanged_.clear();
    engine::Log::Debug(services::TextUtil::Format(kDataChangedLine, {running.size()}));
    for (DataChangedHandler& entry : running) entry.handler();
}

void CompanyController::ClearDataChanged() { dataChanged_.clear(); }

void CompanyController::SetCheckTime(engine::DateTime now) {
    checkTime = now;
    CheckRealDayReset();
}

// ---- clock ---------------------------------------------------------------------------------

int64_t CompanyController::NowTicks() const { return ReadClock().nowTicks; }

int32_t CompanyController::ElapsedSecondsSince(int64_t startTicks) const {
    int64_t difference = 0;
    // The subtraction overflows when the ticks lie too far apart; a negative start then means a
    // huge positive gap, otherwise a negative one. Inside the range, division drops the fraction
    // towards zero, so 2.5 seconds gives 2 and -2.5 gives -2.
    if (__builtin_sub_overflow(NowTicks(), startTicks, &difference))
        return startTicks < 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    const int64_t seconds = difference / engine::DateTime::kTicksPerSecond;
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

int32_t CompanyController::ClockRecordMinutes() const { return gameTime_ ? gameTime_->gameMinutes : 0; }

int64_t CompanyController::ClockRecordLocalTicks() const { return gameTime_ ? gameTime_->localSysTime : 0; }

void CompanyController::StoreClockMinute(int32_t addedMinutes, int64_t localTicks) {
    if (!gameTime_) return;
    gameTime_->gameMinutes += addedMinutes;
    gameTime_->localSysTime = localTicks;
}

void CompanyController::OnSecondTick(int32_t /*seconds*/) {
    const int32_t state = CompanyServices::Game().CurrentStateId();
    if (state == core::StateIds::kLogin || state == core::StateIds::kPrepare) return;
    const IAirportScene& scene = ModelServices::Scene();
    // The default scene reports that it does not exist, so without a registered scene no timed
    // work runs.
    if (!scene.Exists() || !scene.IsInitialized()) return;

    RunTimedJobs();
    if (!passengers_->allInfo.empty()) ModelServices::Saves().SavePassengers();
    UpdateAccelerationPower();
    UpdateEnergyRecovery();
}

}  // namespace model
