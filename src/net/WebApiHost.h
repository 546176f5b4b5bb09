#pragma once
// What the server requests and their reply handlers need of the rest of the game: the
// player-facing messages (busy overlay, common dialog, toast, localised texts), a few
// facts (local mode, login channel, account, platform, the current state) and the steps
// of the way back to the login. The game's host (WebApiGameHost) reaches the real
// screens, managers and the state machine; tests install their own.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace net {

class WebApiHost {
public:
    using Action = std::function<void()>;

    virtual ~WebApiHost() = default;

    // ---- the player ----
    // The busy overlay, one shared object: one close removes it for every request.
    virtual void ShowBusy(std::string_view textKey) = 0;
    virtual void CloseBusy() = 0;
    // The common dialog with one button; `confirm` (may be empty) runs when it is pressed.
    virtual void ShowDialog(std::string_view message, Action confirm) = 0;
    virtual void ShowToast(std::string_view text) = 0;
    // The text of a localisation key.
    virtual std::string Text(std::string_view key) const = 0;
    // Text from the server made safe for a label (no markup of its own).
    virtual std::string OutsideText(std::string_view text) const { return std::string(text); }

    // ---- facts ----
    // The game plays locally (the requests that need a server session are not sent).
    virtual bool LocalMode() const = 0;
    virtual int32_t LoginChannelId() const = 0;
    // The account id of the login form and the platform number (1 Android, 2 iOS, 3 other).
    virtual std::string AccountId() const = 0;
    virtual int32_t PlatformNumber() const = 0;
    virtual bool IsAndroid() const = 0;
    virtual int32_t CurrentStateId() const = 0;

    // ---- the way back to the login, in the order the reply handlers call them ----
    virtual void SaveCurrentSlot() = 0;
    // Drops every handler of the company controller's data-changed event.
    virtual void ClearCompanyDataChanged() = 0;
    // Takes the company and auxiliary controllers out of the registry.
    virtual void RemoveGameControllers() = 0;
    // The scene state's reset, when it is the current state.
    virtual void ResetSceneIfCurrent() = 0;
    virtual void CloseAllFrames() = 0;
    // Pushes the login state and switches to the level load that leads to it.
    virtual void SwitchToLogin() = 0;

    // The login frame shows its login buttons again.
    virtual void NotifyLoginFrame() = 0;
};

}  // namespace net
