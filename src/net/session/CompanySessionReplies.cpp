#include "net/session/CompanySessionReplies.h"

#include <optional>
#include <string>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateMachine.h"
#include "core/states/SceneState.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "net/ReplyReader.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/login/LoginState.h"
#include "net/platform/AdManager.h"
#include "services/util/StateIds.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace net {
using namespace model;
namespace {

constexpr std::string_view kNoLoginState = "Session: no login state takes the login's next step";

core::StateMachine* Machine() {
    core::GameWorld* world = core::GameServices::World();
    return world ? &world->Machine() : nullptr;
}

net::LoginState* CurrentLogin() {
    core::StateMachine* machine = Machine();
    return machine ? dynamic_cast<net::LoginState*>(machine->GetCurrentState()) : nullptr;
}

// The game's own parts: the server client's user id, the state machine with its login
// and scene states, the advert manager and the mail frame.
class GameSessionFlow : public ISessionFlow {
public:
    void StoreUserId(std::string_view userId) override { net::WebApiRequests::userId = std::string(userId); }
    int32_t CurrentStateId() const override {
        core::StateMachine* machine = Machine();
        return machine ? machine->GetCurrentStateId() : -1;
    }
    bool IsLoginStateCurrent() const override { return CurrentLogin() != nullptr; }
    void ContinueLoginWithAccount(std::string_view accountId) override {
        if (net::LoginState* login = CurrentLogin()) login->OnTryLoginSuccess(std::string(accountId));
        else engine::Log::Warning(kNoLoginState);
    }
    void ContinuePlatformLogin() override {
        if (net::LoginState* login = CurrentLogin()) login->DoTapLogin();
        else engine::Log::Warning(kNoLoginState);
    }
    void FinishLogin() override {
        core::StateMachine* machine = Machine();
        if (auto* login = machine ? dynamic_cast<net::LoginState*>(machine->GetState(core::StateIds::kLogin)) : nullptr)
            login->OnAllLoginProcessDoneSuccess();
    }
    void MarkSceneCatchUp() override {
        core::StateMachine* machine = Machine();
        if (auto* scene = machine ? dynamic_cast<core::SceneState*>(machine->GetState(core::StateIds::kScene)) : nullptr)
            scene->applyCheckTimeOnEnter = true;
    }
    void OpenMailFrame() override {
        if (ui::GuiManager* gui = ui::GuiManager::Instance()) gui->OpenFrame(ui::FrameIdTable::Mail);
    }
    void SetAdditionalAdvert(bool on) override { net::AdManager::Instance().bShowAdditionalAd = on; }
};

struct Wiring {
    GameSessionFlow gameFlow;
    ISessionFlow* flow = nullptr;
    ControllerRegistry* registry = nullptr;
    services::GameClock* clock = nullptr;

    ISessionFlow& Flow() { return flow ? *flow : gameFlow; }
    ControllerRegistry* Registry() const {
        if (registry) return registry;
        core::GameWorld* world = core::GameServices::World();
        return world ? &world->Controllers() : nullptr;
    }
    services::GameClock* Clock() const {
        if (clock) return clock;
        return core::GameServices::Instance() ? &core::GameServices::Timer() : nullptr;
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

void CompanySessionReplies::Install(ISessionFlow* flow, ControllerRegistry* registry, services::GameClock* clock) {
    Wiring& wiring = TheWiring();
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
}

void CompanySessionReplies::Uninstall() {
    using net::ApiReply;
    for (ApiReply kind : {ApiReply::Login, ApiReply::LoginForMail, ApiReply::ServerTime, ApiReply::AdSwitch,
                          ApiReply::FloatParams, ApiReply::IntParams})
        net::WebApiResponseHandlers::SetSuccessStep(kind, {});
    TheWiring().flow = nullptr;
    TheWiring().registry = nullptr;
    TheWiring().clock = nullptr;
}

}  // namespace net
