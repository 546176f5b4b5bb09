#pragma once
// The route detail (frame 25): one owned route, run from here. The player adds flights
// and switches them on and off, picks the child shown (airplane, seats, pilots,
// attendants, food, entertainment) and fills the two crews. Crew picks always go through
// the one assign path: the slot's occupant is taken off first, and a flying crew's change
// is queued for later.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
class PBRoute;
class PBViewEmployee;
}  // namespace model

namespace routes {

class RouteDetailFrame : public ui::UiFrame {
public:
    static constexpr int32_t kAirplaneChild = 12001;
    static constexpr int32_t kSeatsChild = 12002;
    static constexpr int32_t kPilotsChild = 12003;
    static constexpr int32_t kAttendantsChild = 12004;
    static constexpr int32_t kFoodChild = 12005;
    static constexpr int32_t kEntertainmentChild = 12006;
    static constexpr int32_t kMaxFlights = 5;
    // The crew choice list's empty entry.
    static constexpr int32_t kEmptyChoice = -1;

    static RouteDetailFrame* Instance();

    explicit RouteDetailFrame(int32_t frameId);
    ~RouteDetailFrame() override;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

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

private:
    void CloseMsg(const ui::GuiMessage& message);
    void AddNewFlightMsg(const ui::GuiMessage& message);
    void SelectConfigChildMsg(const ui::GuiMessage& message);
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
    bool PilotJob() const { return selectedChild == kPilotsChild; }
    model::PBViewEmployee* SlotOccupant(const model::PBRoute& route) const;
    void Assign(model::CompanyController& controller, model::PBViewEmployee& employee, model::PBRoute* route,
                bool queued) const;
};

}  // namespace routes
