#include "engine/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "net/LoopbackHttpServer.h"
#include "net/RecordingProxy.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

namespace {

using testing_support::StepUntil;

using engine::net::FormEncode;
using engine::net::HttpClient;
using engine::net::HttpForm;
using engine::net::HttpHeader;
using engine::net::HttpResult;

// One request's outcome, as its callback saw it.
struct Outcome {
    std::optional<HttpResult> result;
    std::thread::id thread;
    int64_t frame = -1;

    engine::net::HttpCallback Callback() {
        return [this](const HttpResult& r) {
            result = r;
            thread = std::this_thread::get_id();
            frame = engine::Time::frameCount;
        };
    }
    bool Done() const { return result.has_value(); }
};

class HttpClientTest : public testing_support::EngineTest {
protected:
    testing_support::LoopbackHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, TwoPostsInOneFrameEachGetTheirOwnCallbackOnTheMainThread) {
    Outcome first, second;
    HttpForm a, b;
    a.AddField("n", "first");
    b.AddField("n", "second");
    client.PostForm(server.Url("/echo"), a, first.Callback());
    client.PostForm(server.Url("/echo"), b, second.Callback());
    EXPECT_EQ(client.Pending(), 2u);

    // Both replies arrive while no frame runs: the callbacks wait for the main thread.
    for (int i = 0; i < 500 && server.Served() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(first.Done());
    EXPECT_FALSE(second.Done());

    ASSERT_TRUE(StepUntil([&] { return first.Done() && second.Done(); }));
    for (Outcome* o : {&first, &second}) {
        EXPECT_EQ(o->thread, std::this_thread::get_id());
        EXPECT_TRUE(o->result->Ok());
        EXPECT_EQ(o->result->statusCode, 200);
    }
    EXPECT_EQ(engine::json::GetString(*engine::json::Parse(first.result->body), "n"), "first");
    EXPECT_EQ(engine::json::GetString(*engine::json::Parse(second.result->body), "n"), "second");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, OutcomesOfFailingRequests) {
    // Each row: what the server (or the address) does, and what the callback must see.
    struct Case {
        const char* name;
        std::string url;
        bool networkError;
        bool httpError;
        int status;
        std::string body;
    };
    int closedPort = 0;
    {
        testing_support::LoopbackHttpServer gone;
        closedPort = gone.Port();
    }
    std::vector<Case> cases = {
        {"status 500 reaches the callback", server.Url("/status/500"), false, true, 500, "status 500"},
        {"status 404", server.Url("/status/404"), false, true, 404, "status 404"},
        {"status 302 is no error", server.Url("/status/302"), false, false, 302, "status 302"},
        {"connection closed mid-reply", server.Url("/cut"), true, false, 200, ""},
        {"nobody listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/", true, false, 0, ""},
        {"not an http address", "file:///etc/passwd", true, false, 0, ""},
        {"ftp is refused as well", "ftp://127.0.0.1/x", true, false, 0, ""},
        // 0.0.0.0 reaches this machine, but it is not the loopback: plain http is refused.
        {"plain http that is not the loopback", "http://0.0.0.0:" + std::to_string(server.Port()) + "/status/500",
         true, false, 0, ""},
    };
    std::vector<Outcome> outcomes(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) client.Get(cases[i].url, outcomes[i].Callback());
    // Even a refused address answers on a frame, never inside the call.
    for (const auto& o : outcomes) EXPECT_FALSE(o.Done());

    ASSERT_TRUE(StepUntil([&] {
        for (const auto& o : outcomes)
            if (!o.Done()) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const HttpResult& r = *outcomes[i].result;
        EXPECT_EQ(r.networkError, cases[i].networkError);
        EXPECT_EQ(r.httpError, cases[i].httpError);
        if (!cases[i].networkError) {
            EXPECT_EQ(r.statusCode, cases[i].status);
        }
        EXPECT_EQ(r.body, cases[i].body);
        EXPECT_EQ(r.Ok(), !cases[i].networkError && !cases[i].httpError);
        if (!r.Ok()) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST_F(HttpClientTest, StalledServerEndsInTimeOutAsNetworkFailure) {
    client.SetDefaultTimeout(0.3);
    Outcome stalled;
    client.Get(server.Url("/stall"), stalled.Callback());
    ASSERT_TRUE(StepUntil([&] { return stalled.Done(); }));
    EXPECT_TRUE(stalled.result->networkError);
    EXPECT_FALSE(stalled.result->httpError);
    EXPECT_EQ(stalled.result->error, "timed out");
    EXPECT_TRUE(stalled.result->body.empty());
}

TEST_F(HttpClientTest, RequestTimeOutOverridesTheDefault) {
    engine::net::HttpRequest request;
    request.url = server.Url("/stall");
    request.timeoutSeconds = 0.2;
    Outcome stalled;
    client.Send(request, stalled.Callback());
    ASSERT_TRUE(StepUntil([&] { return stalled.Done(); }));
    EXPECT_EQ(stalled.result->error, "timed out");
    EXPECT_EQ(client.DefaultTimeout(), HttpClient::kDefaultTimeoutSeconds);
}

TEST_F(HttpClientTest, ReplyLargerThanTheCapIsANetworkFailure) {
    client.SetMaxReplyBytes(1024);
    Outcome big;
    client.Get(server.Url("/big"), big.Callback());
    ASSERT_TRUE(StepUntil([&] { return big.Done(); }));
    EXPECT_TRUE(big.result->networkError);
    EXPECT_EQ(big.result->error, "reply too large");
    EXPECT_TRUE(big.result->body.empty());
}

TEST(FormEncode, KeepsUnreservedAndEncodesEverythingElse) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"abcXYZ019", "abcXYZ019"},
             {"*-._", "*-._"},
             {"a b", "a+b"},
             {"&=?/+%#", "%26%3D%3F%2F%2B%25%23"},
             {"~!'()", "%7E%21%27%28%29"},
             {"\xc3\x9c" "ber", "%C3%9Cber"},     // Ü
             {"\xe6\x9c\xba\xe5\x9c\xba", "%E6%9C%BA%E5%9C%BA"},  // 机场
             {"line\r\nbreak", "line%0D%0Abreak"},
             {"", ""},
         }) {
        EXPECT_EQ(FormEncode(c.text), c.encoded) << c.text;
    }
    HttpForm form;
    form.AddField("b", "1 2");
    form.AddField("a&", "=");
    EXPECT_EQ(form.Encode(), "b=1+2&a%26=%3D");
}

TEST_F(HttpClientTest, FormFieldsReachTheServerUnchanged) {
    HttpForm form;
    const std::string name = "\xe5\x90\x8d name";                     // 名 name
    const std::string value = "caf\xc3\xa9 & co=1?x/y+z%20#\xf0\x9f\x9b\xab";  // café & co=1?x/y+z%20#🛫
    form.AddField(name, value);
    form.AddField("minus", "-12");
    form.AddField("empty", "");
    Outcome echo;
    client.PostForm(server.Url("/echo"), form, echo.Callback());
    ASSERT_TRUE(StepUntil([&] { return echo.Done(); }));
    ASSERT_TRUE(echo.result->Ok()) << echo.result->error;
    auto fields = engine::json::Parse(echo.result->body);
    ASSERT_TRUE(fields);
    EXPECT_EQ(engine::json::GetString(*fields, name), value);
    EXPECT_EQ(engine::json::GetString(*fields, "minus"), "-12");
    EXPECT_TRUE(fields->contains("empty"));
    EXPECT_EQ(fields->size(), 3u);
}

TEST_F(HttpClientTest, RawPostSendsBodyContentTypeAndOneHeader) {
    Outcome raw;
    const std::string body = R"({"text":"h\u00e9llo","n":1})";
    client.PostRaw(server.Url("/raw"), body, "application/json; charset=utf-8", HttpHeader{"X-Test", "token-1"},
                   raw.Callback());
    ASSERT_TRUE(StepUntil([&] { return raw.Done(); }));
    ASSERT_TRUE(raw.result->Ok());
    auto seen = engine::json::Parse(raw.result->body);
    ASSERT_TRUE(seen);
    EXPECT_EQ(engine::json::GetString(*seen, "body"), body);
    EXPECT_EQ(engine::json::GetString(*seen, "contentType"), "application/json; charset=utf-8");
    EXPECT_EQ(engine::json::GetString(*seen, "test"), "token-1");

    // A header that would split the request is refused before anything is sent.
    Outcome injected;
    client.PostRaw(server.Url("/raw"), body, "application/json", HttpHeader{"X-Test", "a\r\nX-Evil: 1"},
                   injected.Callback());
    Outcome badName;
    client.PostRaw(server.Url("/raw"), body, "application/json", HttpHeader{"X Test:", "a"}, badName.Callback());
    int servedBefore = server.Served();
    ASSERT_TRUE(StepUntil([&] { return injected.Done() && badName.Done(); }));
    EXPECT_TRUE(injected.result->networkError);
    EXPECT_TRUE(badName.result->networkError);
    EXPECT_EQ(server.Served(), servedBefore);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    auto owner = std::make_shared<const char>(0);
    auto keeper = std::make_shared<const char>(0);
    auto alive = std::make_shared<const char>(0);
    Outcome ownerGone, cancelledById, cancelledByOwner, kept, unowned;
    client.Get(server.Url("/slow"), ownerGone.Callback(), owner);
    auto id = client.Get(server.Url("/slow"), cancelledById.Callback());
    client.Get(server.Url("/stall"), cancelledByOwner.Callback(), keeper);
    client.Get(server.Url("/slow"), kept.Callback(), alive);
    client.Get(server.Url("/slow"), unowned.Callback());

    owner.reset();          // the owner is gone before the reply
    client.Cancel(id);
    client.CancelOwner(keeper);  // the stalled transfer is aborted, its callback dropped
    EXPECT_EQ(client.Pending(), 3u);

    ASSERT_TRUE(StepUntil([&] { return kept.Done() && unowned.Done() && client.Pending() == 0; }));
    engine::Engine::Instance().StepFrames(5);
    EXPECT_FALSE(ownerGone.Done());
    EXPECT_FALSE(cancelledById.Done());
    EXPECT_FALSE(cancelledByOwner.Done());
    EXPECT_TRUE(kept.result->Ok());
}

TEST_F(HttpClientTest, LogNamesTheAddressWithoutQueryOrBody) {
    engine::LogCapture log;
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    HttpForm form;
    form.AddField("secret", "body-secret-value");
    Outcome failed, posted;
    client.Get("http://user:pw-secret@127.0.0.1:" + std::to_string(server.Port()) + "/status/500?token=query-secret",
               failed.Callback());
    client.PostForm(server.Url("/echo?sig=query-secret"), form, posted.Callback());
    ASSERT_TRUE(StepUntil([&] { return failed.Done() && posted.Done(); }));
    engine::Log::SetMinLevel(engine::LogLevel::Info);

    EXPECT_TRUE(log.Contains("/status/500"));
    EXPECT_TRUE(log.Contains("status 500"));
    EXPECT_FALSE(log.Contains("query-secret"));
    EXPECT_FALSE(log.Contains("pw-secret"));
    EXPECT_FALSE(log.Contains("body-secret-value"));
}

TEST_F(HttpClientTest, ResultDroppedFromTheEngineQueueStillArrives) {
    Outcome first, second;
    client.Get(server.Url("/status/200"), first.Callback());
    for (int i = 0; i < 500 && server.Served() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::Engine::Instance().Reset();  // drops what was posted to the main thread
    client.Get(server.Url("/stall"), second.Callback());
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    EXPECT_EQ(first.result->statusCode, 200);
    EXPECT_FALSE(second.Done());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsWhatIsInFlight) {
    Outcome stalled;
    {
        HttpClient local;
        local.Get(server.Url("/stall"), stalled.Callback());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }  // must not wait for the stalled reply
    server.Release();
    engine::Engine::Instance().StepFrames(10);
    EXPECT_FALSE(stalled.Done());
}

}  // namespace

TEST_F(HttpClientTest, ARequestGoesThroughTheProxyWithItsCredentials) {
    testing_support::RecordingProxy proxy;
    // Nothing listens at the target: only the proxy can answer.
    const std::string target = "http://127.0.0.1:1/through?x=1";
    struct Case {
        const char* name;
        engine::net::HttpProxy proxy;
        bool viaProxy;
        const char* credentials;  // the Proxy-Authorization header, or null for none
    };
    const Case cases[] = {
        {"no proxy", {}, false, nullptr},
        {"proxy", {proxy.Url(), "", ""}, true, nullptr},
        // "dev:s3cret" in Base64.
        {"proxy with credentials", {proxy.Url(), "dev", "s3cret"}, true, "Proxy-Authorization: Basic ZGV2OnMzY3JldA=="},
        {"not an http proxy", {"socks5://127.0.0.1:1", "", ""}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = proxy.Heads().size();
        engine::LogCapture log;
        client.SetProxy(c.proxy);
        Outcome outcome;
        client.Get(target, outcome.Callback());
        ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
        const std::vector<std::string> heads = proxy.Heads();
        if (!c.viaProxy) {
            EXPECT_EQ(client.Proxy().IsSet(), false);
            EXPECT_TRUE(outcome.result->networkError);
            EXPECT_EQ(heads.size(), before);
            continue;
        }
        ASSERT_EQ(heads.size(), before + 1);
        EXPECT_TRUE(outcome.result->Ok()) << outcome.result->error;
        EXPECT_EQ(outcome.result->body, "proxied");
        EXPECT_EQ(heads.back().rfind("GET " + target + " HTTP/1.1\r\n", 0), 0u) << heads.back();
        if (c.credentials) EXPECT_NE(heads.back().find(c.credentials), std::string::npos) << heads.back();
        else EXPECT_EQ(heads.back().find("Proxy-Authorization"), std::string::npos);
        EXPECT_FALSE(log.Contains("s3cret"));
    }
    client.SetProxy({});
}
