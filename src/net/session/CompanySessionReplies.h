#pragma once
// The session replies of the server client, wired to the game: installs the success
// steps of the login, mail-login, server-time, advert-switch and parameter replies in
// the server client's reply handlers. Each step reads its fields with checked reads
// (a reply lacking one changes nothing and is logged by the handler) and hands them
// to the company controller's SessionReplies. It knows the server client and the model,
// so it is a library of its own; the game's start-up calls Install once with its host.

#include "model/company/ControllerRegistry.h"
#include "model/company/SessionReplies.h"

namespace net {

// What the replies reach of the running game: its session flow (the server client's user
// id, the state machine and its login and scene states, the advert manager and the mail
// frame), the game world's controller registry and the hub's game clock. The game's
// start-up implements it and hands it to Install; each is asked for at every reply.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    virtual model::ISessionFlow& Flow() = 0;
    // Null while no world (or no hub) runs: the reply then changes nothing.
    virtual model::ControllerRegistry* Registry() = 0;
    virtual services::GameClock* Clock() = 0;
};

class CompanySessionReplies {
public:
    // Installs the six success steps, reaching the game through `host` (not owned).
    static void Install(SessionHost& host);
    // The same with fixed parts (tests): `flow`, `registry` and `clock` (not owned) stand
    // for the game's; a null one leaves a flow that does nothing, or no registry or clock.
    static void Install(model::ISessionFlow* flow, model::ControllerRegistry* registry = nullptr,
                        services::GameClock* clock = nullptr);
    // Removes them again.
    static void Uninstall();
};

}  // namespace net
