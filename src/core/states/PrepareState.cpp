#include "core/states/PrepareState.h"

#include "config/ConfigDatabase.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/InfoLabels.h"
#include "core/states/GameStates.h"
#include "engine/base/Log.h"
#include "services/localization/Localization.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"
#include "ui/framework/GuiManager.h"

namespace core {

PrepareState::PrepareState() : GameState(StateIds::kPrepare) {}

engine::Task PrepareState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    engine::Log::Info(kEnterLog);
    co_await GamePrepare();
    StateMachine* machine = Machine();
    GameWorld* world = GameServices::World();
    if (!machine || !world) co_return;
    world->SceneView().SetMode(nullptr);
    machine->PushNextState(StateIds::kBundleLoad, std::make_shared<BundleLoadParam>());
    // The level-load state becomes current here; the login screen opens while the login
    // level loads.
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(kLoginLevel), StateIds::kBundleLoad));
    world->Gui().OpenFrame(kLoginFrameId);
}

engine::Task PrepareState::GamePrepare() {
    engine::Log::Info(kPrepareLog);
    services::Localization& texts = GameServices::Texts();
    // The status line shows its key until the table is loaded, so it is written after.
    texts.LoadJson();
    InfoLabels::SetText(kStatusText.Get(), 1);
    GameWorld* world = GameServices::World();
    if (!world) co_return;
    world->Config().Reload();
    // With the texts and the tables loaded, the frame manager registers the frames'
    // templates and builds the never-destroyed, global and airport-screen groups, in
    // that order; the game goes on when the build is complete.
    co_await world->Gui().BuildFrames();
    engine::Log::Info(kPreparedLog);
}

}  // namespace core
