#pragma once
// The route detail (frame 25): one owned route, run from here. The player adds flights
// and switches them on and off, upgrades the route's children (with cash, or once a day
// for an advert), fills the two crews, recruits into them, loads food and reads the
// explanations. Crew picks always go through the one assign path: the slot's occupant is
// taken off first, and a flying crew's change is queued for later. The frame drives its
// view only by calls by name on its root (RouteDetailCalls.h).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/FixedIds.h"
#include "ui/common/ScreenLinks.h"
#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
class PBRoute;
class PBViewEmployee;
}  // namespace model

namespace routes {

class RouteDetailFrame : public ui::UiFrame {
public:
    static constexpr int32_t kMaxFlights = 5;
    // The crew choice list's empty entry.
    static constexpr int32_t kEmptyChoice = -1;
    // Above this many owned routes the recruit button opens the option panel.
    static constexpr size_t kRecruitOptionRoutes = 3;
    // How far the frame's panels go up when it opens over the city board.
    static constexpr int kOverCityBoardDepth = 10;
    // The story dialogue that explains the route screen.
    static constexpr int32_t kRouteInfoScenario = 1102;

    static RouteDetailFrame* Instance();

    // What the city board and the staff detail are to show when this frame opens them:
    // those screens take these when they open.
    // (The city board's two are the shared ones it reads.)
    static inline int32_t& cityBoardCityId = ui::ScreenLinks::cityBoardCityId;
    static inline int32_t& cityBoardRouteType = ui::ScreenLinks::cityBoardRouteType;
    static inline int32_t staffDetailCharacterId = 0;

    explicit RouteDetailFrame(int32_t frameId);
    ~RouteDetailFrame() override;

    void Active() override;
    void DeActive() override;
    // Raises the frame over the city board when that is open and this frame still sits
    // at its template's depth.
    void OnActivated() override;
    // The root has been made: raised over the city board when that is open.
    void OnLoaded();
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // ---- operations other screens call (nothing while the frame is closed) ----
    // The staff detail closed: the crew page is drawn again.
    void RefreshSelectedCrew();
    // The kitchen changed foods: the food slots and the price lines are drawn again.
    void RefreshSelectedFood();
    // The reward of the free-upgrade advert.
    void FreeUpgradeAdDone();

    // ---- events while the frame is open ----
    void OnCashChange();
    void OnFlightStatusChanged();
    void OnFoodStorageChanged();

    // The risk a weather code adds to a flight: 0 below code 11, else (code mod 10) x 3.
    static int32_t WeatherRisk(int32_t weatherCode);
    // The risk of the route's airplane level.
    static int32_t AirplaneRisk(const model::PBRoute& route);

    // The crew choice list of the shown job: employees not on this route and with no
    // queued crew change, those on no route first, then higher quality, then higher
    // level. The list ends with the empty choice, which is not in this result.
    std::vector<int32_t> CrewChoices() const;

    // With the shown slot of the shown job empty while the other crew holds that job's
    // person and lacks the other job (which this crew holds), asks to move that person
    // over; true when the question was asked.
    bool OfferCrewSwap();
    void SwapCrewConfirmed();

    // A pick of the staff list: into the first crew's slot of the shown job.
    void AssignCrewFromList(int32_t characterId);

    // ---- fields ----
    // The config id of the route shown (kept by id: routes are owned by the company).
    int32_t routeType = 0;
    int32_t selectedChild = 0;
    int32_t chosenCrew = 0;
    int32_t crewSlot = 0;
    std::vector<bool> pendingFlightFlags;
    // The food slot being filled (1-based) and the food picked for it (0 none).
    int32_t foodSlot = 0;
    int32_t chosenFood = 0;
    // The recruit in progress: job (0 pilot, 1 attendant), option (0 cash, 1 and 2
    // diamonds) and the candidate on show (0 none).
    int32_t recruitJob = 0;
    int32_t recruitOption = 0;
    int32_t recruitCandidate = 0;
    // The swap on offer: the target crew (0 or 1), its job's child and the person moved.
    int32_t swapSlot = -1;
    int32_t swapJob = 0;
    int32_t swapEmployee = 0;
    // The adjust panel is open.
    bool adjustPanelOpen = false;

    model::PBRoute* Route() const;
    // The subscriptions of the shown route (its enabled flights' status and the
    // company's cash), and of the food storage while the food choice list is open.
    void WatchRoute();
    void UnwatchRoute();
    void WatchFoodStorage();
    void UnwatchFoodStorage();
    // The repair speed-up dialog when this route's airplane is the one in repair.
    void OfferRepairSpeedUp();
    // Starts a recruit draw of the shown job with `recruitOption`; the view then shows
    // the progress and the candidate.
    void StartRouteRecruit();

private:
    void CloseMsg(const ui::GuiMessage& message);
    void AddNewFlightMsg(const ui::GuiMessage& message);
    void ClickFlightMsg(const ui::GuiMessage& message);
    void CheckCityDetailMsg(const ui::GuiMessage& message);
    void SelectConfigChildMsg(const ui::GuiMessage& message);
    void UpgradeConfigChildObjMsg(const ui::GuiMessage& message);
    void UpgradeConfigChildObjFreeMsg(const ui::GuiMessage& message);
    void TrainStaffMsg(const ui::GuiMessage& message);
    void DetailStaffMsg(const ui::GuiMessage& message);
    void ClickItemObjMsg(const ui::GuiMessage& message);
    void ClickNextItemObjMsg(const ui::GuiMessage& message);
    void CloseItemObjMsg(const ui::GuiMessage& message);
    void ClickMainParameterMsg(const ui::GuiMessage& message);
    void ClickRouteDetailInfoMsg(const ui::GuiMessage& message);
    void TryRecruitStaffMsg(const ui::GuiMessage& message);
    void TryRecruitMsg(const ui::GuiMessage& message);
    void TryAssiginStaffMsg(const ui::GuiMessage& message);
    void ClickEffectExplainMsg(const ui::GuiMessage& message);
    void ClickWeatherMsg(const ui::GuiMessage& message);
    void ClickLocationMsg(const ui::GuiMessage& message);
    void AdjustFlightsMsg(const ui::GuiMessage& message);
    void CloseAdjustFlightsMsg(const ui::GuiMessage& message);
    void ConfirmAdjustFlightsMsg(const ui::GuiMessage& message);
    void EnableFlightMsg(const ui::GuiMessage& message);
    void SwitchCrewTabMsg(const ui::GuiMessage& message);
    void ChooseCrewMsg(const ui::GuiMessage& message);
    void CancelChooseCrewMsg(const ui::GuiMessage& message);
    void ConfirmChooseCrewMsg(const ui::GuiMessage& message);
    void HireStaffMsg(const ui::GuiMessage& message);
    void PrevRouteMsg(const ui::GuiMessage& message);
    void NextRouteMsg(const ui::GuiMessage& message);
    // Shows the owned route `step` places away (wrapping); nothing when it is the same.
    void BrowseRoute(int step);
    void ClickFoodSlotMsg(const ui::GuiMessage& message);
    void ChooseFoodMsg(const ui::GuiMessage& message);
    void CancelChooseFoodMsg(const ui::GuiMessage& message);
    void ConfirmChooseFoodMsg(const ui::GuiMessage& message);
    void CloseRecruitMsg(const ui::GuiMessage& message);

    // Fills slot `crewSlot` of the shown job with `chosenCrew` (or empties it).
    void AssignChosenCrew();
    // Puts the employee (none: nobody) into slot `crewSlot` of the job: an occupant is
    // taken off first, and when the occupant is flying both changes are queued unless
    // `atOnce` (a pick from the staff list, a hire).
    void PutIntoSlot(bool pilots, int32_t characterId, bool atOnce = false);
    bool PilotJob() const { return selectedChild == config::ids::kPilots; }
    model::PBViewEmployee* SlotOccupant(const model::PBRoute& route, bool pilots) const;
    void Assign(model::CompanyController& controller, model::PBViewEmployee& employee, model::PBRoute* route,
                bool queued, bool pilots, bool atOnce = false) const;
    // A call on the view while the frame is open. A closed frame draws nothing: a call
    // by name would make and show its view (dialog answers and other screens may come
    // after it closed).
    void ToView(std::string_view call, const engine::MessageArg& arg = {});
    // The upgrade of the selected child went through: toast, view, save.
    void AfterChildUpgraded();
    // Draws this frame over the city board when that is open.
    void RaiseOverCityBoard();
    // Removes the route's subscriptions (the list is not told).
    void DropRouteSubscriptions();
    void GreetNewEmployee(const model::PBViewEmployee& employee) const;

    // The route whose flights are watched (0 none). Subscriptions are removed from the
    // records the controller holds now: records replaced meanwhile took theirs along.
    int32_t watchedRouteType_ = 0;
    bool foodWatched_ = false;
};

}  // namespace routes
