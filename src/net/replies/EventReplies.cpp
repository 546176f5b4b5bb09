/*
 * Turns six kinds of server reply into changes on the company controller. Each handler reads all
 * it needs first and returns false, with nothing changed, when a field or the company is absent.
 * Install ties the handlers to their reply kinds in WebApiResponseHandlers, and Uninstall puts
 * empty steps in their place. No state is kept here between replies: the company is looked up
 * through the screen host each time.
 */
#include "net/replies/EventReplies.h"

#include <array>
#include <string>

#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"
#include "net/replies/ReplyScreens.h"

namespace net {
namespace {

// The handlers use a position in this array for their own arrays too, and ParseEventInfo returns
// its records in this order. An id added here makes its fields required in the event-info, ticket
// and counter replies.
constexpr std::array<int32_t, 2> kEvents{model::CommersialEventIds::CrewTaskEvent,
                                         model::CommersialEventIds::FlipBoardEvent};
constexpr int64_t kMillisecondsPerSecond = 1000;

// Field names end in the event's number: the prefix "x" with event 2 gives "x2".
std::string Key(std::string_view prefix, int32_t eventIndex) { return std::string(prefix) + std::to_string(eventIndex); }

// Null without a host or when the host has no company; the handlers refuse the reply in both
// cases.
model::CompanyController* Company() {
    ReplyHost* host = ServerReplyScreens::Host();
    return host ? host->Company() : nullptr;
}

struct Counters {
    int32_t available = 0;
    int32_t used = 0;
    int32_t stage = 0;
};

// All three counters or nothing, so that an absent one is never taken for a count of zero.
std::optional<Counters> ReadCounters(const ReplyObject& counters, int32_t eventIndex) {
    std::optional<int32_t> available = counters.Int(Key(api::PrefixAvailable, eventIndex));
    std::optional<int32_t> used = counters.Int(Key(api::PrefixUsed, eventIndex));
    std::optional<int32_t> stage = counters.Int(Key(api::PrefixStage, eventIndex));
    if (!available || !used || !stage) return std::nullopt;
    return Counters{*available, *used, *stage};
}

bool OnEventInfo(const ReplyObject& reply) {
    std::optional<std::vector<model::CommercialEventInfo>> events = EventReplies::ParseEventInfo(reply);
    model::CompanyController* company = Company();
    if (!events || !company) return false;
    company->ReplaceTimedEvents(std::move(*events));
    // Refreshed only after the new records are in place, so that the buttons do not show the old
    // ones. A missing host here would not undo the replacement.
    if (ReplyHost* host = ServerReplyScreens::Host()) host->RefreshHudEventButtons();
    return true;
}

// Both events' tickets, read in full before either changes.
bool OnTickets(const ReplyObject& reply) {
    std::optional<ReplyObject> counters = reply.Object(api::KeyCounters);
    model::CompanyController* company = Company();
    if (!counters || !company) return false;
    std::array<int32_t, kEvents.size()> tickets{};
    for (size_t i = 0; i < kEvents.size(); ++i) {
        std::optional<int32_t> value = counters->Int(Key(api::PrefixTickets, kEvents[i]));
        if (!value) return false;
        tickets[i] = *value;
    }
    for (size_t i = 0; i < kEvents.size(); ++i) company->ApplyTimedEventTickets(kEvents[i], tickets[i]);
    return true;
}

bool OnCounters(const ReplyObject& reply) {
    std::optional<ReplyObject> counters = reply.Object(api::KeyCounters);
    model::CompanyController* company = Company();
    if (!counters || !company) return false;
    // Values are gathered for both events and applied in a second loop. If the second event's
    // counters cannot be read, the first event is then still unchanged.
    std::array<Counters, kEvents.size()> read{};
    for (size_t i = 0; i < kEvents.size(); ++i) {
        std::optional<Counters> value = ReadCounters(*counters, kEvents[i]);
        if (!value) return false;
        read[i] = *value;
    }
    for (size_t i = 0; i < kEvents.size(); ++i)
        company->ApplyTimedEventCounters(kEvents[i], read[i].available, read[i].used, read[i].stage);
    return true;
}

bool OnSpendMana(const ReplyObject& reply) {
    std::optional<ReplyObject> balance = reply.Object(api::KeyBalance);
    if (!balance) return false;
    std::optional<int32_t> mana = balance->Int(api::KeyBalanceMana);
    std::optional<int64_t> money = balance->Int64(api::KeyBalanceMoney);
    model::CompanyController* company = Company();
    // Diamonds and money are applied together or not at all; one without the other refuses the
    // reply.
    if (!mana || !money || !company) return false;
    // The debt the server sends back is not used.
    company->ApplyConfirmedBalance(*mana, *money, 0);
    return true;
}

}  // namespace

std::optional<std::vector<model::CommercialEventInfo>> EventReplies::ParseEventInfo(const ReplyObject& reply) {
    std::optional<ReplyObject> counters = reply.Object(api::KeyCounters);
    std::optional<ReplyObject> times = reply.Object(api::KeyEventTimes);
    if (!counters || !times) return std::nullopt;
    std::vector<model::CommercialEventInfo> events;
    for (int32_t eventIndex : kEvents) {
        // An event's time window has the same key in the times object as its ticket count has in
        // the counters object, hence the ticket prefix here.
        std::optional<ReplyObject> window = times->Object(Key(api::PrefixTickets, eventIndex));
        if (!window) return std::nullopt;
        std::optional<int64_t> start = window->IntOrDecimalText(api::KeyEventStart);
        std::optional<int64_t> end = window->IntOrDecimalText(api::KeyEventEnd);
        std::optional<int32_t> subType = window->Int(api::KeyEventSubType);
        std::optional<int32_t> tickets = counters->Int(Key(api::PrefixTickets, eventIndex));
        std::optional<Counters> rest = ReadCounters(*counters, eventIndex);
        // One incomplete event gives up the whole result, including a record already built for the
        // event before it, so the caller never replaces two events with one.
        if (!start || !end || !subType || !tickets || !rest) return std::nullopt;
        model::CommercialEventInfo event;
        event.eventIndex = eventIndex;
        event.subType = *subType;
        // Milliseconds to whole seconds, toward zero.
        event.startSeconds = *start / kMillisecondsPerSecond;
        // An end of 1999 becomes 1: up to 999 milliseconds are dropped.
        event.endSeconds = *end / kMillisecondsPerSecond;
        event.tickets = *tickets;
        event.available = rest->available;
        event.used = rest->used;
        event.stage = rest->stage;
        events.push_back(event);
    }
    return events;
}

void EventReplies::Install() {
    using H = WebApiResponseHandlers;
    H::SetSuccessStep(ApiReply::EventInfo, OnEventInfo);
    // Adding and spending share a handler because the reply carries the resulting counts and not
    // the change, so the direction makes no difference.
    H::SetSuccessStep(ApiReply::AddEventTickets, OnTickets);
    H::SetSuccessStep(ApiReply::SpendEventTickets, OnTickets);
    H::SetSuccessStep(ApiReply::AddEventCounter, OnCounters);
    H::SetSuccessStep(ApiReply::SpendEventCounter, OnCounters);
    H::SetSuccessStep(ApiReply::SpendMana, OnSpendMana);
}

void EventReplies::Uninstall() {
    // This list has to name the same kinds as Install; a kind left out would keep its handler
    // after the removal.
    for (ApiReply kind : {ApiReply::EventInfo, ApiReply::AddEventTickets, ApiReply::SpendEventTickets,
                          ApiReply::AddEventCounter, ApiReply::SpendEventCounter, ApiReply::SpendMana})
        WebApiResponseHandlers::SetSuccessStep(kind, {});
}

}  // namespace net
