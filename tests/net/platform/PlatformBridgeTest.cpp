/*
 * Feeds messages to the real bridge as the phone would and checks what comes out on the other
 * side: calls to the login, remembered preferences, log lines and cloud uploads. A recorder stands
 * on the phone's end, catching outgoing calls and injecting incoming ones. RecordingLoginSide
 * takes the place of the login, and its return value decides whether a passed check is remembered.
 * The channel tests build on the same fixture and add save hooks, so an account answer can be
 * followed to an upload.
 */
#include "net/platform/PlatformBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/scene/GameObject.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AccountChannels.h"
#include "services/saves/SaveFiles.h"
#include "support/EngineFixture.h"

namespace {

namespace bridge = engine::platform::bridge;

// The login side as the bridge sees it: records what arrives; `inLogin` says whether the
// login state is current.
struct RecordingLoginSide : net::BridgeLoginSide {
    std::vector<std::string> accountLogins;
    std::vector<std::string> loginsDone;
    bool inLogin = true;
    void OnAccountLoginDone(const std::string& id) override { accountLogins.push_back(id); }
    bool OnLoginDone(const std::string& id) override {
        // Returning false tells the bridge that the login is not current; the preferences must
        // then stay unwritten.
        if (!inLogin) return false;
        loginsDone.push_back(id);
        return true;
    }
    // This is the id the bridge stores as the remembered account, not the one that arrives in the
    // message.
    std::string TapAccountId() const override { return "tap-account"; }
};

// Live records to upload, and a server that counts the uploads.
struct LiveGame : services::SaveHost, services::SaveServer {
    model::PBViewUser user;
    model::GameTime time;
    model::PBPassengers passengers;
    std::vector<std::string> uploads;
    // The company hangs off a pointer in the user record, so it is created here to give the upload
    // a complete user.
    LiveGame() { user.myCompany = std::make_unique<model::PBViewCompany>(); }
    bool HasCompanyController() const override { return true; }
    model::PBViewUser* UserRecord() override { return &user; }
    model::GameTime* GameTimeRecord() override { return &time; }
    model::PBPassengers* PassengerRecord() override { return &passengers; }
    void UploadCloudSave(const std::string& accountId, const std::string&, const std::string&,
                         const std::string&) override {
        // Keeps the account id and drops the other three arguments; the tests ask who was uploaded
        // for and how often.
        uploads.push_back(accountId);
    }
};

// The recorder is attached before the bridge component is created, so no call can slip past it. It
// is released after the base teardown for the same reason.
class PlatformBridgeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        phone_ = std::make_unique<engine::platform::PlatformRecorder>(engine::platform::Platform::Instance(), false);
        engine::GameObject::Create("PlatformBridge")->AddComponent<net::PlatformBridge>();
        net::PlatformBridge::SetLoginSide(&side_);
    }
    void TearDown() override {
        // The bridge holds a static pointer to a member of this fixture, which must not outlive
        // it.
        net::PlatformBridge::SetLoginSide(nullptr);
        // The channel tests point the hooks at their own game_ member. Clearing them in the shared
        // teardown covers those tests too, and does no harm where no hooks were set.
        services::SaveFiles::SetHooks({});
        EngineTest::TearDown();
        phone_.reset();
    }
    void Send(std::string_view function, const std::string& id) {
        engine::Json message = {{std::string(bridge::kFunctionKey), std::string(function)},
                                {std::string(bridge::kIdKey), id}};
        phone_->InjectBridgeMessage(message.dump());
    }
    static std::string Remembered() {
        return engine::Preferences::Instance().GetString(std::string(net::LoginPreferenceKeys::kRememberedAccount));
    }
    static int RememberedValid() {
        return engine::Preferences::Instance().GetInt(std::string(net::LoginPreferenceKeys::kRememberedValid));
    }

    std::unique_ptr<engine::platform::PlatformRecorder> phone_;
    RecordingLoginSide side_;
};

// The account answer goes to the login alone and completes nothing yet. The passed check that
// follows reaches loginsDone and writes both preferences, with "tap-account" as the account even
// though the message carried "12345".
TEST_F(PlatformBridgeTest, TheLoginMessagesReachTheLoginSideAndAPassedCheckIsRemembered) {
    Send(bridge::kAccountLoginDone, "install-1");
    EXPECT_EQ(side_.accountLogins, std::vector<std::string>{"install-1"});
    EXPECT_TRUE(side_.loginsDone.empty());

    Send(bridge::kLoginDone, "12345");
    EXPECT_EQ(side_.loginsDone, std::vector<std::string>{"12345"});
    EXPECT_EQ(RememberedValid(), 1);
    EXPECT_EQ(Remembered(), "tap-account");
}

// Both keys must be absent, not merely empty or 0, since the login reads them on the next start to
// decide whether to skip the phone.
TEST_F(PlatformBridgeTest, ALoginDoneOutsideTheLoginChangesNothing) {
    side_.inLogin = false;
    Send(bridge::kLoginDone, "12345");
    EXPECT_TRUE(side_.loginsDone.empty());
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(std::string(net::LoginPreferenceKeys::kRememberedValid)));
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(std::string(net::LoginPreferenceKeys::kRememberedAccount)));
}

// A bad message must leave a trace in the log and nothing else. Text that is no JSON, an array and
// an object whose function is a number share one log text; a well-formed message with an unknown
// function is logged by that name.
TEST_F(PlatformBridgeTest, UnknownAndMalformedMessagesAreOnlyLogged) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown function", R"({"function": "somethingNew", "id": "x"})", "somethingNew"},
        {"not JSON", "login done, id 7", "not a JSON object"},
        {"function not a text", R"({"function": 7, "id": "x"})", "not a JSON object"},
        {"JSON array", R"(["loginDone", "x"])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps the shared log text of one case from satisfying the next.
        engine::LogCapture log;
        phone_->InjectBridgeMessage(c.text);
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_TRUE(side_.accountLogins.empty()) << c.name;
        EXPECT_TRUE(side_.loginsDone.empty()) << c.name;
        EXPECT_FALSE(engine::Preferences::Instance().HasKey(std::string(net::LoginPreferenceKeys::kRememberedValid)))
            << c.name;
    }
    // A notice and a keep-alive are taken without a word.
    engine::LogCapture log;
    // Known functions that need no action must not be reported as unknown, or regular keep-alives
    // would fill the log.
    phone_->InjectBridgeMessage(R"({"function": "notice", "message": "hello"})");
    phone_->InjectBridgeMessage(R"({"function": "keepAlive"})");
    EXPECT_FALSE(log.Contains("unknown function"));
}

// Checks both halves: the function names have to appear, which proves that the capture saw the
// messages, and the ids have to be missing. Without the first half, an empty log would pass as
// well.
TEST_F(PlatformBridgeTest, TheLogNamesFunctionsButNeverAccountIds) {
    engine::LogCapture log;
    Send(bridge::kAccountLoginDone, "secret-install-id");
    Send(bridge::kLoginDone, "secret-device-id");
    EXPECT_TRUE(log.Contains(bridge::kAccountLoginDone));
    EXPECT_TRUE(log.Contains(bridge::kLoginDone));
    EXPECT_FALSE(log.Contains("secret-install-id"));
    EXPECT_FALSE(log.Contains("secret-device-id"));
}

// The other direction: the entries given to CallPlatform arrive at the phone under the same key
// and with the same value.
TEST_F(PlatformBridgeTest, OutgoingCallsGoToThePhoneSide) {
    net::PlatformBridge::CallPlatform(bridge::kPlayTimeCheck, {{std::string(bridge::kAccountKey), "42"}});
    ASSERT_EQ(phone_->Count(bridge::kPlayTimeCheck), 1u);
    EXPECT_EQ(phone_->Calls().back().entries.at(std::string(bridge::kAccountKey)), "42");
}

// ---- the account channels -------------------------------------------------------------

class AccountChannelsTest : public PlatformBridgeTest {
protected:
    void SetUp() override {
        PlatformBridgeTest::SetUp();
        services::SaveHooks hooks;
        // One object fills both roles, so its uploads list shows what the save code sent from its
        // own records.
        hooks.host = &game_;
        hooks.server = &game_;
        services::SaveFiles::SetHooks(hooks);
        // The game object owns the component; the fixture just keeps a pointer for calling it.
        qq_ = engine::GameObject::Create("TencentAuthMgr")->AddComponent<net::TencentAuthMgr>();
        alt_ = engine::GameObject::Create("AltAuthMgr")->AddComponent<net::AltAuthMgr>();
    }
    // Goes straight to the channel's own receiver and method with the bare id, not through the
    // bridge's JSON messages.
    void Status(std::string_view openId) {
        phone_->Inject(bridge::kChannelReceiver, bridge::kChannelStatusMethod, openId);
    }

    LiveGame game_;
    net::TencentAuthMgr* qq_ = nullptr;
    net::AltAuthMgr* alt_ = nullptr;
};

// The request works once. Setting kUpload arms it, the first status uploads and puts it back to
// kNone, and the second status with the same id finds nothing to do, so the count stays at 1.
TEST_F(AccountChannelsTest, AChannelAnswerUploadsOnceAndTheRequestIsUsedUp) {
    EXPECT_EQ(qq_->cloudSaveFunc, net::CloudSaveFunc::kNone);
    EXPECT_EQ(net::TencentAuthMgr::instance, qq_);
    qq_->cloudSaveFunc = net::CloudSaveFunc::kUpload;
    Status("open-id-1");
    EXPECT_EQ(game_.uploads, std::vector<std::string>{"open-id-1"});
    EXPECT_EQ(qq_->cloudSaveFunc, net::CloudSaveFunc::kNone);

    // A later login of the channel does not upload over the cloud copy again.
    Status("open-id-1");
    EXPECT_EQ(game_.uploads.size(), 1u);
}

// An id too short to be an account does not use up the request: "x" and the empty text both leave
// kUpload waiting for a real answer, and "alt-account" then completes it.
TEST_F(AccountChannelsTest, ShortIdsAndNoRequestDoNothing) {
    Status("open-id-1");  // nothing asked for
    EXPECT_TRUE(game_.uploads.empty());

    qq_->cloudSaveFunc = net::CloudSaveFunc::kUpload;
    Status("x");  // shorter than two characters: no answer, the request waits
    EXPECT_TRUE(game_.uploads.empty());
    EXPECT_EQ(qq_->cloudSaveFunc, net::CloudSaveFunc::kUpload);

    alt_->cloudSaveFunc = net::CloudSaveFunc::kUpload;
    alt_->OnLoginResult("");
    EXPECT_EQ(alt_->cloudSaveFunc, net::CloudSaveFunc::kUpload);
    alt_->OnLoginResult("alt-account");
    // The request on qq_ is still waiting at this point, yet one upload is listed: the two
    // channels keep separate requests, and an answer to one does not trigger the other.
    EXPECT_EQ(game_.uploads, std::vector<std::string>{"alt-account"});
    EXPECT_EQ(alt_->cloudSaveFunc, net::CloudSaveFunc::kNone);
}

// The status carries an account id, so it must stay out of the log. Joining the group is a
// separate call to the phone that passes on the component's own group key.
TEST_F(AccountChannelsTest, TheChannelLoginGoesToThePhoneAndItsStatusIsNotLogged) {
    qq_->QQAuth();
    EXPECT_EQ(phone_->Count(bridge::kChannelLogin), 1u);
    // Starts before the status is sent, since a capture cannot show what was logged before it
    // existed.
    engine::LogCapture log;
    Status("open-id-secret");
    EXPECT_FALSE(log.Contains("open-id-secret"));
    EXPECT_TRUE(qq_->TryJoinGroup());
    ASSERT_EQ(phone_->Count(bridge::kChannelJoinGroup), 1u);
    EXPECT_EQ(phone_->Calls().back().entries.at(std::string(bridge::kGroupKey)), qq_->qqGroupKey);
}

}  // namespace
