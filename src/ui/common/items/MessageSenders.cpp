/*
 * Turns clicks and presses on template objects into named messages, and binds the widgets of a few
 * plain holders. Each sender's HandleMessage takes the touch events it knows and passes other
 * names on to Behaviour. Names and numbers come from the template and keep their present values
 * when a field is absent. HoldButton alone keeps state between events: a press starts the hold,
 * Update adds frame time to it, and a release ends it.
 */
#include "ui/common/items/MessageSenders.h"

#include <algorithm>
#include <memory>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Widget.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace ui {

namespace {

// Starts from false, so an argument that leaves the variable unwritten counts as a release.
bool ReadPressed(const engine::MessageArg& arg) {
    bool pressed = false;
    arg.As(pressed);
    return pressed;
}

}  // namespace

// ---- PressMessageSender ----

void PressMessageSender::Configure(const engine::Json& f) {
    msgName = engine::json::GetString(f, "msgName", msgName);
    msgData = engine::json::GetInt(f, "msgData", msgData);
}

void PressMessageSender::OnPress(bool pressed) {
    UiHost& host = UiServices::Host();
    // The message is built only when there is a GUI manager, and its ownership passes to the
    // dispatcher. The guide report below is made either way, once for the press and once for the
    // release.
    if (GuiManager* gui = host.Gui()) {
        auto message = std::make_unique<GuiDataMessage>(msgName);
        message->intValue = msgData;
        message->flagValue = pressed;
        gui->Dispatcher().PostMessage(std::move(message));
    }
    host.ReportGuideClick(gameObject().Name());
}

bool PressMessageSender::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        OnPress(ReadPressed(arg));
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- HoldButton ----

void HoldButton::Configure(const engine::Json& f) {
    a = engine::json::GetInt(f, "a", a);
    clickMsg = engine::json::GetString(f, "clickMsg", clickMsg);
    holdMsg = engine::json::GetString(f, "holdMsg", holdMsg);
    releaseMsg = engine::json::GetString(f, "releaseMsg", releaseMsg);
    holdBarPath_ = engine::json::GetString(f, "sp_holdBar", holdBarPath_);
}

void HoldButton::Awake() {
    if (!holdBarPath_.empty()) sp_holdBar = binding::At<engine::Sprite>(gameObject(), holdBarPath_);
}

// Called for clicks as well as for both edges of a press, so one tap can report the same object
// name several times while the guide is active.
void HoldButton::ReportToGuide() {
    UiHost& host = UiServices::Host();
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
}

void HoldButton::OnClick() {
    ReportToGuide();
    if (!clickMsg.empty()) ClickMessages::PostEmpty(clickMsg);
}

void HoldButton::OnPress(bool pressed) {
    ReportToGuide();
    engine::Sprite* bar = sp_holdBar.Get();
    if (pressed) {
        // A second press while held restarts nothing, yet still posts the hold.
        if (!holding_) {
            // The flag, bar and time are reset together here, so that a repeated press cannot
            // throw away time already held.
            holding_ = true;
            if (bar) bar->SetFillAmount(0.0f);
            heldSeconds_ = 0.0f;
        }
        if (!holdMsg.empty()) ClickMessages::PostEmpty(holdMsg);
        return;
    }
    if (holding_) {
        holding_ = false;
        // The held time must be read before it is cleared below. A hold of 2.0 seconds leaves the
        // bar full, one of 0.9 empties it. A release with no press before it skips this block but
        // still posts its message.
        if (bar) bar->SetFillAmount(heldSeconds_ >= kHoldSeconds ? 1.0f : 0.0f);
        heldSeconds_ = 0.0f;
    }
    if (!releaseMsg.empty()) ClickMessages::PostEmpty(releaseMsg);
}

void HoldButton::Advance(float seconds) {
    engine::Sprite* bar = sp_holdBar.Get();
    if (!holding_ || !bar) return;
    heldSeconds_ += seconds;
    // Capped at full, since the time goes on growing past the limit: 0.75 of 1.5 seconds fills
    // half the bar, and 3 seconds still gives 1.
    bar->SetFillAmount(std::min(heldSeconds_ / kHoldSeconds, 1.0f));
}

void HoldButton::Update() { Advance(engine::Time::deltaTime); }

bool HoldButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        OnPress(ReadPressed(arg));
        return true;
    }
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- CurrencyOfferItem ----

void CurrencyOfferItem::ConfigureFields(const engine::Json& f) { type = engine::json::GetInt(f, "type", type); }

void CurrencyOfferItem::Awake() {
    Bind(lb_caption, "lb_caption");
    Bind(lb_coin, "lb_coin");
    Bind(lb_mana, "lb_mana");
    Bind(sp_icon, "sp_icon");
}

void CurrencyOfferItem::OnClick() { ClickMessages::PostInt(kExchangeMessage, type); }

bool CurrencyOfferItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- RewardCountItem ----

void RewardCountItem::ConfigureFields(const engine::Json& f) {
    msgName = engine::json::GetString(f, "msgName", msgName);
}

void RewardCountItem::Awake() {
    Bind(sp_icon, "sp_icon");
    Bind(lb_name, "lb_name");
    Bind(lb_count, "lb_count");
}

// The kind is stored as given and only the sprite uses the shifted number: kind 2 draws sprite
// kind 1, yet a click posts 2. Other kinds are drawn under their own number. The name label is
// left for others to fill.
void RewardCountItem::Init(int32_t rewardKind, int32_t count) {
    rewardKind_ = rewardKind;
    binding::SetText(lb_count, std::to_string(count));
    // Kinds 1 and 2 are cash and mana here, drawn as reward kinds 0 and 1.
    int32_t spriteKind = rewardKind;
    if (rewardKind == 1) spriteKind = 0;
    if (rewardKind == 2) spriteKind = 1;
    binding::SetSprite(sp_icon, UiFormat::GetRewardSpriteName(spriteKind, false));
}

void RewardCountItem::OnClick() {
    // A name shorter than two characters, the empty default included, means that the icon does not
    // react to clicks.
    if (msgName.size() >= 2) ClickMessages::PostInt(msgName, rewardKind_);
}

bool RewardCountItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- PriceAddonLabels ----

void PriceAddonLabels::Awake() {
    Bind(lb_percent, "lb_percent");
    Bind(lb_priceAddon, "lb_priceAddon");
    Bind(wdg, "wdg");
}

// ---- ReelSymbolValue ----

void ReelSymbolValue::Configure(const engine::Json& f) { data = engine::json::GetInt(f, "data", data); }

}  // namespace ui
