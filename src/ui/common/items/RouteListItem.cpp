/*
 * Draws one row of the route list, either for a route the company runs or for a new route that is
 * still counting down to its opening. Init and Refresh start a task that writes the texts at once,
 * then waits for the crew's face atlases before it fills in service values and warnings. The row
 * keeps the route's type and looks the record up through ShownRoute whenever it needs it, because
 * the record can vanish during a wait. Update drives the opening and repair countdowns, which
 * share shownCountdown_ to avoid rewriting labels whose time has not changed.
 */
#include "ui/common/items/RouteListItem.h"

#include <algorithm>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/base/Json.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetColor;
using binding::SetFill;
using binding::SetText;
using binding::Show;

namespace text {
// Localization keys, turned into words by Text when a label is written.
constexpr std::string_view kLevelPrefix = "route_item.level_prefix";
constexpr std::string_view kPassengers = "route_item.passengers_today";
constexpr std::string_view kPerDay = "route_item.per_day";
constexpr std::string_view kNoGate = "route_item.no_gate";
constexpr std::string_view kNoDesk = "route_item.no_desk";
constexpr std::string_view kNoIncome = "route_item.no_income";
constexpr std::string_view kTooFewFlights = "route_item.too_few_flights";
constexpr std::string_view kCrewNeedsRest = "route_item.crew_needs_rest";
constexpr std::string_view kOpensIn = "route_item.opens_in";
constexpr std::string_view kRepairSuffix = "route_item.repair_suffix";
constexpr std::string_view kInRepair = "route_item.in_repair";
}  // namespace text

// The colour tag before a missing gate's or desk's text.
constexpr std::string_view kWarningColorTag = "[e0453a]";
// Stands between the active flights and the maximum in lb_flightCount.
constexpr std::string_view kFlightSeparator = "/";
// Avatars: the atlas of a face is this prefix and the face's atlas suffix; the sprite is
// the person's avatar name and the face's sprite suffix.
constexpr std::string_view kAvatarAtlasPrefix = "ui_avatars";
// The sprite and atlas suffixes go in pairs: rested with _1, weary with _2, tired with _3.
// FaceSpriteSuffix and FaceAtlasSuffix must pick the same pair, or the sprite is looked for in the
// wrong atlas.
constexpr std::string_view kRestedSprite = "_rested", kWearySprite = "_weary", kTiredSprite = "_tired";
constexpr std::string_view kRestedAtlas = "_1", kWearyAtlas = "_2", kTiredAtlas = "_3";

using Widget = RouteListItem::Widget;
using Member = Widget RouteListItem::*;

// Pairs each widget's field name with the member that holds it, so Awake can bind them all in one
// loop. A new single widget needs an entry here or it stays unbound; the stars and localized
// labels come from path lists instead.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using R = RouteListItem;
    // Built on the first call and shared by all rows, which works because it holds member pointers
    // and not the widgets of one row.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_airPlane", &R::sp_airPlane}, {"sp_curPilot", &R::sp_curPilot}, {"sp_curPilotBg", &R::sp_curPilotBg},
        {"sp_curHostress", &R::sp_curHostress}, {"sp_curHostressBg", &R::sp_curHostressBg},
        {"sp_noPilot", &R::sp_noPilot}, {"sp_noHostress", &R::sp_noHostress}, {"lb_airplane", &R::lb_airplane},
        {"lb_name", &R::lb_name}, {"lb_level", &R::lb_level}, {"lb_flightCount", &R::lb_flightCount},
        {"lb_passengerPerDay", &R::lb_passengerPerDay}, {"lb_ticketPrice", &R::lb_ticketPrice},
        {"lb_estimatedIncomePerDay", &R::lb_estimatedIncomePerDay}, {"lb_boardingGate", &R::lb_boardingGate},
        {"lb_checkInDesk", &R::lb_checkInDesk}, {"flightGrid", &R::flightGrid},
        {"routeDetailGroup", &R::routeDetailGroup}, {"newRouteTime", &R::newRouteTime},
        {"newRouteGroup", &R::newRouteGroup}, {"sp_satisfication", &R::sp_satisfication},
        {"lb_satisfication", &R::lb_satisfication}, {"sp_safety", &R::sp_safety}, {"lb_safety", &R::lb_safety},
        {"notEnoughFlight", &R::notEnoughFlight}, {"lb_notEnoughFlight", &R::lb_notEnoughFlight},
        {"sp_priceRaised", &R::sp_priceRaised},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Fills a fixed array from a path list of any length: surplus paths are ignored, and a missing or
// unresolved path leaves its entry as it was.
template <size_t N>
void ResolveAll(engine::GameObject& self, const std::vector<std::string>& paths, std::array<Widget, N>& out) {
    for (size_t i = 0; i < N && i < paths.size(); ++i)
        if (engine::GameObject* object = ObjectPath::Resolve(self, paths[i])) out[i] = object;
}

// The level record of a placed object, or none.
const config::ObjectLevelConfig* LevelRecord(const model::PBContainerObject* object) {
    // Accepts null, so a caller can pass the result of a lookup without checking it first.
    return object ? config::ConfigDatabase::Shared().GetObjectLevel(object->type, object->level) : nullptr;
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void RouteListItem::ConfigureFields(const engine::Json& fields) {
    // Stores paths only; Awake resolves them to objects, so these fields must be read before Awake
    // runs. The current flightPrefab is passed as the default and therefore stays when the field
    // is absent.
    pilotStarPaths_ = ObjectPath::ReadList(fields, "curPilotStars");
    hostessStarPaths_ = ObjectPath::ReadList(fields, "curHostressStars");
    labelPaths_ = ObjectPath::ReadList(fields, "localizedLabels");
    flightPrefab = engine::json::GetString(fields, "flightPrefab", flightPrefab);
}

void RouteListItem::Awake() {
    engine::GameObject& self = gameObject();
    for (const auto& [name, member] : WidgetFields()) this->*member = Find<engine::GameObject>(name);
    ResolveAll(self, pilotStarPaths_, curPilotStars);
    ResolveAll(self, hostessStarPaths_, curHostressStars);
    // Each of these labels has its text used as a key and replaced by the translation. This
    // belongs in the one-time set-up, since a second pass would look up the translation as if it
    // were a key.
    lb_localizations = ObjectPath::ResolveAll(self, labelPaths_);
    // The labels hold their keys until now.
    for (const Widget& label : lb_localizations)
        if (auto* l = Part<engine::Label>(label)) l->SetText(Text(l->Text()));
    // Remembers the template's colour before ShowFigures can overwrite it, so the count can return
    // to it once flights are active again.
    if (auto* count = Part<engine::Label>(lb_flightCount)) flightCountColor_ = count->GetColor();
}

bool RouteListItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The table is shared by all rows and each call passes its own row in. A name the table does
    // not handle goes on to the base class.
    static const engine::MessageTable<RouteListItem> table{
        {engine::ui_events::kOnClick, &RouteListItem::OnClick},
        {"Refresh", &RouteListItem::Refresh},
        {"ShowNewRoute", &RouteListItem::ShowNewRoute},
        {"RefreshPriceRaised", &RouteListItem::RefreshPriceRaised},
        {"RefreshRepair", &RouteListItem::RefreshRepair},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- requests ----------------------------------------------------------------------------

void RouteListItem::Init(const model::PBRoute& route) {
    // The route type is checked before anything changes, so an unknown type leaves the row as it
    // was. routeType_ must be set before Refresh, because the task finds its route through it.
    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(route.type);
    if (!config) return;
    routeType_ = route.type;
    routeName_ = config->GetName();
    Refresh();
}

void RouteListItem::Refresh() {
    // The refresh rewrites the gate and desk: a running repair shows itself again after it.
    shownCountdown_ = -1;
    StartTask(RefreshTask());
}

// Turns the row into one for a route that is not open yet. Setting routeType_ to 0 makes
// ShownRoute return null, which disables clicks and the repair display and also ends a refresh
// task that is still waiting for an atlas. An unknown route id changes nothing.
void RouteListItem::ShowNewRoute(int32_t routeId) {
    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(routeId);
    if (!config) return;
    Show(routeDetailGroup, false);
    Show(newRouteGroup, true);
    isNewRoute_ = true;
    newRouteId_ = routeId;
    routeType_ = 0;
    routeName_ = config->GetName();
    shownCountdown_ = -1;
    SetText(lb_name, routeName_);
    SetText(lb_level, "");
    // Called directly so that the countdown text is there at once and does not wait for the next
    // update.
    Update();
}

// Without a controller the mark is hidden. It also answers a message, so the mark can change
// without a full refresh.
void RouteListItem::RefreshPriceRaised() {
    const model::CompanyController* controller = UiServices::Company();
    Show(sp_priceRaised, controller && controller->IsRaisePriceRunning());
}

// Shows the repair in the row's own labels: the name gets a suffix, the gate label says that a
// repair is running and the desk label carries the time left. The company names the one route in
// repair; any other route resets the countdown and gets its plain name back.
void RouteListItem::RefreshRepair() {
    const model::PBRoute* route = ShownRoute();
    const model::CompanyController* controller = UiServices::Company();
    if (!route || !controller) return;
    if (route->type != controller->Company().routeInRepair) {
        shownCountdown_ = -1;
        ShowPlainName();
        return;
    }
    // A repair of 300 seconds that began 120 seconds ago has 180 left. The labels are rewritten
    // only when this number changes, not on each update.
    const int32_t left = route->airPlaneRepairSeconds - controller->ElapsedSecondsSince(route->airPlaneRepairStartTick);
    if (left == shownCountdown_) return;
    shownCountdown_ = left;
    SetText(lb_name, routeName_ + Text(text::kRepairSuffix));
    SetText(lb_boardingGate, Text(text::kInRepair));
    SetText(lb_checkInDesk, UIUtil::GetTimeLeftString(route->airPlaneRepairStartTick, route->airPlaneRepairSeconds));
}

void RouteListItem::ShowPlainName() {
    auto* label = Part<engine::Label>(lb_name);
    // Compares first because RefreshRepair comes through here on each update of a row that is not
    // in repair; the label is then written only when a suffix has to go.
    if (label && label->Text() != routeName_) label->SetText(routeName_);
}

void RouteListItem::OnClick() {
    // A route that is still to open, or that the company no longer has, takes no click: no
    // message, no sound and no guide report.
    if (isNewRoute_ || !ShownRoute()) return;
    ClickMessages::PostInt(kClickMessage, routeType_);
    UiHost& host = UiServices::Host();
    host.PlaySound(ClickMessages::kClickSound);
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
}

// For a new route the opening time is handled first; RefreshRepair then returns early, since
// ShowNewRoute cleared routeType_, and leaves shownCountdown_ to the opening countdown.
void RouteListItem::Update() {
    if (isNewRoute_) UpdateNewRouteTime();
    RefreshRepair();
}

void RouteListItem::UpdateNewRouteTime() {
    const model::CompanyController* controller = UiServices::Company();
    if (!controller) return;
    const model::PBViewCompany& company = controller->Company();
    // Time left is the total minus the time elapsed: 600 seconds in total and 45 elapsed leave
    // 555. The text is rewritten only when that number changes.
    const int32_t left = company.newRouteTotalSeconds - controller->ElapsedSecondsSince(company.newRouteStartTick);
    if (left == shownCountdown_) return;
    shownCountdown_ = left;
    SetText(newRouteTime, Text(text::kOpensIn) + UIUtil::GetTimeLeftString(company.newRouteStartTick, company.newRouteTotalSeconds));
}

// ---- the refresh -------------------------------------------------------------------------

const model::PBRoute* RouteListItem::ShownRoute() const {
    // Looks the route up by type on each call, so the result is current but should not be kept
    // across a wait. It is null without a controller, for a type of 0 or when the company has no
    // such route.
    const model::CompanyController* controller = UiServices::Company();
    return controller && routeType_ > 0 ? controller->FindRoute(routeType_) : nullptr;
}

// The order matters. ShowFigures comes before ShowFacilities because it empties the gate label,
// and before ShowService because that may replace the income text. What needs the controller runs
// before the first wait, and after each wait the route is fetched again since the old pointer may
// no longer be valid.
engine::Task RouteListItem::RefreshTask() {
    const model::CompanyController* controller = UiServices::Company();
    const model::PBRoute* route = ShownRoute();
    if (!controller || !route) co_return;
    if (const config::RouteConfig* config = route->GetRouteConfig()) routeName_ = config->GetName();
    SetText(lb_name, routeName_);
    SetText(lb_level, Text(text::kLevelPrefix) + std::to_string(route->level));
    ShowFigures(*route);
    const bool facilityMissing = ShowFacilities(*controller, *route);
    ShowAirplane(*route);

    co_await ShowCrewMember(true, route->GetPilot());
    // The route may be gone while an atlas loaded.
    if (!(route = ShownRoute())) co_return;
    co_await ShowCrewMember(false, route->GetAttendant());
    if (!(route = ShownRoute())) co_return;

    ShowService(*route, facilityMissing);
    Show(newRouteGroup, false);
    // Cleared only here, at the end, so the row still counts as a new route and refuses clicks
    // until the refresh has run through.
    isNewRoute_ = false;
    ShowWarning(*route, facilityMissing);
    RefreshPriceRaised();
}

void RouteListItem::ShowFigures(const model::PBRoute& route) {
    const int32_t active = route.GetActiveFlightCount();
    SetText(lb_flightCount, std::to_string(active) + std::string(kFlightSeparator) + std::to_string(config::RouteConfig::MaxFlights));
    // With no active flight the count takes the warning colour kNoFlightColor; otherwise it gets
    // the template's colour from Awake.
    SetColor(lb_flightCount, active > 0 ? flightCountColor_ : kNoFlightColor);
    SetText(lb_passengerPerDay, services::TextUtil::Format(Text(text::kPassengers), {route.todayPassengerCountLeft}));
    SetText(lb_ticketPrice, std::to_string(route.GetTicketPrice()));
    SetText(lb_boardingGate, "");
    SetText(lb_estimatedIncomePerDay, std::to_string(route.GetIncomeEstimate()) + Text(text::kPerDay));
}

// Looks for the gate and the desk assigned to this route and returns true if either is missing.
// Both are checked in any case, so both labels are written even when the first one already fails.
// ShowService and ShowWarning work from the result.
bool RouteListItem::ShowFacilities(const model::CompanyController& controller, const model::PBRoute& route) {
    bool missing = false;
    const auto showOne = [&](int32_t objectType, const Widget& label, std::string_view noneKey) {
        const model::PBContainerObject* object = controller.FindGateObject(objectType, route.type);
        if (!object) {
            SetText(label, std::string(kWarningColorTag) + Text(noneKey));
            missing = true;
            return;
        }
        // A placed object without its level record leaves the label as it was.
        if (const config::ObjectLevelConfig* level = LevelRecord(object)) SetText(label, level->GetName());
    };
    showOne(config::ids::kBoardingGate, lb_boardingGate, text::kNoGate);
    showOne(config::ids::kCheckInDesk, lb_checkInDesk, text::kNoDesk);
    return missing;
}

void RouteListItem::ShowAirplane(const model::PBRoute& route) {
    const config::ObjectLevelConfig* level = config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kAirplane, route.airplaneLevel);
    // Without a level record both the airplane's name and its picture stay as they were.
    if (!level) return;
    SetText(lb_airplane, level->GetName());
    // The level's own picture where its atlas has one; the template's airplane otherwise.
    const std::string atlas = level->GetAtlasName();
    const std::string sprite = level->GetIconName();
    if (engine::Atlases::FindSprite(atlas, sprite))
        if (auto* picture = Part<engine::Sprite>(sp_airPlane)) picture->Set(atlas, sprite);
}

// Draws one seat of the crew, the pilot's or the hostess's, and waits for the face atlas on the
// way. An empty seat finishes without waiting: the face is hidden, the placeholder shown and the
// background white. A member whose character has no record leaves the seat unchanged.
engine::Task RouteListItem::ShowCrewMember(bool pilot, const model::PBViewEmployee* member) {
    const Widget& avatar = pilot ? sp_curPilot : sp_curHostress;
    const Widget& background = pilot ? sp_curPilotBg : sp_curHostressBg;
    const Widget& placeholder = pilot ? sp_noPilot : sp_noHostress;
    const auto& stars = pilot ? curPilotStars : curHostressStars;
    if (!member) {
        if (auto* face = Part<engine::Sprite>(avatar)) face->SetSpriteName("");
        Show(avatar, false);
        Show(placeholder, true);
        SetColor(background, engine::Color::White());
        co_return;
    }
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(member->characterId);
    if (!person) co_return;
    // The face follows the mood of the company's employee of that character; without one,
    // the rested face.
    const model::CompanyController* controller = UiServices::Company();
    const model::PBViewEmployee* employee = controller ? controller->FindEmployee(member->characterId) : nullptr;
    // One above the threshold, because the face functions compare with a strict greater-than;
    // kRestedMood itself would give the weary face.
    const int32_t mood = employee ? employee->curMood : kRestedMood + 1;
    // Copied before the wait: the member's record may be gone when the atlas arrives, so nothing
    // below reads from it.
    const int32_t level = member->level;
    const std::string sprite = person->GetAvatarName() + std::string(FaceSpriteSuffix(mood));
    if (auto* face = Part<engine::Sprite>(avatar)) face->SetSpriteName(sprite);

    // Prefix and suffix name the atlas for the mood: a weary face comes from ui_avatars_2, where
    // the sprite is the avatar name followed by _weary.
    const engine::Atlas* atlas = co_await UiServices::Host().LoadAtlas(std::string(kAvatarAtlasPrefix) + std::string(FaceAtlasSuffix(mood)));
    if (auto* face = Part<engine::Sprite>(avatar)) {
        if (atlas) face->SetAtlasName(atlas->Name());
        // Without the person's picture the row shows the job's figure instead of a hole.
        if (!face->GetSpriteData())
            face->Set(engine::art::kCharacterAtlas, pilot ? engine::art::kPilot : engine::art::kAttendant);
    }
    SetColor(background, person->GetQualityColor());
    // The face appears only after atlas and fallback are settled, so a seat that was empty keeps
    // its placeholder while the atlas loads.
    Show(avatar, true);
    Show(placeholder, false);
    for (int i = 0; i < kStarCount; ++i) Show(stars[static_cast<size_t>(i)], i < level);
}

// A missing gate or desk means the route earns nothing: satisfaction and safety show 0 and the
// no-income text replaces the estimate ShowFigures wrote earlier.
void RouteListItem::ShowService(const model::PBRoute& route, bool facilityMissing) {
    int32_t satisfaction = route.GetServiceScore();
    if (facilityMissing) {
        satisfaction = 0;
        SetText(lb_estimatedIncomePerDay, Text(text::kNoIncome));
    }
    SetText(lb_satisfication, std::to_string(satisfaction));
    SetFill(sp_satisfication, 1);
    // Capped at 100 so that the bar cannot exceed full: a rating of 130 shows 100 and fills 1.0,
    // while 85 fills 0.85.
    const int32_t safety = facilityMissing ? 0 : std::min(100, route.GetSafetyRating());
    SetText(lb_safety, std::to_string(safety));
    SetFill(sp_safety, static_cast<float>(safety) * 0.01f);
}

// Hides the warning first, so one from an earlier refresh goes away when its cause is gone. Both
// warnings share one label and the crew check comes last, so a crew in need of rest replaces the
// text about too few flights.
void RouteListItem::ShowWarning(const model::PBRoute& route, bool facilityMissing) {
    Show(notEnoughFlight, false);
    const int32_t activeSeats = route.GetDailyCapacity();
    // Capacity equal to demand is enough: 200 seats for 200 passengers raise no warning. With a
    // facility missing this check is skipped, as the gate or desk label already tells the problem.
    if (activeSeats < route.GetDailyPassengerDemand() && !facilityMissing) {
        Show(notEnoughFlight, true);
        SetText(lb_notEnoughFlight, Text(text::kTooFewFlights));
    }
    if (route.GetPilot() && route.GetAttendant() && CrewNeedsRest(route)) {
        Show(notEnoughFlight, true);
        SetText(lb_notEnoughFlight, Text(text::kCrewNeedsRest));
    }
}

// ---- faces and rest ----------------------------------------------------------------------

std::string_view RouteListItem::FaceSpriteSuffix(int32_t mood) {
    // Both thresholds are exclusive: a mood of exactly kRestedMood is weary and one of exactly
    // kWearyMood is tired.
    return mood > kRestedMood ? kRestedSprite : mood > kWearyMood ? kWearySprite : kTiredSprite;
}

std::string_view RouteListItem::FaceAtlasSuffix(int32_t mood) {
    return mood > kRestedMood ? kRestedAtlas : mood > kWearyMood ? kWearyAtlas : kTiredAtlas;
}

// A low mood alone is not enough: if both members are above kWearyMood the answer is no, and
// otherwise it is yes only when the route is not safe. With a member missing, safety alone
// decides, so ShowWarning first checks that both are there.
bool RouteListItem::CrewNeedsRest(const model::PBRoute& route) {
    const model::PBViewEmployee* pilot = route.GetPilot();
    const model::PBViewEmployee* attendant = route.GetAttendant();
    if (pilot && attendant && pilot->curMood > kWearyMood && attendant->curMood > kWearyMood) return false;
    return !route.IsSafe();
}

}  // namespace ui
