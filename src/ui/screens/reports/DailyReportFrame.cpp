/*
 * Runs the daily report window by turning its button messages into calls on the view. Opening
 * resets the page and asks the view to refresh, and the arrows send the same view operation with a
 * step of 1 or -1. Closing may start the tutorial guide about the report. Messages to the view
 * need an active frame with a root.
 */
#include "ui/screens/reports/DailyReportFrame.h"

#include "config/FixedIds.h"
#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

DailyReportFrame* DailyReportFrame::instance = nullptr;


DailyReportFrame::DailyReportFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    instance = this;
}

DailyReportFrame::~DailyReportFrame() {
    // Leaves the pointer alone if another frame has since replaced this one.
    if (instance == this) instance = nullptr;
}

// Shared by the two functions below, so a handler added here is both bound and unbound.
#define DAILY_REPORT_TABLE                                                         \
    static const HandlerEntry<DailyReportFrame> table[] = {                        \
        {kCloseMsg, &DailyReportFrame::CloseMsg},                                  \
        {kClickItemMsg, &DailyReportFrame::ClickItemMsg},                          \
        {kPrevDailyInfoMsg, &DailyReportFrame::PrevDailyInfoMsg},                  \
        {kNextDailyInfoMsg, &DailyReportFrame::NextDailyInfoMsg},                  \
    }

void DailyReportFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    DAILY_REPORT_TABLE;
    BindHandlers(dispatcher, this, table, true);
}

void DailyReportFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    DAILY_REPORT_TABLE;
    BindHandlers(dispatcher, this, table, false);
}
#undef DAILY_REPORT_TABLE

void DailyReportFrame::Active() {
    UiFrame::Active();
    page = 0;
    // A step of 0 refreshes the view without paging.
    SendToView(kViewRefreshPageBtns, 0);
}

void DailyReportFrame::DeActive() {
    UiFrame::DeActive();
    core::GuideManager* guides = core::GuideServices::Host().WorldGuides();
    // Waits for the route guide: closing the report before that one is done starts nothing, and a
    // later closing can still start this guide until it is marked done.
    if (guides && guides->IsGuideDone(config::ids::kRouteGuide) && !guides->IsGuideDone(config::ids::kDailyReportGuide))
        guides->StartGuide(config::ids::kDailyReportGuide);
}

void DailyReportFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(method, arg);
}

void DailyReportFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void DailyReportFrame::ClickItemMsg(const ui::GuiMessage& message) {
    if (isActive) SendToView(kViewClickItem, ui::NumberOf(message));
}

void DailyReportFrame::PrevDailyInfoMsg(const ui::GuiMessage&) {
    // Going back in the reports counts up and going forward counts down, so the signs here and in
    // NextDailyInfoMsg must stay opposite.
    if (isActive) SendToView(kViewRefreshPageBtns, 1);
}

void DailyReportFrame::NextDailyInfoMsg(const ui::GuiMessage&) {
    if (isActive) SendToView(kViewRefreshPageBtns, -1);
}

}  // namespace reports
