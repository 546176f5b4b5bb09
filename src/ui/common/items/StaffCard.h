#pragma once
// The card of one character (a pilot or an attendant of the configuration): avatar on
// its quality colour, name, salary, maximum mood, quality, the job's main parameter, the
// skills (as one line with a tap-to-show hint, and as skill items when the template has
// them), the level stars of a new recruit and the bond partner with its pair effect. The
// recruit results of the route detail and the staff list, the shop and the HUD's pack
// offers use it; in recruit-result mode it says when the character is already on the
// staff and what a duplicate gives instead.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct PeopleConfig;
}
namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class SkillItem;

class StaffCard : public TemplateItem {
public:
    static constexpr const char* kTypeName = "StaffCard";
    static constexpr int kStarCount = 6;
    // The star tweens start one after the other, this far apart.
    static constexpr float kStarDelaySeconds = 0.3f;
    // At most this many routes: no cancel button.
    static constexpr size_t kCancelButtonRoutes = 3;
    static constexpr std::string_view kLinkDetailColourTag = "[2b2b33]";

    // ---- widgets ("widgets": field -> child path; any may be absent) ----
    engine::Ref<engine::Sprite> sp_avatar, sp_avatarBg, sp_quality;
    engine::Ref<engine::Label> lb_name, lb_quality, lb_paramType, lb_param, lb_skill, lb_skillHint, lb_duplicated;
    engine::Ref<engine::Label> lb_salary, lb_maxMood, lb_link, lb_linkDetail1, lb_linkDetail2;
    engine::Ref<engine::Sprite> sp_type, sp_linkPeople, sp_linkPeopleBg;
    // "sp_stars": an array of six child paths.
    std::array<engine::Ref<engine::Sprite>, kStarCount> sp_stars;
    // The skills' hint (shown by a tap on the skill line), the normal action buttons,
    // and what replaces them for a character already employed.
    engine::Ref<engine::GameObject> skillHintGroup, commonBtnGroup, duplicatedBtnGroup, cancelBtnGo;
    // The show tweens of the card, the portrait and the link detail; the stars' tweens.
    engine::Ref<engine::GameObject> ts_staffDetail, ta_avatar, ts_linkDetail;
    std::array<engine::Ref<engine::GameObject>, kStarCount> ts_stars;
    // "skillItems": a list of paths; the items the skills are shown in, in order.
    engine::Ref<engine::GameObject> skillsGroup;
    std::vector<engine::Ref<SkillItem>> skillItems;
    engine::Ref<engine::GameObject> bondGroup, linkDetailInfoGroup;
    // Tapping these calls ShowSkillHint and OnClickBg.
    engine::Ref<engine::GameObject> skillButton, bg;

    // What the card shows: none before the first Refresh with a record.
    const config::PeopleConfig* person = nullptr;
    bool recruitResultMode = false;
    bool peopleDetailMode = false;
    // The company employs the character shown.
    bool employed = false;
    // The recruit option (0 cash, 1 and 2 diamonds) of the recruit on show, taken from
    // the route detail or the staff list when one of them is open.
    int32_t recruitKind = 0;

    // Shows the character (nothing happens without a record). Recruit-result mode shows
    // the already-employed group exactly when the company employs the character; the
    // action buttons show only outside people-detail mode for a character not employed.
    void Refresh(const config::PeopleConfig* person, bool recruitResultMode, bool peopleDetailMode);
    // A pack offer's preview: portrait, name, salary, maximum mood, parameter and skills,
    // with the job after the quality; buttons, stars, colours and bond are left alone.
    void ShowPackPreview(const config::PeopleConfig* person);
    // Shows or hides the partner's line and the pair effect.
    void ShowLinkDetail();
    // The character's portrait on a sprite of the characters atlas, or the figure of its
    // job when the atlas has no portrait of it.
    static void ShowPortrait(engine::Sprite* sprite, const config::PeopleConfig& person);
    // The character's maximum mood: stamina plus its skills' mood bonus.
    static int32_t MaxMoodOf(const config::PeopleConfig& person);
    // Shows or hides the skills' hint.
    void ShowSkillHint();
    // Hides the skills' hint and every skill item's hint on the card.
    void OnClickBg();

    // Fields: "widgets" (sp_stars as an array of paths).
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Resolve();
    void ShowAvatar();
    void ShowSkills();
    void ShowStars();
    void ShowFacts();
    void ShowBond();
    void TakeRecruitKind();
    bool resolved_ = false;
};

}  // namespace ui
