/*
 * Joins a test's own server and recording host to the request runner and session that the whole
 * process shares, and undoes this afterwards. Set-up clears what an earlier test may have left
 * there; tear-down waits for pending callbacks while the host they report to is still set. Waiting
 * means stepping engine frames on the test's own thread.
 */
#include "net/support/NetFixture.h"

#include <chrono>
#include <thread>

#include "engine/net/ServerSettings.h"
#include "engine/scene/Engine.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/WebRequestMgr.h"

namespace net_test {

std::string RecordingHost::Text(std::string_view key) const {
    if (key == net::api::MsgNetworkError || key == net::api::TextBusy) return std::string(key);
    return std::string(key) + " {0}";
}

void NetTest::SetUp() {
    EngineTest::SetUp();
    engine::net::ServerSettings settings;
    settings.baseUrl = server.BaseUrl();
    settings.secret = std::string(kTestSecret);
    net::WebRequestMgr::Instance().SetSettings(settings);
    net::WebRequestMgr::Instance().SetTimeoutSeconds(net::WebRequestMgr::kTimeoutSeconds);
    net::WebApiRequests::SetHost(&host);
    net::WebApiRequests::ResetSession();
    net::WebApiResponseHandlers::ClearSteps();
}

void NetTest::TearDown() {
    server.Release();
    // Every callback runs before the host and the server go.
    Drain();
    net::WebApiResponseHandlers::ClearSteps();
    net::WebApiRequests::SetHost(nullptr);
    net::WebRequestMgr::Instance().SetTimeoutSeconds(net::WebRequestMgr::kTimeoutSeconds);
    net::WebRequestMgr::Instance().ReloadSettings();
    EngineTest::TearDown();
}

// The condition is tried before the clock, so one that already holds returns true without a step.
// False means the time ran out with it unmet.
bool NetTest::PumpUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Engine::Instance().Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool NetTest::Drain(double seconds) {
    return PumpUntil([] { return net::WebRequestMgr::Instance().InFlight() == 0; }, seconds);
}

// The total includes requests already seen: after two, waiting for one more takes a count of 3.
bool NetTest::WaitForServer(size_t count, double seconds) {
    return PumpUntil([&] { return server.SeenCount() >= count; }, seconds);
}

}  // namespace net_test
