/*
 * Drives one passenger through its stay as a loop: decide, walk, arrive, be served, finish.
 * DecideNeed picks the need from the finished ones and the flight's status, FindDestByNeed turns
 * it into a facility or a wander walk, OnJustArrived reports the arrival to the facility, and
 * OnCurrentGoalFinished arms goalTimer_, from which Update starts the next round. The need and the
 * finished chain are mirrored into the saved record while info points to one. Reset has to run
 * before SetNeedData, because it clears both that pointer and the chain.
 */
#include "scene/passengers/Passenger.h"

#include <algorithm>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "scene/AirportSceneManager.h"
#include "scene/SceneContext.h"
#include "scene/SceneIncome.h"
#include "scene/facilities/Facility.h"
#include "scene/facilities/ToiletFacility.h"
#include "scene/movement/PathFindingMotor.h"
#include "scene/passengers/CharacterAnimSet.h"
#include "scene/passengers/CharacterParts.h"
#include "scene/passengers/PassengerNames.h"
#include "scene/passengers/PassengerRecords.h"
#include "services/util/TextUtil.h"

namespace scene {
namespace {

using Need = model::CharacterNeed;
namespace pn = passenger_names;

constexpr int32_t kEvenChance = 50;
// Paid when the shop's container, its upgrade child or the config row for the child's level is not
// found.
constexpr int32_t kDefaultShopIncome = 5;

// Shop objects by the type of the shop's placed object: the upgrade child whose level
// gives the shop's income.
int32_t ShopObjectOf(int32_t containerType) {
    // Two container types share each child, so 10009 and 10014 both give kCafeMenu. A result of 0
    // tells ShopIncome that the type has no such child.
    switch (containerType) {
        case 10009:
        case 10014: return config::ids::kCafeMenu;
        case 10011:
        case 10016: return config::ids::kDutyFreeGoods;
        case 10012:
        case 10017: return config::ids::kGiftShelves;
        default: return 0;
    }
}

bool Roll(int32_t percent) { return services::TextUtil::RollPercent(percent); }

}  // namespace

// ---- set-up ---------------------------------------------------------------------------

void Passenger::Configure(const engine::Json& fields) {
    bodyPath_ = engine::json::GetString(fields, "body", pn::kBodyChild);
    casePath_ = engine::json::GetString(fields, "suitcase", pn::kSuitcaseChild);
    // Without a "speed" field the passenger keeps the speed it already has.
    defaultSpeed = engine::json::GetFloat(fields, "speed", defaultSpeed);
}

void Passenger::Awake() { Initialize(); }

// The animation set and the two children are looked up before Reset, which needs them to set the
// body layer, drop attachments and place the suitcase.
void Passenger::Initialize() {
    anim = gameObject().GetComponent<CharacterAnimSet>();
    if (PathFindingMotor* motor = GetMotor()) motor->charMgr = this;
    bAlreadyShopped = false;
    // The paths are still empty when Configure has not run, so the standard child names step in.
    if (bodyPath_.empty()) bodyPath_ = pn::kBodyChild;
    if (casePath_.empty()) casePath_ = pn::kSuitcaseChild;
    bodyTrans = gameObject().FindChild(bodyPath_);
    caseTrans = gameObject().FindChild(casePath_);
    Reset();
}

CharacterAnimator* Passenger::Anim() const {
    const CharacterAnimSet* set = anim.Get();
    return set ? set->First() : nullptr;
}

// Clears this object's own state. The saved record is merely let go of through info and stays in
// the list until PassengerRecords removes it.
void Passenger::Reset() {
    CancelPending();
    currentNeed = Need::cn_none;
    needsDone.clear();
    needsDone.reserve(kNeedsCapacity);
    bAlreadyShopped = false;
    bAlreadyConvey = false;
    bAlreadyShowDialog = false;
    // A negative value means no special animation, so OnJustArrived plays the one from the
    // facility's config.
    specialServiceAnim = -1;
    ChangeStatus(CharStatus::idle);
    SetBodyLayer(0);
    currentDestObj.Reset();
    currentDestObjQueueIdx = 0;
    // A passenger taken again from the pool starts as a new person: no record, flight,
    // walk, slide, bubble, hat or bag of the one before.
    info = nullptr;
    myFlight = nullptr;
    bWandering = false;
    bMovingByTween = false;
    bCamTraceTarget = false;
    bfirstBubbleChar = false;
    peopleInServiceStatusTime = 0;
    if (PathFindingMotor* motor = GetMotor()) motor->Halt();
    // The bubble is shared between passengers, so it is hidden here only if this passenger is the
    // one speaking.
    if (bubbleOwner_.Get() == this) HideDialogBubble();
    if (CharacterAnimSet* set = anim.Get())
        for (auto& a : set->anims)
            if (CharacterAnimator* animator = a.Get()) animator->DropAttachments();
    AdjustSpeed4TimeScale();
    RollSuitcase();
}

void Passenger::RollSuitcase() {
    bShowSuiteCase = Roll(kEvenChance);
    // The first passenger of an empty scene gets a suitcase whatever the roll said, as long as its
    // template has one.
    if (const AirportSceneManager* manager = AirportSceneManager::Instance(); manager && manager->PassengerCount() == 0)
        bShowSuiteCase = true;
    engine::GameObject* suitcase = caseTrans.Get();
    if (!suitcase) {
        // With the flag off, the methods that move the suitcase return early for a template
        // without that child.
        bShowSuiteCase = false;
        return;
    }
    caseSliding_ = false;
    // The suitcase may still hang under a security desk from Go2ServiceEntrace, so it goes back
    // under the passenger before its local pose is set.
    suitcase->transform().SetParent(&transform(), false);
    suitcase->transform().SetLocalPosition(kCaseInHand);
    suitcase->transform().SetLocalEulerAngles(kCaseEuler);
    suitcase->SetActive(bShowSuiteCase);
    if (CharacterAnimSet* set = anim.Get()) set->SetSuitcase(bShowSuiteCase);
}

// Keeps a pointer into the saved list, through which DecideNeed and OnCurrentGoalFinished later
// write. The record's finished needs are appended to needsDone, so the passenger must be freshly
// reset or the chain would hold both sets.
void Passenger::SetNeedData(model::PBPassengerInfo& record) {
    info = &record;
    record.needsDone.reserve(kNeedsCapacity);
    currentNeed = record.currentNeed;
    needsDone.insert(needsDone.end(), record.needsDone.begin(), record.needsDone.end());
    PassengerRecords::RequestSave();
}

// ---- needs ----------------------------------------------------------------------------

bool Passenger::NeedDone(uint16_t need) const {
    return std::find(needsDone.begin(), needsDone.end(), need) != needsDone.end();
}

int32_t Passenger::FlightStatus() const { return myFlight ? myFlight->status : 0; }

// Walks the chain in order and stops at the first step not yet done; after security the flight's
// status decides. With the entrance, check-in and security done, a flight in CheckIn gives
// cn_Wait4Boarding, one in Boarding gives cn_Boarding and a cancelled one gives cn_leaveAirport.
// Returns 0 without saving if the need stays the same.
int32_t Passenger::DecideNeed() {
    if (!CanChangeNeed()) return 0;
    const uint16_t old = currentNeed;
    if (needsDone.empty()) {
        currentNeed = Need::cn_enterCheckInHall;
    } else if (!NeedDone(Need::cn_enterCheckInHall)) {
        // A saved chain that does not start at the entrance keeps its need.
    } else if (!NeedDone(Need::cn_CheckIn)) {
        currentNeed = Need::cn_CheckIn;
    } else if (!NeedDone(Need::cn_SecurityCheck)) {
        currentNeed = Need::cn_SecurityCheck;
    } else {
        switch (FlightStatus()) {
            case model::FlightStatus::Boarding:
                if (!NeedDone(Need::cn_Boarding)) currentNeed = Need::cn_Boarding;
                else if (!NeedDone(Need::cn_GetOnPlane)) currentNeed = Need::cn_GetOnPlane;
                break;
            case model::FlightStatus::Cancelled: currentNeed = Need::cn_leaveAirport; break;
            default:
                // A passenger past security that has not waited yet waits only while check-in is
                // open; with another status here, such as TakeOff, it leaves. Once the waiting is
                // done, the current need stays until the status changes to Boarding or Cancelled.
                if (!NeedDone(Need::cn_Wait4Boarding))
                    currentNeed = FlightStatus() == model::FlightStatus::CheckIn ? Need::cn_Wait4Boarding
                                                                                 : Need::cn_leaveAirport;
                break;
        }
    }
    if (currentNeed == old) return 0;
    // The record gets the new need before the save is requested, so that the saved list and the
    // passenger agree.
    if (info) info->currentNeed = currentNeed;
    OnNeedChange();
    PassengerRecords::RequestSave();
    return 1;
}

// Gives up the place at the old facility if its category no longer serves the need. A facility of
// the right category is kept, so a change of need alone does not lose the place.
void Passenger::OnNeedChange() {
    Facility* facility = currentDestObj.Get();
    if (facility && facility->category != GetFacilityType4CurrentNeed()) facility->ReleasePassenger(this);
}

// The choice is made anew, with its rolls, each time the category is asked for.
FacilityCategory Passenger::WaitingCategory() const { return ChooseWaitingCategory(); }

// Tries the conveyer first, then a bench or a shop, and falls back to the boarding desk point.
// With both bench and shop available, a passenger that has not shopped goes to either at even
// odds; one that has shopped ends at the bench whichever way the roll falls.
FacilityCategory Passenger::ChooseWaitingCategory() const {
    const AirportSceneManager* manager = AirportSceneManager::Instance();
    if (!manager) return FacilityCategory::boardingDeskPoint;
    // The conveyer is offered only straight after security, which is why the last finished need is
    // checked. The test for an empty chain must come before back().
    if (manager->HasAvailableFacility(FacilityCategory::conveyer, *this) && !bAlreadyConvey && !needsDone.empty() &&
        needsDone.back() == Need::cn_SecurityCheck && Roll(kEvenChance))
        return FacilityCategory::conveyer;
    const bool bench = manager->HasAvailableFacility(FacilityCategory::bench, *this);
    const bool shop = manager->HasAvailableFacility(FacilityCategory::shop, *this);
    if (!bench && !shop) return FacilityCategory::boardingDeskPoint;
    if (bench && shop) {
        if (Roll(kEvenChance)) return FacilityCategory::bench;
        return bAlreadyShopped ? FacilityCategory::bench : FacilityCategory::shop;
    }
    if (bench) return FacilityCategory::bench;
    // With only a shop available, a passenger that has already shopped goes to the desk point
    // instead of shopping again.
    return bAlreadyShopped ? FacilityCategory::boardingDeskPoint : FacilityCategory::shop;
}

bool Passenger::HasShopFor() const {
    const AirportSceneManager* manager = AirportSceneManager::Instance();
    return manager && manager->HasAvailableFacility(FacilityCategory::shop, *this);
}

// ---- destinations -----------------------------------------------------------------------

void Passenger::FindDestByNeed(bool needChanged) {
    // A passenger being served stays with its facility, and one in a queue gives up its place only
    // for a changed need. Otherwise a repeated call would look for another place while the first
    // is still held.
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return;
    if (status == CharStatus::inQueue && !needChanged) return;
    AirportSceneManager* manager = AirportSceneManager::Instance();
    if (!manager) return;
    const FacilityCategory category = GetFacilityType4CurrentNeed();
    // These categories take the nearest facility at place 0 without a search for a free queue
    // place. If none is found, the call ends with nothing changed.
    if (category == FacilityCategory::entranceGate || category == FacilityCategory::boardingPoint ||
        category == FacilityCategory::exit) {
        if (Facility* nearest = manager->FindNearestFacility(category, *this, transform().Position()))
            Move2ProcessorObjQueuePoint(*nearest, 0);
        return;
    }
    int32_t queueIndex = -1;
    Facility* facility = manager->FindQueueFacility(category, *this, queueIndex);
    if (!facility || queueIndex < 0) {
        if (category == FacilityCategory::boardingDesk && FlightStatus() == model::FlightStatus::TakeOff) {
            // The flight has gone: the passenger takes its new need and sets out for it
            // (stopping at the new need would leave it standing here for good).
            if (DecideNeed() == 1) FindDestByNeed(true);
            return;
        }
        // Nothing can take the passenger now, so it stands idle for a moment and then walks to a
        // point near wanderAt. On arrival OnJustArrived calls this method again, which makes
        // wandering a retry loop.
        engine::Vec3 wanderAt;
        if (!manager->FindWanderPosition(category, *this, wanderAt)) return;
        wanderDestPos = wanderAt;
        ChangeStatus(CharStatus::wandering);
        PlayIdleAnim();
        // A passenger that goes on waiting for boarding pauses between 1 and 3 seconds before it
        // wanders; in other cases the pause is 0.5 seconds.
        wanderTimer_ = !needChanged && currentNeed == Need::cn_Wait4Boarding
                           ? engine::Random::Shared().RangeF(kWaitingWanderMin, kWaitingWanderMax)
                           : kWanderDelay;
        return;
    }
    ChangeStatus(CharStatus::moving);
    Move2ProcessorObjQueuePoint(*facility, queueIndex);
}

// The need is settled first, and whether it changed decides if FindDestByNeed may pull the
// passenger out of a queue.
void Passenger::DecideGoalAndMove() { FindDestByNeed(DecideNeed() == 1); }

void Passenger::PendingDecideGoal() { FindDestByNeed(DecideNeed() == 1); }

void Passenger::Move2ProcessorObjQueuePoint(Facility& facility, int32_t queueIndex) {
    // A real destination replaces a wander walk that was about to start.
    wanderTimer_ = 0;
    currentDestObj = &facility;
    currentDestObjQueueIdx = queueIndex;
    // A facility that takes no time is walked to directly and no place is reserved there.
    // Elsewhere the slot is reserved before the walk starts.
    engine::GameObject* target = facility.takeNoTime ? &facility.gameObject() : facility.ReserveQueueSlot(queueIndex, this);
    if (!target) {
        engine::Log::Warning("Passenger " + gameObject().Name() + ": place " + std::to_string(queueIndex) + " of " +
                             facility.gameObject().Name() + " has no point to walk to; trying again");
        // Idle status gets past the early returns of FindDestByNeed, so the retry that goalTimer_
        // starts after 0.5 seconds can search again.
        ChangeStatus(CharStatus::idle);
        goalTimer_ = kWanderDelay;
        return;
    }
    PlayMoveAnim();
    SetMoveTarget(*target);
}

void Passenger::Move2QueuePoint(int32_t queueIndex, engine::GameObject& point) {
    // The new index is stored before the walk because OnJustArrived passes it on to the facility.
    currentDestObjQueueIdx = queueIndex;
    MoveToObject(point);
}

void Passenger::MoveToObject(engine::GameObject& object) {
    PlayMoveAnim();
    SetMoveTarget(object);
}

void Passenger::SetMoveTarget(engine::GameObject& object) {
    if (PathFindingMotor* motor = GetMotor()) {
        motor->defaultSpeed = defaultSpeed;
        motor->MoveTo(object.transform().Position());
    }
    // Each walk to an object starts with the suitcase in the hand, which also ends a slide or a
    // place beside a seat.
    ResetSuiteCasePos();
}

void Passenger::PrepareForWander() {
    engine::Random& random = engine::Random::Shared();
    engine::Vec3 to = wanderDestPos;
    to.x += static_cast<float>(random.Range(-2, 2));
    to.z += static_cast<float>(random.Range(-2, 2));
    to.x = std::min(to.x, kWanderMaxX);
    to.z = std::clamp(to.z, kWanderMinZ, kWanderMaxZ);
    // With no destination set, OnJustArrived knows the walk was a wander and searches for a
    // facility again.
    currentDestObj.Reset();
    bWandering = true;
    if (PathFindingMotor* motor = GetMotor()) {
        motor->defaultSpeed = defaultSpeed;
        motor->MoveTo(to);
    }
    PlayMoveAnim();
}

// ---- arrival, service, goals --------------------------------------------------------------

void Passenger::OnJustArrived() {
    Facility* facility = currentDestObj.Get();
    if (!facility) {
        PlayIdleAnim();
        bWandering = false;
        FindDestByNeed(false);
        return;
    }
    // Both values are read before OnArrivedAtQueue, since that call can end the passenger's stay.
    const bool noTime = facility->takeNoTime;
    const config::ObjectConfig* config = facility->GetObjectConfig();
    facility->OnArrivedAtQueue(currentDestObjQueueIdx, this);
    // Arriving may end the passenger's stay (the plane, the exit).
    if (!gameObject().ActiveSelf()) return;
    if (config && config->playsServiceAnim) PlayServiceAnim(specialServiceAnim >= 0 ? specialServiceAnim : config->serviceAnim);
    else if (!bMovingByTween) PlayIdleAnim();
    // The head of a queue is marked with -1 once reached, so place 0 becomes -1 while place 2
    // stays 2. Facilities that take no time leave the index alone.
    if (!noTime && currentDestObjQueueIdx < 1) currentDestObjQueueIdx = -1;
}

void Passenger::StartService(float duration, Facility& facility) {
    (void)duration;
    Facility* destination = currentDestObj.Get();
    // Without a destination the passenger adopts the serving facility and plays no animation.
    // Otherwise the animation comes from the destination's config, not from the facility passed
    // in.
    if (!destination) {
        currentDestObj = &facility;
        return;
    }
    if (const config::ObjectConfig* config = destination->GetObjectConfig()) PlayServiceAnim(config->serviceAnim);
}

// Lays a visible suitcase on the security desk and starts its slide from the first placeholder to
// the second. It does nothing at other facilities or when either placeholder is missing.
void Passenger::Go2ServiceEntrace(Facility& facility) {
    engine::GameObject* suitcase = caseTrans.Get();
    if (facility.category != FacilityCategory::securityDesk || !bShowSuiteCase || !suitcase) return;
    const auto& places = facility.suiteCasePlaceHolders;
    if (places.size() < 2 || !places[0] || !places[1]) return;
    suitcase->transform().SetParent(&facility.transform(), false);
    suitcase->transform().SetLocalPosition(places[0]->transform().LocalPosition());
    suitcase->transform().SetLocalEulerAngles(places[0]->transform().LocalEulerAngles());
    // Both ends are world positions, read after the suitcase has been moved to the first
    // placeholder, because StepCaseSlide sets world positions.
    caseFrom_ = suitcase->transform().Position();
    caseTo_ = places[1]->transform().Position();
    caseElapsed_ = 0;
    caseDuration_ = facility.GetServiceDuration();
    caseSliding_ = true;
    // A service without duration puts the suitcase at the far end at once.
    if (caseDuration_ <= 0) StepCaseSlide(0);
}

void Passenger::StepCaseSlide(float dt) {
    engine::GameObject* suitcase = caseTrans.Get();
    if (!suitcase) {
        caseSliding_ = false;
        return;
    }
    caseElapsed_ += dt;
    // The slide is linear and capped at its end: 1 second into a 4 second service, t is 0.25 and
    // the suitcase has covered a quarter of the way. A duration of 0 gives 1 and avoids the
    // division.
    const float t = caseDuration_ > 0 ? std::min(1.0f, caseElapsed_ / caseDuration_) : 1.0f;
    suitcase->transform().SetPosition(engine::Vec3::Lerp(caseFrom_, caseTo_, t));
    if (t < 1.0f) return;
    caseSliding_ = false;
    OnCaseDoneCheck();
}

void Passenger::OnCaseDoneCheck() {
    // If the slide ends while the service still runs, the suitcase waits at the far end, and
    // OnServiceDone brings it back.
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return;
    ResetSuiteCasePos();
}

void Passenger::ResetSuiteCasePos() {
    engine::GameObject* suitcase = caseTrans.Get();
    if (!bShowSuiteCase || !suitcase) return;
    caseSliding_ = false;
    suitcase->transform().SetParent(&transform(), false);
    suitcase->transform().SetLocalPosition(kCaseInHand);
    suitcase->transform().SetLocalEulerAngles(kCaseEuler);
}

void Passenger::ModifySuiteCasePos(bool placeLeft) {
    engine::GameObject* suitcase = caseTrans.Get();
    if (!bShowSuiteCase || !suitcase) return;
    suitcase->transform().SetLocalPosition(placeLeft ? kCaseOnLeft : kCaseInHand);
}

void Passenger::OnServiceDone(FacilityCategory category, const model::PBContainerObject* container) {
    switch (category) {
        case FacilityCategory::shop:
            // From now on ChooseWaitingCategory no longer picks a shop, until Reset clears the
            // flag.
            bAlreadyShopped = true;
            ShopIncome(container);
            break;
        case FacilityCategory::securityDesk: ResetSuiteCasePos(); break;
        case FacilityCategory::checkInDesk: TicketIncome(); break;
        default: break;
    }
    DecideDialogText(category, container);
}

// The shop's container holds the level of each upgrade child, and the config row for that level
// gives the income. A container of type 10012 is looked up under kGiftShelves; if that child is at
// level 3, the row for level 3 pays.
void Passenger::ShopIncome(const model::PBContainerObject* container) {
    const config::ObjectLevelConfig* row = nullptr;
    if (container) {
        const int32_t shopObject = ShopObjectOf(container->type);
        auto level = container->children.find(shopObject);
        if (shopObject != 0 && level != container->children.end())
            row = SceneContext::Config().GetObjectLevel(shopObject, level->second);
    }
    // The cast drops the fraction, so a row value of 12.9 pays 12.
    const int32_t income = row ? static_cast<int32_t>(row->attr1Value) : kDefaultShopIncome;
    SceneIncome::Add(income, config::CoinIncomeReason::ServiceExtra);
    if (income > 0)
        if (Facility* facility = currentDestObj.Get()) facility->ShowGetMoney(income);
}

void Passenger::TicketIncome() {
    const model::PBRoute* route = myFlight ? myFlight->GetOwnerRoute() : nullptr;
    // Without a flight or an owning route the price is 0, and it is still passed on to both calls
    // below.
    const int32_t price = route ? route->GetTicketPrice() : 0;
    SceneIncome::Add(price, config::CoinIncomeReason::Ticket);
    if (Facility* facility = currentDestObj.Get()) facility->ShowGetMoney(price);
}

void Passenger::OnCurrentGoalFinished(bool wait) {
    // Idle status comes first so that the next FindDestByNeed is not turned away as still in
    // service or in a queue.
    ChangeStatus(CharStatus::idle);
    needsDone.push_back(currentNeed);
    // The record's chain must grow together with needsDone, or a restored passenger would repeat
    // the need just finished.
    if (info) info->needsDone.push_back(currentNeed);
    specialServiceAnim = -1;
    PassengerRecords::RequestSave();

    const uint16_t finished = currentNeed;
    if (finished == Need::cn_enterCheckInHall) SetBodyLayer(0);
    if (finished == Need::cn_Boarding && FlightStatus() != model::FlightStatus::Boarding)
        RemoveFromExistingPassengers(true);

    if (currentNeed == Need::cn_leaveAirport) {
        Hide();
        return;
    }
    if (currentNeed == Need::cn_GetOnPlane) {
        if (myFlight) myFlight->PassengerBoarded();
        Hide();
        return;
    }
    // The next decision is left to StepTimers, so it runs from Update and not inside this call.
    goalTimer_ = wait ? kGoalDelayWaiting : kGoalDelay;
}

// With forceLeave false only the saved record goes. With true the passenger also stops counting
// for its flight, and its need is set to leaving directly, without DecideNeed.
void Passenger::RemoveFromExistingPassengers(bool forceLeave) {
    if (info) {
        // Remove erases the record that info points to, so the id is copied and the pointer
        // cleared beforehand.
        const uint32_t id = info->id;
        info = nullptr;
        PassengerRecords::Remove(id);
    }
    if (!forceLeave) return;
    if (myFlight) myFlight->passengerCount -= 1;
    currentNeed = Need::cn_leaveAirport;
    FindDestByNeed(false);
    PassengerRecords::SaveUser();
}

// Ends the stay. The manager is told last, after the bubble, the record, the timers and the queue
// place have been given up, so nothing of this visit is still held when it removes the passenger.
void Passenger::Hide() {
    if (CharacterAnimSet* set = anim.Get()) set->Hide();
    if (bubbleOwner_.Get() == this) HideDialogBubble();
    RemoveFromExistingPassengers(false);
    CancelPending();
    // A place still held would stay taken for good.
    if (Facility* facility = currentDestObj.Get()) facility->ReleasePassenger(this);
    if (AirportSceneManager* manager = AirportSceneManager::Instance()) manager->RemovePassenger(*this);
}

void Passenger::OnToiletGo2SitCompleted() {
    // The cast gives null if the destination is gone or is not a toilet, and the callback is then
    // ignored.
    if (auto* toilet = dynamic_cast<ToiletFacility*>(currentDestObj.Get())) toilet->OnToiletGo2SitCompleted(this);
}

void Passenger::OnToiletGo2EntranceCompleted() {
    if (auto* toilet = dynamic_cast<ToiletFacility*>(currentDestObj.Get())) toilet->OnToiletGo2EntranceCompleted(this);
}

// ---- animation and speed ---------------------------------------------------------------------

void Passenger::PlayMoveAnim() { PlayServiceAnim(AnimType::AnimType_Walk); }
void Passenger::PlayIdleAnim() { PlayServiceAnim(AnimType::AnimType_Stop); }
void Passenger::PlaySitAnim() { PlayServiceAnim(AnimType::AnimType_Sit); }

void Passenger::PlayServiceAnim(int32_t animType) {
    if (CharacterAnimSet* set = anim.Get()) set->PlayAnim(animType);
}

void Passenger::SetBodyLayer(int layer) {
    if (engine::GameObject* body = bodyTrans.Get()) body->SetLayerRecursive(layer);
}

void Passenger::AdjustSpeed4TimeScale() {
    if (CharacterAnimSet* set = anim.Get()) set->RefreshAnimSpeed();
    if (PathFindingMotor* motor = GetMotor()) motor->RefreshSpeed();
}

// ---- frame steps -----------------------------------------------------------------------------

void Passenger::CancelPending() {
    goalTimer_ = 0;
    wanderTimer_ = 0;
    caseSliding_ = false;
}

void Passenger::Update() {
    MovingChar::Update();
    // Passengers with nothing pending leave here, before the pause check. While the game is paused
    // the slide and both timers stand still and later go on from where they were.
    if (!caseSliding_ && goalTimer_ <= 0 && wanderTimer_ <= 0) return;
    if (SceneContext::IsPaused()) return;
    const float dt = engine::Time::deltaTime;
    if (caseSliding_) StepCaseSlide(dt);
    StepTimers(dt);
}

void Passenger::StepTimers(float dt) {
    if (wanderTimer_ > 0) {
        wanderTimer_ -= dt;
        if (wanderTimer_ <= 0) {
            // The timers are zeroed before their callbacks run, because a callback may arm one
            // again: PendingDecideGoal can set either, and clearing afterwards would lose that.
            // kGoalDelay of 0.01 already runs out in a single step of 0.016.
            wanderTimer_ = 0;
            PrepareForWander();
        }
    }
    if (goalTimer_ > 0) {
        goalTimer_ -= dt;
        if (goalTimer_ <= 0) {
            goalTimer_ = 0;
            PendingDecideGoal();
        }
    }
}

void Passenger::FixedUpdate() {
    // The time is shared by the passengers, so only the speaker advances it; otherwise it would
    // run faster with a larger crowd. Once it passes 3 seconds the bubble is hidden.
    if (!bAnyBubbleVisible_ || bubbleOwner_.Get() != this) return;
    timeSinceLastBubble_ += engine::Time::fixedDeltaTime;
    if (timeSinceLastBubble_ > minTimeBetweenBubbles) HideDialogBubble();
}

}  // namespace scene
