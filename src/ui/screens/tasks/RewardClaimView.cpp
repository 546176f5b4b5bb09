/*
 * Turns the template's child paths into day tiles and labels, then fills the tiles from the
 * company's sign-in days. ConfigureFields has to store the paths before Awake resolves them. Start
 * translates the labels and does the first fill; later fills arrive as the Refresh message.
 */
#include "ui/screens/tasks/RewardClaimView.h"

#include "model/company/CompanyController.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/SignInDayItem.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/tasks/RewardClaimFrame.h"

namespace tasks {

void RewardClaimView::ConfigureFields(const engine::Json& fields) {
    itemPaths_ = ui::ObjectPath::ReadList(fields, "items");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void RewardClaimView::Awake() {
    items.clear();
    // An object that is null or has no tile component still takes an empty slot, so tile i stays
    // paired with day i.
    for (const engine::Ref<engine::GameObject>& object : ui::ObjectPath::ResolveAll(gameObject(), itemPaths_))
        items.emplace_back(object ? object->GetComponent<ui::SignInDayItem>() : nullptr);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void RewardClaimView::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    Refresh();
}

bool RewardClaimView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<RewardClaimView> table{
        {std::string(RewardClaimFrame::kViewRefresh), &RewardClaimView::Refresh},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void RewardClaimView::Refresh() {
    const model::CompanyController* company = ui::UiServices::Company();
    // Tiles and days pair by position: with six tiles for seven days nothing is redrawn.
    if (!company || company->signInRewards.empty() || items.size() != company->signInRewards.size()) return;
    for (size_t i = 0; i < items.size(); ++i) {
        const model::CompanyController::SignInReward& day = company->signInRewards[i];
        if (ui::SignInDayItem* item = items[i].Get()) item->Init(day.dayIndex, day.isClaimed, day.isCurrent, day.reward);
    }
}

}  // namespace tasks
