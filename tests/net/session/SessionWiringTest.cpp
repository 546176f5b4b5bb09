// The session replies reach the game through the server client's reply handlers: a
// complete reply applies, a reply lacking a field changes nothing.

#include <gtest/gtest.h>

#include "engine/base/BuildDate.h"
#include "model/company/CompanyFixture.h"
#include "net/session/CompanySessionReplies.h"
#include "net/WebApiHost.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"

namespace company_test {
namespace {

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

struct Flow : model::ISessionFlow {
    std::string userId;
    int32_t state = 5;
    std::vector<bool> advert;
    void StoreUserId(std::string_view id) override { userId = id; }
    int32_t CurrentStateId() const override { return state; }
    void SetAdditionalAdvert(bool on) override { advert.push_back(on); }
};

class SessionWiringTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        net::WebApiRequests::SetHost(&host);
        net::CompanySessionReplies::Install(&flow, &registry, &clock);
    }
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

TEST_F(SessionWiringTest, ALoginReplyNeedsAllThreeIds) {
    net::WebApiResponseHandlers::OnLoginReply(Reply(R"({"code":200,"uid":"u1","accountId":"a1"})"));
    EXPECT_TRUE(flow.userId.empty());
    EXPECT_TRUE(Controller().charId.empty());
    net::WebApiResponseHandlers::OnLoginReply(Reply(R"({"code":200,"uid":"u1","accountId":"a1","charId":"c1"})"));
    EXPECT_EQ(flow.userId, "u1");
    EXPECT_EQ(Controller().charId, "c1");
    EXPECT_EQ(host.busyClosed, 2);
}

TEST_F(SessionWiringTest, TheServerTimeAndTheSwitchAndTheParametersArrive) {
    flow.state = 6;
    clock.SetPaused(true);
    net::WebApiResponseHandlers::OnServerTimeReply(Reply(R"({"code":200})"));
    EXPECT_TRUE(clock.IsPaused());  // nothing changed
    // A day after this build, when a server's clock can be right.
    const int64_t serverSeconds = engine::BuildDate().ToUnixSeconds() + 86400;
    net::WebApiResponseHandlers::OnServerTimeReply(
        Reply(R"({"code":200,"time":)" + std::to_string(serverSeconds) + "}"));
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(clock.TimeBase().ToUnixSeconds() - engine::DateTime::LocalOffsetTicks(clock.TimeBase()) / engine::DateTime::kTicksPerSecond, serverSeconds);

    net::WebApiResponseHandlers::OnAdSwitchReply(Reply(R"({"code":200,"adSwitch":"on"})"));
    EXPECT_EQ(flow.advert, (std::vector<bool>{false, true}));

    net::WebApiResponseHandlers::OnIntParamsReply(Reply(R"({"code":200,"params":{}})"));
    EXPECT_EQ(Controller().IntParams().size(), model::CompanyController::kServerParamCount);
    net::WebApiResponseHandlers::OnFloatParamsReply(Reply(R"({"code":200})"));
    EXPECT_TRUE(Controller().FloatParams().empty());
}

}  // namespace
}  // namespace company_test
