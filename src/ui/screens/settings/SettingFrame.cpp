/*
 * Carries out what the player does on the settings screen. Messages come in through a table of
 * hashed names; most handlers return at once unless the frame is active, then change the user
 * record, a preference or a service and tell the view by name what to redraw. Longer jobs, such as
 * binding an account or loading a cloud save, pause at a dialog or an outside answer and continue
 * in another method, with their state held in the frame's members meanwhile. Server replies and
 * save events find the frame through shared pointers that its destructor takes back.
 */
#include "ui/screens/settings/SettingFrame.h"

#include <algorithm>
#include <limits>
#include <set>

#include "audio/SoundManager.h"
#include "config/BalanceTables.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "model/company/CompanyController.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "net/WebApiHost.h"
#include "net/WebApiRequests.h"
#include "net/platform/AccountChannels.h"
#include "net/platform/PlatformBridge.h"
#include "scene/AirportSceneManager.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace settings {

using services::TextUtil;
using ui::FrameIdTable;

namespace {

// The frame constructed last, or null. It is a plain pointer that owns nothing; the constructor
// sets it and the destructor clears it.
SettingFrame* gInstance = nullptr;

// This build's market code; 1 would select the first privacy address.
constexpr int32_t kMarketCode = 0;

namespace text {
// These are lookup keys, not the texts themselves. Text resolves them at the moment of use, so a
// message shown after a language change is in the new language.
constexpr std::string_view kRestartWarning = "settings.restart.warning";
constexpr std::string_view kUserIdCopied = "settings.userId.copied";
constexpr std::string_view kChannelHasSaves = "settings.bind.hasSaves";
constexpr std::string_view kBindConfirm = "settings.bind.confirm";
constexpr std::string_view kBindDone = "settings.bind.done";
constexpr std::string_view kCloudWaiting = "settings.cloud.waiting";
constexpr std::string_view kCloudSaved = "settings.cloud.saved";
constexpr std::string_view kCloudLoadConfirm = "settings.cloud.loadConfirm";
constexpr std::string_view kGiftCodeEmpty = "settings.gift.empty";
constexpr std::string_view kGiftCodeDone = "settings.gift.done";
constexpr std::string_view kGiftCodeRefused = "settings.gift.refused";
constexpr std::string_view kSaved = "settings.dev.saved";
}  // namespace text

// {0} is the key that was looked up and {1} the settings file it was looked for in.
constexpr std::string_view kNoPrivacyUrlLog = "Settings: no privacy page address is set ({0} in {1})";
constexpr std::string_view kDevToolLog = "Settings: \"{0}\" is a development tool, not in this build";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

using Handler = void (SettingFrame::*)(const ui::GuiMessage&);
// One line of the message table. The name is hashed into a message id when the handler is
// registered or removed.
struct Entry {
    std::string_view name;
    Handler handler;
};

#ifndef AIRPORT_DEV_TOOLS
// Repeats the names in SETTING_DEV_ENTRIES. A development message missing from this list would be
// logged as "?".
constexpr std::string_view kDevToolMessages[] = {"ClickDebugMsg", "HandleSaveGame", "HandleLoadGame",
                                                 "HandleAddMoney", "HandleAddDiamond", "HandleAddTicket"};

// The name of a development message by its id (for the log line).
std::string_view DevToolName(int32_t msgId) {
    // A hash cannot be turned back into its name, so each known name is hashed again and compared
    // with the id.
    for (std::string_view name : kDevToolMessages)
        if (TextUtil::HashName(name) == msgId) return name;
    return "?";
}
#endif

}  // namespace

// The handler table is a member-access context, so it is built here.
#ifdef AIRPORT_DEV_TOOLS
#define SETTING_DEV_ENTRIES                                                  \
    {"ClickDebugMsg", &SettingFrame::ClickDebugMsg},                         \
    {"HandleSaveGame", &SettingFrame::HandleSaveGame},                       \
    {"HandleLoadGame", &SettingFrame::HandleLoadGame},                       \
    {"HandleAddMoney", &SettingFrame::HandleAddMoney},                       \
    {"HandleAddDiamond", &SettingFrame::HandleAddDiamond},                   \
    {"HandleAddTicket", &SettingFrame::HandleAddTicket},
#else
// Without the development tools the same names stay registered, but all lead to one handler that
// logs the message and does nothing else.
#define SETTING_DEV_ENTRIES                                                  \
    {"ClickDebugMsg", &SettingFrame::DevToolMessageRefused},                 \
    {"HandleSaveGame", &SettingFrame::DevToolMessageRefused},                \
    {"HandleLoadGame", &SettingFrame::DevToolMessageRefused},                \
    {"HandleAddMoney", &SettingFrame::DevToolMessageRefused},                \
    {"HandleAddDiamond", &SettingFrame::DevToolMessageRefused},              \
    {"HandleAddTicket", &SettingFrame::DevToolMessageRefused},
#endif

// Expanded in both RegisterHandlers and UnRegisterHandlers, so the two walk the same names and
// methods. An entry added here is therefore both bound and released.
#define SETTING_TABLE                                                                      \
    static const Entry table[] = {                                                         \
        {"HandleCloseMessage", &SettingFrame::HandleCloseMessage},                         \
        {"HandleSound", &SettingFrame::HandleSound},                                       \
        {"HandleMusic", &SettingFrame::HandleMusic},                                       \
        {"HighQualityMsg", &SettingFrame::HighQualityMsg},                                 \
        {"HandleEnergyMode", &SettingFrame::HandleEnergyMode},                             \
        {"FlightStatusMsg", &SettingFrame::FlightStatusMsg},                               \
        {"RestartGameMsg", &SettingFrame::RestartGameMsg},                                 \
        {"ChangeTapAccount", &SettingFrame::ChangeTapAccount},                             \
        {"LanguageGroupMsg", &SettingFrame::LanguageGroupMsg},                             \
        {"ClickLanguageOptionMsg", &SettingFrame::ClickLanguageOptionMsg},                 \
        {"HandleCopyUserIdMsg", &SettingFrame::HandleCopyUserIdMsg},                       \
        {"HandleShowBindChannelMsg", &SettingFrame::HandleShowBindChannelMsg},             \
        {"HandleClickBindChannelMsg", &SettingFrame::HandleClickBindChannelMsg},           \
        {"ShowCloudSaveMenu", &SettingFrame::ShowCloudSaveMenu},                           \
        {"HideCloudSaveMenu", &SettingFrame::HideCloudSaveMenu},                           \
        {"ShowChooseChannelMsg", &SettingFrame::ShowChooseChannelMsg},                     \
        {"CloseChooseChannelMsg", &SettingFrame::CloseChooseChannelMsg},                   \
        {"ClickCloudSaveChannelMsg", &SettingFrame::ClickCloudSaveChannelMsg},             \
        {"ConfirmGiftCodeMsg", &SettingFrame::ConfirmGiftCodeMsg},                         \
        {"PrivacyMsg", &SettingFrame::PrivacyMsg},                                         \
        {"HandleTryJoinQQGroup", &SettingFrame::HandleTryJoinQQGroup},                     \
        {"ClickInvisibleMsg", &SettingFrame::ClickInvisibleMsg},                           \
        SETTING_DEV_ENTRIES                                                                \
    }

SettingFrame* SettingFrame::Instance() { return gInstance; }

SettingFrame::SettingFrame(int32_t id) : UiFrame(id) {
    isModal = true;
    displayMode = ui::FrameDisplayMode::window;
    resBarMode = ui::ResBarMode::eNotNeed;
    // A newly built frame takes over this pointer and the two receivers below, even if an older
    // frame still exists.
    gInstance = this;
    services::SaveFiles::Hooks().settingsReceiver = this;
    // The server's gift-code and cloud-upload answers reach the frame while it exists.
    net::ServerReplyScreens::SetSettings(this);
}

SettingFrame::~SettingFrame() {
    // If a newer frame has taken over, the older one must leave the shared pointers alone, or it
    // would cut the newer one off from its answers.
    if (gInstance != this) return;
    gInstance = nullptr;
    // Each receiver is compared again before it is cleared, because it can be set independently of
    // gInstance.
    if (services::SaveFiles::Hooks().settingsReceiver == this) services::SaveFiles::Hooks().settingsReceiver = nullptr;
    if (net::ServerReplyScreens::Settings() == this) net::ServerReplyScreens::SetSettings(nullptr);
}

void SettingFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    // The base class has already been called at this point, so a null dispatcher skips only this
    // frame's own entries.
    if (!dispatcher) return;
    SETTING_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void SettingFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    SETTING_TABLE;
    // The binding is made again from the same frame and method instead of being stored at
    // registration.
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef SETTING_TABLE
#undef SETTING_DEV_ENTRIES

void SettingFrame::Active() {
    UiFrame::Active();
    ToView(View::kRefreshUI);
    // Drops what an earlier visit left behind: -1 stands for no channel chosen, and neither an
    // account identifier nor a typed gift code is carried over.
    channel2Bind = -1;
    identifierOfBindingChannel.clear();
    giftCodeEntered.clear();
}

// Clicks counted for the debug entry do not add up across visits.
void SettingFrame::OnActivated() { clickTimes4Debug = 0; }

void SettingFrame::DeActive() { UiFrame::DeActive(); }

void SettingFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    // Requests to the view are dropped silently while the frame is inactive or has no root. Dialog
    // callbacks and server answers that come in late can therefore call this without a check of
    // their own.
    if (isActive && Root()) SendToRoot(method, arg);
}

model::CompanyController* SettingFrame::Controller() { return ui::UiServices::Company(); }

model::PBViewUser* SettingFrame::User() {
    model::CompanyController* controller = Controller();
    // Points into the controller's own record. Handlers fetch it afresh and do not keep it, since
    // loading a cloud save puts another user in its place.
    return controller ? &controller->User() : nullptr;
}

audio::SoundManager* SettingFrame::Sound() { return ui::UiServices::Host().Sound(); }

// Saves the user record alone. Game time and passengers have save calls of their own, used when a
// cloud save is loaded.
void SettingFrame::SaveUserToCurrentSlot() { services::SaveFiles::SaveUser(services::SaveFiles::Host().CurrentSlot()); }

// ---- closing, switches and modes --------------------------------------------------------

void SettingFrame::HandleCloseMessage(const ui::GuiMessage&) {
    if (!isActive) return;
    // Marked before the save below, so the mark is part of what is written to the slot.
    if (model::PBViewUser* user = User()) user->MarkSettingNoticeRead();
    SaveUserToCurrentSlot();
    if (ui::GuiManager* gui = Manager()) {
        gui->CloseFrame(frameId);
        gui->OpenFrame(FrameIdTable::MainHud);
    }
}

void SettingFrame::HandleSound(const ui::GuiMessage&) {
    if (!isActive) return;
    audio::SoundManager* sound = Sound();
    if (!sound) return;
    // The sound manager's state is the one that gets flipped, and the user record then copies it.
    // Without a sound manager neither changes.
    sound->SetSoundOn(!sound->IsSoundOn());
    // Both switches are set in one call, so the music switch is passed back as the record has it.
    if (model::PBViewUser* user = User()) user->SetSoundSwitches(sound->IsSoundOn(), user->bMusicOn);
    ToView(View::kRefreshSoundSetting);
}

void SettingFrame::HandleMusic(const ui::GuiMessage&) {
    if (!isActive) return;
    audio::SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetMusicOn(!sound->IsMusicOn());
    if (model::PBViewUser* user = User()) user->SetSoundSwitches(user->bSoundOn, sound->IsMusicOn());
    ToView(View::kRefreshMusicSetting);
}

// Changes the user's setting and the scene's occlusion together. Without an airport scene only the
// record changes. The quality button and the energy mode both go through here, so the two stay in
// step.
void SettingFrame::SetHighQuality(bool on) {
    if (model::PBViewUser* user = User()) user->SetHighQuality(on);
    if (scene::AirportSceneManager* airport = scene::AirportSceneManager::Instance()) airport->SetOcclusionEnabled(on);
}

void SettingFrame::HighQualityMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBViewUser* user = User();
    if (!user) return;
    const bool on = !user->bHighQuality;
    SetHighQuality(on);
    // High quality and energy mode exclude each other, so switching quality on forces energy mode
    // off. Switching quality off leaves energy mode as it was.
    if (on) DoEnergyMode(true);
    ToView(View::kRefreshHighQuality);
}

void SettingFrame::HandleEnergyMode(const ui::GuiMessage&) {
    if (isActive) DoEnergyMode(false);
}

void SettingFrame::DoEnergyMode(bool forceOff) {
    model::PBViewUser* user = User();
    if (!user) return;
    // With forceOff the result is off whatever the mode was; otherwise the mode is flipped.
    const bool on = forceOff ? false : !user->bEnegryMode;
    user->SetEnergyMode(on);
    ToView(View::kRefreshFlightStatus);
    if (!on) {
        // Leaving energy mode only restores the normal frame rate. High quality is not switched
        // back on, even if entering the mode had turned it off.
        engine::Time::targetFrameRate = kNormalFrameRate;
        return;
    }
    engine::Time::targetFrameRate = kEnergyFrameRate;
    // Calls SetHighQuality directly and not the button's handler, which would flip the value and
    // could call back into this method.
    if (user->bHighQuality) {
        SetHighQuality(false);
        ToView(View::kRefreshHighQuality);
    }
}

void SettingFrame::FlightStatusMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBViewUser* user = User();
    if (!user) return;
    // Side messages show as toasts: switching them off takes the one on screen away.
    if (!user->ToggleFlightStatus()) ui::UIUtil::KillToast();
    ToView(View::kRefreshFlightStatus);
}

// ---- restart, account and language ------------------------------------------------------

void SettingFrame::RestartGameMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Nothing is deleted until the player confirms. The second callback is empty, so declining
    // leaves everything as it is.
    ui::UIUtil::ShowCommonDialog(Text(text::kRestartWarning), [this] { OnConfirmRestartGame(); }, [] {});
}

void SettingFrame::OnConfirmRestartGame() {
    engine::Preferences::Instance().SetInt(std::string(kFirstRunKey), 0);
    // The slot goes aside before it is deleted, as every replacement of it does.
    services::SaveFiles::KeepSlotAside(0);
    services::SaveFiles::DeleteSlot(0);
    // Closes all frames, where TryLogout closes only the main HUD and this one, because the game
    // these frames showed has just been deleted.
    if (ui::GuiManager* gui = Manager()) gui->CloseAllFrames();
    ui::UIUtil::KillToast();
    services::AccountChannelManager::Instance().Logout();
}

void SettingFrame::ChangeTapAccount(const ui::GuiMessage&) {
    if (!isActive) return;
    engine::Preferences& prefs = engine::Preferences::Instance();
    // The remembered account and its valid flag are both cleared before the logout, so neither is
    // left for the login that follows.
    prefs.SetInt(std::string(net::LoginPreferenceKeys::kRememberedValid), 0);
    prefs.SetString(std::string(net::LoginPreferenceKeys::kRememberedAccount), "");
    TryLogout();
}

void SettingFrame::TryLogout() {
    if (ui::GuiManager* gui = Manager()) {
        gui->CloseFrame(FrameIdTable::MainHud);
        // The frames are closed only if there is a manager, but the logout below happens either
        // way.
        gui->CloseFrame(frameId);
    }
    services::AccountChannelManager::Instance().Logout();
}

void SettingFrame::LanguageGroupMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kShowLanguageGroup);
}

void SettingFrame::ClickLanguageOptionMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t language = ui::NumberOf(message);
    services::Localization& texts = services::Localization::Shared();
    // Both ends of the range count. A number outside it, or the language already in use, changes
    // nothing.
    if (language >= services::LanguageIds::Lang1 && language <= services::LanguageIds::Lang7 &&
        language != texts.CurrentLanguage()) {
        // The switch comes before the view is told, because the labels are filled again from the
        // current language's texts. The choice is kept in the preferences and not in a save slot.
        texts.SetCurrentLanguage(language);
        engine::Preferences::Instance().SetInt(std::string(services::Localization::kLanguagePreferenceKey), language);
        ToView(View::kInitLocalizationLabels);
        ToView(View::kRefreshLanguage);
        if (scene::AirportSceneManager* airport = scene::AirportSceneManager::Instance()) airport->RefreshLanguage();
    }
    // The same request that LanguageGroupMsg sends. It goes out after every option click, whether
    // or not the language changed.
    ToView(View::kShowLanguageGroup);
}

void SettingFrame::HandleCopyUserIdMsg(const ui::GuiMessage&) {
    // Works while the frame is inactive as well.
    model::CompanyController* controller = Controller();
    // Without a controller there is no id, and an empty string goes to the clipboard.
    engine::platform::Platform::Instance().SetClipboardText(controller ? controller->charId : std::string());
    ui::UIUtil::ShowToast(Text(text::kUserIdCopied));
}

// ---- binding ----------------------------------------------------------------------------

void SettingFrame::HandleShowBindChannelMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Starts from the default channel; a click on a channel that can be bound replaces it.
    channel2Bind = kDefaultBindChannel;
    ToView(View::kShowSupportedChannels);
}

void SettingFrame::HandleClickBindChannelMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t channel = ui::NumberOf(message);
    ToView(View::kShowSupportedChannels);
    // A channel that already has saves is refused, since the guest saves are moved to the bound
    // channel later on. channel2Bind is assigned only after this test, so a refused channel does
    // not become the choice.
    if (services::SaveFiles::ChannelHasSaves(channel)) {
        ui::UIUtil::ShowCommonDialog(Text(text::kChannelHasSaves));
        return;
    }
    channel2Bind = channel;
    ui::UIUtil::ShowCommonDialog(Text(text::kBindConfirm), [this] { OnConfirmBind(); }, [] {});
}

// Uses the channel stored when the dialog was opened. A successful binding continues in
// OnBindChannelSuccess.
void SettingFrame::OnConfirmBind() { services::AccountChannelManager::Instance().BeginBind(channel2Bind); }

void SettingFrame::OnBindChannelSuccess() {
    services::AccountChannelManager::StoreId(channel2Bind, identifierOfBindingChannel);
    // The user is saved before the guest saves are moved, so the moved files hold the latest
    // state.
    SaveUserToCurrentSlot();
    services::SaveFiles::MoveGuestSavesToChannel(services::AccountChannelManager::Instance().bindChannel);
    // The logout waits until the player closes the dialog.
    ui::UIUtil::ShowCommonDialog(Text(text::kBindDone), [this] { TryLogout(); });
}

// ---- cloud saves ------------------------------------------------------------------------

void SettingFrame::ShowCloudSaveMenu(const ui::GuiMessage&) {
    if (isActive) ToView(View::kShowCloudSaveGroup);
}

void SettingFrame::HideCloudSaveMenu(const ui::GuiMessage&) {
    if (isActive) ToView(View::kHideCloudSaveGroup);
}

void SettingFrame::ShowChooseChannelMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Remembers whether the player wants to upload or download. The channel is picked in a
    // separate message, and ClickCloudSaveChannelMsg reads the direction from here.
    cloudSave = ui::NumberOf(message);
    ToView(View::kShowChooseChannel);
}

void SettingFrame::CloseChooseChannelMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ToView(View::kCloseChooseChannel);
    ToView(View::kHideCloudSaveGroup);
}

void SettingFrame::ClickCloudSaveChannelMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    ui::UIUtil::ShowNetWorking(Text(text::kCloudWaiting));
    if (cloudSave != kCloudUpload && cloudSave != kCloudDownload) return;
    switch (ui::NumberOf(message)) {
        case kChannelButtonAccount: {
            // The account id is already known, so the transfer starts at once. The other two
            // channels have to sign in first and take the direction along with them.
            const std::string accountId = net::WebApiRequests::Host().AccountId();
            if (cloudSave == kCloudUpload) services::SaveFiles::UploadCloudSave(accountId);
            else net::WebApiRequests::RequestCloudSaveQuery(accountId);
            break;
        }
        case kChannelButtonQQ:
            if (net::TencentAuthMgr* qq = net::TencentAuthMgr::instance) {
                // Set before the sign-in starts, so the direction is already there when the answer
                // comes. The other sign-in below keeps the same order.
                qq->cloudSaveFunc = cloudSave;
                qq->QQAuth();
            }
            break;
        case kChannelButtonAlt:
            if (net::AltAuthMgr* alt = net::AltAuthMgr::instance) {
                alt->cloudSaveFunc = cloudSave;
                alt->LoginStart();
            }
            break;
        default:
            break;
    }
}

void SettingFrame::OnCouldSaveDone() {
    // The cloud panels stay open behind the dialog and close when the player confirms it.
    ui::UIUtil::ShowCommonDialog(Text(text::kCloudSaved), [this] {
        ToView(View::kCloseChooseChannel);
        ToView(View::kHideCloudSaveGroup);
    });
}

bool SettingFrame::DownloadCloudSaveCompleted(services::CloudSave save) {
    // A save counts only with all three parts. An incomplete one is refused with false, and
    // nothing held from an earlier download is touched.
    if (!save.user || !save.gameTime || !save.passengers) return false;
    // The parts wait in the frame until the player confirms, and the running game keeps its own
    // data until then. If the player declines, they stay here until another complete download
    // replaces them.
    cloudVu = std::move(save.user);
    cloudGt = std::move(save.gameTime);
    cloudPs = std::move(save.passengers);
    // A save without a company is shown as level 0. For a company at level 12 the number 12 takes
    // the place of {0} in the question.
    const int32_t level = cloudVu->myCompany ? cloudVu->myCompany->currentLevel : 0;
    ui::UIUtil::ShowCommonDialog(TextUtil::Format(Text(text::kCloudLoadConfirm), {level}),
                                 [this] { OnConfirmLoadCloudSave(); }, [] {});
    return true;
}

void SettingFrame::OnConfirmLoadCloudSave() {
    model::CompanyController* controller = Controller();
    // Testing cloudVu is enough to know that a save is waiting, because DownloadCloudSaveCompleted
    // stores the three parts together or not at all.
    if (!controller || !cloudVu) return;
    controller->SetUser(std::move(cloudVu));
    controller->SetGameTime(std::move(cloudGt));
    controller->SetPassengers(std::move(cloudPs));
    // Slot 0 goes aside first, as every replacement of it does.
    services::SaveFiles::KeepSlotAside(0);
    // These calls write what the controller holds, so they must come after the three setters
    // above. Run earlier, they would write the old game back into the slot.
    services::SaveFiles::SaveUser(0);
    services::SaveFiles::SaveGameTime(0);
    services::SaveFiles::SavePassengers(0);
    if (ui::GuiManager* gui = Manager()) {
        gui->CloseFrame(FrameIdTable::MainHud);
        gui->CloseFrame(FrameIdTable::Empty);
    }
    // The clock is held so that no game time passes on the newly loaded data. PendingLogout starts
    // it again just before it logs out.
    if (services::GameClock* clock = ui::UiServices::Host().Clock()) clock->SetPaused(true);
    ToView(View::kOnCloudSaveLoaded);
}

void SettingFrame::PendingLogout() {
    // Ends a cloud load: the frame closes, the clock that OnConfirmLoadCloudSave paused runs
    // again, and the logout follows.
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
    if (services::GameClock* clock = ui::UiServices::Host().Clock()) clock->SetPaused(false);
    services::AccountChannelManager::Instance().Logout();
}

// ---- gift codes -------------------------------------------------------------------------

void SettingFrame::ConfirmGiftCodeMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // A code typed but not yet committed by the input is taken from it.
    if (giftCodeEntered.empty()) ToView(View::kOnGiftCodeInputComplete);
    // Tested a second time because the request to the view may have filled the code in the
    // meantime. Only a code that is still empty is turned down here.
    if (giftCodeEntered.empty()) {
        ui::UIUtil::ShowToast(Text(text::kGiftCodeEmpty));
        return;
    }
    // The answer comes back later through OnUseGiftCodeSuccess or OnUseGiftCodeFailed.
    net::WebApiRequests::RequestRedeemGiftCode(giftCodeEntered);
}

void SettingFrame::OnUseGiftCodeSuccess() {
    ui::UIUtil::ShowToast(Text(text::kGiftCodeDone));
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Added in 64 bits and then capped, because the balance is stored in 32. A balance already at
    // the 32-bit maximum stays there and does not wrap round to a negative number.
    const int64_t mana = static_cast<int64_t>(controller->User().mana) + kGiftCodeDiamonds;
    controller->StoreMana(static_cast<int32_t>(std::min<int64_t>(mana, std::numeric_limits<int32_t>::max())));
}

void SettingFrame::OnUseGiftCodeFailed() { ui::UIUtil::ShowToast(Text(text::kGiftCodeRefused)); }

// ---- pages, group and hidden entries ----------------------------------------------------

std::string SettingFrame::PrivacyUrl(int32_t marketCode) {
    const std::string_view key = marketCode == 1 ? kPrivacyUrlMarketKey : kPrivacyUrlKey;
    const std::string path = engine::Files::Combine(engine::Files::DataDir(), std::string(kSettingsFile));
    // Each step hands a failure on as an empty value. A missing file, text that does not parse and
    // a root that is not an object all end in the one check and warning below.
    auto text = engine::Files::Exists(path) ? engine::Files::ReadText(path) : std::nullopt;
    auto parsed = text ? engine::json::Parse(*text) : std::nullopt;
    std::string url = parsed && engine::json::IsObject(*parsed) ? engine::json::GetString(*parsed, key) : std::string();
    // Callers receive either an http address or an empty string, so PrivacyMsg only has to test
    // for empty before opening it.
    if (!engine::net::IsHttpUrl(url)) {
        engine::Log::Warning(TextUtil::Format(kNoPrivacyUrlLog, {key, kSettingsFile}));
        return {};
    }
    return url;
}

void SettingFrame::PrivacyMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const std::string url = PrivacyUrl(kMarketCode);
    if (!url.empty()) engine::platform::Platform::Instance().OpenUrl(url);
}

void SettingFrame::HandleTryJoinQQGroup(const ui::GuiMessage&) {
    if (!isActive) return;
    if (net::TencentAuthMgr* qq = net::TencentAuthMgr::instance) qq->TryJoinGroup();
}

void SettingFrame::ClickInvisibleMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    // The length of the id decides the path. An id of at most kMaxLocalUserIdLength characters
    // counts as local and needs a login before the mail can be used. With a longer id, or without
    // a controller, the mail frame opens directly.
    if (controller && controller->charId.size() <= kMaxLocalUserIdLength) {
        net::WebApiRequests::RequestLoginForMail();
        return;
    }
    if (ui::GuiManager* gui = Manager()) gui->OpenFrame(FrameIdTable::Mail);
}

#ifdef AIRPORT_DEV_TOOLS
void SettingFrame::ClickDebugMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The count goes up before the comparison, so the first kDebugClicks clicks return here and
    // the next one uploads. With a limit of 5 it would be the sixth click, after which counting
    // starts again.
    if (++clickTimes4Debug <= kDebugClicks) return;
    clickTimes4Debug = 0;
    services::SaveFiles::UploadSlotFiles(0);
}

void SettingFrame::HandleSaveGame(const ui::GuiMessage&) {
    if (!isActive) return;
    // Saves before the toast, and to the current slot, as closing the frame does.
    SaveUserToCurrentSlot();
    ui::UIUtil::ShowToast(Text(text::kSaved));
}

void SettingFrame::HandleLoadGame(const ui::GuiMessage&) {}

void SettingFrame::HandleAddMoney(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = Controller()) {
        controller->EarnCash(10000, config::CoinIncomeReason::Gift);
        controller->AddSkipAdTickets(10);
    }
}

void SettingFrame::HandleAddDiamond(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = Controller()) {
        controller->AddDiamonds(10000, config::DiamondChangeReason::SettingsTestGrant);
        controller->AddSkipAdTickets(10);
    }
}

void SettingFrame::HandleAddTicket(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = Controller()) controller->AddSkipAdTickets(99);
}
#else
void SettingFrame::DevToolMessageRefused(const ui::GuiMessage& message) {
    static std::set<int32_t> logged;
    // insert reports true only the first time an id is seen, so repeated clicks on the same entry
    // give one log line. The set is static and therefore lasts beyond a single frame.
    if (logged.insert(message.msgId).second)
        engine::Log::Info(TextUtil::Format(kDevToolLog, {DevToolName(message.msgId)}));
}
#endif

}  // namespace settings
