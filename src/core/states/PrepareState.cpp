#include "core/states/PrepareState.h"

#include "config/ConfigDatabase.h"
#include "core/states/GameStates.h"
#include "core/states/InfoLabels.h"
#include "core/states/StateHost.h"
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
    StateHost& host = StateServices::Host();
    ui::SceneInputContext* view = host.SceneView();
    ui::GuiManager* gui = host.Gui();
    if (!machine || !view || !gui) co_return;
    view->SetMode(nullptr);
    machine->PushNextState(StateIds::kBundleLoad, std::make_shared<BundleLoadParam>());
    // The level-load state becomes current here; the login screen opens while the login
    // level loads.
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(kLoginLevel), StateIds::kBundleLoad));
    gui->OpenFrame(kLoginFrameId);
}

engine::Task PrepareState::GamePrepare() {
    engine::Log::Info(kPrepareLog);
    StateHost& host = StateServices::Host();
    // The status line shows its key until the table is loaded, so it is written after.
    if (services::Localization* texts = host.Texts()) texts->LoadJson();
    InfoLabels::SetText(kStatusText.Get(), 1);
    config::ConfigDatabase* config = host.Config();
    ui::GuiManager* gui = host.Gui();
    if (!config || !gui) co_return;
    config->Reload();
    // With the texts and the tables loaded, the frame manager registers the frames'
    // templates and builds the never-destroyed, global and airport-screen groups, in
    // that order; the game goes on when the build is complete.
    co_await gui->BuildFrames();
    engine::Log::Info(kPreparedLog);
}

}  // namespace core
