// The common reply frame against the loopback server: every row of the failure table
// (no reply, an HTTP status other than 200, reply code 404, any other code), the
// overlay closed by every reply, bad bodies ignored without touching the game, and the
// success steps reached only with a complete reply.

#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/WebRequestMgr.h"
#include "net/support/NetFixture.h"

namespace net_test {
namespace {

using net::ApiReply;
using net::ReplyObject;
using net::WebApiRequests;
using net::WebApiResponseHandlers;
namespace api = net::api;

// What a failure is expected to show and what follows (its confirm, or the rule itself).
enum class Then { Nothing, Login, MailLogin, ServerTime, ReturnToLogin, NotifyLoginFrame };
// A default value means that nothing is shown and nothing follows. With a dialog, `then` is what
// its confirm must start; without one, it is what must happen unasked, as in LoginAgain.
struct Expect {
    enum Show { None, Toast, Dialog } show = None;
    std::string text;
    Then then = Then::Nothing;
};

// One request with its expected result for each of the four kinds of failure. The path must be the
// one that `send` posts to, because Check sets the server's failure mode on that path.
struct Row {
    const char* handler;
    std::function<void()> send;
    std::string_view path;
    Expect network, status, unknownUser, other;
};

const std::string kNet = std::string(api::MsgNetworkError);
// The fixture's texts: "<key> <code>", and the server's message in angle brackets.
std::string Status(int code) { return std::string(api::MsgStatusError) + " " + std::to_string(code); }
// The argument is either an HTTP status as text or the message in its brackets, depending on which
// failure the row describes.
std::string Server(const std::string& what) { return std::string(api::MsgServerError) + " " + what; }
std::string Cloud(int code) { return std::string(api::MsgCloudQueryFailed) + " " + std::to_string(code); }
const std::string kMessage = "<nope>";  // the reply's message as the host made it safe

// Any status but 200 takes the same branch, so one value stands for them all.
constexpr int kHttpStatus = 503;
// Must differ from the codes that have branches of their own, 200, 404 and the gift code's 500, or
// the last column would test the wrong branch.
constexpr int kOtherCode = 777;

Expect Nothing() { return {}; }
// Shows nothing: the new login starts by itself, without a confirm.
Expect LoginAgain() { return {Expect::None, "", Then::Login}; }
// A toast has no confirm, so nothing can follow from it.
Expect ToastOf(std::string text) { return {Expect::Toast, std::move(text), Then::Nothing}; }
Expect DialogOf(std::string text, Then then = Then::Nothing) { return {Expect::Dialog, std::move(text), then}; }

// After the path, the columns are no reply, HTTP status, reply code 404 and any other code. A 404
// mostly starts a new login by itself, but the two login rows show the server's message and notify
// the login frame instead. Mail claim and spending diamonds are the rows that lead back to the
// login screen. A new request belongs here with all four columns filled in, as Check runs each of
// them.
std::vector<Row> FailureTable() {
    using R = WebApiRequests;
    return {
        {"login", [] { R::RequestLogin(); }, api::PathLogin, DialogOf(kNet, Then::Login), ToastOf(Status(kHttpStatus)),
         DialogOf("<unknown user>", Then::NotifyLoginFrame), DialogOf(kMessage, Then::NotifyLoginFrame)},
        {"mail login", [] { R::RequestLoginForMail(); }, api::PathLogin, DialogOf(kNet, Then::MailLogin),
         ToastOf(Status(kHttpStatus)), DialogOf("<unknown user>", Then::NotifyLoginFrame),
         DialogOf(kMessage, Then::NotifyLoginFrame)},
        {"server time", [] { R::RequestServerTime(); }, api::PathServerTime, DialogOf(kNet, Then::ServerTime),
         DialogOf(Status(kHttpStatus), Then::ServerTime), DialogOf(Status(404), Then::ServerTime),
         DialogOf(Status(kOtherCode), Then::ServerTime)},
        {"advert switch", [] { R::RequestAdSwitch(); }, api::PathAdSwitch, Nothing(), Nothing(), Nothing(), Nothing()},
        {"mail list", [] { R::RequestMailList(true); }, api::PathMailList, Nothing(), Nothing(), LoginAgain(), Nothing()},
        {"mail read", [] { R::RequestMarkMailRead(1); }, api::PathMarkMailRead, ToastOf(kNet),
         DialogOf(Status(kHttpStatus)), LoginAgain(), DialogOf(Status(kOtherCode))},
        {"mail claim", [] { R::RequestClaimMailAttachment(1); }, api::PathClaimMailAttachment, ToastOf(kNet),
         DialogOf(Server(std::to_string(kHttpStatus)), Then::ReturnToLogin), LoginAgain(),
         DialogOf(Server(kMessage), Then::ReturnToLogin)},
        {"mail delete", [] { R::RequestDeleteMail(1); }, api::PathDeleteMail, ToastOf(kNet),
         DialogOf(Status(kHttpStatus)), LoginAgain(), DialogOf(Status(kOtherCode))},
        {"gift code", [] { R::RequestRedeemGiftCode("X"); }, api::PathGiftCode, DialogOf(kNet, Then::Login),
         ToastOf(Status(kHttpStatus)), LoginAgain(), DialogOf(kMessage)},
        {"float parameters", [] { R::RequestFloatParams(); }, api::PathFloatParams, ToastOf(kNet),
         ToastOf(Status(kHttpStatus)), ToastOf(Status(404)), ToastOf(Status(kOtherCode))},
        {"int parameters", [] { R::RequestIntParams(); }, api::PathIntParams, ToastOf(kNet),
         ToastOf(Status(kHttpStatus)), ToastOf(Status(404)), ToastOf(Status(kOtherCode))},
        {"event info", [] { R::RequestEventInfo(); }, api::PathEventInfo, DialogOf(kNet, Then::Login),
         ToastOf(Status(kHttpStatus)), LoginAgain(), Nothing()},
        {"add tickets", [] { R::RequestAddEventTickets(1, 1); }, api::PathEventCounterAdd, DialogOf(kNet, Then::Login),
         ToastOf(Status(kHttpStatus)), LoginAgain(), Nothing()},
        {"spend tickets", [] { R::RequestSpendEventTickets(1, 1); }, api::PathEventCounterSpend,
         DialogOf(kNet, Then::Login), ToastOf(Status(kHttpStatus)), LoginAgain(), Nothing()},
        {"add counter", [] { R::RequestAddEventCounter(2, 1, 1); }, api::PathEventCounterAdd,
         DialogOf(kNet, Then::Login), ToastOf(Status(kHttpStatus)), LoginAgain(), Nothing()},
        {"spend counter", [] { R::RequestSpendEventCounter(2, 1, 1); }, api::PathEventCounterSpend,
         DialogOf(kNet, Then::Login), ToastOf(Status(kHttpStatus)), LoginAgain(), Nothing()},
        {"spend diamonds", [] { R::RequestSpendMana(5, 0); }, api::PathSpendMana, ToastOf(kNet),
         DialogOf(Server(std::to_string(kHttpStatus)), Then::ReturnToLogin), DialogOf(Status(404), Then::ReturnToLogin),
         DialogOf(Server(kMessage), Then::ReturnToLogin)},
        {"real-name check", [] { R::RequestRealNameCheck("11010519491231002X", "x"); }, api::PathRealName,
         DialogOf(kNet, Then::Login), ToastOf(Status(kHttpStatus)), DialogOf("<unknown user>"), DialogOf(kMessage)},
        {"cloud query", [] { R::RequestCloudSaveQuery("a"); }, api::PathCloudSaveQuery, DialogOf(kNet),
         DialogOf(Status(kHttpStatus)), LoginAgain(), DialogOf(Cloud(kOtherCode))},
        {"cloud upload", [] { R::RequestCloudSaveUpload("a", "p", "c", "s"); }, api::PathCloudSaveUpload,
         DialogOf(kNet), DialogOf(Status(kHttpStatus)), LoginAgain(), DialogOf(Status(kOtherCode))},
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
        {"debug upload", [] { R::RequestDebugSaveUpload("p", "c", "s"); }, api::PathDebugSaveUpload, DialogOf(kNet),
         DialogOf(Status(kHttpStatus)), LoginAgain(), DialogOf(Status(kOtherCode))},
#endif
    };
}

class WebApiResponseHandlersTest : public NetTest {
protected:
    // Sends one request with the server in `mode` and checks what the handler did.
    void Check(const Row& row, const char* column, const ModeSetting& mode, const Expect& expect) {
        // The checks below share their line numbers over all rows, so the trace is what tells
        // which request and which column failed.
        SCOPED_TRACE(std::string(row.handler) + ", " + column);
        // Rows share one server and one host, so modes, seen requests, shown messages and steps
        // all start empty. Otherwise the counts below would include the previous column's.
        server.ClearModes();
        server.SetMode(row.path, mode);
        server.ClearSeen();
        host.shown.clear();
        host.steps.clear();
        // Without the reset the server-time row would be throttled from its second column on,
        // because the columns follow each other within a second.
        WebApiRequests::lastServerTimeRequestMs = 0;
        row.send();
        ASSERT_TRUE(Drain());
        EXPECT_FALSE(host.busy) << "the overlay is gone";
        // Must come before the confirm is played. A login row's confirm posts to the very path
        // that was made to fail, and with the mode still set the retry would fail again.
        server.ClearModes();
        // The request itself, when it is a login or a server-time request.
        const size_t loginsBefore = row.path == api::PathLogin ? 1 : 0;
        // The row's own request is taken off the count further down. For the login row with a cut
        // connection the server sees two logins, its own and the one from the confirm, which
        // leaves the expected 1.
        const size_t timesBefore = row.path == api::PathServerTime ? 1 : 0;
        const size_t shown = expect.show == Expect::None ? 0 : 1;
        // Fatal, since the first entry is read next; it also rules out a second message for the
        // same failure.
        ASSERT_EQ(host.shown.size(), shown);
        if (shown) {
            const RecordingHost::Shown& s = host.shown[0];
            EXPECT_EQ(s.kind == RecordingHost::Shown::Dialog, expect.show == Expect::Dialog);
            EXPECT_EQ(s.text, expect.text);
            // A confirm must be there exactly when a dialog has something to follow. A dialog that
            // only informs has none, and neither has a toast.
            EXPECT_EQ(static_cast<bool>(s.confirm), expect.then != Then::Nothing && expect.show == Expect::Dialog);
            // The player answers later than the server-time throttle's second.
            WebApiRequests::lastServerTimeRequestMs = 0;
            if (s.confirm) s.confirm();
        }
        // The confirm may have started a new request, whose arrival is counted next.
        ASSERT_TRUE(Drain());
        // The difference is unsigned: had the row's own request never been seen, it would wrap to
        // a huge number and still fail the check.
        const size_t logins = server.Seen(api::PathLogin).size() - loginsBefore;
        const size_t times = server.Seen(api::PathServerTime).size() - timesBefore;
        // Both kinds of login post to the same path, so one count serves for both.
        const bool loginFollows = expect.then == Then::Login || expect.then == Then::MailLogin;
        EXPECT_EQ(logins, loginFollows ? 1u : 0u);
        EXPECT_EQ(times, expect.then == Then::ServerTime ? 1u : 0u);
        // The whole list is compared, so the order counts as well: saving comes first and the
        // switch to the login screen last.
        if (expect.then == Then::ReturnToLogin)
            EXPECT_EQ(host.steps, (std::vector<std::string>{"save", "clearDataChanged", "removeControllers",
                                                            "resetScene", "closeFrames", "switchToLogin"}));
        else if (expect.then == Then::NotifyLoginFrame)
            EXPECT_EQ(host.steps, std::vector<std::string>{"notifyLoginFrame"});
        else
            EXPECT_TRUE(host.steps.empty());
    }
};

// Each mode fills a different place of the setting: the second value is the HTTP status, the third
// the reply code, the fourth the message. The host puts the message in brackets, so "nope" must
// come out as kMessage. A fatal check inside Check leaves just that call, and the remaining
// columns still run.
TEST_F(WebApiResponseHandlersTest, EveryRowOfTheFailureTable) {
    for (const Row& row : FailureTable()) {
        Check(row, "network", {ServerMode::Cut}, row.network);
        Check(row, "status", {ServerMode::HttpStatus, kHttpStatus}, row.status);
        Check(row, "404", {ServerMode::ReplyCode, 0, 404, "unknown user"}, row.unknownUser);
        Check(row, "other", {ServerMode::ReplyCode, 0, kOtherCode, "nope"}, row.other);
    }
}

TEST_F(WebApiResponseHandlersTest, FailuresNameTheReplyCodeNotTheHttpStatus) {
    // The reply arrives with HTTP status 200; the dialog must show the server's code.
    server.SetMode(api::PathCloudSaveQuery, {ServerMode::ReplyCode, 0, 431});
    WebApiRequests::RequestCloudSaveQuery("a");
    ASSERT_TRUE(Drain());
    ASSERT_NE(host.Last(), nullptr);
    EXPECT_EQ(host.Last()->text, Cloud(431));
    // Searches for the HTTP status separately, so that a text naming both numbers is refused as
    // well.
    EXPECT_EQ(host.Last()->text.find("200"), std::string::npos);
}

TEST_F(WebApiResponseHandlersTest, AnOtherCodeWithoutMessageShowsTheCode) {
    // No message is set, unlike the "other" column of the table, where the same request shows the
    // server's text. Here the handler has to fall back on the status text with the code, 601.
    server.SetMode(api::PathGiftCode, {ServerMode::ReplyCode, 0, 601});
    WebApiRequests::RequestRedeemGiftCode("X");
    ASSERT_TRUE(Drain());
    ASSERT_NE(host.Last(), nullptr);
    EXPECT_EQ(host.Last()->text, Status(601));
}

TEST_F(WebApiResponseHandlersTest, BadRepliesChangeNothingAndCloseTheOverlay) {
    int applied = 0;
    // Replaces the game's success step by a counter, so that any bad reply taken for a success
    // shows up as a non-zero count.
    WebApiResponseHandlers::SetSuccessStep(ApiReply::SpendMana, [&](const ReplyObject&) {
        ++applied;
        return true;
    });
    // Shortens the wait of the stalled row, which ends only by the time-out.
    net::WebRequestMgr::Instance().SetTimeoutSeconds(0.3);
    // A lost connection shows the network toast; a reply that arrived but cannot be used shows
    // nothing. That difference is what failureShown records.
    struct Case {
        const char* what;
        ModeSetting mode;
        bool failureShown;  // the handler's network-failure toast
    };
    // Several bodies would pass for a success if read carelessly. 4294967496 is 2^32 + 200 and
    // becomes 200 when cut to 32 bits; 200.5 becomes 200 when its fraction is dropped; the array
    // holds a complete success object one level down. The nested body is well-formed JSON, 5000
    // levels deep, and must be refused without exhausting the stack.
    const Case cases[] = {
        {"time-out", {ServerMode::Stall}, true},
        {"connection cut", {ServerMode::Cut}, true},
        {"malformed JSON", {ServerMode::Malformed}, false},
        {"wrongly typed JSON (the code as a text)", {ServerMode::WrongTypes}, false},
        {"a JSON array", {ServerMode::Body, 200, 0, "", "[{\"code\":200}]"}, false},
        {"no code", {ServerMode::Body, 200, 0, "", "{\"msg\":\"hello\"}"}, false},
        {"a decimal code", {ServerMode::Body, 200, 0, "", "{\"code\":200.5}"}, false},
        {"a code beyond 32 bits", {ServerMode::Body, 200, 0, "", "{\"code\":4294967496}"}, false},
        {"deeply nested", {ServerMode::Body, 200, 0, "", std::string(5000, '[') + std::string(5000, ']')}, false},
    };
    for (const Case& c : cases) {
        server.SetMode(api::PathSpendMana, c.mode);
        host.shown.clear();
        WebApiRequests::RequestSpendMana(5, 0);
        // Checked before any frame runs, so the later check that the overlay is gone cannot pass
        // merely because it was never up.
        EXPECT_TRUE(host.busy) << c.what;
        ASSERT_TRUE(Drain()) << c.what;
        // Comes after the wait, so the stalled row has to end by its time-out and not by a late
        // reply; it also frees the server for the next row.
        server.Release();
        EXPECT_FALSE(host.busy) << c.what;
        EXPECT_EQ(applied, 0) << c.what;
        EXPECT_EQ(host.shown.size(), c.failureShown ? 1u : 0u) << c.what;
        if (c.failureShown) { EXPECT_EQ(host.shown[0].text, kNet) << c.what; }
        EXPECT_TRUE(host.steps.empty()) << c.what;
    }
}

TEST_F(WebApiResponseHandlersTest, SuccessStepGetsTheReplyAndAnIncompleteOneIsLogged) {
    std::optional<int32_t> mana, money;
    // Both numbers are read before either is stored, so an incomplete reply leaves the earlier
    // values as they were. Returning false is how a step reports that the reply was incomplete.
    WebApiResponseHandlers::SetSuccessStep(ApiReply::SpendMana, [&](const ReplyObject& reply) {
        std::optional<ReplyObject> balance = reply.Object(api::KeyBalance);
        if (!balance) return false;
        std::optional<int32_t> m = balance->Int(api::KeyBalanceMana), c = balance->Int(api::KeyBalanceMoney);
        if (!m || !c) return false;
        mana = m, money = c;
        return true;
    });
    server.SetBalance(45, 9000);
    WebApiRequests::RequestSpendMana(5, 0);
    ASSERT_TRUE(Drain());
    // The balance was 45 and 5 were spent, which leaves 40. The money differs from the 9000 set
    // above, so both values must have come from the reply.
    EXPECT_EQ(mana, 40);
    EXPECT_EQ(money, 9500);

    // Emptied so that a value found after the second reply could only have come from it.
    mana.reset();
    engine::LogCapture log;
    // The mana is a text here and the money a number. Reading the mana as an integer gives
    // nothing, so the step returns false although the reply code is 200.
    server.SetMode(api::PathSpendMana,
                   {ServerMode::Body, 200, 0, "", R"({"code":200,"balance":{"mana":"40","money":9000}})"});
    WebApiRequests::RequestSpendMana(5, 0);
    ASSERT_TRUE(Drain());
    EXPECT_FALSE(mana);
    // The line must name the request as well as the reason.
    EXPECT_TRUE(log.Contains("spend diamonds"));
    EXPECT_TRUE(log.Contains("missing or of the wrong kind"));
}

TEST_F(WebApiResponseHandlersTest, GiftCodeRefusalHasItsOwnBranch) {
    int refused = 0, redeemed = 0;
    WebApiResponseHandlers::SetGiftCodeRefusedStep([&] { ++refused; });
    // The comparison holds from the first call on, so the step counts and reports a complete reply
    // in one expression.
    WebApiResponseHandlers::SetSuccessStep(ApiReply::RedeemGiftCode, [&](const ReplyObject&) { return ++redeemed > 0; });
    // Both requests are under way together, so the refusal and the success must each find their
    // own branch.
    WebApiRequests::RequestRedeemGiftCode("WRONG");
    WebApiRequests::RequestRedeemGiftCode("GIFT100");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(redeemed, 1);
    // The handler shows nothing for a refused code; that is left to the refusal step.
    EXPECT_TRUE(host.shown.empty());
    // Reply code 500 is the gift code's alone: another handler treats it as any code.
    server.SetMode(api::PathDeleteMail, {ServerMode::ReplyCode, 0, 500, "x"});
    WebApiRequests::RequestDeleteMail(1);
    ASSERT_TRUE(Drain());
    ASSERT_NE(host.Last(), nullptr);
    EXPECT_EQ(host.Last()->text, Status(500));
    // Still 1: the mail reply with the same code did not reach the gift code's step.
    EXPECT_EQ(refused, 1);
}

TEST_F(WebApiResponseHandlersTest, TheFirstReplyClosesTheSharedOverlay) {
    // Holds back the first request's reply, so the later request is answered first.
    server.SetMode(api::PathSpendMana, ServerMode::Stall);
    WebApiRequests::RequestSpendMana(1, 0);
    WebApiRequests::RequestMarkMailRead(1);
    // Both must have arrived before any reply is handled, or the overlay could close before the
    // second request shares it.
    ASSERT_TRUE(WaitForServer(2));
    // Drain would not do here, as it waits for the stalled request too.
    ASSERT_TRUE(PumpUntil([&] { return host.busyCloses >= 1; }));
    EXPECT_FALSE(host.busy) << "closed although the diamond request still waits";
    EXPECT_EQ(net::WebRequestMgr::Instance().InFlight(), 1u);
    server.Release();
    ASSERT_TRUE(Drain());
    // The late reply closes the overlay again although it is already gone, so closing has to
    // tolerate being repeated.
    EXPECT_EQ(host.busyCloses, 2);
}

TEST_F(WebApiResponseHandlersTest, UnknownUserLogsInAgainWithoutResendingTheRequest) {
    // Makes the server refuse user ids it does not know, so the 404 comes from its own check and
    // not from a forced reply code.
    server.SetStrictUsers(true);
    WebApiRequests::userId = "stranger";
    WebApiRequests::RequestEventInfo();
    ASSERT_TRUE(Drain());
    EXPECT_EQ(server.Seen(api::PathLogin).size(), 1u);
    // Still one: after the new login the refused request is not repeated, so a caller that needs
    // the data has to ask again.
    EXPECT_EQ(server.Seen(api::PathEventInfo).size(), 1u);
    EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace net_test
