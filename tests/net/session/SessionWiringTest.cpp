// The session replies reach the game through the server client's reply handlers: a
// complete reply applies; a login reply lacking an id reads it as empty and goes on, and
// a server-time reply lacking its time leaves the clock's time but still ends the login
// and unpauses.

#include <gtest/gtest.h>

#include "engine/base/BuildDate.h"
#include "model/company/CompanyFixture.h"
#include "net/session/CompanySessionReplies.h"
#include "net/WebApiHost.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"

namespace company_test {
namespace {

// Answers with fixed values and ignores nearly everything; the one thing it counts is how often
// the busy display is closed. Text returns the key itself. Its state id stays 3 and is separate
// from the one in Flow, which is what the tests vary.
struct QuietHost : net::WebApiHost {
    int busyClosed = 0;
    void ShowBusy(std::string_view) override {}
    void CloseBusy() override { ++busyClosed; }
    void ShowDialog(std::string_view, Action) override {}
    void ShowToast(std::string_view) override {}
    std::string Text(std::string_view key) const override { return std::string(key); }
    bool LocalMode() const override { return false; }
    int32_t LoginChannelId() const override { return 6; }
    std::string AccountId() const override { return "device"; }
    int32_t PlatformNumber() const override { return 3; }
    bool IsAndroid() const override { return false; }
    int32_t CurrentStateId() const override { return 3; }
    void SaveCurrentSlot() override {}
    void ClearCompanyDataChanged() override {}
    void RemoveGameControllers() override {}
    void ResetSceneIfCurrent() override {}
    void CloseAllFrames() override {}
    void SwitchToLogin() override {}
    void NotifyLoginFrame() override {}
};

// Records what the replies ask of the session. State 3 counts as the login, and
// IsLoginStateCurrent is derived from the same field as CurrentStateId, so the two cannot
// disagree.
struct Flow : model::ISessionFlow {
    std::string userId;
    int32_t state = 5;
    // Keeps each value in order, so a switch that goes off and then on differs from one that only
    // goes on.
    std::vector<bool> advert;
    int loginsContinued = 0;
    int loginsFinished = 0;
    int catchUps = 0;
    void StoreUserId(std::string_view id) override { userId = id; }
    bool IsLoginStateCurrent() const override { return state == 3; }
    void ContinuePlatformLogin() override { ++loginsContinued; }
    void FinishLogin() override { ++loginsFinished; }
    void MarkSceneCatchUp() override { ++catchUps; }
    int32_t CurrentStateId() const override { return state; }
    void SetAdditionalAdvert(bool on) override { advert.push_back(on); }
};

class SessionWiringTest : public CompanyTest {
protected:
    // The session replies are installed last, with the flow of this fixture and the registry and
    // clock that the base fixture has prepared.
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        net::WebApiRequests::SetHost(&host);
        net::CompanySessionReplies::Install(&flow, &registry, &clock);
    }
    // Uninstalled before the base fixture is torn down, because the replies were given pointers to
    // its registry and clock.
    void TearDown() override {
        net::CompanySessionReplies::Uninstall();
        net::WebApiRequests::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    static net::WebRequest Reply(std::string body) {
        net::WebRequest request;
        request.statusCode = 200;
        request.body = std::move(body);
        return request;
    }

    QuietHost host;
    Flow flow;
};

TEST_F(SessionWiringTest, ALoginReplyWithoutAnIdReadsItAsEmptyAndTheLoginGoesOn) {
    flow.state = 3;
    // A non-empty start value shows that the missing id overwrites the old one with an empty
    // string and does not leave "before" in place.
    Controller().charId = "before";
    net::WebApiResponseHandlers::OnLoginReply(Reply(R"({"code":200,"uid":"u1","accountId":"a1"})"));
    EXPECT_EQ(flow.userId, "u1");
    EXPECT_TRUE(Controller().charId.empty());
    EXPECT_EQ(flow.loginsContinued, 1);
    net::WebApiResponseHandlers::OnLoginReply(Reply(R"({"code":200,"uid":"u2","accountId":"a1","charId":"c1"})"));
    EXPECT_EQ(flow.userId, "u2");
    EXPECT_EQ(Controller().charId, "c1");
    EXPECT_EQ(flow.loginsContinued, 2);
    // One close for each of the two replies, including the one that lacked the id.
    EXPECT_EQ(host.busyClosed, 2);
}

TEST_F(SessionWiringTest, AServerTimeReplyWithoutItsTimeKeepsTheClockAndStillUnpauses) {
    for (int32_t state : {3, 5, 6}) {
        SCOPED_TRACE(state);
        // Resets the counters for each state. Assigning keeps the object at the same address, so
        // the pointer given to Install stays valid. The state must be set afterwards, since a
        // fresh Flow starts at 5.
        flow = Flow{};
        flow.state = state;
        // Paused anew in each round, so that the unpausing seen below comes from this reply.
        clock.SetPaused(true);
        const engine::DateTime before = clock.TimeBase();
        net::WebApiResponseHandlers::OnServerTimeReply(Reply(R"({"code":200})"));
        EXPECT_FALSE(clock.IsPaused());
        // Compared in ticks, so even a shift of less than a second would be noticed.
        EXPECT_EQ(clock.TimeBase().Ticks(), before.Ticks());
        // In the login the login still ends.
        EXPECT_EQ(flow.loginsFinished, state == 3 ? 1 : 0);
        // The catch-up mark goes with the end of the login: one in state 3, none in 5 and 6.
        EXPECT_EQ(flow.catchUps, state == 3 ? 1 : 0);
    }
}

TEST_F(SessionWiringTest, TheServerTimeAndTheSwitchAndTheParametersArrive) {
    // A state outside the login, so this covers a server time arriving during the game.
    flow.state = 6;
    clock.SetPaused(true);
    // A day after this build, when a server's clock can be right.
    const int64_t serverSeconds = engine::BuildDate().ToUnixSeconds() + 86400;
    net::WebApiResponseHandlers::OnServerTimeReply(
        Reply(R"({"code":200,"time":)" + std::to_string(serverSeconds) + "}"));
    EXPECT_FALSE(clock.IsPaused());
    // The clock's base is in local time, so the local offset is taken off before comparing. Two
    // hours ahead of UTC, for example, the base reads 7200 seconds more than the server's value,
    // and the offset in ticks divided by the ticks per second is 7200.
    EXPECT_EQ(clock.TimeBase().ToUnixSeconds() - engine::DateTime::LocalOffsetTicks(clock.TimeBase()) / engine::DateTime::kTicksPerSecond, serverSeconds);

    net::WebApiResponseHandlers::OnAdSwitchReply(Reply(R"({"code":200,"adSwitch":"on"})"));
    // These are the calls since the test began: the advert is first set off, then on.
    EXPECT_EQ(flow.advert, (std::vector<bool>{false, true}));

    net::WebApiResponseHandlers::OnIntParamsReply(Reply(R"({"code":200,"params":{}})"));
    // An empty params object still yields the full number of integer parameters, so the list's
    // size does not depend on how many the server sent.
    EXPECT_EQ(Controller().IntParams().size(), model::CompanyController::kServerParamCount);
    net::WebApiResponseHandlers::OnFloatParamsReply(Reply(R"({"code":200})"));
    // Here the params object itself is absent, and the list stays empty instead of being filled
    // up.
    EXPECT_TRUE(Controller().FloatParams().empty());
}

}  // namespace
}  // namespace company_test
