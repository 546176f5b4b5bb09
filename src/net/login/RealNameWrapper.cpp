#include "net/login/RealNameWrapper.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "net/login/RealNameFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/framework/frames/GuiManager.h"

namespace net {

void RealNameWrapper::Configure(const engine::Json& f) {
    idPath_ = engine::json::GetString(f, "idInput", idPath_);
    namePath_ = engine::json::GetString(f, "nameInput", namePath_);
    confirmPath_ = engine::json::GetString(f, "confirm", confirmPath_);
    labelPaths_ = ui::ObjectPath::ReadList(f, "localizedLabels");
}

void RealNameWrapper::Start() {
    const services::Localization& texts = services::Localization::Shared();
    for (const std::string& path : labelPaths_)
        if (engine::GameObject* child = gameObject().FindChild(path))
            if (auto* label = child->GetComponent<engine::Label>()) label->SetText(texts.GetText(label->Text()));
}

void RealNameWrapper::Awake() {
    engine::GameObject& self = gameObject();
    if (engine::GameObject* child = self.FindChild(idPath_))
        idInput = engine::Ref<engine::TextInput>(child->GetComponent<engine::TextInput>());
    if (engine::GameObject* child = self.FindChild(namePath_))
        nameInput = engine::Ref<engine::TextInput>(child->GetComponent<engine::TextInput>());
    if (engine::GameObject* button = self.FindChild(confirmPath_))
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] {
            if (ui::GuiManager* gui = ui::GuiManager::Of(gameObject()))
                gui->Post(std::make_unique<ui::GuiMessage>(RealNameFrame::kConfirmMessage));
        });
}

std::string RealNameWrapper::IdNumber() const {
    const engine::TextInput* input = idInput.Get();
    return input ? input->Value() : std::string();
}

std::string RealNameWrapper::Name() const {
    const engine::TextInput* input = nameInput.Get();
    return input ? input->Value() : std::string();
}

}  // namespace net
