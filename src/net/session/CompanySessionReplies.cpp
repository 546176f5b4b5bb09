/*
 * Routes six session replies to SessionReplies. Install puts a captureless step per reply kind
 * into the response handlers, and the steps fetch the registry, flow or clock they need from one
 * shared Wiring at the moment the reply comes. Fixed parts take precedence over the host's, so the
 * same steps serve tests and the game. A step whose registry or clock is missing returns false
 * without touching the model; Uninstall removes the steps and forgets the parts.
 */
#include "net/session/CompanySessionReplies.h"

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "net/ReplyReader.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"
#include "services/util/TextUtil.h"

namespace net {
using namespace model;
namespace {

// Stands in for the game's flow when a test installs fixed parts without one.
model::ISessionFlow gIdleFlow;

// The fixed parts a test installs, else the game's host.
struct Wiring {
    SessionHost* host = nullptr;
    ISessionFlow* flow = nullptr;
    ControllerRegistry* registry = nullptr;
    services::GameClock* clock = nullptr;

    ISessionFlow& Flow() const {
        // Flow must return a reference, so with neither a fixed flow nor a host it falls back to
        // the idle one; Registry and Clock return null instead, and the steps test for that.
        if (flow) return *flow;
        return host ? host->Flow() : gIdleFlow;
    }
    ControllerRegistry* Registry() const {
        if (registry) return registry;
        return host ? host->Registry() : nullptr;
    }
    services::GameClock* Clock() const {
        if (clock) return clock;
        return host ? host->Clock() : nullptr;
    }
};

Wiring& TheWiring() {
    // Built on first use and shared by the steps, which therefore see a later Install or Uninstall
    // at once.
    static Wiring wiring;
    return wiring;
}

constexpr std::string_view kMissingIdLog = "Login reply without {0}; it reads as empty";
constexpr std::string_view kMissingTimeLog = "Server-time reply without its time; the clock keeps its own";

// A missing id reads as the empty text (logged), and the login goes on: a session
// without a user id is refused by the server on the next request, where the player
// sees it.
LoginReplyFields ReadLogin(const net::ReplyObject& reply) {
    auto read = [&reply](std::string_view key) {
        std::optional<std::string> text = reply.Text(key);
        if (!text) engine::Log::Warning(services::TextUtil::Format(kMissingIdLog, {key}));
        return text.value_or(std::string());
    };
    std::string userId = read(net::api::KeyUserId);
    std::string accountId = read(net::api::KeyAccountId);
    std::string charId = read(net::api::KeyCharId);
    return LoginReplyFields{std::move(userId), std::move(accountId), std::move(charId)};
}

const engine::Json* ParamsOf(const net::ReplyObject& reply) {
    // A null params member becomes a null pointer for OnFloatParams and OnIntParams; otherwise the
    // pointer leads into the reply's JSON, so it must not be kept after the step.
    const engine::Json& params = engine::json::Member(reply.Json(), net::api::KeyParams);
    return params.is_null() ? nullptr : &params;
}

}  // namespace

void CompanySessionReplies::Install(SessionHost& host) {
    // The other overload installs the steps and clears the host, so the host is set after it; the
    // other way round it would be wiped at once.
    Install(nullptr, nullptr, nullptr);
    TheWiring().host = &host;
}

void CompanySessionReplies::Install(ISessionFlow* flow, ControllerRegistry* registry, services::GameClock* clock) {
    Wiring& wiring = TheWiring();
    wiring.host = nullptr;
    wiring.flow = flow;
    wiring.registry = registry;
    wiring.clock = clock;

    using net::ApiReply;
    using net::WebApiResponseHandlers;
    WebApiResponseHandlers::SetSuccessStep(ApiReply::Login, [](const net::ReplyObject& reply) {
        ControllerRegistry* registry = TheWiring().Registry();
        // No world runs, so the login is refused before its fields are read.
        if (registry == nullptr) return false;
        SessionReplies::OnLogin(*registry, TheWiring().Flow(), ReadLogin(reply));
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::LoginForMail, [](const net::ReplyObject& reply) {
        ControllerRegistry* registry = TheWiring().Registry();
        if (registry == nullptr) return false;
        SessionReplies::OnLoginForMail(*registry, TheWiring().Flow(), ReadLogin(reply));
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::ServerTime, [](const net::ReplyObject& reply) {
        std::optional<int64_t> seconds = reply.IntOrDecimalText(net::api::KeyServerTime);
        services::GameClock* clock = TheWiring().Clock();
        // Without a clock the flow is not told of the reply at all.
        if (clock == nullptr) return false;
        // Without its time the reply is refused like an incredible time (0): the clock
        // keeps its own, and the login or the resume still finishes and unpauses.
        if (!seconds) engine::Log::Warning(kMissingTimeLog);
        SessionReplies::OnServerTime(*clock, TheWiring().Flow(), seconds.value_or(0));
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::AdSwitch, [](const net::ReplyObject& reply) {
        // Needs no registry or clock; a missing switch text is passed on as an empty optional for
        // OnAdSwitch to judge.
        SessionReplies::OnAdSwitch(TheWiring().Flow(), reply.Text(net::api::KeyAdSwitch), net::api::TextAdSwitchOn);
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::FloatParams, [](const net::ReplyObject& reply) {
        ControllerRegistry* registry = TheWiring().Registry();
        return registry != nullptr && SessionReplies::OnFloatParams(*registry, ParamsOf(reply));
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::IntParams, [](const net::ReplyObject& reply) {
        ControllerRegistry* registry = TheWiring().Registry();
        return registry != nullptr && SessionReplies::OnIntParams(*registry, ParamsOf(reply));
    });
}

void CompanySessionReplies::Uninstall() {
    using net::ApiReply;
    for (ApiReply kind : {ApiReply::Login, ApiReply::LoginForMail, ApiReply::ServerTime, ApiReply::AdSwitch,
                          ApiReply::FloatParams, ApiReply::IntParams})
        net::WebApiResponseHandlers::SetSuccessStep(kind, {});
    // The parts are not owned and may be destroyed after this, so no pointer to them is kept.
    TheWiring().host = nullptr;
    TheWiring().flow = nullptr;
    TheWiring().registry = nullptr;
    TheWiring().clock = nullptr;
}

}  // namespace net
