#include "core/states/BundleLoadState.h"

#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "core/states/GameStates.h"
#include "engine/scene/Time.h"

namespace core {

BundleLoadState::BundleLoadState() : GameState(StateIds::kBundleLoad) {}

engine::Task BundleLoadState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    elapsed_ = 0;
    left_ = false;
    co_return;
}

void BundleLoadState::Tick() {
    elapsed_ += engine::Time::deltaTime;
    if (left_ || elapsed_ <= kWaitSeconds || !Machine()) return;
    left_ = true;
    Machine()->PushNextState(StateIds::kLogin, std::make_shared<LoginParam>());
    Machine()->SwitchTo(StateIds::kLevelLoad,
                        std::make_shared<LevelLoadParam>(std::string(kLoginLevel), StateIds::kLogin));
}

}  // namespace core
