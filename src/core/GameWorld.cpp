/*
 * Builds the managers in the constructor, but the state machine and the scene view only in
 * Initialize, so Machine(), SceneView(), Tick and LateTick need Initialize to have run. The
 * registrar and the server check are file-wide pointers: the check is read once at construction,
 * the registrar at Initialize, so each must be installed before its reader runs. Afterwards every
 * Tick steps the GUI first and the queued dialogs last.
 */
#include "core/GameWorld.h"

#include "config/CompanyQueries.h"
#include "config/ConfigDatabase.h"
#include "core/EventDispatcher.h"
#include "core/GameServices.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Log.h"
#include "model/ModelCompanyQueries.h"
#include "model/company/ControllerRegistry.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"
#include "ui/framework/GuiManager.h"

namespace core {

namespace {
GameWorld::StateRegistrar gRegistrar = nullptr;
GameWorld::ServerCheck gServerCheck = nullptr;
constexpr std::string_view kNoRegistrar = "Game world: no game states are registered";
constexpr std::string_view kLocalModeLog = "Game world: no game server is configured; the game plays locally";
constexpr std::string_view kServerModeLog = "Game world: a game server is configured; the login goes to it";
}  // namespace

GameWorld::GameWorld()
    : gui_(std::make_unique<ui::GuiManager>()),
      controllers_(std::make_unique<model::ControllerRegistry>()),
      config_(std::make_unique<config::ConfigDatabase>()),
      guides_(std::make_unique<GuideManager>()),
      events_(std::make_unique<EventDispatcher>()),
      companyQueries_(std::make_unique<model::ModelCompanyQueries>()) {
    // The shared pointer is a raw one into this world, so it holds only while the world lives; the
    // destructor withdraws it.
    config::ConfigDatabase::SetShared(config_.get());
    // Configuration rows ask the live company through this (config knows no model).
    config::CompanyQueries::SetCurrent(companyQueries_.get());
    guides_->BindConfig(*config_);
    guides_->BindGui(*gui_);
    // Without a check the world is local and nothing is called; a check installed after this line
    // does not change a world already made.
    localMode_ = gServerCheck == nullptr || !gServerCheck();
    engine::Log::Info(localMode_ ? kLocalModeLog : kServerModeLog);
}

GameWorld::~GameWorld() {
    // The states go first: they may still refer to the managers below.
    machine_.reset();
    // Null when the world is destroyed without Initialize having run.
    if (sceneView_) sceneView_->Shutdown();
    // Withdrawn only while it is still this world's database, so one published since by another
    // owner stays in place.
    if (config::ConfigDatabase* shared = &config::ConfigDatabase::Shared(); shared == config_.get())
        config::ConfigDatabase::SetShared(nullptr);
    config::CompanyQueries::SetCurrent(nullptr);
}

void GameWorld::SetStateRegistrar(StateRegistrar registrar) { gRegistrar = registrar; }

void GameWorld::SetServerCheck(ServerCheck check) { gServerCheck = check; }

void GameWorld::Initialize() {
    editionFlag_ = false;
    channelId_ = 0;
    loginChannelId_ = kLoginChannelId;
    machine_ = std::make_unique<StateMachine>();
    sceneView_ = std::make_unique<ui::SceneInputContext>();
    sceneView_->Start();
    // The frames are not built here: they show texts and tables, and the preparation
    // state builds them once it has loaded those.
    controllers_->Start();
    config_->Start();

    // Registration has to come before the switch below, which picks a state by its id. Without a
    // registrar the error is logged and the switch is still attempted.
    if (gRegistrar) gRegistrar(*machine_);
    else engine::Log::Error(kNoRegistrar);
    machine_->SwitchTo(StateIds::kPrepare, std::make_shared<PrepareParam>());
}

void GameWorld::Tick() {
    gui_->Update();
    machine_->Tick();
    sceneView_->Update();
    controllers_->Tick();
    events_->Tick();
    guides_->Tick();
    // Last in the frame, so a common dialog closed by an earlier step can give way to the next
    // waiting one within the same frame.
    QueuedDialogs::Tick();
}

void GameWorld::LateTick() { sceneView_->LateUpdate(); }

}  // namespace core
