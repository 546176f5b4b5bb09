/*
 * Wires the report screens into the UI: each one gets its frame class set for its frame id and
 * then its view registered through the view's own Register.
 */
#include "ui/screens/reports/ReportsRegistration.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/reports/CompanyLevelFrame.h"
#include "ui/screens/reports/CompanyLevelWrapper.h"
#include "ui/screens/reports/DailyReportFrame.h"
#include "ui/screens/reports/DailyReportWrapper.h"
#include "ui/screens/reports/FlightListFrame.h"
#include "ui/screens/reports/FlightListWrapper.h"
#include "ui/screens/reports/ReviewFrame.h"
#include "ui/screens/reports/ReviewView.h"

namespace reports {

void RegisterReportScreens() {
    ui::UiBuilder::SetFrameClass<CompanyLevelFrame>(ui::FrameIdTable::CompanyLevel);
    CompanyLevelWrapper::Register();
    // The class set here is what FrameOf<DailyReportFrame> casts to; with another class under this
    // id the cast gives null and the view pages on its own localPage_.
    ui::UiBuilder::SetFrameClass<DailyReportFrame>(ui::FrameIdTable::DailyReport);
    DailyReportWrapper::Register();
    ui::UiBuilder::SetFrameClass<FlightListFrame>(ui::FrameIdTable::FlightList);
    FlightListWrapper::Register();
    ui::UiBuilder::SetFrameClass<ReviewFrame>(ui::FrameIdTable::Review);
    ReviewView::Register();
}

}  // namespace reports
