// The route detail view's crew page with its choice list, the food page with its choice
// list, and the recruit panel with its three-second progress.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "ui/common/items/CrewRouteItem.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/UiFormat.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/routes/RouteDetailViewParts.h"
#include "ui/screens/routes/RouteFrameText.h"

namespace routes {

using namespace view_parts;

namespace {

namespace text {
// These are localization keys, not shown text: Format looks the key up and fills in its arguments,
// while kNoCrew takes no arguments and is read with Text alone.
constexpr std::string_view kCrewName = "route_detail.crew.name";
constexpr std::string_view kCrewSalary = "route_detail.crew.salary";
constexpr std::string_view kCrewStrength = "route_detail.crew.strength";
constexpr std::string_view kCrewCharm = "route_detail.crew.charm";
constexpr std::string_view kNoCrew = "route_detail.crew.none";
constexpr std::string_view kCrewComing = "route_detail.crew.coming";
constexpr std::string_view kMovingTo = "route_detail.crew.moving_to";
constexpr std::string_view kReplacedBy = "route_detail.crew.replaced_by";
constexpr std::string_view kLeaving = "route_detail.crew.leaving";
constexpr std::string_view kFoodEffect = "route_detail.food.effect";
}  // namespace text

// Slot 1 reads the second crew and any other value falls back to the first. A null result means
// the position is vacant, so callers must test it before use.
model::PBViewEmployee* CrewMember(const model::PBRoute& route, int32_t slot, bool pilot) {
    if (pilot) return slot == 1 ? route.pilot2 : route.pilot;
    return slot == 1 ? route.hostress2 : route.hostress;
}

}  // namespace

// ---- crew page ---------------------------------------------------------------------------

void RouteDetailView::SwitchCrewTab() {
    const RouteDetailFrame* frame = Frame();
    model::CompanyController* controller = Company();
    if (!frame || !controller) return;
    constexpr int32_t kTabsFromLevel = 3;
    // The comparison is strict: at company level 3 the tabs stay hidden, at level 4 both show.
    const bool tabs = controller->GetCompanyLevel() > kTabsFromLevel;
    for (size_t i = 0; i < sp_crewTabs.size(); ++i) {
        Show(sp_crewTabs[i], tabs);
        const bool selected = static_cast<int32_t>(i) == frame->crewSlot;
        if (auto* tab = Part<engine::Sprite>(sp_crewTabs[i]))
            tab->SetColor(selected ? config::BalanceTables::CrewTabColorA : config::BalanceTables::CrewTabColorB);
    }
    Show(crewCards[0].crewInfoGroup, frame->crewSlot == 0);
    Show(crewCards[1].crewInfoGroup, frame->crewSlot == 1);
    // Only the card of the selected slot is refilled. The other one is hidden and keeps its old
    // content until a switch selects it.
    RefreshSelectedCrew();
}

void RouteDetailView::RefreshSelectedCrew() {
    const model::PBRoute* route = Route();
    const RouteDetailFrame* frame = Frame();
    if (!route || !frame) return;
    // Index 0 marks the first crew and any other index the second, so exactly one of the two cards
    // is asked to show the mark.
    Show(crewCards[0].onDuty, route->currentCrewIdx == 0);
    Show(crewCards[1].onDuty, route->currentCrewIdx != 0);
    // The slot is forced to 0 or 1 here because it indexes crewCards. Every child page other than
    // the pilots' one is treated as the attendants' page.
    const int32_t slot = frame->crewSlot == 1 ? 1 : 0;
    const bool pilots = frame->selectedChild == config::ids::kPilots;
    RefreshCrewCard(crewCards[static_cast<size_t>(slot)], *route, slot, pilots);
}

// Fills one card for one position. A vacant position is handed over to ShowEmptyCrewCard, and the
// two paths switch the same pair of detail groups in opposite ways, so a card can go from filled
// to empty and back.
void RouteDetailView::RefreshCrewCard(CrewCard& card, const model::PBRoute& route, int32_t slot, bool pilots) {
    const model::PBViewEmployee* employee = CrewMember(route, slot, pilots);
    if (!employee) {
        ShowEmptyCrewCard(card, route, slot, pilots);
        return;
    }
    Show(card.validCrewDetail, true);
    Show(card.invalidCrewDetail, false);
    const config::PeopleConfig* person = employee->GetPeopleConfig();
    SetText(card.lb_crewInfo[0], Format(text::kCrewName, {employee->GetDisplayName()}));
    SetText(card.lb_crewInfo[1], employee->GetPowerText());
    // Two colour tags nest here: a salary of 120 becomes [2f7a34]120[-], and SetInked then wraps
    // the whole line in the ink colour. The label itself has to be white for both colours to come
    // out right.
    SetInked(card.lb_crewInfo[2], Format(text::kCrewSalary, {Value(employee->GetSalary()), Text(kPerDayKey)}));
    // An employee without a people record still gets a card; only the quality line stays blank.
    SetText(card.lb_crewInfo[3], person ? person->GetQualityName() : std::string());
    SetSprite(card.sp_crewPhoto, {}, {}, engine::art::kCharacterAtlas, pilots ? engine::art::kPilot : engine::art::kAttendant);
    // The job decides which power counts: pilots bring flying power, attendants service power. The
    // label key below follows the same flag, so both must change together.
    const int32_t bonus = pilots ? employee->GetFlyingPower() : employee->GetServicePower();
    SetInked(card.lb_crewEffect, Format(pilots ? text::kCrewStrength : text::kCrewCharm, {Value(bonus)}));
    // Star i shows while i is below the level: at level 3 stars 0, 1 and 2 show and the rest are
    // hidden. Hiding matters because the card may have shown a higher level before.
    for (size_t i = 0; i < card.stars.size(); ++i) Show(card.stars[i], static_cast<int32_t>(i) < employee->level);
    const int32_t mood = employee->GetMoodLevel();
    SetSprite(card.sp_crewMood, engine::art::kIconAtlas, ui::UiFormat::GetMoodIconName(mood), engine::art::kIconAtlas,
              engine::art::kHeart);
    // The stand-in heart pales as the mood sinks.
    static constexpr std::array<engine::Color, 4> kMoodTint{
        engine::Color{0.55f, 0.55f, 0.6f, 1}, engine::Color{1, 0.75f, 0.5f, 1}, engine::Color::White(), engine::Color::White()};
    // The clamp keeps the index inside the four tints: mood 5 takes entry 3 and mood -1 takes
    // entry 0, where a negative number cast to size_t would land far outside the array. Entries 2
    // and 3 are white and leave the sprite's own colours alone.
    if (auto* moodSprite = Part<engine::Sprite>(card.sp_crewMood))
        moodSprite->SetColor(kMoodTint[static_cast<size_t>(std::clamp(mood, 0, 3))]);
    // RefreshJobChange takes its card from the frame's slot, not from the card given here. Both
    // are the same card because RefreshSelectedCrew derives its slot by the same test.
    RefreshJobChange(employee);
    Restart<engine::TweenScale>(card.ts_crewPhoto);
    Restart<engine::TweenAlpha>(card.ta_crewInfo);
    Restart<engine::TweenPosition>(card.tp_crewInfo);
    RefreshNoCrewWarning();
}

// Shows a vacant position, with either the name of the person on the way or the plain notice that
// nobody is there.
void RouteDetailView::ShowEmptyCrewCard(CrewCard& card, const model::PBRoute& route, int32_t slot, bool pilots) {
    Show(card.validCrewDetail, false);
    Show(card.invalidCrewDetail, true);
    Show(card.invalidCrew1Tex, pilots);
    Show(card.invalidCrew2Tex, !pilots);
    // RefreshJobChange, which hides this line for a filled card, is not called on this path, so a
    // line left by the previous person has to be hidden here.
    Show(card.lb_changeJob, false);
    SetInked(card.lb_crewEffect, {});
    model::CompanyController* controller = Company();
    // The change waiting for this job and slot, as an employee id. Zero or less means nobody is
    // coming, which is also the answer without a controller.
    const int32_t coming = !controller ? 0
                           : pilots    ? controller->GetPendingPilotChange(route, slot)
                                       : controller->GetPendingAttendantChange(route, slot);
    const model::PBViewEmployee* comer = coming > 0 && controller ? controller->FindEmployee(coming) : nullptr;
    if (comer) {
        SetText(card.lb_warning_noCrewInDetail, Format(text::kCrewComing, {comer->GetDisplayName()}));
        // Leaving here keeps the swap offer below from appearing when the vacancy is already going
        // to be filled.
        return;
    }
    SetText(card.lb_warning_noCrewInDetail, Text(text::kNoCrew));
    // The other crew may hold the missing person while lacking this crew's other job.
    if (RouteDetailFrame* frame = Frame()) frame->OfferCrewSwap();
}

// Picks at most one line about a waiting change, in a fixed order: the employee moves to another
// route, is replaced by somebody, or leaves without a successor. The first case that fits ends the
// search.
void RouteDetailView::RefreshJobChange(const model::PBViewEmployee* employee) {
    const RouteDetailFrame* frame = Frame();
    model::CompanyController* controller = Company();
    const model::PBRoute* route = Route();
    if (!frame || !controller || !route) return;
    CrewCard& card = crewCards[frame->crewSlot == 1 ? 1 : 0];
    // Hidden before any case is tested, so each early return below leaves no line from an earlier
    // refresh.
    Show(card.lb_changeJob, false);
    if (!employee) return;
    const model::PBViewCompany& company = controller->Company();
    const int32_t target = company.GetCrewChangeRoute(*employee);
    if (target >= 1) {
        const model::PBRoute* other = controller->FindRoute(target);
        const config::RouteConfig* otherConfig = config::ConfigDatabase::Shared().GetRoute(target);
        // The player's own route gives the name if there is one, then the route's config record.
        // With neither, the line is shown with an empty name.
        const std::string name = other ? other->GetDisplayName() : otherConfig ? otherConfig->GetName() : std::string();
        SetText(card.lb_changeJob, Format(text::kMovingTo, {name}));
        Show(card.lb_changeJob, true);
        return;
    }
    const int32_t into = controller->GetPendingCrewChangeCharacter(*route, frame->crewSlot);
    const model::PBViewEmployee* incoming = into > 0 ? controller->FindEmployee(into) : nullptr;
    if (incoming && incoming != employee) {
        // A successor in another job does not replace this employee, so the line stays hidden.
        if (incoming->type != employee->type) return;
        SetText(card.lb_changeJob, Format(text::kReplacedBy, {incoming->GetDisplayName()}));
        Show(card.lb_changeJob, true);
        return;
    }
    // A change without target route or successor means the employee leaves this one. An id above
    // zero that finds no employee does not count as leaving, and no line shows.
    if (into <= 0 && company.GetCrewChange(*employee)) {
        SetText(card.lb_changeJob, Format(text::kLeaving, {route->GetDisplayName()}));
        Show(card.lb_changeJob, true);
    }
}

// The empty choice is appended last, even without a frame, so the result has at least one entry.
// ShowCrew2Choose relies on this when it decides on its warning.
std::vector<int32_t> RouteDetailView::CrewChoiceIds() const {
    const RouteDetailFrame* frame = Frame();
    std::vector<int32_t> ids = frame ? frame->CrewChoices() : std::vector<int32_t>{};
    ids.push_back(RouteDetailFrame::kEmptyChoice);
    return ids;
}

void RouteDetailView::ShowCrew2Choose() {
    const RouteDetailFrame* frame = Frame();
    model::CompanyController* controller = Company();
    if (!frame || !controller) return;
    Show(crew2ChooseGroup, true);
    // The old rows go first; otherwise opening the list again would add a second set below them.
    ClearList(crewChoiceItems, crew2ChooseGrid);
    const std::vector<int32_t> ids = CrewChoiceIds();
    for (int32_t id : ids) {
        Object item = AddListItem(crew2ChooseItemPrefab, crew2ChooseGrid);
        engine::GameObject* object = item.Get();
        if (!object) continue;
        const model::PBViewEmployee* employee = id > 0 ? controller->FindEmployee(id) : nullptr;
        if (auto* choice = object->GetComponent<ui::CrewRouteItem>()) {
            choice->Initialize(employee);
            // Ids are compared, not employees, so the row for the empty choice can be marked as
            // the selected one too.
            if (id == frame->chosenCrew) choice->ShowSelected();
        }
        crewChoiceItems.push_back(item);
    }
    // A single entry is the empty choice alone, which means there is nobody to choose.
    Show(lb_noCrew2ChooseWarning, ids.size() <= 1);
    // Placed once, after the last row has been added, so that the layout covers the whole list.
    PlaceGrid(crew2ChooseGrid);
}

void RouteDetailView::HideCrew2Choose() { Show(crew2ChooseGroup, false); }

// ---- food page ---------------------------------------------------------------------------

void RouteDetailView::RefreshSelectedFood() {
    const model::PBRoute* route = Route();
    if (!route) return;
    // Stops at the shorter of the two lists: with four widgets and three food ids, only widgets 0
    // to 2 are set.
    for (size_t i = 0; i < foodSlotItems.size() && i < route->foodIds.size(); ++i)
        if (auto* slot = Part<ui::FoodSlotItem>(foodSlotItems[i])) slot->Init(route->foodIds[i]);
    SetInked(lb_foodEffect, Format(text::kFoodEffect, {Value(route->GetFoodEffectTotal())}));
}

// Lists the stored foods that fit the selected slot, followed by 0 for no food.
std::vector<int32_t> RouteDetailView::FoodChoiceIds() const {
    std::vector<int32_t> ids;
    const RouteDetailFrame* frame = Frame();
    const model::CompanyController* controller = Company();
    if (frame && controller) {
        const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
        for (const model::FoodStorageSlot& slot : controller->Company().foodStorage) {
            if (slot.foodId <= 0) continue;
            const config::FoodConfig* food = db.GetFood(slot.foodId);
            // The number of the food slot doubles as the food category: slot 2 offers only foods
            // of category 2. Ids without a config record are left out.
            if (food && food->category == frame->foodSlot) ids.push_back(slot.foodId);
        }
    }
    ids.push_back(0);
    return ids;
}

void RouteDetailView::ShowFoodStorage2Choose() {
    const RouteDetailFrame* frame = Frame();
    const model::CompanyController* controller = Company();
    if (!frame || !controller) return;
    Show(foodStorage2ChooseGroup, true);
    ClearList(foodChoiceItems, foodStorage2ChooseGrid);
    const std::vector<int32_t> ids = FoodChoiceIds();
    for (int32_t id : ids) {
        Object item = AddListItem(foodStoragePrefab, foodStorage2ChooseGrid);
        engine::GameObject* object = item.Get();
        if (!object) continue;
        // The closing row with id 0 has no stock to look up and shows a count of 0.
        const int32_t count = id > 0 ? controller->Company().GetFoodStock(id) : 0;
        if (auto* choice = object->GetComponent<ui::FoodStorageItem>()) {
            choice->Initialize(id, count, true);
            if (id == frame->chosenFood) choice->ShowSelected();
        }
        foodChoiceItems.push_back(item);
    }
    // One entry is only the 0 row, so no stored food fits this slot.
    Show(lb_noFoodWarning, ids.size() <= 1);
    PlaceGrid(foodStorage2ChooseGrid);
}

void RouteDetailView::HideFoodStorage2Choose() { Show(foodStorage2ChooseGroup, false); }

// Updates the counts on the rows already built. A food that is new in storage gets its row only
// when ShowFoodStorage2Choose builds the list again.
void RouteDetailView::RefreshFoodStorage() {
    for (const Object& item : foodChoiceItems)
        if (auto* choice = Part<ui::FoodStorageItem>(item)) choice->RefreshCount();
}

// ---- recruiting --------------------------------------------------------------------------

void RouteDetailView::RefreshRecruitPrice() {
    if (const model::CompanyController* controller = Company()) SetPrice(recruitPrice, controller->GetRecruitPrice());
}

void RouteDetailView::ShowRecruitOption() {
    // The same call opens and closes the options, depending on whether they show now.
    Show(recruitOptionsGroup, !Shown(recruitOptionsGroup));
    RefreshRecruitPrice();
}

void RouteDetailView::ShowRecruitProgress() {
    Show(recruitResultGroupGo, true);
    Show(recruitInProgressGroup, true);
    Show(recruitResult, false);
    Show(lb_cancelRecruiting, false);
    if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(0);
    // Starting again during a run sets the clock back to zero, so the full duration has to pass
    // once more. From here on Update drives the bar.
    recruitElapsed = 0;
    recruitRunning = true;
    Restart<engine::TweenScale>(ts_recruitInProgress);
}

// Swaps the progress display for the result, then asks the controller for a candidate. The
// candidate's id is stored in the frame, and the card shows the same person.
void RouteDetailView::FinishRouteRecruit() {
    Show(recruitResult, true);
    Show(recruitInProgressGroup, false);
    Show(lb_cancelRecruiting, true);
    RouteDetailFrame* frame = Frame();
    model::CompanyController* controller = Company();
    if (frame && controller) {
        const bool attendant = frame->recruitJob == model::PBViewEmployee::kAttendant;
        // Scripted first picks are allowed; a character employed already is not refused.
        const config::PeopleConfig* person = controller->PickRecruitCandidate(attendant, frame->recruitOption, false, false);
        if (person) {
            frame->recruitCandidate = person->id;
            if (auto* card = Part<ui::StaffCard>(recruitResult)) card->Refresh(person, true, false);
        }
    }
    RefreshRecruitPrice();
}

void RouteDetailView::CloseRecruit() {
    Show(recruitResultGroupGo, false);
    // Stopping the clock keeps Update from finishing later and picking a candidate for a closed
    // panel.
    recruitRunning = false;
    RefreshRecruitPrice();
}

void RouteDetailView::Update() {
    if (!recruitRunning) return;
    recruitElapsed += engine::Time::deltaTime;
    // With a duration of 3 seconds, 1.5 elapsed seconds give 0.5. A duration of zero or less
    // counts as finished at once and avoids the division.
    const float progress = recruitDuration > 0 ? recruitElapsed / recruitDuration : 1;
    if (progress >= 1) {
        // Cleared before the finish, so the next Update returns early and the candidate is picked
        // once per run.
        recruitRunning = false;
        FinishRouteRecruit();
        return;
    }
    if (auto* bar = Part<engine::ProgressBar>(pb_recruiting)) bar->SetValue(progress);
}

}  // namespace routes
