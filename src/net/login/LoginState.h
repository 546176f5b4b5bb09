#pragma once
// State 3: the login. It signs in through the account channel, picks the save and hands
// over to the airport scene; until that flow joins it, the game waits here.

#include "core/GameState.h"

namespace net {

class LoginState : public core::GameState {
public:
    LoginState();
    engine::Task Enter(std::shared_ptr<core::StateParam> param) override;
};

}  // namespace net
