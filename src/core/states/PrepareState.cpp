#include "core/states/PrepareState.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "core/states/GameStates.h"
#include "config/ConfigDatabase.h"
#include "services/localization/Localization.h"
#include "ui/framework/GuiManager.h"

namespace core {

PrepareState::PrepareState() : GameState(StateIds::kPrepare) {}

engine::Task PrepareState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    StateMachine* machine = Machine();
    if (!machine) co_return;
    // Texts and tables come first: every later state and screen reads them.
    GameServices::Texts().LoadJson();
    if (GameWorld* world = GameServices::World()) world->Config().Reload();
    machine->PushNextState(StateIds::kBundleLoad, std::make_shared<BundleLoadParam>());
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(kLoginLevel), StateIds::kBundleLoad));
    if (GameWorld* world = GameServices::World()) world->Gui().OpenFrame(kLoginFrameId);
}

}  // namespace core
