#pragma once
// The view of the daily report: the day of the frame's page with its date, income and
// cost lines, profit, fuel price and the assistant's typed comment; the page buttons; the
// tip of a tapped line. With no day recorded it shows the empty report: no figures and
// both page buttons hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct DailyFinanceEntry;
}

namespace reports {

class DailyReportWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "DailyReportWrapper";
    static constexpr std::string_view kTemplate = "daily_report_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_daily_report";
    // The tip sits this far above its line.
    static constexpr float kTipRise = 30;

    using Widget = engine::Ref<engine::GameObject>;

    Widget lb_date, lb_income_ticket, lb_income_adv, lb_income_shop, lb_income_offline, lb_income_others,
        lb_income_invest, lb_cost_wage, lb_cost_construction, lb_cost_route, lb_cost_invest, lb_cost_food, lb_cost_fuel,
        lb_profit, ts_profit, tipGroup, lb_tip, ts_tip, prev, next;
    std::vector<Widget> ts_allMasks;
    Widget lb_dialog, dialogTyper, ts_dialog, ts_maid, fuelPriceGroup, lb_fuelPrice;
    std::vector<Widget> lb_localizations;

    static void Register();

    void Refresh();
    void ClickItem(int32_t number);
    void RefreshPageBtns(int32_t delta);

    // The day shown; null for the empty report.
    const config::DailyFinanceEntry* ShownEntry() const;
    int32_t Page() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    Widget* LineLabel(std::string_view field);
    void ShowEmpty();

    std::vector<std::string> maskPaths_, labelPaths_;
    int32_t localPage_ = 0;
};

}  // namespace reports
