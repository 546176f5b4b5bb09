#pragma once
// One operation per request the game sends to its server. Each checks its guard, shows
// the busy overlay where it has one, builds the address (server base + path) and a
// signed form that starts with the user id (unless said otherwise), and posts it with
// its reply handler in WebApiResponseHandlers. Fields, in order:
//
//   RequestLogin, RequestLoginForMail  channel, account, kind (6), platform (no user id)
//   RequestServerTime                  user id; at most one per 1000 ms of device clock
//   RequestAdSwitch                    user id, unsigned; not in local mode
//   RequestMailList(force)             user id, channel; not in local mode unless forced
//   RequestMarkMailRead/ClaimMailAttachment/DeleteMail(id)   user id, mail id; id >= 0
//   RequestRedeemGiftCode(code)        user id, code
//   RequestFloatParams / RequestIntParams   user id, platform text (float: not in local mode)
//   RequestEventInfo                   user id; not in local mode
//   RequestAdd/SpendEventTickets(i, n) user id, amount, counter "tickets<i>"
//   RequestAdd/SpendEventCounter(i, kind, n)  user id, amount, counter stage/used/available<i>
//   RequestSpendMana(mana, debt)       user id, mana, debt
//   RequestRealNameCheck(id, name)     user id, id, name; HTTPS only
//   RequestCloudSaveQuery(account)     account (no user id)
//   RequestCloudSaveUpload(account, player, clock, passengers)   the three texts, account
//   RequestBindChannel(channel, id)    user id, channel, account (the id), platform text
//   RequestDebugSaveUpload(player, clock, passengers)            the three texts; only in
//                                      builds with the development tools
//
// Everything runs on the main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/saves/SaveHooks.h"

namespace net {

class WebApiHost;

class WebApiRequests {
public:
    // The user id sent first in most forms: empty until a login reply sets one.
    static inline std::string userId;
    // Device-clock milliseconds at which the last server-time request was sent.
    static inline int64_t lastServerTimeRequestMs = 0;
    static constexpr int64_t kServerTimeIntervalMs = 1000;

    // The host the requests and replies talk to; null restores the game's own.
    static void SetHost(WebApiHost* host);
    static WebApiHost& Host();
    // Back to the state at start (empty user id, no server-time stamp).
    static void ResetSession();

    static void RequestLogin();
    static void RequestLoginForMail();
    static void RequestServerTime();
    static void RequestAdSwitch();
    static void RequestMailList(bool force);
    static void RequestMarkMailRead(int32_t mailId);
    static void RequestClaimMailAttachment(int32_t mailId);
    static void RequestDeleteMail(int32_t mailId);
    static void RequestRedeemGiftCode(std::string_view code);
    static void RequestFloatParams();
    static void RequestIntParams();
    static void RequestEventInfo();
    static void RequestAddEventTickets(int32_t eventIndex, int32_t amount);
    static void RequestSpendEventTickets(int32_t eventIndex, int32_t amount);
    static void RequestAddEventCounter(int32_t eventIndex, int32_t kind, int32_t amount);
    static void RequestSpendEventCounter(int32_t eventIndex, int32_t kind, int32_t amount);
    static void RequestSpendMana(int32_t mana, int32_t debt);
    // The identity data go only to an HTTPS address (or the machine's own loopback
    // address, where nothing crosses a network); otherwise nothing is sent and the
    // reply handler takes its network-failure path. They are never logged.
    static void RequestRealNameCheck(std::string_view idNumber, std::string_view name);
    static void RequestCloudSaveQuery(std::string_view accountId);
    static void RequestCloudSaveUpload(std::string_view accountId, std::string_view player, std::string_view clock,
                                       std::string_view passengers);
    // Binds the guest account to a login channel under the id that channel gave.
    static void RequestBindChannel(int32_t channel, std::string_view id);
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    static void RequestDebugSaveUpload(std::string_view player, std::string_view clock, std::string_view passengers);
#endif

    // The counter name of a timed-event counter kind: 3 stage, 2 used, any other available.
    static std::string CounterName(int32_t eventIndex, int32_t kind);
    // True for an https address, or an http one to 127.0.0.1 or [::1].
    static bool IsPrivateChannel(std::string_view url);

    // The save files' way to the server (cloud-save and debug uploads).
    static services::SaveServer& SaveServer();
};

}  // namespace net
