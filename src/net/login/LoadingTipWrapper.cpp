/*
 * Applies the look chosen by LoadingTipFrame to the loading screen's sprite and label. Configure
 * sets the child paths, Awake finds the components by them, and Start paints once from the facts
 * of that moment.
 */
#include "net/login/LoadingTipWrapper.h"

#include "audio/SoundManager.h"
#include "config/BalanceTables.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/login/LoadingTipFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"

namespace net {

void LoadingTipWrapper::Configure(const engine::Json& f) {
    // The present value is passed as the fallback, so a field left out keeps the path it had.
    backgroundPath_ = engine::json::GetString(f, "background", backgroundPath_);
    tipPath_ = engine::json::GetString(f, "tip", tipPath_);
}

// A child that isn't found leaves its reference empty; Start checks both and still plays the music
// without them.
void LoadingTipWrapper::Awake() {
    if (engine::GameObject* child = gameObject().FindChild(backgroundPath_))
        bgSprite = engine::Ref<engine::Sprite>(child->GetComponent<engine::Sprite>());
    if (engine::GameObject* child = gameObject().FindChild(tipPath_))
        tipLabel = engine::Ref<engine::Label>(child->GetComponent<engine::Label>());
}

void LoadingTipWrapper::Start() {
    backgroundColor = kLightBackground;
    engine::Label* tip = tipLabel.Get();
    engine::Sprite* background = bgSprite.Get();
    // Hidden and light first, since the look below only adds to this state.
    if (tip) tip->gameObject().SetActive(false);
    if (background) background->SetColor(backgroundColor);

    const LoadingTipLook look = LoadingTipFrame::ChooseLook(LoadingTipFrame::CurrentFacts());
    if (look.showTip && tip) {
        tip->gameObject().SetActive(true);
        // Tip keys count from 1, not 0: a drawn 3 gives "tip.loading.3".
        const int n = engine::Random::Shared().Range(1, config::BalanceTables::TipCount + 1);
        tip->SetText(services::Localization::Shared().GetText(std::string(LoadingTipFrame::kTipKeyPrefix) +
                                                              std::to_string(n)));
    }
    if (look.dark) {
        backgroundColor = engine::Color::Black();
        if (background) background->SetColor(backgroundColor);
        // The label is recoloured only on black; on the light background it keeps the colour it
        // already has.
        if (tip) tip->SetColor(engine::Color::White());
    }
    if (look.playMusic) ui::UiServices::Host().PlayMusic(LoadingTipFrame::kLoadingMusic);
}

}  // namespace net
