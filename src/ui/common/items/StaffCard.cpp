#include "ui/common/items/StaffCard.h"

#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/ConfigTextKeys.h"
#include "config/PeopleRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/WidgetBinding.h"
#include "services/util/TextUtil.h"

namespace ui {

namespace {

namespace text {
constexpr std::string_view kStrength = "item.staff_card.strength";
constexpr std::string_view kCharm = "item.staff_card.charm";
constexpr std::string_view kNoSkill = "item.staff_card.no_skill";
constexpr std::string_view kSkillHintLine = "item.staff_card.skill_hint";
constexpr std::string_view kDuplicated = "item.staff_card.duplicated";
}  // namespace text

// Sent down the card so that skill items on it hide their hints.
constexpr std::string_view kHideHintCall = "HideHint";
// Avatars are looked up in the characters atlas; without a portrait of the person the
// card shows the figure of the job.
constexpr std::string_view kAvatarAtlas = engine::art::kCharacterAtlas;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

using binding::SetText;

using binding::Show;

std::vector<const config::SkillConfig*> SkillsOf(const config::PeopleConfig& person) {
    std::vector<const config::SkillConfig*> skills;
    for (int32_t type : person.skills)
        if (const config::SkillConfig* skill = config::ConfigDatabase::Shared().GetSkill(type, 1)) skills.push_back(skill);
    return skills;
}

}  // namespace

void StaffCard::Awake() {
    Resolve();
    if (engine::GameObject* button = skillButton.Get())
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] { ShowSkillHint(); });
    if (engine::GameObject* background = bg.Get())
        engine::ButtonEvents::Get(*background).onClick.Add(this, [this] { OnClickBg(); });
}

void StaffCard::OnDestroy() {
    for (const engine::Ref<engine::GameObject>& source : {skillButton, bg})
        if (engine::GameObject* o = source.Get())
            if (auto* events = o->GetComponent<engine::ButtonEvents>()) events->onClick.RemoveAll(this);
}

void StaffCard::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    sp_avatar = Find<engine::Sprite>("sp_avatar");
    sp_avatarBg = Find<engine::Sprite>("sp_avatarBg");
    sp_quality = Find<engine::Sprite>("sp_quality");
    lb_name = Find<engine::Label>("lb_name");
    lb_quality = Find<engine::Label>("lb_quality");
    lb_paramType = Find<engine::Label>("lb_paramType");
    lb_param = Find<engine::Label>("lb_param");
    lb_skill = Find<engine::Label>("lb_skill");
    lb_skillHint = Find<engine::Label>("lb_skillHint");
    lb_duplicated = Find<engine::Label>("lb_duplicated");
    skillHintGroup = Find<engine::GameObject>("skillHintGroup");
    commonBtnGroup = Find<engine::GameObject>("commonBtnGroup");
    duplicatedBtnGroup = Find<engine::GameObject>("duplicatedBtnGroup");
    skillButton = Find<engine::GameObject>("skillButton");
    bg = Find<engine::GameObject>("bg");
    const engine::Json& stars = engine::json::Member(WidgetPaths(), "sp_stars");
    if (!stars.is_array()) return;
    for (size_t i = 0; i < sp_stars.size() && i < stars.size(); ++i) {
        if (!stars[i].is_string()) continue;
        engine::GameObject* star = ObjectPath::Resolve(gameObject(), stars[i].get_ref<const std::string&>());
        sp_stars[i] = engine::Ref<engine::Sprite>(star ? star->GetComponent<engine::Sprite>() : nullptr);
    }
}

void StaffCard::Refresh(const config::PeopleConfig* shown, bool newRecruitResultMode, bool newPeopleDetailMode) {
    if (!shown) return;
    Resolve();
    person = shown;
    recruitResultMode = newRecruitResultMode;
    peopleDetailMode = newPeopleDetailMode;
    const model::CompanyController* company = UiServices::Company();
    employed = company && company->IsCharacterEmployed(person->id);

    Show(commonBtnGroup, !peopleDetailMode && !employed);
    if (recruitResultMode) {
        Show(duplicatedBtnGroup, employed);
        SetText(lb_duplicated, employed ? Text(text::kDuplicated) : std::string());
    }

    SetText(lb_name, person->GetName());
    SetText(lb_quality, person->GetQualityName());
    const engine::Color quality = person->GetQualityColor();
    if (engine::Sprite* s = sp_quality.Get()) s->SetColor(quality);
    if (engine::Sprite* s = sp_avatarBg.Get()) s->SetColor(quality);
    SetText(lb_paramType, Text(person->type == 0 ? text::kStrength : text::kCharm));
    SetText(lb_param, person->GetMainStatText());
    ShowAvatar();
    ShowSkills();
    ShowStars();
}

void StaffCard::ShowAvatar() {
    engine::Sprite* avatar = sp_avatar.Get();
    if (!avatar) return;
    const std::string portrait = person->GetAvatarName();
    const bool hasPortrait = engine::Atlases::FindSprite(kAvatarAtlas, portrait) != nullptr;
    const char* figure = person->type == 0 ? engine::art::kPilot : engine::art::kAttendant;
    avatar->Set(std::string(kAvatarAtlas), hasPortrait ? portrait : std::string(figure));
}

void StaffCard::ShowSkills() {
    Show(skillHintGroup, false);
    const std::vector<const config::SkillConfig*> skills = SkillsOf(*person);
    if (skills.empty()) {
        SetText(lb_skill, Text(text::kNoSkill));
        SetText(lb_skillHint, {});
        return;
    }
    const std::string separator = Text(config::keys::kListSeparator);
    std::string names, hint;
    for (const config::SkillConfig* skill : skills) {
        if (!names.empty()) {
            names += separator;
            hint += '\n';
        }
        names += skill->GetName();
        hint += services::TextUtil::Format(Text(text::kSkillHintLine), {skill->GetName(), skill->GetDescription()});
    }
    SetText(lb_skill, names);
    SetText(lb_skillHint, hint);
}

// A card shows a person as recruited: one star, the first level.
void StaffCard::ShowStars() {
    for (size_t i = 0; i < sp_stars.size(); ++i)
        if (engine::Sprite* star = sp_stars[i].Get()) star->SetEnabled(i == 0);
}

void StaffCard::ShowSkillHint() {
    engine::GameObject* hint = skillHintGroup.Get();
    if (!hint || !person) return;
    hint->SetActive(!hint->ActiveSelf());
}

void StaffCard::OnClickBg() {
    Show(skillHintGroup, false);
    gameObject().BroadcastMessage(kHideHintCall);
}

bool StaffCard::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<StaffCard> table{
        {"ShowSkillHint", &StaffCard::ShowSkillHint},
        {"OnClickBg", &StaffCard::OnClickBg},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
