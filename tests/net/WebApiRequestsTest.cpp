// The request catalogue against the loopback server: each request's path, fields in
// order, signature and busy overlay; the guards (local mode, negative mail ids); the
// server-time throttle on the device clock; and the real-name entry only over HTTPS.

#include <functional>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "net/support/NetFixture.h"

namespace net_test {
namespace {

using net::WebApiRequests;
using Fields = std::vector<std::pair<std::string, std::string>>;
namespace api = net::api;

// Both helpers judge a request by the server's own count before and after it, not by any return
// value, so a request that is built but never arrives counts as not sent. They wait for the
// replies as well, so the next row of a table starts with nothing under way.
class WebApiRequestsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Set after the base set-up; the expected uid fields in the tables below all rest on this
        // value.
        WebApiRequests::userId = "user-7";
    }
    void TearDown() override {
        // The throttle tests install a clock that refers to a local variable of the test body,
        // which no longer exists here. The clock must therefore go before anything asks for the
        // time again.
        engine::DateTime::SetClockSource(nullptr);
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        NetTest::TearDown();
    }
    // Sends, waits for the reply and returns what the server saw of that one request.
    std::optional<SeenRequest> SendOne(const std::function<void()>& send) {
        size_t before = server.SeenCount();
        send();
        EXPECT_TRUE(Drain());
        std::vector<SeenRequest> seen = server.Seen();
        // Nothing sent and two requests sent both give an empty result, so a caller's
        // ASSERT_TRUE(seen) also catches a duplicate send.
        if (seen.size() != before + 1) return std::nullopt;
        return seen.back();
    }
    // Sends and reports whether anything reached the server.
    bool SendsAnything(const std::function<void()>& send) {
        size_t before = server.SeenCount();
        send();
        EXPECT_TRUE(Drain());
        return server.SeenCount() != before;
    }
    // Keeps the order and any repeated names of the remaining fields, so comparing the result with
    // an expected list still checks the order.
    static Fields Without(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name) {
        Fields out;
        for (const auto& f : fields)
            if (f.first != name) out.push_back(f);
        return out;
    }
};

TEST_F(WebApiRequestsTest, EveryRequestSendsItsFieldsInOrderSigned) {
    // The overlay flag says whether the request raises the busy overlay once or leaves it alone.
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string_view path;
        Fields fields;
        bool overlay;
    };
    // Login has no uid field, unlike the other requests in the table. Both login variants must
    // produce exactly these fields on the same path.
    const Fields login = {{"channel", "6"}, {"account", "device-1234"}, {"kind", "6"}, {"platform", "3"}};
    // Some rows carry edge values: mail id 0 is valid, negative amounts travel with their sign,
    // and the gift code's space and two-byte letter must survive the form encoding. Counter names
    // are put together from the kind and the first argument: (2, 2, 5) gives "used2", (2, 3, 1)
    // gives "stage2", and kind 7 ends up as "available2".
    const Case cases[] = {
        {"login", [] { WebApiRequests::RequestLogin(); }, api::PathLogin, login, true},
        {"mail login", [] { WebApiRequests::RequestLoginForMail(); }, api::PathLogin, login, true},
        {"server time", [] { WebApiRequests::RequestServerTime(); }, api::PathServerTime, {{"uid", "user-7"}}, true},
        {"mail list", [] { WebApiRequests::RequestMailList(false); }, api::PathMailList,
         {{"uid", "user-7"}, {"channel", "6"}}, false},
        {"mail read", [] { WebApiRequests::RequestMarkMailRead(12); }, api::PathMarkMailRead,
         {{"uid", "user-7"}, {"mailId", "12"}}, true},
        {"mail claim", [] { WebApiRequests::RequestClaimMailAttachment(0); }, api::PathClaimMailAttachment,
         {{"uid", "user-7"}, {"mailId", "0"}}, true},
        {"mail delete", [] { WebApiRequests::RequestDeleteMail(3); }, api::PathDeleteMail,
         {{"uid", "user-7"}, {"mailId", "3"}}, true},
        {"gift code", [] { WebApiRequests::RequestRedeemGiftCode("Caf\xc3\xa9 7"); }, api::PathGiftCode,
         {{"uid", "user-7"}, {"code", "Caf\xc3\xa9 7"}}, true},
        {"float parameters", [] { WebApiRequests::RequestFloatParams(); }, api::PathFloatParams,
         {{"uid", "user-7"}, {"platform", "other"}}, false},
        {"int parameters", [] { WebApiRequests::RequestIntParams(); }, api::PathIntParams,
         {{"uid", "user-7"}, {"platform", "other"}}, false},
        {"event info", [] { WebApiRequests::RequestEventInfo(); }, api::PathEventInfo, {{"uid", "user-7"}}, false},
        {"add tickets", [] { WebApiRequests::RequestAddEventTickets(1, 4); }, api::PathEventCounterAdd,
         {{"uid", "user-7"}, {"amount", "4"}, {"name", "tickets1"}}, true},
        {"spend tickets", [] { WebApiRequests::RequestSpendEventTickets(2, -3); }, api::PathEventCounterSpend,
         {{"uid", "user-7"}, {"amount", "-3"}, {"name", "tickets2"}}, true},
        {"add used flips", [] { WebApiRequests::RequestAddEventCounter(2, 2, 5); }, api::PathEventCounterAdd,
         {{"uid", "user-7"}, {"amount", "5"}, {"name", "used2"}}, false},
        {"add stage", [] { WebApiRequests::RequestAddEventCounter(2, 3, 1); }, api::PathEventCounterAdd,
         {{"uid", "user-7"}, {"amount", "1"}, {"name", "stage2"}}, false},
        {"spend flips, any other kind", [] { WebApiRequests::RequestSpendEventCounter(2, 7, 1); },
         api::PathEventCounterSpend, {{"uid", "user-7"}, {"amount", "1"}, {"name", "available2"}}, false},
        {"spend diamonds", [] { WebApiRequests::RequestSpendMana(40, -250); }, api::PathSpendMana,
         {{"uid", "user-7"}, {"mana", "40"}, {"debt", "-250"}}, true},
        {"real-name check", [] { WebApiRequests::RequestRealNameCheck("11010519491231002X", "\xe7\x8e\x8b\xe5\xb0\x8f"); },
         api::PathRealName, {{"uid", "user-7"}, {"id", "11010519491231002X"}, {"realName", "\xe7\x8e\x8b\xe5\xb0\x8f"}},
         true},
        {"cloud query", [] { WebApiRequests::RequestCloudSaveQuery("acc-9"); }, api::PathCloudSaveQuery,
         {{"cloudAccount", "acc-9"}}, true},
        {"cloud upload", [] { WebApiRequests::RequestCloudSaveUpload("acc-9", "UA==", "Q0w=", "UFM="); },
         api::PathCloudSaveUpload,
         {{"player", "UA=="}, {"clock", "Q0w="}, {"passengers", "UFM="}, {"cloudAccount", "acc-9"}}, true},
        {"channel bind", [] { WebApiRequests::RequestBindChannel(2, "qq-open-5"); }, api::PathBindChannel,
         {{"uid", "user-7"}, {"channel", "2"}, {"account", "qq-open-5"}, {"platform", "other"}}, true},
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
        {"debug upload", [] { WebApiRequests::RequestDebugSaveUpload("UA==", "Q0w=", "UFM="); },
         api::PathDebugSaveUpload, {{"player", "UA=="}, {"clock", "Q0w="}, {"passengers", "UFM="}}, false},
#endif
    };
    for (const Case& c : cases) {
        // The stamp is static and outlives a single request, so a recent value would let the
        // throttle swallow the server-time row.
        WebApiRequests::lastServerTimeRequestMs = 0;
        // The fixture's counter keeps growing over the rows, so only the difference says what this
        // one request did.
        int showsBefore = host.busyShows;
        std::optional<SeenRequest> seen = SendOne(c.send);
        ASSERT_TRUE(seen) << c.what;
        EXPECT_EQ(seen->path, c.path) << c.what;
        // The signature is taken out because the table holds no value for it; the server's own
        // check on the next line covers it. What remains must match in names, values and order.
        EXPECT_EQ(Without(seen->fields, api::KeySignature), c.fields) << c.what;
        EXPECT_TRUE(seen->signatureOk) << c.what;
        // The position needs its own check, since Without drops the signature wherever it stands.
        EXPECT_EQ(seen->Names().back(), api::KeySignature) << c.what << ": the signature comes last";
        EXPECT_EQ(host.busyShows - showsBefore, c.overlay ? 1 : 0) << c.what;
        EXPECT_FALSE(host.busy) << c.what << ": the reply closed the overlay";
    }
}

TEST_F(WebApiRequestsTest, AdvertSwitchGoesOutUnsigned) {
    // Kept out of the table above because every row there must be signed.
    std::optional<SeenRequest> seen = SendOne([] { WebApiRequests::RequestAdSwitch(); });
    ASSERT_TRUE(seen);
    // The full field list is compared here, so a signature field of any value would fail this line
    // too.
    EXPECT_EQ(seen->fields, (Fields{{"uid", "user-7"}}));
    EXPECT_FALSE(seen->signed_);
}

TEST_F(WebApiRequestsTest, GuardsSendNothing) {
    // Local mode and an empty user id hold for every row, so the rows that are still sent show
    // that neither condition stops a request by itself. A forced mail list passes where the
    // unforced one is held back.
    host.localMode = true;
    WebApiRequests::userId.clear();
    struct Case {
        const char* what;
        std::function<void()> send;
        bool sent;
    };
    // The order of the rows matters: the int parameters go out before the login, because a login
    // reply sets the user id and the check after the loop needs a request sent while it was empty.
    // The mail rows use -1, the nearest value below the valid id 0.
    const Case cases[] = {
        {"advert switch in local mode", [] { WebApiRequests::RequestAdSwitch(); }, false},
        {"float parameters in local mode", [] { WebApiRequests::RequestFloatParams(); }, false},
        {"event info in local mode", [] { WebApiRequests::RequestEventInfo(); }, false},
        {"unforced mail list in local mode", [] { WebApiRequests::RequestMailList(false); }, false},
        {"forced mail list", [] { WebApiRequests::RequestMailList(true); }, true},
        {"int parameters", [] { WebApiRequests::RequestIntParams(); }, true},
        {"login", [] { WebApiRequests::RequestLogin(); }, true},
        {"mail read of -1", [] { WebApiRequests::RequestMarkMailRead(-1); }, false},
        {"mail claim of -1", [] { WebApiRequests::RequestClaimMailAttachment(-1); }, false},
        {"mail delete of -1", [] { WebApiRequests::RequestDeleteMail(-1); }, false},
    };
    for (const Case& c : cases) {
        int showsBefore = host.busyShows;
        EXPECT_EQ(SendsAnything(c.send), c.sent) << c.what;
        if (!c.sent) { EXPECT_EQ(host.busyShows, showsBefore) << c.what << ": a stopped request shows nothing"; }
    }
    // Sent with the empty user id until a login reply sets one.
    EXPECT_EQ(server.Seen(api::PathIntParams).at(0).Field("uid"), "");
    // Checked apart from the value, so that an empty uid is told from a missing one.
    EXPECT_TRUE(server.Seen(api::PathIntParams).at(0).Has("uid"));
}

TEST_F(WebApiRequestsTest, ServerTimeIsThrottledOnTheDeviceClock) {
    // Far beyond 32 bits, hence the 64-bit type; the clock below turns it into ticks.
    int64_t nowMs = 63'800'000'000'000;  // some day in 2022, in milliseconds since the year 1
    engine::DateTime::SetFixedLocalOffset(0);
    // Captures by reference, so changing nowMs moves the device clock for the next reading without
    // installing a new source.
    engine::DateTime::SetClockSource([&] { return nowMs * engine::DateTime::kTicksPerMillisecond; });
    // Waits for the reply each time, so a refusal in the steps below comes from the clock and not
    // from a request still under way.
    auto sent = [&] { return SendsAnything([] { WebApiRequests::RequestServerTime(); }); };
    struct Step {
        const char* what;
        int64_t advanceMs;
        bool sent;
    };
    // The advances add up. With the first send at T, the second step is at T+999 and refused, the
    // third at T+1000 and sent, which moves the stamp there. Setting the clock back gives T-4000,
    // then T+1999 is still 1 ms short, and T+2000 is sent. The refused steps must leave the stamp
    // alone, or the third step would be refused as well.
    const Step steps[] = {
        {"the first request", 0, true},
        {"999 ms later", 999, false},
        {"1000 ms after the first", 1, true},
        {"clock set back by 5 s", -5000, false},
        {"still before the stamp + 1000 ms", 5999, false},
        {"at the stamp + 1000 ms", 1, true},
    };
    for (const Step& s : steps) {
        nowMs += s.advanceMs;
        EXPECT_EQ(sent(), s.sent) << s.what;
    }
}

TEST_F(WebApiRequestsTest, ServerTimeStampIsTheSendNotTheReply) {
    // The server takes the requests but holds back the replies, so no reply can have a part in the
    // second send.
    server.SetMode(api::PathServerTime, ServerMode::Stall);
    int64_t nowMs = 63'800'000'000'000;
    engine::DateTime::SetFixedLocalOffset(0);
    engine::DateTime::SetClockSource([&] { return nowMs * engine::DateTime::kTicksPerMillisecond; });
    WebApiRequests::RequestServerTime();
    ASSERT_TRUE(WaitForServer(1));
    // Exactly the throttle's span after the first send, the smallest advance that lets another
    // request through.
    nowMs += 1000;
    WebApiRequests::RequestServerTime();  // the first is still waiting; this one goes anyway
    ASSERT_TRUE(WaitForServer(2));
    // Lets the two held replies go before the fixture is torn down.
    server.Release();
}

TEST_F(WebApiRequestsTest, RealNameEntryGoesOnlyOverAPrivateChannel) {
    struct Case {
        std::string_view url;
        bool ok;
    };
    const Case cases[] = {
        {"https://game.example/user/realname", true}, {"HTTPS://game.example/x", true},
        {"http://127.0.0.1:8080/x", true},           {"http://[::1]:80/x", true},
        {"http://game.example/x", false},            {"http://127.0.0.1.example/x", false},
        {"http://localhost:80/x", false},            {"https://", false},
        {"ftp://game.example/x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebApiRequests::IsPrivateChannel(c.url), c.ok) << c.url;

    // The lowest level lets detailed lines into the capture too, which makes the checks for absent
    // text below mean more.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    engine::net::ServerSettings plain;
    plain.baseUrl = "http://192.0.2.1:9";  // a plain address elsewhere: nothing may go there
    plain.secret = std::string(kTestSecret);
    net::WebRequestMgr::Instance().SetSettings(plain);
    WebApiRequests::RequestRealNameCheck("11010519491231002X", "\xe7\x8e\x8b\xe5\xb0\x8f");
    // The overlay comes up although nothing will be sent. The failure is delivered while Drain
    // runs, and it closes the overlay and shows the message as for any other failed request.
    EXPECT_TRUE(host.busy);
    ASSERT_TRUE(Drain());
    // The level is shared by the whole process, so it is put back before the checks.
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    EXPECT_FALSE(host.busy);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(host.Last(), nullptr);
    EXPECT_EQ(host.Last()->text, api::MsgNetworkError);
    EXPECT_TRUE(log.Contains("not HTTPS"));
    EXPECT_FALSE(log.Contains("192.0.2.1")) << "not even a connection attempt is logged";
    EXPECT_FALSE(log.Contains("11010519491231002X"));
    // Looks for the first character of the name alone, so a shortened name in the log would be
    // found as well.
    EXPECT_FALSE(log.Contains("\xe7\x8e\x8b"));
}

TEST_F(WebApiRequestsTest, SaveFilesUploadThroughTheCatalogue) {
    std::optional<SeenRequest> seen =
        SendOne([] { WebApiRequests::SaveServer().UploadCloudSave("acc-1", "UA==", "Q0w=", "UFM="); });
    // The account comes first in the interface's call but last among the posted fields; the path
    // shows that the call ended in the same request as the catalogue's cloud upload.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->path, api::PathCloudSaveUpload);
    // Reads what the server stored under the account, which proves that the account and the player
    // data were not swapped on the way.
    EXPECT_EQ(server.CloudSaves().at("acc-1").at("player"), "UA==");
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    // No account is passed here: these files go to the debug path and not into a cloud save.
    seen = SendOne([] { WebApiRequests::SaveServer().UploadSlotFiles("UA==", "Q0w=", "UFM="); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->path, api::PathDebugSaveUpload);
#endif
}

}  // namespace
}  // namespace net_test
