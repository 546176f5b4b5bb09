/*
 * Shows a pilot and an attendant who belong together, and a hint on what the pair still needs to
 * take effect. Initialize keeps the two ids and calls Refresh, which draws each person through
 * ShowHalf and derives the pair's state from whether each is hired. Only when both are hired does
 * it compare their routes to choose the last hint. People come from the config tables, while
 * hiring, level and route come from the company, so Refresh has to run again after any of these
 * change.
 */
#include "ui/common/items/CrewPairPanel.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {

namespace text {
constexpr std::string_view kIdle = "item.crew_pair.idle";
constexpr std::string_view kNotHired = "item.crew_pair.not_hired";
constexpr std::string_view kPilotEffect = "item.crew_pair.pilot_effect";
constexpr std::string_view kAttendantEffect = "item.crew_pair.attendant_effect";
constexpr std::string_view kActive = "item.crew_pair.active";
constexpr std::string_view kOneRoute = "item.crew_pair.one_route";
constexpr std::string_view kHire = "item.crew_pair.hire";
constexpr std::string_view kSeparator = "item.crew_pair.separator";
}  // namespace text

// Given to the hint sprite once the pair is active; the colour below goes to both effect labels at
// the same moment.
const engine::Color kActiveHint{0.6f, 0.88f, 0.556f, 1};
const engine::Color kActiveEffect{0.99f, 0.54f, 0.47f, 1};

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

void SetText(engine::Label* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

// Fills the star references from a list of child paths, where the position in the list decides
// which level a star stands for. Surplus paths are ignored, and with too few the remaining stars
// stay unset.
void ReadStars(engine::GameObject& from, const engine::Json& paths, std::string_view field,
               std::array<engine::Ref<engine::Sprite>, CrewPairPanel::kStarCount>& stars) {
    const engine::Json& list = engine::json::Member(paths, field);
    // A template without this list, or with something else under the name, simply has no stars.
    if (!list.is_array()) return;
    for (size_t i = 0; i < stars.size() && i < list.size(); ++i) {
        // The entry is skipped but keeps its place, so the stars after it still match their
        // levels.
        if (!list[i].is_string()) continue;
        engine::GameObject* star = ObjectPath::Resolve(from, list[i].get_ref<const std::string&>());
        stars[i] = engine::Ref<engine::Sprite>(star ? star->GetComponent<engine::Sprite>() : nullptr);
    }
}

}  // namespace

void CrewPairPanel::Awake() { Resolve(); }

void CrewPairPanel::Resolve() {
    // Runs once, from Awake or from the first Refresh, whichever comes first, so a screen may call
    // Initialize on a panel that has not started.
    if (resolved_) return;
    resolved_ = true;
    sp_curPilot = Find<engine::Sprite>("sp_curPilot");
    sp_curPilotBg = Find<engine::Sprite>("sp_curPilotBg");
    sp_curHostress = Find<engine::Sprite>("sp_curHostress");
    sp_curHostressBg = Find<engine::Sprite>("sp_curHostressBg");
    sp_hint = Find<engine::Sprite>("sp_hint");
    lb_pilotNameAvatar = Find<engine::Label>("lb_pilotNameAvatar");
    lb_hostressNameAvatar = Find<engine::Label>("lb_hostressNameAvatar");
    lb_pilotStatus = Find<engine::Label>("lb_pilotStatus");
    lb_pilotName = Find<engine::Label>("lb_pilotName");
    lb_hostressStatus = Find<engine::Label>("lb_hostressStatus");
    lb_hostressName = Find<engine::Label>("lb_hostressName");
    lb_hint = Find<engine::Label>("lb_hint");
    lb_effect1 = Find<engine::Label>("lb_effect1");
    lb_effect2 = Find<engine::Label>("lb_effect2");
    ReadStars(gameObject(), WidgetPaths(), "curPilotStars", curPilotStars);
    ReadStars(gameObject(), WidgetPaths(), "curHostressStars", curHostressStars);
}

// Keeps only the ids. The records are looked up in each Refresh, so no pointer to a person or
// employee is held between calls.
void CrewPairPanel::Initialize(int32_t pilot, int32_t hostress) {
    pilotId = pilot;
    hostressId = hostress;
    Refresh();
}

// Draws one person and returns whether the company employs them. Portrait, name and effect are
// shown either way; only the stars and the status depend on hiring. Any widget may be null and is
// then skipped.
bool CrewPairPanel::ShowHalf(const config::PeopleConfig& person, engine::Sprite* avatar, engine::Sprite* avatarBg,
                             engine::Label* nameAvatar, engine::Label* name, engine::Label* status,
                             const std::array<engine::Ref<engine::Sprite>, kStarCount>& stars, engine::Label* effect) {
    const engine::Color quality = person.GetQualityColor();
    StaffCard::ShowPortrait(avatar, person);
    if (avatarBg) {
        avatarBg->SetColor(quality);
        avatarBg->SetEnabled(true);
    }
    for (engine::Label* label : {nameAvatar, name})
        if (label) {
            label->SetText(person.GetName());
            label->SetColor(quality);
        }
    // The wording follows the person's own type, not the half being drawn: 0 takes the pilot text,
    // everything else the attendant text.
    SetText(effect, services::TextUtil::Format(Text(person.type == 0 ? text::kPilotEffect : text::kAttendantEffect),
                                               {person.coupleEffectParam}));
    const model::CompanyController* company = UiServices::Company();
    // Without a company nobody is found, so both people are shown as not hired. A found employee
    // of level 3 lights the stars at positions 0, 1 and 2.
    const model::PBViewEmployee* employee = company ? company->FindEmployee(person.id) : nullptr;
    // Stars count the levels of a hired employee; a person not hired has none.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Sprite* star = stars[i].Get()) star->SetEnabled(employee && static_cast<int32_t>(i) < employee->level);
    if (!employee) {
        SetText(status, Text(text::kNotHired));
        return false;
    }
    // The company needs no null check here, because the employee was found through it. A route id
    // of 0 or below means no route.
    const model::PBRoute* route = employee->routeId > 0 ? company->FindRoute(employee->routeId) : nullptr;
    // An employee whose route id finds no route is shown as idle too.
    SetText(status, route ? route->GetDisplayName() : Text(text::kIdle));
    return true;
}

void CrewPairPanel::Refresh() {
    Resolve();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::PeopleConfig* pilot = db.GetPerson(pilotId);
    const config::PeopleConfig* hostress = db.GetPerson(hostressId);
    bool pilotHired = true;
    bool hostressHired = true;
    // The starting value also stands when a person has no config record, so Complete alone does
    // not prove that both people exist; the check further down covers that.
    state = PairState::Complete;
    if (pilot) {
        pilotHired = ShowHalf(*pilot, sp_curPilot.Get(), sp_curPilotBg.Get(), lb_pilotNameAvatar.Get(), lb_pilotName.Get(),
                              lb_pilotStatus.Get(), curPilotStars, lb_effect1.Get());
        if (!pilotHired) state = PairState::PilotMissing;
    }
    if (hostress) {
        hostressHired = ShowHalf(*hostress, sp_curHostress.Get(), sp_curHostressBg.Get(), lb_hostressNameAvatar.Get(),
                                 lb_hostressName.Get(), lb_hostressStatus.Get(), curHostressStars, lb_effect2.Get());
        // Replaces PilotMissing when neither is hired, so the hint asks for the attendant first
        // and for the pilot once the attendant has been hired.
        if (!hostressHired) state = PairState::AttendantMissing;
    }
    const std::string separator = Text(text::kSeparator);
    if (state == PairState::AttendantMissing && hostress) {
        SetText(lb_hint.Get(), Text(text::kHire) + separator + hostress->GetName());
        return;
    }
    if (state == PairState::PilotMissing && pilot) {
        SetText(lb_hint.Get(), Text(text::kHire) + separator + pilot->GetName());
        return;
    }
    // With one record missing there is no pair to judge, and the hint keeps the text it had. Past
    // this point both people exist and ShowHalf has found both hired.
    if (!pilot || !hostress) return;
    const model::CompanyController* company = UiServices::Company();
    // Looked up again because ShowHalf returns only whether the person is hired, not the employee.
    const model::PBViewEmployee* a = company ? company->FindEmployee(pilotId) : nullptr;
    const model::PBViewEmployee* b = company ? company->FindEmployee(hostressId) : nullptr;
    // The test for a route above 0 is needed because two idle employees would otherwise match: 4
    // and 4 make the pair active, 0 and 0 do not.
    if (a && b && a->routeId > 0 && a->routeId == b->routeId) {
        SetText(lb_hint.Get(), Text(text::kActive));
        if (engine::Sprite* hint = sp_hint.Get()) hint->SetColor(kActiveHint);
        // ShowHalf writes only the text of the effect labels, so their active colour has to be set
        // here.
        for (engine::Label* effect : {lb_effect1.Get(), lb_effect2.Get()})
            if (effect) effect->SetColor(kActiveEffect);
        return;
    }
    // Both are hired but do not share a route, so the hint tells the player to put them on one.
    SetText(lb_hint.Get(), Text(text::kOneRoute));
}

}  // namespace ui
