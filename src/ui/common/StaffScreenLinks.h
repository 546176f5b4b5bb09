#pragma once
// What the staff screens and the route detail ask of one another. Screens never include
// one another, so each fills in its own side when it registers; an empty entry is a
// screen that is not there (a test, a build without it), and the caller does nothing.

#include <cstdint>
#include <functional>

namespace ui {

struct StaffScreenLinks {
    // ---- the route detail's side ----
    // The employee whose staff detail the route detail opened (its character id, 0 none).
    std::function<int32_t()> routeDetailStaffCharacter;
    // Puts a staff-list pick into the route detail's open crew slot.
    std::function<void(int32_t characterId)> assignFromStaffList;
    // The staff detail closed: the route detail draws its crew page again.
    std::function<void()> refreshRouteCrew;
    // The recruit option (0 cash, 1 and 2 diamonds) of the recruit on show there.
    std::function<int32_t()> routeDetailRecruitOption;

    // ---- the staff screens' side ----
    // The recruit option of the staff list's recruit on show.
    std::function<int32_t()> staffListRecruitOption;
    // The main HUD is about to open the staff list: select mode off, every type shown.
    std::function<void()> prepareStaffListForHud;

    static StaffScreenLinks& Shared();
};

}  // namespace ui
