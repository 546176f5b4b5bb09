#pragma once
// The server client against the loopback server: a fresh engine, the runner pointed at
// the server with the test secret, and a recording host in place of the game's screens
// and state machine. Frames are stepped until what a test waits for has happened, with
// a bound of real time (the replies come from another thread).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/WebApiHost.h"
#include "support/EngineFixture.h"
#include "test-server/ApiServer.h"

namespace net_test {

using test_server::ApiServer;
using test_server::kTestSecret;
using test_server::ModeSetting;
using test_server::SeenRequest;
using test_server::ServerMode;
using test_server::ServerSignature;

// What the reply handlers showed and did, in order.
class RecordingHost : public net::WebApiHost {
public:
    struct Shown {
        enum Kind { Dialog, Toast } kind;
        std::string text;
        Action confirm;
    };

    bool busy = false;
    int busyShows = 0;
    int busyCloses = 0;
    std::vector<Shown> shown;
    std::vector<std::string> steps;  // the return-to-login steps and the login-frame notice

    bool localMode = false;
    int32_t loginChannel = 6;
    std::string accountId = "device-1234";
    int32_t platform = 3;
    bool android = false;
    int32_t stateId = 5;

    void ShowBusy(std::string_view) override {
        busy = true;
        ++busyShows;
    }
    void CloseBusy() override {
        busy = false;
        ++busyCloses;
    }
    void ShowDialog(std::string_view message, Action confirm) override {
        shown.push_back({Shown::Dialog, std::string(message), std::move(confirm)});
    }
    void ShowToast(std::string_view text) override { shown.push_back({Shown::Toast, std::string(text), {}}); }
    // Format keys read "<key> {0}", the rest their key.
    std::string Text(std::string_view key) const override;
    std::string OutsideText(std::string_view text) const override { return "<" + std::string(text) + ">"; }

    bool LocalMode() const override { return localMode; }
    int32_t LoginChannelId() const override { return loginChannel; }
    std::string AccountId() const override { return accountId; }
    int32_t PlatformNumber() const override { return platform; }
    bool IsAndroid() const override { return android; }
    int32_t CurrentStateId() const override { return stateId; }

    void SaveCurrentSlot() override { steps.push_back("save"); }
    void ClearCompanyDataChanged() override { steps.push_back("clearDataChanged"); }
    void RemoveGameControllers() override { steps.push_back("removeControllers"); }
    void ResetSceneIfCurrent() override { steps.push_back("resetScene"); }
    void CloseAllFrames() override { steps.push_back("closeFrames"); }
    void SwitchToLogin() override { steps.push_back("switchToLogin"); }
    void NotifyLoginFrame() override { steps.push_back("notifyLoginFrame"); }

    const Shown* Last() const { return shown.empty() ? nullptr : &shown.back(); }
};

class NetTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames until `done` holds or `seconds` of real time have passed.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0);
    // Until every request has had its callback.
    bool Drain(double seconds = 10.0);
    // Until the server has seen `count` requests in all.
    bool WaitForServer(size_t count, double seconds = 10.0);

    ApiServer server;
    RecordingHost host;
};

}  // namespace net_test
