/*
 * Handles the shop's messages and passes the results to its view by name through ToView. Purchases
 * go straight to the shared shop table, while an advert recruit takes several steps:
 * Try2GetResumeMsg picks kind and option and starts the advert, ShopRecruitDone draws the
 * candidate once it was watched, and HireStaffMsg or CloseRecruitMsg settles the result. The
 * adRecruit fields carry the choice across those steps, so they must stay unchanged between them.
 */
#include "ui/screens/shop/ShopFrame.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/base/Preferences.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/ShopCatalogue.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/shop/RecruitSearch.h"
#include "ui/screens/shop/ShopText.h"

namespace shop {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
ShopFrame* gInstance = nullptr;

using Handler = void (ShopFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};
}  // namespace

model::CompanyController* Controller() { return ui::UiServices::Company(); }

int32_t ShopFrame::AdvertRecruitsLeft(const model::PBViewUser& user, int32_t option) {
    switch (option) {
        case 0: return user.timeslLeftForAdv2Recruit0;
        case 1: return user.timeslLeftForAdv2Recruit1;
        case 2: return user.timeslLeftForAdv2Recruit2;
        default: return 0;
    }
}

// ---- life cycle ---------------------------------------------------------------------------

ShopFrame* ShopFrame::Instance() { return gInstance; }

ShopFrame::ShopFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::fullscreen;
    // The first frame built stays the shared instance; a later one does not replace it, and the
    // destructor clears the pointer only for the frame that holds it.
    if (!gInstance) gInstance = this;
}

ShopFrame::~ShopFrame() {
    if (gInstance == this) gInstance = nullptr;
}

// The handler table is a member-access context, so it is built here.
#define SHOP_TABLE                                                          \
    static const Entry table[] = {                                          \
        {"CloseMsg", &ShopFrame::CloseMsg},                                 \
        {"Try2GetFreeDiamondMsg", &ShopFrame::Try2GetFreeDiamondMsg},       \
        {"ClickShopItemMsg", &ShopFrame::ClickShopItemMsg},                 \
        {"ClickMoneyItemMsg", &ShopFrame::ClickMoneyItemMsg},               \
        {"ShowHintMsg", &ShopFrame::ShowHintMsg},                           \
        {"Try2GetResumeMsg", &ShopFrame::Try2GetResumeMsg},                 \
        {"CloseRecruitMsg", &ShopFrame::CloseRecruitMsg},                   \
        {"HireStaffMsg", &ShopFrame::HireStaffMsg},                         \
        {"ClickPeopleMsg", &ShopFrame::ClickPeopleMsg},                     \
        {"HidePeopleMsg", &ShopFrame::HidePeopleMsg},                       \
    }

void ShopFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    SHOP_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void ShopFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    // The same macro fills the table here and in RegisterHandlers, so each handler is removed
    // under the hash and binding it was added with. A new row in the macro covers both.
    SHOP_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef SHOP_TABLE

void ShopFrame::Active() {
    UiFrame::Active();
    engine::Preferences& prefs = engine::Preferences::Instance();
    // A missing key reads as 0, so the first activation stores 1, the next 2.
    const std::string key(model::companykeys::kPrefShopOpeningsToday);
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

void ShopFrame::OnActivated() {
    UiFrame::OnActivated();
    // The shop's two adverts are loaded while the player looks.
    net::AdManager::Instance().PreloadAd(net::AdPlacements::kDiamonds);
    net::AdManager::Instance().PreloadAd(net::AdPlacements::kRecruiting);
    Refresh();
}

void ShopFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    // Calls are dropped while the frame is inactive or has no root, which lets callers such as
    // RefreshRedDot skip their own check.
    if (isActive && Root()) SendToRoot(call, arg);
}

// ---- operations other parts of the game call ---------------------------------------------

void ShopFrame::Refresh() {
    ToView(View::kRefreshTodyFreeMana);
    ToView(View::kRefreshItemPrice);
    // The scroll is a one-time request: the flag is set from outside, used by the next refresh and
    // cleared, so later refreshes leave the scroll position alone.
    if (!scrollToItems) return;
    ToView(View::kScroll2ItemsGroup);
    scrollToItems = false;
}

void ShopFrame::RefreshRedDot() { ToView(View::kRefreshRedDot); }

void ShopFrame::RefreshShopView() { ToView(View::kRefreshTodyFreeMana); }

void ShopFrame::ShopRecruitDone() {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Uses the kind and option stored by Try2GetResumeMsg before the advert began, since the
    // reward callback passes no arguments.
    const config::PeopleConfig* candidate = controller->Recruit(adRecruitKind, adRecruitOption, true, true);
    // Nobody to draw: the day's chance stays and no search is shown.
    if (!candidate) {
        ShowNoCandidates();
        return;
    }
    // A candidate already employed costs no chance (the hire pays compensation instead).
    if (!controller->IsCharacterEmployed(candidate->id)) controller->UseAdvertRecruit(adRecruitOption);
    // HireStaffMsg takes the candidate from this field, and the view's card needs it by the time
    // the search ends, so it is set before the progress is shown.
    adRecruitCharacterId = candidate->id;
    ToView(View::kShowRecruitProgress);
    ToView(View::kRefreshResumeTimes);
    RefreshRedDot();
}

void ShopFrame::ShowNoCandidates() { model::CompanyServices::Ui().ShowNpcDialog(Text(text::kNoCandidates), {}); }

// ---- messages -----------------------------------------------------------------------------

void ShopFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::GuiManager* gui = Manager();
    if (!gui) return;
    gui->CloseFrame(frameId);
    // At the airport the HUD, on the world map the city board (a second request for a
    // frame already coming back is dropped).
    const int32_t state = ui::UiServices::Host().CurrentStateId();
    // In any other state the shop closes and no frame is opened in its place.
    if (state == core::StateIds::kScene) gui->OpenFrame(FrameIdTable::MainHud);
    else if (state == core::StateIds::kWorldMap) gui->OpenFrame(FrameIdTable::CityBoard);
}

void ShopFrame::Try2GetFreeDiamondMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // The day's free diamonds, else the diamond advert (with its daily count and its
    // minute between two adverts).
    controller->ClaimFreeMana();
    ToView(View::kRefreshTodyFreeMana);
}

void ShopFrame::ClickShopItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    // A refused purchase ends here, so prices are redrawn and the game saved only after a
    // successful one. ClickMoneyItemMsg follows the same order.
    if (!controller || !ui::shop::BuyItem(*controller, NumberOf(message))) return;
    ToView(View::kRefreshItemPrice);
    Save();
}

void ShopFrame::ClickMoneyItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller || !ui::shop::BuyCashPack(*controller, NumberOf(message))) return;
    ToView(View::kRefreshItemPrice);
    Save();
}

void ShopFrame::ShowHintMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t item = NumberOf(message);
    // An item number the shop table doesn't know shows no hint, which avoids asking for a text
    // under a key built from a bad number.
    if (!ui::shop::FindItem(item)) return;
    ui::UIUtil::ShowToast(Text(std::string(text::kHintPrefix) + std::to_string(item)));
}

// Checks a recruit request in order, from the elite condition through the chances left to the
// candidates left, and starts the advert only when all pass. Each refusal shows its own message,
// and no chance is used here; that happens in ShopRecruitDone.
void ShopFrame::Try2GetResumeMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    const model::PBViewUser& user = controller->User();
    const int32_t option = NumberOf(message);
    adRecruitOption = option;
    // An even roll decides between pilot and attendant; the choice may still be swapped below.
    adRecruitKind = TextUtil::RollPercent(50) ? model::PBViewEmployee::kPilot : model::PBViewEmployee::kAttendant;
    // With 3 adverts watched today the toast names the 2 still needed; from 5 on the check passes.
    if (option == kEliteOption && user.advTimesToday < kAdvertsForElite) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kEliteNeedsAdverts), {kAdvertsForElite - user.advTimesToday}));
        return;
    }
    // When the rolled kind has nobody left to hire for this option, the other kind is taken
    // instead. If pilots are used up, a pilot roll becomes an attendant.
    if (!controller->HasUnhiredCharacters(adRecruitKind, option))
        adRecruitKind = adRecruitKind == model::PBViewEmployee::kPilot ? model::PBViewEmployee::kAttendant
                                                                       : model::PBViewEmployee::kPilot;
    // The range test comes first, although AdvertRecruitsLeft would also give 0 for an unknown
    // option. Valid options are 0, 1 and 2.
    if (option < 0 || option > kEliteOption || AdvertRecruitsLeft(user, option) < 1) {
        ui::UIUtil::ShowToast(Text(text::kOutOfChances));
        return;
    }
    // Asked again because the kind may have been swapped above; failing here means neither kind
    // has a candidate, so the player isn't sent to watch an advert for nothing.
    if (!controller->HasUnhiredCharacters(adRecruitKind, option)) {
        ShowNoCandidates();
        return;
    }
    model::CompanyServices::Game().ShowRewardedAd(net::AdPlacements::kRecruiting);
}

void ShopFrame::CloseRecruitMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The candidate is given up only on confirmation. The second callback is empty, so declining
    // keeps the id and the open card, and the hire can still go ahead.
    ui::UIUtil::ShowCommonDialog(Text(text::kDiscardCandidate), [this] {
        adRecruitCharacterId = 0;
        ToView(View::kCloseRecruit);
    }, [] {});
}

void ShopFrame::HireStaffMsg(const ui::GuiMessage&) {
    if (!isActive || adRecruitCharacterId <= 0) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    const int32_t candidate = adRecruitCharacterId;
    // Cleared before the hire is tried, so a second hire message for the same card stops at the
    // check above and can't hire or compensate twice.
    adRecruitCharacterId = 0;
    if (controller->IsCharacterEmployed(candidate)) {
        // An already employed candidate pays compensation by the stored option and kind, and the
        // method ends without the welcome. ShopRecruitDone took no chance for such a draw.
        controller->CompensateDuplicateHire(adRecruitOption, adRecruitKind);
        ToView(View::kCloseRecruit);
        return;
    }
    if (!controller->HireEmployee(candidate)) return;
    // The overlay is closed before the welcome, whose toast and greeting line follow a successful
    // hire only.
    ToView(View::kCloseRecruit);
    WelcomeHire(candidate);
}

void ShopFrame::ClickPeopleMsg(const ui::GuiMessage& message) {
    if (isActive) ToView(View::kShowPeopleDetail, NumberOf(message));
}

void ShopFrame::HidePeopleMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kHidePeopleDetail);
}

}  // namespace shop
