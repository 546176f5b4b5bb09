/*
 * Seats passengers directly on places of their own in place of the base class's queue row. A
 * passenger takes a seat number from FreeQueueIndex, holds it through ReserveQueueSlot, walks to
 * the approach point that returns, and is put on the seat by OnArrivedAtQueue; ReleasePassenger
 * frees it. The seat objects, occupied flags and holders are parallel lists joined by seat index.
 * ResolveSeats fills them from the saved fields and must run before a seat can be found.
 */
#include "scene/facilities/SeatFacility.h"

#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"
#include "scene/facilities/FacilityFields.h"
#include "scene/facilities/SeatingFacility.h"
#include "scene/passengers/PassengerNames.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {
namespace {
constexpr float kShortest = 0.00001f;
}

void SeatFacility::Configure(const engine::Json& fields) {
    Facility::Configure(fields);
    sitPlaceSuiteCaseLeft = facility_fields::Flags(fields, "suitcaseLeft");
    // The fields are kept whole here because ResolveSeats looks the children up later.
    seatFields_ = fields;
}

void SeatFacility::Awake() {
    Facility::Awake();
    ResolveSeats();
}

void SeatFacility::InitFacility() {
    ResolveSeats();
    Facility::InitFacility();
}

// Runs from Awake, InitFacility and ReserveQueueSlot, and whichever comes first does the work.
// Clearing seatFields_ marks it done; without that, a later call would empty the occupied flags
// and holders while passengers sit.
void SeatFacility::ResolveSeats() {
    if (seatFields_.is_null()) return;
    sitPlaces = facility_fields::Children(gameObject(), seatFields_, "seats");
    entrance2SitPlances = facility_fields::Children(gameObject(), seatFields_, "seatEntrances");
    seatFields_ = nullptr;
    sitPlaceOccupied.assign(sitPlaces.size(), false);
    peoplesInService.assign(sitPlaces.size(), engine::Ref<MovingChar>());
}

bool SeatFacility::SeatEntrancePoint(engine::Vec3& position) const {
    // Only the first approach point is offered, whichever seats are taken.
    if (entrance2SitPlances.empty() || !entrance2SitPlances.front()) return false;
    position = entrance2SitPlances.front()->transform().Position();
    return true;
}

void SeatFacility::DoClick() {
    if (SceneContext::RecentUiClick() || !SceneContext::CanResponseClick()) return;
    if (SceneContext::PointerOverUi()) {
        if (engine::GameObject* hovered = engine::UiEventSystem::HoveredObject())
            engine::Log::Info(std::string(passenger_names::kTapOverUiLog) + hovered->Name());
        return;
    }
    // At company level 1 a tap does nothing; at other levels it opens the build list, not the base
    // class's tap action.
    if (SceneContext::CompanyLevel() == 1) return;
    if (ui::GuiManager* gui = SceneContext::Gui()) gui->OpenFrame(kBuildListFrameId);
}

// Does not ask whether the seat is already held, so the index should come from FreeQueueIndex.
// Null does not always mean refusal: a valid seat without an approach point is taken all the same.
engine::GameObject* SeatFacility::ReserveQueueSlot(int32_t index, MovingChar* passenger) {
    ResolveSeats();
    if (index < 0 || static_cast<size_t>(index) >= sitPlaces.size()) return nullptr;
    const auto seat = static_cast<size_t>(index);
    sitPlaceOccupied[seat] = true;
    peoplesInService[seat] = passenger;
    return seat < entrance2SitPlances.size() ? entrance2SitPlances[seat].Get() : nullptr;
}

int32_t SeatFacility::FreeQueueIndex(const MovingChar* passenger) const {
    (void)passenger;
    for (size_t i = 0; i < sitPlaceOccupied.size(); ++i)
        if (!sitPlaceOccupied[i]) return static_cast<int32_t>(i);
    return -1;
}

void SeatFacility::ReleasePassenger(const MovingChar* passenger) {
    for (size_t i = 0; i < peoplesInService.size(); ++i) {
        MovingChar* holder = peoplesInService[i].Get();
        // A holder that no longer exists matches nobody, not even a null passenger.
        if (!sitPlaceOccupied[i] || !holder || holder != passenger) continue;
        holder->ResetSuiteCasePos();
        peoplesInService[i].Reset();
        sitPlaceOccupied[i] = false;
    }
}

void SeatFacility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    (void)index;
    if (!passenger) return;
    // The seat is found by its holder and not by the index passed in, so only a passenger who
    // reserved one is moved.
    for (size_t i = 0; i < peoplesInService.size(); ++i) {
        if (!sitPlaceOccupied[i] || peoplesInService[i].Get() != passenger) continue;
        engine::GameObject* seat = sitPlaces[i].Get();
        engine::GameObject* approach = i < entrance2SitPlances.size() ? entrance2SitPlances[i].Get() : nullptr;
        if (!seat) continue;
        engine::Vec3 facing;
        if (approach) {
            // The facing runs from the seat to its approach point: a seat at the origin with its
            // approach at (0, 0, 2) gives (0, 0, 1). If the two points coincide or there is no
            // approach, the facing stays the default vector.
            const engine::Vec3 d = approach->transform().Position() - seat->transform().Position();
            if (d.Length() >= kShortest) facing = d.Normalized();
        }
        passenger->ChangeForward(facing);
        passenger->transform().SetPosition(seat->transform().Position());
        // Seats beyond the end of the flag list count as not left.
        passenger->ModifySuiteCasePos(i < sitPlaceSuiteCaseLeft.size() && sitPlaceSuiteCaseLeft[i]);
    }
    TellGuideAboutSeat(*passenger, config::ids::kFirstPassengersGuide);
}

}  // namespace scene
