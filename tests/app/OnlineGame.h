#pragma once
// The whole game with a game server configured, as a player sets it (AIRPORT_SERVER_URL
// and AIRPORT_SERVER_SECRET), against the loopback server; frames stepped in real time,
// as the replies come from the server's threads.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/net/ServerSettings.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "support/WholeGame.h"
#include "test-server/ApiServer.h"

namespace online_game {

using test_server::ApiServer;

class OnlineGame : public testing_support::WholeGameTest {
protected:
    // Starts the game from the main level with these server settings in the environment
    // (an empty text leaves the variable unset) and plays until the airport is shown.
    void BootWithServer(const std::string& url, const std::string& secret) {
        SetVariable(engine::net::ServerSettings::kUrlVariable, url);
        SetVariable(engine::net::ServerSettings::kSecretVariable, secret);
        net::WebRequestMgr::Instance().ReloadSettings();
        net::WebApiRequests::ResetSession();
        Boot(false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntilInRealTime([] { return AtAirport(); })) << "state " << StateId();
    }

    void TearDown() override {
        // Every reply is handled while the game is still there.
        FramesUntilInRealTime([] { return net::WebRequestMgr::Instance().InFlight() == 0; });
        ShutDownGame();
        unsetenv(engine::net::ServerSettings::kUrlVariable);
        unsetenv(engine::net::ServerSettings::kSecretVariable);
        net::WebRequestMgr::Instance().ReloadSettings();
        net::WebApiRequests::ResetSession();
        WholeGameTest::TearDown();
    }

    static void SetVariable(const char* name, const std::string& value) {
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }

    static bool LocalMode() { return core::GameServices::World()->LocalMode(); }
    static model::PBViewUser& User() { return core::GameHooks::Company()->User(); }

    // Frames until the condition holds, for at most this many seconds of real time: the
    // replies come from the server's threads, which get a millisecond after each frame.
    bool FramesUntilInRealTime(const std::function<bool()>& condition, double seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until the server has seen a request on this path and every reply is handled.
    bool UntilAnswered(std::string_view path, size_t count = 1) {
        return FramesUntilInRealTime([&] {
            return server.Seen(path).size() >= count && net::WebRequestMgr::Instance().InFlight() == 0;
        }, 20);
    }

    ApiServer server;
};

}  // namespace online_game
