#pragma once
// The timed-event and diamond-spending replies, wired to the game: the event-info reply
// replaces the company controller's two event records (and refreshes the HUD's event
// buttons), the four counter replies overwrite the tickets or the flip counters of both
// events with the server's values, and the diamond-spending reply sets the confirmed
// diamonds and money. The start-up installs them once.

#include <optional>
#include <vector>

#include "model/company/CompanyController.h"
#include "net/ReplyReader.h"

namespace net {

class EventReplies {
public:
    static void Install();
    static void Uninstall();

    // The two records of an event-info reply, events 1 and 2 in order; nothing when a
    // part is missing or of another kind (the reply then changes nothing at all).
    static std::optional<std::vector<model::CommercialEventInfo>> ParseEventInfo(const ReplyObject& reply);
};

}  // namespace net
