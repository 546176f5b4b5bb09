#pragma once
// The whole game with a game server configured as a player sets it (AIRPORT_SERVER_URL
// and AIRPORT_SERVER_SECRET), next to a loopback server of its own; the settings and the
// session are put back after each test, once every reply has been handled. Header only:
// the tests that use it link the game and the test server.

#include <cstdlib>
#include <string>

#include "engine/net/ServerSettings.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "support/WholeGame.h"
#include "test-server/ApiServer.h"

namespace testing_support {

class OnlineWholeGameTest : public WholeGameTest {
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
    // The same with the test's own loopback server.
    void BootWithTestServer() { BootWithServer(server.BaseUrl(), std::string(test_server::kTestSecret)); }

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

    test_server::ApiServer server;
};

}  // namespace testing_support
