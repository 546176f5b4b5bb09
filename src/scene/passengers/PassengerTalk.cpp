// What passengers say: the service bubble lines, the tutorial speaker's lines, the
// destination shown on a tap, and the one bubble the whole scene shows at a time.

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "scene/SceneContext.h"
#include "scene/SceneNames.h"
#include "scene/SceneTextCache.h"
#include "scene/SceneWidgets.h"
#include "scene/passengers/Passenger.h"
#include "scene/passengers/PassengerNames.h"
#include "services/util/TextUtil.h"

namespace scene {
namespace {

namespace pn = passenger_names;
// In percent. It is rolled only when a container was given; without one the line comes from the
// kTalkAnywhere kind.
constexpr int32_t kEvenChance = 50;

}  // namespace

// Outside the guide a line is left to chance, and a passenger that has spoken stays silent. While
// the guide is pending the desk alone decides the line and bAlreadyShowDialog is not consulted, so
// the chosen speaker can talk at each of the three desks.
void Passenger::DecideDialogText(FacilityCategory category, const model::PBContainerObject* container) {
    std::string_view text;
    if (!SceneContext::IsGuidePending(config::ids::kFirstPassengersGuide)) {
        if (bAlreadyShowDialog || !services::TextUtil::RollPercent(kBubbleChance)) return;
        if (category == FacilityCategory::boardingDesk) {
            text = SceneTextCache::Text(pn::kBoardingLine);
        } else {
            const bool facilityTalk = container && services::TextUtil::RollPercent(kEvenChance);
            text = GetRandomTalk(facilityTalk ? container->type : kTalkAnywhere);
        }
    } else {
        // While the first passengers' guide runs, the first passenger served speaks its
        // lines and nobody else says anything.
        if (!bAnyBubbleChar_) {
            // The claim is shared by all passengers and lasts until ResetShared clears
            // bAnyBubbleChar_. It is taken before the category is looked at, so a passenger served
            // elsewhere first still becomes the speaker.
            bfirstBubbleChar = true;
            bAnyBubbleChar_ = true;
        }
        if (!bfirstBubbleChar) return;
        switch (category) {
            case FacilityCategory::boardingDesk: text = SceneTextCache::Text(pn::kTutorialBoardingLine); break;
            case FacilityCategory::securityDesk:
                text = SceneTextCache::Text(config::BalanceTables::editionFlag ? pn::kTutorialSecurityLineVariant
                                                                               : pn::kTutorialSecurityLine);
                break;
            case FacilityCategory::checkInDesk: text = SceneTextCache::Text(pn::kTutorialCheckInLine); break;
            default: return;
        }
    }
    // GetRandomTalk answers with an empty view when it has no line. Leaving here keeps
    // bAlreadyShowDialog unset, so the passenger may still speak at a later facility.
    if (text.size() <= 1) return;
    ShowDialog(text);
    bAlreadyShowDialog = true;
}

// The line needs a city to talk about, so a passenger without a flight, or whose flight has no
// known route, gets an empty view just as when no line of that kind exists.
std::string_view Passenger::GetRandomTalk(int32_t kind) const {
    const config::ConfigDatabase& db = SceneContext::Config();
    const config::PBScenarioConf* line = db.RandomSmallTalk(kind);
    const config::RouteConfig* route = myFlight ? db.GetRoute(myFlight->routeType) : nullptr;
    if (!line || !route) return {};
    return SceneTextCache::Talk(*line, route->cityId);
}

void Passenger::OnTap() {
    if (SceneContext::PointerOverUi()) return;
    // This relies on the order of the CharacterNeed values: a need after cn_CheckIn opens the
    // ticket, cn_CheckIn and those before it show the destination in a bubble.
    if (currentNeed > model::CharacterNeed::cn_CheckIn) {
        SceneContext::PostUiMessage(pn::kShowTicketMessage, info ? static_cast<int32_t>(info->id) : 0);
        return;
    }
    const config::ConfigDatabase& db = SceneContext::Config();
    const config::RouteConfig* route = myFlight ? db.GetRoute(myFlight->routeType) : nullptr;
    const config::CityConfig* city = route ? db.GetCity(route->cityId) : nullptr;
    if (!city) return;
    ShowDialog(services::TextUtil::Format(SceneContext::Text(pn::kDestinationFormat), {city->GetName()}));
}

// ---- the one bubble of the scene --------------------------------------------------------

Passenger* Passenger::BubbleOwner() { return bAnyBubbleVisible_ ? bubbleOwner_.Get() : nullptr; }

// Not a plain query: it also clears stale shared state, which is why ShowDialog asks here instead
// of reading bAnyBubbleVisible_.
bool Passenger::AnyBubbleVisible() {
    // A bubble whose passenger or widget is gone no longer blocks the next one.
    if (bAnyBubbleVisible_ && (!bubbleOwner_ || !currentBubble_ || !currentBubble_->ActiveInHierarchy())) {
        bAnyBubbleVisible_ = false;
        timeSinceLastBubble_ = 0;
        currentBubble_.Reset();
        bubbleOwner_.Reset();
    }
    return bAnyBubbleVisible_;
}

// Only the shared references and flags are forgotten; the bubble object is neither hidden nor
// destroyed here. The next ShowDialog then makes a new one.
void Passenger::ResetShared() {
    sharedBubble_.Reset();
    currentBubble_.Reset();
    bubbleOwner_.Reset();
    bAnyBubbleVisible_ = false;
    timeSinceLastBubble_ = 0;
    bAnyBubbleChar_ = false;
}

void Passenger::ShowDialog(std::string_view text) {
    if (AnyBubbleVisible()) return;
    // One bubble object is made on first use and reused for every later line; it is made again
    // only when the reference has become empty.
    if (!sharedBubble_) {
        // The answer is kept for the rest of the run, even across ResetShared, so the template has
        // to exist before the first line is spoken.
        static bool templateChecked = false;
        static bool templateFound = false;
        if (!templateChecked) {
            templateFound = engine::Templates::Exists(names::kBubbleTemplate);
            templateChecked = true;
        }
        if (!templateFound) return;
        sharedBubble_ = engine::Templates::Instantiate(names::kBubbleTemplate);
        if (!sharedBubble_) return;
    }
    engine::GameObject* b = sharedBubble_.Get();
    bubble = b;
    b->SetActive(true);
    if (auto* speech = b->GetComponent<SpeechBubble>()) speech->Say(text, &gameObject());
    // These four shared values change together: AnyBubbleVisible treats the flag without a live
    // owner and an active widget as a bubble that has ended.
    currentBubble_ = b;
    bubbleOwner_ = this;
    bAnyBubbleVisible_ = true;
    timeSinceLastBubble_ = 0;
}

void Passenger::HideDialogBubble() {
    // Both are fetched before the shared references are reset, since they are still needed below.
    // The owner need not be this passenger: whichever bubble the scene shows is the one hidden.
    engine::GameObject* b = currentBubble_.Get();
    Passenger* owner = bubbleOwner_.Get();
    bAnyBubbleVisible_ = false;
    timeSinceLastBubble_ = 0;
    currentBubble_.Reset();
    bubbleOwner_.Reset();
    if (owner) owner->bubble.Reset();
    if (b) b->SetActive(false);
}


}  // namespace scene
