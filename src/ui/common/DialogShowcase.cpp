/*
 * Shows a chosen set of shared dialogs and widgets from the fields a level gives it. Configure
 * reads the fields, and Start does the rest in order: texts, a player record, prices, then the
 * dialog, toasts and overlay. The record is lent to the model services as a plain pointer while
 * this object owns it, so OnDestroy takes it back.
 */
#include "ui/common/DialogShowcase.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/PriceInfo.h"

namespace ui {

namespace {
constexpr std::string_view kMessageKey = "ui.showcase.message";
constexpr std::string_view kCostMessageKey = "ui.showcase.cost";
constexpr std::string_view kCaptionKey = "ui.showcase.caption";
constexpr std::string_view kBuyKey = "ui.showcase.buy";
constexpr std::string_view kLaterKey = "ui.showcase.later";
// Handed to the overlay as a key; the other keys here go through Text first.
constexpr std::string_view kBusyKey = "ui.busy.connecting";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
}  // namespace

// Defined here, where PBViewUser is complete; the header only forward-declares it, and destroying
// user_ needs the full type.
DialogShowcase::DialogShowcase() = default;
DialogShowcase::~DialogShowcase() = default;

// A field missing from the level keeps its present value, so without "cash" the player has 300.
void DialogShowcase::Configure(const engine::Json& f) {
    dialog_ = engine::json::GetString(f, "dialog", dialog_);
    toast_ = engine::json::GetString(f, "toast", toast_);
    completeToast_ = engine::json::GetString(f, "completeToast", completeToast_);
    overlay_ = engine::json::GetBool(f, "overlay", overlay_);
    cash_ = engine::json::GetInt(f, "cash", cash_);
    mana_ = engine::json::GetInt(f, "mana", mana_);
}

// An unknown kind, "none" included, matches no branch and shows nothing.
void DialogShowcase::ShowDialogKind(const std::string& kind) {
    if (kind == "common") UIUtil::ShowCommonDialog(Text(kMessageKey), [] {});
    else if (kind == "two") UIUtil::ShowCommonDialog(Text(kMessageKey), [] {}, [] {});
    else if (kind == "cost")
        UIUtil::ShowCostDialog(Text(kCostMessageKey), Text(kCaptionKey), 500, 20, Text(kBuyKey), Text(kLaterKey), {}, {});
    else if (kind == "maid")
        UIUtil::ShowMaidDialog(Text(kMessageKey), {}, Text(kBuyKey), Text(kLaterKey), {}, {});
    else if (kind == "countdown") UIUtil::ShowCountDownAdvDialog(Text(kCaptionKey), {}, {});
}

void DialogShowcase::Start() {
    // The level runs without the game's start-up, which loads the texts.
    services::Localization& texts = services::Localization::Shared();
    if (texts.Count() == 0) texts.LoadJson();
    // With a game's player already present, cash_ and mana_ go unused and the real record stays
    // untouched.
    if (!model::ModelServices::User()) {
        user_ = std::make_unique<model::PBViewUser>();
        user_->myCompany = std::make_unique<model::PBViewCompany>();
        user_->myCompany->cash = cash_;
        user_->mana = mana_;
        model::ModelServices::SetUser(user_.get());
    }
    // Comes after the player record is set, because the prices are checked against it.
    PriceUp();
    ShowDialogKind(dialog_);
    if (!toast_.empty()) UIUtil::ShowToast(Text(toast_));
    if (!completeToast_.empty()) UIUtil::ShowCompeleteToast(Text(completeToast_));
    if (overlay_) UIUtil::ShowNetWorking(kBusyKey);
}

void DialogShowcase::PriceUp() {
    engine::GameObject* root = UiServices::FindUiRoot();
    if (!root) return;
    for (PriceInfo* price : root->GetComponentsInChildren<PriceInfo>(true)) {
        const std::string& name = price->gameObject().Name();
        // "CoinPrice500", "ManaPrice20": the kind and the amount from the object's name.
        const bool mana = name.starts_with("Mana");
        // A name without digits gives npos, cut to the name's length: the parse range is then
        // empty and the amount stays 0. In "CoinPrice500" the digits start at 9, giving 500.
        const size_t digits = std::min(name.find_first_of("0123456789"), name.size());
        int amount = 0;
        std::from_chars(name.data() + digits, name.data() + name.size(), amount);
        price->SetPrice(amount, mana ? PriceInfo::kMana : PriceInfo::kCoins, true);
    }
}

void DialogShowcase::OnDestroy() {
    // Clears the model's pointer only if it is still ours, so a player set by someone else
    // meanwhile stays.
    if (user_ && model::ModelServices::User() == user_.get()) model::ModelServices::SetUser(nullptr);
}

}  // namespace ui
