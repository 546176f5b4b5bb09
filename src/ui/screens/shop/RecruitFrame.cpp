/*
 * Offers the player a recruit in return for watching an advert, on a set login day. PickOffer
 * chooses currentOffer, Try2GetMsg starts the advert, and OnRecruitAdvertDone spends the offer and
 * draws a person. recruitedPersonId holds that person, with 0 for nobody, until the player hires
 * or gives up. Message handlers do nothing while the frame is inactive, and calls to the view are
 * dropped then too.
 */
#include "ui/screens/shop/RecruitFrame.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/DateTime.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/shop/RecruitSearch.h"
#include "ui/screens/shop/ShopText.h"

namespace shop {

using services::TextUtil;

namespace {
RecruitFrame* gInstance = nullptr;

using Handler = void (RecruitFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};
}  // namespace

RecruitFrame* RecruitFrame::Instance() { return gInstance; }

RecruitFrame::RecruitFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    // The first frame built holds the instance; a second one neither replaces it nor clears it on
    // destruction.
    if (!gInstance) gInstance = this;
    BuildOffers();
}

RecruitFrame::~RecruitFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void RecruitFrame::BuildOffers() {
    offers.clear();
    // Matches on login day 2 exactly, not from that day on. The staff limit is inclusive: 8
    // employees of the offer's quality still qualify, 9 do not.
    offers.push_back({.offerId = 1001, .offerKind = kAdvertKind, .loginDay = 2, .needsSkipAds = false, .maxQuality2Staff = 8});
}

// One list expanded in both functions below, so that a handler added here is registered and
// unregistered with the same name hash and binding.
#define RECRUIT_TABLE                                           \
    static const Entry table[] = {                              \
        {"CloseMsg", &RecruitFrame::CloseMsg},                  \
        {"Try2GetMsg", &RecruitFrame::Try2GetMsg},              \
        {"CloseRecruitMsg", &RecruitFrame::CloseRecruitMsg},    \
        {"HireStaffMsg", &RecruitFrame::HireStaffMsg},          \
    }

void RecruitFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    RECRUIT_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void RecruitFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    RECRUIT_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef RECRUIT_TABLE

void RecruitFrame::OnActivated() {
    UiFrame::OnActivated();
    net::AdManager::Instance().PreloadAd(net::AdPlacements::kRecruiting);
    ToView(View::kInit);
    // Shown once per run: the HUD does not open it again until the game restarts.
    if (model::CompanyController* controller = Controller()) controller->recruitScreenVisited = true;
}

void RecruitFrame::ToView(std::string_view call) {
    if (isActive && Root()) SendToRoot(call);
}

// ---- the offer -----------------------------------------------------------------------------

void RecruitFrame::PickOffer() {
    // Cleared first, so each early return leaves no offer to take.
    currentOffer.reset();
    model::CompanyController* controller = Controller();
    if (!controller || controller->GetCompanyLevel() < kFromCompanyLevel) return;
    const model::PBViewUser& user = controller->User();
    // The game keeps no skip-adverts flag of its own: the player never skips them.
    constexpr bool kSkipsAdverts = false;
    for (const RecruitOffer& offer : offers) {
        if (user.loginDayz != offer.loginDay || kSkipsAdverts != offer.needsSkipAds ||
            controller->CountEmployeesOfQuality(kOfferQuality) > offer.maxQuality2Staff)
            continue;
        currentOffer = offer;
        // An offer already recorded on the player is not presented again: it becomes current once
        // more, or is dropped if it was used.
        if (user.discountChanceId == offer.offerId) {
            if (user.discountChanceUsed) currentOffer.reset();
        } else {
            controller->PresentRecruitOffer(offer.offerId);
        }
        // The first match ends the search even when it was used, so a later entry cannot take its
        // place.
        return;
    }
}

int64_t RecruitFrame::GetOfferTimeLeft() const {
    const model::CompanyController* controller = Controller();
    if (!controller) return 0;
    const int64_t end = controller->User().discountChanceAppearTick + kOfferSeconds * engine::DateTime::kTicksPerSecond;
    // Whole seconds, rounded toward zero; the result turns negative once the offer has been over
    // for a second or more, and TimeLeftText shows that as 0.
    return (end - controller->NowTicks()) / engine::DateTime::kTicksPerSecond;
}

std::string RecruitFrame::TimeLeftText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    // 125 seconds give 2 and the minutes suffix, the odd 5 seconds being left out; 45 seconds give
    // 45 and the seconds suffix.
    const int64_t minutes = secondsLeft / 60 % 60;
    const int64_t seconds = secondsLeft % 60;
    if (minutes < 1) return std::to_string(seconds) + Text(text::kSecondsSuffix);
    return std::to_string(minutes) + Text(text::kMinutesSuffix);
}

void RecruitFrame::OnRecruitAdvertDone() {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Marked before the draw, so the advert uses up the offer whatever the draw brings, and the
    // save below includes the mark.
    controller->MarkRecruitOfferUsed();
    const int32_t job = TextUtil::RollPercent(50) ? model::PBViewEmployee::kPilot : model::PBViewEmployee::kAttendant;
    // Nobody drawn still uses the offer.
    if (const config::PeopleConfig* person = controller->Recruit(job, kOfferQuality, true, true)) {
        // Set before the view is told, since HireStaffMsg refuses to act without an id.
        recruitedPersonId = person->id;
        ToView(View::kShowRecruitProgress);
    }
    Save();
    RefreshHudOfferButton();
}

void RecruitFrame::RefreshHudOfferButton() {
    if (const auto& refresh = ui::ShopScreenLinks::Shared().refreshOfferButton) refresh();
}

void RecruitFrame::Close() {
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

// ---- messages -----------------------------------------------------------------------------

void RecruitFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    Close();
    RefreshHudOfferButton();
}

void RecruitFrame::Try2GetMsg(const ui::GuiMessage&) {
    if (!isActive || !currentOffer || currentOffer->offerKind != kAdvertKind) return;
    // Just starts the advert; the offer is not spent and nobody is drawn until OnRecruitAdvertDone
    // runs.
    model::CompanyServices::Game().ShowRewardedAd(net::AdPlacements::kRecruiting);
}

void RecruitFrame::CloseRecruitMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The drawn person is given up only on confirmation; the empty second callback keeps both the
    // person and the screen. Giving up does not bring the used offer back.
    ui::UIUtil::ShowCommonDialog(Text(text::kGiveUp), [this] {
        recruitedPersonId = 0;
        ToView(View::kCloseRecruit);
        Close();
    }, [] {});
}

void RecruitFrame::HireStaffMsg(const ui::GuiMessage&) {
    if (!isActive || recruitedPersonId <= 0) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Copied and cleared before the hire, so a repeated message finds 0 and returns instead of
    // hiring twice.
    const int32_t hired = recruitedPersonId;
    recruitedPersonId = 0;
    // A person employed already adds nobody; the rest of the hire goes on.
    controller->HireEmployee(hired);
    // Has to come before Close, because ToView sends nothing once the frame is inactive or has no
    // root.
    ToView(View::kCloseRecruit);
    WelcomeHire(hired);
    Close();
}

}  // namespace shop
