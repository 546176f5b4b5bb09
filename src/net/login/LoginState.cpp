#include "net/login/LoginState.h"

#include "core/StateIds.h"
#include "engine/base/Log.h"

namespace net {

LoginState::LoginState() : core::GameState(core::StateIds::kLogin) {}

engine::Task LoginState::Enter(std::shared_ptr<core::StateParam> param) {
    (void)param;
    engine::Log::Info("Login: waiting for the login flow");
    co_return;
}

}  // namespace net
