/*
 * Fills the staff detail card from the employee the frame names. Refresh redraws the whole card,
 * and the smaller Refresh methods redraw one part when the frame asks for it by name through
 * HandleMessage. No employee is kept here: each request that draws employee data asks the frame
 * again through ShownEmployee, so browsing needs no more than a new id in the frame and another
 * Refresh. Widgets are bound once in Awake, before any request can fill them. The animated picture
 * belongs to the airport scene, so Refresh sets it there and OnDestroy hides it.
 */
#include "ui/screens/staff/StaffDetailView.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "scene/AirportSceneManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/SkillItem.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/staff/StaffDetailFrame.h"
#include "ui/screens/staff/StaffText.h"

namespace staff {

namespace {

// {0} takes kTemplate, the template looked for, and {1} takes kFrameTableTemplate, the name that
// keeps its present view.
constexpr std::string_view kMissingTemplateLog = "Staff detail: template {0} is missing; {1} keeps its stand-in view";

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;
using Object = StaffDetailView::Object;
using Member = Object StaffDetailView::*;
using Employee = model::PBViewEmployee;

// Taken from the frame's constant, so the price on the button follows a change made there.
constexpr int32_t kBonusPriceShown = StaffDetailFrame::kBonusDiamonds;

// Pairs each single widget's name with the member that holds it, for BindAll in Awake. The list
// members are absent because a Member pointer fits one Object, not a vector; Awake fills those
// with FindAll.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = StaffDetailView;
// The string is made from the member's own name, so renaming a member also changes the name it is
// bound by.
#define STAFF_FIELD(name) {#name, &V::name}
    static const std::vector<std::pair<std::string_view, Member>> fields{
        STAFF_FIELD(ts_staffDetail), STAFF_FIELD(sp_staffDetail_avatar), STAFF_FIELD(lb_staffDetail_name),
        STAFF_FIELD(sp_type), STAFF_FIELD(ta_avatar), STAFF_FIELD(lb_staffDetail_salary), STAFF_FIELD(lb_maxMood),
        STAFF_FIELD(sp_quality), STAFF_FIELD(lb_quality), STAFF_FIELD(lb_staffDetail_paramType),
        STAFF_FIELD(lb_staffDetail_param), STAFF_FIELD(routeGroup), STAFF_FIELD(noRouteGroup),
        STAFF_FIELD(lb_staffDetail_route), STAFF_FIELD(lb_routeTeam), STAFF_FIELD(lb_dutyStatus),
        STAFF_FIELD(sp_staffDetail_trainBook), STAFF_FIELD(staffDetailBtnGroup_common),
        STAFF_FIELD(staffDetailBtnGroup_selectMode), STAFF_FIELD(lb_mood), STAFF_FIELD(lb_moodName),
        STAFF_FIELD(sp_mood), STAFF_FIELD(sp_moodBarFg), STAFF_FIELD(lb_moodValue), STAFF_FIELD(lb_moodHint),
        STAFF_FIELD(btnSalaryPrice), STAFF_FIELD(btnTrainPrice), STAFF_FIELD(btnBonusPrice),
        STAFF_FIELD(lb_salaryPrice), STAFF_FIELD(lb_salaryMax), STAFF_FIELD(lb_trainPrice), STAFF_FIELD(lb_trainMax),
        STAFF_FIELD(lb_bonusPrice), STAFF_FIELD(lb_jobChange), STAFF_FIELD(skillsGroup), STAFF_FIELD(sp_trainBook),
        STAFF_FIELD(lb_trainBookCount), STAFF_FIELD(lb_steminaDrinkCount), STAFF_FIELD(BuyTrainBookGroup),
        STAFF_FIELD(sp_trainBook2Buy), STAFF_FIELD(lb_trainBookCount2Buy), STAFF_FIELD(lb_manaNeeded2BuyTrainBook),
        STAFF_FIELD(bondGroup), STAFF_FIELD(lb_link), STAFF_FIELD(linkDetailInfoGroup), STAFF_FIELD(ts_linkDetail),
        STAFF_FIELD(sp_linkPeople), STAFF_FIELD(sp_linkPeopleBg), STAFF_FIELD(lb_linkDetail1),
        STAFF_FIELD(lb_linkDetail2),
    };
#undef STAFF_FIELD
    return fields;
}

// The book icons of the two jobs: book 1 (flying) for pilots, book 2 (service) for
// attendants.
const char* BookIcon(const Employee& employee) {
    // Any type other than kPilot gets the second icon, so an unexpected type still shows a book.
    return employee.type == Employee::kPilot ? engine::art::kPlane : engine::art::kHeart;
}

void ShowPortrait(const Object& object, const config::PeopleConfig& person) {
    ui::StaffCard::ShowPortrait(Part<engine::Sprite>(object), person);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void StaffDetailView::Register() {
    // The type is registered before the template is looked up, so it is known even when the
    // template is missing and the method leaves early.
    engine::BehaviourRegistry::Register<StaffDetailView>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    // The description goes in under the frame table's name, so a frame opened by that name gets
    // this view. This has to happen before the frame opens.
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

// Keeps the paths as text only. Awake turns them into objects, so the fields must be configured
// before Awake runs.
void StaffDetailView::ConfigureFields(const engine::Json& fields) {
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

// sp_stars and ts_stars are read with the same index in RefreshStars, so both lists have to come
// in the same star order.
void StaffDetailView::Awake() {
    BindAll(*this, WidgetFields());
    sp_stars = FindAll("sp_stars");
    ts_stars = FindAll("ts_stars");
    skillItems = FindAll("skillItems");
    otherHints = FindAll("otherHints");
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

// The picture lives in the scene and not under this view, so it has to be hidden explicitly. The
// scene manager may already be gone, hence the check.
void StaffDetailView::OnDestroy() {
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance()) sceneManager->HideDepthAnimation();
}

// Each label's current text serves as the key for Text() and is then replaced by the result. A
// second run would take the replaced text as a key.
void StaffDetailView::Start() {
    for (const Object& object : lb_localizations)
        if (auto* label = Part<engine::Label>(object)) label->SetText(Text(label->Text()));
}

bool StaffDetailView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = StaffDetailView;
    using F = StaffDetailFrame::View;
    // Built once on the first message. A name without an entry here goes on to the base class.
    // RefreshBond has no entry: it runs as a part of Refresh.
    static const engine::MessageTable<V> table{
        {std::string(F::kRefresh), &V::Refresh},
        {std::string(F::kRefreshStars), &V::RefreshStars},
        {std::string(F::kRefreshMood), &V::RefreshMood},
        {std::string(F::kRefreshTrainBook), &V::RefreshTrainBook},
        {std::string(F::kRefreshJobChange), &V::RefreshJobChange},
        {std::string(F::kShowLinkDetail), &V::ShowLinkDetail},
        {std::string(F::kOnClickBg), &V::OnClickBg},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Null when the frame does not exist or has no employee to show; callers check for it before they
// draw.
model::PBViewEmployee* StaffDetailView::ShownEmployee() const {
    const StaffDetailFrame* frame = StaffDetailFrame::Instance();
    return frame ? frame->Employee() : nullptr;
}

// ---- the card ----------------------------------------------------------------------------

void StaffDetailView::Refresh() {
    // The animations replay and the button groups are set before the employee is looked up, so
    // this happens even when there is nobody to show.
    ui::binding::Replay(ts_staffDetail);
    ui::binding::Replay(ta_avatar);
    Show(staffDetailBtnGroup_common, true);
    Show(staffDetailBtnGroup_selectMode, false);
    const Employee* employee = ShownEmployee();
    const config::PeopleConfig* person = employee ? employee->GetPeopleConfig() : nullptr;
    // Without an employee or its configuration the texts and pictures stay as they were.
    if (!person) return;
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance())
        sceneManager->SetDepthAnimation(person->id);
    ShowPortrait(sp_staffDetail_avatar, *person);
    SetText(lb_staffDetail_name, person->GetName());
    ui::binding::SetColor(sp_quality, person->GetQualityColor());
    SetText(lb_quality, person->GetQualityName());
    if (auto* type = Part<engine::Sprite>(sp_type)) type->SetSpriteName(person->type == 0 ? engine::art::kPilot : engine::art::kAttendant);
    // The price buttons show whenever the employee is below the maximum, also after
    // browsing from one at the maximum.
    const bool maxSalary = employee->IsMaxSalary();
    // Salary label and price button exclude each other, and both are set on every refresh, so
    // neither state is left over from the employee shown before.
    Show(lb_salaryMax, maxSalary);
    Show(btnSalaryPrice, !maxSalary);
    if (!maxSalary) SetText(lb_salaryPrice, std::to_string(employee->GetRaiseAmount()));
    SetText(lb_bonusPrice, std::to_string(kBonusPriceShown));
    if (auto* book = Part<engine::Sprite>(sp_staffDetail_trainBook)) book->SetSpriteName(BookIcon(*employee));
    // These parts look the employee up themselves because most of them are also requested alone.
    // Route and skills are drawn only from here and take the employee as an argument.
    RefreshBond();
    RefreshStars();
    RefreshMood();
    RefreshRoute(*employee);
    RefreshTrainBook();
    RefreshJobChange();
    RefreshSkills(*employee);
}

void StaffDetailView::RefreshRoute(const Employee& employee) {
    const model::CompanyController* controller = Controller();
    // A routeId of 0 or less means no route and is not looked up. An id the controller does not
    // find is shown as no route as well.
    const model::PBRoute* route = controller && employee.routeId > 0 ? controller->FindRoute(employee.routeId) : nullptr;
    Show(routeGroup, route != nullptr);
    Show(noRouteGroup, route == nullptr);
    if (!route) return;
    SetText(lb_staffDetail_route, Text(text::kRoutePrefix) + route->GetDisplayName());
    // Compares addresses, not ids: the route must point at this very record for the employee to
    // count as first crew. Anyone else on the route is taken for the second crew.
    const bool firstCrew = employee.type == Employee::kPilot ? route->pilot == &employee : route->hostress == &employee;
    const int32_t slot = firstCrew ? 1 : 2;
    SetText(lb_routeTeam, std::to_string(slot) + Text(text::kTeamSuffix));
    // currentCrewIdx counts from 0 and slot from 1. With index 0, slot 1 is on duty (1 == 0 + 1)
    // and slot 2 rests; with index 1 it is the other way round.
    SetText(lb_dutyStatus, Text(slot == route->currentCrewIdx + 1 ? text::kOnDuty : text::kResting));
}

void StaffDetailView::RefreshSkills(const Employee& employee) {
    // All items are hidden first: browsing from an employee with three skills to one with a single
    // skill would otherwise leave two old ones visible.
    for (const Object& item : skillItems) Show(item, false);
    const config::PeopleConfig* person = employee.GetPeopleConfig();
    if (!person) return;
    // Bounded by both lists, so skills beyond the number of items are not shown.
    for (size_t i = 0; i < person->skills.size() && i < skillItems.size(); ++i) {
        Show(skillItems[i], true);
        if (auto* item = Part<ui::SkillItem>(skillItems[i])) item->Initialize(person->skills[i], 1);
    }
}

void StaffDetailView::RefreshStars() {
    const Employee* employee = ShownEmployee();
    if (!employee) return;
    // One star per level, at most kStarCount. At level 3 the indexes 0, 1 and 2 are shown and the
    // rest hidden.
    for (size_t i = 0; i < sp_stars.size() && i < kStarCount; ++i) {
        const bool shown = static_cast<int32_t>(i) < employee->level;
        Show(sp_stars[i], shown);
        // The stars appear one after another: at level 3 the delays are 0.3, 0.6 and 0.9 seconds.
        if (shown && i < ts_stars.size()) ui::binding::Replay(ts_stars[i], static_cast<float>(i + 1) * kStarDelaySeconds);
    }
    // Parameter, salary and maximum mood are written here too, so a kRefreshStars request alone
    // brings these figures up to date together with the stars.
    const bool attendant = employee->type == Employee::kAttendant;
    SetText(lb_staffDetail_paramType, Text(attendant ? text::kCharm : text::kStrength));
    SetText(lb_staffDetail_param, employee->GetPowerValueText());
    SetText(lb_staffDetail_salary, std::to_string(employee->GetSalary()) + Text(text::kSalaryUnit));
    SetText(lb_maxMood, std::to_string(employee->GetMaxMood()));
}

void StaffDetailView::RefreshMood() {
    const Employee* employee = ShownEmployee();
    if (!employee) return;
    const int32_t level = employee->GetMoodLevel();
    SetText(lb_moodName, ui::UiFormat::GetMoodString(level));
    // The mood level is the end of the sprite name: level 2 gives "mood_2".
    if (auto* mood = Part<engine::Sprite>(sp_mood)) mood->SetSpriteName(std::string(kMoodSpritePrefix) + std::to_string(level));
    auto* bar = Part<engine::Sprite>(sp_moodBarFg);
    if (!bar) return;
    SetText(lb_moodValue, std::to_string(employee->curMood));
    const int32_t maxMood = employee->GetMaxMood();
    // Percentage of the maximum, rounded up so that a little mood still shows: 1 of 30 is 3.33 and
    // becomes 4. Using 100.0 keeps the division from dropping the fraction, and a maximum of 0
    // gives an empty bar instead of a division by zero.
    const int width = maxMood > 0 ? static_cast<int>(std::ceil(employee->curMood * 100.0 / maxMood)) : 0;
    // Mood above the maximum would overrun the bar: 130 of 120 gives 109, cut to 100.
    bar->SetWidth(std::clamp(width, 0, kMoodBarWidth));
    const int32_t hintValue = employee->GetDailyRecovery();
    SetText(lb_moodHint, services::TextUtil::Format(Text(text::kMoodHint), {hintValue}));
}

void StaffDetailView::RefreshTrainBook() {
    const Employee* employee = ShownEmployee();
    const model::CompanyController* controller = Controller();
    if (!employee || !controller) return;
    if (auto* book = Part<engine::Sprite>(sp_trainBook)) book->SetSpriteName(BookIcon(*employee));
    const model::PBViewCompany& company = controller->Company();
    // Each job has its own stock of books in the company; the drinks below belong to the user and
    // are the same for both jobs.
    const int32_t books = employee->type == Employee::kPilot ? company.trainBook1Count : company.trainBook2Count;
    SetText(lb_trainBookCount, Text(text::kBookCount) + std::to_string(books));
    SetText(lb_steminaDrinkCount, Text(text::kDrinkCount) + std::to_string(controller->User().recoverSteminaDrink));
    const bool maxLevel = employee->IsMaxLevel();
    // As with the salary, label and price button exclude each other and are both set each time, so
    // browsing leaves no old state.
    Show(lb_trainMax, maxLevel);
    Show(btnTrainPrice, !maxLevel);
    if (!maxLevel) SetText(lb_trainPrice, std::to_string(employee->GetTrainCost()));
}

void StaffDetailView::RefreshJobChange() {
    const Employee* employee = ShownEmployee();
    const model::CompanyController* controller = Controller();
    if (!employee || !controller) return;
    const model::CrewChangeInfo* change = controller->Company().GetCrewChange(*employee);
    if (!change) {
        // Hides the line that an employee shown earlier may have left, or that a cancelled change
        // made outdated.
        Show(lb_jobChange, false);
        return;
    }
    std::string line;
    // routeType carries three meanings: below 0 the employee leaves, 0 stands for the route the
    // employee has now, and above 0 it is the id of the target route. With routeId 12, a value of
    // 0 looks up route 12 and a value of 7 looks up route 7.
    if (change->routeType < 0) {
        line = Text(text::kLeaving);
    } else {
        const int32_t target = change->routeType == 0 ? employee->routeId : change->routeType;
        const model::PBRoute* route = target > 0 ? controller->FindRoute(target) : nullptr;
        // A route that is not found gives an empty name, so the line still appears.
        line = services::TextUtil::Format(Text(text::kMovingTo), {route ? route->GetDisplayName() : std::string()});
    }
    SetText(lb_jobChange, line);
    Show(lb_jobChange, true);
}

// ---- the bond ----------------------------------------------------------------------------

void StaffDetailView::RefreshBond() {
    const Employee* employee = ShownEmployee();
    const config::PeopleConfig* person = employee ? employee->GetPeopleConfig() : nullptr;
    if (!person) return;
    // The group is switched before lb_link is tested below, since that test asks whether the label
    // is active in the tree, and this depends on its parents.
    Show(bondGroup, person->coupleId != 0);
    // Closes the partner details, which may still be open for the employee shown before.
    Show(linkDetailInfoGroup, false);
    if (person->coupleId == 0 || !lb_link.Get() || !lb_link.Get()->ActiveInHierarchy()) return;
    SetText(lb_link, Text(employee->IsCoupleBonusActive() ? text::kBondActive : text::kBondInactive));
    const config::PeopleConfig* partner = config::ConfigDatabase::Shared().GetPerson(person->coupleId);
    if (!partner) return;
    ShowPortrait(sp_linkPeople, *partner);
    ui::binding::SetColor(sp_linkPeopleBg, partner->GetQualityColor());
}

void StaffDetailView::ShowLinkDetail() {
    // A second request while the details are open does nothing, so the opening animation does not
    // start again.
    if (Shown(linkDetailInfoGroup)) return;
    const Employee* employee = ShownEmployee();
    const config::PeopleConfig* person = employee ? employee->GetPeopleConfig() : nullptr;
    if (!person) return;
    Show(linkDetailInfoGroup, true);
    ui::binding::Replay(ts_linkDetail);
    const config::PeopleConfig* partner = config::ConfigDatabase::Shared().GetPerson(person->coupleId);
    if (!partner) return;
    // The colour tag is put in front of the formatted text, so it applies from the start of the
    // line; the partner's quality colour is then passed in for the name.
    const std::string tag(text::kStandardTextColour);
    SetText(lb_linkDetail1, tag + services::TextUtil::Format(Text(text::kLinkPartner),
                                                             {ui::UiFormat::GetPeopleQuailityColor(partner->quality), partner->GetName()}));
    // The effect text follows the job of the employee shown, not the partner's: type 1 takes the
    // attendant text, any other the pilot text.
    SetText(lb_linkDetail2, tag + services::TextUtil::Format(Text(person->type == 1 ? text::kLinkAttendantEffect : text::kLinkPilotEffect),
                                                             {person->coupleEffectParam}));
}

// Closes whatever a tap may have opened. Skill hints belong to their items and are closed through
// them, while the other hints are plain objects that are hidden directly.
void StaffDetailView::OnClickBg() {
    for (const Object& item : skillItems)
        if (auto* skill = Part<ui::SkillItem>(item)) skill->HideHint();
    for (const Object& hint : otherHints) Show(hint, false);
    Show(linkDetailInfoGroup, false);
}

}  // namespace staff
