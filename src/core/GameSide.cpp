#include "core/GameSide.h"

#include <string>
#include <utility>

#include "core/GameEntry.h"
#include "core/GameHooks.h"
#include "core/GameWorld.h"
#include "core/states/GameStates.h"
#include "engine/platform/Platform.h"
#include "net/WebApiGameHost.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "net/login/LoginFrames.h"
#include "net/platform/AccountChannels.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformBridge.h"
#include "net/replies/ReplyScreens.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SaveFiles.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"

namespace net {

namespace {

using core::StateIds;

// The account manager's way into the game: the phone side, the busy overlay and
// toasts, the server login, the controllers and the state machine.
class GameAccountHost final : public services::AccountChannelHost {
public:
    std::string DeviceUniqueId() override { return engine::platform::Platform::Instance().DeviceUniqueId(); }
    void ShowBusy(std::string_view text) override { ui::UIUtil::ShowNetWorking(text); }
    void CloseBusy() override { ui::UIUtil::CloseNetWorking(); }
    void ShowToast(std::string_view text) override { ui::UIUtil::ShowToast(text); }

    void RequestAuthorization(int32_t channel) override {
        if (channel == services::LoginChannels::kQQ && TencentAuthMgr::instance) TencentAuthMgr::instance->QQAuth();
    }
    // The game world's parts go through the server client's view of it (registered by
    // the hub while a world runs).
    // The id goes to the settings screen, which stores it once the server has bound it;
    // the reply closes the busy overlay.
    void RequestBind(int32_t channelNumber, std::string_view id) override {
        if (SettingsScreen* screen = ServerReplyScreens::Settings()) screen->SetBindingIdentifier(id);
        WebApiRequests::RequestBindChannel(channelNumber, id);
    }
    void ContinueLogin() override {
        WebApiWorld* world = WebApiGameHost::World();
        if (world && !world->LocalMode()) WebApiRequests::RequestLogin();
    }

    void RemoveControllers() override {
        if (WebApiWorld* world = WebApiGameHost::World()) world->RemoveGameControllers();
    }
    bool IsSceneStateCurrent() const override {
        const WebApiWorld* world = WebApiGameHost::World();
        return world && world->CurrentStateId() == StateIds::kScene;
    }
    void LeaveScene() override {
        if (WebApiWorld* world = WebApiGameHost::World()) world->LeaveScene();
    }
    void SwitchToLogin() override {
        if (WebApiWorld* world = WebApiGameHost::World()) world->SwitchToLogin();
    }
};

}  // namespace

void RegisterGameSide() {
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
    WebApiGameHost::accountIdSource = [] { return services::AccountChannelManager::Instance().AccountIdentifier(); };
    core::GameHooks::spendManaRequest = [](int32_t diamonds, int32_t debt) {
        WebApiRequests::RequestSpendMana(diamonds, debt);
    };
    // The save files send cloud saves and slot uploads through the server's requests.
    services::SaveFiles::Hooks().server = &WebApiRequests::SaveServer();
}

}  // namespace net
