#pragma once
// The game world's answers to what the server client's game host asks of it: local mode,
// login channel, current state, the company controller, the scene's reset and the way
// back to the login. Installed by the hub at start, removed when it ends.

#include <cstdint>

#include "net/WebApiGameHost.h"

namespace core {

class GameWebApiWorld final : public net::WebApiWorld {
public:
    bool LocalMode() const override;
    int32_t LoginChannelId() const override;
    int32_t CurrentStateId() const override;
    int32_t PreviousStateId() const override;
    model::CompanyController* Company() override;
    void RemoveGameControllers() override;
    void ResetSceneIfCurrent() override;
    void LeaveScene() override;
    void SwitchToLogin() override;
};

class GameNetHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
