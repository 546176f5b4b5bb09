/*
 * Waits out a fixed time on the loading screen with no scene input mode set, then queues the login
 * state and switches to the level load that leads there.
 */
#include "core/states/BundleLoadState.h"

#include "core/states/GameStates.h"
#include "core/states/InfoLabels.h"
#include "core/states/StateHost.h"
#include "engine/scene/Time.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"

namespace core {

BundleLoadState::BundleLoadState() : GameState(StateIds::kBundleLoad) {}

engine::Task BundleLoadState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    InfoLabels::SetText(kStatusText.Get(), 1);
    if (ui::SceneInputContext* view = StateServices::Host().SceneView()) view->SetMode(nullptr);
    co_return;
}

void BundleLoadState::Tick() {
    bundleElapsed += engine::Time::deltaTime;
    // The wait must be exceeded, not just reached: with 0.5 s frames the total is 2.0 after four
    // ticks and the state leaves on the fifth.
    if (!(bundleWait < bundleElapsed)) return;
    bundleElapsed = 0;
    BundleLoadOver();
}

void BundleLoadState::BundleLoadOver() {
    StateMachine* machine = Machine();
    if (!machine) return;
    // Login is queued before the switch because the level-load state finishes with
    // SwitchToNextState, which names no target itself.
    machine->PushNextState(StateIds::kLogin, std::make_shared<LoginParam>());
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(kLoginLevel), StateIds::kLogin));
}

}  // namespace core
