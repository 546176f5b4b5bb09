#include "net/login/LoginFrameWrapper.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "net/WebApiGameHost.h"
#include "net/login/LoginFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/framework/frames/GuiManager.h"

namespace net {

namespace {
// Queues the message with the manager of the frame this view draws.
void Post(const engine::GameObject& view, std::string_view message) {
    if (ui::GuiManager* gui = ui::GuiManager::Of(view)) gui->Post(std::make_unique<ui::GuiMessage>(message));
}
}  // namespace

void LoginFrameWrapper::Configure(const engine::Json& f) {
    labelPaths_ = ui::ObjectPath::ReadList(f, "localizedLabels");
    logoPaths_ = ui::ObjectPath::ReadList(f, "logos");
    versionPath_ = engine::json::GetString(f, "versionLabel", versionPath_);
    agePath_ = engine::json::GetString(f, "ageDetails", agePath_);
    ageButtonPath_ = engine::json::GetString(f, "ageButton", ageButtonPath_);
    buttonsPath_ = engine::json::GetString(f, "loginButtons", buttonsPath_);
    loginButtonPath_ = engine::json::GetString(f, "loginButton", loginButtonPath_);
}

void LoginFrameWrapper::Awake() {
    engine::GameObject& self = gameObject();
    auto find = [&](const std::string& path) { return path.empty() ? nullptr : self.FindChild(path); };
    for (const std::string& path : labelPaths_)
        if (engine::GameObject* child = find(path))
            if (auto* label = child->GetComponent<engine::Label>()) lb_localizations.emplace_back(label);
    for (const std::string& path : logoPaths_)
        if (engine::GameObject* child = find(path)) logos.emplace_back(child);
    if (engine::GameObject* child = find(versionPath_)) lb_version = engine::Ref<engine::Label>(child->GetComponent<engine::Label>());
    if (engine::GameObject* child = find(agePath_)) ageDetailGroup = engine::Ref<engine::GameObject>(child);
    if (engine::GameObject* child = find(buttonsPath_)) loginButtons = engine::Ref<engine::GameObject>(child);
    if (engine::GameObject* button = find(ageButtonPath_))
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] { Post(gameObject(), LoginFrame::kShowAgeMessage); });
    if (engine::GameObject* button = find(loginButtonPath_))
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] { Post(gameObject(), LoginFrame::kTapLoginMessage); });
}

void LoginFrameWrapper::Start() {
    if (engine::Label* version = lb_version.Get()) version->SetText(engine::platform::Platform::Instance().AppVersion());
    const services::Localization& texts = services::Localization::Shared();
    for (auto& ref : lb_localizations)
        if (engine::Label* label = ref.Get()) label->SetText(texts.GetText(label->Text()));
    const int language = texts.CurrentLanguage();
    for (size_t i = 0; i < logos.size(); ++i)
        if (engine::GameObject* logo = logos[i].Get()) logo->SetActive(static_cast<int>(i) + 1 == language);
}

void LoginFrameWrapper::ShowAgeMsg() {
    if (engine::GameObject* group = ageDetailGroup.Get()) group->SetActive(!group->ActiveSelf());
}

void LoginFrameWrapper::ShowLoginButtons() {
    if (engine::GameObject* group = loginButtons.Get()) group->SetActive(true);
}

bool LoginFrameWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == LoginFrame::kShowAgeMethod) {
        ShowAgeMsg();
        return true;
    }
    if (name == WebApiGameHost::kShowLoginButtonsMethod) {
        ShowLoginButtons();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace net
