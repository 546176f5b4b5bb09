/*
 * Fills the daily report's widgets from the company's day list. Messages from the frame arrive in
 * HandleMessage and go to Refresh, ClickItem or RefreshPageBtns; paging settles the page first and
 * then refreshes, and the day is looked up through Page and ShownEntry. The page lives in the
 * frame while one is found and in localPage_ otherwise. Awake binds the widgets by name, so it
 * must have run before a message can show anything.
 */
#include "ui/screens/reports/DailyReportWrapper.h"

#include <algorithm>
#include <string>

#include "config/SharedRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "model/company/CompanyController.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/TypewriterLabel.h"
#include "ui/screens/reports/DailyReportFrame.h"
#include "ui/screens/reports/DailyReportLines.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using Member = DailyReportWrapper::Widget DailyReportWrapper::*;

// One name-to-member table with two uses: Awake binds with it, and LineLabel searches it for the
// labelField names of kDailyReportLines. A line whose name is absent here silently gets no figure
// and no tip.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = DailyReportWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_date", &V::lb_date},
        {"lb_income_ticket", &V::lb_income_ticket},
        {"lb_income_adv", &V::lb_income_adv},
        {"lb_income_shop", &V::lb_income_shop},
        {"lb_income_offline", &V::lb_income_offline},
        {"lb_income_others", &V::lb_income_others},
        {"lb_income_invest", &V::lb_income_invest},
        {"lb_cost_wage", &V::lb_cost_wage},
        {"lb_cost_construction", &V::lb_cost_construction},
        {"lb_cost_route", &V::lb_cost_route},
        {"lb_cost_invest", &V::lb_cost_invest},
        {"lb_cost_food", &V::lb_cost_food},
        {"lb_cost_fuel", &V::lb_cost_fuel},
        {"lb_profit", &V::lb_profit},
        {"ts_profit", &V::ts_profit},
        {"tipGroup", &V::tipGroup},
        {"lb_tip", &V::lb_tip},
        {"ts_tip", &V::ts_tip},
        {"prev", &V::prev},
        {"next", &V::next},
        {"lb_dialog", &V::lb_dialog},
        {"dialogTyper", &V::dialogTyper},
        {"ts_dialog", &V::ts_dialog},
        {"ts_maid", &V::ts_maid},
        {"fuelPriceGroup", &V::fuelPriceGroup},
        {"lb_fuelPrice", &V::lb_fuelPrice},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

const std::vector<config::DailyFinanceEntry>* Days() {
    model::CompanyController* company = ui::UiServices::Company();
    return company ? &company->User().dailyInfos : nullptr;
}

// Plays the object's tween again from its start; the reset matters because the same tween is
// reused on every refresh. An object without a Tweener is left alone.
void Restart(const engine::Ref<engine::GameObject>& object) {
    if (auto* tween = Part<engine::Tweener>(object)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Without a clock no entry counts as today, so Refresh then shows booked figures only and picks a
// past day's comment.
bool IsToday(const config::DailyFinanceEntry& entry) {
    const services::GameClock* clock = ui::UiServices::Host().Clock();
    return clock && entry.year == clock->Year() && entry.month == clock->GetMonth() && entry.day == clock->Day();
}

}  // namespace

void DailyReportWrapper::Register() {
    engine::BehaviourRegistry::Register<DailyReportWrapper>(kTypeName);
    ReplaceStandInTemplate(kTemplate, kFrameTableTemplate);
}

void DailyReportWrapper::ConfigureFields(const engine::Json& fields) {
    maskPaths_ = ui::ObjectPath::ReadList(fields, "masks");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void DailyReportWrapper::Awake() {
    BindAll(*this, WidgetFields());
    // The path lists are read in ConfigureFields, so that has to run before Awake.
    ts_allMasks = ui::ObjectPath::ResolveAll(gameObject(), maskPaths_);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
    Show(tipGroup, false);
}

bool DailyReportWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<DailyReportWrapper> table{
        {std::string(DailyReportFrame::kViewRefresh), &DailyReportWrapper::Refresh},
        {std::string(DailyReportFrame::kViewClickItem), &DailyReportWrapper::ClickItem},
        {std::string(DailyReportFrame::kViewRefreshPageBtns), &DailyReportWrapper::RefreshPageBtns},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

int32_t DailyReportWrapper::Page() const {
    const DailyReportFrame* frame = FrameOf<DailyReportFrame>(ui::FrameIdTable::DailyReport);
    return frame ? frame->page : localPage_;
}

const config::DailyFinanceEntry* DailyReportWrapper::ShownEntry() const {
    const auto* days = Days();
    const int32_t page = Page();
    if (!days || page < 0 || page >= static_cast<int32_t>(days->size())) return nullptr;
    return &(*days)[page];
}

// Moves the page by delta, where a positive delta goes to older days and 0 re-applies the current
// page.
void DailyReportWrapper::RefreshPageBtns(int32_t delta) {
    Show(tipGroup, false);
    const auto* days = Days();
    const int32_t count = days ? static_cast<int32_t>(days->size()) : 0;
    DailyReportFrame* frame = FrameOf<DailyReportFrame>(ui::FrameIdTable::DailyReport);
    // Bound by reference, so the writes below land in the frame's own page, or in localPage_ when
    // there is no frame.
    int32_t& page = frame ? frame->page : localPage_;
    if (count == 0) {
        // No day recorded yet: nothing to page to and no entry to read.
        page = 0;
        Show(prev, false);
        Show(next, false);
        ShowEmpty();
        return;
    }
    // With 3 days, page 2 and delta 1, the 3 is clamped to 2: prev is hidden and next stays shown.
    // count is at least 1 here; with 0 the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    const int32_t index = std::clamp(page + delta, 0, count - 1);
    Show(prev, index != count - 1);
    Show(next, index != 0);
    // Stored before Refresh, which looks the day up again through Page().
    page = index;
    Refresh();
}

void DailyReportWrapper::ShowEmpty() {
    for (Widget* label : {&lb_date, &lb_profit, &lb_fuelPrice, &lb_dialog}) SetText(*label, "");
    for (const DailyReportLine& line : kDailyReportLines)
        if (Widget* label = LineLabel(line.labelField)) SetText(*label, "");
    if (auto* typer = Part<ui::TypewriterLabel>(dialogTyper)) typer->Reset();
}

DailyReportWrapper::Widget* DailyReportWrapper::LineLabel(std::string_view field) {
    for (const auto& [name, member] : WidgetFields())
        if (name == field) return &(this->*member);
    return nullptr;
}

void DailyReportWrapper::Refresh() {
    const config::DailyFinanceEntry* entry = ShownEntry();
    if (!entry) {
        ShowEmpty();
        return;
    }
    SetText(lb_date, ui::UiFormat::GetDateTimeString(entry->year, entry->month, entry->day));
    for (const DailyReportLine& line : kDailyReportLines)
        if (Widget* label = LineLabel(line.labelField)) SetText(*label, std::to_string(DailyReportLineValue(line, *entry)));
    SetText(lb_profit, std::to_string(entry->GetProfit()));
    for (const Widget& mask : ts_allMasks) Restart(mask);
    SetText(lb_fuelPrice, services::TextUtil::Format(Text(dailytext::kFuelPrice), {std::to_string(entry->fuelPrice)}));

    std::string_view comment;
    if (IsToday(*entry)) {
        comment = dailytext::kToday;
        model::CompanyController* company = ui::UiServices::Company();
        const int64_t wages = company ? company->Company().GetTotalSalary() : 0;
        const int64_t fuel = company ? company->Company().GetEstimatedFuelCost() : 0;
        const std::string mark = Text(dailytext::kEstimateMark);
        // These overwrite the booked figures written by the loop above, so this block has to stay
        // after it. With a booked profit of 5000, wages of 1200 and fuel of 800, the profit label
        // reads 3000 plus the mark.
        SetText(lb_cost_wage, std::to_string(wages) + mark);
        SetText(lb_cost_fuel, std::to_string(fuel) + mark);
        SetText(lb_profit, std::to_string(TodayProfit(*entry, wages, fuel)) + mark);
    } else {
        comment = PastDayCommentKey(*entry);
    }
    if (auto* typer = Part<ui::TypewriterLabel>(dialogTyper))
        typer->SetText(Text(comment));
    else
        SetText(lb_dialog, Text(comment));
    Restart(ts_profit);
    Restart(ts_dialog);
    Restart(ts_maid);
}

// Number 0 just closes the tip. Any other number toggles it: a tap while the tip is open closes
// it, even when another line was tapped, and a tap while it is closed goes on to fill and place
// it.
void DailyReportWrapper::ClickItem(int32_t number) {
    if (number == 0) {
        Show(tipGroup, false);
        return;
    }
    Show(tipGroup, !ui::binding::Shown(tipGroup));
    if (!ui::binding::Shown(tipGroup)) return;
    const DailyReportLine* line = FindDailyReportLine(number);
    // Number 6 has a line but its hasTip is false, and number 7 has no line; both end with the
    // tip, shown a moment ago, hidden again.
    Widget* label = line && line->hasTip ? LineLabel(line->labelField) : nullptr;
    if (!label || !label->Get()) {
        Show(tipGroup, false);
        return;
    }
    SetText(lb_tip, Text(std::string(dailytext::kTipPrefix) + std::to_string(number)));
    // The tip is placed by the summed local positions of the label's parent and grandparent; the
    // label's own offset is left out. With a parent at (0, -40) and a grandparent at (100, 200),
    // at is (100, 160) and the tip lands at (100, 190).
    engine::Vec3 at{0, 0, 0};
    if (engine::GameObject* parent = label->Get()->Parent()) {
        at = parent->transform().LocalPosition();
        if (engine::GameObject* grand = parent->Parent()) {
            const engine::Vec3 g = grand->transform().LocalPosition();
            at = {at.x + g.x, at.y + g.y, at.z + g.z};
        }
    }
    if (engine::GameObject* tip = tipGroup.Get()) tip->transform().SetLocalPosition({at.x, at.y + kTipRise, at.z});
    Restart(ts_tip);
}

}  // namespace reports
