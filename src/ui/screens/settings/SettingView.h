#pragma once
// The view of the settings screen: the version and user id, the four toggles (each a
// knob's position tween and a track's colour tween, played backwards to show on and
// forwards to show off), the language list, the gift-code input, the cloud-save menu
// with its channel chooser and the binding's channel list. The frame asks for its
// operations by name; the view reads the player record and the sound manager itself.
//
// Widgets are named in the template ("widgets": field name -> child path; the lists
// "localizedLabels" and "bindChannels").

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class TextInput;
class TweenColor;
class TweenPosition;
}  // namespace engine

namespace settings {

class SettingView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "SettingView";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "setting_screen";
    static constexpr std::string_view kFrameTableTemplate = "frame_setting";
    // The name of a language: this key prefix and the language id.
    static constexpr std::string_view kLanguageNamePrefix = "settings.language.";
    // The binding list's button toggled with it.
    static constexpr size_t kToggledBindChannel = 4;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget lb_version, lb_charId, lb_currentLanguage;
    std::vector<Widget> lb_localizations;
    engine::Ref<engine::TweenPosition> tp_music, tp_sound, tp_quality, tp_flightStatus;
    engine::Ref<engine::TweenColor> tc_music, tc_sound, tc_quality, tc_flightStatus;
    Widget languageGroup, cloudSaveGroup, cloudSaveLoginChannelGroup, appleLoginBtn, channelGroupGroup;
    engine::Ref<engine::TextInput> giftCodeInput;
    std::vector<Widget> BindChannelGO;

    static void Register();

    // ---- operations the frame asks for ----
    void RefreshUI() {}
    void InitLocalizationLabels();
    void RefreshMusicSetting();
    void RefreshSoundSetting();
    void RefreshHighQuality();
    void RefreshFlightStatus();
    void RefreshLanguage();
    void ShowLanguageGroup();
    void ShowSupportedChannels();
    void ShowChooseChannel();
    void CloseChooseChannel();
    void ShowCloudSaveGroup();
    void HideCloudSaveGroup();
    void OnGiftCodeInputComplete();
    void OnCloudSaveLoaded();
    void PendingLogout();

    // The keys the labels were made from (filled on first use).
    const std::vector<std::string>& LocalizationKeys() const { return keys_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> labelPaths_, bindChannelPaths_;
    std::vector<std::string> keys_;
    bool keysRead_ = false;
};

}  // namespace settings
