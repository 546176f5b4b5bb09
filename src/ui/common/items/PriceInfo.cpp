/*
 * Writes a price into a number label, picks the matching currency sprite and places that sprite
 * from the text's length. SetPrice is the way in: it stores the text, amount, currency and check
 * flag first, because LayoutIcon and RefreshAffordable read those fields and take no arguments.
 * Layout also starts from the label position that Awake records.
 */
#include "ui/common/items/PriceInfo.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "ui/common/util/TextSafety.h"

namespace ui {

namespace {
constexpr std::string_view kCoinIcon = engine::art::kCoin;
constexpr std::string_view kManaIcon = engine::art::kDiamond;
// Texts shorter than this keep the icon where the template put it.
constexpr int kMinLaidOutLength = 3;
constexpr int kIconGap = 5;

int64_t PlayerCash() {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    return company ? company->cash : 0;
}

int32_t PlayerMana() {
    const model::PBViewUser* user = model::ModelServices::User();
    return user ? user->mana : 0;
}
}  // namespace

engine::Ref<PriceInfo> PriceInfo::currentPriceInfo;

void PriceInfo::Configure(const engine::Json& f) {
    iconPath_ = engine::json::GetString(f, "sp_icon", iconPath_);
    countPath_ = engine::json::GetString(f, "lb_count", countPath_);
}

// Runs from Awake or from SetPrice, whichever comes first, so a price can be set before the widget
// wakes. The lookup happens once, even if a child is not found, so Configure has to supply the
// paths beforehand.
void PriceInfo::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* icon = iconPath_.empty() ? nullptr : self.FindChild(iconPath_))
        sp_icon = engine::Ref<engine::Sprite>(icon->GetComponent<engine::Sprite>());
    if (engine::GameObject* count = countPath_.empty() ? nullptr : self.FindChild(countPath_))
        lb_count = engine::Ref<engine::Label>(count->GetComponent<engine::Label>());
}

void PriceInfo::Awake() {
    Resolve();
    if (engine::Label* count = lb_count.Get()) {
        const engine::Vec3 p = count->transform().LocalPosition();
        labelX = p.x;
        labelY = p.y;
    }
}

void PriceInfo::OnEnable() {
    // The text shown last comes back.
    if (engine::Label* count = lb_count.Get()) count->SetText(text);
    LayoutIcon();
}

// Places the icon again now that Awake has recorded the label position; a SetPrice that ran before
// Awake worked with zeros.
void PriceInfo::Start() { LayoutIcon(); }

void PriceInfo::SetPrice(int32_t newAmount, int32_t newCurrencyKind, bool newCheckAffordable) {
    Resolve();
    engine::Label* count = lb_count.Get();
    // The template colour is taken once, before the first recolouring. Reading it on a later call
    // could pick up the red and keep it as the normal colour.
    if (!normalColorSaved && count) {
        normalColor = count->GetColor();
        normalColorSaved = true;
    }
    const std::string shown = std::to_string(newAmount);
    if (engine::Sprite* icon = sp_icon.Get())
        icon->SetSpriteName(std::string(newCurrencyKind != kCoins ? kManaIcon : kCoinIcon));
    if (count) count->SetText(shown);
    text = shown;
    checkAffordable = newCheckAffordable;
    currencyKind = newCurrencyKind;
    amount = newAmount;
    LayoutIcon();
    RefreshAffordable();
    currentPriceInfo = engine::Ref<PriceInfo>(this);
}

bool PriceInfo::RefreshAffordable() {
    if (currencyKind != kCoins && currencyKind != kMana) return true;
    if (!checkAffordable) return true;
    // A missing company or user counts as owning 0. The price itself is enough: at amount 100,
    // owning 100 gives the normal colour and 99 gives red.
    const bool affordable = currencyKind == kMana ? PlayerMana() >= amount : PlayerCash() >= amount;
    Recolor(affordable ? normalColor : kUnaffordableColor);
    return affordable;
}

void PriceInfo::Recolor(engine::Color color) {
    if (engine::Label* count = lb_count.Get()) count->SetColor(color);
}

void PriceInfo::HidePrice() {
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetEnabled(false);
    if (engine::Label* count = lb_count.Get()) count->SetEnabled(false);
}

void PriceInfo::LayoutIcon() {
    engine::Sprite* icon = sp_icon.Get();
    engine::Label* count = lb_count.Get();
    if (!icon || !count) return;
    const int length = static_cast<int>(TextSafety::CharacterCount(text));
    if (length < kMinLaidOutLength) return;
    const int fontSize = count->FontSize();
    const int iconWidth = icon->Width();
    // Integer arithmetic: for "1200" at font size 20 with an icon 30 wide, 4 - 40 - 15 + 5 = -46.
    // With labelX 10.5 the sum is -35.5, which floor turns into -36, a whole coordinate.
    const int offset = length - (length * fontSize) / 2 - iconWidth / 2 + kIconGap;
    const float x = std::floor(static_cast<float>(offset) + labelX);
    icon->transform().SetLocalPosition({x, labelY, 0});
}

bool PriceInfo::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<PriceInfo> table{
        {"LayoutIcon", &PriceInfo::LayoutIcon},
        {"HidePrice", &PriceInfo::HidePrice},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
