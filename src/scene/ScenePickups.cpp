/*
 * Turns taps on scene objects into money or UI messages. A money tap books the income first, then
 * shows the popup and plays the sound, so a missing popup template costs only the display. Each
 * pickup makes its popup on the first paid tap and reuses it afterwards.
 */
#include "scene/ScenePickups.h"

#include <algorithm>

#include "config/BalanceTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "scene/SceneContext.h"
#include "scene/SceneNames.h"
#include "scene/SceneWidgets.h"
#include "scene/SceneIncome.h"
#include "services/util/TextUtil.h"

namespace scene {

void MoneyPickup::Configure(const engine::Json& fields) { count = engine::json::GetInt(fields, "count", count); }

void MoneyPickup::OnTap() {
    // The cool-down starts only after a paid tap, so ignored taps don't prolong it.
    if (tapCooldown_ > 0) return;
    SceneIncome::Add(count, config::CoinIncomeReason::CoinPickup);
    ShowGetMoney(count);
    SceneContext::PlaySound(kPickupSound);
    tapCooldown_ = kTapCooldown;
}

void MoneyPickup::ShowGetMoney(int32_t amount) {
    if (!popup_) {
        if (!engine::Templates::Exists(names::kMoneyPopupTemplate)) return;
        engine::Vec3 at = transform().Position() + engine::Vec3{0, kPopupHeight, 0};
        engine::GameObject* popup = engine::Templates::InstantiateAt(names::kMoneyPopupTemplate, nullptr, at, {45, 45, 0});
        if (!popup) return;
        popup->SetName(std::string(kPopupPrefix) + gameObject().Name());
        popup_ = popup;
    }
    // A reused popup gets its text here and restarts its rise in Show.
    std::string text = services::TextUtil::Format(SceneContext::Text(names::kMoneyFormat), {amount});
    if (auto* p = popup_->GetComponent<WorldPopup>()) p->Show(text);
}

void MoneyPickup::Update() {
    // Clamped at 0: with frames of 0.02 s, 0.05 runs down to 0.03, 0.01, then 0.
    if (tapCooldown_ > 0) tapCooldown_ = std::max(0.0f, tapCooldown_ - engine::Time::deltaTime);
}

void MessageClickable::Configure(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    data = engine::json::GetInt(fields, "data", data);
}

void MessageClickable::OnTap() {
    if (!SceneContext::CanResponseClick() || SceneContext::PointerOverUi()) return;
    SceneContext::PostUiMessage(msgName, data);
    SceneContext::PlaySound(kClickSound);
}

}  // namespace scene
