/*
 * Connects two clients to the running game: the UI framework through GameUiHost, and the company
 * model through GameCompanyUi, which lets the model show dialogs and refresh screens without
 * knowing them. Install registers both static objects, and each call then finds its world, state
 * or frame anew. When the target is missing, queries return a fallback and actions are dropped
 * without a report. Most dialog calls only pass their arguments on to UIUtil. The company level
 * methods differ in reaching their frame through the registered UI host instead of the world.
 */
#include "core/GameUiHooks.h"

#include <algorithm>

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "core/states/BattleState.h"
#include "core/states/SceneState.h"
#include "core/states/WorldMapState.h"
#include "engine/view3d/Camera.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "net/platform/AdManager.h"
#include "scene/AirportSceneManager.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/reports/CompanyLevelFrame.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/city/CityMapFrame.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace core {
namespace {

// The dialogs' advert placements are the advert service's.
static_assert(ui::OfferPlacements::kRaisePrice == net::AdPlacements::kRaisePrice);
// The two sides use different names for the same placement, so these checks hold the pairs
// together. The values have to match because IsAdReady and LoadAd hand the UI's placement to the
// AdManager untranslated.
static_assert(ui::OfferPlacements::kPrizeDouble == net::AdPlacements::kRewardOrLottery);
static_assert(ui::OfferPlacements::kCoin == net::AdPlacements::kCoins);
static_assert(ui::OfferPlacements::kDoubleReward == net::AdPlacements::kOfflineIncome);

// The NPC who speaks the company's one-line notices in the dialogue frame.
constexpr int32_t kNoticeSpeaker = 0;
// The company's side messages are kitchen notices: the second (food) icon.
constexpr int32_t kKitchenSideMessage = 2;

GameUiHost& UiHostInstance() {
    static GameUiHost host;
    return host;
}

GameCompanyUi& CompanyUiInstance() {
    static GameCompanyUi ui;
    return ui;
}

}  // namespace

// The manager belongs to the world, so the pointer must not be kept past the world's end. It is
// null until the hub has finished constructing the world.
ui::GuiManager* GameUiHost::Gui() {
    GameWorld* world = GameServices::World();
    return world ? &world->Gui() : nullptr;
}

bool GameUiHost::IsGuideActive() const {
    GameWorld* world = GameServices::World();
    return world && world->Guides().IsGuiding();
}

void GameUiHost::ReportGuideClick(std::string_view objectName) {
    if (GameWorld* world = GameServices::World()) world->Guides().ReportGuideClick(objectName);
}

void GameUiHost::PlaySound(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlaySound(name, false, 1.0f, false);
}

void GameUiHost::PlayMusic(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlayMusic(name);
}

audio::SoundManager* GameUiHost::Sound() { return GameServices::Instance() ? &GameServices::Sound() : nullptr; }

// Counts the unread mails anew at each call, so there is no counter to keep in step with the list.
// Three mails of which one is read give 2; no company gives 0.
int32_t GameUiHost::UnreadMailCount() const {
    const model::CompanyController* company = GameHooks::Company();
    if (!company) return 0;
    return static_cast<int32_t>(std::count_if(company->mails.begin(), company->mails.end(),
                                              [](const config::MailMessage& mail) { return !mail.read; }));
}

model::CompanyController* GameUiHost::Company() {
    return GameHooks::Company();
}

services::GameClock* GameUiHost::Clock() { return GameServices::Instance() ? &GameServices::Timer() : nullptr; }

void GameUiHost::SwitchToWorldMap() {
    if (GameWorld* world = GameServices::World()) world->Machine().SwitchTo(StateIds::kWorldMap);
}

// Differs from SwitchToWorldMap in the param: that one passes none, this one hands the map state
// the id to focus on.
void GameUiHost::SwitchToWorldMapFocused(int32_t focusId) {
    if (GameWorld* world = GameServices::World())
        world->Machine().SwitchTo(StateIds::kWorldMap, std::make_shared<WorldMapParam>(true, focusId));
}

void GameUiHost::SwitchToAirport() {
    if (GameWorld* world = GameServices::World()) world->Machine().SwitchTo(StateIds::kScene);
}

// Acts only while the world map is the current state; a selection made from any other state is
// dropped, not kept for later. The cast also covers a current state of another type.
void GameUiHost::SelectOnWorldMap(int32_t cityId) {
    GameWorld* world = GameServices::World();
    if (!world || world->Machine().GetCurrentStateId() != StateIds::kWorldMap) return;
    if (auto* map = dynamic_cast<WorldMapState*>(world->Machine().GetCurrentState())) map->OnSelect(cityId);
}

bool GameUiHost::TakeDeferredOfflineDialog() { return GameHooks::TakeDeferredOfflineDialog(); }

bool GameUiHost::IsAdReady(std::string_view placement) const { return net::AdManager::Instance().IsAdReady(placement); }

// Reads the manager's general flag, not tied to a placement; IsAdReady asks about one placement.
bool GameUiHost::HasLoadedAd() const { return net::AdManager::Instance().adReady; }

void GameUiHost::LoadAd(std::string_view placement) { net::AdManager::Instance().PreloadAd(placement); }

void GameUiHost::SavePlayerToSlot(int32_t slot) { services::SaveFiles::SaveUser(slot); }
void GameUiHost::ShowDepthPortrait(int32_t characterId) {
    // Without an airport scene manager the request is dropped.
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance())
        sceneManager->SetDepthAnimation(characterId);
}

void GameCompanyUi::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

// Looks the battle state up by id instead of taking the current state, so it can be returned while
// another state runs. A caller that needs a battle in progress has to check the current state id
// as well.
ui::GameplayPause* GameUiHost::Gameplay() {
    GameWorld* world = GameServices::World();
    return world ? dynamic_cast<BattleState*>(world->Machine().GetState(StateIds::kBattle)) : nullptr;
}

int32_t GameUiHost::CurrentStateId() const {
    GameWorld* world = GameServices::World();
    return world ? world->Machine().GetCurrentStateId() : -1;
}

// Picks the camera in two steps. A current state that is a SceneState, or derived from it,
// supplies its own camera, which is returned as it is, even if null. Otherwise the world map uses
// the main camera, and the remaining states have none.
engine::Camera* GameUiHost::CurrentStateCamera() {
    GameWorld* world = GameServices::World();
    if (!world) return nullptr;
    if (auto* scene = dynamic_cast<SceneState*>(world->Machine().GetCurrentState())) return scene->SceneCamera();
    return world->Machine().GetCurrentStateId() == StateIds::kWorldMap ? engine::Camera::Main() : nullptr;
}

bool GameCompanyUi::IsTicketEventOpen() const { return ui::ScreenLinks::IsTimedEventRunning(1); }
bool GameCompanyUi::IsFlipBoardEventOpen() const { return ui::ScreenLinks::IsTimedEventRunning(2); }

void GameCompanyUi::ShowSideMsg(std::string_view text) { ui::UIUtil::ShowSideMsg(text, kKitchenSideMessage); }

void GameCompanyUi::ShowFireworks(bool on) { ui::UIUtil::ShowFireworks(on); }

void GameCompanyUi::PlayPendingRewardVfx() { ui::UIUtil::PlayPendingRewardVfx(); }

void GameCompanyUi::ShowGetRewardVfx(int32_t kind, int32_t amount) {
    ui::UIUtil::ShowGetRewardVfx(kind, amount, engine::Vec3{}, false);
}

void GameCompanyUi::ShowUnlockNotification(int32_t kind, int32_t count) { ui::UIUtil::ShowUnlockNotification(kind, count); }

void GameCompanyUi::RefreshAccumulatedTaskReward() { ui::ScreenLinks::RefreshAccumulatedReward(); }

void GameCompanyUi::ShowNpcDialog(std::string_view text, std::function<void()> confirm) {
    ui::UIUtil::ShowNPCDialog(text, kNoticeSpeaker, std::move(confirm), 0, true);
}

void GameCompanyUi::PostGuiMessage(std::string_view name) {
    // The name is copied into the message, so the caller's text need not outlive the call. The
    // message's ownership passes to the GuiManager; without a world nothing is posted.
    if (GameWorld* world = GameServices::World()) world->Gui().Post(std::make_unique<ui::GuiDataMessage>(std::string(name)));
}

// The offer arrives by value, so its two callbacks can be moved on to the dialog instead of
// copied. The texts and the amount are separate members, so the moves do not disturb them whatever
// order the arguments are evaluated in.
void GameCompanyUi::ShowAdvertForCoins(model::AdvertOffer o) {
    ui::UIUtil::ShowAdv2CoinDialog(o.caption, o.message, o.amount, o.confirmLabel, o.cancelLabel, std::move(o.confirm),
                                   std::move(o.cancel));
}

// This dialog takes neither the offer's caption nor its amount, so setting them has no effect
// here. The same holds for the save-time card and promotion offers.
void GameCompanyUi::ShowAdvertForFatigue(model::AdvertOffer o) {
    ui::UIUtil::ShowAdv2RecoverFatigue(o.message, o.confirmLabel, o.cancelLabel, std::move(o.confirm),
                                       std::move(o.cancel));
}

// The caption is passed on but the offer's amount is not, unlike in ShowAdvertForCoins.
void GameCompanyUi::ShowAdvertForMana(model::AdvertOffer o) {
    ui::UIUtil::ShowAdv2ManaDialog(o.caption, o.message, o.confirmLabel, o.cancelLabel, std::move(o.confirm),
                                   std::move(o.cancel));
}

void GameCompanyUi::ShowAdvertForSaveTimeCard(model::AdvertOffer o) {
    ui::UIUtil::ShowAdv2SaveTimeCard(o.message, o.confirmLabel, o.cancelLabel, std::move(o.confirm),
                                     std::move(o.cancel));
}

void GameCompanyUi::ShowAdvertForPromotion(model::AdvertOffer o) {
    ui::UIUtil::ShowAdv2Promotion(o.message, o.confirmLabel, o.cancelLabel, std::move(o.confirm), std::move(o.cancel));
}

void GameCompanyUi::ShowOfflineBenefitsDialog(model::AdvertOffer o) {
    // The offer's cancel is the double button.
    ui::UIUtil::ShowOfflineBenefitsDialog(o.caption, o.message, o.amount, o.confirmLabel, o.cancelLabel,
                                          std::move(o.confirm), std::move(o.cancel));
}

bool GameCompanyUi::CanShowOfflineBenefitsDialog() const { return ui::UIUtil::CanShowOfflineBenefitsDialog(); }

void GameCompanyUi::ShowSpeedUpDialog(int32_t kind, std::function<void()> confirm, std::function<void()> diamonds) {
    ui::UIUtil::ShowSpeedUpDialog(kind, std::move(confirm), std::move(diamonds));
}

void GameCompanyUi::CloseSpeedUpDialog() { ui::UIUtil::CloseSpeedUpDialog(); }

void GameCompanyUi::ShowNewRouteDoneDialog(std::string_view cityName, std::string_view text) {
    ui::UIUtil::ShowNewRouteDoneDialog(cityName, text);
}

bool GameCompanyUi::CanShowNewRouteDoneDialog() const { return ui::UIUtil::CanShowNewRouteDoneDialog(); }

void GameCompanyUi::CloseNewRouteDoneDialog() { ui::UIUtil::CloseNewRouteDoneDialog(); }

bool GameCompanyUi::IsMainHudOpen() const {
    GameWorld* world = GameServices::World();
    return world && world->Gui().IsFrameOpen(ui::FrameIdTable::MainHud);
}

bool GameCompanyUi::CanRespondToClicks() const { return ui::UIUtil::CanResponseClick(); }

// Falls back to 1, not 0, when there is no staff list, so the caller still gets a type to work
// with.
int32_t GameCompanyUi::SelectedTrainingGame() const {
    const staff::StaffListFrame* list = staff::StaffListFrame::Instance();
    return list ? list->trainBookType : 1;
}

void GameCompanyUi::RefreshStaffTraining() {
    if (staff::StaffListFrame* list = staff::StaffListFrame::Instance()) list->RefreshTrain();
}

bool GameCompanyUi::IsCityMapOpen() const {
    GameWorld* world = GameServices::World();
    return world && world->Gui().IsFrameOpen(ui::FrameIdTable::CityMap);
}

// Checks that the map is open before fetching its frame, so a closed map is left alone. The cast
// then guards against a missing frame or one of another type.
void GameCompanyUi::RefreshCityMapNewRoute() {
    GameWorld* world = GameServices::World();
    if (!world || !IsCityMapOpen()) return;
    if (auto* frame = dynamic_cast<city::CityMapFrame*>(world->Gui().GetFrame(ui::FrameIdTable::CityMap))) frame->RefreshNewRoute();
}

// Uses the registered map state whether or not it is current, unlike SelectOnWorldMap, so the
// marks can be refreshed from another screen.
void GameCompanyUi::RefreshWorldMapLabels() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    if (auto* map = dynamic_cast<WorldMapState*>(world->Machine().GetState(StateIds::kWorldMap))) map->RefreshMarks();
}

// The hub calls this before it builds the world, so both interfaces are in place when the world
// enters its first state. Calls that arrive before the world exists get the fallbacks.
void GameUiHooks::Install() {
    ui::UiServices::SetHost(&UiHostInstance());
    model::CompanyServices::SetUi(&CompanyUiInstance());
}

// Tests each registration on its own, so a replacement set for one of them survives while the
// other is cleared. The hub calls this after the world is gone, which keeps the interfaces
// available while the states are torn down.
void GameUiHooks::Uninstall() {
    if (&ui::UiServices::Host() == &UiHostInstance()) ui::UiServices::SetHost(nullptr);
    if (&model::CompanyServices::Ui() == &CompanyUiInstance()) model::CompanyServices::SetUi(nullptr);
}

// ---- the company level screen ----------------------------------------------------------------

namespace {
// Goes through whichever UI host is registered, so a replacement host decides which GuiManager is
// used. Gives null without a manager, without the frame, or when the frame has another type; the
// callers then do nothing. It does not test whether the frame is open.
reports::CompanyLevelFrame* LevelFrame() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui ? dynamic_cast<reports::CompanyLevelFrame*>(gui->GetFrame(ui::FrameIdTable::CompanyLevel)) : nullptr;
}
}  // namespace

void GameCompanyUi::RefreshCompanyLevel() {
    if (reports::CompanyLevelFrame* frame = LevelFrame()) frame->Refresh();
}

// Only sets a flag on the frame and does not refresh it. The mark lives in the frame alone, so
// without a frame it is lost.
void GameCompanyUi::MarkCompanyLevelUp() {
    if (reports::CompanyLevelFrame* frame = LevelFrame()) frame->levelUpPending = true;
}

// Asks the manager directly instead of using LevelFrame, since having the frame does not by itself
// show that it is open.
bool GameCompanyUi::IsCompanyLevelFrameOpen() const {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui && gui->IsFrameOpen(ui::FrameIdTable::CompanyLevel);
}

void GameCompanyUi::ResetCompanyLevelPage() {
    if (reports::CompanyLevelFrame* frame = LevelFrame()) frame->ResetPage();
}

void GameCompanyUi::OpenCompanyLevelFrame() {
    if (ui::GuiManager* gui = ui::UiServices::Host().Gui()) gui->OpenFrame(ui::FrameIdTable::CompanyLevel);
}

}  // namespace core
