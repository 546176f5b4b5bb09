/*
 * Runs the company level window, passing taps to the view and doing the side work of a level-up
 * when the window opens and closes. Taps pass TakesTaps and leave through SendToView, while the
 * view reads page and the level-up flags straight from this object. levelUpPending ties an opening
 * to its closing: Active starts the fireworks and sets levelUpAnimating, the view clears that when
 * its animation ends, and DeActive saves and resets both flags.
 */
#include "ui/screens/reports/CompanyLevelFrame.h"

#include "config/FixedIds.h"
#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "net/WebApiRequests.h"
#include "net/platform/AdManager.h"
#include "services/util/RatingPrompt.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

CompanyLevelFrame* CompanyLevelFrame::instance = nullptr;

namespace {

constexpr int32_t kLevelOneGuide = config::ids::kShopGuide;
constexpr int32_t kSecondRoute = config::ids::kSecondTutorialRoute;
constexpr int32_t kSecondRouteFlyingFlights = 2;
// Above these levels a level-up asks for a store rating and may show the extra advert.
constexpr int32_t kRatingLevel = 2;
constexpr int32_t kAdditionalAdLevel = 5;

}  // namespace

CompanyLevelFrame::CompanyLevelFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    // Its help panel lists the entries of the first page.
    hasHelpPanel = true;
    helpTopic = 0;
    instance = this;
}

CompanyLevelFrame::~CompanyLevelFrame() {
    // A newer frame may already have taken over instance, so it is cleared only while it still
    // points here.
    if (instance == this) instance = nullptr;
}

// Kinds 4 and 6 share the demand dialog; a kind such as 3 or 5 gives 0, and its tap shows nothing.
int32_t CompanyLevelFrame::StandardDialog(int32_t kind) {
    switch (kind) {
        case 1: return config::ids::kRouteCountStandardDialog;
        case 2: return config::ids::kServiceStandardDialog;
        case 4: return config::ids::kDemandStandardDialog;
        case 6: return config::ids::kDemandStandardDialog;
        case 7: return config::ids::kFacilityStandardDialog;
        default: return 0;
    }
}

// One macro feeds both functions below, so the set unbound matches the set bound. Expanding it
// inside member functions also lets it name the private handlers.
#define COMPANY_LEVEL_TABLE                                                \
    static const HandlerEntry<CompanyLevelFrame> table[] = {               \
        {kCloseMsg, &CompanyLevelFrame::CloseMsg},                         \
        {kNextLevelMsg, &CompanyLevelFrame::NextLevelMsg},                 \
        {kPrevLevelMsg, &CompanyLevelFrame::PrevLevelMsg},                 \
        {kClickStandardMsg, &CompanyLevelFrame::ClickLevelStandardMsg},    \
    }

void CompanyLevelFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    COMPANY_LEVEL_TABLE;
    BindHandlers(dispatcher, this, table, true);
}

void CompanyLevelFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    COMPANY_LEVEL_TABLE;
    BindHandlers(dispatcher, this, table, false);
}
#undef COMPANY_LEVEL_TABLE

void CompanyLevelFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    // A message sent while the frame is inactive or has no root is dropped, not kept. The page
    // survives this because it lives in the frame and the view reads it in Start.
    if (isActive && Root()) SendToRoot(method, arg);
}

void CompanyLevelFrame::Active() {
    UiFrame::Active();
    if (levelUpPending) {
        ui::UIUtil::ShowFireworks(true);
        page = 0;
        // Must be set before the view is told to show its page, because OpenLevelTab plays the
        // animation only when both level-up flags are true.
        levelUpAnimating = true;
    }
    // An open view shows the frame's page again (a first opening's view starts from it).
    SendToView(kViewShowPage);
}

void CompanyLevelFrame::DeActive() {
    UiFrame::DeActive();
    model::CompanyController* company = ui::UiServices::Company();
    ui::GuiManager* gui = Manager();
    const int32_t level = company ? company->GetCompanyLevel() : 0;
    if (levelUpPending) {
        model::CompanyServices::Saves().SaveBackup();
        ui::UIUtil::ShowFireworks(false);
        // In the world scene an open HUD gets its buttons back and a closed one is opened. This
        // comes before the guide step, which requires an open HUD.
        if (ui::UiServices::Host().CurrentStateId() == core::StateIds::kScene) {
            if (gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud)) {
                if (model::IModelUi* hud = ui::UiServices::HudParts()) hud->ShowHudButtons();
            } else if (gui) {
                gui->OpenFrame(ui::FrameIdTable::MainHud);
            }
        }
        // The desktop has no store to rate in: the request is made and ends at once.
        if (level > kRatingLevel) services::RatingPrompt::RequestRate();
    }
    core::GuideManager* guides = core::GuideServices::Host().WorldGuides();
    // Runs with or without a level-up. At level 2 the route's active flights choose the guide: 2
    // starts the hourly income one, 0 the idle route one, and 1 starts neither.
    if (guides && gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud) && company) {
        if (level == 1 && !guides->IsGuideDone(kLevelOneGuide)) {
            guides->StartGuide(kLevelOneGuide);
        } else if (level == 2) {
            if (const model::PBRoute* route = company->FindRoute(kSecondRoute)) {
                const int32_t flights = route->GetActiveFlightCount();
                if (flights == kSecondRouteFlyingFlights && !guides->IsGuideDone(config::ids::kHourlyIncomeGuide))
                    guides->StartGuide(config::ids::kHourlyIncomeGuide);
                else if (flights == 0 && !guides->IsGuideDone(config::ids::kSecondRouteIdleGuide))
                    guides->StartGuide(config::ids::kSecondRouteIdleGuide);
            }
        }
    }
    // Both level limits are exclusive: closing after reaching level 3 requests a rating but no
    // advert, while level 6 passes both tests. Without a company the level is 0 and passes
    // neither.
    if (levelUpPending && level > kAdditionalAdLevel) {
        net::AdManager& ads = net::AdManager::Instance();
        if (ads.bShowAdditionalAd) ads.ShowAdditionalAd();
    }
    // Cleared this late because the save, rating and advert steps above all test levelUpPending.
    // Resetting levelUpAnimating as well keeps a close in mid-animation from leaving the next
    // opening deaf to taps.
    levelUpPending = false;
    levelUpAnimating = false;
    // Closing the level screen asks the server for the timed events again, as the HUD does on opening.
    net::WebApiRequests::RequestEventInfo();
}

void CompanyLevelFrame::Refresh() {
    if (isActive) SendToView(kViewRefreshStandards);
}

void CompanyLevelFrame::ResetPage() {
    if (isActive) SendToView(kViewResetPage);
}

void CompanyLevelFrame::CloseMsg(const ui::GuiMessage&) {
    if (!TakesTaps()) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void CompanyLevelFrame::NextLevelMsg(const ui::GuiMessage&) {
    if (TakesTaps()) SendToView(kViewNextLevel);
}

void CompanyLevelFrame::PrevLevelMsg(const ui::GuiMessage&) {
    if (TakesTaps()) SendToView(kViewPrevLevel);
}

void CompanyLevelFrame::ClickLevelStandardMsg(const ui::GuiMessage& message) {
    if (!TakesTaps()) return;
    // Kinds without an explanation show nothing rather than an empty dialog.
    if (const int32_t dialog = StandardDialog(ui::NumberOf(message)); dialog != 0)
        ui::UIUtil::ShowNPCDialog(dialog, 0, {}, 0, false);
}

}  // namespace reports
