/*
 * Connects the company controller, the model and the save files to the running game through one
 * object that implements all their interfaces. Calls are passed on to the world, the sound
 * manager, the dialogs or the HUD, and world and controller are looked up on each call instead of
 * being stored. When a part is absent, queries give a neutral answer and commands do nothing or
 * log a warning. Install and Uninstall bracket the time in which the other modules hold pointers
 * to this object.
 */
#include "core/GameHooks.h"

#include "audio/SoundManager.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "core/states/SceneState.h"
#include "core/states/WorldMapState.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {

namespace {
constexpr std::string_view kNoAdvertSide = "Rewarded advert for {0} asked before the advert side is installed";
constexpr std::string_view kNoServerSide = "Diamond exchange asked before the server side is installed";
}  // namespace

// The registrations are raw pointers to this object, so it must outlive them: Uninstall has to run
// before it is destroyed.
void GameHooks::Install(services::GameClock& clock) {
    GameHooks& hooks = *this;
    model::CompanyServices::SetGame(&hooks);
    model::CompanyServices::SetSaves(&hooks);
    model::ModelServices::SetUi(&hooks);
    // Keeps what another part of the game registered already (the server's uploads, the
    // screens that take a cloud save).
    services::SaveHooks saveHooks = services::SaveFiles::Hooks();
    // Only these two members of the copied hooks are replaced.
    saveHooks.host = &hooks;
    saveHooks.ui = &hooks;
    services::InstallSaveFiles(saveHooks, &clock);
}

// Withdraws a registration only where it still points to this object, so that a replacement set in
// the meantime survives. The clock should be the one given to Install.
void GameHooks::Uninstall(services::GameClock& clock) {
    GameHooks& hooks = *this;
    if (&model::CompanyServices::Game() == &hooks) model::CompanyServices::SetGame(nullptr);
    if (&model::CompanyServices::Saves() == &hooks) model::CompanyServices::SetSaves(nullptr);
    if (&model::ModelServices::Ui() == &hooks) model::ModelServices::SetUi(nullptr);
    if (services::SaveFiles::Hooks().host == &hooks) {
        // What the other parts registered stays for the next hub.
        services::SaveHooks kept = services::SaveFiles::Hooks();
        // The copy was taken before the save files are uninstalled. Both pointers to this object
        // are cleared in it, or setting the hooks again would leave them behind after the hub has
        // ended.
        kept.host = nullptr;
        kept.ui = nullptr;
        services::UninstallSaveFiles(&clock);
        services::SaveFiles::SetHooks(kept);
    }
    QueuedDialogs::Reset();
}

// Null when there is no world, and also when the registered controller is missing or of another
// type. The record functions below all rest on this lookup, so they follow a change of world by
// themselves.
model::CompanyController* GameHooks::Company() {
    GameWorld* world = GameServices::World();
    if (!world) return nullptr;
    return dynamic_cast<model::CompanyController*>(
        world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
}

// ---- model::ICompanyGame ----------------------------------------------------------------

int32_t GameHooks::CurrentStateId() const {
    GameWorld* world = GameServices::World();
    return world ? world->Machine().GetCurrentStateId() : kUnknownState;
}

namespace {
// Asks for the state by its id and not for the current one, so labels can be changed while another
// state runs. Null without a world or without a map state of this type.
WorldMapState* MapState() {
    GameWorld* world = GameServices::World();
    return world ? dynamic_cast<WorldMapState*>(world->Machine().GetState(StateIds::kWorldMap)) : nullptr;
}
}  // namespace

bool GameHooks::WorldMapExists() const { return MapState() != nullptr; }

void GameHooks::MarkCityUnderConstruction(int32_t cityId) {
    if (WorldMapState* map = MapState()) map->ShowMarkProgress(cityId);
}

void GameHooks::RefreshCityMapMarks(int32_t cityId) {
    if (WorldMapState* map = MapState()) {
        map->HideMarkProgress(cityId);
        map->MarkCityOwned(cityId);
    }
}

bool GameHooks::IsGuideEnabled() const {
    GameWorld* world = GameServices::World();
    // Without a world the guides count as enabled; ApplyUserSettings later sets the flag from the
    // loaded record.
    return world ? world->Guides().guideEnabled : true;
}

void GameHooks::TurnOnSoundAndMusic() {
    if (!GameServices::Instance()) return;
    GameServices::Sound().SetSoundOn(true);
    GameServices::Sound().SetMusicOn(true);
}

// Sound and music both count as on while there is no hub to ask.
bool GameHooks::IsSoundOn() const { return GameServices::Instance() ? GameServices::Sound().IsSoundOn() : true; }
bool GameHooks::IsMusicOn() const { return GameServices::Instance() ? GameServices::Sound().IsMusicOn() : true; }

void GameHooks::ShowRewardedAd(std::string_view placement) {
    // The callback is empty until the advert side sets it; a request before that is logged and
    // dropped, so the caller gets no reward callback from here.
    if (rewardedAdvert) {
        rewardedAdvert(placement);
        return;
    }
    engine::Log::Warning(services::TextUtil::Format(kNoAdvertSide, {placement}));
}

void GameHooks::StartGuide(int32_t guideId) {
    if (GameWorld* world = GameServices::World()) world->Guides().StartGuide(guideId);
}

void GameHooks::SetOfflineDialogDeferred(bool deferred) { SceneState::offlineDialogPending = deferred; }

// Reads and clears the flag in one step: after a deferral the first call returns true and the
// second false, so the dialog is not opened twice.
bool GameHooks::TakeDeferredOfflineDialog() {
    if (!SceneState::offlineDialogPending) return false;
    SceneState::offlineDialogPending = false;
    return true;
}

void GameHooks::RequestSpendMana(int32_t diamonds, int32_t debt) {
    if (spendManaRequest) spendManaRequest(diamonds, debt);
    else engine::Log::Warning(kNoServerSide);
}

// ---- model::IModelUi -------------------------------------------------------------------

void GameHooks::AddScrollMsg(int32_t kind, const model::ModelText& text) { ui::UIUtil::AddScrollMsg(text.Build(), kind); }

// Goes through the dialog queue, as does ShowDialog for the save files, so both share the state
// that Uninstall resets.
void GameHooks::ShowCommonDialog(std::string_view text) { QueuedDialogs::Show(std::string(text)); }

void GameHooks::PlaySound(std::string_view soundName) {
    if (GameServices::Instance()) GameServices::Sound().PlaySound(soundName);
}

bool GameHooks::IsGuiding() const {
    GameWorld* world = GameServices::World();
    return world && world->Guides().IsGuiding();
}

bool GameHooks::IsGuideDone(int32_t guideId) const {
    GameWorld* world = GameServices::World();
    // Without a world each guide counts as done, while IsGuiding says that none is running: both
    // answers tell the caller that no tutorial stands in its way.
    return !world || world->Guides().IsGuideDone(guideId);
}

void GameHooks::RefreshAfterLevelUp() {
    // The open HUD shows its task bar anew; otherwise an open city board leaves its
    // automatic move.
    GameWorld* world = GameServices::World();
    // The open HUD takes precedence: the city board is not touched then, even if the HUD has no
    // parts registered.
    if (world && world->Gui().IsFrameOpen(ui::FrameIdTable::MainHud)) {
        if (model::IModelUi* hudParts = ui::UiServices::HudParts()) hudParts->RefreshAfterLevelUp();
    } else if (ui::ScreenLinks::IsCityBoardOpen()) {
        ui::ScreenLinks::StopCityBoardAutoMove();
    }
}

void GameHooks::ShowAirplaneAnimation(int32_t airplaneLevel) {
    // The HUD's parts implement the same interface as this class. They must be a different object,
    // or this call would recurse without end; while there are none, it is dropped.
    if (model::IModelUi* hudParts = ui::UiServices::HudParts()) hudParts->ShowAirplaneAnimation(airplaneLevel);
}

void GameHooks::ShowHudButtons() {
    if (model::IModelUi* hudParts = ui::UiServices::HudParts()) hudParts->ShowHudButtons();
}

// ---- model::ICompanySaves ---------------------------------------------------------------

void GameHooks::SaveBackup() { services::SaveFiles::SaveBackup(); }

bool GameHooks::KeepSlotAside(int32_t slot) { return services::SaveFiles::KeepSlotAside(slot); }

// ---- services::SaveHost -----------------------------------------------------------------

bool GameHooks::HasCompanyController() const { return Company() != nullptr; }

// Points at the controller's live record and hands over no ownership. Fetch it again after
// InstallUser, which replaces the record.
model::PBViewUser* GameHooks::UserRecord() {
    model::CompanyController* company = Company();
    return company ? &company->User() : nullptr;
}

model::GameTime* GameHooks::GameTimeRecord() {
    model::CompanyController* company = Company();
    return company ? company->GetGameTime() : nullptr;
}

model::PBPassengers* GameHooks::PassengerRecord() {
    model::CompanyController* company = Company();
    return company ? &company->Passengers() : nullptr;
}

void GameHooks::InstallUser(std::unique_ptr<model::PBViewUser> user) {
    // Without a controller the loaded record is destroyed when this function returns; the
    // passengers are treated alike.
    if (model::CompanyController* company = Company()) company->SetUser(std::move(user));
}

void GameHooks::InstallGameTime(std::unique_ptr<model::GameTime> time) {
    model::CompanyController* company = Company();
    if (!company) return;
    // The record has to be in place before the clock is told to apply it, or the clock would work
    // from the previous one.
    company->SetGameTime(std::move(time));
    // The clock takes the calendar from the record and credits the time since it.
    if (GameServices::Instance()) GameServices::Timer().ApplyOfflineOnLoad();
}

void GameHooks::InstallPassengers(std::unique_ptr<model::PBPassengers> passengers) {
    if (model::CompanyController* company = Company()) company->SetPassengers(std::move(passengers));
}

void GameHooks::RepairLoadedGame() {
    if (model::CompanyController* company = Company()) company->RepairLoadedGame();
}

// Each part is applied as far as it exists: the guide flag needs a world and the sound switches
// need the hub, but the frame rate is set in either case.
void GameHooks::ApplyUserSettings(const model::PBViewUser& user) {
    if (GameWorld* world = GameServices::World()) world->Guides().guideEnabled = user.bGuideEnabled;
    if (GameServices::Instance()) {
        GameServices::Sound().SetSoundOn(user.bSoundOn);
        GameServices::Sound().SetMusicOn(user.bMusicOn);
    }
    // Replaces the rate the launch has set: 30 frames a second in energy mode, otherwise 60.
    engine::Time::targetFrameRate = user.bEnegryMode ? kEnergyModeFrameRate : kNormalFrameRate;
}

// The qualified name calls the base class's own implementation; an unqualified call would come
// back here and never end.
std::string GameHooks::AppVersion() const { return ICompanyGame::AppVersion(); }

int32_t GameHooks::CurrentSlot() const {
    GameWorld* world = GameServices::World();
    // Slot 0 stands in when there is no world, so a caller can't tell that case from a real slot
    // 0.
    return world ? world->CurrentSaveSlot() : 0;
}

// ---- services::SaveUi -------------------------------------------------------------------

void GameHooks::ShowDialog(std::string_view text) { QueuedDialogs::Show(std::string(text)); }

// Shown at once through the UI helper, without passing through the dialog queue.
void GameHooks::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

}  // namespace core
