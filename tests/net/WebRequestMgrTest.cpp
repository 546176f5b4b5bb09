// The runner against the loopback server: every outcome reaches the callback on the main
// thread, a stalled request ends as a network failure at the time-out, missing settings
// fail without sending, and a level load in between drops nothing.

#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "net/WebApiProtocol.h"
#include "net/WebRequestMgr.h"
#include "net/support/NetFixture.h"

namespace net_test {
namespace {

using net::RequestForm;
using net::WebRequest;
using net::WebRequestMgr;

// The smallest form the tests need. It carries no signature, which the manager has to add when it
// posts.
RequestForm UserForm(std::string uid) {
    RequestForm form;
    form.AddString(net::api::KeyUserId, uid);
    return form;
}

class WebRequestMgrTest : public NetTest {
protected:
    std::string Url(std::string_view path) { return WebRequestMgr::ServerUrl(path); }
};

TEST_F(WebRequestMgrTest, TwoPostsInOneFrameEachGetTheirOwnReply) {
    std::optional<WebRequest> first, second;
    // The test body pumps the frames itself, so its own thread is the one on which callbacks must
    // run.
    const auto mainThread = std::this_thread::get_id();
    bool offMain = false;
    WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm("a"), [&](const WebRequest& r) {
        first = r;
        // Adds up over both callbacks, so a single call from another thread is remembered whatever
        // the order of the replies.
        offMain |= std::this_thread::get_id() != mainThread;
    });
    WebRequestMgr::Instance().PostForm(Url(net::api::PathGiftCode), [] {
        RequestForm f = UserForm("b");
        f.AddString(net::api::KeyCode, "GIFT100");
        return f;
    }(), [&](const WebRequest& r) {
        second = r;
        offMain |= std::this_thread::get_id() != mainThread;
    });
    // Both requests were posted before the first frame ran, so they are under way together.
    ASSERT_TRUE(PumpUntil([&] { return first && second; }));
    EXPECT_FALSE(offMain);
    // The two replies have different contents, so a mix-up between the callbacks would show in
    // these two checks.
    EXPECT_NE(first->body.find("\"time\""), std::string::npos) << first->body;
    EXPECT_NE(second->body.find("\"code\":200"), std::string::npos) << second->body;
    ASSERT_EQ(server.SeenCount(), 2u);
    // Neither form was signed here, so a valid signature proves that it was added to each on
    // sending.
    for (const SeenRequest& seen : server.Seen()) EXPECT_TRUE(seen.signatureOk) << seen.path;
}

TEST_F(WebRequestMgrTest, StatusFiveHundredStillReachesTheCallback) {
    server.SetMode(net::api::PathServerTime, {ServerMode::HttpStatus, 500});
    std::optional<WebRequest> reply;
    WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm(""), [&](const WebRequest& r) { reply = r; });
    ASSERT_TRUE(PumpUntil([&] { return reply.has_value(); }));
    // A reply that arrived with an error status is not a lost connection. Handlers rely on the two
    // flags to choose between the network message and the status message.
    EXPECT_FALSE(reply->networkError);
    EXPECT_TRUE(reply->httpError);
    EXPECT_EQ(reply->statusCode, 500);
}

TEST_F(WebRequestMgrTest, StalledReplyEndsAsNetworkFailureAtTheTimeOut) {
    WebRequestMgr::Instance().SetTimeoutSeconds(0.3);
    server.SetMode(net::api::PathServerTime, ServerMode::Stall);
    std::optional<WebRequest> reply;
    WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm(""), [&](const WebRequest& r) { reply = r; });
    ASSERT_TRUE(PumpUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->networkError);
    EXPECT_NE(reply->error.find("timed out"), std::string::npos) << reply->error;
    // The shorter time set above must apply to this run alone and leave the default constant as it
    // is.
    EXPECT_EQ(WebRequestMgr::kTimeoutSeconds, 15.0);
}

TEST_F(WebRequestMgrTest, CutConnectionIsANetworkFailure) {
    server.SetMode(net::api::PathServerTime, ServerMode::Cut);
    std::optional<WebRequest> reply;
    WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm(""), [&](const WebRequest& r) { reply = r; });
    ASSERT_TRUE(PumpUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->networkError);
    // With no complete reply there is no body to hand on, so callers must look at networkError
    // first.
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(WebRequestMgrTest, MissingSettingsFailWithoutSendingAndSayWhyOnce) {
    engine::LogCapture log;
    struct Case {
        const char* what;
        std::string baseUrl;
        std::string secret;
        std::string_view error;
    };
    // Each row leaves out one setting and keeps the other valid, so the error can only come from
    // the missing one.
    const Case cases[] = {
        {"no secret", server.BaseUrl(), "", WebRequestMgr::kNoSecretError},
        {"no address", "", std::string(kTestSecret), WebRequestMgr::kNoAddressError},
    };
    for (const Case& c : cases) {
        engine::net::ServerSettings settings;
        settings.baseUrl = c.baseUrl;
        settings.secret = c.secret;
        WebRequestMgr::Instance().SetSettings(settings);
        // Empties the capture per row, so the count below covers these two posts alone.
        log.Clear();
        int answered = 0;
        // Two posts with the same settings: both must be answered, but the reason may be logged
        // only once.
        for (int i = 0; i < 2; ++i)
            WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm("u"), [&](const WebRequest& r) {
                ++answered;
                EXPECT_TRUE(r.networkError) << c.what;
                EXPECT_EQ(r.error, c.error) << c.what;
            });
        // A caller can therefore finish its own set-up after posting, without its callback running
        // in the middle of it.
        EXPECT_EQ(answered, 0) << c.what << ": answered on a later frame, not inside the call";
        ASSERT_TRUE(PumpUntil([&] { return answered == 2; })) << c.what;
        size_t mentions = 0;
        for (const std::string& line : log.Lines())
            if (line.find(c.error) != std::string::npos) ++mentions;
        EXPECT_EQ(mentions, 1u) << c.what;
    }
    EXPECT_EQ(server.SeenCount(), 0u);
}

TEST_F(WebRequestMgrTest, NeitherSecretNorBodyReachesTheLog) {
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    // A failing status, so that whatever is logged about failures is searched as well.
    server.SetMode(net::api::PathRealName, {ServerMode::HttpStatus, 503});
    bool done = false;
    // The user id and the name share the word "marker", so one search below covers both.
    RequestForm form = UserForm("user-with-secret-marker");
    form.AddString(net::api::KeyId, "110101199003074578");
    form.AddString(net::api::KeyRealName, "marker-name");
    WebRequestMgr::Instance().PostForm(Url(net::api::PathRealName), std::move(form), [&](const WebRequest&) { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    std::string all;
    for (const std::string& line : log.Lines()) all += line + "\n";
    // Without any line in the capture, the searches that follow would pass without proving
    // anything.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(all.find(kTestSecret), std::string::npos);
    EXPECT_EQ(all.find("marker"), std::string::npos);
    EXPECT_EQ(all.find("110101199003074578"), std::string::npos);
    // Looks for the form's signature field, which would betray a logged body even if its values
    // were changed.
    EXPECT_EQ(all.find("sign="), std::string::npos);
}

TEST_F(WebRequestMgrTest, RequestsSurviveALevelLoad) {
    engine::Levels::Register("net_test_level_a", {{"objects", nlohmann::json::array({{{"name", "A"}}})}});
    engine::Levels::Register("net_test_level_b", {{"objects", nlohmann::json::array({{{"name", "B"}}})}});
    // A first level has to be in place, so that the later load really replaces one.
    ASSERT_TRUE(engine::Levels::LoadNow("net_test_level_a"));
    server.SetMode(net::api::PathServerTime, ServerMode::Stall);
    std::optional<WebRequest> reply;
    WebRequestMgr::Instance().PostForm(Url(net::api::PathServerTime), UserForm(""), [&](const WebRequest& r) { reply = r; });
    // The request must have reached the server before the level changes, or the load would not
    // fall in the middle of it.
    ASSERT_TRUE(WaitForServer(1));
    ASSERT_TRUE(engine::Levels::LoadNow("net_test_level_b"));
    // Runs frames in the new level while the reply is still held back, so the waiting request has
    // to live through them.
    StepFrames(2);
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return reply.has_value(); }));
    // The original callback gets a normal reply, which rules out that the load ended the request
    // as a failure.
    EXPECT_EQ(reply->statusCode, 200);
    EXPECT_FALSE(reply->networkError);
}

}  // namespace
}  // namespace net_test
