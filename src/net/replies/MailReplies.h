#pragma once
// The mailbox and gift-code replies, wired to the game: the mail list parsed into the
// company controller's mails, the read, claim and delete replies handed to the mail
// frame for the mail each request was sent for, and the gift-code verdict handed to the
// settings screen. The start-up installs them once.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/SharedRecords.h"
#include "engine/base/Json.h"

namespace net {

// The player's save version, against which a mail's minimum version is tested.
struct SaveVersion {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;
};

class MailReplies {
public:
    // Installs the success steps of the mail list, read, claim, delete and gift-code
    // replies and the settled steps of the three mail requests.
    static void Install();
    static void Uninstall();

    // The mails of a list reply's array, in the reply's order. Nothing when an entry is
    // not an object or lacks one of its fields (the whole reply is then refused). A mail
    // whose minimum version is above `version` is left out, as is one whose version text
    // is not three decimals; an attachment piece that is not "name:count" with a decimal
    // count of at least 1, or whose name is unknown, is dropped. Each skip is logged.
    static std::optional<std::vector<config::MailMessage>> ParseMailList(const engine::Json& array,
                                                                         const SaveVersion& version);
    // True when a mail with this minimum version text reaches the player; nothing when the
    // text is neither empty nor three decimals joined by full stops.
    static std::optional<bool> ReachesVersion(std::string_view minVersion, const SaveVersion& version);
    // The attachments of an attachment text (see ParseMailList).
    static std::vector<config::RewardItem> ParseAttachments(std::string_view text);
    // The texts of a title or body: by language 1 to 7 for a JSON object, else language 0.
    static std::map<int32_t, std::string> ParseLanguages(const std::string& text);
};

}  // namespace net
