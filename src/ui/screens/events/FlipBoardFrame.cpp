/*
 * Runs the flip board: a lottery ticket turns one random card, completed lines are marked, and the
 * count of used tickets pays milestones. A flip goes from TryFlip through UseLotteryTickets and
 * PayDueMilestone to the view, which shows the card turning. The company holds the board and the
 * counters, changes are made there first, and the server is told afterwards. Two flags guard the
 * board: isBusy blocks new flips, and isResetting keeps CheckLines from freeing the board or
 * asking for a second reset.
 */
#include "ui/screens/events/FlipBoardFrame.h"

#include "config/BalanceTables.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "net/WebApiRequests.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace events {

namespace {

constexpr int32_t kVariants = 4;
// The flip board's counters on the server.
constexpr int32_t kFlipsLeftCounter = 1;
// Each flip moves two counters by one in opposite directions: flips left goes down and flips used
// goes up.
constexpr int32_t kFlipsUsedCounter = 2;
constexpr int32_t kMilestoneCounter = 3;

}  // namespace

FlipBoardFrame::FlipBoardFrame(int32_t id) : CommercialEventFrame(id, model::CommersialEventIds::FlipBoardEvent) {
    instance_ = this;
}

FlipBoardFrame::~FlipBoardFrame() {
    // Cleared only if it still points here, so destroying an old frame does not wipe out a newer
    // one that has taken its place.
    if (instance_ == this) instance_ = nullptr;
}

void FlipBoardFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    CommercialEventFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kTryFlipMsg),
                                    ui::GUIMsgHandler::Bind(this, &FlipBoardFrame::TryFlipMsg));
}

void FlipBoardFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    CommercialEventFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kTryFlipMsg),
                                      ui::GUIMsgHandler::Bind(this, &FlipBoardFrame::TryFlipMsg));
}

void FlipBoardFrame::Active() {
    // Flags left over from an earlier showing would block flips. They are cleared before the base
    // call, which sends Init to the view.
    isBusy = false;
    isResetting = false;
    CommercialEventFrame::Active();
}

// ---- tables ----------------------------------------------------------------------------------

std::vector<EventCrewPair> FlipBoardFrame::CrewPairs() { return {{1, 11069, 12069}, {2, 11072, 12072}}; }

std::vector<config::MainTaskConfig> FlipBoardFrame::Tasks() {
    return {Task(23001, kAlwaysDone, 1, kEventTicketKind, 10, 0), Task(23002, kAdvertsToday, 5, kEventTicketKind, 20, 0),
            Task(23003, kAdvertsToday, 10, kEventTicketKind, 20, 23002)};
}

std::vector<config::RewardItem> FlipBoardFrame::CardRewards() {
    // The position in this list is the card value that GetCardReward takes, so reordering the
    // entries changes what existing cards pay.
    return {{kEventTicketKind, 10}, {kEventTicketKind, 15}, {kEventTicketKind, 20},
            {kEventTicketKind, 50}, {kEnergyKind, 10},      {kStaminaDrinkKind, 2}};
}

std::vector<config::TicketReward> FlipBoardFrame::Milestones() {
    // The first number is a count of flips to reach, not a price. Entries must stay in rising
    // order, because the claimed stage is compared with their position.
    return {{50, kEnergyKind, 100, false}, {150, kRemoteDiceKind, 10, false}, {300, kManaKind, 50, false}};
}

std::vector<config::TicketReward> FlipBoardFrame::OfferTable(const EventCrewPair& pair) const {
    // The crew rows carry a person's id as the amount, taken from the edition's pair.
    return {{80, kEnergyKind, 40, false},        {80, kRemoteDiceKind, 1, false},
            {80, kStaminaDrinkKind, 10, false},  {300, kSaveTimeCardKind, 1, false},
            {80, kBook1Kind, 1, false},          {4000, kCrewMemberKind, pair.pilotId, false},
            {4000, kCrewMemberKind, pair.hostessId, false}, {80, kBook2Kind, 1, false}};
}

std::optional<config::RewardItem> FlipBoardFrame::GetCardReward(int32_t value) {
    const std::vector<config::RewardItem> rewards = CardRewards();
    // With six rewards, values 0 to 5 are valid; -1 or 6 gives no reward.
    if (value < 0 || value >= static_cast<int32_t>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(value)];
}

// ---- counters --------------------------------------------------------------------------------

int32_t FlipBoardFrame::GetTicketVariant() const {
    const model::CommercialEventInfo* event = Event();
    // Adding kVariants before the second remainder keeps negative subtypes in the range 0 to 3: -1
    // % 4 is -1, plus 4 is 3, so the variant is 3. A subtype of 5 gives 1.
    return event ? (event->subType % kVariants + kVariants) % kVariants : 0;
}

int32_t FlipBoardFrame::GetLotteryTickets() const {
    const model::CommercialEventInfo* event = Event();
    return event ? event->available : 0;
}

int32_t FlipBoardFrame::GetLotteryTicketsUsed() const {
    const model::CommercialEventInfo* event = Event();
    return event ? event->used : 0;
}

int32_t FlipBoardFrame::GetMilestonesClaimed() const {
    const model::CommercialEventInfo* event = Event();
    return event ? event->stage : 0;
}

void FlipBoardFrame::AddLotteryTickets(int32_t amount) {
    model::CompanyController* company = Company();
    // When the company refuses the tickets, neither the view nor the server hears of them.
    if (!company || !company->AddLotteryTickets(amount)) return;
    ToView(kViewRefreshTicket);
    ToView(kViewShowGetTicketVfx, amount);
    ToView(kViewRefreshTasks);
    net::WebApiRequests::RequestAddEventCounter(EventId(), kFlipsLeftCounter, amount);
}

bool FlipBoardFrame::UseLotteryTickets() {
    model::CompanyController* company = Company();
    if (!company || !company->UseLotteryTicket()) return false;
    ToView(kViewRefreshTicket);
    net::WebApiRequests::RequestSpendEventCounter(EventId(), kFlipsLeftCounter, 1);
    net::WebApiRequests::RequestAddEventCounter(EventId(), kFlipsUsedCounter, 1);
    // Comes after the ticket is taken, since it reads the used count from the event record. The
    // addon rewards are redrawn afterwards, so they show a milestone that was just paid.
    PayDueMilestone();
    ToView(kViewRefreshAddonRewards);
    return true;
}

void FlipBoardFrame::PayDueMilestone() {
    model::CompanyController* company = Company();
    const std::vector<config::TicketReward> milestones = Milestones();
    const int32_t used = GetLotteryTicketsUsed();
    const int32_t claimed = GetMilestonesClaimed();
    for (size_t position = 0; position < milestones.size(); ++position) {
        const config::TicketReward& milestone = milestones[position];
        // Skips milestones not reached yet and those already paid. With 150 used and 1 claimed,
        // position 0 is skipped as paid, position 1 is due because 150 is not below 150, and the
        // stage becomes 2 with 10 remote dice. With 149 used, nothing is paid.
        if (used < milestone.cost || static_cast<int32_t>(position) < claimed) continue;
        company->SetMilestonesClaimed(static_cast<int32_t>(position) + 1);
        if (milestone.rewardKind == kRemoteDiceKind) company->AddRemoteDice(milestone.rewardAmount);
        else if (milestone.rewardKind == kEnergyKind) company->AddEnergy(milestone.rewardAmount, false);
        else if (milestone.rewardKind == kManaKind)
            company->AddDiamonds(milestone.rewardAmount, config::DiamondChangeReason::FlipBoardReward);
        ui::UIUtil::ShowUnlockNotification(milestone.rewardKind, milestone.rewardAmount);
        net::WebApiRequests::RequestAddEventCounter(EventId(), kMilestoneCounter, 1);
        model::ModelServices::Saves().SaveUser();
        // If two milestones are due at once, the later one waits for the next flip.
        return;  // one milestone a flip
    }
}

void FlipBoardFrame::GrantCardReward(const config::RewardItem& reward) {
    model::CompanyController* company = Company();
    if (!company) return;
    if (reward.kind == kStaminaDrinkKind) {
        company->AddStaminaDrinks(reward.amount);
    } else if (reward.kind == kEnergyKind) {
        company->AddEnergy(reward.amount, false);
    } else if (reward.kind == kEventTicketKind) {
        // Tickets are the one kind posted to the server from here, and only when the local balance
        // took them.
        if (!company->AddTimedEventTickets(EventId(), reward.amount)) return;
        ToView(kViewRefreshTicket);
        net::WebApiRequests::RequestAddEventTickets(EventId(), reward.amount);
    }
}

// ---- the board -------------------------------------------------------------------------------

void FlipBoardFrame::CheckLines() {
    model::CompanyController* company = Company();
    if (!company) return;
    const model::CardBoardLines lines = company->MarkCompletedLines();
    // A negative index means that no row, or no column, was completed. Both can be completed by
    // the same card, so each is tested on its own.
    if (lines.row >= 0) ToView(kViewShowRowEffect, lines.row);
    if (lines.column >= 0) ToView(kViewShowColEffect, lines.column);
    model::ModelServices::Saves().SaveUser();
    // Too many bonus cards face up holds the board for a reset. If a line was completed instead,
    // isBusy keeps its value, so the board is not freed here; only a check that finds no line and
    // no reset under way frees it.
    if (lines.faceUpBonusCards > kMaxBonusCardsUp) {
        isBusy = true;
        // A bonus card that finishes turning while the reset waits asks for no second one.
        if (!isResetting) ToView(kViewTryResetBoard);
    } else if (lines.row < 0 && lines.column < 0 && !isResetting) {
        isBusy = false;
    }
}

void FlipBoardFrame::TryFlipMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    TryFlip();
}

void FlipBoardFrame::TryFlip() {
    if (isBusy) return;
    // Tested before UseLotteryTickets so that the player gets a message; the call itself fails
    // silently.
    if (GetLotteryTickets() < 1) {
        ui::UIUtil::ShowToast(services::Localization::Shared().GetText(kNoLotteryTicketKey));
        return;
    }
    if (!UseLotteryTickets()) return;
    model::CompanyController* company = Company();
    isBusy = true;
    // UseLotteryTickets returned true, which it does only with a company, so the pointer needs no
    // test here. isBusy is set before the card turns, so a second tap cannot start another flip.
    const int32_t index = company->TurnRandomCardFaceUp(engine::Random::Shared());
    if (index >= 0) ToView(kViewFlipCard, index);
    else isBusy = false;
}

void FlipBoardFrame::BeginReset() {
    isBusy = true;
    // From here until EndReset, CheckLines neither frees the board nor asks for another reset, and
    // TryFlip returns at once.
    isResetting = true;
}

void FlipBoardFrame::DealAnew() {
    if (model::CompanyController* company = Company()) company->DealCardBoard(engine::Random::Shared());
}

void FlipBoardFrame::EndReset() {
    // Both flags must be cleared together: with isBusy left set, TryFlip would go on refusing
    // every flip.
    isBusy = false;
    isResetting = false;
}

void FlipBoardFrame::OnClose(const ui::GuiMessage&) {
    // Unlike the base, this closes on any value, including the 1 that the countdown posts at the
    // end.
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

}  // namespace events
