// The timed events' records and the flip board: the server's lists and counters, the
// local counter changes, a new edition, and the board's deal, flips and line rule.

#include <algorithm>
#include <climits>
#include <utility>

#include "model/company/CompanyController.h"

namespace model {
namespace {

// Keeps the timed events' counters in step with the server's values and runs a card board on which
// completed lines turn up bonus cards. Event records are reached through FindTimedEvent, and a
// change to an event that isn't listed does nothing. The board lives in the user record as two
// parallel lists, values and face-up flags, which DealCardBoard fills when the flip board's
// edition changes. After that, TurnRandomCardFaceUp opens one main card at a time and
// MarkCompletedLines then opens the bonus cards of finished lines.
constexpr int32_t kBoardSize = static_cast<int32_t>(PBViewUser::kCardBoardSize);
constexpr int32_t kSide = CompanyController::kCardBoardSide;
constexpr int32_t kLines = CompanyController::kCardBoardLines;
// The first index of the bottom row, whose cards are the columns' bonus cards.
constexpr int32_t kColumnBonusStart = kLines * kSide;

// Counters never run past the 32-bit range, whatever the server or the taps add.
int32_t Add(int32_t value, int32_t delta) {
    // The sum is taken in 64 bits because a 32-bit overflow would be undefined: 2147483647 + 1
    // becomes 2147483648 and is clamped back to 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

CommercialEventInfo* CompanyController::FindTimedEvent(int32_t eventIndex) {
    // std::as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<CommercialEventInfo*>(std::as_const(*this).FindTimedEvent(eventIndex));
}

bool CompanyController::IsBonusCard(int32_t index) {
    return index >= kColumnBonusStart || index % kSide == kSide - 1;
}

void CompanyController::ReplaceTimedEvents(std::vector<CommercialEventInfo> events) { commercialEvents = std::move(events); }

void CompanyController::ApplyTimedEventTickets(int32_t eventIndex, int32_t tickets) {
    if (auto* event = FindTimedEvent(eventIndex)) event->tickets = tickets;
}

void CompanyController::ApplyTimedEventCounters(int32_t eventIndex, int32_t available, int32_t used, int32_t stage) {
    auto* event = FindTimedEvent(eventIndex);
    if (!event) return;
    event->available = available;
    event->used = used;
    event->stage = stage;
}

bool CompanyController::AddTimedEventTickets(int32_t eventIndex, int32_t delta) {
    auto* event = FindTimedEvent(eventIndex);
    if (!event) return false;
    event->tickets = Add(event->tickets, delta);
    return true;
}

bool CompanyController::AddLotteryTickets(int32_t delta) {
    // Lottery tickets are counted in the flip board event's available field, not in its tickets
    // field.
    auto* event = FindTimedEvent(CommersialEventIds::FlipBoardEvent);
    if (!event) return false;
    event->available = Add(event->available, delta);
    return true;
}

bool CompanyController::UseLotteryTicket() {
    auto* event = FindTimedEvent(CommersialEventIds::FlipBoardEvent);
    // The check for at least 1 keeps the count from going negative. With 3 available and 4 used, a
    // call leaves 2 and 5.
    if (!event || event->available < 1) return false;
    event->available -= 1;
    event->used = Add(event->used, 1);
    return true;
}

bool CompanyController::SetMilestonesClaimed(int32_t claimed) {
    auto* event = FindTimedEvent(CommersialEventIds::FlipBoardEvent);
    if (!event) return false;
    event->stage = claimed;
    return true;
}

// Returns true only if the edition really changed. Repeating the current subType keeps the
// finished tasks and the board, so the call can be repeated without wiping progress.
bool CompanyController::BeginTimedEventEdition(int32_t eventIndex, int32_t subType, engine::Random& random) {
    PBViewUser& user = *user_;
    if (eventIndex == CommersialEventIds::CrewTaskEvent) {
        if (user.commersialType1SubType == subType) return false;
        user.commersialType1TaskDone.clear();
        user.commersialType1SubType = subType;
        return true;
    }
    if (eventIndex != CommersialEventIds::FlipBoardEvent || user.commersialType2SubType == subType) return false;
    user.commersialType2TaskDone.clear();
    user.commersialType2SubType = subType;
    DealCardBoard(random);
    return true;
}

void CompanyController::DealCardBoard(engine::Random& random) {
    PBViewUser& user = *user_;
    user.commersialType2CardBoard.assign(PBViewUser::kCardBoardSize, 0);
    user.commersialType2CardBoardStatus.assign(PBViewUser::kCardBoardSize, 0);
    for (int32_t i = 0; i < kBoardSize; ++i) {
        // Bonus cards draw a second time from the values starting at kCardMainValues. Skipping
        // their first draw would shift all later values dealt from the same random state.
        int32_t value = random.Range(0, kCardMainValues);
        if (IsBonusCard(i)) value = random.Range(kCardMainValues, kCardValueCount);
        user.commersialType2CardBoard[static_cast<size_t>(i)] = value;
    }
}

bool CompanyController::IsCardFaceUp(int32_t index) const {
    const std::vector<int32_t>& status = user_->commersialType2CardBoardStatus;
    // An index outside the list reads as face down, so a board that was not dealt yet shows no
    // open card.
    return index >= 0 && static_cast<size_t>(index) < status.size() && status[static_cast<size_t>(index)] == 1;
}

int32_t CompanyController::TurnRandomCardFaceUp(engine::Random& random) {
    std::vector<int32_t> faceDown;
    // Both loops stop at kLines, so bonus cards are never candidates; they open only through
    // MarkCompletedLines. The result is -1 once all main cards are up.
    for (int32_t row = 0; row < kLines; ++row)
        for (int32_t column = 0; column < kLines; ++column)
            if (!IsCardFaceUp(row * kSide + column)) faceDown.push_back(row * kSide + column);
    if (faceDown.empty()) return -1;
    const int32_t index = faceDown[static_cast<size_t>(random.Below(static_cast<int>(faceDown.size())))];
    user_->commersialType2CardBoardStatus[static_cast<size_t>(index)] = 1;
    return index;
}

CardBoardLines CompanyController::MarkCompletedLines() {
    CardBoardLines found;
    std::vector<int32_t>& status = user_->commersialType2CardBoardStatus;
    const auto lineUp = [this](int32_t first, int32_t step) {
        for (int32_t k = 0; k < kLines; ++k)
            if (!IsCardFaceUp(first + k * step)) return false;
        return true;
    };
    // A face-down bonus card marks a full line as not yet counted, so a line is reported once. The
    // search runs from the last row to the first and takes at most one; another full row waits for
    // the next call.
    for (int32_t row = kLines - 1; row >= 0 && found.row < 0; --row)
        if (lineUp(row * kSide, 1) && !IsCardFaceUp(row * kSide + kSide - 1)) found.row = row;
    if (found.row >= 0) status[static_cast<size_t>(found.row * kSide + kSide - 1)] = 1;
    for (int32_t column = kLines - 1; column >= 0 && found.column < 0; --column)
        if (lineUp(column, kSide) && !IsCardFaceUp(kColumnBonusStart + column)) found.column = column;
    if (found.column >= 0) status[static_cast<size_t>(kColumnBonusStart + found.column)] = 1;
    // Counted after the new bonus cards were turned, so the total includes the ones opened by this
    // call.
    for (int32_t i = 0; i < kBoardSize; ++i)
        if (IsBonusCard(i) && IsCardFaceUp(i)) ++found.faceUpBonusCards;
    return found;
}

}  // namespace model
