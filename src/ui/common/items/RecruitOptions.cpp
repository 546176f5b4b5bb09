/*
 * Shows one recruit choice with its translated captions, its price and a hint that can be toggled.
 * Awake collects the widgets, then Start calls ShowPrice, which can also be called again by
 * message. The price goes to a PriceInfo widget, which draws the number and the currency icon.
 */
#include "ui/common/items/RecruitOptions.h"

#include "config/BalanceTables.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {
constexpr std::string_view kLocalizedLabelsField = "lb_localizations";
constexpr int32_t kNoPrice = -1;
}  // namespace

void recruitOptions::ConfigureFields(const engine::Json& fields) {
    recruitType = engine::json::GetInt(fields, "recruitType", recruitType);
}

void recruitOptions::Awake() {
    engine::GameObject& self = gameObject();
    Bind(price, "price");
    Bind(hintGroup, "hintGroup");
    // The captions are a list of paths under one field, so they are resolved here one by one.
    // Entries that are not strings, lead nowhere or have no label are skipped.
    const engine::Json& labels = engine::json::Member(WidgetPaths(), kLocalizedLabelsField);
    if (labels.is_array())
        for (const engine::Json& path : labels)
            if (path.is_string())
                if (engine::GameObject* object = ObjectPath::Resolve(self, path.get<std::string>()))
                    if (engine::Label* label = object->GetComponent<engine::Label>()) lb_localizations.emplace_back(label);
}

void recruitOptions::Start() { ShowPrice(); }

int32_t recruitOptions::CurrentPrice() const {
    if (recruitType == kEliteRecruit) return config::BalanceTables::RecruitPriceTier2;
    if (recruitType == kGoodRecruit) return config::BalanceTables::RecruitPriceTier1;
    if (recruitType != kNormalRecruit) return kNoPrice;
    const model::CompanyController* company = UiServices::Company();
    return company ? company->GetRecruitPrice() : kNoPrice;
}

void recruitOptions::ShowPrice() {
    // Each label's own text serves as its key, so this may run only once: a second pass would look
    // up the translated text as a key. It comes before the price check, so captions are translated
    // even when there is no price.
    if (!localized_) {
        localized_ = true;
        const services::Localization& texts = services::Localization::Shared();
        for (const auto& ref : lb_localizations)
            if (engine::Label* label = ref.Get()) label->SetText(texts.GetText(label->Text()));
    }
    PriceInfo* widget = price.Get();
    const int32_t amount = CurrentPrice();
    // Without a price the widget keeps what it shows, so -1 never appears as an amount.
    if (!widget || amount == kNoPrice) return;
    widget->SetPrice(amount, recruitType == kNormalRecruit ? PriceInfo::kCoins : PriceInfo::kMana, false);
}

void recruitOptions::ShowHint() {
    if (engine::GameObject* hint = hintGroup.Get()) hint->SetActive(!hint->ActiveSelf());
}

void recruitOptions::HideHint() { binding::Show(hintGroup, false); }

bool recruitOptions::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<recruitOptions> table{
        {"ShowPrice", &recruitOptions::ShowPrice},
        {"ShowHint", &recruitOptions::ShowHint},
        {"HideHint", &recruitOptions::HideHint},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
