#pragma once
// The view of the staff detail: the shown employee's card (name, type, quality, level
// stars, parameter, salary, mood bar, route and duty, pending crew change, skills and
// bond partner) with the prices of its actions, and the employee's animated picture in
// the airport scene. It reads the frame's employee and the company; the frame asks for
// its operations by name (StaffDetailFrame::View).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace model {
class PBViewEmployee;
}

namespace staff {

class StaffDetailView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "StaffDetailView";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "staff_detail";
    static constexpr std::string_view kFrameTableTemplate = "frame_staff_detail";
    static constexpr int kStarCount = 6;
    static constexpr float kStarDelaySeconds = 0.3f;
    static constexpr std::string_view kMoodSpritePrefix = "mood_";
    // The mood bar's full width in units.
    static constexpr int kMoodBarWidth = 100;

    using Object = engine::Ref<engine::GameObject>;

    Object ts_staffDetail, sp_staffDetail_avatar, lb_staffDetail_name, sp_type, ta_avatar, lb_staffDetail_salary,
        lb_maxMood, sp_quality, lb_quality;
    std::vector<Object> sp_stars, ts_stars;
    Object lb_staffDetail_paramType, lb_staffDetail_param, routeGroup, noRouteGroup, lb_staffDetail_route,
        lb_routeTeam, lb_dutyStatus, sp_staffDetail_trainBook, staffDetailBtnGroup_common,
        staffDetailBtnGroup_selectMode, lb_mood, lb_moodName, sp_mood, sp_moodBarFg, lb_moodValue, lb_moodHint,
        btnSalaryPrice, btnTrainPrice, btnBonusPrice, lb_salaryPrice, lb_salaryMax, lb_trainPrice, lb_trainMax,
        lb_bonusPrice, lb_jobChange, skillsGroup;
    std::vector<Object> skillItems, otherHints;
    Object sp_trainBook, lb_trainBookCount, lb_steminaDrinkCount, BuyTrainBookGroup, sp_trainBook2Buy,
        lb_trainBookCount2Buy, lb_manaNeeded2BuyTrainBook, bondGroup, lb_link, linkDetailInfoGroup, ts_linkDetail,
        sp_linkPeople, sp_linkPeopleBg, lb_linkDetail1, lb_linkDetail2;
    std::vector<Object> lb_localizations;

    // Registers the view's type and its template under the frame table's name (once at
    // start, before the frame opens).
    static void Register();

    // ---- requests of the frame ----
    void Refresh();
    void RefreshStars();
    void RefreshMood();
    void RefreshTrainBook();
    void RefreshJobChange();
    void RefreshBond();
    void ShowLinkDetail();
    void OnClickBg();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    model::PBViewEmployee* ShownEmployee() const;
    void RefreshRoute(const model::PBViewEmployee& employee);
    void RefreshSkills(const model::PBViewEmployee& employee);

    std::vector<std::string> labelPaths_;
};

}  // namespace staff
