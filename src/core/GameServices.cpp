#include "core/GameServices.h"

#include "audio/SoundManager.h"
#include "core/GameGuideHooks.h"
#include "core/GameHooks.h"
#include "core/GameInputHooks.h"
#include "core/GameNetHooks.h"
#include "core/GameSceneHooks.h"
#include "core/GameStateHooks.h"
#include "core/GameUiHooks.h"
#include "core/GameWorld.h"
#include "core/ResourceLoader.h"
#include "model/ModelServices.h"
#include "model/company/ControllerRegistry.h"
#include "model/company/HubLink.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/clock/GameClock.h"
#include "services/input/InputManager.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"

namespace core {

GameServices::GameServices()
    : hooks_(std::make_unique<GameHooks>()),
      bundles_(std::make_unique<AssetBundleRegistrySet>()),
      levelLoader_(std::make_unique<core::LevelLoader>()),
      resources_(std::make_unique<ResourceLoader>()),
      texts_(std::make_unique<services::Localization>()),
      fileLoader_(std::make_unique<WwwFileLoader>()),
      // Made with the others, started in Initialize: a state entered before the clock
      // starts still finds it.
      timer_(std::make_unique<services::GameClock>()),
      sound_(std::make_unique<audio::SoundManager>()) {
    services::Localization::SetShared(texts_.get());
    model::ModelServices::SetClock(timer_.get());
    model::HubLink::SetClock(timer_.get());
    GameSceneHooks::Install();
    GameStateHooks::Install();
}

GameServices::~GameServices() {
    // The world first: its states may still use the managers.
    world_.reset();
    sound_->Shutdown();
    GameNetHooks::Uninstall();
    GameUiHooks::Uninstall();
    GameGuideHooks::Uninstall();
    GameInputHooks::Uninstall();
    hooks_->Uninstall(*timer_);
    if (model::ModelServices::Clock() == timer_.get()) model::ModelServices::SetClock(nullptr);
    if (&services::Localization::Shared() == texts_.get()) services::Localization::SetShared(nullptr);
    model::HubLink::SetClock(nullptr);
    GameSceneHooks::Uninstall();
    GameStateHooks::Uninstall();
}

GameServices& GameServices::Create() {
    if (!instance_) instance_ = new GameServices();
    return *instance_;
}

void GameServices::Shutdown() {
    delete instance_;
    instance_ = nullptr;
}

void GameServices::Initialize() {
    // A kill during a write leaves its temporary file behind; such files go before this
    // run reads or writes a save.
    services::SaveFiles::RemoveInterruptedWrites();
    // The model and the save files reach the game through these from the first state on.
    hooks_->Install(*timer_);
    GameUiHooks::Install();
    GameGuideHooks::Install();
    GameInputHooks::Install();
    GameNetHooks::Install();
    world_ = std::make_unique<GameWorld>();
    // The clock drives the company controller once the login registers it.
    world_->Controllers().SetClock(timer_.get());
    sceneInput_ = std::make_unique<services::InputManager>();
    world_->Initialize();

    sceneInput_->Start();
    resources_->Start();
    sound_->Start();
    levelLoader_->Start();
    fileLoader_->Start();

    timer_->SetSwitchingFlag(&StateMachine::isSwitching);
    timer_->Start();

    bundles_->Start();
    account_ = &services::AccountChannelManager::Instance();
}

void GameServices::Tick() {
    Observe(Step::Clock);
    timer_->Update();
    if (StateMachine::isSwitching) return;

    Observe(Step::SceneInput);
    sceneInput_->Update();
    Observe(Step::World);
    world_->Tick();
    Observe(Step::Resources);
    resources_->Tick();
    Observe(Step::Levels);
    levelLoader_->Tick();
    Observe(Step::Sound);
    sound_->Update();
    Observe(Step::Files);
    fileLoader_->Tick();
}

void GameServices::LateTick() {
    Observe(Step::LateWorld);
    world_->LateTick();
    // Last: what the frame changed goes to the save writer, once per record.
    Observe(Step::Saves);
    services::SaveFiles::EndOfFrame();
}

}  // namespace core
