#pragma once
// The server requests' host in the running game: the common dialog, toast and busy
// overlay of UIUtil, the localisation table, the game world (local mode, login channel,
// state machine, frames, controllers), the model's save sink and the device id. The game
// world's part is a WebApiWorld that the game core registers at start.

#include <functional>
#include <string>
#include <string_view>

#include "net/WebApiHost.h"

namespace model {
class CompanyController;
}

namespace net {

// What the game host needs of the game world: its local mode and login channel, its
// current state, its controllers, its scene state and the way back to the login. Registered by the game
// core while a world runs (WebApiGameHost::SetWorld); without one the host answers as if
// no world ran.
class WebApiWorld {
public:
    virtual ~WebApiWorld() = default;
    virtual bool LocalMode() const = 0;
    virtual int32_t LoginChannelId() const = 0;
    // The id of the current state; -1 while none is entered.
    virtual int32_t CurrentStateId() const = 0;
    // The id of the state left last (the loading screen's look depends on it); 0 before
    // any.
    virtual int32_t PreviousStateId() const = 0;
    // The company controller, or null.
    virtual model::CompanyController* Company() = 0;
    // Removes the company and auxiliary controllers.
    virtual void RemoveGameControllers() = 0;
    // Resets the scene state when it is the current state.
    virtual void ResetSceneIfCurrent() = 0;
    // Resets the scene state, current or not, and detaches the company from the clock
    // (the account is left).
    virtual void LeaveScene() = 0;
    // Loads the login level and enters the login state.
    virtual void SwitchToLogin() = 0;
};

class WebApiGameHost : public WebApiHost {
public:
    // The login channel without a world (the world starts with it too).
    static constexpr int32_t kDefaultLoginChannelId = 6;
    // The registered world (not owned); null when none runs.
    static void SetWorld(WebApiWorld* world);
    static WebApiWorld* World();

    // The login frame's view shows its login buttons on this call by name.
    static constexpr std::string_view kShowLoginButtonsMethod = "ShowLoginButtons";
    // The level the way back to the login loads.
    static constexpr std::string_view kLoginLevel = "login";
    // The account id of the login form. Without a source (no account channel chosen)
    // it is the device's unique identifier.
    static inline std::function<std::string()> accountIdSource;

    void ShowBusy(std::string_view textKey) override;
    void CloseBusy() override;
    void ShowDialog(std::string_view message, Action confirm) override;
    void ShowToast(std::string_view text) override;
    std::string Text(std::string_view key) const override;
    std::string OutsideText(std::string_view text) const override;

    bool LocalMode() const override;
    int32_t LoginChannelId() const override;
    std::string AccountId() const override;
    // The desktop build counts as "any other platform".
    int32_t PlatformNumber() const override { return 3; }
    bool IsAndroid() const override { return false; }
    int32_t CurrentStateId() const override;

    void SaveCurrentSlot() override;
    void ClearCompanyDataChanged() override;
    void RemoveGameControllers() override;
    void ResetSceneIfCurrent() override;
    void CloseAllFrames() override;
    void SwitchToLogin() override;
    void NotifyLoginFrame() override;
};

}  // namespace net
