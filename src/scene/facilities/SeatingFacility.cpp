/*
 * Serves several passengers at once, each at a seat with its own clock and progress bar. An
 * upgrade sets the number of tables, ReadTableCount turns that into usable seats, and
 * FreeQueueIndex offers no seat beyond them. A reserved seat waits for its passenger;
 * OnArrivedAtQueue seats the passenger and starts the clock, and ServiceStep ends the service and
 * frees the seat. Seats, occupied flags, holders and bars share one index, so their order must
 * stay the same. Two helpers, for taps and for the tutorial guide, stand outside the class.
 */
#include "scene/facilities/SeatingFacility.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/ModelServices.h"
#include "model/records/PBContainerObject.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"
#include "scene/SceneNames.h"
#include "scene/SceneWidgets.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/FacilityFields.h"
#include "scene/passengers/PassengerNames.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/BusyOverlay.h"

namespace scene {
namespace {

namespace ff = facility_fields;
namespace pn = passenger_names;

// Gives null past the end of the list as well as for an empty reference, so approach points, bars
// and tables may be fewer than the seats or the table count.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// ---- shared by the seat kinds -------------------------------------------------------------

bool AcceptSeatingTap() {
    // A tap that comes right after a click on the interface, or while clicks are not answered, is
    // dropped without a log line.
    if (SceneContext::RecentUiClick() || !SceneContext::CanResponseClick()) return false;
    if (SceneContext::PointerOverUi()) {
        if (engine::GameObject* hovered = engine::UiEventSystem::HoveredObject())
            engine::Log::Info(std::string(pn::kTapOverUiLog) + hovered->Name());
        return false;
    }
    // Taps count from any company level other than 1.
    return SceneContext::CompanyLevel() != 1;
}

// Acts only for the passenger the camera is tracing and only while the guide is pending, so other
// arrivals pass without effect. The camera stops following before the dialog opens.
void TellGuideAboutSeat(const MovingChar& passenger, int32_t guideId) {
    if (!passenger.bCamTraceTarget || !SceneContext::IsGuidePending(guideId)) return;
    if (auto* controller = CameraRig::Shared().AirportController()) controller->StopFollow();
    // The guide that watches the first passenger is done when the player has read its line.
    // The follow that hid the HUD's buttons ends here: they come back with the guide's end.
    ui::BusyOverlay::ShowNPCDialog(SceneContext::Text(pn::kTutorialSeatDialog), SeatingFacility::kGuideSpeaker,
                                   [guideId] {
                                       // The guide id is captured by value because the callback
                                       // can run after this function has returned.
                                       SceneContext::CompleteGuide(guideId);
                                       if (model::IModelUi* hud = ui::UiServices::HudParts()) hud->ShowHudButtons();
                                   },
                                   0, false);
}

// ---- set-up -----------------------------------------------------------------------------

void SeatingFacility::Configure(const engine::Json& fields) {
    Facility::Configure(fields);
    countEffectType = engine::json::GetInt(fields, "countEffectType", countEffectType);
    pbarOffsetY = engine::json::GetFloat(fields, "pbarOffsetY", pbarOffsetY);
    sitPlaceSuiteCaseLeft = ff::Flags(fields, "suitcaseLeft");
    // Child paths wait here until ResolveSeats; the flags and numbers above need no objects and
    // are read at once.
    seatFields_ = fields;
}

void SeatingFacility::Awake() {
    Facility::Awake();
    ResolveSeats();
}

// Does its work once per Configure, as the cleared seatFields_ turns later calls into no-ops.
// Running it again in full would drop the passengers held in the seats.
void SeatingFacility::ResolveSeats() {
    if (seatFields_.is_null()) return;
    engine::GameObject& self = gameObject();
    sitPlaces = ff::Children(self, seatFields_, "seats");
    entrance2SitPlances = ff::Children(self, seatFields_, "seatEntrances");
    tables = ff::Children(self, seatFields_, "tables");
    seatFields_ = nullptr;
    sitPlaceOccupied.assign(sitPlaces.size(), false);
    peoplesInService.assign(sitPlaces.size(), engine::Ref<MovingChar>());
}

// The seats must be resolved first, since the loop below makes the bars from them.
void SeatingFacility::InitFacility() {
    ResolveSeats();
    Facility::InitFacility();
    const bool haveBars = engine::Templates::Exists(names::kProgressBarTemplate);
    seatProgressBars.clear();
    for (const auto& seat : sitPlaces) {
        WorldProgressBar* bar = nullptr;
        if (haveBars && seat) {
            const engine::Vec3 at = seat->transform().Position() + engine::Vec3{0, pbarOffsetY, 0};
            if (engine::GameObject* made = engine::Templates::Instantiate(names::kProgressBarTemplate)) {
                made->transform().SetPosition(at);
                made->transform().SetParent(&transform(), true);
                bar = made->GetOrAddComponent<WorldProgressBar>();
                // The bar stays hidden until a passenger arrives at this seat.
                made->SetActive(false);
            }
        }
        // A null entry is added when no bar could be made, so that bar 3 still belongs to seat 3.
        seatProgressBars.emplace_back(bar);
    }
    // A locked facility stops here, with its table count unread and its tables not switched on.
    if (bLocked) return;
    ReadTableCount();
    ShowTables(false);
}

// Takes the count from the first child whose level row has attr1Kind equal to countEffectType;
// later matches are ignored. A value of 3 gives three tables and 3 * kSeatsPerTable seats. Without
// a container or a matching child both counts become 0, and FreeQueueIndex then offers nothing.
void SeatingFacility::ReadTableCount() {
    tableCount = 0;
    if (container) {
        const config::ConfigDatabase& db = SceneContext::Config();
        for (const auto& [type, level] : container->children) {
            const config::ObjectLevelConfig* row = db.GetObjectLevel(type, level);
            if (!row || row->attr1Kind != countEffectType) continue;
            tableCount = static_cast<int32_t>(row->attr1Value);
            break;
        }
    }
    seatCount = kSeatsPerTable * tableCount;
}

// Only switches tables on; a lower count does not hide those already shown. It uses the tableCount
// last read, so ReadTableCount has to run before it.
void SeatingFacility::ShowTables(bool withEffect) {
    ResolveSeats();
    // The count comes from configuration and may exceed the tables the template has: a count of 5
    // with 4 tables shows 4.
    const int32_t shown = std::min<int32_t>(tableCount, static_cast<int32_t>(tables.size()));
    for (int32_t i = 0; i < shown; ++i)
        if (engine::GameObject* table = tables[static_cast<size_t>(i)].Get()) table->SetActive(true);
    // The effect plays at the last counted table, index 3 for a count of 4. If the template has no
    // such table, none plays.
    if (withEffect && tableCount >= 1)
        if (engine::GameObject* table = At(tables, static_cast<size_t>(tableCount - 1)))
            PlayNewChildEffect(table->transform().Position());
    // The path graph refresh is requested on every call, even if no table changed.
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RequestAStarGraphRefresh();
}

void SeatingFacility::ApplyUpgrades() {
    Facility::ApplyUpgrades();
    // Rereads only the counts; showing the tables is left to ShowTables.
    if (!bLocked) ReadTableCount();
}

void SeatingFacility::ShowUpgradeChild(int32_t childType, int32_t level, bool withEffect) {
    Facility::ShowUpgradeChild(childType, level, withEffect);
    // The table count is not reread here, so what appears depends on the last ReadTableCount.
    ShowTables(withEffect);
}

bool SeatingFacility::SeatEntrancePoint(engine::Vec3& position) const {
    const engine::GameObject* entrance = At(entrance2SitPlances, 0);
    if (!entrance) return false;
    position = entrance->transform().Position();
    return true;
}

// ---- seats ---------------------------------------------------------------------------------

int32_t SeatingFacility::FreeQueueIndex(const MovingChar* passenger) const {
    (void)passenger;
    if (seatCount <= 0) return -1;
    // Both limits matter: with a seatCount of 8 and 6 seat objects, indexes 0 to 5 are searched;
    // with a seatCount of 4, only 0 to 3.
    const int32_t usable = std::min<int32_t>(seatCount, static_cast<int32_t>(sitPlaceOccupied.size()));
    for (int32_t i = 0; i < usable; ++i)
        if (!sitPlaceOccupied[static_cast<size_t>(i)]) return i;
    return -1;
}

// Checks the index against the seat objects and not against seatCount or the occupied flag; those
// limits are kept by FreeQueueIndex. The seat is held from now on, while the passenger is still
// walking, and stays held even when null is returned for want of an approach point.
engine::GameObject* SeatingFacility::ReserveQueueSlot(int32_t index, MovingChar* passenger) {
    ResolveSeats();
    if (index < 0 || static_cast<size_t>(index) >= sitPlaces.size()) return nullptr;
    const auto seat = static_cast<size_t>(index);
    sitPlaceOccupied[seat] = true;
    peoplesInService[seat] = passenger;
    return At(entrance2SitPlances, seat);
}

int32_t SeatingFacility::SeatOf(const MovingChar* passenger) const {
    // Without this test a null passenger would match an occupied seat whose holder is gone.
    if (!passenger) return -1;
    for (size_t i = 0; i < peoplesInService.size(); ++i)
        if (sitPlaceOccupied[i] && peoplesInService[i].Get() == passenger) return static_cast<int32_t>(i);
    return -1;
}

void SeatingFacility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    (void)index;
    const int32_t held = SeatOf(passenger);
    // A passenger who holds no seat is ignored: no service starts and the guide is not told.
    if (held < 0) return;
    const auto seat = static_cast<size_t>(held);
    if (engine::GameObject* place = At(sitPlaces, seat)) {
        // The passenger takes the seat's own forward direction, so the seat objects must be turned
        // the way people should sit.
        passenger->ChangeForward(place->transform().Forward());
        passenger->transform().SetPosition(place->transform().Position());
    }
    // With no flags at all the suitcase is left where it is; with a list that is too short, the
    // remaining seats count as not left.
    if (!sitPlaceSuiteCaseLeft.empty())
        passenger->ModifySuiteCasePos(seat < sitPlaceSuiteCaseLeft.size() && sitPlaceSuiteCaseLeft[seat]);
    // The clock goes back to zero before the service status is set. Time left from an earlier
    // service would otherwise count toward this one and could end it at once.
    passenger->peopleInServiceStatusTime = 0;
    passenger->ChangeStatus(CharStatus::inSerivce);
    if (WorldProgressBar* bar = At(seatProgressBars, seat)) {
        bar->gameObject().SetActive(true);
        bar->SetValue(0);
    }
    TellGuideAboutSeat(*passenger, config::ids::kFirstPassengersGuide);
}

// The caller must pass a valid seat index, as the first two lists are not range-checked. The
// suitcase is not touched here; ReleasePassenger resets it.
void SeatingFacility::FreeSeat(size_t seat) {
    sitPlaceOccupied[seat] = false;
    peoplesInService[seat].Reset();
    // A passenger called away mid-service leaves no bar running.
    if (WorldProgressBar* bar = At(seatProgressBars, seat)) bar->gameObject().SetActive(false);
}

void SeatingFacility::ReleasePassenger(const MovingChar* passenger) {
    const int32_t held = SeatOf(passenger);
    if (held < 0) return;
    // The suitcase is reset first, because FreeSeat drops the reference to the holder.
    if (MovingChar* holder = peoplesInService[static_cast<size_t>(held)].Get()) holder->ResetSuiteCasePos();
    FreeSeat(static_cast<size_t>(held));
}

// ---- service ------------------------------------------------------------------------------

void SeatingFacility::ServiceStep() {
    // Each seat runs on its own, so several passengers can finish in the same step.
    for (size_t seat = 0; seat < sitPlaceOccupied.size(); ++seat) {
        if (!sitPlaceOccupied[seat]) continue;
        MovingChar* passenger = peoplesInService[seat].Get();
        // A seat can be reserved by someone still on the way; its service does not begin until
        // OnArrivedAtQueue sets the status.
        if (!passenger || passenger->status != CharStatus::inSerivce) continue;
        WorldProgressBar* bar = At(seatProgressBars, seat);
        // With a duration of 3 seconds, a time of 1.5 sets the bar to 0.5, and a time of 3 ends
        // the service. A duration of 0 ends it in the first step after arrival.
        if (passenger->peopleInServiceStatusTime < serviceDuration) {
            if (bar && serviceDuration > 0) bar->SetValue(passenger->peopleInServiceStatusTime / serviceDuration);
            continue;
        }
        if (bar) bar->gameObject().SetActive(false);
        // The seat is still marked as held during both notices, so a search for a free seat made
        // from within them passes it over. FreeSeat may repeat what a release in between already
        // did, which changes nothing.
        passenger->OnServiceDone(category, container);
        passenger->OnCurrentGoalFinished(false);
        FreeSeat(seat);
    }
}

void SeatingFacility::DoClick() {
    // Only a tap that passes the shared test reaches the base class's tap action.
    if (!AcceptSeatingTap()) return;
    Facility::DoClick();
}

}  // namespace scene
