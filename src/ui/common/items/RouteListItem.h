#pragma once
// One row of the route list. For an owned route: its name and level, the active flights
// out of the maximum, the passengers still to come today, the ticket price and the
// estimated daily income, its boarding gate and check-in desk, the airplane, the current
// pilot and attendant with their stars, satisfaction and safety, a warning line and the
// price-raise sign; while its airplane is in repair, the repair countdown. For the route
// being opened: its name and the countdown to its opening. A click on an owned route's
// row posts ClickRouteMsg with the route's type; the frame that handles it acts.
//
// Widgets are named in the template ("widgets": field name -> child path; the lists
// "curPilotStars", "curHostressStars" and "localizedLabels").

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace model {
class CompanyController;
class PBRoute;
class PBViewEmployee;
}  // namespace model

namespace ui {

class RouteListItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteListItem";
    static constexpr std::string_view kClickMessage = "ClickRouteMsg";
    static constexpr int kStarCount = 6;
    static constexpr engine::Color kNoFlightColor{1, 0, 0, 1};
    // The mood bands of an avatar's face: above this mood the rested face, above the
    // second the weary one, else the tired one.
    static constexpr int32_t kRestedMood = 7;
    static constexpr int32_t kWearyMood = 1;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget sp_airPlane, sp_curPilot, sp_curPilotBg, sp_curHostress, sp_curHostressBg, sp_noPilot, sp_noHostress;
    std::array<Widget, kStarCount> curPilotStars, curHostressStars;
    Widget lb_airplane, lb_name, lb_level, lb_flightCount, lb_passengerPerDay, lb_ticketPrice,
        lb_estimatedIncomePerDay, lb_boardingGate, lb_checkInDesk;
    Widget flightGrid, routeDetailGroup, newRouteTime, newRouteGroup;
    Widget sp_satisfication, lb_satisfication, sp_safety, lb_safety, notEnoughFlight, lb_notEnoughFlight, sp_priceRaised;
    std::vector<Widget> lb_localizations;
    // The row template of the flight rows (not used by this row itself).
    std::string flightPrefab;

    // Shows the route when its type has a route configuration; otherwise does nothing.
    void Init(const model::PBRoute& route);
    // Fills the row for its route; runs across frames while avatar atlases load.
    void Refresh();
    // Turns the row into the row of the route being opened (nothing for an unknown id).
    void ShowNewRoute(int32_t routeId);
    // The sign shows exactly while a ticket-price raise runs.
    void RefreshPriceRaised();
    // While the route's airplane is in repair: the repair view; otherwise the plain name.
    void RefreshRepair();
    void OnClick();

    // The route type shown (0 for none), whether this is the opening row and its id.
    int32_t RouteType() const { return routeType_; }
    bool IsNewRoute() const { return isNewRoute_; }
    int32_t NewRouteId() const { return newRouteId_; }

    // The face of an avatar for a mood: the sprite suffix and the atlas suffix.
    static std::string_view FaceSpriteSuffix(int32_t mood);
    static std::string_view FaceAtlasSuffix(int32_t mood);
    // The route's crew needs rest: one of pilot and attendant is tired, and the route is
    // not safe.
    static bool CrewNeedsRest(const model::PBRoute& route);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task RefreshTask();
    // The avatar, its background, the placeholder and the stars of the pilot (true) or
    // of the attendant.
    engine::Task ShowCrewMember(bool pilot, const model::PBViewEmployee* member);
    void ShowFigures(const model::PBRoute& route);
    bool ShowFacilities(const model::CompanyController& controller, const model::PBRoute& route);
    void ShowAirplane(const model::PBRoute& route);
    void ShowService(const model::PBRoute& route, bool facilityMissing);
    void ShowWarning(const model::PBRoute& route, bool facilityMissing);
    void UpdateNewRouteTime();
    const model::PBRoute* ShownRoute() const;
    void ShowPlainName();

    std::vector<std::string> pilotStarPaths_, hostessStarPaths_, labelPaths_;

    int32_t routeType_ = 0;
    std::string routeName_;
    // The seconds the repair or opening countdown shows; -1 when none is shown, so that
    // the per-frame step formats a text only when it changes.
    int32_t shownCountdown_ = -1;
    bool isNewRoute_ = false;
    int32_t newRouteId_ = 0;
    engine::Color flightCountColor_ = engine::Color::White();
};

}  // namespace ui
