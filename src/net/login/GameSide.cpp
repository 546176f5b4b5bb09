/*
 * Connects the game core to the login, account, server and platform code by filling its hooks and
 * static slots. RegisterGameSide does the wiring, and the installed callbacks look up their
 * managers when they run, not when they are installed. The account manager reaches the game
 * through GameAccountHost, which asks for the world anew on each call and does without it when
 * there is none.
 */
#include "net/login/GameSide.h"

#include <memory>
#include <string>
#include <utility>

#include "core/GameEntry.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "core/states/GameStates.h"
#include "engine/platform/Platform.h"
#include "model/company/ControllerRegistry.h"
#include "net/WebApiGameHost.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "net/login/LoginFrames.h"
#include "net/platform/AccountChannels.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformBridge.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "ui/common/UIUtil.h"

namespace net {

namespace {

using core::StateIds;

// Null as long as there is no world, so each caller checks the result before using it.
core::StateMachine* WorldMachine() {
    core::GameWorld* world = core::GameServices::World();
    return world ? &world->Machine() : nullptr;
}

// The account manager's way into the game: the phone side, the busy overlay and
// toasts, the server login, the controllers and the state machine.
class GameAccountHost final : public services::AccountChannelHost {
public:
    std::string DeviceUniqueId() override { return engine::platform::Platform::Instance().DeviceUniqueId(); }
    void ShowBusy(std::string_view text) override { ui::UIUtil::ShowNetWorking(text); }
    void CloseBusy() override { ui::UIUtil::CloseNetWorking(); }
    void ShowToast(std::string_view text) override { ui::UIUtil::ShowToast(text); }

    // Acts for the QQ channel alone, and only while a TencentAuthMgr exists; a request for another
    // channel is dropped silently.
    void RequestAuthorization(int32_t channel) override {
        if (channel == services::LoginChannels::kQQ && TencentAuthMgr::instance) TencentAuthMgr::instance->QQAuth();
    }
    void ContinueLogin() override {
        core::GameWorld* world = core::GameServices::World();
        // In local mode there is no server to log in to, so no request goes out.
        if (world && !world->LocalMode()) WebApiRequests::RequestLogin();
    }

    void RemoveControllers() override {
        if (core::GameWorld* world = core::GameServices::World())
            model::ControllerSetup::RemoveGameControllers(world->Controllers());
    }
    // Without a world the answer is false, the same as when another state is current.
    bool IsSceneStateCurrent() const override {
        core::StateMachine* machine = WorldMachine();
        return machine && machine->GetCurrentStateId() == StateIds::kScene;
    }
    // Resets the scene state in place and leaves the switch to another state to SwitchToLogin. The
    // company timer is reset even when the machine or the scene state is missing, as it depends
    // only on the game services.
    void LeaveScene() override {
        if (core::StateMachine* machine = WorldMachine())
            if (core::GameState* scene = machine->GetState(StateIds::kScene)) scene->Reset();
        if (core::GameServices::Instance()) core::GameServices::Timer().ResetCompany();
    }
    void SwitchToLogin() override {
        core::StateMachine* machine = WorldMachine();
        if (!machine) return;
        // The login state and its parameter are handed over before the switch, because the machine
        // goes to the level load first and not straight to the login. The load's own parameter
        // names the login as its target, so LoadingTipFrame::ChooseLook shows no tip for it.
        machine->PushNextState(StateIds::kLogin, std::make_shared<core::LoginParam>());
        machine->SwitchTo(StateIds::kLevelLoad,
                          std::make_shared<core::LevelLoadParam>(std::string(core::kLoginLevel), StateIds::kLogin, true));
    }
};

}  // namespace

void RegisterGameSide() {
    // Static because the account manager is given its address below and calls it long after this
    // function has returned.
    static GameAccountHost accountHost;
    core::GameWorld::SetStateRegistrar(&core::RegisterStates);
    // With a server configured the world is not in local mode: the login, the server
    // time and the session requests go to the server.
    core::GameWorld::SetServerCheck([] { return WebRequestMgr::Instance().HasServer(); });
    core::GameEntry::serverTimeRequest = [] { WebApiRequests::RequestServerTime(); };
    RegisterPlatformBehaviours();
    for (std::string& name : PlatformStartBehaviours()) core::GameEntry::AddStartBehaviour(std::move(name));
    core::GameHooks::rewardedAdvert = [](std::string_view placement) { AdManager::Instance().ShowRewardedAd(placement); };
    RegisterLoginFrames();
    services::AccountChannelManager::Instance().SetHost(&accountHost);
    // Asks the account manager on each call, so a change of account shows up without registering
    // again.
    WebApiGameHost::accountIdSource = [] { return services::AccountChannelManager::Instance().AccountIdentifier(); };
    core::GameHooks::spendManaRequest = [](int32_t diamonds, int32_t debt) {
        WebApiRequests::RequestSpendMana(diamonds, debt);
    };
    // The save files send cloud saves and slot uploads through the server's requests.
    services::SaveFiles::Hooks().server = &WebApiRequests::SaveServer();
}

}  // namespace net
