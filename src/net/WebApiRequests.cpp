/*
 * Builds the form for each game request and hands it to WebRequestMgr together with the function
 * that will take the reply. A request runs its guard first, then raises the busy overlay if it
 * uses one, then fills the form and posts it; the matching function in WebApiResponseHandlers
 * closes the overlay when the reply comes in. The small form helpers at the top fix the shared
 * fields and their order. The requests share a replaceable host, the user id that goes into most
 * forms, and the stamp that spaces out server-time requests.
 */
#include "net/WebApiRequests.h"

#include <cctype>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "net/RequestForm.h"
#include "net/WebApiGameHost.h"
#include "net/WebApiHost.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"
#include "net/WebRequestMgr.h"

namespace net {

namespace {

constexpr std::string_view kNotPrivateLog =
    "Real-name check: the server address is not HTTPS; the entry is not sent";
constexpr std::string_view kNotPrivateError = "the server address is not HTTPS";

// Not owned: SetHost stores the bare pointer, so the object must stay alive until another host, or
// null, is set.
WebApiHost* gHost = nullptr;

// Declared ahead because PostForMail uses it above its definition.
RequestForm UserForm();

// Takes the form and the handler by value and moves them on, so a caller gives up its form with
// std::move.
void Post(std::string_view path, RequestForm form, WebRequestCallback handler) {
    WebRequestMgr::Instance().PostForm(WebRequestMgr::ServerUrl(path), std::move(form), std::move(handler));
}

// A mail request's reply handler, told which mail the request was sent for.
using MailHandler = void (*)(const WebRequest&, int32_t);
// The lambda copies the handler and the mail id, so both are still valid when the reply arrives
// after this function has returned.
void PostForMail(std::string_view path, int32_t mailId, MailHandler handler) {
    RequestForm form = UserForm();
    form.AddInt(api::KeyMailId, mailId);
    Post(path, std::move(form), [handler, mailId](const WebRequest& request) { handler(request, mailId); });
}

void ShowBusy() { WebApiRequests::Host().ShowBusy(api::TextBusy); }

// A form that starts with the user id.
RequestForm UserForm() {
    RequestForm form;
    form.AddString(api::KeyUserId, WebApiRequests::userId);
    return form;
}

// Shared by both logins, which differ only in the reply handler they post with.
RequestForm LoginForm() {
    WebApiHost& host = WebApiRequests::Host();
    RequestForm form;
    form.AddInt(api::KeyChannel, host.LoginChannelId());
    form.AddString(api::KeyAccount, host.AccountId());
    form.AddInt(api::KeyLoginKind, api::LoginKind);
    form.AddInt(api::KeyPlatform, host.PlatformNumber());
    return form;
}

// The parameter and bind requests send the platform as text, while LoginForm sends a number under
// the same key.
std::string_view PlatformText() {
    return WebApiRequests::Host().IsAndroid() ? api::TextPlatformAndroid : api::TextPlatformOther;
}

// Adding and spending use the same form: the path the caller posts to sets the direction, not the
// sign of the amount.
RequestForm CounterForm(int32_t amount, const std::string& counterName) {
    RequestForm form = UserForm();
    form.AddInt(api::KeyAmount, amount);
    form.AddString(api::KeyCounterName, counterName);
    return form;
}

// Lets the save code start uploads through the services interface without calling the request
// functions itself. It holds no state, so one shared instance is enough; user and time are passed
// on as the player and clock texts.
class GameSaveServer : public services::SaveServer {
public:
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    void UploadSlotFiles(const std::string& user, const std::string& time, const std::string& passengers) override {
        WebApiRequests::RequestDebugSaveUpload(user, time, passengers);
    }
#endif
    void UploadCloudSave(const std::string& accountId, const std::string& user, const std::string& time,
                         const std::string& passengers) override {
        WebApiRequests::RequestCloudSaveUpload(accountId, user, time, passengers);
    }
};

}  // namespace

void WebApiRequests::SetHost(WebApiHost* host) { gHost = host; }

// The fallback host is built the first time it is needed and then kept. Callers ask again at each
// use, because a reference taken before SetHost still points to the earlier host.
WebApiHost& WebApiRequests::Host() {
    if (gHost) return *gHost;
    static WebApiGameHost gameHost;
    return gameHost;
}

// With the stamp at 0, the next server-time request passes the interval check whenever the clock
// reads 1000 ms or more. The host set by SetHost stays in place.
void WebApiRequests::ResetSession() {
    userId.clear();
    lastServerTimeRequestMs = 0;
}

services::SaveServer& WebApiRequests::SaveServer() {
    static GameSaveServer server;
    return server;
}

// The index follows the prefix directly: event 4 with kind 3 gives PrefixStage and then "4".
std::string WebApiRequests::CounterName(int32_t eventIndex, int32_t kind) {
    std::string_view prefix = kind == 3 ? api::PrefixStage : kind == 2 ? api::PrefixUsed : api::PrefixAvailable;
    return std::string(prefix) + std::to_string(eventIndex);
}

bool WebApiRequests::IsPrivateChannel(std::string_view url) {
    // Only the url is lowered, so the prefixes passed in must be lower case. The cast is needed
    // because std::tolower is undefined for negative char values.
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    // The scheme takes 8 characters; a url that ends there names no host and is refused.
    if (startsWith("https://")) return url.size() > 8;
    for (std::string_view loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://[::1]:", "http://[::1]/"})
        if (startsWith(loopback)) return true;
    // The bare loopback addresses, with neither port nor path, have no closing character to test
    // and must match as a whole.
    return url == "http://127.0.0.1" || url == "http://[::1]";
}

// ---- the catalogue ----------------------------------------------------------------

void WebApiRequests::RequestLogin() {
    // Raised before the post, so that the overlay is already up whenever the reply handler closes
    // it.
    ShowBusy();
    Post(api::PathLogin, LoginForm(), &WebApiResponseHandlers::OnLoginReply);
}

void WebApiRequests::RequestLoginForMail() {
    ShowBusy();
    Post(api::PathLogin, LoginForm(), &WebApiResponseHandlers::OnLoginForMailReply);
}

void WebApiRequests::RequestServerTime() {
    // With a stamp of 5000, a call at 5999 is dropped (999 < 1000) and a call at 6000 goes out.
    const int64_t nowMs = engine::DateTime::Now().Ticks() / engine::DateTime::kTicksPerMillisecond;
    // Signed: a clock set back keeps the stamp in the future, and nothing goes out until
    // the clock passes it.
    if (nowMs - lastServerTimeRequestMs < kServerTimeIntervalMs) return;
    RequestForm form = UserForm();
    // Stamped on sending, not on the reply, so a request that fails uses up the interval too.
    lastServerTimeRequestMs = nowMs;
    ShowBusy();
    Post(api::PathServerTime, std::move(form), &WebApiResponseHandlers::OnServerTimeReply);
}

void WebApiRequests::RequestAdSwitch() {
    // Returns before the overlay goes up: with no request there is no reply to close it.
    if (Host().LocalMode()) return;
    ShowBusy();
    // A plain form: this request carries no signature.
    engine::net::HttpForm form;
    form.AddField(std::string(api::KeyUserId), userId);
    WebRequestMgr::Instance().PostPlainForm(WebRequestMgr::ServerUrl(api::PathAdSwitch), form,
                                            &WebApiResponseHandlers::OnAdSwitchReply);
}

void WebApiRequests::RequestMailList(bool force) {
    if (Host().LocalMode() && !force) return;
    RequestForm form = UserForm();
    form.AddInt(api::KeyChannel, Host().LoginChannelId());
    Post(api::PathMailList, std::move(form), &WebApiResponseHandlers::OnMailListReply);
}

void WebApiRequests::RequestMarkMailRead(int32_t mailId) {
    // Checked before the overlay is raised, since nothing would be posted to close it. The reply
    // side likewise runs a mail's settled step only for ids from 0 up.
    if (mailId < 0) return;
    ShowBusy();
    PostForMail(api::PathMarkMailRead, mailId, &WebApiResponseHandlers::OnMarkMailReadReply);
}

void WebApiRequests::RequestClaimMailAttachment(int32_t mailId) {
    if (mailId < 0) return;
    ShowBusy();
    PostForMail(api::PathClaimMailAttachment, mailId, &WebApiResponseHandlers::OnClaimMailAttachmentReply);
}

void WebApiRequests::RequestDeleteMail(int32_t mailId) {
    if (mailId < 0) return;
    ShowBusy();
    PostForMail(api::PathDeleteMail, mailId, &WebApiResponseHandlers::OnDeleteMailReply);
}

void WebApiRequests::RequestRedeemGiftCode(std::string_view code) {
    ShowBusy();
    RequestForm form = UserForm();
    form.AddString(api::KeyCode, code);
    Post(api::PathGiftCode, std::move(form), &WebApiResponseHandlers::OnRedeemGiftCodeReply);
}

void WebApiRequests::RequestFloatParams() {
    if (Host().LocalMode()) return;
    RequestForm form = UserForm();
    form.AddString(api::KeyPlatform, PlatformText());
    Post(api::PathFloatParams, std::move(form), &WebApiResponseHandlers::OnFloatParamsReply);
}

void WebApiRequests::RequestIntParams() {
    RequestForm form = UserForm();
    form.AddString(api::KeyPlatform, PlatformText());
    Post(api::PathIntParams, std::move(form), &WebApiResponseHandlers::OnIntParamsReply);
}

void WebApiRequests::RequestEventInfo() {
    if (Host().LocalMode()) return;
    Post(api::PathEventInfo, UserForm(), &WebApiResponseHandlers::OnEventInfoReply);
}

void WebApiRequests::RequestAddEventTickets(int32_t eventIndex, int32_t amount) {
    ShowBusy();
    // The ticket counter name is put together here because CounterName has no kind for tickets.
    Post(api::PathEventCounterAdd, CounterForm(amount, std::string(api::PrefixTickets) + std::to_string(eventIndex)),
         &WebApiResponseHandlers::OnAddEventTicketsReply);
}

void WebApiRequests::RequestSpendEventTickets(int32_t eventIndex, int32_t amount) {
    ShowBusy();
    Post(api::PathEventCounterSpend, CounterForm(amount, std::string(api::PrefixTickets) + std::to_string(eventIndex)),
         &WebApiResponseHandlers::OnSpendEventTicketsReply);
}

void WebApiRequests::RequestAddEventCounter(int32_t eventIndex, int32_t kind, int32_t amount) {
    // Uses the same path as the ticket request, so the counter name is what tells the two apart.
    // No overlay is shown for these counters.
    Post(api::PathEventCounterAdd, CounterForm(amount, CounterName(eventIndex, kind)),
         &WebApiResponseHandlers::OnAddEventCounterReply);
}

void WebApiRequests::RequestSpendEventCounter(int32_t eventIndex, int32_t kind, int32_t amount) {
    Post(api::PathEventCounterSpend, CounterForm(amount, CounterName(eventIndex, kind)),
         &WebApiResponseHandlers::OnSpendEventCounterReply);
}

void WebApiRequests::RequestSpendMana(int32_t mana, int32_t debt) {
    ShowBusy();
    RequestForm form = UserForm();
    form.AddInt(api::KeyManaSpent, mana);
    form.AddInt(api::KeyDebt, debt);
    Post(api::PathSpendMana, std::move(form), &WebApiResponseHandlers::OnSpendManaReply);
}

void WebApiRequests::RequestRealNameCheck(std::string_view idNumber, std::string_view name) {
    ShowBusy();
    // Built here instead of in Post, because the check below needs the full address before any
    // identity data enter a form.
    std::string url = WebRequestMgr::ServerUrl(api::PathRealName);
    // An empty address is not reported as lacking HTTPS; it goes on to PostForm.
    if (!url.empty() && !IsPrivateChannel(url)) {
        engine::Log::Warning(kNotPrivateLog);
        // Passing the usual reply handler lets it close the overlay raised above and show the
        // failure like any other.
        WebRequestMgr::Instance().FailWithoutSending(kNotPrivateError, &WebApiResponseHandlers::OnRealNameCheckReply);
        return;
    }
    RequestForm form = UserForm();
    form.AddString(api::KeyId, idNumber);
    form.AddString(api::KeyRealName, name);
    WebRequestMgr::Instance().PostForm(url, std::move(form), &WebApiResponseHandlers::OnRealNameCheckReply);
}

void WebApiRequests::RequestCloudSaveQuery(std::string_view accountId) {
    ShowBusy();
    RequestForm form;
    form.AddString(api::KeyCloudAccount, accountId);
    Post(api::PathCloudSaveQuery, std::move(form), &WebApiResponseHandlers::OnCloudSaveQueryReply);
}

void WebApiRequests::RequestCloudSaveUpload(std::string_view accountId, std::string_view player,
                                            std::string_view clock, std::string_view passengers) {
    ShowBusy();
    // The account goes last in the form although it is the first parameter.
    RequestForm form;
    form.AddString(api::KeySavePlayer, player);
    form.AddString(api::KeySaveClock, clock);
    form.AddString(api::KeySavePassengers, passengers);
    form.AddString(api::KeyCloudAccount, accountId);
    Post(api::PathCloudSaveUpload, std::move(form), &WebApiResponseHandlers::OnCloudSaveUploadReply);
}

void WebApiRequests::RequestBindChannel(int32_t channel, std::string_view id) {
    ShowBusy();
    // Channel and account come from the caller here, whereas LoginForm takes the same two keys
    // from the host.
    RequestForm form = UserForm();
    form.AddInt(api::KeyChannel, channel);
    form.AddString(api::KeyAccount, id);
    form.AddString(api::KeyPlatform, PlatformText());
    Post(api::PathBindChannel, std::move(form), &WebApiResponseHandlers::OnBindChannelReply);
}

#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
void WebApiRequests::RequestDebugSaveUpload(std::string_view player, std::string_view clock,
                                            std::string_view passengers) {
    RequestForm form;
    form.AddString(api::KeySavePlayer, player);
    form.AddString(api::KeySaveClock, clock);
    form.AddString(api::KeySavePassengers, passengers);
    Post(api::PathDebugSaveUpload, std::move(form), &WebApiResponseHandlers::OnDebugSaveUploadReply);
}
#endif

}  // namespace net
