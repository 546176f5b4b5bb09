#pragma once
// Puts the game's server, platform and login side into the game before the first level
// loads: the game states, the platform bridge and account-channel behaviours, the
// login-side screens, the account manager's host and the server's part of the save
// files. Called once at start (the airport executable, the launch tests); calling it
// again does no harm. It sits with the composition root because it fills the core's own
// hooks (state registrar, server check, start behaviours, advert and mana requests).

namespace net {

void RegisterGameSide();

}  // namespace net
