/*
 * Wires the staff list and staff detail screens into the UI at start: frame classes and views
 * first, then callbacks for other screens and for the advert reward. The callbacks look up
 * StaffListFrame::Instance() when they run, so they can be set before the frame exists.
 */
#include "ui/screens/staff/StaffRegistration.h"

#include "net/platform/AdManager.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/staff/StaffDetailFrame.h"
#include "ui/screens/staff/StaffDetailView.h"
#include "ui/screens/staff/StaffListFrame.h"
#include "ui/screens/staff/StaffListView.h"

namespace staff {

void RegisterStaffScreens() {
    ui::UiBuilder::SetFrameClass<StaffListFrame>(ui::FrameIdTable::StaffList);
    StaffListView::Register();
    ui::UiBuilder::SetFrameClass<StaffDetailFrame>(ui::FrameIdTable::StaffDetail);
    StaffDetailView::Register();

    ui::StaffScreenLinks& links = ui::StaffScreenLinks::Shared();
    // Without a list frame the answer is 0.
    links.staffListRecruitOption = [] {
        const StaffListFrame* list = StaffListFrame::Instance();
        return list ? list->recruitOption : 0;
    };
    // Clears what an earlier opening may have left: select mode off, filter back to all types.
    links.prepareStaffListForHud = [] {
        if (StaffListFrame* list = StaffListFrame::Instance()) {
            list->selectMode = false;
            list->typeFilter = StaffListFrame::kTypeFilterAll;
        }
    };
    // The training-game advert pays out here while the staff list is open.
    net::AdManager::SetRewardStep(net::AdPlacements::kKitchenOrStaff, [] {
        if (StaffListFrame* list = StaffListFrame::Instance(); list && list->IsActive()) list->StartTrainGame();
    });
}

}  // namespace staff
