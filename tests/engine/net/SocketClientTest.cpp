/*
 * Runs the message socket client against a real echo server in the same process. A test sends JSON
 * through the client's own socket, the server returns it, and the client hands it to the listeners
 * subscribed to its type. Nothing is awaited by blocking: the tests step the engine until a
 * condition holds, which also moves the scaled time that the reconnect delay is measured in. The
 * last two tests need no network and call the message and reply parsing directly.
 */
#include "engine/net/SocketClient.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/net/CoroutineRunner.h"
#include "engine/net/HttpClient.h"
#include "engine/net/SocketClientTester.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "net/RecordingProxy.h"
#include "net/WsEchoServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

namespace {

using testing_support::StepUntil;

using engine::net::CoroutineRunner;
using engine::net::SocketClient;
using engine::net::SocketMessageType;

// Steps `gameSeconds` of scaled time in quarter seconds, giving the network a moment
// in each.
void StepGameTime(float gameSeconds) {
    // A quarter is exact in binary, so the number of steps is too: 1.5 seconds make six steps and
    // about 120 ms of real time.
    for (float t = 0; t < gameSeconds; t += 0.25f) {
        engine::Engine::Instance().Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Keeps each delivery in order of arrival, so tests can check the count as well as the content.
struct Recorder : engine::net::SocketListener {
    void Receive(SocketMessageType type, const std::string& text) override { got.emplace_back(type, text); }
    std::vector<std::pair<SocketMessageType, std::string>> got;
};

// Counts the error lines logged during its own lifetime. The sink holds a pointer to this object,
// so it has to be removed before the object goes.
struct ErrorLines {
    ErrorLines() {
        id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++count;
        });
    }
    ~ErrorLines() { engine::Log::RemoveSink(id); }
    int id;
    int count = 0;
};

class SocketClientTest : public testing_support::EngineTest {
protected:
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(server.Port()) + "/"; }
    void Open(const std::string& token = "token-1") {
        client.Connect(Url(), token);
        // Returns from Open only; a test goes on even if the connection never opened.
        ASSERT_TRUE(StepUntil([&] { return client.IsOpen(); }));
    }
    // Sends through the echo server, which sends the text back as a message.
    void Echo(const std::string& text) {
        ASSERT_TRUE(client.Socket() && client.Socket()->Send(text));
    }

    // Declared before the client and so destroyed after it: the client goes away while the server
    // is still running.
    testing_support::WsEchoServer server;
    SocketClient client;
    Recorder login, bonus;
};

class CoroutineRunnerTest : public testing_support::EngineTest {};

TEST_F(CoroutineRunnerTest, ASecondRunnerDestroysItselfAndDelaysRunInScaledTime) {
    CoroutineRunner& runner = CoroutineRunner::Ensure();
    EXPECT_EQ(&CoroutineRunner::Ensure(), &runner);
    EXPECT_TRUE(runner.gameObject().SurviveLevelLoad());
    engine::GameObject* second = engine::GameObject::Create("AnotherRunner");
    // The object is expected to be gone one frame later, while the first runner stays the one that
    // Ensure() returns.
    second->AddComponent<CoroutineRunner>();
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("AnotherRunner"), nullptr);
    EXPECT_EQ(&CoroutineRunner::Ensure(), &runner);

    int ran = 0;
    runner.RunAfter(1.0f, [&] { ++ran; });
    runner.RunAfter(0.5f, nullptr);  // waits and does nothing
    // Three quarter steps are 0.75 seconds, short of the one-second delay. Three more make 1.5,
    // and the callback must have run once, not once per frame.
    StepFrames(3, 0.25f);
    EXPECT_EQ(ran, 0);
    StepFrames(3, 0.25f);
    EXPECT_EQ(ran, 1);
}

TEST_F(SocketClientTest, MessagesGoToTheListenersOfTheirType) {
    client.Subscribe(SocketMessageType::loginRes, &login);
    client.Subscribe(SocketMessageType::loginRes, &bonus);
    Open();
    EXPECT_EQ(server.LastSocketToken(), "token-1");
    ErrorLines errors;
    const std::string reply = R"({"type":2,"message":"welcome"})";
    Echo(reply);
    Echo(R"({"type":3})");  // no listener: only logged
    ASSERT_TRUE(StepUntil([&] { return !login.got.empty(); }));
    // Steps on after the first delivery, so that a duplicate or an error line for the type 3
    // message would have time to show up.
    StepGameTime(0.5f);
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0].first, SocketMessageType::loginRes);
    // The listener gets the whole JSON text, not just its message field.
    EXPECT_EQ(login.got[0].second, reply);
    EXPECT_EQ(bonus.got.size(), 1u);
    EXPECT_EQ(errors.count, 0);
}

TEST_F(SocketClientTest, UnreadableMessagesAreOneErrorLineEach) {
    // Listening to none as well would reveal a bad message that is passed on under that type
    // instead of being dropped: it would add an entry to login.got.
    client.Subscribe(SocketMessageType::none, &login);
    client.Subscribe(SocketMessageType::loginRes, &login);
    Open();
    const char* bad[] = {"not json", R"({"type":"two"})", R"({"kind":2})", "[2]", R"({"type":2.5e40})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // New for each text, so the count of one belongs to this text alone; the marker after it
        // is valid and adds no error.
        ErrorLines errors;
        Echo(text);
        Echo(R"({"type":2})");  // a marker after it: once it came, the bad one was handled
        const size_t before = login.got.size();
        ASSERT_TRUE(StepUntil([&] { return login.got.size() > before; }));
        EXPECT_EQ(errors.count, 1);
        EXPECT_EQ(login.got.back().first, SocketMessageType::loginRes);
    }
    // Five bad texts and five markers went out, and only the markers may have arrived.
    EXPECT_EQ(login.got.size(), std::size(bad));
}

TEST_F(SocketClientTest, AnErrorReconnectsWithTheSameAddressAndHeaderAndKeepsListeners) {
    client.Subscribe(SocketMessageType::loginRes, &login);
    Open("token-2");
    Echo("drop");
    ASSERT_TRUE(StepUntil([&] { return !client.HasSocket(); }));
    // Six steps of scaled time keep the test just under the reconnect delay.
    StepGameTime(1.5f);
    EXPECT_EQ(server.Opened(), 1);  // not before two seconds
    ASSERT_TRUE(StepUntil([&] { return client.IsOpen(); }, 10.0, 0.25f));
    EXPECT_EQ(server.Opened(), 2);
    EXPECT_EQ(server.LastSocketToken(), "token-2");
    EXPECT_EQ(client.Url(), Url());
    // Nobody subscribed again after the drop, so this delivery shows that the listener outlived
    // the first connection.
    Echo(R"({"type":2})");
    ASSERT_TRUE(StepUntil([&] { return login.got.size() == 1; }));
}

TEST_F(SocketClientTest, ACleanCloseDoesNotReconnect) {
    // An empty token makes the client send its default header value.
    Open("");
    EXPECT_EQ(server.LastSocketToken(), SocketClient::kDefaultHeaderValue);
    Echo("close");
    ASSERT_TRUE(StepUntil([&] { return !client.HasSocket(); }));
    // Three seconds is longer than the delay after an error, so a reconnect would have happened by
    // now.
    StepGameTime(3.0f);
    EXPECT_EQ(server.Opened(), 1);
    EXPECT_FALSE(client.HasSocket());
}

TEST_F(SocketClientTest, TheSocketFollowsTheWebRequestsProxy) {
    testing_support::RecordingProxy proxy;
    // The proxy is set on the shared HTTP client and not on the socket client, which has to pick
    // it up from there.
    engine::net::HttpClient::Shared().SetProxy({proxy.Url(), "dev", "s3cret"});
    client.Connect(Url(), "token-3");
    // The stand-in proxy refuses the tunnel: the socket fails without reaching the server.
    const bool failed = StepUntil([&] { return !client.HasSocket(); });
    // Reset before the ASSERT, which leaves the test when it fails: the shared client would
    // otherwise keep this proxy for the tests that follow.
    engine::net::HttpClient::Shared().SetProxy({});
    ASSERT_TRUE(failed) << "proxy requests: " << proxy.Heads().size();
    EXPECT_EQ(server.Opened(), 0);
    const std::vector<std::string> heads = proxy.Heads();
    ASSERT_FALSE(heads.empty());
    // rfind with position 0 is a prefix test. The space after the port stops a longer number from
    // matching, as 4000 would match 40001.
    EXPECT_EQ(heads.front().rfind("CONNECT 127.0.0.1:" + std::to_string(server.Port()) + " ", 0), 0u) << heads.front();
    // "dev:s3cret" in Base64.
    EXPECT_NE(heads.front().find("Proxy-Authorization: Basic ZGV2OnMzY3JldA=="), std::string::npos) << heads.front();
}

TEST(SocketClientListeners, SubscribeAndUnsubscribeKeepCountAndOrder) {
    SocketClient client;
    Recorder a, b;
    client.Subscribe(SocketMessageType::loginRes, &a);
    client.Subscribe(SocketMessageType::loginRes, &b);
    // A second subscription of the same listener counts: the next message reaches a twice and b
    // once.
    client.Subscribe(SocketMessageType::loginRes, &a);
    client.OnMessage(R"({"type":2})");
    EXPECT_EQ(a.got.size(), 2u);
    EXPECT_EQ(b.got.size(), 1u);
    // Takes away one of a's two subscriptions, so the next message adds one delivery and brings a
    // from 2 to 3.
    client.Unsubscribe(SocketMessageType::loginRes, &a);
    client.Unsubscribe(SocketMessageType::bonusNofity, &a);  // no list: ignored
    client.OnMessage(R"({"type":2})");
    EXPECT_EQ(a.got.size(), 3u);
    client.Unsubscribe(SocketMessageType::loginRes, &a);
    client.Unsubscribe(SocketMessageType::loginRes, &b);
    // A type whose last listener has left no longer counts, so no empty list stays behind.
    EXPECT_EQ(client.ListenerTypes(), 0u);
}

TEST(SocketClientTesterReply, LoginRepliesAreReadWithCheckedTypes) {
    const auto good = engine::net::SocketClientTester::ParseLoginReply(
        R"({"type":2,"message":"hello","code":7,"values":{"gold":3}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->message, "hello");
    EXPECT_EQ(good->values.at("gold"), 3);
    // A number where text is expected makes the whole reply unreadable; it is not converted to
    // "5".
    EXPECT_FALSE(engine::net::SocketClientTester::ParseLoginReply(R"({"type":2,"message":5})"));
    EXPECT_FALSE(engine::net::SocketClientTester::ParseLoginReply("{"));
}

}  // namespace
