#include "net/session/CompanySessionReplies.h"

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "net/ReplyReader.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"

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
    static Wiring wiring;
    return wiring;
}

std::optional<LoginReplyFields> ReadLogin(const net::ReplyObject& reply) {
    std::optional<std::string> userId = reply.Text(net::api::KeyUserId);
    std::optional<std::string> accountId = reply.Text(net::api::KeyAccountId);
    std::optional<std::string> charId = reply.Text(net::api::KeyCharId);
    if (!userId || !accountId || !charId) return std::nullopt;
    return LoginReplyFields{std::move(*userId), std::move(*accountId), std::move(*charId)};
}

const engine::Json* ParamsOf(const net::ReplyObject& reply) {
    const engine::Json& params = engine::json::Member(reply.Json(), net::api::KeyParams);
    return params.is_null() ? nullptr : &params;
}

}  // namespace

namespace {
// The diamond exchange's reply: the balance under its own object.
bool ApplySpendManaReply(const net::ReplyObject& reply) {
    std::optional<net::ReplyObject> balance = reply.Object(net::api::KeyBalance);
    ControllerRegistry* registry = TheWiring().Registry();
    if (!balance || registry == nullptr) return false;
    std::optional<int32_t> mana = balance->Int(net::api::KeyBalanceMana);
    std::optional<int64_t> money = balance->Int64(net::api::KeyBalanceMoney);
    if (!mana || !money) return false;
    return SessionReplies::OnSpendMana(*registry, *mana, *money, balance->Int(net::api::KeyDebt).value_or(0));
}
}  // namespace

void CompanySessionReplies::Install(SessionHost& host) {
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
        std::optional<LoginReplyFields> fields = ReadLogin(reply);
        ControllerRegistry* registry = TheWiring().Registry();
        if (!fields || registry == nullptr) return false;
        SessionReplies::OnLogin(*registry, TheWiring().Flow(), *fields);
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::LoginForMail, [](const net::ReplyObject& reply) {
        std::optional<LoginReplyFields> fields = ReadLogin(reply);
        ControllerRegistry* registry = TheWiring().Registry();
        if (!fields || registry == nullptr) return false;
        SessionReplies::OnLoginForMail(*registry, TheWiring().Flow(), *fields);
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::ServerTime, [](const net::ReplyObject& reply) {
        std::optional<int64_t> seconds = reply.IntOrDecimalText(net::api::KeyServerTime);
        services::GameClock* clock = TheWiring().Clock();
        if (!seconds || clock == nullptr) return false;
        SessionReplies::OnServerTime(*clock, TheWiring().Flow(), *seconds);
        return true;
    });
    WebApiResponseHandlers::SetSuccessStep(ApiReply::AdSwitch, [](const net::ReplyObject& reply) {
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
    WebApiResponseHandlers::SetSuccessStep(ApiReply::SpendMana, &ApplySpendManaReply);
}

void CompanySessionReplies::Uninstall() {
    using net::ApiReply;
    for (ApiReply kind : {ApiReply::Login, ApiReply::LoginForMail, ApiReply::ServerTime, ApiReply::AdSwitch,
                          ApiReply::FloatParams, ApiReply::IntParams, ApiReply::SpendMana})
        net::WebApiResponseHandlers::SetSuccessStep(kind, {});
    TheWiring().host = nullptr;
    TheWiring().flow = nullptr;
    TheWiring().registry = nullptr;
    TheWiring().clock = nullptr;
}

}  // namespace net
