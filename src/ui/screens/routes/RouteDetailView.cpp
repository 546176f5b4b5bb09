/*
 * Draws the route detail panel: labels, prices, crew and food pages, flight lists and popups, all
 * read from the route the frame currently shows. The frame steers it through named messages, which
 * HandleMessage maps to methods. Widgets are resolved from configured paths first, then Init fills
 * the panel, and SelectChild repaints the part that belongs to one child. The selected child lives
 * in the frame, so both sides work with the same one. The refresh methods recompute their figures
 * from the route whenever they are called, so after a change to the route the matching refresh has
 * to be requested.
 */
#include "ui/screens/routes/RouteDetailView.h"

#include <algorithm>
#include <utility>

#include "config/AttributeText.h"
#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/FlightControlItem.h"
#include "ui/common/items/FlightInfoItem.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailViewParts.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

using services::TextUtil;
using namespace view_parts;

namespace {

namespace text {
constexpr std::string_view kLevel = "route_detail.level";
constexpr std::string_view kTakeOffs = "route_detail.take_offs";
constexpr std::string_view kTotalPassengers = "route_detail.total_passengers";
constexpr std::string_view kFlightCount = "route_detail.flight_count";
constexpr std::string_view kPassengersPerDay = "route_detail.passengers_per_day";
constexpr std::string_view kFlightCapacity = "route_detail.flight_capacity";
constexpr std::string_view kTicketPrice = "route_detail.ticket_price";
constexpr std::string_view kDemand = "route_detail.demand";
constexpr std::string_view kSatisfaction = "route_detail.satisfaction";
constexpr std::string_view kSafety = "route_detail.safety";
constexpr std::string_view kCheckInDesk = "route_detail.check_in_desk";
constexpr std::string_view kBoardingGate = "route_detail.boarding_gate";
constexpr std::string_view kFacilityNeeded = "route_detail.facility_needed";
constexpr std::string_view kNoPilot = "route_detail.warning.no_pilot";
constexpr std::string_view kNoAttendant = "route_detail.warning.no_attendant";
constexpr std::string_view kUnsafe = "route_detail.warning.unsafe";
constexpr std::string_view kNoFlight = "route_detail.warning.no_flight";
constexpr std::string_view kAdjustPassengers = "route_detail.adjust.passengers";
constexpr std::string_view kAdjustCapacity = "route_detail.adjust.capacity";
constexpr std::string_view kChildTitle = "route_detail.child_title";
constexpr std::string_view kLevelLine = "route_detail.level_line";
constexpr std::string_view kNoLevel = "route_detail.no_level";
// Used as a complete key despite its name: ShowItemDetail puts the text found for it in front of
// every effect line.
constexpr std::string_view kItemEffectPrefix = "route_detail.item.effect";
// The popup's number is appended, so explanation 2 is found under "route_detail.explain.2".
constexpr std::string_view kExplainPrefix = "route_detail.explain.";
}  // namespace text

// One constant serves the message table, Invoke and CancelInvoke. If the names differed, the timed
// hide would not reach HideExplain or could not be cancelled.
constexpr std::string_view kHideExplain = "HideExplain";
// The two tints of the upgrade button's sprite; RefreshUpgradeButton picks one by whether the
// controller allows the upgrade, not by whether the cash is enough.
constexpr engine::Color kUpgradeActive{0.99f, 0.6f, 0.2f, 1};
constexpr engine::Color kUpgradeGrey{0.62f, 0.64f, 0.68f, 1};

// The stand-in picture of a child's levels.
std::pair<const char*, const char*> ChildPicture(int32_t childId) {
    using namespace engine::art;
    // Gives an atlas and a sprite name for SetSprite's last two arguments. The entertainment has
    // no case of its own and gets the star, like any unknown id.
    switch (childId) {
        case config::ids::kAirplane: return {kFacilityAtlas, kAirplane};
        case config::ids::kSeats: return {kIconAtlas, kHeart};
        case config::ids::kPilots: return {kCharacterAtlas, kPilot};
        case config::ids::kAttendants: return {kCharacterAtlas, kAttendant};
        case config::ids::kFood: return {kIconAtlas, kFood};
        default: return {kIconAtlas, kStar};
    }
}

void SetLevelPicture(const Object& object, int32_t childId, const config::ObjectLevelConfig* level) {
    const auto [atlas, sprite] = ChildPicture(childId);
    // A missing row means the child has no such level, as with an entertainment still at nothing.
    // The lock is shown then instead of the child's picture.
    if (!level) {
        SetSprite(object, {}, {}, engine::art::kIconAtlas, engine::art::kLock);
        return;
    }
    SetSprite(object, level->GetAtlasName(), level->GetIconName(), atlas, sprite);
}

std::string ObjectName(int32_t objectId) {
    const config::ObjectConfig* object = config::ConfigDatabase::Shared().GetObject(objectId);
    // An unknown object gives an empty name rather than an error, so the title is still built.
    return object ? object->GetName() : std::string();
}

std::string LevelName(int32_t objectId, int32_t level) {
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(objectId, level);
    // Empty when the level has no row, for instance one past the last; RefreshFacilities tests for
    // that.
    return row ? row->GetName() : std::string();
}


// The templates' widget names and the fields they fill.
using Member = Object RouteDetailView::*;
// Pairs each configured widget name with the member it fills, so ResolveWidgets can run over them
// in a loop. A new single widget needs a member and an entry here.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = RouteDetailView;
    // Built once and shared by all views, which works because it holds member pointers and no
    // objects. The strings are lookup keys into the widget paths, so their spelling, odd or not,
    // must match the configuration exactly.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_name", &V::lb_name}, {"lb_level", &V::lb_level}, {"sp_levelExp", &V::sp_levelExp},
        {"lb_boardingGate", &V::lb_boardingGate}, {"lb_checkInDesk", &V::lb_checkInDesk},
        {"sp_weather", &V::sp_weather}, {"lb_weather", &V::lb_weather}, {"sp_location", &V::sp_location},
        {"lb_distance", &V::lb_distance}, {"lb_flightCount", &V::lb_flightCount},
        {"lb_takeOffCount", &V::lb_takeOffCount}, {"lb_totalPassengerCount", &V::lb_totalPassengerCount},
        {"newFlightPrice", &V::newFlightPrice}, {"lb_desc", &V::lb_desc}, {"lb_hot", &V::lb_hot},
        {"lb_passengerPerDay", &V::lb_passengerPerDay}, {"lb_flightCapacity", &V::lb_flightCapacity},
        {"lb_notEnoughFlight", &V::lb_notEnoughFlight}, {"newFlightBtn", &V::newFlightBtn},
        {"flightGrid", &V::flightGrid}, {"lb_ticketPrice", &V::lb_ticketPrice},
        {"lb_incomePerHour", &V::lb_incomePerHour}, {"lb_safety", &V::lb_safety},
        {"lb_satisfication", &V::lb_satisfication}, {"lb_confightAvgLeve", &V::lb_confightAvgLeve},
        {"lb_selected_childName", &V::lb_selected_childName},
        {"lb_selected_currentLevelName", &V::lb_selected_currentLevelName},
        {"lb_selected_nextLevelName", &V::lb_selected_nextLevelName}, {"oneEffectGroup", &V::oneEffectGroup},
        {"lb_selected_upgrade_effect", &V::lb_selected_upgrade_effect}, {"twoEffectGroup", &V::twoEffectGroup},
        {"threeEffectGroup", &V::threeEffectGroup}, {"lb_selected_upgrade_effect1", &V::lb_selected_upgrade_effect1},
        {"lb_selected_upgrade_effect2", &V::lb_selected_upgrade_effect2},
        {"lb_selected_upgrade_effect1_3effects", &V::lb_selected_upgrade_effect1_3effects},
        {"lb_selected_upgrade_effect2_3effects", &V::lb_selected_upgrade_effect2_3effects},
        {"lb_selected_upgrade_effect3", &V::lb_selected_upgrade_effect3},
        {"lb_selected_upgrade_effect4", &V::lb_selected_upgrade_effect4}, {"childUpgradePrice", &V::childUpgradePrice},
        {"chiildUpgradeBtn", &V::chiildUpgradeBtn}, {"childUpradeFreeBtn", &V::childUpradeFreeBtn},
        {"tp_current_detail", &V::tp_current_detail}, {"tp_next_detail", &V::tp_next_detail},
        {"ta_current_detail", &V::ta_current_detail}, {"ta_next_detail", &V::ta_next_detail},
        {"lb_warning_noCrew", &V::lb_warning_noCrew}, {"sp_detail", &V::sp_detail},
        {"sp_nextlv_detail", &V::sp_nextlv_detail}, {"sp_arrow2Right", &V::sp_arrow2Right},
        {"sp_max_level_detai", &V::sp_max_level_detai}, {"lb_max_level_detail", &V::lb_max_level_detail},
        {"effectExplainGo", &V::effectExplainGo}, {"sp_crewBg", &V::sp_crewBg}, {"recruitPrice", &V::recruitPrice},
        {"recruitGroup", &V::recruitGroup}, {"recruitInProgressGroup", &V::recruitInProgressGroup},
        {"ts_recruitInProgress", &V::ts_recruitInProgress}, {"recruitResultGroup", &V::recruitResultGroup},
        {"pb_recruiting", &V::pb_recruiting}, {"lb_cancelRecruiting", &V::lb_cancelRecruiting},
        {"recruitOptionsGroup", &V::recruitOptionsGroup}, {"recruitResultGroupGo", &V::recruitResultGroupGo},
        {"recruitResult", &V::recruitResult}, {"crew2ChooseGroup", &V::crew2ChooseGroup},
        {"crew2ChooseGrid", &V::crew2ChooseGrid}, {"lb_noCrew2ChooseWarning", &V::lb_noCrew2ChooseWarning},
        {"foodInfoGroup", &V::foodInfoGroup}, {"lb_foodEffect", &V::lb_foodEffect},
        {"foodStorage2ChooseGroup", &V::foodStorage2ChooseGroup}, {"foodStorage2ChooseGrid", &V::foodStorage2ChooseGrid},
        {"lb_noFoodWarning", &V::lb_noFoodWarning}, {"adjustFlightsGroup", &V::adjustFlightsGroup},
        {"lb_totalPassengerPerDay_flightAdjust", &V::lb_totalPassengerPerDay_flightAdjust},
        {"lb_totalCapacity_flightAdjust", &V::lb_totalCapacity_flightAdjust}, {"itemDetailGroup", &V::itemDetailGroup},
        {"sp_itemDetail", &V::sp_itemDetail}, {"lb_itemDetailName", &V::lb_itemDetailName},
        {"lb_itemDetailDesc", &V::lb_itemDetailDesc}, {"lb_itemDetailEffect", &V::lb_itemDetailEffect},
        {"lb_itemDetailCaption", &V::lb_itemDetailCaption}, {"ts_itemDetail", &V::ts_itemDetail},
        {"ts_itemDetailCaption", &V::ts_itemDetailCaption}, {"ps_itemDetail", &V::ps_itemDetail},
        {"explainGroup", &V::explainGroup}, {"lb_explain", &V::lb_explain}, {"ts_explain", &V::ts_explain},
    };
    return fields;
}

using CardMember = Object RouteDetailView::CrewCard::*;
// The same idea for one crew card. The names are those of the first card; ResolveWidgets adds a
// suffix to reach the second card's widgets.
const std::vector<std::pair<std::string_view, CardMember>>& CardFields() {
    using C = RouteDetailView::CrewCard;
    static const std::vector<std::pair<std::string_view, CardMember>> fields{
        {"crewInfoGroup", &C::crewInfoGroup}, {"validCrewDetail", &C::validCrewDetail}, {"onDuty", &C::onDuty},
        {"sp_crewMood", &C::sp_crewMood}, {"ta_crewInfo", &C::ta_crewInfo}, {"tp_crewInfo", &C::tp_crewInfo},
        {"invalidCrewDetail", &C::invalidCrewDetail}, {"invalidCrew1Tex", &C::invalidCrew1Tex},
        {"invalidCrew2Tex", &C::invalidCrew2Tex}, {"lb_warning_noCrewInDetail", &C::lb_warning_noCrewInDetail},
        {"lb_changeJob", &C::lb_changeJob}, {"ts_crewPhoto", &C::ts_crewPhoto}, {"sp_crewPhoto", &C::sp_crewPhoto},
        {"lb_crewEffect", &C::lb_crewEffect},
    };
    return fields;
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void RouteDetailView::ConfigureFields(const engine::Json& fields) {
    // Only the paths are read at this point; ResolveWidgets turns them into objects, so this has
    // to run before it.
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    // A list item is a template's name or a template written out in place.
    auto prefab = [&fields](std::string_view key, engine::Json& into) {
        const engine::Json& value = engine::json::Member(fields, key);
        // Strings and objects are the two forms AddListItem can build from. A value of any other
        // kind leaves the prefab as it was.
        if (value.is_string() || value.is_object()) into = value;
    };
    prefab("flightPrefab", flightPrefab);
    prefab("crew2ChooseItemPrefab", crew2ChooseItemPrefab);
    prefab("foodStoragePrefab", foodStoragePrefab);
}

Object RouteDetailView::ResolveWidget(std::string_view field) const {
    return ui::binding::FindObject(gameObject(), WidgetPaths(), field);
}

void RouteDetailView::ResolveWidgets() {
    engine::GameObject& self = gameObject();
    // A name and a member pointer come out of each entry, and the resolved object is stored in
    // that member of this view.
    for (const auto& [name, member] : WidgetFields()) this->*member = ResolveWidget(name);
    auto list = [&](std::string_view name, auto& into) {
        const std::vector<std::string> paths = ui::ObjectPath::ReadList(WidgetPaths(), name);
        // Stops at the shorter of the two: with six places and four paths the first four are
        // filled and the last two keep their value. Surplus paths are ignored.
        for (size_t i = 0; i < into.size() && i < paths.size(); ++i) into[i] = Object(ui::ObjectPath::Resolve(self, paths[i]));
    };
    list("configItems", configItems);
    list("detailGroup", detailGroup);
    list("sp_crewTabs", sp_crewTabs);
    list("foodSlotItems", foodSlotItems);
    list("flightItems", flightItems);
    for (size_t card = 0; card < crewCards.size(); ++card) {
        // The first card uses the plain names and the second the same names with "2" behind them,
        // so "onDuty" becomes "onDuty2" and the list "lb_crewInfo" becomes "lb_crewInfo2".
        const std::string suffix = card == 0 ? "" : "2";
        for (const auto& [name, member] : CardFields()) crewCards[card].*member = ResolveWidget(std::string(name) + suffix);
        list("lb_crewInfo" + suffix, crewCards[card].lb_crewInfo);
        list("sp_staff_stars" + suffix, crewCards[card].stars);
    }
    lb_localizations = ui::ObjectPath::ResolveAll(self, labelPaths_);
}

void RouteDetailView::Awake() { ResolveWidgets(); }

// Needs lb_localizations, which ResolveWidgets fills from Awake, so the widgets must have been
// resolved by this time.
void RouteDetailView::Start() { InitLocalizationLabels(); }

void RouteDetailView::InitLocalizationLabels() {
    // Once per view: the labels hold their keys only until then.
    if (localized_) return;
    // Start and Init both come here, and whichever is first does the work. A second pass would
    // take the translated text for a key and look that up.
    localized_ = true;
    for (const Object& ref : lb_localizations)
        if (auto* label = Part<engine::Label>(ref)) label->SetText(Text(label->Text()));
}

bool RouteDetailView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = RouteDetailView;
    // Built on the first message and reused after that. The strings must equal the names the frame
    // sends, and a method missing from the table cannot be reached by message.
    static const engine::MessageTable<V> table{
        {"Init", &V::Init},
        {"RefreshFlight", &V::RefreshFlight},
        {"ShowAdjustsFlight", &V::ShowAdjustsFlight},
        {"RefreshAdjustFlightStrings", &V::RefreshAdjustFlightStrings},
        {"SelectChild", &V::SelectChild},
        {"OnChildUpgraded", &V::OnChildUpgraded},
        {"ShowItemDetail", &V::ShowItemDetail},
        {"HideItemDetail", &V::HideItemDetail},
        {"RefreshTicketPrice", &V::RefreshTicketPrice},
        {"RefreshNoCrewWarning", &V::RefreshNoCrewWarning},
        {"SwitchCrewTab", &V::SwitchCrewTab},
        {"RefreshSelectedCrew", &V::RefreshSelectedCrew},
        {"ShowCrew2Choose", &V::ShowCrew2Choose},
        {"HideCrew2Choose", &V::HideCrew2Choose},
        {"ShowFoodStorage2Choose", &V::ShowFoodStorage2Choose},
        {"HideFoodStorage2Choose", &V::HideFoodStorage2Choose},
        {"RefreshFoodStorage", &V::RefreshFoodStorage},
        {"RefreshSelectedFood", &V::RefreshSelectedFood},
        {"ShowRecruitOption", &V::ShowRecruitOption},
        {"ShowRecruitProgress", &V::ShowRecruitProgress},
        {"CloseRecruit", &V::CloseRecruit},
        {"RefreshRecruitPrice", &V::RefreshRecruitPrice},
        {"HideFreeUpgradeBtn", &V::HideFreeUpgradeBtn},
        {"OnCashChange", &V::OnCashChange},
        {"ShowExplain", &V::ShowExplain},
        {std::string(kHideExplain), &V::HideExplain},
    };
    // Handled apart from the table because the employee may arrive as a pointer to const or to
    // non-const, and the argument type has to match exactly to be read. Any other argument leaves
    // null, which is passed on to RefreshJobChange.
    if (name == "RefreshJobChange") {
        const model::PBViewEmployee* employee = nullptr;
        if (auto* const* shown = arg.Get<model::PBViewEmployee*>()) employee = *shown;
        else if (auto* const* constShown = arg.Get<const model::PBViewEmployee*>()) employee = *constShown;
        RefreshJobChange(employee);
        return true;
    }
    // Names the table does not know go on to the base class, and its answer is returned.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

RouteDetailFrame* RouteDetailView::Frame() const { return RouteDetailFrame::Instance(); }

// Null when there is no frame or the frame has no route. It is fetched anew on every call instead
// of being stored, so the methods always see the route the frame shows now.
model::PBRoute* RouteDetailView::Route() const {
    RouteDetailFrame* frame = Frame();
    return frame ? frame->Route() : nullptr;
}

model::CompanyController* RouteDetailView::Company() const { return world::Controller(); }

// ---- Init --------------------------------------------------------------------------------

void RouteDetailView::Init() {
    InitLocalizationLabels();
    model::PBRoute* route = Route();
    RouteDetailFrame* frame = Frame();
    const config::RouteConfig* config = route ? route->GetRouteConfig() : nullptr;
    // Without a route, its configuration or the frame, the panel keeps what it showed; only the
    // fixed labels have been translated by then.
    if (!config || !frame) return;
    // Kept for RefreshFlightCount and RefreshFacilities, which Init calls further down, so it must
    // be set before them.
    routeConfig = config;
    SetText(lb_name, route->GetDisplayName());
    // RefreshFacilities returns without writing this label when the gate level has no row.
    // Clearing it first keeps the previous route's gate from staying on screen.
    SetText(lb_boardingGate, {});
    const config::CityConfig* city = route->GetDestinationCity();
    // The destination's region, as in the location text.
    const std::string location = std::string(engine::art::kLocationPrefix) + std::to_string(city ? city->locationIndex : 0);
    SetSprite(sp_location, engine::art::kIconAtlas, location, engine::art::kIconAtlas, engine::art::kPlane);
    if (city) SetText(lb_desc, city->GetDescription());

    RefreshRouteTotals();
    RefreshFlightCount();
    BuildFlightList();
    // Must come before SelectChild, which takes the child's level from its button. With the
    // buttons still set up for another route, the page would show that route's level.
    InitChildButtons(*route);

    // A job counts as unfilled only when both of its places are empty, so somebody in pilot2 alone
    // is enough to have no missing pilot here.
    const bool noPilot = !route->pilot && !route->pilot2;
    const bool noAttendant = !route->hostress && !route->hostress2;
    if (noPilot || noAttendant) {
        RefreshRecruitPrice();
        // A missing crew member takes precedence over the child selected before, and the pilot
        // over the attendant: with both jobs empty the pilots' page opens.
        const int32_t child = noPilot ? config::ids::kPilots : config::ids::kAttendants;
        SelectChild(child);
        HighlightChild(child);
    } else {
        // With both jobs filled, the child the frame already had selected is opened again.
        const int32_t child = frame->selectedChild;
        SelectChild(child);
        HighlightChild(child);
    }
    RefreshFacilities();
    RefreshNoCrewWarning();
    RefreshWeather();
}

void RouteDetailView::InitChildButtons(const model::PBRoute& route) {
    for (int i = 0; i < kChildCount; ++i) {
        // The children's ids follow one another from kAirplane on, in the order of the buttons:
        // button 0 is the airplane and button 2 is kAirplane + 2. ChildButton and HighlightChild
        // count the same way, so ids and button order must change together.
        const int32_t child = config::ids::kAirplane + i;
        // These are the three children for which ButtonLevel reads a level from the route; the
        // others get the constant 1, so their level is not shown.
        const bool showLevel = child == config::ids::kAirplane || child == config::ids::kSeats ||
                               child == config::ids::kEntertainment;
        engine::GameObject* button = configItems[static_cast<size_t>(i)].Get();
        if (!button) continue;
        auto* item = button->GetComponent<ui::ConfigChildItem>();
        if (!item) continue;
        item->Initialize(child, ButtonLevel(route, child), i, showLevel);
        item->Refresh();
        // Rewound before it is played, so the button's scale animation runs from its start each
        // time the panel is filled.
        if (engine::TweenScale* tween = item->ts_show.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

void RouteDetailView::RefreshFacilities() {
    model::CompanyController* controller = Company();
    // The gate number comes from the stored routeConfig, so nothing is written before Init has set
    // it.
    if (!controller || !routeConfig) return;
    // The route's gate number is the level of the check-in desk and gate it uses.
    const int32_t level = routeConfig->gateNumber;
    const int32_t deskHighest = controller->GetHighestObjectLevel(config::ids::kCheckInDesk);
    if (controller->FindObject(config::ids::kCheckInDesk, level)) {
        const std::string name = LevelName(config::ids::kCheckInDesk, level);
        SetText(lb_checkInDesk, deskHighest < level ? Format(text::kFacilityNeeded, {name}) : Format(text::kCheckInDesk, {name}));
    } else {
        const std::string name = LevelName(config::ids::kCheckInDesk, deskHighest + 1);
        SetText(lb_checkInDesk, name.empty() ? std::string() : Format(text::kCheckInDesk, {name}));
    }
    const config::ObjectLevelConfig* gate = config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kBoardingGate, level);
    if (!gate) return;
    const bool placed = controller->FindObject(config::ids::kBoardingGate, level) != nullptr;
    SetText(lb_boardingGate, placed ? Format(text::kBoardingGate, {gate->GetName()}) : Format(text::kFacilityNeeded, {gate->GetName()}));
}

// ---- route figures -----------------------------------------------------------------------

void RouteDetailView::RefreshRouteTotals() {
    const model::PBRoute* route = Route();
    if (!route) return;
    SetInked(lb_takeOffCount, Format(text::kTakeOffs, {Value(route->GetTotalTakeOffs())}));
    SetInked(lb_totalPassengerCount, Format(text::kTotalPassengers, {Value(route->GetTotalPassengers())}));
    SetText(lb_level, Format(text::kLevel, {route->level}));
    constexpr float kLevelBarFill = 0.3f;
    if (auto* bar = Part<engine::Sprite>(sp_levelExp)) bar->SetFillAmount(kLevelBarFill);
}

void RouteDetailView::RefreshFlightCount() {
    const model::PBRoute* route = Route();
    if (!route) return;
    SetInked(lb_flightCount, Format(text::kFlightCount, {Value(route->GetActiveFlightCount()), RouteDetailFrame::kMaxFlights}));
    // Counts every flight on the route, active or not, whereas the label above shows only the
    // active ones. The button disappears once the list itself reaches kMaxFlights, even if some
    // flights are switched off.
    const int count = static_cast<int>(route->flights.size());
    if (count >= RouteDetailFrame::kMaxFlights) {
        Show(newFlightBtn, false);
    } else {
        Show(newFlightBtn, true);
        // The price depends on how many flights exist already: with two on the route,
        // GetFlightPrice is asked with 2.
        if (routeConfig) SetPrice(newFlightPrice, routeConfig->GetFlightPrice(count));
    }
    // The capacity depends on the flights, so the passenger figures and the ticket line are
    // brought up to date along with the count.
    RefreshPassengerFigures();
    RefreshTicketPrice();
}

void RouteDetailView::RefreshPassengerFigures() {
    const model::PBRoute* route = Route();
    if (!route) return;
    // The day's passengers are those still waiting plus the seats already sold: 120 left and 30
    // sold give 150. Selling a seat thus does not lower the figure as long as it only moves a
    // passenger from one number to the other.
    SetInked(lb_passengerPerDay, Format(text::kPassengersPerDay, {Value(route->todayPassengerCountLeft + route->GetSoldSeats()),
                                                                 Value(route->GetPassengersOnBoard())}));
    SetInked(lb_flightCapacity, Format(text::kFlightCapacity, {Value(route->GetDailyCapacity()), route->GetActiveFlightCount()}));
    // The warning needs a real shortfall: a capacity of 200 against a demand of 200 hides it, and
    // a demand of 201 shows it.
    Show(lb_notEnoughFlight, route->GetDailyCapacity() < route->GetDailyPassengerDemand());
}

void RouteDetailView::RefreshTicketPrice() {
    const model::PBRoute* route = Route();
    if (!route) return;
    SetInked(lb_ticketPrice, Format(text::kTicketPrice, {Value(route->GetTicketPrice())}));
    // Despite the widget's name, this line shows the daily passenger demand with the per-day text
    // behind it, not an income.
    SetInked(lb_incomePerHour, Format(text::kDemand, {Value(route->GetDailyPassengerDemand()), Text(kPerDayKey)}));
    SetInked(lb_satisfication, Format(text::kSatisfaction, {Value(route->GetServiceScore())}));
    // The number is wrapped in colour markers here instead of going through Value(), because its
    // colour depends on IsSafe().
    const std::string safety = std::string(route->IsSafe() ? kGoodColor : kWarningColor) +
                               std::to_string(route->GetSafetyRating()) + std::string(kColorEnd);
    SetInked(lb_safety, Format(text::kSafety, {safety}));
}

void RouteDetailView::RefreshWeather() {
    const model::PBRoute* route = Route();
    if (!route) return;
    SetSprite(sp_weather, engine::art::kIconAtlas, config::WeatherTable::GetWeatherIcon(route->cityWeather),
              engine::art::kIconAtlas, engine::art::kInfo);
    SetText(lb_weather, config::WeatherTable::GetWeatherName(route->cityWeather));
}

void RouteDetailView::RefreshNoCrewWarning() {
    const model::PBRoute* route = Route();
    if (!route) return;
    // Stays empty when there is nothing to warn about, which hides the label at the end.
    std::string_view key;
    // Only the first reason that applies is shown, in the order pilot, attendant, safety, flights.
    // With neither a pilot nor an attendant the pilot is named, and the safety is judged only
    // while at least one flight is active.
    if (!route->GetPilot()) key = text::kNoPilot;
    else if (!route->GetAttendant()) key = text::kNoAttendant;
    else if (route->GetActiveFlightCount() > 0) key = route->IsSafe() ? std::string_view() : text::kUnsafe;
    else key = text::kNoFlight;
    Show(lb_warning_noCrew, !key.empty());
    if (!key.empty()) SetText(lb_warning_noCrew, Text(key));
}

// ---- flights -----------------------------------------------------------------------------

void RouteDetailView::BuildFlightList() {
    const model::PBRoute* route = Route();
    Show(flightGrid, false);
    // Removes the old rows and forgets the references to them, so the new rows are not added
    // behind the old ones.
    ClearList(allFlgihtItems, flightGrid);
    // Rows wake only under an active grid: it is back on before they are filled.
    Show(flightGrid, true);
    if (route) {
        for (const auto& flight : route->flights) {
            // RefreshFlight skips flights by the same test and pairs the rest with rows by
            // position. The two filters have to stay alike, or rows would be matched to the wrong
            // flights.
            if (!flight || !flight->bActivated) continue;
            Object row = AddListItem(flightPrefab, flightGrid);
            engine::GameObject* object = row.Get();
            if (!object) continue;
            if (auto* item = object->GetComponent<ui::FlightInfoItem>()) item->Init(flight.get());
            // Rows fade in one after another: the delay grows with flightIdx, so index 0 starts at
            // once and index 3 waits three steps. It follows the flight's index, not its place in
            // the list.
            if (auto* alpha = object->GetComponent<engine::TweenAlpha>()) {
                alpha->from = 0;
                alpha->to = 1;
                alpha->duration = kFlightFadeSeconds;
                alpha->delay = static_cast<float>(flight->flightIdx) * kFlightFadeStep;
                alpha->ResetToBeginning();
                alpha->PlayForward();
            }
            // Stored in the order of the flights, which RefreshFlight relies on.
            allFlgihtItems.push_back(row);
        }
    }
    // Done last, when all rows hang under the grid, so that they are all arranged.
    PlaceGrid(flightGrid);
}

void RouteDetailView::RefreshFlight() {
    const model::PBRoute* route = Route();
    if (!route) return;
    // Counts active flights only. With flights 0 and 2 active, flight 2 belongs to row 1, so the
    // index in the route's list cannot be used here.
    size_t row = 0;
    for (const auto& flight : route->flights) {
        if (!flight || !flight->bActivated) continue;
        // An active flight may have no row if the list has not been rebuilt since it was
        // activated; it is passed over, as new rows come from BuildFlightList.
        if (row < allFlgihtItems.size())
            if (auto* item = Part<ui::FlightInfoItem>(allFlgihtItems[row])) item->Refresh();
        ++row;
    }
    RefreshRouteTotals();
    RefreshPassengerFigures();
    RefreshTicketPrice();
    RefreshWeather();
}

void RouteDetailView::ShowAdjustsFlight() {
    // The same message opens and closes the panel, depending on whether it is visible now.
    const bool open = !Shown(adjustFlightsGroup);
    Show(adjustFlightsGroup, open);
    if (!open) {
        // The list holds rows for active flights only, so on closing it is rebuilt from the
        // flights that are active by then.
        BuildFlightList();
        return;
    }
    const model::PBRoute* route = Route();
    for (size_t i = 0; i < flightItems.size(); ++i) {
        engine::GameObject* row = flightItems[i].Get();
        if (!row) continue;
        // Here row i belongs to flight i, inactive flights included, unlike in the list of
        // BuildFlightList. Rows without a flight are switched off.
        const model::PBFlight* flight = route && i < route->flights.size() ? route->flights[i].get() : nullptr;
        row->SetActive(flight != nullptr);
        if (auto* item = row->GetComponent<ui::FlightControlItem>(); item && flight) item->Initialize(flight);
    }
    RefreshAdjustFlightStrings();
}

void RouteDetailView::RefreshAdjustFlightStrings() {
    const model::PBRoute* route = Route();
    const RouteDetailFrame* frame = Frame();
    if (!route || !frame) return;
    SetInked(lb_totalPassengerPerDay_flightAdjust,
            Format(text::kAdjustPassengers, {Value(route->todayPassengerCountLeft + route->GetSoldSeats())}));
    // Counts the choices waiting in the frame, not the flights active on the route, so the figures
    // show what the choice would give before it is applied.
    const auto k = static_cast<int32_t>(std::count(frame->pendingFlightFlags.begin(), frame->pendingFlightFlags.end(), true));
    // Both products scale with the chosen flights: three flags set and 150 seats per flight give a
    // capacity of 450, followed by the 3 and by three times GetFuelUnits().
    SetInked(lb_totalCapacity_flightAdjust,
            Format(text::kAdjustCapacity, {Value(k * route->GetSeatCapacity()), k, Value(k * route->GetFuelUnits())}));
}

// ---- children ----------------------------------------------------------------------------

int32_t RouteDetailView::ButtonLevel(const model::PBRoute& route, int32_t childId) {
    switch (childId) {
        case config::ids::kAirplane: return route.airplaneLevel;
        case config::ids::kSeats: return route.seatLeve;
        case config::ids::kEntertainment: return route.entertainmentLevel;
        // The remaining children have no level field read here and count as level 1, the level
        // with which SelectChild then looks up their rows.
        default: return 1;
    }
}

int32_t RouteDetailView::DisplayKind(int32_t childId, const config::ObjectLevelConfig* level) {
    switch (childId) {
        case config::ids::kPilots: return kKindPilots;
        case config::ids::kAttendants: return kKindAttendants;
        case config::ids::kFood: return kKindFood;
        // The crew and the food are settled by their id above. The others take the kind from their
        // row only if it lies above kKindPlain, and a missing row means plain.
        default: return level && level->displayKind > kKindPlain ? level->displayKind : kKindPlain;
    }
}

engine::GameObject* RouteDetailView::ChildButton(int32_t childId) const {
    // Turns the id back into the button's position. Ids outside the row of buttons give null,
    // which SelectChild uses to reject them.
    const int index = childId - config::ids::kAirplane;
    if (index < 0 || index >= kChildCount) return nullptr;
    return configItems[static_cast<size_t>(index)].Get();
}

int32_t RouteDetailView::ChildItemLevel(int32_t childId, const model::PBRoute& route) const {
    engine::GameObject* button = ChildButton(childId);
    // The button's own level is used if it was set up for this very child; otherwise the level is
    // derived from the route. The button can therefore lag behind the route until OnChildUpgraded
    // or InitChildButtons updates it.
    if (auto* item = button ? button->GetComponent<ui::ConfigChildItem>() : nullptr; item && item->childId == childId)
        return item->level;
    return ButtonLevel(route, childId);
}

void RouteDetailView::HighlightChild(int32_t childId) {
    for (int i = 0; i < kChildCount; ++i) {
        auto* item = Part<ui::ConfigChildItem>(configItems[static_cast<size_t>(i)]);
        if (!item) continue;
        // Every other button is switched back in the same pass, so no earlier highlight has to be
        // remembered.
        if (config::ids::kAirplane + i == childId) item->Highlight();
        else item->Unhighlight();
    }
}

std::array<Object*, 4> RouteDetailView::LinesFor(const config::ObjectLevelConfig& level) {
    // Each layout has labels of its own, chosen by how many effects the level has. Position i in
    // the result stands for attribute slot i + 1, and null marks a slot the layout has no label
    // for. A level with attr2Kind set and attr3Kind at 0 gets the two labels of the middle layout.
    if (level.attr2Kind <= 0) return {&lb_selected_upgrade_effect, nullptr, nullptr, nullptr};
    if (level.attr3Kind <= 0) return {&lb_selected_upgrade_effect1, &lb_selected_upgrade_effect2, nullptr, nullptr};
    return {&lb_selected_upgrade_effect1_3effects, &lb_selected_upgrade_effect2_3effects, &lb_selected_upgrade_effect3,
            &lb_selected_upgrade_effect4};
}

void RouteDetailView::ShowDetailPage(int32_t page) {
    // Shows the wanted page and hides the others in one pass; a number without a page would hide
    // them all.
    for (size_t i = 0; i < detailGroup.size(); ++i) Show(detailGroup[i], static_cast<int32_t>(i) == page);
}

void RouteDetailView::ShowEffectGroups(const config::ObjectLevelConfig& level) {
    // The third effect counts only together with the second. This matches LinesFor, which tests
    // attr2Kind first, so the visible group is the one whose labels get filled.
    const bool second = level.attr2Kind > 0;
    const bool third = level.attr3Kind > 0;
    Show(oneEffectGroup, !second);
    Show(twoEffectGroup, second && !third);
    Show(threeEffectGroup, second && third);
}

void RouteDetailView::SetTitle(std::string name) { SetText(lb_selected_childName, Format(text::kChildTitle, {name})); }

void RouteDetailView::SelectChild(int32_t childId) {
    Show(effectExplainGo, childId == config::ids::kPilots);
    RouteDetailFrame* frame = Frame();
    const model::PBRoute* route = Route();
    if (!ChildButton(childId) || !frame || !route) return;
    // Stored before any page is drawn, since RefreshUpgradeButton, called through ShowUpgradeStep,
    // asks the frame which child it is dealing with.
    frame->selectedChild = childId;
    const int32_t level = ChildItemLevel(childId, *route);
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::ObjectLevelConfig* current = db.GetObjectLevel(childId, level);
    // Whether this row exists decides between an upgrade step and the final page: if level 5 is
    // the last row, a child at level 4 is offered an upgrade and one at level 5 is not.
    const config::ObjectLevelConfig* next = db.GetObjectLevel(childId, level + 1);
    // With no current row, the kind is taken from the first level on offer.
    const int32_t kind = DisplayKind(childId, current ? current : next);

    // At the last level there is nothing to buy, so the price is hidden. The crew and food pages
    // are opened only from this branch.
    if (current && !next) {
        ShowEffectGroups(*current);
        if (auto* price = Part<ui::PriceInfo>(childUpgradePrice)) price->HidePrice();
        if (kind == kKindPilots || kind == kKindAttendants) {
            ShowDetailPage(kDetailPageCrew);
            SwitchCrewTab();
            SetTitle(current->GetName());
        } else if (kind == kKindFood) {
            ShowDetailPage(kDetailPageFood);
            SetTitle(current->GetName());
            RefreshSelectedFood();
        } else if (kind <= kKindPlain) {
            ShowDetailPage(kDetailPageUpgrade);
            SetTitle(ObjectName(childId));
            ShowMaxLevel(childId, level, *current);
        }
        return;
    }
    if (current && next) {
        ShowUpgradeStep(childId, level, current, *next);
        return;
    }
    // No level yet: only the entertainment is offered from nothing.
    if (childId == config::ids::kEntertainment && next) {
        // The null current tells ShowUpgradeStep to show the lock and the no-level text on the
        // left side.
        ShowUpgradeStep(childId, level, nullptr, *next);
        return;
    }
    if (auto* price = Part<ui::PriceInfo>(childUpgradePrice)) price->HidePrice();
}

void RouteDetailView::ShowMaxLevel(int32_t childId, int32_t level, const config::ObjectLevelConfig& current) {
    const std::array<Object*, 4> lines = LinesFor(current);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // With no next row given, the line describes this level alone. The slots count from 1, so
        // label 0 takes slot 1.
        const std::string line = config::AttributeText::GetAttributeLine(&current, nullptr, std::nullopt, static_cast<int>(i) + 1);
        SetInked(*lines[i], ColoredAttributeLine(line));
        // A slot that yields no text has its label hidden, so no empty line is left in the group.
        Show(*lines[i], !line.empty());
    }
    // One picture takes the place of the current and next pair and the arrow. ShowUpgradeStep
    // shares this page and sets the same widgets the other way round, so a widget switched in one
    // method must be switched in the other.
    Show(sp_max_level_detai, true);
    SetLevelPicture(sp_max_level_detai, childId, &current);
    Show(sp_detail, false);
    Show(sp_nextlv_detail, false);
    Show(sp_arrow2Right, false);
    SetText(lb_selected_currentLevelName, {});
    SetText(lb_selected_nextLevelName, {});
    SetText(lb_max_level_detail, Format(text::kLevelLine, {level, current.GetName()}));
}

void RouteDetailView::ShowUpgradeStep(int32_t childId, int32_t level, const config::ObjectLevelConfig* current,
                                      const config::ObjectLevelConfig& next) {
    ShowDetailPage(kDetailPageUpgrade);
    // The cost is kept on the level being bought, not on the one the child has now.
    SetPrice(childUpgradePrice, next.upgradeCost);
    // Has to follow SetPrice, because it asks the price widget whether the price just set can be
    // paid.
    RefreshUpgradeButton();
    // The layout follows the next level, which may bring an effect the current level does not
    // have; current can also be null here.
    ShowEffectGroups(next);
    const std::array<Object*, 4> lines = LinesFor(next);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // Both rows are passed, so the line can cover the step from one level to the next; for a
        // first level current is null.
        const std::string line = config::AttributeText::GetAttributeLine(current, &next, std::nullopt, static_cast<int>(i) + 1);
        SetInked(*lines[i], ColoredAttributeLine(line));
        Show(*lines[i], !line.empty());
    }
    Show(sp_max_level_detai, false);
    Show(sp_detail, true);
    Show(sp_nextlv_detail, true);
    Show(sp_arrow2Right, true);
    SetLevelPicture(sp_detail, childId, current);
    SetLevelPicture(sp_nextlv_detail, childId, &next);
    // The current and next pictures play their movement and fade from the start for each step
    // shown, also right after an upgrade on the same page.
    Restart<engine::TweenPosition>(tp_current_detail);
    Restart<engine::TweenPosition>(tp_next_detail);
    Restart<engine::TweenAlpha>(ta_current_detail);
    Restart<engine::TweenAlpha>(ta_next_detail);
    SetTitle(ObjectName(childId));
    SetText(lb_selected_currentLevelName, current ? Format(text::kLevelLine, {level, current->GetName()}) : Text(text::kNoLevel));
    // The right side carries the level that would be reached: a child at level 3 shows 4 here and
    // 3 on the left.
    SetText(lb_selected_nextLevelName, Format(text::kLevelLine, {level + 1, next.GetName()}));
    SetText(lb_max_level_detail, {});
}

void RouteDetailView::OnChildUpgraded(int32_t childId) {
    engine::GameObject* button = ChildButton(childId);
    const model::PBRoute* route = Route();
    if (auto* item = button ? button->GetComponent<ui::ConfigChildItem>() : nullptr; item && route) {
        // The button must get its new level before SelectChild, which reads the level from the
        // button. The other way round, the page would still show the step just bought.
        item->level = ButtonLevel(*route, childId);
        item->Refresh();
    }
    SelectChild(childId);
    RefreshTicketPrice();
    RefreshPassengerFigures();
    // The route already holds the raised level, so false, meaning the current level, presents what
    // was just gained.
    ShowItemDetail(false);
}

void RouteDetailView::RefreshUpgradeButton() {
    // Hidden first, so every early return below leaves the free offer off; only the last test
    // turns it on.
    Show(childUpradeFreeBtn, false);
    model::CompanyController* controller = Company();
    const model::PBRoute* route = Route();
    const RouteDetailFrame* frame = Frame();
    if (!controller || !route || !frame) return;
    const bool can = controller->CanUpgradeRouteItem(*route, frame->selectedChild);
    if (auto* button = Part<engine::Sprite>(chiildUpgradeBtn)) button->SetColor(can ? kUpgradeActive : kUpgradeGrey);
    // The free offer needs an upgrade that is allowed at all, and the edition flag set.
    if (!can || !config::BalanceTables::editionFlag) return;
    auto* price = Part<ui::PriceInfo>(childUpgradePrice);
    // The comparison is strict, so a company at level 2 gets no free offer and level 3 is the
    // first that can.
    constexpr int32_t kFreeUpgradeFromLevel = 2;
    // Without a price widget the upgrade counts as affordable, and no free one is offered.
    const bool affordable = !price || price->RefreshAffordable();
    // The ad is offered only when the cash falls short and no free upgrade has been used today.
    if (!affordable && controller->User().freeUpgradeUsedToday == 0 && controller->GetCompanyLevel() > kFreeUpgradeFromLevel)
        Show(childUpradeFreeBtn, true);
}

void RouteDetailView::ShowItemDetail(bool nextLevel) {
    const model::PBRoute* route = Route();
    const RouteDetailFrame* frame = Frame();
    if (!route || !frame) return;
    const int32_t child = frame->selectedChild;
    // Food has no level on the route: the id from GetRandomFoodId() takes its place, as the food
    // rows are looked up by that id.
    const int32_t level = child == config::ids::kFood ? route->GetRandomFoodId()
                                                                 : model::CompanyController::GetRouteItemLevel(*route, child);
    const config::ObjectLevelConfig* config = config::ConfigDatabase::Shared().GetObjectLevel(child, nextLevel ? level + 1 : level);
    // Nothing opens when the row is missing, for example when the next level is asked for at the
    // last one.
    if (!config) return;
    Show(itemDetailGroup, true);
    Restart<engine::TweenScale>(ts_itemDetail);
    Restart<engine::TweenScale>(ts_itemDetailCaption);
    // The particle object is switched on before its effect is restarted.
    Show(ps_itemDetail, true);
    ui::binding::RestartParticles(ps_itemDetail);
    SetLevelPicture(sp_itemDetail, child, config);
    SetText(lb_itemDetailName, config->GetName());
    SetText(lb_itemDetailDesc, config->GetDescription());
    SetText(lb_itemDetailCaption, ObjectName(child));
    const std::string prefix = Text(text::kItemEffectPrefix);
    auto effect = [config](int slot) {
        return ColoredAttributeLine(config::AttributeText::GetAttributeLine(config, nullptr, std::nullopt, slot));
    };
    // The first effect is always listed, the second only with attr2Kind set and the third only if
    // both kinds are. A level with two effects gives two lines, each beginning with the prefix.
    std::string lines = prefix + effect(1);
    if (config->attr2Kind > 0) {
        lines += "\n" + prefix + effect(2);
        if (config->attr3Kind > 0) lines += "\n" + prefix + effect(3);
    }
    SetInked(lb_itemDetailEffect, std::move(lines));
}

void RouteDetailView::HideItemDetail() { Show(itemDetailGroup, false); }
void RouteDetailView::HideFreeUpgradeBtn() { Show(childUpradeFreeBtn, false); }

void RouteDetailView::OnCashChange() {
    RefreshAffordable(newFlightPrice);
    RefreshAffordable(childUpgradePrice);
}

// ---- popups ------------------------------------------------------------------------------

void RouteDetailView::ShowExplain(int32_t number) {
    // Tapping the same item again while its popup is open changes nothing: the text stays and the
    // running timer is not extended.
    if (Shown(explainGroup) && shownExplain == number) return;
    Show(explainGroup, true);
    SetText(lb_explain, Text(std::string(text::kExplainPrefix) + std::to_string(number)));
    // The positions are stored from index 0 while the numbers start at 1, so number 1 takes entry
    // 0. A number outside the table places the popup at x = 0.
    const float x = number >= 1 && number <= static_cast<int32_t>(kExplainX.size()) ? kExplainX[static_cast<size_t>(number - 1)] : 0;
    if (engine::GameObject* popup = explainGroup.Get()) popup->transform().SetLocalPosition({x, 0, 0});
    Restart<engine::TweenScale>(ts_explain);
    // A hide still pending from the previous popup would close the new one too early, so it is
    // cancelled before a new one is scheduled.
    CancelInvoke(kHideExplain);
    Invoke(std::string(kHideExplain), kExplainSeconds);
    shownExplain = number;
}

// shownExplain keeps its number, yet the same popup can open again, because ShowExplain returns
// early only while the group is visible.
void RouteDetailView::HideExplain() { Show(explainGroup, false); }

// ---- lists -------------------------------------------------------------------------------

Object RouteDetailView::AddListItem(const engine::Json& prefab, const Object& grid) {
    engine::GameObject* parent = grid.Get();
    if (!parent) return {};
    engine::GameObject* item = nullptr;
    // A string names a registered template, while an object is the template itself and is built
    // directly. An unset prefab is neither, so the result is an empty reference.
    if (prefab.is_string()) item = engine::Templates::Instantiate(prefab.get<std::string>(), parent);
    else if (prefab.is_object()) item = engine::Templates::Build(prefab, parent);
    if (!item) return {};
    // Position and scale are reset so the item starts out neutral under its new parent; the grid
    // assigns the final place in PlaceGrid.
    item->transform().SetLocalPosition({0, 0, 0});
    item->transform().SetLocalScale({1, 1, 1});
    return Object(item);
}

void RouteDetailView::ClearList(std::vector<Object>& items, const Object& grid) {
    // Destroys everything under the grid, including children that were never in the list.
    if (engine::GameObject* parent = grid.Get())
        for (engine::Transform* child : parent->transform().Children()) engine::Destroy(&child->gameObject());
    // Emptied even when the grid is missing, so no references to destroyed rows remain.
    items.clear();
}

void RouteDetailView::PlaceGrid(const Object& grid) {
    auto* layout = Part<ui::UIGrid>(grid);
    if (!layout) return;
    // The first row sits at the top of the clipping panel the list scrolls in.
    if (const engine::Panel* panel = layout->GetPanel(); panel && panel->HasClipping()) {
        engine::Transform& t = grid.Get()->transform();
        const engine::Vec3 p = t.LocalPosition();
        // Puts the first cell's centre half a cell below the panel's upper edge, less the margin.
        // With a clip centre at 0, a height of 400 and cells of 100 this is 200 - 50 = 150, minus
        // kGridTopMargin.
        const float y = panel->ClipCenter().y + (panel->ClipSize().y * 0.5f - layout->cellHeight * 0.5f) - kGridTopMargin;
        // Only the height is changed; x and z keep the values the layout gave them.
        t.SetLocalPosition({p.x, y, p.z});
    }
    // Runs in either case, so a grid without a clipping panel is arranged where it stands.
    layout->ArrangeCells();
}

}  // namespace routes
