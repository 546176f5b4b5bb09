#include "ui/framework/widgets/PlaceholderFrameView.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/PlaceholderFrame.h"

namespace ui {

void PlaceholderFrameView::Configure(const engine::Json& f) {
    frameId = engine::json::GetInt(f, "frameId", frameId);
    titleKey = engine::json::GetString(f, "titleKey", titleKey);
    accent = engine::ui_config::ReadColor(engine::json::Member(f, "accent"), accent);
}

void PlaceholderFrameView::Awake() {
    // Each part is looked up separately and may be absent; an empty titleKey leaves the label's
    // own text in place.
    if (engine::GameObject* title = gameObject().FindChild(kTitlePath))
        if (auto* label = title->GetComponent<engine::Label>(); label && !titleKey.empty())
            label->SetText(services::Localization::Shared().GetText(titleKey));
    if (engine::GameObject* header = gameObject().FindChild(kHeaderPath))
        if (auto* sprite = header->GetComponent<engine::Sprite>()) sprite->SetColor(accent);
    if (engine::GameObject* close = gameObject().FindChild(kClosePath))
        engine::ButtonEvents::Get(*close).onClick.Add(this, [this] { PostClose(); });
}

void PlaceholderFrameView::PostClose() {
    auto message = std::make_unique<GuiDataMessage>(PlaceholderFrame::kCloseMessage);
    message->intValue = frameId;
    // When no manager is found, the message is simply destroyed on return.
    if (GuiManager* gui = GuiManager::Of(gameObject())) gui->Post(std::move(message));
}

}  // namespace ui
