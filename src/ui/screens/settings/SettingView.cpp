/*
 * Shows the player's settings and turns named requests from the frame into widget changes.
 * Register has to run before the screen is built from its template; ConfigureFields then stores
 * the label and channel paths, Awake resolves the widgets, and Start fills in the texts and
 * toggles. Later requests arrive by name through HandleMessage, and the refresh operations read
 * the current player record, sound manager or language afresh instead of keeping copies. What
 * flows back to the frame is the submitted gift code and the delayed logout after a cloud load.
 */
#include "ui/screens/settings/SettingView.h"

#include <utility>

#include "audio/SoundManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/settings/SettingFrame.h"

namespace settings {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using Widget = SettingView::Widget;
using Member = Widget SettingView::*;
using View = SettingFrame::View;

// Pairs template field names with pointers to members, so BindAll can fill these plain object
// widgets from one list; the tweens and the text input have other types and are bound one by one
// in Awake.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = SettingView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_version", &V::lb_version},
        {"lb_charId", &V::lb_charId},
        {"lb_currentLanguage", &V::lb_currentLanguage},
        {"languageGroup", &V::languageGroup},
        {"cloudSaveGroup", &V::cloudSaveGroup},
        {"cloudSaveLoginChannelGroup", &V::cloudSaveLoginChannelGroup},
        {"appleLoginBtn", &V::appleLoginBtn},
        {"channelGroupGroup", &V::channelGroupGroup},
    };
    return fields;
}

constexpr std::string_view kMissingTemplateLog = "Settings: template {0} is missing; {1} keeps its stand-in view";

// Null while there is no company; the refreshes that use it then show their toggle as off.
const model::PBViewUser* User() {
    const model::CompanyController* controller = ui::UiServices::Company();
    return controller ? &controller->User() : nullptr;
}

// A toggle shows on by playing its tweens backwards, off by playing them forwards.
void ShowToggle(const engine::Ref<engine::TweenPosition>& knob, const engine::Ref<engine::TweenColor>& track, bool on) {
    if (engine::TweenPosition* t = knob.Get()) t->Play(!on);
    if (engine::TweenColor* t = track.Get()) t->Play(!on);
}

// Flips from the object's own current state, so no open or closed flag has to be kept in step; a
// widget that was not found is ignored.
void Toggle(const Widget& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(!o->ActiveSelf());
}

}  // namespace

void SettingView::Register() {
    engine::BehaviourRegistry::Register<SettingView>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    // The view type is already registered at this point; a missing template is logged and whatever
    // stands under the frame's template name stays in use.
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

void SettingView::ConfigureFields(const engine::Json& fields) {
    // Just the paths are kept here; Awake turns them into widgets, so this must have run first.
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    bindChannelPaths_ = ui::ObjectPath::ReadList(fields, "bindChannels");
}

void SettingView::Awake() {
    engine::GameObject& self = gameObject();
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(self, labelPaths_);
    BindChannelGO = ui::ObjectPath::ResolveAll(self, bindChannelPaths_);
    Bind(tp_music, "tp_music");
    Bind(tc_music, "tc_music");
    Bind(tp_sound, "tp_sound");
    Bind(tc_sound, "tc_sound");
    Bind(tp_quality, "tp_quality");
    Bind(tc_quality, "tc_quality");
    Bind(tp_flightStatus, "tp_flightStatus");
    Bind(tc_flightStatus, "tc_flightStatus");
    Bind(giftCodeInput, "giftCodeInput");
    // Submitting the text copies it to the frame, which can then use the code without reading the
    // widget.
    if (engine::TextInput* input = giftCodeInput.Get()) input->onSubmit.Add(this, [this] { OnGiftCodeInputComplete(); });
}

void SettingView::Start() {
    SetText(lb_version, engine::platform::Platform::Instance().AppVersion());
    const model::CompanyController* controller = ui::UiServices::Company();
    SetText(lb_charId, controller ? controller->charId : std::string());
    // Must see the labels while they still hold their template text, since the first pass reads
    // that text as keys.
    InitLocalizationLabels();
    RefreshMusicSetting();
    RefreshSoundSetting();
    RefreshHighQuality();
    RefreshFlightStatus();
    RefreshLanguage();
}

// Looks the name up in a table built once, on the first call; a name not listed goes on to the
// base class, and the result tells whether either handled it.
bool SettingView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<SettingView> table{
        {std::string(View::kRefreshUI), &SettingView::RefreshUI},
        {std::string(View::kInitLocalizationLabels), &SettingView::InitLocalizationLabels},
        {std::string(View::kRefreshMusicSetting), &SettingView::RefreshMusicSetting},
        {std::string(View::kRefreshSoundSetting), &SettingView::RefreshSoundSetting},
        {std::string(View::kRefreshHighQuality), &SettingView::RefreshHighQuality},
        {std::string(View::kRefreshFlightStatus), &SettingView::RefreshFlightStatus},
        {std::string(View::kRefreshLanguage), &SettingView::RefreshLanguage},
        {std::string(View::kShowLanguageGroup), &SettingView::ShowLanguageGroup},
        {std::string(View::kShowSupportedChannels), &SettingView::ShowSupportedChannels},
        {std::string(View::kShowChooseChannel), &SettingView::ShowChooseChannel},
        {std::string(View::kCloseChooseChannel), &SettingView::CloseChooseChannel},
        {std::string(View::kShowCloudSaveGroup), &SettingView::ShowCloudSaveGroup},
        {std::string(View::kHideCloudSaveGroup), &SettingView::HideCloudSaveGroup},
        {std::string(View::kOnGiftCodeInputComplete), &SettingView::OnGiftCodeInputComplete},
        {std::string(View::kOnCloudSaveLoaded), &SettingView::OnCloudSaveLoaded},
        {"PendingLogout", &SettingView::PendingLogout},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- operations -------------------------------------------------------------------------

void SettingView::InitLocalizationLabels() {
    // On the first pass the label text is the lookup key, and the loop below overwrites it with
    // the translation. Reading it again after a language change would look up translated words, so
    // the keys are read once and later calls translate from the kept list.
    if (!keysRead_) {
        keysRead_ = true;
        keys_.clear();
        for (const Widget& object : lb_localizations) {
            const engine::Label* label = Part<engine::Label>(object);
            // A widget without a label still adds an empty key, so that keys_[i] keeps belonging
            // to lb_localizations[i].
            keys_.push_back(label ? label->Text() : std::string());
        }
    }
    const services::Localization& texts = services::Localization::Shared();
    // Both sizes bound the loop because the widget list is public and could change after the keys
    // were read.
    for (size_t i = 0; i < lb_localizations.size() && i < keys_.size(); ++i)
        if (auto* label = Part<engine::Label>(lb_localizations[i])) label->SetText(texts.GetText(keys_[i]));
}

void SettingView::RefreshMusicSetting() {
    const audio::SoundManager* sound = ui::UiServices::Host().Sound();
    // Without a sound manager the toggle shows off.
    ShowToggle(tp_music, tc_music, sound && sound->IsMusicOn());
}

void SettingView::RefreshSoundSetting() {
    const audio::SoundManager* sound = ui::UiServices::Host().Sound();
    ShowToggle(tp_sound, tc_sound, sound && sound->IsSoundOn());
}

void SettingView::RefreshHighQuality() {
    const model::PBViewUser* user = User();
    ShowToggle(tp_quality, tc_quality, user && user->bHighQuality);
}

void SettingView::RefreshFlightStatus() {
    // The toggle beside the flight-status label shows the energy mode.
    const model::PBViewUser* user = User();
    ShowToggle(tp_flightStatus, tc_flightStatus, user && user->bEnegryMode);
}

void SettingView::RefreshLanguage() {
    const services::Localization& texts = services::Localization::Shared();
    // For language id 3 the key is "settings.language.3", so a new language needs a text under its
    // own id.
    SetText(lb_currentLanguage, texts.GetText(std::string(kLanguageNamePrefix) + std::to_string(texts.CurrentLanguage())));
}

void SettingView::ShowLanguageGroup() { Toggle(languageGroup); }

void SettingView::ShowSupportedChannels() {
    Toggle(channelGroupGroup);
    // Index 4 exists only when the list has at least five entries, hence the strict comparison;
    // with a shorter list just the group is toggled.
    if (BindChannelGO.size() > kToggledBindChannel) Toggle(BindChannelGO[kToggledBindChannel]);
}

void SettingView::ShowChooseChannel() {
    ui::binding::Show(cloudSaveLoginChannelGroup, true);
    ui::binding::Show(appleLoginBtn, false);
}

void SettingView::CloseChooseChannel() { ui::binding::Show(cloudSaveLoginChannelGroup, false); }

void SettingView::ShowCloudSaveGroup() { ui::binding::Show(cloudSaveGroup, true); }

void SettingView::HideCloudSaveGroup() { ui::binding::Show(cloudSaveGroup, false); }

void SettingView::OnGiftCodeInputComplete() {
    SettingFrame* frame = SettingFrame::Instance();
    // Without a frame or an input, the code entered before stays as it was.
    if (frame && giftCodeInput) frame->giftCodeEntered = giftCodeInput->Value();
}

// Waits one second before asking the frame to close and log out. The frame is looked up when the
// delay ends, not now, so one destroyed in the meantime is skipped.
void SettingView::OnCloudSaveLoaded() { RunAfter(SettingFrame::kLogoutDelaySeconds, [this] { PendingLogout(); }); }

void SettingView::PendingLogout() {
    if (SettingFrame* frame = SettingFrame::Instance()) frame->PendingLogout();
}

}  // namespace settings
