/*
 * Tweens the alpha of a child shade when asked by message, and posts a done message through the
 * GUI manager from the tween's finish callback. The callback holds a Ref to the view's object,
 * since that may be gone when the tween ends; nothing is posted then.
 */
#include "ui/framework/widgets/ScreenFadeView.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Widget.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/ScreenFadeFrame.h"
#include "ui/framework/widgets/TweenOps.h"

namespace ui {

void ScreenFadeView::PlayFade(bool darken) {
    engine::GameObject* shade = gameObject().FindChild(kShadePath);
    if (!shade) return;
    auto* widget = shade->GetComponent<engine::Widget>();
    // Starting from the shade's present alpha avoids a jump: a shade at 0.4 darkens from 0.4. The
    // fixed 0 or 1 serves a shade without a widget.
    const float from = widget ? widget->Alpha() : (darken ? 0.0f : 1.0f);
    engine::Ref<engine::GameObject> self(&gameObject());
    TweenOps::DoTweenAlpha(shade, from, darken ? 1.0f : 0.0f, fadeSeconds, [self] {
        engine::GameObject* view = self.Get();
        if (GuiManager* gui = view ? GuiManager::Of(*view) : nullptr)
            gui->Post(std::make_unique<GuiMessage>(ScreenFadeFrame::kDoneMessage));
    });
}

bool ScreenFadeView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == ScreenFadeFrame::kPlayMethod) {
        bool darken = false;
        arg.As(darken);
        PlayFade(darken);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void ScreenFadeView::Configure(const engine::Json& f) { fadeSeconds = engine::json::GetFloat(f, "fadeSeconds", fadeSeconds); }

}  // namespace ui
