#pragma once
// The view of the company level screen: its two tabs, the level tab's standards grid
// (one LevelStandardRow per standard of the previewed level), unlock list and level
// paging, the records tab, and the level-up animation of the current level's label.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/screens/reports/TabPages.h"

namespace reports {

class CompanyLevelFrame;

// One standard of a level: its figures against the requirement, its caption, and a tap
// that asks the frame for the standard's explanation.
class LevelStandardRow : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "LevelStandardRow";
    engine::Ref<engine::GameObject> lb_value, lb_caption, sp_met, sp_notMet, button;
    int32_t kind = 0;
    bool met = false;

    void Init(const std::string& value, const std::string& caption, int32_t standardKind, bool isMet);

protected:
    void Awake() override;
};

class CompanyLevelWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "CompanyLevelWrapper";
    static constexpr std::string_view kTemplate = "company_level_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_company_level";
    static constexpr std::string_view kRowPrefix = "Standard";
    static constexpr float kStandardsTopOffset = 25;
    static constexpr float kAirplanesTopOffset = 10;

    using Widget = engine::Ref<engine::GameObject>;

    TabPages tabs;
    Widget sp_tagBg;
    int32_t currentPage = 0;
    Widget levelPreviewGroup;
    std::vector<Widget> nextLevelStandards;
    Widget levelStandardsGrid;
    std::string levelStandardPrefab;
    Widget lb_currentLevel, lb_previewLevel, lb_previewLevelUnlock, preview_maxlevel, lb_demoLimit;
    int32_t previewLevel = 1;
    Widget unlockInfoGroup;
    std::string unlockItemPrefab;
    Widget unlockItemGrid, lb_highestIncomePerDay, lb_highestPassengersPerDay, lb_routes, lb_foodResearched, lb_pilots,
        lb_hostress, lb_spots, grid_airplanes;
    std::string airplaneInfoPrefab;
    Widget ts_level, ta_level;
    std::vector<Widget> lb_localizations;

    static void Register();

    void ResetPage();
    void NextCompanyLevel();
    void PrevCompanyLevel();
    void RefreshLevelStandards();
    // Shows the frame's page (a reopened view).
    void ShowCurrentPage();
    void ShowPage(int32_t page);

    // The standards grid's rows, in order.
    std::vector<LevelStandardRow*> StandardRows() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenLevelTab();
    void FillUnlocks(int32_t level);
    void FillRecords();
    void ShowMaxLevel();
    void AnimationStepOne();
    void AnimationStepTwo();
    void AnimationStepThree();
    void PlayLevelTweens(bool forward);
    void EnableLevelTweens(bool on);

    std::vector<std::string> labelPaths_;
};

}  // namespace reports
