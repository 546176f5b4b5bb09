#pragma once
// The login screen (frame 8): the game's logo in the player's language, the version,
// the age-rating notice that opens and closes, and the login buttons shown again when a
// server login failed. It tells the phone side when it is shown; the phone's account
// login comes back to OnAccountLogin.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace net {

class LoginFrame : public ui::UiFrame {
public:
    // GUI messages of the view: the age-notice button and the login button.
    static constexpr std::string_view kShowAgeMessage = "ShowAgeMsg";
    static constexpr std::string_view kTapLoginMessage = "TapLoginMsg";
    // The view's operations by name.
    static constexpr std::string_view kShowAgeMethod = "ShowAgeMsg";

    // The first login frame made, or null.
    static LoginFrame* Instance();
    // The account id of the phone's account login.
    static inline std::string tapAccountId;
    // The login state's step after the phone's account login, given the account id (the
    // decimal device id): it puts the account manager on the device channel (0) and
    // goes on with the play-time check. Until the login state installs it, the login
    // stops there (logged).
    static inline std::function<void(const std::string& accountId)> onTryLoginSuccess;

    explicit LoginFrame(int32_t frameId);
    ~LoginFrame() override;

    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void OnActivated() override;

    // The phone's account login answered: the device channel, then the login state.
    void OnAccountLogin();
    // The login buttons come back (a failed server login).
    void ShowLoginButtons();
    // The login state's hook when the login is done; nothing to do here.
    void OnLoginDone() {}

    // The 31-bit device id whose decimal text is the account id of the device channel.
    static int32_t DeviceId();

protected:
    void ShowAgeMsg(const ui::GuiMessage& message);
    void TapLoginMsg(const ui::GuiMessage& message);
};

}  // namespace net
