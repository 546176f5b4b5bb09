/*
 * Passes the login screen's messages on to the view, the phone side and the server login. The two
 * ways in are separate: a tap on the login button requests the server login directly, while an
 * answered account login goes through onTryLoginSuccess with the device id as text.
 */
#include "net/login/LoginFrame.h"

#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "net/WebApiGameHost.h"
#include "net/WebApiRequests.h"
#include "net/platform/PlatformCalls.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace net {

namespace {
LoginFrame* gInstance = nullptr;
constexpr std::string_view kNoLoginStepLog = "Login frame: the account login answered, but no login step is installed";

using ui::GUIMsgHandler;
using services::TextUtil;
}  // namespace

LoginFrame* LoginFrame::Instance() { return gInstance; }

LoginFrame::LoginFrame(int32_t id) : UiFrame(id) {
    // A frame made while another is registered does not take its place, unlike in LoadingTipFrame.
    if (!gInstance) gInstance = this;
}

LoginFrame::~LoginFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void LoginFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->RegisterHandler(TextUtil::HashName(kShowAgeMessage), GUIMsgHandler::Bind(this, &LoginFrame::ShowAgeMsg));
    dispatcher->RegisterHandler(TextUtil::HashName(kTapLoginMessage), GUIMsgHandler::Bind(this, &LoginFrame::TapLoginMsg));
}

// Names the same hashes and methods as RegisterHandlers; a message added there has to be added
// here too, or the dispatcher keeps a handler bound to a frame that may be gone.
void LoginFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->UnregisterHandler(TextUtil::HashName(kShowAgeMessage), GUIMsgHandler::Bind(this, &LoginFrame::ShowAgeMsg));
    dispatcher->UnregisterHandler(TextUtil::HashName(kTapLoginMessage), GUIMsgHandler::Bind(this, &LoginFrame::TapLoginMsg));
}

void LoginFrame::OnActivated() {
    UiFrame::OnActivated();
    namespace bridge = engine::platform::bridge;
    PlatformCalls::Call(bridge::kLoginScreenShown, {{std::string(bridge::kIdKey), std::string(bridge::kIdPlaceholder)}});
}

void LoginFrame::ShowAgeMsg(const ui::GuiMessage&) {
    // The message returns to the view as a method call of the same name. While the frame is
    // inactive, both this message and the login tap are ignored.
    if (isActive) SendToRoot(kShowAgeMethod);
}

void LoginFrame::TapLoginMsg(const ui::GuiMessage&) {
    if (isActive) WebApiRequests::RequestLogin();
}

void LoginFrame::ShowLoginButtons() { SendToRoot(WebApiGameHost::kShowLoginButtonsMethod); }

int32_t LoginFrame::DeviceId() {
    std::string id = engine::platform::Platform::Instance().DeviceUniqueId();
    // The mask clears the top bit, so the cast never gives a negative number and the account id
    // has no minus sign: a checksum of 0x80000005 becomes 5. The same device id gives the same
    // account id each time.
    return static_cast<int32_t>(engine::codec::Crc32(id.data(), id.size()) & 0x7FFFFFFFu);
}

void LoginFrame::OnAccountLogin() {
    // Calling an empty std::function would throw, so a missing step ends here with a warning.
    if (!onTryLoginSuccess) {
        engine::Log::Warning(kNoLoginStepLog);
        return;
    }
    onTryLoginSuccess(std::to_string(DeviceId()));
}

}  // namespace net
