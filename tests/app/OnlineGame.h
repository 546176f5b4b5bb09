#pragma once
// The online whole game with the questions the login and mailbox tests ask of it: whether
// the game runs locally, the player record, and whether a request has been answered.

#include <cstddef>
#include <string_view>

#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/WebRequestMgr.h"
#include "support/OnlineWholeGame.h"

namespace online_game {

using test_server::ApiServer;

class OnlineGame : public testing_support::OnlineWholeGameTest {
protected:
    static bool LocalMode() { return core::GameServices::World()->LocalMode(); }
    static model::PBViewUser& User() { return core::GameHooks::Company()->User(); }

    // Until the server has seen a request on this path and every reply is handled.
    bool UntilAnswered(std::string_view path, size_t count = 1) {
        return FramesUntilInRealTime([&] {
            return server.Seen(path).size() >= count && net::WebRequestMgr::Instance().InFlight() == 0;
        }, 20);
    }
};

}  // namespace online_game
