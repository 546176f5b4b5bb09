/*
 * Shows an amount and replays its rise, either by direct calls or by the messages ShowPrice and
 * HidePopup. Awake binds both widgets before either is used. Without the price widget nothing is
 * shown; without the tween the amount stays until HidePopup is called.
 */
#include "ui/common/widgets/PricePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/MessageArg.h"
#include "engine/tween/UiTweens.h"
#include "ui/common/items/PriceInfo.h"

namespace ui {

void PricePopup::Awake() {
    Bind(price, "price");
    Bind(tp, "tp");
}

void PricePopup::ShowPrice(int32_t amount) {
    PriceInfo* widget = price.Get();
    if (!widget) return;
    widget->gameObject().SetActive(true);
    widget->SetPrice(amount, PriceInfo::kCoins, true);
    engine::TweenPosition* tween = tp.Get();
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
    // Added once and kept: every rise ends by hiding the amount.
    if (!finishAdded_) {
        finishAdded_ = true;
        // The callback keeps a Ref instead of a bare this, so a rise that ends after the popup is
        // gone does nothing.
        tween->AddOnFinished([self = engine::Ref<PricePopup>(this)] {
            if (PricePopup* popup = self.Get()) popup->HidePopup();
        });
    }
}

void PricePopup::HidePopup() {
    ++hideCount_;
    if (PriceInfo* widget = price.Get()) widget->gameObject().SetActive(false);
}

bool PricePopup::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == "ShowPrice") {
        int32_t amount = 0;
        // An argument that does not convert to an integer shows nothing, yet the message still
        // counts as handled.
        if (arg.As(amount)) ShowPrice(amount);
        return true;
    }
    if (name == "HidePopup") {
        HidePopup();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
