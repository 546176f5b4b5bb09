/*
 * Fills a character's card from its configuration record and then reacts to taps on it. Refresh
 * and ShowPackPreview store the record in person, and the private Show steps read it from there
 * without a null check, so they may run only after it is set. Both also call Resolve, as Awake
 * does; whichever comes first looks the widgets up. Refresh fills the whole card and depends on
 * the company's staff and routes, while the preview goes through ShowFacts alone. Later taps and
 * messages mostly switch the hint and pair-detail groups on and off.
 */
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
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/SkillItem.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

namespace text {
constexpr std::string_view kStrength = "item.staff_card.strength";
constexpr std::string_view kCharm = "item.staff_card.charm";
constexpr std::string_view kNoSkill = "item.staff_card.no_skill";
// Takes the skill's name, then its description; each skill gives one line of the hint.
constexpr std::string_view kSkillHintLine = "item.staff_card.skill_hint";
// Takes one argument, the already translated gift text from one of the two keys below.
constexpr std::string_view kDuplicated = "item.staff_card.duplicated";
// The duplicate's compensation: energy for a cash recruit, books for the others.
constexpr std::string_view kDuplicateEnergy = "item.staff_card.duplicate_energy";
constexpr std::string_view kDuplicateBooks = "item.staff_card.duplicate_books";
// Appended straight after the number, so any space between them has to be part of the translated
// text.
constexpr std::string_view kSalaryUnit = "item.staff_card.salary_unit";
constexpr std::string_view kBondHired = "item.staff_card.bond_hired";
constexpr std::string_view kBondNotHired = "item.staff_card.bond_not_hired";
// Takes the colour for the partner's quality first and the partner's name second.
constexpr std::string_view kLinkPartner = "item.staff_card.link_partner";
constexpr std::string_view kLinkPilotEffect = "item.staff_card.link_pilot_effect";
constexpr std::string_view kLinkAttendantEffect = "item.staff_card.link_attendant_effect";
// Takes the quality name, then the job name.
constexpr std::string_view kPreviewQuality = "item.staff_card.preview_quality";
}  // namespace text

// Sent down the card so that skill items on it hide their hints.
constexpr std::string_view kHideHintCall = "HideHint";
// Avatars are looked up in the characters atlas; without a portrait of the person the
// card shows the figure of the job.
constexpr std::string_view kAvatarAtlas = engine::art::kCharacterAtlas;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

using binding::SetText;

using binding::Show;

// Gives the object at entry i of a template's path list. A list that isn't an array, an index past
// its end or an entry that isn't a string gives an empty reference, so callers can ask for a fixed
// number of entries whatever the template holds.
engine::Ref<engine::GameObject> PathObject(engine::GameObject& from, const engine::Json& list, size_t i) {
    if (!list.is_array() || i >= list.size() || !list[i].is_string()) return {};
    return engine::Ref<engine::GameObject>(ObjectPath::Resolve(from, list[i].get_ref<const std::string&>()));
}

// Looks up the level 1 record of each skill the person has, in the person's order. Types without a
// record are dropped, so the result can be shorter than person.skills and its indexes need not
// match. The pointers refer to the database's own records.
std::vector<const config::SkillConfig*> SkillsOf(const config::PeopleConfig& person) {
    std::vector<const config::SkillConfig*> skills;
    for (int32_t type : person.skills)
        if (const config::SkillConfig* skill = config::ConfigDatabase::Shared().GetSkill(type, 1)) skills.push_back(skill);
    return skills;
}

}  // namespace

// The listeners are registered with this as their owner and capture it, which is why OnDestroy has
// to remove them by the same key.
void StaffCard::Awake() {
    Resolve();
    if (engine::GameObject* button = skillButton.Get())
        engine::ButtonEvents::Get(*button).onClick.Add(this, [this] { ShowSkillHint(); });
    if (engine::GameObject* background = bg.Get())
        engine::ButtonEvents::Get(*background).onClick.Add(this, [this] { OnClickBg(); });
}

// The buttons are separate objects and may outlive the card; a listener left on one would call
// into a destroyed card. Either button, or its events component, may already be gone, hence the
// checks.
void StaffCard::OnDestroy() {
    for (const engine::Ref<engine::GameObject>& source : {skillButton, bg})
        if (engine::GameObject* o = source.Get())
            if (auto* events = o->GetComponent<engine::ButtonEvents>()) events->onClick.RemoveAll(this);
}

void StaffCard::Resolve() {
    // The guard matters beyond saving time: skillItems is appended to below, so a second pass
    // would list every item twice.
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
    lb_salary = Find<engine::Label>("lb_salary");
    lb_maxMood = Find<engine::Label>("lb_maxMood");
    lb_link = Find<engine::Label>("lb_link");
    lb_linkDetail1 = Find<engine::Label>("lb_linkDetail1");
    lb_linkDetail2 = Find<engine::Label>("lb_linkDetail2");
    sp_type = Find<engine::Sprite>("sp_type");
    sp_linkPeople = Find<engine::Sprite>("sp_linkPeople");
    sp_linkPeopleBg = Find<engine::Sprite>("sp_linkPeopleBg");
    cancelBtnGo = Find<engine::GameObject>("cancelBtnGo");
    ts_staffDetail = Find<engine::GameObject>("ts_staffDetail");
    ta_avatar = Find<engine::GameObject>("ta_avatar");
    ts_linkDetail = Find<engine::GameObject>("ts_linkDetail");
    skillsGroup = Find<engine::GameObject>("skillsGroup");
    bondGroup = Find<engine::GameObject>("bondGroup");
    linkDetailInfoGroup = Find<engine::GameObject>("linkDetailInfoGroup");
    const engine::Json& items = engine::json::Member(WidgetPaths(), "skillItems");
    for (size_t i = 0; items.is_array() && i < items.size(); ++i) {
        engine::GameObject* item = PathObject(gameObject(), items, i).Get();
        // A path that leads to no item still takes a place in the list, so skill n stays paired
        // with the template's nth entry.
        skillItems.emplace_back(item ? item->GetComponent<SkillItem>() : nullptr);
    }
    const engine::Json& stars = engine::json::Member(WidgetPaths(), "sp_stars");
    const engine::Json& starTweens = engine::json::Member(WidgetPaths(), "ts_stars");
    // Runs over the fixed number of stars, not over the template's list; a shorter list leaves the
    // remaining references empty.
    for (size_t i = 0; i < sp_stars.size(); ++i) {
        engine::GameObject* star = PathObject(gameObject(), stars, i).Get();
        sp_stars[i] = engine::Ref<engine::Sprite>(star ? star->GetComponent<engine::Sprite>() : nullptr);
        ts_stars[i] = PathObject(gameObject(), starTweens, i);
    }
}

// The bonuses are summed as floats and cut to a whole number once, at the end. With a stemina of
// 100 and two MaxMood skills worth 2.5 each the result is 105; cutting each one first would give
// 104.
int32_t StaffCard::MaxMoodOf(const config::PeopleConfig& shown) {
    float bonus = 0;
    for (const config::SkillConfig* skill : SkillsOf(shown))
        if (skill->effectKind == model::SkillEffect::MaxMood) bonus += skill->value;
    return shown.stemina + static_cast<int32_t>(bonus);
}

// The route detail is asked first, and the staff list only if the route detail is closed or has no
// link set. When neither can answer, recruitKind keeps its earlier value.
void StaffCard::TakeRecruitKind() {
    const StaffScreenLinks& links = StaffScreenLinks::Shared();
    const GuiManager* gui = UiServices::Host().Gui();
    if (!gui) return;
    if (gui->IsFrameOpen(FrameIdTable::RouteDetail) && links.routeDetailRecruitOption)
        recruitKind = links.routeDetailRecruitOption();
    else if (gui->IsFrameOpen(FrameIdTable::StaffList) && links.staffListRecruitOption)
        recruitKind = links.staffListRecruitOption();
}

void StaffCard::Refresh(const config::PeopleConfig* shown, bool newRecruitResultMode, bool newPeopleDetailMode) {
    if (!shown) return;
    Resolve();
    // Set before any Show step below, since they all read the record through this member.
    person = shown;
    recruitResultMode = newRecruitResultMode;
    peopleDetailMode = newPeopleDetailMode;
    const model::CompanyController* company = UiServices::Company();
    // Without a company nobody counts as employed, so the card falls back to its view of a new
    // character.
    employed = company && company->IsCharacterEmployed(person->id);

    Show(commonBtnGroup, !peopleDetailMode && !employed);
    // Outside recruit-result mode this group is left as it is, neither shown nor hidden.
    if (recruitResultMode) Show(duplicatedBtnGroup, employed);
    if (employed) {
        // Has to come before the gift is chosen, because the text depends on the recruit kind: 0
        // names energy, any other value names books.
        TakeRecruitKind();
        const std::string gift = Text(recruitKind == 0 ? text::kDuplicateEnergy : text::kDuplicateBooks);
        SetText(lb_duplicated, services::TextUtil::Format(Text(text::kDuplicated), {gift}));
    } else {
        // Clears the line, so that a card reused for a new character doesn't keep the previous
        // one's duplicate text.
        SetText(lb_duplicated, std::string());
    }
    binding::Replay(ts_staffDetail);
    binding::Replay(ta_avatar);

    SetText(lb_quality, person->GetQualityName());
    const engine::Color quality = person->GetQualityColor();
    if (engine::Sprite* s = sp_quality.Get()) s->SetColor(quality);
    if (engine::Sprite* s = sp_avatarBg.Get()) s->SetColor(quality);
    // Type 0 is the pilot; every other type gets the attendant's figure. The portrait fallback in
    // ShowPortrait splits them the same way.
    if (engine::Sprite* s = sp_type.Get()) s->SetSpriteName(person->type == 0 ? engine::art::kPilot : engine::art::kAttendant);
    ShowFacts();
    ShowStars();
    ShowBond();
    const model::CompanyController* controller = UiServices::Company();
    // With 3 routes or fewer the button is hidden; from 4 on its state is left alone. This call
    // only hides, it never turns the button back on.
    if (controller && controller->Company().allRoutes.size() <= kCancelButtonRoutes) Show(cancelBtnGo, false);
}

// Replaces person but leaves employed, recruitKind and both mode flags with the values of the last
// Refresh.
void StaffCard::ShowPackPreview(const config::PeopleConfig* shown) {
    if (!shown) return;
    Resolve();
    person = shown;
    ShowFacts();
    // Comes after the shared facts and writes the quality label, which ShowFacts doesn't touch.
    SetText(lb_quality, services::TextUtil::Format(Text(text::kPreviewQuality), {person->GetQualityName(), person->GetJobName()}));
}

// The part common to Refresh and ShowPackPreview. A fact added here appears in both, while
// anything that depends on employment or on a mode belongs in Refresh.
void StaffCard::ShowFacts() {
    // The host is told the person's id as well, so filling a card has an effect outside the card
    // itself.
    UiServices::Host().ShowDepthPortrait(person->id);
    SetText(lb_name, person->GetName());
    SetText(lb_salary, std::to_string(person->baseSalary) + Text(text::kSalaryUnit));
    SetText(lb_maxMood, std::to_string(MaxMoodOf(*person)));
    SetText(lb_paramType, Text(person->type == 0 ? text::kStrength : text::kCharm));
    SetText(lb_param, person->GetMainStatText());
    ShowAvatar();
    ShowSkills();
}

void StaffCard::ShowBond() {
    // Ids of 0 and below mean that the character has no partner.
    const bool partnered = person->coupleId > 0;
    Show(bondGroup, partnered);
    // The detail starts closed for each character; its texts are written only when ShowLinkDetail
    // opens it, so an open group would still show the previous pair.
    Show(linkDetailInfoGroup, false);
    engine::Label* link = lb_link.Get();
    // The bond group is switched on above first, so a label inside it is judged by the new state.
    // If the label is still inactive, the partner's portrait and colour are skipped too.
    if (!partnered || !link || !link->gameObject().ActiveInHierarchy()) return;
    const model::CompanyController* controller = UiServices::Company();
    const bool partnerHired = controller && controller->IsCharacterEmployed(person->coupleId);
    link->SetText(Text(partnerHired ? text::kBondHired : text::kBondNotHired));
    const config::PeopleConfig* partner = config::ConfigDatabase::Shared().GetPerson(person->coupleId);
    if (!partner) return;
    ShowPortrait(sp_linkPeople.Get(), *partner);
    if (engine::Sprite* bgSprite = sp_linkPeopleBg.Get()) bgSprite->SetColor(partner->GetQualityColor());
}

void StaffCard::ShowLinkDetail() {
    engine::GameObject* group = linkDetailInfoGroup.Get();
    if (!group || !person) return;
    // The new state is the opposite of the group's own flag, not of its visibility on screen, so
    // an inactive parent doesn't upset the toggle.
    const bool show = !group->ActiveSelf();
    group->SetActive(show);
    if (!show) return;
    // Replayed after the group is switched on, and only on opening; closing has no tween.
    binding::Replay(ts_linkDetail);
    const config::PeopleConfig* partner = config::ConfigDatabase::Shared().GetPerson(person->coupleId);
    if (!partner) return;
    const std::string tag(kLinkDetailColourTag);
    SetText(lb_linkDetail1, tag + services::TextUtil::Format(Text(text::kLinkPartner),
                                                             {UiFormat::GetPeopleQuailityColor(partner->quality), partner->GetName()}));
    // The text follows the job of the character shown, not the partner's: type 1 takes the
    // attendant effect, any other type the pilot effect.
    SetText(lb_linkDetail2, tag + services::TextUtil::Format(Text(person->type == 1 ? text::kLinkAttendantEffect : text::kLinkPilotEffect),
                                                             {person->coupleEffectParam}));
}

void StaffCard::ShowPortrait(engine::Sprite* sprite, const config::PeopleConfig& shown) {
    if (!sprite) return;
    const std::string portrait = shown.GetAvatarName();
    // The atlas is asked before the sprite is set, so a character without art gets the job's
    // figure and not a name the atlas can't resolve.
    const bool hasPortrait = engine::Atlases::FindSprite(kAvatarAtlas, portrait) != nullptr;
    const char* figure = shown.type == 0 ? engine::art::kPilot : engine::art::kAttendant;
    sprite->Set(std::string(kAvatarAtlas), hasPortrait ? portrait : std::string(figure));
}

void StaffCard::ShowAvatar() { ShowPortrait(sp_avatar.Get(), *person); }

void StaffCard::ShowSkills() {
    Show(skillHintGroup, false);
    // All items are switched off first, because the new character may have fewer skills than the
    // last one.
    for (const engine::Ref<SkillItem>& item : skillItems)
        if (SkillItem* i = item.Get()) i->gameObject().SetActive(false);
    // Stops at the shorter of the two lists. With 3 skills and 2 items the first two skills get an
    // item, while the text line below still names all three.
    for (size_t i = 0; i < person->skills.size() && i < skillItems.size(); ++i)
        if (SkillItem* item = skillItems[i].Get()) {
            item->gameObject().SetActive(true);
            item->Initialize(person->skills[i], 1);
        }
    const std::vector<const config::SkillConfig*> skills = SkillsOf(*person);
    // Also taken when the person has skills but none of them has a record.
    if (skills.empty()) {
        SetText(lb_skill, Text(text::kNoSkill));
        SetText(lb_skillHint, {});
        return;
    }
    const std::string separator = Text(config::keys::kListSeparator);
    std::string names, hint;
    for (const config::SkillConfig* skill : skills) {
        // A non-empty names means this isn't the first skill, so the separator and the line break
        // go between entries and never at either end.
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
    for (size_t i = 0; i < sp_stars.size(); ++i) {
        engine::Sprite* star = sp_stars[i].Get();
        if (!star) continue;
        // The other stars are disabled explicitly, since the template or an earlier use may have
        // left them on.
        star->SetEnabled(i == 0);
        // Only index 0 gets here, so the delay is (0 + 1) * 0.3 = 0.3 seconds.
        if (i == 0) binding::Replay(ts_stars[i], static_cast<float>(i + 1) * kStarDelaySeconds);
    }
}

void StaffCard::ShowSkillHint() {
    engine::GameObject* hint = skillHintGroup.Get();
    // Before a character has been set there is no hint text to show, so the tap does nothing.
    if (!hint || !person) return;
    hint->SetActive(!hint->ActiveSelf());
}

void StaffCard::OnClickBg() {
    // The card's own hint is hidden directly; those of the skill items belong to the items, so
    // they are reached by the message.
    Show(skillHintGroup, false);
    gameObject().BroadcastMessage(kHideHintCall);
}

bool StaffCard::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<StaffCard> table{
        {"ShowSkillHint", &StaffCard::ShowSkillHint},
        {"OnClickBg", &StaffCard::OnClickBg},
        {"ShowLinkDetail", &StaffCard::ShowLinkDetail},
    };
    // Names the table doesn't know go on to the base behaviour, and the result tells whether
    // either of them handled the message.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
