/*
 * Sells a promotion of the board's route. Activation fixes the price, the start message takes the
 * cash and raises `running`, and PromoteRoute uses up that flag to make the route hot. In between,
 * the view times the wait and then calls PromoteRoute and ShowResult, in that order. While
 * `running` is up, a second start and the close message are ignored, and DeActive delivers a
 * promotion still pending.
 */
#include "minigames/board/PromotionFrame.h"

#include <algorithm>
#include <climits>

#include "config/BalanceTables.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"

namespace board {

PromotionFrame::PromotionFrame(int32_t id) : BoardGameFrame(id) {
    // The first live frame keeps the slot; a later one does not replace it, and its destructor
    // leaves the slot alone.
    if (!instance_) instance_ = this;
}

PromotionFrame::~PromotionFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void PromotionFrame::BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) {
    BindHandlers<PromotionFrame>(dispatcher, this,
                                 {{kCloseMsg, &PromotionFrame::CloseMsg},
                                  {kStartPromotionMsg, &PromotionFrame::StartPromotionMsg}},
                                 on);
}

void PromotionFrame::Active() {
    UiFrame::Active();
    running = false;
    const model::CompanyController* company = Company();
    // Doubled in 64 bits and then clamped, so a reward of 1,500,000,000 gives INT32_MAX and not an
    // overflow. The cost must be set before the view gets Init, which displays it.
    const int64_t price = company ? int64_t{2} * company->RandomMoneyReward() : 0;
    cost = static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
    ToView(kViewInit);
}

void PromotionFrame::DeActive() {
    if (running) {
        PromoteRoute();
        RefreshPromotionDisplays();
    }
    BoardGameFrame::DeActive();
}

model::PBRoute* PromotionFrame::BoardRoute() {
    const model::CompanyController* company = Company();
    return company ? company->FindRoute(ui::ScreenLinks::cityBoardRouteType) : nullptr;
}

void PromotionFrame::CloseMsg(const ui::GuiMessage&) {
    // Paid and running: the frame closes itself with the result.
    if (!isActive || running) return;
    CloseSelf();
    RefreshPromotionDisplays();
}

void PromotionFrame::StartPromotionMsg(const ui::GuiMessage&) {
    if (isActive && !running && StartPromotion()) ToView(kViewStartPromotion);
}

bool PromotionFrame::StartPromotion() {
    model::CompanyController* company = Company();
    if (!company) return false;
    if (!BoardRoute()) {
        ui::UIUtil::ShowToast(Text(kNoRouteKey));
        return false;
    }
    // The cash check offers coins for an advert when it fails.
    if (!company->CanAfford(cost)) {
        ui::UIUtil::ShowToast(Text(kNoCashKey));
        return false;
    }
    company->SpendCash(cost, config::CoinSpendReason::Purchase, false);
    running = true;
    return true;
}

model::PBRoute* PromotionFrame::PromoteRoute() {
    model::PBRoute* route = BoardRoute();
    if (!running) return route;
    // Lowered before the route is touched, so a later call, from the view or from DeActive, cannot
    // promote a second time for one payment.
    running = false;
    if (!route) return nullptr;
    route->StartHotness(model::PBRoute::kHot);
    model::ModelServices::Saves().SaveUser();
    return route;
}

void PromotionFrame::ShowResult() {
    running = false;
    if (!isActive) return;
    CloseSelf();
    RefreshPromotionDisplays();
}

void PromotionFrame::RefreshPromotionDisplays() {
    model::ICompanyUi& ui = model::CompanyServices::Ui();
    ui.RefreshCityBoardPromotion();
    ui.RefreshHudPromotion();
}

}  // namespace board
