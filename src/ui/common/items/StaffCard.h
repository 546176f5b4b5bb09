#pragma once
// The card of one character (a pilot or an attendant of the configuration): avatar on
// its quality colour, name, quality, the job's main parameter, the skills as one line
// with a tap-to-show hint of what they do, and the level stars of a new recruit. The
// recruit result of the route detail and shop screens and the people detail view use
// it; in recruit-result mode it says when the character is already on the staff.

#include <array>
#include <cstdint>
#include <string_view>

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

class StaffCard : public TemplateItem {
public:
    static constexpr const char* kTypeName = "StaffCard";
    static constexpr int kStarCount = 6;

    // ---- widgets ("widgets": field -> child path; any may be absent) ----
    engine::Ref<engine::Sprite> sp_avatar, sp_avatarBg, sp_quality;
    engine::Ref<engine::Label> lb_name, lb_quality, lb_paramType, lb_param, lb_skill, lb_skillHint, lb_duplicated;
    // "sp_stars": an array of six child paths.
    std::array<engine::Ref<engine::Sprite>, kStarCount> sp_stars;
    // The skills' hint (shown by a tap on the skill line), the normal action buttons,
    // and what replaces them for a character already employed.
    engine::Ref<engine::GameObject> skillHintGroup, commonBtnGroup, duplicatedBtnGroup;
    // Tapping these calls ShowSkillHint and OnClickBg.
    engine::Ref<engine::GameObject> skillButton, bg;

    // What the card shows: none before the first Refresh with a record.
    const config::PeopleConfig* person = nullptr;
    bool recruitResultMode = false;
    bool peopleDetailMode = false;
    // The company employs the character shown.
    bool employed = false;

    // Shows the character (nothing happens without a record). Recruit-result mode shows
    // the already-employed group exactly when the company employs the character; the
    // action buttons show only outside people-detail mode for a character not employed.
    void Refresh(const config::PeopleConfig* person, bool recruitResultMode, bool peopleDetailMode);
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
    bool resolved_ = false;
};

}  // namespace ui
