#pragma once
// The view of the staff list: two pages chosen by two tab toggles. The staff page holds
// the employee grid with its type filters, sort settings and not-got people, the
// training panel, and the recruit panel with its three-second progress and the
// candidate's card; the bond page one crew pair panel per bond of the configuration.
// It reads the frame's state and the company, and never changes the model; the frame
// asks for its operations by name (StaffListFrame::View).
//
// Widgets are named in the template ("widgets": field name -> child path, arrays as
// lists of paths; "localizedLabels"; "staffItemPrefab" and "staffBondPrefab").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine
namespace model {
class PBViewEmployee;
}
namespace ui {
class EmployeeListItem;
}

namespace staff {

class StaffListFrame;

class StaffListView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "StaffListView";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "staff_list";
    static constexpr std::string_view kFrameTableTemplate = "frame_staff_list";
    static constexpr std::string_view kItemNamePrefix = "Staff";
    static constexpr std::string_view kBondNamePrefix = "Bond";
    static constexpr float kRecruitSeconds = 3;
    static constexpr int kSortTypes = 4;
    static constexpr float kGridTopSlack = 15;
    // The panel backdrop's height, and in select mode (without the extra part).
    static constexpr int kBackdropHeight = 880;
    static constexpr int kSelectModeHeight = 660;

    using Object = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    std::vector<engine::Ref<engine::Toggle>> choosetoggles;
    std::vector<Object> tagPages, chooseSprite, chooseLabel;
    Object sp_tagBg, additionalPartGroup, sp_bg, lb_maxEmployee, staffGrid;
    std::vector<Object> lb_filters;
    std::string staffItemPrefab;
    Object trainGroup, lb_trainBook1Count, lb_trainBook2Count, lb_trainBook1GameTimes, lb_trainBook2GameTimes;
    Object sp_trainBook1Ad, sp_trainBook2Ad;
    Object recruitOptionGroup;
    std::vector<Object> recruitOptions;
    Object recruitPrice, recruitInProgressGroup, pb_recruiting, lb_cancelRecruiting, lb_currentRecruitType;
    std::vector<Object> ts_recruitInProgress;
    Object recruitResultGroupGo, recruitResult, filterBtn, sortSettingGroup;
    std::vector<Object> sp_sortTypeMarks;
    Object sp_sortOrder, tp_ShowNotGot, tc_ShowNotGot, tp_ShowJob, tc_ShowJob;
    std::string staffBondPrefab;
    Object bondGrid;
    std::vector<Object> lb_localizations;

    // ---- state ----
    bool suppressToggleEvents = true;
    int32_t shownPage = 0;
    bool recruiting = false;
    float recruitDuration = kRecruitSeconds;
    float recruitElapsed = 0;
    std::vector<engine::Ref<ui::EmployeeListItem>> staffItems;
    // Kept by character id: the records are the company's.
    std::vector<int32_t> keptStaff;

    // Registers the view's type and its template under the frame table's name (once at
    // start, before the frame opens).
    static void Register();

    // ---- requests of the frame ----
    void ResetPage();
    void SetTab(int32_t page);
    void changeType(int32_t toggleIndex);
    void InitAllStaff();
    void ResortStaffList();
    void RefreshTrain();
    void RefreshRecruitOptions();
    void ShowRecruitOptions();
    void RefreshRecruitPrice();
    void ShowStaffSort();
    void RefreshSortType();
    void SwitchSortOrder();
    void ShowNotGot();
    void ShowJob();
    void RefreshStaffStars();
    void RefreshStaffMood();
    void ClickBg();
    void OnClickRecruitBg();
    void HideHints();
    void ShowRecruitProgress();
    void ShowRecruitResult();
    void CloseRecruit();

    // The item objects on the grid, in order.
    std::vector<engine::GameObject*> ItemObjects() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPage();
    void InitPage1();
    void InitPage2();
    void ClearGrid(Object& grid);
    void FillGrid(bool refilter);
    // A new child of the grid from the template, named by the prefix and its place.
    engine::GameObject* AddGridChild(const Object& grid, const std::string& prefab, std::string_view namePrefix);
    ui::EmployeeListItem* NewStaffItem();
    void AddStaffItem(const model::PBViewEmployee& employee);
    void AddNotGotItem(int32_t characterId);
    void PlaceGrid(const Object& grid);
    void RefreshFilterColor();
    void ShowOptionMark(const Object& on, const Object& off, bool value);
    void InitTabToggles();
    void LocalizeLabels();

    std::vector<std::string> labelPaths_;
};

}  // namespace staff
