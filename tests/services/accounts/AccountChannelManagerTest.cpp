/*
 * Checks how the account manager turns logins, binds, channel answers and logouts into requests to
 * its host. The host only writes those requests down as text, so a test compares the whole
 * sequence, order included, and plays the channel's part itself by calling ChannelLoginResult. A
 * login or bind comes first and its answer second; lines from the setup step are cleared in
 * between where only the answer matters. Stored ids are kept per channel outside the manager and
 * reached through static calls, so a second manager sees them too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"

namespace {

using services::AccountChannelManager;
using services::LoginChannels;

// Records every request of the manager, in order.
struct RecordingHost : services::AccountChannelHost {
    // Requests add a line here, while the two queries, DeviceUniqueId and IsSceneStateCurrent, add
    // none and so are absent from the expected lists. Lines pile up until a test clears them. Text
    // passed as a string_view is copied, so a line outlives the call.
    std::vector<std::string> calls;
    // The answer to IsSceneStateCurrent, set by the test; LeaveScene does not change it.
    bool inScene = false;

    std::string DeviceUniqueId() override { return "device-7f3a"; }
    void ShowBusy(std::string_view text) override { calls.push_back("busy " + std::string(text)); }
    void CloseBusy() override { calls.push_back("close busy"); }
    void ShowToast(std::string_view text) override { calls.push_back("toast " + std::string(text)); }
    void RequestAuthorization(int32_t channel) override { calls.push_back("authorise " + std::to_string(channel)); }
    void ContinueLogin() override { calls.push_back("continue"); }
    void RequestBind(int32_t channel, std::string_view id) override {
        calls.push_back("bind " + std::to_string(channel) + " " + std::string(id));
    }
    void RemoveControllers() override { calls.push_back("remove controllers"); }
    bool IsSceneStateCurrent() const override { return inScene; }
    void LeaveScene() override { calls.push_back("leave scene"); }
    void SwitchToLogin() override { calls.push_back("to login"); }
};

class AccountChannelManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& entries = texts.MutableEntries();
        // Only text2 is filled, the text that the Lang2 table below gives out; that is where "busy
        // Connecting" and the toast lines in the expected lists come from.
        entries[std::string(AccountChannelManager::kNetworkingTextKey)].text2 = "Connecting";
        entries[std::string(AccountChannelManager::kCancelledToastKey)].text2 = "Cancelled";
        entries[std::string(AccountChannelManager::kDeniedToastKey)].text2 = "Denied";
        entries[std::string(AccountChannelManager::kFailedToastKey)].text2 = "Failed";
        services::Localization::SetShared(&texts);
        manager.SetHost(&host);
    }
    void TearDown() override {
        // The shared pointer refers to a member of this fixture, so it is cleared before the
        // fixture and its texts are destroyed.
        services::Localization::SetShared(nullptr);
        EngineTest::TearDown();
    }
    static void Store(int32_t channel, const std::string& id) { AccountChannelManager::StoreId(channel, id); }

    services::Localization texts{services::LanguageIds::Lang2};
    RecordingHost host;
    // Declared after the host, so it is destroyed first and its host pointer stays valid for its
    // whole life.
    AccountChannelManager manager;
};

TEST_F(AccountChannelManagerTest, StartsAsADeviceGuestWithThePlaceholderAccount) {
    EXPECT_EQ(manager.channel, LoginChannels::kDevice);
    EXPECT_EQ(manager.accountId, AccountChannelManager::kNoAccount);
    EXPECT_EQ(manager.bindChannel, -1);
    EXPECT_FALSE(manager.bindMode);
    EXPECT_EQ(manager.platformCode, services::PlatformCodes::kOther);
    EXPECT_EQ(&AccountChannelManager::Instance(), &AccountChannelManager::Instance());
}

TEST_F(AccountChannelManagerTest, TheAccountIdentifierOfTheDeviceIgnoresStoredIds) {
    Store(LoginChannels::kDevice, "stored-device-id");
    Store(LoginChannels::kQQ, "qq-account-1");
    EXPECT_EQ(manager.AccountIdentifier(), "device-7f3a");
    manager.channel = LoginChannels::kQQ;
    EXPECT_EQ(manager.AccountIdentifier(), "qq-account-1");
    // Nothing is stored for this channel, and the result is an empty string, not the device id.
    manager.channel = LoginChannels::kChannel4;
    EXPECT_EQ(manager.AccountIdentifier(), "");
}

TEST_F(AccountChannelManagerTest, AStoredIdOfSixCharactersContinuesAndOfFiveAsksTheChannel) {
    struct Case {
        int32_t channel;
        std::string stored;
        std::vector<std::string> calls;
        bool storedUsed;
    };
    // The limit lies between five and six characters. "abcde" on kQQ is too short: the overlay
    // opens, channel 2 is asked, and the account stays the placeholder. "abcdef" is taken at once
    // with no overlay. Of the channels tried here, only kQQ leads to an authorise request.
    const std::vector<Case> cases = {
        {LoginChannels::kQQ, "abcdef", {"continue"}, true},
        {LoginChannels::kQQ, "abcde", {"busy Connecting", "authorise 2"}, false},
        {LoginChannels::kQQ, "", {"busy Connecting", "authorise 2"}, false},
        {LoginChannels::kChannel5, "abcdef", {"continue"}, true},
        {LoginChannels::kChannel5, "abc", {"busy Connecting"}, false},
        // A stored id is taken, but these channels do not go on by themselves.
        {LoginChannels::kChannel1, "abcdef", {}, true},
        {LoginChannels::kChannel4, "", {"busy Connecting"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + ", stored \"" + c.stored + "\"");
        engine::Preferences::UseMemory();
        AccountChannelManager fresh;
        fresh.SetHost(&host);
        // The manager is new for each case but the host is shared, so its lines from the case
        // before must go.
        host.calls.clear();
        Store(c.channel, c.stored);
        // Set to true beforehand so that finding it false later proves that the login cleared it.
        fresh.bindMode = true;
        fresh.LoginWithChannel(c.channel);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(fresh.channel, c.channel);
        EXPECT_FALSE(fresh.bindMode);
        EXPECT_EQ(fresh.storedIdUsed, c.storedUsed);
        EXPECT_EQ(fresh.accountId, c.storedUsed ? c.stored : std::string(AccountChannelManager::kNoAccount));
    }
}

TEST_F(AccountChannelManagerTest, ASuccessfulAnswerStoresTheIdAndContinuesTheLogin) {
    manager.LoginWithChannel(LoginChannels::kQQ);
    host.calls.clear();
    // The answer names no channel; the id is stored under the one chosen by the login above.
    manager.ChannelLoginResult(AccountChannelManager::kResultSuccess, "open-id-123");
    EXPECT_EQ(manager.accountId, "open-id-123");
    EXPECT_EQ(AccountChannelManager::StoredId(LoginChannels::kQQ), "open-id-123");
    // The busy overlay stays for the login request that follows.
    EXPECT_EQ(host.calls, std::vector<std::string>{"continue"});
}

TEST_F(AccountChannelManagerTest, ABindSendsChannelTwoWithTheIdAndStoresNothing) {
    for (int32_t channel : {LoginChannels::kQQ, LoginChannels::kChannel4}) {
        SCOPED_TRACE("binding channel " + std::to_string(channel));
        host.calls.clear();
        manager.BeginBind(channel);
        EXPECT_TRUE(manager.bindMode);
        EXPECT_EQ(manager.bindChannel, channel);
        manager.ChannelLoginResult(AccountChannelManager::kResultSuccess, "bound-id-9");
        std::vector<std::string> expected = {"busy Connecting"};
        if (channel == LoginChannels::kQQ) expected.push_back("authorise 2");
        // The bind goes out as channel 2 even when kChannel4 is being bound, although bindChannel
        // keeps the real choice. For kChannel4 the full list is the busy line, then "bind 2
        // bound-id-9", with no authorise request between.
        expected.push_back("bind 2 bound-id-9");
        EXPECT_EQ(host.calls, expected);
        EXPECT_EQ(manager.accountId, "bound-id-9");
        EXPECT_EQ(AccountChannelManager::StoredId(manager.channel), "");
        // Bind mode lasts until the next channel login.
        EXPECT_TRUE(manager.bindMode);
    }
}

TEST_F(AccountChannelManagerTest, ARefusedAnswerShowsItsToastAndClosesTheOverlay) {
    struct Case {
        int32_t code;
        const char* toast;
    };
    for (const Case& c : {Case{2, "toast Cancelled"}, Case{3, "toast Denied"}, Case{0, "toast Failed"},
                          Case{99, "toast Failed"}}) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        manager.BeginBind(LoginChannels::kChannel5);
        // The login channel is made to differ from the channel being bound, so the checks below
        // show that a refusal changes neither it nor bind mode. The overlay line from BeginBind is
        // cleared next, which leaves the toast followed by the closing of the overlay.
        manager.channel = LoginChannels::kQQ;
        host.calls.clear();
        manager.ChannelLoginResult(c.code, "ignored-id");
        EXPECT_EQ(host.calls, (std::vector<std::string>{c.toast, "close busy"}));
        EXPECT_EQ(manager.accountId, AccountChannelManager::kNoAccount);
        EXPECT_EQ(manager.channel, LoginChannels::kQQ);
        EXPECT_TRUE(manager.bindMode);
    }
}

TEST_F(AccountChannelManagerTest, LogoutOnTheDeviceChannelKeepsEveryStoredId) {
    Store(LoginChannels::kQQ, "qq-account-1");
    Store(LoginChannels::kChannel5, "five-account");
    manager.accountId = "someone";
    host.inScene = true;
    // The manager is still on the device channel it starts with, so there is no id to forget, and
    // accountId stays as it was too.
    manager.Logout();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"remove controllers", "leave scene", "to login"}));
    EXPECT_EQ(AccountChannelManager::StoredId(LoginChannels::kQQ), "qq-account-1");
    EXPECT_EQ(AccountChannelManager::StoredId(LoginChannels::kChannel5), "five-account");
    EXPECT_EQ(manager.accountId, "someone");
}

TEST_F(AccountChannelManagerTest, LogoutOnChannelTwoForgetsOnlyItsOwnIdAndEndsInTheLoginStateFromAnyState) {
    for (bool inScene : {true, false}) {
        SCOPED_TRACE(inScene ? "from the scene" : "from another state");
        // Ids and channel are set again in each round, because the logout of the first round has
        // already removed the kQQ id; without this the second round would prove nothing about
        // forgetting it.
        Store(LoginChannels::kQQ, "qq-account-1");
        Store(LoginChannels::kChannel5, "five-account");
        manager.channel = LoginChannels::kQQ;
        host.inScene = inScene;
        host.calls.clear();
        manager.Logout();
        std::vector<std::string> expected = {"remove controllers"};
        // Only this step depends on the current state: from the scene three requests are expected,
        // from elsewhere two, and the switch to login comes last in both.
        if (inScene) expected.push_back("leave scene");
        expected.push_back("to login");
        EXPECT_EQ(host.calls, expected);
        EXPECT_EQ(AccountChannelManager::StoredId(LoginChannels::kQQ), "");
        EXPECT_EQ(AccountChannelManager::StoredId(LoginChannels::kChannel5), "five-account");
    }
}

}  // namespace
