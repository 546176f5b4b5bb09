// The route detail frame's upgrades (paid, or free for an advert), recruiting into the
// shown crew, the screens it opens (city board, staff detail), the popups and the
// explanations of safety, weather and location.

#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/routes/RouteDetailCalls.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailText.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

using services::TextUtil;
namespace text = detail_text;
namespace view = detail_view;
using detail_text::Save;

namespace {
// The recruit options run from 0 to this value, so TryRecruitMsg takes 0, 1 and 2 and drops -1 or
// 3.
constexpr int32_t kLastRecruitOption = 2;
}  // namespace

// ---- screens opened from here -------------------------------------------------------------

void RouteDetailFrame::CheckCityDetailMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBRoute* route = Route();
    const config::RouteConfig* config = route ? route->GetRouteConfig() : nullptr;
    ui::GuiManager* gui = Manager();
    if (!config || !gui) return;
    // The city and route type are stored before OpenFrame, so they are already in place when the
    // city board comes up.
    cityBoardCityId = config->cityId;
    cityBoardRouteType = routeType;
    // GetFrame can give null, and then there are no depths to restore; the board is still opened
    // below.
    if (ui::UiFrame* board = gui->GetFrame(ui::FrameIdTable::CityBoard)) board->RestorePanelDepths();
    gui->OpenFrame(ui::FrameIdTable::CityBoard);
}

void RouteDetailFrame::DetailStaffMsg(const ui::GuiMessage&) {
    // Only the two crew children have somebody sitting in a slot, so for any other selected child
    // the request is dropped.
    if (!isActive || (selectedChild != config::ids::kPilots && selectedChild != config::ids::kAttendants)) return;
    const model::PBRoute* route = Route();
    const model::PBViewEmployee* occupant = route ? SlotOccupant(*route, PilotJob()) : nullptr;
    ui::GuiManager* gui = Manager();
    // An occupant whose characterId is 0 or less counts as nobody, and StaffDetail is not opened
    // for them.
    if (!occupant || occupant->characterId <= 0 || !gui) return;
    staffDetailCharacterId = occupant->characterId;
    gui->OpenFrame(ui::FrameIdTable::StaffDetail);
}

void RouteDetailFrame::ClickRouteDetailInfoMsg(const ui::GuiMessage&) {
    if (isActive) ui::UIUtil::ShowNPCDialog(kRouteInfoScenario, 0, {}, 0, true);
}

// ---- upgrades -----------------------------------------------------------------------------

void RouteDetailFrame::UpgradeConfigChildObjMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    // A refusal was told already (level toast or the cash shortage reaction).
    if (!controller || !route || !controller->UpgradeRoutePart(*route, selectedChild, 0, true)) return;
    // Reached only when the controller reported success, so the toast, the redraw and the save
    // never follow a refused upgrade.
    AfterChildUpgraded();
}

void RouteDetailFrame::UpgradeConfigChildObjFreeMsg(const ui::GuiMessage&) {
    // Starting the ad upgrades nothing. FreeUpgradeAdDone makes the upgrade, and it reads the
    // route and the selected child at that later moment.
    if (isActive) net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kRouteDetail);
}

void RouteDetailFrame::FreeUpgradeAdDone() {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    // The order of the tests matters: the free upgrade is tried only with both pointers present,
    // and AfterChildUpgraded runs only if it went through.
    if (controller && route && controller->FreeUpgradeRoutePart(*route, selectedChild)) AfterChildUpgraded();
    // Once watched, the offer is gone for now whatever came of it.
    ToView(view::kHideFreeUpgradeBtn);
}

// The common end of the paid and the free upgrade. The controller must have raised the level on
// the route before this runs, because the view's OnChildUpgraded reads the new level back from the
// route and Save writes it out.
void RouteDetailFrame::AfterChildUpgraded() {
    ui::UIUtil::ShowToast(Text(text::kUpgradeDone));
    ToView(view::kOnChildUpgraded, selectedChild);
    Save();
}

// ---- popups -------------------------------------------------------------------------------

void RouteDetailFrame::ClickItemObjMsg(const ui::GuiMessage&) { ToView(view::kShowItemDetail, false); }

// The flag selects the level that ShowItemDetail presents: false means the current one, true the
// one above. With a child at level 3, ClickItemObjMsg shows level 3 and this handler level 4.
void RouteDetailFrame::ClickNextItemObjMsg(const ui::GuiMessage&) { ToView(view::kShowItemDetail, true); }

void RouteDetailFrame::CloseItemObjMsg(const ui::GuiMessage&) { ToView(view::kHideItemDetail); }

void RouteDetailFrame::ClickMainParameterMsg(const ui::GuiMessage& message) {
    // The number is passed on unchecked; the view uses it as the end of a text key and copes with
    // numbers that have no popup position.
    ToView(view::kShowExplain, NumberOf(message));
}

// ---- recruiting ---------------------------------------------------------------------------

void RouteDetailFrame::TrainStaffMsg(const ui::GuiMessage&) {}

// The first of two steps when the company has more than kRecruitOptionRoutes routes: the options
// are shown and the answer arrives in TryRecruitMsg. With fewer routes, or exactly that many, the
// draw starts here at once.
void RouteDetailFrame::TryRecruitStaffMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // Enough routes: the player picks the option (cash or diamonds) first.
    if (controller->Company().allRoutes.size() > kRecruitOptionRoutes) {
        ToView(view::kShowRecruitOption);
        return;
    }
    // Set explicitly, since the field may still hold the option of an earlier draw and
    // StartRouteRecruit passes on whatever it finds there.
    recruitOption = 0;
    StartRouteRecruit();
}

void RouteDetailFrame::TryRecruitMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t option = NumberOf(message);
    // The number comes from the message, so it is checked before it is stored; a rejected one
    // leaves the previous option in place.
    if (option < 0 || option > kLastRecruitOption) return;
    recruitOption = option;
    StartRouteRecruit();
}

void RouteDetailFrame::StartRouteRecruit() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // The job follows the selected child. With a child that is neither pilots nor attendants,
    // recruitJob keeps its earlier value.
    if (selectedChild == config::ids::kPilots) recruitJob = model::PBViewEmployee::kPilot;
    else if (selectedChild == config::ids::kAttendants) recruitJob = model::PBViewEmployee::kAttendant;
    // Asked before Recruit, which takes the payment, so the player pays nothing when there is
    // nobody left to draw for this job and option.
    if (!controller->HasUnhiredCharacters(recruitJob, recruitOption)) {
        model::CompanyServices::Ui().ShowNpcDialog(Text(text::kNobodyLeft), {});
        return;
    }
    // Pays and counts the draw; the view picks the person shown when its progress ends.
    if (!controller->Recruit(recruitJob, recruitOption, false, true)) return;
    ToView(view::kShowRecruitProgress);
}

void RouteDetailFrame::CloseRecruitMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // With the candidate at 0, a hire message that still arrives is ignored, because HireStaffMsg
    // wants a value above 0.
    recruitCandidate = 0;
    ToView(view::kCloseRecruit);
}

void RouteDetailFrame::HireStaffMsg(const ui::GuiMessage&) {
    if (!isActive || recruitCandidate <= 0) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    // The candidate is copied and the field cleared before the hiring starts. A second press of
    // the button then finds 0 and returns instead of hiring or compensating again.
    const int32_t candidate = recruitCandidate;
    recruitCandidate = 0;
    // Hired meanwhile (or a draw of someone employed): compensated, never hired twice.
    if (controller->IsCharacterEmployed(candidate)) {
        // The compensation is worked out from the option and job stored when the draw was started,
        // so both fields must stay untouched until the player has decided.
        controller->CompensateDuplicateHire(recruitOption, recruitJob);
        ToView(view::kCloseRecruit);
        return;
    }
    if (!controller->HireEmployee(candidate)) return;
    // Looked up after HireEmployee, as the employee record is wanted here for the greeting at the
    // end.
    model::PBViewEmployee* employee = controller->FindEmployee(candidate);
    if (!employee) return;
    // Into the shown slot at once, even when the crew is flying; someone sitting there is
    // taken off first rather than left on the route without a slot.
    PutIntoSlot(recruitJob == model::PBViewEmployee::kPilot, candidate, true);
    // Saved after the slot is filled, so the stored record holds the hiring and the place on the
    // route together.
    Save();
    ui::UIUtil::ShowToast(Text(text::kHired));
    ToView(view::kCloseRecruit);
    ToView(view::kRefreshRecruitPrice);
    ToView(view::kRefreshSelectedCrew);
    ToView(view::kRefreshNoCrewWarning);
    // The same route threshold as in TryRecruitStaffMsg: a player who recruits through the options
    // gets them back for the next draw. It has to follow kCloseRecruit.
    if (controller->Company().allRoutes.size() > kRecruitOptionRoutes) ToView(view::kShowRecruitOption);
    ui::UiServices::Host().PlaySound(text::kHireSound);
    GreetNewEmployee(*employee);
}

void RouteDetailFrame::GreetNewEmployee(const model::PBViewEmployee& employee) const {
    // Without a people record for the employee the greeting is left out; the hiring itself is
    // already complete.
    if (employee.GetPeopleConfig()) ui::UIUtil::ShowHiredLine(employee.characterId);
}

// ---- explanations -------------------------------------------------------------------------

int32_t RouteDetailFrame::WeatherRisk(int32_t weatherCode) { return config::WeatherTable::GetWeatherPenalty(weatherCode); }

int32_t RouteDetailFrame::AirplaneRisk(const model::PBRoute& route) {
    const config::ObjectLevelConfig* level =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kAirplane, route.airplaneLevel);
    // A level without a row in the configuration adds no risk and counts as 0.
    return level ? level->attr4Value : 0;
}

void RouteDetailFrame::ClickEffectExplainMsg(const ui::GuiMessage&) {
    // The view shows the explain widget only while the pilots are selected, and this test keeps
    // the same rule for the message.
    if (!isActive || selectedChild != config::ids::kPilots) return;
    const model::PBRoute* route = Route();
    // The flag true asks for the pilot's slot. With nobody in it there is no flying power to put
    // into the text, so no dialog opens.
    const model::PBViewEmployee* pilot = route ? SlotOccupant(*route, true) : nullptr;
    if (!pilot) return;
    // The safety figure itself counts the pilot on duty.
    const std::string line = TextUtil::Format(Text(text::kSafetyExplain),
                                              {WeatherRisk(route->cityWeather), AirplaneRisk(*route),
                                               pilot->GetFlyingPower(), route->GetSafetyRating()});
    model::CompanyServices::Ui().ShowNpcDialog(line, {});
}

void RouteDetailFrame::ClickWeatherMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBRoute* route = Route();
    if (!route) return;
    // The city may be missing here: the text then gets an empty name and the weather is still
    // explained. ClickLocationMsg needs the city for its key and returns without one.
    const config::CityConfig* city = route->GetDestinationCity();
    const int32_t weather = route->cityWeather;
    const std::string line = TextUtil::Format(Text(text::kWeatherExplain),
                                              {city ? city->GetName() : std::string(),
                                               config::WeatherTable::GetWeatherName(weather), WeatherRisk(weather)});
    model::CompanyServices::Ui().ShowNpcDialog(line, {});
}

void RouteDetailFrame::ClickLocationMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBRoute* route = Route();
    const config::CityConfig* city = route ? route->GetDestinationCity() : nullptr;
    if (!city) return;
    // The text key is put together from the prefix and the index: a city with locationIndex 3
    // looks up "routes.detail.location.3".
    model::CompanyServices::Ui().ShowNpcDialog(Text(std::string(text::kLocationPrefix) + std::to_string(city->locationIndex)), {});
}

}  // namespace routes
