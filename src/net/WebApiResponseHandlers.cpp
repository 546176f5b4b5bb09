/*
 * Turns each finished web request into a success step, a message to the player, a follow-up action
 * or just a log line. The reply functions forward to Handle with their ApiReply value, and Handle
 * tests in a fixed order: network failure, HTTP status, unreadable body, success code, then
 * refusals. RulesOf holds what each failure shows and does next, and Apply carries that out
 * through the host. Success and mail steps are installed from outside into one shared Steps
 * object, and should be there before replies arrive. Some follow-up actions call WebApiRequests
 * again, so one failed reply can start a new request.
 */
#include "net/WebApiResponseHandlers.h"

#include <utility>

#include "engine/base/Log.h"
#include "net/WebApiHost.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "services/util/TextUtil.h"

namespace net {

namespace {

using services::TextUtil;

// What a failure shows, and what its confirm button (or the rule itself) does next.
enum class Show { Nothing, Toast, Dialog };
enum class Words {
    NetworkError,         // the network-failure text
    StatusCode,           // the status text with the code
    ServerFormatCode,     // the server-error format with the code
    ReplyMessage,         // the reply's message (else the status text with the code)
    ServerFormatMessage,  // the server-error format with the reply's message
    CloudQueryCode,       // the cloud-query format with the code
};
// ActionOf turns these into callable actions; Nothing becomes an empty one.
enum class Then { Nothing, RequestLogin, RequestLoginForMail, RequestServerTime, ReturnToLogin, NotifyLoginFrame };

// When show is Nothing, words is not read. The defaults together mean: show nothing, do nothing.
struct Outcome {
    Show show = Show::Nothing;
    Words words = Words::NetworkError;
    Then then = Then::Nothing;
};

// RulesOf fills this by position, so the order of the members must not change without changing
// each of its rows.
struct Rules {
    Outcome network;
    Outcome status;
    Outcome unknownUser;  // reply code 404
    // When true, Handle treats a 404 like any other refusal and never reads unknownUser.
    bool unknownUserAsOther = false;
    Outcome other;
};

constexpr Outcome None{};
// Because nothing is shown, Apply starts the login at once, without waiting for the player to
// confirm.
constexpr Outcome LoginAgain{Show::Nothing, Words::NetworkError, Then::RequestLogin};
constexpr Outcome Toast(Words w) { return {Show::Toast, w, Then::Nothing}; }
// The follow-up waits for the dialog's confirm button, unlike the one of a toast or of a silent
// outcome.
constexpr Outcome Dialog(Words w, Then t = Then::Nothing) { return {Show::Dialog, w, t}; }

// Each row reads: network failure, HTTP status, unknown user, unknown user as other, other code.
Rules RulesOf(ApiReply kind) {
    using W = Words;
    using T = Then;
    switch (kind) {
        case ApiReply::Login:
            // The true sends a 404 to the last outcome, a dialog. LoginAgain in its place would
            // repeat a refused login without asking.
            return {Dialog(W::NetworkError, T::RequestLogin), Toast(W::StatusCode), None, true,
                    Dialog(W::ReplyMessage, T::NotifyLoginFrame)};
        case ApiReply::LoginForMail:
            return {Dialog(W::NetworkError, T::RequestLoginForMail), Toast(W::StatusCode), None, true,
                    Dialog(W::ReplyMessage, T::NotifyLoginFrame)};
        case ApiReply::ServerTime:
            return {Dialog(W::NetworkError, T::RequestServerTime), Dialog(W::StatusCode, T::RequestServerTime), None,
                    true, Dialog(W::StatusCode, T::RequestServerTime)};
        case ApiReply::AdSwitch:
            // A failed advert switch leaves only its log line.
            return {None, None, None, false, None};
        case ApiReply::MailList:
            // A list that cannot be fetched stays silent; only an unknown user leads to action, a
            // new login.
            return {None, None, LoginAgain, false, None};
        case ApiReply::MarkMailRead:
        case ApiReply::DeleteMail:
            return {Toast(W::NetworkError), Dialog(W::StatusCode), LoginAgain, false, Dialog(W::StatusCode)};
        case ApiReply::ClaimMailAttachment:
            // A network failure gives just a toast, but a bad status or a refusal sends the player
            // back to the login screen once the dialog is confirmed.
            return {Toast(W::NetworkError), Dialog(W::ServerFormatCode, T::ReturnToLogin), LoginAgain, false,
                    Dialog(W::ServerFormatMessage, T::ReturnToLogin)};
        case ApiReply::RedeemGiftCode:
            return {Dialog(W::NetworkError, T::RequestLogin), Toast(W::StatusCode), LoginAgain, false,
                    Dialog(W::ReplyMessage)};
        case ApiReply::FloatParams:
        case ApiReply::IntParams:
            return {Toast(W::NetworkError), Toast(W::StatusCode), None, true, Toast(W::StatusCode)};
        case ApiReply::EventInfo:
        case ApiReply::AddEventTickets:
        case ApiReply::SpendEventTickets:
        case ApiReply::AddEventCounter:
        case ApiReply::SpendEventCounter:
            // Refusal codes other than 404 are logged and otherwise passed over.
            return {Dialog(W::NetworkError, T::RequestLogin), Toast(W::StatusCode), LoginAgain, false, None};
        case ApiReply::SpendMana:
            // A 404 gets a dialog and the return to login here, not the silent new login used for
            // most other requests that single it out.
            return {Toast(W::NetworkError), Dialog(W::ServerFormatCode, T::ReturnToLogin),
                    Dialog(W::StatusCode, T::ReturnToLogin), false, Dialog(W::ServerFormatMessage, T::ReturnToLogin)};
        case ApiReply::RealNameCheck:
            return {Dialog(W::NetworkError, T::RequestLogin), Toast(W::StatusCode), None, true,
                    Dialog(W::ReplyMessage)};
        case ApiReply::CloudSaveQuery:
            return {Dialog(W::NetworkError), Dialog(W::StatusCode), LoginAgain, false, Dialog(W::CloudQueryCode)};
        case ApiReply::BindChannel:
            return {Dialog(W::NetworkError), Toast(W::StatusCode), None, true, Dialog(W::ReplyMessage)};
        case ApiReply::CloudSaveUpload:
        case ApiReply::DebugSaveUpload:
            return {Dialog(W::NetworkError), Dialog(W::StatusCode), LoginAgain, false, Dialog(W::StatusCode)};
    }
    // Reached only by a value outside the cases above; the empty rules then do nothing on failure.
    return {};
}

// Indexed by the numeric value of ApiReply, so the order must match that enum. A name left out
// would not stop the build: the entries after it would shift and the last would be empty.
constexpr std::string_view kNames[kApiReplyCount] = {
    "login",           "mail login",          "server time",       "advert switch",    "mail list",
    "mail read",       "mail claim",          "mail delete",       "gift code",        "float parameters",
    "int parameters",  "event info",          "add event tickets", "spend event tickets", "add event counter",
    "spend event counter", "spend diamonds",  "real-name check",   "cloud-save query", "cloud-save upload",
    "channel bind",    "debug upload",
};

constexpr std::string_view kNetworkLog = "Server reply ({0}): network failure: {1}";
constexpr std::string_view kStatusLog = "Server reply ({0}): HTTP status {1}";
constexpr std::string_view kMalformedLog = "Server reply ({0}): not a JSON object with an integer code; ignored";
constexpr std::string_view kUnknownUserLog = "Server reply ({0}): the server does not know the user id; logging in again";
constexpr std::string_view kCodeLog = "Server reply ({0}): code {1}";
constexpr std::string_view kNoStepLog = "Server reply ({0}): no success step is installed";
constexpr std::string_view kIncompleteLog = "Server reply ({0}): a field is missing or of the wrong kind; nothing changed";

// Both arrays are indexed by ApiReply. An empty function means that no step is installed.
struct Steps {
    std::array<SuccessStep, kApiReplyCount> success;
    std::array<MailSettledStep, kApiReplyCount> mailSettled;
    std::function<void()> giftCodeRefused;
};

// Created on first use, so a setter that runs during static initialisation still finds it ready.
Steps& TheSteps() {
    static Steps steps;
    return steps;
}

WebApiHost& Host() { return WebApiRequests::Host(); }

WebApiHost::Action ActionOf(Then then) {
    switch (then) {
        case Then::Nothing:
            return {};
        case Then::RequestLogin:
            return [] { WebApiRequests::RequestLogin(); };
        case Then::RequestLoginForMail:
            return [] { WebApiRequests::RequestLoginForMail(); };
        case Then::RequestServerTime:
            return [] { WebApiRequests::RequestServerTime(); };
        case Then::ReturnToLogin:
            return [] { WebApiResponseHandlers::ReturnToLogin(); };
        case Then::NotifyLoginFrame:
            return [] { WebApiResponseHandlers::NotifyLoginFrame(); };
    }
    return {};
}

// The text of an outcome; `code` is the HTTP status or the reply code, `reply` the
// reply when there is one.
std::string WordsOf(Words words, int code, const ReplyObject* reply) {
    // The message stays empty when there is no reply or the reply carries no such text; the cases
    // that want it then fall back to the code.
    WebApiHost& host = Host();
    auto status = [&] { return TextUtil::Format(host.Text(api::MsgStatusError), {code}); };
    std::optional<std::string> message;
    if (reply) message = reply->Text(api::KeyMessage);
    switch (words) {
        case Words::NetworkError:
            return host.Text(api::MsgNetworkError);
        case Words::StatusCode:
            return status();
        case Words::ServerFormatCode:
            return TextUtil::Format(host.Text(api::MsgServerError), {code});
        case Words::ReplyMessage:
            // Text that came from the server passes through the host's OutsideText before it is
            // shown; the game's own texts do not.
            return message ? host.OutsideText(*message) : status();
        case Words::ServerFormatMessage:
            if (!message) return TextUtil::Format(host.Text(api::MsgServerError), {code});
            // A temporary returned by OutsideText lives to the end of this statement, so the view
            // into it is valid while Format runs.
            return TextUtil::Format(host.Text(api::MsgServerError), {std::string_view(host.OutsideText(*message))});
        case Words::CloudQueryCode:
            return TextUtil::Format(host.Text(api::MsgCloudQueryFailed), {code});
    }
    return {};
}

// Silent outcomes and toasts run their action right away, while a dialog hands it to the host to
// run on confirmation. An empty action is tested for first, because calling an empty std::function
// throws.
void Apply(const Outcome& outcome, int code, const ReplyObject* reply) {
    WebApiHost& host = Host();
    switch (outcome.show) {
        case Show::Nothing:
            if (auto action = ActionOf(outcome.then)) action();
            return;
        case Show::Toast:
            host.ShowToast(WordsOf(outcome.words, code, reply));
            if (auto action = ActionOf(outcome.then)) action();
            return;
        case Show::Dialog:
            host.ShowDialog(WordsOf(outcome.words, code, reply), ActionOf(outcome.then));
            return;
    }
}

void RunSuccess(ApiReply kind, const ReplyObject& reply) {
    const SuccessStep& step = TheSteps().success[static_cast<size_t>(kind)];
    std::string_view name = WebApiResponseHandlers::NameOf(kind);
    if (!step) {
        engine::Log::Debug(TextUtil::Format(kNoStepLog, {name}));
        return;
    }
    // A false result changes only the log. The server has already accepted the request, so Handle
    // still settles the mail as succeeded.
    if (!step(reply)) engine::Log::Warning(TextUtil::Format(kIncompleteLog, {name}));
}

}  // namespace

std::string_view WebApiResponseHandlers::NameOf(ApiReply kind) { return kNames[static_cast<size_t>(kind)]; }

void WebApiResponseHandlers::Handle(ApiReply kind, const WebRequest& request, int32_t mailId) {
    WebApiHost& host = Host();
    // Comes first, so that an overlay raised by a follow-up request below is not closed by this
    // reply.
    host.CloseBusy();
    const Rules rules = RulesOf(kind);
    std::string_view name = NameOf(kind);
    // Copied: the step may replace the installed steps.
    const MailSettledStep settled = TheSteps().mailSettled[static_cast<size_t>(kind)];
    // Each way out of Handle calls this exactly once. On failures it runs before Apply, so the
    // mail is settled before any follow-up action starts.
    auto settle = [&](bool succeeded) {
        if (settled && mailId >= 0) settled(mailId, succeeded);
    };

    if (request.networkError) {
        engine::Log::Info(TextUtil::Format(kNetworkLog, {name, std::string_view(request.error)}));
        settle(false);
        // No status exists here, so 0 is passed; the network text does not use it.
        Apply(rules.network, 0, nullptr);
        return;
    }
    // Only 200 counts: any other status, even another one from the 2xx range, is a failure and its
    // body is not parsed.
    if (request.statusCode != 200) {
        engine::Log::Info(TextUtil::Format(kStatusLog, {name, request.statusCode}));
        settle(false);
        Apply(rules.status, request.statusCode, nullptr);
        return;
    }
    std::optional<ReplyObject> reply = ReplyObject::Parse(request.body);
    // One empty optional covers a body that does not parse and a code that is absent or not an
    // integer.
    std::optional<int32_t> code = reply ? reply->Int(api::KeyCode) : std::nullopt;
    if (!code) {
        engine::Log::Warning(TextUtil::Format(kMalformedLog, {name}));
        // The player is shown nothing for an unreadable reply, but a waiting mail is still settled
        // as failed.
        settle(false);
        return;
    }
    if (*code == api::CodeSuccess) {
        RunSuccess(kind, *reply);
        settle(true);
        return;
    }
    engine::Log::Info(TextUtil::Format(kCodeLog, {name, *code}));
    settle(false);
    // Tested before the general rules, so this code runs the installed step in place of the
    // refusal dialog. Without a step, nothing is shown.
    if (kind == ApiReply::RedeemGiftCode && *code == api::CodeGiftCodeRefused) {
        if (TheSteps().giftCodeRefused) TheSteps().giftCodeRefused();
        return;
    }
    // For example, a 404 to the mail list starts a new login, while a 404 to the login itself
    // skips this block and shows the refusal dialog.
    if (*code == api::CodeUnknownUser && !rules.unknownUserAsOther) {
        // The log line speaks of logging in again, so it is left out for diamonds spending, whose
        // 404 leads to a dialog instead.
        if (rules.unknownUser.then == Then::RequestLogin) engine::Log::Info(TextUtil::Format(kUnknownUserLog, {name}));
        Apply(rules.unknownUser, *code, &*reply);
        return;
    }
    Apply(rules.other, *code, &*reply);
}

void WebApiResponseHandlers::OnLoginReply(const WebRequest& r) { Handle(ApiReply::Login, r); }
void WebApiResponseHandlers::OnLoginForMailReply(const WebRequest& r) { Handle(ApiReply::LoginForMail, r); }
void WebApiResponseHandlers::OnServerTimeReply(const WebRequest& r) { Handle(ApiReply::ServerTime, r); }
void WebApiResponseHandlers::OnAdSwitchReply(const WebRequest& r) { Handle(ApiReply::AdSwitch, r); }
void WebApiResponseHandlers::OnMailListReply(const WebRequest& r) { Handle(ApiReply::MailList, r); }
// The mail id comes from the request, captured when it was posted, and is not read from the reply.
void WebApiResponseHandlers::OnMarkMailReadReply(const WebRequest& r, int32_t mailId) {
    Handle(ApiReply::MarkMailRead, r, mailId);
}
void WebApiResponseHandlers::OnClaimMailAttachmentReply(const WebRequest& r, int32_t mailId) {
    Handle(ApiReply::ClaimMailAttachment, r, mailId);
}
void WebApiResponseHandlers::OnDeleteMailReply(const WebRequest& r, int32_t mailId) {
    Handle(ApiReply::DeleteMail, r, mailId);
}
void WebApiResponseHandlers::OnRedeemGiftCodeReply(const WebRequest& r) { Handle(ApiReply::RedeemGiftCode, r); }
void WebApiResponseHandlers::OnFloatParamsReply(const WebRequest& r) { Handle(ApiReply::FloatParams, r); }
void WebApiResponseHandlers::OnIntParamsReply(const WebRequest& r) { Handle(ApiReply::IntParams, r); }
void WebApiResponseHandlers::OnEventInfoReply(const WebRequest& r) { Handle(ApiReply::EventInfo, r); }
void WebApiResponseHandlers::OnAddEventTicketsReply(const WebRequest& r) { Handle(ApiReply::AddEventTickets, r); }
void WebApiResponseHandlers::OnSpendEventTicketsReply(const WebRequest& r) { Handle(ApiReply::SpendEventTickets, r); }
void WebApiResponseHandlers::OnAddEventCounterReply(const WebRequest& r) { Handle(ApiReply::AddEventCounter, r); }
void WebApiResponseHandlers::OnSpendEventCounterReply(const WebRequest& r) { Handle(ApiReply::SpendEventCounter, r); }
void WebApiResponseHandlers::OnSpendManaReply(const WebRequest& r) { Handle(ApiReply::SpendMana, r); }
void WebApiResponseHandlers::OnRealNameCheckReply(const WebRequest& r) { Handle(ApiReply::RealNameCheck, r); }
void WebApiResponseHandlers::OnCloudSaveQueryReply(const WebRequest& r) { Handle(ApiReply::CloudSaveQuery, r); }
void WebApiResponseHandlers::OnCloudSaveUploadReply(const WebRequest& r) { Handle(ApiReply::CloudSaveUpload, r); }
void WebApiResponseHandlers::OnBindChannelReply(const WebRequest& r) { Handle(ApiReply::BindChannel, r); }
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
void WebApiResponseHandlers::OnDebugSaveUploadReply(const WebRequest& r) { Handle(ApiReply::DebugSaveUpload, r); }
#endif

// Saving comes first, while the game's controllers and scene still exist. The switch to login
// comes last, after the open frames are closed, so that the login screen is not closed with them.
void WebApiResponseHandlers::ReturnToLogin() {
    WebApiHost& host = Host();
    host.SaveCurrentSlot();
    host.ClearCompanyDataChanged();
    host.RemoveGameControllers();
    host.ResetSceneIfCurrent();
    host.CloseAllFrames();
    host.SwitchToLogin();
}

void WebApiResponseHandlers::NotifyLoginFrame() { Host().NotifyLoginFrame(); }

// Replaces any earlier step for this kind; an empty function removes it. The index is not checked,
// so kind must be a declared ApiReply value.
void WebApiResponseHandlers::SetSuccessStep(ApiReply kind, SuccessStep step) {
    TheSteps().success[static_cast<size_t>(kind)] = std::move(step);
}

// The step receives the mail id and true after a success code, or false after any failure.
void WebApiResponseHandlers::SetMailSettledStep(ApiReply kind, MailSettledStep step) {
    TheSteps().mailSettled[static_cast<size_t>(kind)] = std::move(step);
}

void WebApiResponseHandlers::SetGiftCodeRefusedStep(std::function<void()> step) {
    TheSteps().giftCodeRefused = std::move(step);
}

// Drops the gift-code step along with both arrays. Replies that arrive later still close the
// overlay and follow the failure rules.
void WebApiResponseHandlers::ClearSteps() { TheSteps() = Steps{}; }

}  // namespace net
