/*
 * Turns the HUD's button messages into opened screens, view operations and clock speed changes.
 * Messages arrive through one table of names and member functions; the handlers test isActive,
 * directly or through ToView, and many then read the user's unlock flags. The frame reaches its
 * view by operation name through SendToRoot. Active subscribes to the live company's events, which
 * refresh the red dots, and DeActive or the destructor removes them. The first frame built is the
 * shared instance, and the company notices stay attached for as long as it lives.
 */
#include "ui/screens/hud/MainHudFrame.h"

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/guides/GuideManager.h"
#include "engine/base/DateTime.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyTextKeys.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "net/WebApiRequests.h"
#include "net/platform/AdManager.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/camera/CameraRig.h"
#include "services/clock/GameClock.h"
#include "services/input/InputManager.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/screens/hud/HudCompanyUi.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudWorld.h"

namespace hud {

namespace {
// Points to the first frame built, without owning it; that frame's destructor clears it.
MainHudFrame* gInstance = nullptr;

using ui::FrameIdTable;
using services::TextUtil;

using ui::NumberOf;
}  // namespace

MainHudFrame* MainHudFrame::Instance() { return gInstance; }

// A second frame built while the first lives neither replaces the instance nor attaches the
// notices again.
MainHudFrame::MainHudFrame(int32_t id) : UiFrame(id) {
    if (gInstance) return;
    gInstance = this;
    // The company's notices reach the HUD and its resource bars while the HUD exists.
    HudCompanyUi::Attach();
}

// Unsubscribing comes before the instance test because any frame may have callbacks holding its
// address. Detaching the notices is left to the frame that attached them.
MainHudFrame::~MainHudFrame() {
    UnsubscribeCompany();
    if (gInstance != this) return;
    gInstance = nullptr;
    HudCompanyUi::Detach();
}

// ---- message table ---------------------------------------------------------------------

const std::vector<MainHudFrame::Entry>& MainHudFrame::MessageTable() {
    // Built on first use and shared by all frames of this class. Registration and removal walk the
    // same table, so a row added here is covered by both.
    static const std::vector<Entry> table{
        {msg::kBtnSetting, &MainHudFrame::BtnSettingMsg},
        {msg::kBtnMail, &MainHudFrame::BtnMailMsg},
        {msg::kClickRoute, &MainHudFrame::ClickRouteMsg},
        {msg::kClickDailyInfo, &MainHudFrame::ClickDailyInfoMsg},
        {msg::kClickTask, &MainHudFrame::ClickTaskMsg},
        {msg::kClickFlightList, &MainHudFrame::ClickFlightListMsg},
        {msg::kClickAirport, &MainHudFrame::ClickAirportMsg},
        {msg::kClickFood, &MainHudFrame::ClickFoodMsg},
        {msg::kClickStaff, &MainHudFrame::ClickStaffMsg},
        {msg::kClickReview, &MainHudFrame::ClickReviewMsg},
        {msg::kClickWorld, &MainHudFrame::ClickWorldMsg},
        {msg::kClickActivity, &MainHudFrame::ClickActivityMsg},
        {msg::kOpenShop, &MainHudFrame::OpenShopMsg},
        {msg::kOpenCommersial, &MainHudFrame::OpenCommersialMsg},
        {msg::kClickOfflineBenifit, &MainHudFrame::ClickOfflineBenifitBtn},
        {msg::kFoldBar, &MainHudFrame::FoldBarMsg},
        {msg::kOpenTutorial, &MainHudFrame::OpenTutorial},
        {msg::kCloseTutorial, &MainHudFrame::CloseTutorial},
        {msg::kNextTutorialPage, &MainHudFrame::NextTutorialPageMsg},
        {msg::kPrevTutorialPage, &MainHudFrame::PrevTutorialPageMsg},
        {msg::kBtnHongbao, &MainHudFrame::BtnHongbaoMsg},
        {msg::kHideTicket, &MainHudFrame::HideTicket},
        {msg::kShowPassengerTicket, &MainHudFrame::ShowPassengerTicketMsg},
        {msg::kFollowTicketPassenger, &MainHudFrame::FollowTicketPassengerMsg},
        {msg::kBtnCode, &MainHudFrame::BtnCodeMsg},
        {msg::kHoldAcceleration, &MainHudFrame::HoldAcceleration},
        {msg::kReleaseAcceleration, &MainHudFrame::ReleaseAcceleration},
        // The company's power tick posts its own name when the power runs out.
        {model::companykeys::kAccelerationOverMessage, &MainHudFrame::ReleaseAcceleration},
        {msg::kClickAcceleration, &MainHudFrame::ClickAcceleration},
        {msg::kRecoverPowerByAdv, &MainHudFrame::RecoverPowerByAdvMsg},
        {msg::kClosePowerPanel, &MainHudFrame::ClosePowerPanelMsg},
        {msg::kShowBoxes, &MainHudFrame::ShowBoxes},
        {msg::kResetTabs, &MainHudFrame::ResetTabsMsg},
        {msg::kResetTab, &MainHudFrame::ResetTabsMsg},
        {msg::kGuideHint, &MainHudFrame::GuideHintMsg},
        {msg::kShowDiscount, &MainHudFrame::ShowDiscountMsg},
        {msg::kShowAdvShop, &MainHudFrame::ShowAdvShopMsg},
        {msg::kCloseAdv4Diamond, &MainHudFrame::CloseAdv4DiamondMsg},
        {msg::kClaimFreeMana, &MainHudFrame::ClaimFreeManaMsg},
        {msg::kClaimAdvMilestone, &MainHudFrame::ClaimAdvMilestoneMsg},
        {msg::kBuySkipAdTickets, &MainHudFrame::BuySkipAdTicketsMsg},
        {msg::kConfirmBuyItem, &MainHudFrame::ConfirmBuyItemMsg},
        {msg::kExchangeOffer, &MainHudFrame::ExchangeOfferMsg},
        {msg::kCoinAdv, &MainHudFrame::CoinAdvMsg},
        {msg::kRaisePriceByAdv, &MainHudFrame::RaisePriceByAdvMsg},
        {msg::kRecoverFatigueByAdv, &MainHudFrame::RecoverFatigueByAdvMsg},
        {msg::kShowAdv2SaveTimeCardDlg, &MainHudFrame::ShowAdv2SaveTimeCardDlg},
        {msg::kTry2GetFreeDiamond, &MainHudFrame::Try2GetFreeDiamondMsg},
    };
    return table;
}

void MainHudFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    // The dispatcher knows a message by the hash of its name, so poster and table must spell the
    // name alike, letter for letter.
    for (const Entry& e : MessageTable())
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void MainHudFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    // Binds the same object and method under the same hash as in RegisterHandlers, so that this
    // removes what was added there.
    for (const Entry& e : MessageTable())
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

// ---- life cycle ------------------------------------------------------------------------

void MainHudFrame::Active() {
    UiFrame::Active();
    // A static flag outside this frame, so it outlasts the HUD unless DeActive sets it back.
    services::InputManager::allowInputOverUi = true;
    SubscribeCompany();
}

// Sets up the view, then checks the guides, and last offers dialogs. The order matters: a guide
// that starts here keeps the offline, sign-in and recruiting offers from opening over it.
void MainHudFrame::OnActivated() {
    UiFrame::OnActivated();
    // The timed events' records, when the game has a server (not in local mode).
    net::WebApiRequests::RequestEventInfo();
    SendToRoot(view::kInitialize);
    hudActive = true;
    RefreshAdvertButtons();
    ui::UIUtil::RefreshResbarBuyBtn();
    // A missing user record leaves the bar as the view set it up.
    if (const model::PBViewUser* user = model::ModelServices::User(); user && !user->mainUIFoldBarExpanded)
        SendToRoot(view::kInitFoldBar);
    CheckGuideTriggers();
    if (world::IsGuiding()) return;
    ShowPendingOfflineBenefits();
    OfferRecruiting();
}

// Opens at most one thing: a deferred offline dialog goes first, and the sign-in board then waits
// for a later activation. Without a controller nothing is offered.
void MainHudFrame::ShowPendingOfflineBenefits() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    if (ui::UiServices::Host().TakeDeferredOfflineDialog()) {
        controller->ShowOfflineIncomeDialog();
        return;
    }
    if (!controller->HasSignInRewardToClaim()) return;
    const engine::DateTime& today = controller->checkTime;
    // Packs the date into one number, so 7 March 2024 becomes 20240307. Different dates give
    // different numbers, and a plain comparison tells whether the day has changed.
    const int32_t day = today.Year() * 10000 + today.Month() * 100 + today.Day();
    if (day == signInBoardOfferedOn_) return;
    // Remembered before the board opens, so coming back to the HUD on the same date does not open
    // it again.
    signInBoardOfferedOn_ = day;
    Open(FrameIdTable::RewardClaim);
}

void MainHudFrame::DeActive() {
    // Both need the frame still active: the follow mark is cleared, and an acceleration
    // held when the HUD closed ends (its button, and the release with it, go away).
    StopFollowingTicketPassenger();
    StopAcceleration();
    UiFrame::DeActive();
    // Cleared before the buy button's refresh below, just as OnActivated sets it before the same
    // call.
    hudActive = false;
    services::InputManager::allowInputOverUi = false;
    UnsubscribeCompany();
    ui::UIUtil::RefreshResbarBuyBtn();
}

// Starts by unsubscribing, so a repeated call leaves one set of handlers and follows a company
// that was replaced in the meantime.
void MainHudFrame::SubscribeCompany() {
    UnsubscribeCompany();
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company) return;
    subscribedCompany_ = company;
    // The handlers capture this frame and are filed under its address, which is what
    // RemoveAll(this) later uses. They must be gone before the frame is.
    company->OnReviewChange.Add(this, [this] { RefreshReviewRedDot(); });
    company->OnFoodStorageChange.Add(this, [this](int32_t foodId) { RefreshFoodRedDot(foodId); });
    for (const auto& employee : company->allEmployees) {
        // Empty places and employees with character id 0 are skipped. Ids are stored rather than
        // pointers, so unsubscribing can look up each employee afresh and pass over one who has
        // left.
        if (!employee || employee->characterId == 0) continue;
        employee->OnMoodLevelChange.Add(this, [this] { RefreshStaffRedDot(); });
        moodSubscriptions_.push_back(employee->characterId);
    }
}

void MainHudFrame::UnsubscribeCompany() {
    // Only the live company is known to be alive: one replaced by a load went with its
    // handlers.
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    // The stored pointer is compared but not followed, since the company behind it may no longer
    // exist.
    if (company && company == subscribedCompany_) {
        company->OnReviewChange.RemoveAll(this);
        company->OnFoodStorageChange.RemoveAll(this);
        for (int32_t id : moodSubscriptions_)
            if (model::PBViewEmployee* employee = company->FindEmployee(id)) employee->OnMoodLevelChange.RemoveAll(this);
    }
    subscribedCompany_ = nullptr;
    moodSubscriptions_.clear();
}

// ---- helpers ---------------------------------------------------------------------------

void MainHudFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    // An inactive frame drops the operation; it is not kept for later. The next activation starts
    // again with kInitialize.
    if (isActive) SendToRoot(method, arg);
}

void MainHudFrame::ToShownView(std::string_view method, const engine::MessageArg& arg) {
    // Also requires a root object. The red dots go this way because company events, not just the
    // player's taps, ask for them.
    if (isActive && Root()) SendToRoot(method, arg);
}

void MainHudFrame::Open(int32_t frameId) {
    // The parameter hides the member frameId here, so the id opened is the caller's, not this
    // frame's.
    if (ui::GuiManager* gui = Manager()) gui->OpenFrame(frameId);
}

void MainHudFrame::OpenInPlace(int32_t screenId) {
    // Passes two ids: the screen to open and this frame's own, whose place it takes. The parameter
    // is called screenId so that frameId still means the member.
    if (ui::GuiManager* gui = Manager()) gui->OpenFrameInPlaceOf(screenId, frameId);
}

void MainHudFrame::ShowLockedToast(int32_t feature) const {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    // Without a company the text is built for level 0.
    ui::UIUtil::ShowToast(ui::UiFormat::GetFeatureLockedText(feature, company ? company->currentLevel : 0));
}

// ---- refreshes -------------------------------------------------------------------------

void MainHudFrame::RefreshButtons() { ToView(view::kRefreshButtons); }
void MainHudFrame::RefreshAccleration() { ToView(view::kRefreshAcceleration); }
void MainHudFrame::UpdateTaskBar() { ToView(view::kUpdateTaskBar); }
void MainHudFrame::ShowTaskBar() { ToView(view::kShowTaskBar); }
void MainHudFrame::RefreshCommerisalBtns() { ToView(view::kRefreshCommerisalBtns); }
void MainHudFrame::RefreshCommersialType1RedDots() { ToView(view::kRefreshCommersialType1RedDots); }
void MainHudFrame::RefreshMailRedDots() { ToView(view::kRefreshMailRedDots); }
void MainHudFrame::RefreshSignInBtn() { ToView(view::kRefreshSignInBtn); }
void MainHudFrame::RefreshSignInRewardRedDots() { ToView(view::kRefreshSignInRewardRedDots); }
void MainHudFrame::RefresPage3RightBtns() { ToView(view::kRefresPage3RightBtns); }
void MainHudFrame::ShowBtns(bool show) { ToView(view::kShowBtns, show); }
void MainHudFrame::ShowOfflineBenifitBtn(bool show) { ToView(view::kShowOfflineBenifitBtn, show); }
void MainHudFrame::ShowAirplaneAnimation(int32_t airplaneLevel) { ToView(view::kShowAirplaneAnimation, airplaneLevel); }

// Remembers the passenger by id, because the record may vanish before the ticket is used again.
// The separate flag tells that a ticket was shown, so no id value has to stand for none.
void MainHudFrame::ShowTicket(const model::PBPassengerInfo& passenger) {
    hasTicketPassenger = true;
    ticketPassengerId = passenger.id;
    ToView(view::kShowTicket, &passenger);
}

void MainHudFrame::RefreshReviewRedDot() { ToShownView(view::kRefreshReviewRedDot); }
void MainHudFrame::RefreshStaffRedDot() { ToShownView(view::kRefreshStaffRedDot); }
void MainHudFrame::RefreshSettingRedDot() { ToShownView(view::kRefreshSettingRedDot); }
void MainHudFrame::RefreshFoodRedDot(int32_t foodId) { ToShownView(view::kRefreshFoodRedDot, foodId); }

// ---- tickets and following -------------------------------------------------------------

const model::PBPassengerInfo* MainHudFrame::TicketPassenger() const {
    // Looks the record up on each call and gives null if no ticket was shown, there is no
    // controller or the passenger has left. Callers should not keep the pointer, as it leads into
    // the controller's own map.
    if (!hasTicketPassenger) return nullptr;
    model::CompanyController* controller = world::Controller();
    if (!controller) return nullptr;
    const auto& all = controller->Passengers().allInfo;
    auto it = all.find(ticketPassengerId);
    return it == all.end() ? nullptr : &it->second;
}

// A record alone is not enough: the result is also null when there is no scene manager or it finds
// no object for the passenger.
scene::MovingChar* MainHudFrame::TicketPassengerObject() const {
    const model::PBPassengerInfo* info = TicketPassenger();
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    return info && manager ? manager->FindPassenger(*info) : nullptr;
}

void MainHudFrame::StopFollowingTicketPassenger() {
    if (!isActive) return;
    scene::MovingChar* passenger = TicketPassengerObject();
    // The mark on the passenger shows that the HUD's follow is on. Without it the camera is left
    // alone, and a second call does nothing.
    if (!passenger || !passenger->bCamTraceTarget) return;
    passenger->bCamTraceTarget = false;
    if (auto* camera = scene::CameraRig::Shared().AirportController()) camera->StopFollow();
}

// Sets the mark that StopFollowingTicketPassenger looks for. The ticket is hidden but its
// passenger id is kept, since ending the follow needs it.
void MainHudFrame::FollowTicketPassengerMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    scene::MovingChar* passenger = TicketPassengerObject();
    if (!passenger) return;
    passenger->bCamTraceTarget = true;
    if (auto* camera = scene::CameraRig::Shared().AirportController()) camera->Follow(&passenger->transform());
    SendToRoot(view::kHideTicket);
}

// ---- handlers: screens -----------------------------------------------------------------

void MainHudFrame::BtnSettingMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    OpenInPlace(FrameIdTable::Setting);
}

void MainHudFrame::BtnMailMsg(const ui::GuiMessage&) {
    if (isActive) Open(FrameIdTable::Mail);
}

void MainHudFrame::ClickRouteMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    OpenInPlace(FrameIdTable::RouteList);
}

void MainHudFrame::ClickDailyInfoMsg(const ui::GuiMessage&) {
    if (isActive) Open(FrameIdTable::DailyReport);
}

void MainHudFrame::ClickTaskMsg(const ui::GuiMessage&) {
    if (isActive) Open(FrameIdTable::TaskReward);
}

void MainHudFrame::ClickFlightListMsg(const ui::GuiMessage& message) {
    // The message's number must be 1; with another value the tap does nothing.
    if (isActive && NumberOf(message) == 1) Open(FrameIdTable::FlightList);
}

void MainHudFrame::ClickAirportMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    // A missing user record counts as locked, here and for the kitchen, staff and review buttons.
    if (user && user->bConstruction) Open(FrameIdTable::Decoration);
    else ShowLockedToast(ids::kFeatureConstruction);
}

void MainHudFrame::ClickFoodMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user || !user->bFood) {
        ShowLockedToast(ids::kFeatureKitchen);
        return;
    }
    // Runs before the frame opens, so the kitchen screen starts from the prepared state.
    ui::ScreenLinks::PrepareKitchenForHud();
    Open(FrameIdTable::Food);
}

void MainHudFrame::ClickStaffMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user || !user->bStaff) {
        ShowLockedToast(ids::kFeatureStaff);
        return;
    }
    // The link may be unset, in which case the staff list opens without preparation.
    if (const auto& prepare = ui::StaffScreenLinks::Shared().prepareStaffListForHud) prepare();
    Open(FrameIdTable::StaffList);
}

void MainHudFrame::ClickReviewMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (user && user->bReview) Open(FrameIdTable::Review);
    else ShowLockedToast(ids::kFeatureReviews);
}

void MainHudFrame::ClickWorldMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company) return;
    if (company->currentLevel == 1) {
        // The world map waits for the first route's second flight.
        const model::PBRoute* first = company->FindRoute(config::ids::kFirstRoute);
        // At level 1, one active flight is too few and two are enough. The tap is ignored without
        // a toast, and from level 2 the test does not apply.
        if (!first || first->GetActiveFlightCount() <= 1) return;
    }
    ui::UiServices::Host().SwitchToWorldMap();
}

void MainHudFrame::ClickActivityMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    if (!user->bSignIn) {
        const int32_t level = config::ConfigDatabase::Shared().GetUnlockLevel(ids::kSignInUnlock);
        ui::UIUtil::ShowToast(TextUtil::Format(services::Localization::Shared().GetText(text::kSignInLocked), {level}));
        return;
    }
    const model::CompanyController* controller = world::Controller();
    const bool rewardWaiting = controller && controller->HasSignInRewardToClaim();
    // A waiting sign-in reward goes before the lottery. With none waiting and the lottery
    // unlocked, two turns used give tab 4 and three give tab 0.
    const bool lottery = !rewardWaiting && user->bLottery && user->lotteryTimes < ids::kLotteryTimesPerDay;
    activityStartTab = lottery ? ids::kLotteryTab : 0;
    // Set before the frame is opened, so the activity screen can read its starting page from the
    // link.
    ui::ScreenLinks::activityPage = activityStartTab;
    Open(FrameIdTable::Activity);
}

void MainHudFrame::OpenShopMsg(const ui::GuiMessage&) {
    if (!isActive || world::IsGuiding()) return;
    // With the tutorial off, the shop opens at once. With it on, taps are ignored until the shop
    // guide is done.
    if (world::GuidesEnabled() && !world::IsGuideDone(config::ids::kShopGuide)) return;
    OpenInPlace(FrameIdTable::StaffShop);
}

bool MainHudFrame::IsCommercialEventRunning(int32_t eventIndex) {
    // The event screens hold the running test (the edition's crew pair, its window).
    return ui::ScreenLinks::IsTimedEventRunning(eventIndex);
}

void MainHudFrame::OpenCommersialMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t event = NumberOf(message);
    if (event != 1 && event != 2) return;
    if (!IsCommercialEventRunning(event)) {
        // The event may have ended while its button was still on screen, so the tap refreshes the
        // buttons instead of opening the screen.
        RefreshCommerisalBtns();
        return;
    }
    Open(event == 1 ? FrameIdTable::TaskTicket : FrameIdTable::FlipBoard);
}

void MainHudFrame::ClickOfflineBenifitBtn(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller()) controller->ShowOfflineIncomeDialog();
    // Sent whether or not a controller was there to show the dialog.
    ShowOfflineBenifitBtn(false);
}

// ---- handlers: the view ----------------------------------------------------------------

void MainHudFrame::FoldBarMsg(const ui::GuiMessage&) { ToView(view::kFoldBar); }
void MainHudFrame::OpenTutorial(const ui::GuiMessage&) { ToView(view::kOpenTutorial); }
void MainHudFrame::CloseTutorial(const ui::GuiMessage&) { ToView(view::kCloseTutorial); }
void MainHudFrame::NextTutorialPageMsg(const ui::GuiMessage&) { ToView(view::kSwitchTutorialPage, 1); }
void MainHudFrame::PrevTutorialPageMsg(const ui::GuiMessage&) { ToView(view::kSwitchTutorialPage, -1); }
void MainHudFrame::BtnHongbaoMsg(const ui::GuiMessage&) { ToView(view::kShowHongbao); }
void MainHudFrame::HideTicket(const ui::GuiMessage&) { ToView(view::kHideTicket); }

void MainHudFrame::ShowPassengerTicketMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t id = NumberOf(message);
    model::CompanyController* controller = world::Controller();
    // Non-positive ids are turned away before the cast below, where -1 would become 4294967295.
    if (!controller || id <= 0) return;
    const auto& all = controller->Passengers().allInfo;
    // A passenger who left between the tap and this message has no ticket to show.
    if (auto it = all.find(static_cast<uint32_t>(id)); it != all.end()) ShowTicket(it->second);
}
void MainHudFrame::ClosePowerPanelMsg(const ui::GuiMessage&) { ToView(view::kHideAd2RecoverAccelerationPower); }
void MainHudFrame::ShowBoxes(const ui::GuiMessage&) { ToView(view::kShowBoxes); }
void MainHudFrame::GuideHintMsg(const ui::GuiMessage&) { ToView(view::kGuideHint); }

void MainHudFrame::ResetTabsMsg(const ui::GuiMessage&) {
    // While a guide runs the tabs stay as they are, so a reset cannot move them under the guide's
    // step.
    if (!world::IsGuiding()) ToView(view::kResetTabs);
}

void MainHudFrame::BtnCodeMsg(const ui::GuiMessage&) {
    if (isActive) ui::UIUtil::ShowToast(services::Localization::Shared().GetText(text::kCodeNotice));
}

// ---- time acceleration -----------------------------------------------------------------

void MainHudFrame::SetSpeedMode(int32_t speed) {
    // The clock comes first: AdjustPassengerSpeeds gets no speed passed in, so the new one must
    // already be set.
    if (services::GameClock* clock = world::Clock()) clock->SetSpeed(speed);
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->AdjustPassengerSpeeds();
}

void MainHudFrame::HoldAcceleration(const ui::GuiMessage&) {
    if (!isActive || world::IsGuiding()) return;
    SetSpeedMode(services::GameClock::kSpeedFast);
    SendToRoot(view::kShowAccelerationEffect);
}

// Serves both the released button and the company's message that the power ran out, so it may run
// twice for one hold. The second run sets the same normal speed again.
void MainHudFrame::ReleaseAcceleration(const ui::GuiMessage&) {
    if (!isActive || world::IsGuiding()) return;
    SetSpeedMode(services::GameClock::kSpeedNormal);
    SendToRoot(view::kHideAccelerationEffect);
    const model::PBViewUser* user = model::ModelServices::User();
    // The refill is offered here at exactly 0 power, while ClickAcceleration offers it earlier,
    // below a share of the maximum.
    if (user && user->accelerationPowerLeft == 0) SendToRoot(view::kShowAd2RecoverAccelerationPower);
}

// Unlike ReleaseAcceleration, this works during a guide too, so closing the HUD then still brings
// back normal speed. It makes no refill offer, and at normal speed it leaves the view alone.
void MainHudFrame::StopAcceleration() {
    services::GameClock* clock = world::Clock();
    if (!isActive || !clock || clock->Speed() == services::GameClock::kSpeedNormal) return;
    SetSpeedMode(services::GameClock::kSpeedNormal);
    SendToRoot(view::kHideAccelerationEffect);
}

void MainHudFrame::ClickAcceleration(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    // The comparison is strict: power exactly at the share brings no offer, and neither does a
    // missing user record.
    if (user && user->accelerationPowerLeft < kMaxPower * kRefillOfferShare)
        SendToRoot(view::kShowAd2RecoverAccelerationPower);
}

void MainHudFrame::RecoverPowerByAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The panel is hidden right after the request, without waiting for the advert's outcome. The
    // power comes later, through the reward step that calls OnAccelerationPowerRestored.
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kMainHud);
    SendToRoot(view::kHideAd2RecoverAccelerationPower);
}

void MainHudFrame::OnAccelerationPowerRestored() {
    if (!isActive) return;
    // Restored before the refresh, so that the ring is redrawn from the new power.
    if (model::CompanyController* controller = world::Controller()) controller->RestoreAccelerationPower();
    RefreshAccleration();
    ui::UIUtil::ShowToast(services::Localization::Shared().GetText(text::kPowerRestored));
}

}  // namespace hud
