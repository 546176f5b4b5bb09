#pragma once
// Puts the login-side screens into the game: the frame classes of the login screen and
// the loading screen (in place of their stand-ins), the behaviours of their views and of
// the real-name entry, their view templates (login_*.json, taking the stand-ins' names),
// and the real-name reply's success step. Called once at start, before the frames are
// built; calling it again does no harm.

namespace net {

void RegisterLoginFrames();

}  // namespace net
