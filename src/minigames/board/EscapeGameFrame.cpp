/*
 * Holds the state of one escape game: button presses move status from ready to moving to judging,
 * and the view hands the verdict back through OnGameDone. Active picks the difficulty before it
 * sends Init, because the view reads it there. DeActive settles the game and charges only one that
 * was finished and lost.
 */
#include "minigames/board/EscapeGameFrame.h"

#include "config/BalanceTables.h"
#include "engine/base/Random.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"

namespace board {

EscapeGameFrame::EscapeGameFrame(int32_t id) : BoardGameFrame(id) {
    if (!instance_) instance_ = this;
}

EscapeGameFrame::~EscapeGameFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void EscapeGameFrame::BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) {
    BindHandlers<EscapeGameFrame>(dispatcher, this, {{kCloseMsg, &EscapeGameFrame::CloseMsg}}, on);
}

void EscapeGameFrame::Active() {
    UiFrame::Active();
    bSuccess = false;
    bChecking = false;
    penaltyCharged = false;
    status = kReady;
    const model::CompanyController* company = Company();
    const int32_t level = company ? company->Company().currentLevel : 0;
    // Level 4, or no company (level 0), gives difficulty 0; level 5 draws among the three.
    difficulty = level <= kEasyUpToLevel ? 0 : engine::Random::Shared().Range(0, kDifficulties);
    ToView(kViewInit);
}

void EscapeGameFrame::DeActive() {
    BoardGameFrame::DeActive();
    // The penalty belongs to this game alone: a second deactivation charges nothing.
    if (status != kOver || bSuccess || penaltyCharged) return;
    // Set before the company lookup, so a close without a company uses up the charge too.
    penaltyCharged = true;
    model::CompanyController* company = Company();
    if (!company) return;
    const int32_t penalty = Penalty();
    company->SpendCash(penalty, config::CoinSpendReason::Purchase, false);
    ui::UIUtil::ShowToast(services::TextUtil::Format(Text(kPenaltyToastKey), {penalty}));
}

int32_t EscapeGameFrame::Penalty() const {
    const model::CompanyController* company = Company();
    return company ? company->MiniGameMoneyReward(1) : 0;
}

// bChecking shuts out presses while the stop is being judged. In kOver neither branch changes
// status, so the press closes the frame.
void EscapeGameFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive || bChecking) return;
    if (status == kReady) status = kMoving;
    else if (status == kMoving) status = kJudging;
    ToView(kViewRefreshStatus);
    if (status == kOver) CloseSelf();
}

void EscapeGameFrame::OnGameDone(bool success) {
    if (!isActive) return;
    bSuccess = success;
    status = kOver;
    ui::UIUtil::ShowToast(Text(success ? kWonToastKey : kLostToastKey));
    ToView(kViewOnGameDone, success);
}

}  // namespace board
