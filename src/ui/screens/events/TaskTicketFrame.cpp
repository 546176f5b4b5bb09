/*
 * Supplies the crew tables for the shared event frame and posts ticket gains. The overrides
 * declared in the header pass on the static tables here, and OfferTable turns one crew pair into a
 * row of offers. AddTickets changes the company's balance before telling the server.
 */
#include "ui/screens/events/TaskTicketFrame.h"

#include "model/company/CompanyController.h"
#include "net/WebApiRequests.h"

namespace events {

namespace {
constexpr int32_t kTicketKind = 1001;
constexpr int32_t kVariants = 4;
}  // namespace

TaskTicketFrame::TaskTicketFrame(int32_t id) : CommercialEventFrame(id, model::CommersialEventIds::CrewTaskEvent) {
    instance_ = this;
}

// A newer frame replaces instance_ in its constructor, so an older one destroyed later must leave
// that pointer alone.
TaskTicketFrame::~TaskTicketFrame() {
    if (instance_ == this) instance_ = nullptr;
}

std::vector<EventCrewPair> TaskTicketFrame::CrewPairs() {
    return {{1, 11065, 12065}, {2, 11066, 12066}, {3, 11067, 12067}, {4, 11068, 12068}};
}

// In three rows the last argument is the id of the row before it, as 23003 has 23002, so
// renumbering a task means changing the row that refers to it.
std::vector<config::MainTaskConfig> TaskTicketFrame::Tasks() {
    return {
        Task(23001, kAlwaysDone, 1, kTicketKind, 1, 0),      Task(23002, kAdvertsToday, 5, kTicketKind, 8, 0),
        Task(23003, kAdvertsToday, 10, kTicketKind, 8, 23002), Task(23006, kDiceToday, 20, kTicketKind, 3, 0),
        Task(23007, kDiceToday, 50, kTicketKind, 3, 23006),  Task(23008, kRecruitsToday, 3, kTicketKind, 5, 0),
        Task(23010, kDiamondsToday, 80, kTicketKind, 5, 0),  Task(23011, kDiamondsToday, 200, kTicketKind, 5, 23010),
    };
}

std::vector<config::TicketReward> TaskTicketFrame::OfferTable(const EventCrewPair& pair) const {
    return {{5, kBook1Kind, 1, false},
            {100, kCrewMemberKind, pair.pilotId, false},
            {100, kCrewMemberKind, pair.hostessId, false},
            {5, kBook2Kind, 1, false}};
}

// Without a company, or when the company refuses the change, nothing is posted.
void TaskTicketFrame::AddTickets(int32_t amount) {
    model::CompanyController* company = Company();
    if (!company || !company->AddTimedEventTickets(EventId(), amount)) return;
    net::WebApiRequests::RequestAddEventTickets(EventId(), amount);
}

// The double modulo keeps a negative subType in range: -1 gives 3, 6 gives 2, and 8 gives 0, which
// becomes 4. Without an event the result is also 4.
int32_t TaskTicketFrame::GetTicketVariant() const {
    const model::CommercialEventInfo* event = Event();
    const int32_t variant = event ? (event->subType % kVariants + kVariants) % kVariants : 0;
    return variant == 0 ? kVariants : variant;
}

}  // namespace events
