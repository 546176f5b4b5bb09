// The whole game in one process with a game server configured, as a player sets it
// (AIRPORT_SERVER_URL and AIRPORT_SERVER_SECRET), against the loopback server: the login
// goes through the server and the session requests follow; an address that is not
// usable leaves the game local and sends nothing; and a server time that cannot be
// true leaves the game clock and the player's record alone.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "OnlineGame.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/net/ServerSettings.h"
#include "engine/scene/Engine.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "test-server/ApiServer.h"
#include "ui/common/UIUtil.h"

namespace {

using test_server::SeenRequest;

namespace api = net::api;
using online_game::OnlineGame;

// With a server configured the game logs in through it: the login form goes first,
// signed, and the user id it hands out comes with every later request, whether the game
// sends it by itself on the way to the airport (the parameter table, the mail list, the
// advert switch, the timed events when the HUD opens) or the player asks (a cloud save).
TEST_F(OnlineGame, WithAServerTheLoginAndTheSessionRequestsGoToIt) {
    BootWithServer(server.BaseUrl(), std::string(test_server::kTestSecret));
    EXPECT_FALSE(LocalMode());
    const std::vector<SeenRequest> seen = server.Seen();
    ASSERT_FALSE(seen.empty()) << "nothing reached the server";
    EXPECT_EQ(seen.front().path, api::PathLogin);
    EXPECT_TRUE(seen.front().signatureOk);
    EXPECT_EQ(seen.front().Field(api::KeyChannel), "6");
    EXPECT_EQ(seen.front().Field(api::KeyLoginKind), "6");
    EXPECT_FALSE(seen.front().Field(api::KeyAccount).empty());
    EXPECT_EQ(net::WebApiRequests::userId, "user-1");
    EXPECT_FALSE(core::GameHooks::Company()->charId.empty());

    ASSERT_TRUE(services::SaveFiles::UploadCloudSave("cloud-7"));
    for (std::string_view path : {api::PathFloatParams, api::PathMailList, api::PathAdSwitch, api::PathEventInfo,
                                  api::PathCloudSaveUpload}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(UntilAnswered(path));
        const std::vector<SeenRequest> requests = server.Seen(path);
        EXPECT_EQ(requests.size(), 1u);
        // The advert switch is the one request that goes unsigned.
        EXPECT_EQ(requests.front().signatureOk, path != api::PathAdSwitch);
        if (path != api::PathCloudSaveUpload) {
            EXPECT_EQ(requests.front().Field(api::KeyUserId), "user-1");
        }
    }
    EXPECT_FALSE(server.CloudSaves().at("cloud-7").at(std::string(api::KeySavePlayer)).get<std::string>().empty());
}

// Settings the game cannot use leave it local: nothing is sent, not even the login, and
// a request that goes regardless (a gift code) takes the network-failure path. Plain
// http is refused for anything but the loopback, before a byte leaves (0.0.0.0 would
// reach this machine, so the test server would see it).
struct UnusableServer {
    const char* what;
    bool withUrl;
    bool loopback;  // else plain http to 0.0.0.0
    bool withSecret;
};

class OnlineGameWithout : public OnlineGame, public testing::WithParamInterface<UnusableServer> {};

TEST_P(OnlineGameWithout, AUsableServerTheGamePlaysLocallyAndSendsNothing) {
    const UnusableServer& c = GetParam();
    const std::string host = c.loopback ? "http://127.0.0.1:" : "http://0.0.0.0:";
    engine::LogCapture log;
    BootWithServer(c.withUrl ? host + std::to_string(server.Port()) : "", c.withSecret ? std::string(test_server::kTestSecret) : "");
    EXPECT_TRUE(LocalMode());
    EXPECT_EQ(server.SeenCount(), 0u);

    net::WebApiRequests::RequestRedeemGiftCode("GIFT100");
    ASSERT_TRUE(FramesUntilInRealTime([] { return net::WebRequestMgr::Instance().InFlight() == 0; }, 20));
    EXPECT_EQ(server.SeenCount(), 0u) << "a request reached the server";
    const ui::CommonDialogState* dialog = ui::UIUtil::OpenCommonDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message, services::Localization::Shared().GetText(api::MsgNetworkError));
    if (c.withUrl && !c.loopback) {
        EXPECT_TRUE(log.Contains("not the loopback"));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, OnlineGameWithout,
                         testing::Values(UnusableServer{"no settings", false, true, false},
                                         UnusableServer{"no secret", true, true, false},
                                         UnusableServer{"plain http elsewhere", true, false, true}),
                         [](const testing::TestParamInfo<UnusableServer>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Coming back to the game asks the server for its time. A time before this build or
// after 2100 is refused with a log line: the clock keeps its time, no time away is
// credited (the player's acceleration power stays empty) and the game runs on. A true
// time is taken and credits the hour away.
TEST_F(OnlineGame, AServerTimeBeforeTheBuildOrAfter2100LeavesTheClockAndThePlayerAlone) {
    BootWithServer(server.BaseUrl(), std::string(test_server::kTestSecret));
    ASSERT_FALSE(LocalMode());
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    struct Case {
        const char* what;
        int64_t serverTime;
        bool taken;
    };
    const Case cases[] = {
        {"the year 9999", 253'402'300'799, false},
        {"the year 2000, before this build", 946'684'800, false},
        {"an hour ahead of this machine", now + 3600, true},
    };
    services::GameClock& clock = core::GameServices::Timer();
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetServerTime(c.serverTime);
        User().accelerationPowerLeft = 0;
        const engine::DateTime before = clock.TimeBase();
        net::WebApiRequests::lastServerTimeRequestMs = 0;
        engine::LogCapture log;

        engine::Engine::Instance().SetFocus(false);
        EXPECT_TRUE(clock.IsPaused());
        engine::Engine::Instance().SetFocus(true);
        ASSERT_TRUE(UntilAnswered(api::PathServerTime, ++asked)) << "the resume asked the server nothing";
        Frame();

        EXPECT_FALSE(clock.IsPaused());
        EXPECT_LT(clock.TimeBase().Year(), 2101);
        if (c.taken) {
            EXPECT_GT(User().accelerationPowerLeft, 30.0f) << "the hour away is credited";
            EXPECT_FALSE(log.Contains("the clock is kept"));
        } else {
            EXPECT_EQ(clock.TimeBase(), before);
            EXPECT_LT(User().accelerationPowerLeft, 1.0f) << "time away was credited";
            EXPECT_TRUE(log.Contains("the clock is kept"));
        }
    }
}

}  // namespace
