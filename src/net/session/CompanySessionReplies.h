#pragma once
// The session replies of the server client, wired to the game: installs the success
// steps of the login, mail-login, server-time, advert-switch and parameter replies in
// the server client's reply handlers. Each step reads its fields with checked reads
// (a reply lacking one changes nothing and is logged by the handler) and hands them
// to the company controller's SessionReplies. It knows the server client, the model
// and the login state, so it is a library of its own; the game's start-up calls Install once.

#include "model/company/ControllerRegistry.h"
#include "model/company/SessionReplies.h"

namespace net {

class CompanySessionReplies {
public:
    // Installs the six success steps. `flow` (not owned) replaces the game's own flow
    // (the server client's user id, the state machine and its login and scene states,
    // the advert manager and the mail frame); `registry` and `clock` replace the game
    // world's controller registry and the hub's game clock (tests).
    static void Install(model::ISessionFlow* flow = nullptr, model::ControllerRegistry* registry = nullptr,
                        services::GameClock* clock = nullptr);
    // Removes them again.
    static void Uninstall();
};

}  // namespace net
