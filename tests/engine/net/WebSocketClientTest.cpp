/*
 * Drives the WebSocket client against an echo server in the same process and compares the events
 * it reports with an expected list. The fixture's handlers turn each event into a line of text, so
 * one comparison checks kind, content, order and count together. Events arrive while the engine is
 * stepped, so each test steps until a state or a number of events is reached. Where an extra event
 * would be a mistake, it steps some frames more before comparing.
 */
#include "engine/net/WebSocketClient.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "net/WsEchoServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

namespace {

using testing_support::StepUntil;

using engine::net::WebSocketClient;
using engine::net::WebSocketOptions;

// Every event as one line, in the order the main thread saw them.
class WebSocketClientTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Taken before any connection exists; Record compares the thread of each event with it.
        mainThread = std::this_thread::get_id();
        socket.onOpen = [this] { Record("open"); };
        socket.onMessage = [this](const std::string& text) { Record("message " + text); };
        socket.onClose = [this](int code, const std::string& reason) {
            Record("close " + std::to_string(code) + " " + reason);
        };
        // The error text is left out of the line, so tests can expect exactly "error" whatever the
        // cause.
        socket.onError = [this](const std::string&) { Record("error"); };
    }
    void Record(std::string event) {
        // Only remembered here and checked at the end of the test, so one event on the wrong
        // thread is enough to fail it.
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        events.push_back(std::move(event));
    }
    bool Saw(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(server.Port()) + "/socket"; }

    testing_support::WsEchoServer server;
    WebSocketClient socket;
    std::vector<std::string> events;
    std::thread::id mainThread;
    bool offMainThread = false;
};

TEST_F(WebSocketClientTest, OpensEchoesAndClosesOnTheMainThread) {
    WebSocketOptions options;
    options.headerName = "X-Test-Token";
    options.headerValue = "abc-123";
    socket.Connect(Url(), options);
    EXPECT_EQ(socket.GetState(), WebSocketClient::State::Connecting);
    // Refused, not queued: "too early" must not turn up among the events compared below.
    EXPECT_FALSE(socket.Send("too early"));

    ASSERT_TRUE(StepUntil([&] { return socket.IsOpen(); }));
    EXPECT_EQ(server.LastToken(), "abc-123");
    EXPECT_TRUE(socket.Send("hello"));
    EXPECT_TRUE(socket.Send("{\"type\":2}"));
    // Waits for the open event and both echoes, because a close sent right away could overtake the
    // second echo.
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }));
    socket.Close(1000, "done");
    ASSERT_TRUE(StepUntil([&] { return socket.GetState() == WebSocketClient::State::Closed; }));

    EXPECT_EQ(events, (std::vector<std::string>{"open", "message hello", "message {\"type\":2}", "close 1000 done"}));
    EXPECT_FALSE(offMainThread);
    EXPECT_FALSE(socket.Send("after close"));
}

TEST_F(WebSocketClientTest, ServerCloseGivesItsCodeAndReason) {
    socket.Connect(Url());
    ASSERT_TRUE(StepUntil([&] { return socket.IsOpen(); }));
    socket.Send("close");
    // Waits for something newer than the open event, which may be the last entry for a while.
    ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back() != "open"; }));
    EXPECT_EQ(events.back(), "close 4000 bye");
}

TEST_F(WebSocketClientTest, FailuresEndInOneErrorEvent) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    int closedPort = 0;
    {
        // Lives only for this block, which yields a port number that nobody listens on any more.
        testing_support::WsEchoServer gone;
        closedPort = gone.Port();
    }
    std::vector<Case> cases = {
        {"nobody listening", [&] { socket.Connect("ws://127.0.0.1:" + std::to_string(closedPort) + "/"); }},
        {"not a websocket address", [&] { socket.Connect("http://127.0.0.1/"); }},
        {"lost without a close frame",
         [&] {
             socket.Connect(Url());
             ASSERT_TRUE(StepUntil([&] { return socket.IsOpen(); }));
             // Removes the "open" line, so that the error is the only event left to compare.
             events.clear();
             socket.Send("drop");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.act();
        ASSERT_TRUE(StepUntil([&] { return socket.GetState() == WebSocketClient::State::Failed; }));
        // A second error, or a close following the error, would arrive in these frames and break
        // the comparison.
        engine::Engine::Instance().StepFrames(5);
        EXPECT_EQ(events, std::vector<std::string>{"error"});
    }
}

TEST_F(WebSocketClientTest, ReconnectIgnoresTheEarlierConnection) {
    socket.Connect(Url());
    socket.Connect(Url());  // the first connection's events must not arrive
    ASSERT_TRUE(StepUntil([&] { return socket.IsOpen(); }));
    socket.Send("once");
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }));
    engine::Engine::Instance().StepFrames(10);
    // If the first connection still reported, there would be a second "open" in this list.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message once"}));
}

TEST_F(WebSocketClientTest, HandlerMayDestroyTheClient) {
    auto owned = std::make_unique<WebSocketClient>();
    bool closed = false;
    owned->onOpen = [&] { owned->Send("close"); };
    owned->onClose = [&](int, const std::string&) {
        // Set before the reset, since destroying the client can destroy this very lambda along
        // with the references it captured.
        closed = true;
        owned.reset();
    };
    owned->Connect(Url());
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
