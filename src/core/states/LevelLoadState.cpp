/*
 * Loads a level after a delay and then passes control to the queued state. Enter checks the
 * parameter, resets the timer and picks the delay; Tick starts the load once; the load's callback
 * switches the machine on.
 */
#include "core/states/LevelLoadState.h"

#include <stdexcept>

#include "core/states/StateHost.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "net/login/LoadingTipFrame.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/SceneInputContext.h"

namespace core {

namespace {
constexpr std::string_view kEnterLog = "Level load: entered";
constexpr std::string_view kStartLog = "Level load: loading {0}";
}  // namespace

LevelLoadState::LevelLoadState() : GameState(StateIds::kLevelLoad) {}

engine::Task LevelLoadState::Enter(std::shared_ptr<StateParam> param) {
    engine::Log::Info(kEnterLog);
    if (ui::SceneInputContext* view = StateServices::Host().SceneView()) {
        view->SetMode(nullptr);
        view->Clear();
    }
    param_ = std::dynamic_pointer_cast<LevelLoadParam>(param);
    // The cast gives null both for a missing parameter and for one of another type, so either ends
    // the entry here.
    if (!param_) throw std::invalid_argument("the level-load state needs a level name");
    loadStarted_ = false;
    elapsed_ = 0;

    const int32_t target = param_->targetStateId;
    if (target == StateIds::kScene)
        delay_ = Machine() && Machine()->PreviousStateId() == StateIds::kLogin ? 0.0f : kSlowDelay;
    else if (target == StateIds::kBattle)
        delay_ = kSlowDelay;
    else
        delay_ = kDefaultDelay;
    // The loading screen chooses its look and tip by where this load leads.
    net::LoadingTipFrame::currentLoad = param_;
    co_return;
}

void LevelLoadState::Tick() {
    if (!param_) return;  // the entry failed
    // Reached, not passed: a delay of 0 starts the load on the first tick.
    if (elapsed_ >= delay_ && !loadStarted_) {
        StartLoad();
        loadStarted_ = true;
    }
    // Time is added after the test, so the first tick always sees 0. With a 0.1 s delay and 0.06 s
    // frames the ticks see 0, 0.06 and 0.12, and the third starts the load.
    elapsed_ += engine::Time::deltaTime;
}

void LevelLoadState::StartLoad() {
    engine::Log::Info(services::TextUtil::Format(kStartLog, {param_->levelName}));
    // The callback captures this, so the state object has to outlive the load.
    StateServices::Host().LoadLevel(param_->levelName, [this] { OnLevelLoaded(); });
}

void LevelLoadState::OnLevelLoaded() {
    // targetStateId is not used here: whoever switches to this state must have queued the
    // following one first, as BundleLoadState does.
    if (Machine()) Machine()->SwitchToNextState();
}

void LevelLoadState::Exit() {
    loadStarted_ = false;
    elapsed_ = 0;
}

}  // namespace core
