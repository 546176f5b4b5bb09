/*
 * Runs a passenger's visit to a cabin as a chain of steps driven by tween ends and the frame step.
 * FreeQueueIndex offers a cabin and ReserveQueueSlot holds it, then arrival starts a slide in,
 * whose end starts the service. ServiceStep watches the passenger's service time and starts the
 * slide out, whose end finishes the goal and frees the cabin. The steps find their cabin again
 * through the passenger reference stored in it, so that reference and bOccupied must change
 * together. Set-up happens earlier: Configure keeps the JSON, ResolveCabins turns it into the
 * list, and the container's children decide how many cabins are open.
 */
#include "scene/facilities/ToiletFacility.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBPassengers.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"
#include "scene/SceneNames.h"
#include "scene/SceneWidgets.h"
#include "scene/facilities/FacilityFields.h"
#include "scene/facilities/SeatingFacility.h"
#include "scene/movement/PathFindingMotor.h"
#include "scene/passengers/PassengerNames.h"

namespace scene {
namespace {

namespace ff = facility_fields;
namespace pn = passenger_names;

// A cabin without a door tween is left as it is, and the visit goes on without a door.
void OpenDoor(Carbin& cabin, bool open) {
    engine::TweenRotation* door = cabin.tr_door.Get();
    if (!door) return;
    if (open) door->PlayForward();
    else door->PlayReverse();
}

// The bar goes back to 0 both on showing and on hiding, so the next visit does not begin with the
// last one's progress.
void ShowPrivacy(Carbin& cabin, bool on) {
    if (WorldProgressBar* bar = cabin.pbar.Get()) {
        bar->gameObject().SetActive(on);
        bar->SetValue(0);
    }
    if (engine::GameObject* mosaic = cabin.mosaic.Get()) mosaic->SetActive(on);
}

// A passenger without info counts as gender 0, which is also the gender a cabin gets when its
// entry names none.
int32_t GenderOf(const MovingChar& passenger) { return passenger.info ? passenger.info->gender : 0; }

}  // namespace

// ---- set-up -----------------------------------------------------------------------------

void ToiletFacility::Configure(const engine::Json& fields) {
    Facility::Configure(fields);
    countEffectType = engine::json::GetInt(fields, "countEffectType", countEffectType);
    bCheckGender = engine::json::GetBool(fields, "checkGender", bCheckGender);
    pbarOffsetY = engine::json::GetFloat(fields, "pbarOffsetY", pbarOffsetY);
    mosaicPrefab = engine::json::GetString(fields, "mosaic", pn::kMosaicTemplate);
    // Kept whole, because the child paths are looked up later, when Awake or InitFacility calls
    // ResolveCabins.
    cabinFields_ = fields;
}

void ToiletFacility::Awake() {
    Facility::Awake();
    ResolveCabins();
}

// Builds the list once per Configure: the stored fields are set to null at the end, so the later
// calls from ShowCabins and ReserveQueueSlot return at once. Without that, each call would clear
// the list and lose the occupants, bars and doors.
void ToiletFacility::ResolveCabins() {
    if (cabinFields_.is_null()) return;
    if (mosaicPrefab.empty()) mosaicPrefab = pn::kMosaicTemplate;
    carbinList.clear();
    const engine::Json& list = engine::json::Member(cabinFields_, "cabins");
    if (list.is_array()) {
        for (const auto& item : list) {
            Carbin cabin;
            cabin.gender = engine::json::GetInt(item, "gender", 0);
            cabin.bCarbin = engine::json::GetBool(item, "seated", false);
            cabin.trans = ff::Child(gameObject(), item, "root");
            cabin.entrance = ff::Child(gameObject(), item, "entrance");
            carbinList.push_back(std::move(cabin));
        }
    }
    cabinFields_ = nullptr;
}

// Finds or creates the cabin's parts. Each part is optional and the visit code checks for it, but
// without a root nothing is set up.
void ToiletFacility::SetUpCabin(Carbin& cabin) {
    engine::GameObject* root = cabin.trans.Get();
    if (!root) return;
    cabin.sitPlace = root->FindChild(pn::kSitPlaceChild);
    if (engine::Templates::Exists(names::kProgressBarTemplate)) {
        if (engine::GameObject* bar = engine::Templates::Instantiate(names::kProgressBarTemplate)) {
            bar->transform().SetPosition(root->transform().Position() + engine::Vec3{0, pbarOffsetY, 0});
            bar->transform().SetParent(&transform(), true);
            cabin.pbar = bar->GetOrAddComponent<WorldProgressBar>();
            bar->SetActive(false);
        }
    }
    if (!mosaicPrefab.empty() && engine::Templates::Exists(mosaicPrefab)) {
        if (engine::GameObject* mosaic = engine::Templates::InstantiateAt(mosaicPrefab, root, {}, kMosaicEuler)) {
            cabin.mosaic = mosaic;
            mosaic->SetActive(false);
        }
    }
    if (engine::GameObject* door = root->FindChild(pn::kDoorChild)) {
        if (auto* tween = door->GetComponent<engine::TweenRotation>()) {
            // The door stands closed until a passenger comes.
            tween->Sample(0, false);
            tween->SetEnabled(false);
            cabin.tr_door = tween;
        }
    }
}

// The cabins get their parts even while the facility is locked, because ApplyUpgrades later just
// counts and shows them and does not call SetUpCabin.
void ToiletFacility::InitFacility() {
    ResolveCabins();
    Facility::InitFacility();
    for (Carbin& cabin : carbinList) SetUpCabin(cabin);
    if (bLocked) return;
    ReadCabinCount();
    ShowCabins();
}

// The count is the attr1Value of the first child whose attr1Kind equals countEffectType; values
// are not added up. With no container or no matching child it stays 0, and FreeQueueIndex then
// offers nothing.
void ToiletFacility::ReadCabinCount() {
    cabinCount = 0;
    if (!container) return;
    const config::ConfigDatabase& db = SceneContext::Config();
    for (const auto& [type, level] : container->children) {
        const config::ObjectLevelConfig* row = db.GetObjectLevel(type, level);
        if (!row || row->attr1Kind != countEffectType) continue;
        cabinCount = static_cast<int32_t>(row->attr1Value);
        break;
    }
}

// With cabinCount 2 and four cabins in the list, indexes 0 and 1 are shown and 2 and 3 hidden.
void ToiletFacility::ShowCabins() {
    ResolveCabins();
    for (size_t i = 0; i < carbinList.size(); ++i)
        if (engine::GameObject* root = carbinList[i].trans.Get()) root->SetActive(static_cast<int32_t>(i) < cabinCount);
}

void ToiletFacility::ApplyUpgrades() {
    Facility::ApplyUpgrades();
    if (bLocked) return;
    ReadCabinCount();
    ShowCabins();
    // Asked for after ShowCabins, so that the path graph is refreshed with the new set of visible
    // cabins.
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RequestAStarGraphRefresh();
}

// Bounds the loops when the configured count exceeds the list: a count of 5 with 3 cabins gives 3.
int32_t ToiletFacility::OpenCabins() const {
    return std::min<int32_t>(cabinCount, static_cast<int32_t>(carbinList.size()));
}

// The first cabin's entrance stands for the whole block. On false, position is left untouched.
bool ToiletFacility::SeatEntrancePoint(engine::Vec3& position) const {
    if (carbinList.empty() || !carbinList.front().entrance) return false;
    position = carbinList.front().entrance->transform().Position();
    return true;
}

// ---- cabins -------------------------------------------------------------------------------

int32_t ToiletFacility::FreeQueueIndex(const MovingChar* passenger) const {
    // Returns the lowest open cabin that fits. With genders 0, 1, 1 and cabin 1 occupied, a
    // passenger of gender 1 gets index 2; with no fit the result is -1. Nothing is reserved here.
    if (cabinCount <= 0) return -1;
    const int32_t gender = passenger ? GenderOf(*passenger) : 0;
    for (int32_t i = 0; i < OpenCabins(); ++i) {
        const Carbin& cabin = carbinList[static_cast<size_t>(i)];
        if (cabin.bOccupied) continue;
        if (bCheckGender && cabin.gender != gender) continue;
        return i;
    }
    return -1;
}

// Holds the cabin from this moment, before the passenger has walked there, so FreeQueueIndex skips
// it for others. It checks the range but neither occupancy nor gender, so the index should come
// from FreeQueueIndex.
engine::GameObject* ToiletFacility::ReserveQueueSlot(int32_t index, MovingChar* passenger) {
    ResolveCabins();
    if (index < 0 || static_cast<size_t>(index) >= carbinList.size()) return nullptr;
    Carbin& cabin = carbinList[static_cast<size_t>(index)];
    cabin.bOccupied = true;
    cabin.peoplesInService = passenger;
    return cabin.entrance.Get();
}

// The result points into carbinList and is valid as long as the list is not rebuilt.
Carbin* ToiletFacility::CabinOf(const MovingChar* passenger) {
    if (!passenger) return nullptr;
    for (Carbin& cabin : carbinList)
        if (cabin.bOccupied && cabin.peoplesInService.Get() == passenger) return &cabin;
    return nullptr;
}

void ToiletFacility::ReleasePassenger(const MovingChar* passenger) {
    for (int32_t i = 0; i < OpenCabins(); ++i) {
        Carbin& cabin = carbinList[static_cast<size_t>(i)];
        if (!cabin.bOccupied || cabin.peoplesInService.Get() != passenger) continue;
        cabin.bOccupied = false;
        cabin.peoplesInService.Reset();
    }
}

// ---- a visit ------------------------------------------------------------------------------

void ToiletFacility::OnArrivedAtQueue(int32_t index, MovingChar* passenger) {
    (void)index;
    // The cabin is found by its passenger, not by the index; one that no longer holds a cabin
    // starts no visit.
    Carbin* cabin = CabinOf(passenger);
    if (!cabin) return;
    engine::GameObject* sit = cabin->sitPlace.Get();
    // Without a sit place the target is where the passenger already stands. The slide still runs,
    // because its end is what starts the service.
    const engine::Vec3 target = sit ? sit->transform().Position() : passenger->transform().Position();
    if (sit) {
        const engine::Vec3 forward = sit->transform().Forward();
        passenger->ChangeForward(cabin->bCarbin ? forward * -1.0f : forward);
    }
    passenger->PlayMoveAnim();
    passenger->bMovingByTween = true;
    // The motor must rest during the slide, or path movement and the tween would both set the
    // position.
    if (PathFindingMotor* motor = passenger->GetMotor()) motor->canMove = false;
    // Saved before the tween moves the passenger, since the slide out returns to this point.
    passenger->lastPosBeforeUseToilet = passenger->transform().Position();
    OpenDoor(*cabin, true);
    passenger->TweenTo(target, kSlideSeconds, SlideEnd::ToiletSit);
}

void ToiletFacility::OnToiletGo2SitCompleted(MovingChar* people) {
    Carbin* cabin = CabinOf(people);
    if (!cabin) return;
    // Sets the exact position and facing at the end of the slide, whatever the tween left.
    if (engine::GameObject* sit = cabin->sitPlace.Get()) {
        const engine::Vec3 forward = sit->transform().Forward();
        people->ChangeForward(cabin->bCarbin ? forward * -1.0f : forward);
        people->transform().SetPosition(sit->transform().Position());
    }
    // Reset before the status changes, because ServiceStep measures this time against
    // serviceDuration for passengers in service.
    people->peopleInServiceStatusTime = 0;
    people->specialServiceAnim = cabin->bCarbin ? kSeatedAnim : kStandingAnim;
    people->ChangeStatus(CharStatus::inSerivce);
    people->bMovingByTween = false;
    ShowPrivacy(*cabin, true);
    OpenDoor(*cabin, false);
    people->PlayServiceAnim(people->specialServiceAnim);
}

// A time of 3 with a duration of 12 sets the bar to 0.25. With a duration of 0 the first check
// already fails, so the passenger slides out at once and the division is not reached.
void ToiletFacility::ServiceStep() {
    for (int32_t i = 0; i < OpenCabins(); ++i) {
        Carbin& cabin = carbinList[static_cast<size_t>(i)];
        MovingChar* passenger = cabin.bOccupied ? cabin.peoplesInService.Get() : nullptr;
        // Once it slides out it is on its way: the slide is not started again each frame.
        if (!passenger || passenger->status != CharStatus::inSerivce || passenger->MovingByTween()) continue;
        if (passenger->peopleInServiceStatusTime < serviceDuration) {
            if (WorldProgressBar* bar = cabin.pbar.Get(); bar && serviceDuration > 0)
                bar->SetValue(passenger->peopleInServiceStatusTime / serviceDuration);
            continue;
        }
        passenger->PlayMoveAnim();
        passenger->bMovingByTween = true;
        OpenDoor(cabin, true);
        passenger->TweenTo(passenger->lastPosBeforeUseToilet, kSlideSeconds, SlideEnd::ToiletEntrance);
    }
}

// Ends the visit. The passenger is finished and gets its motor back even when it holds no cabin
// any more; just the cabin's own steps depend on one.
void ToiletFacility::OnToiletGo2EntranceCompleted(MovingChar* people) {
    Carbin* cabin = CabinOf(people);
    if (cabin) ShowPrivacy(*cabin, false);
    people->OnServiceDone(category, container);
    people->bMovingByTween = false;
    if (PathFindingMotor* motor = people->GetMotor()) {
        motor->canMove = true;
        // The tween moved the passenger without the motor, so the motor is brought to the new
        // position before the next goal can use it.
        motor->Teleport(people->transform().Position(), true);
    }
    people->OnCurrentGoalFinished(true);
    if (!cabin) return;
    // Freed after the goal has finished, so whatever that call does still finds this cabin taken.
    cabin->bOccupied = false;
    cabin->peoplesInService.Reset();
    OpenDoor(*cabin, false);
}

void ToiletFacility::DoClick() {
    if (!AcceptSeatingTap()) return;
    Facility::DoClick();
}

}  // namespace scene
