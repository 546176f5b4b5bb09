#pragma once
// The server requests' host in the running game: the common dialog, toast and busy
// overlay of UIUtil, the localisation table, the game world (local mode, login channel,
// state machine, frames, controllers), the model's save sink and the device id.

#include <functional>
#include <string>
#include <string_view>

#include "net/WebApiHost.h"

namespace net {

class WebApiGameHost : public WebApiHost {
public:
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
