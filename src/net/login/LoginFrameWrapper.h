#pragma once
// The view of the login screen. When it starts, the version label shows the
// application's version, each listed label shows the localised text of the key it was
// given as its text, and of the logos only the one of the current language shows (logo
// i for language i + 1). The age notice opens and closes; the login buttons appear when
// the frame asks for them.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace net {

class LoginFrameWrapper : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LoginFrameWrapper";

    std::vector<engine::Ref<engine::Label>> lb_localizations;
    engine::Ref<engine::Label> lb_version;
    std::vector<engine::Ref<engine::GameObject>> logos;
    engine::Ref<engine::GameObject> ageDetailGroup;
    engine::Ref<engine::GameObject> loginButtons;

    void ShowAgeMsg();
    void ShowLoginButtons();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Child paths: "localizedLabels" (list), "versionLabel", "logos" (list),
    // "ageDetails", "ageButton", "loginButtons", "loginButton".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> labelPaths_, logoPaths_;
    std::string versionPath_, agePath_, ageButtonPath_, buttonsPath_, loginButtonPath_;
};

}  // namespace net
