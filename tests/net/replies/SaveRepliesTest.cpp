// A cloud save stored and fetched back through the loopback server: the fetched records
// are the ones the upload encoded, and they go to the login state while it is current,
// to the settings screen otherwise; a debug upload of a slot with a file missing sends
// nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FullGame.h"
#include "model/records/SavedRecords.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/replies/SaveReplies.h"
#include "net/support/NetFixture.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SavePaths.h"
#include "engine/base/Files.h"

namespace net_test {
namespace {

namespace api = net::api;
using services::SaveFiles;

// Serves the records of a complete game as the live ones. The pointers handed out remain owned by
// the game member. The state is a plain field, so a test can move the game to another state
// between two requests.
struct GameStandIn : services::SaveHost {
    saves_test::FullGame game = saves_test::MakeFullGame();
    int32_t state = 5;
    bool HasCompanyController() const override { return true; }
    model::PBViewUser* UserRecord() override { return game.user.get(); }
    model::GameTime* GameTimeRecord() override { return game.time.get(); }
    model::PBPassengers* PassengerRecord() override { return game.passengers.get(); }
    int32_t CurrentStateId() const override { return state; }
};

// Takes over each save offered to it and answers true. Keeping them lets a test compare the
// records and count the deliveries.
struct Receiver : services::CloudSaveReceiver {
    std::vector<services::CloudSave> received;
    bool DownloadCloudSaveCompleted(services::CloudSave save) override {
        received.push_back(std::move(save));
        return true;
    }
};

class SaveRepliesTest : public NetTest {
protected:
    // The hooks are filled completely before they are handed over. Their server is the request
    // client's own save server, so an upload really travels to the loopback server and back.
    void SetUp() override {
        NetTest::SetUp();
        hooks.host = &game;
        hooks.server = &net::WebApiRequests::SaveServer();
        hooks.loginReceiver = &login;
        hooks.settingsReceiver = &settings;
        SaveFiles::SetHooks(hooks);
        net::SaveReplies::Install();
    }
    // Empty hooks replace the ones pointing at this fixture's members before those members are
    // destroyed.
    void TearDown() override {
        net::SaveReplies::Uninstall();
        SaveFiles::SetHooks({});
        NetTest::TearDown();
    }

    GameStandIn game;
    // Both receivers behave alike; which of them got a save is the only thing that tells the two
    // routes apart.
    Receiver login, settings;
    services::SaveHooks hooks;
};

TEST_F(SaveRepliesTest, AFetchedCloudSaveIsTheUploadedGameForTheScreenOfTheState) {
    // The upload has to be stored before it can be fetched, so the test waits for the server and
    // drains the replies, then checks the account's entry. A failure here ends the test instead of
    // blurring the later checks.
    ASSERT_TRUE(SaveFiles::UploadCloudSave("acc-3"));
    ASSERT_TRUE(WaitForServer(1));
    ASSERT_TRUE(Drain());
    ASSERT_EQ(server.CloudSaves().count("acc-3"), 1u);

    struct Case {
        int32_t state;
        Receiver* receiver;
        Receiver* other;
    };
    // State 3 is the login, so its receiver gets the save; in state 7 it goes to the settings.
    // Each case also names the receiver that must stay untouched.
    for (const Case& c : {Case{3, &login, &settings}, Case{7, &settings, &login}}) {
        SCOPED_TRACE(c.state);
        // Set before the query, so that the state is already in place when the reply is handled.
        game.state = c.state;
        // The receivers keep their saves between cases. In the second one the login already holds
        // one, so growth is compared and not totals.
        const size_t before = c.receiver->received.size();
        const size_t otherBefore = c.other->received.size();
        net::WebApiRequests::RequestCloudSaveQuery("acc-3");
        ASSERT_TRUE(Drain());
        ASSERT_EQ(c.receiver->received.size(), before + 1);
        EXPECT_EQ(c.other->received.size(), otherBefore);
        const services::CloudSave& save = c.receiver->received.back();
        // The records are compared in written form, which covers whatever the writer puts out
        // without listing fields here.
        EXPECT_EQ(model::WriteUserRecord(*save.user), model::WriteUserRecord(*game.game.user));
        EXPECT_EQ(model::WritePassengersRecord(*save.passengers), model::WritePassengersRecord(*game.game.passengers));
        EXPECT_EQ(save.gameTime->gameMinutes, game.game.time->gameMinutes);
    }
    // An account without a save: the failure dialog, and no screen is offered anything.
    net::WebApiRequests::RequestCloudSaveQuery("acc-none");
    ASSERT_TRUE(Drain());
    // Two is one delivery for each case above; the failed query adds none.
    EXPECT_EQ(login.received.size() + settings.received.size(), 2u);
    ASSERT_NE(host.Last(), nullptr);
    EXPECT_EQ(host.Last()->kind, RecordingHost::Shown::Dialog);
}

#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
TEST_F(SaveRepliesTest, ADebugUploadOfASlotWithAFileMissingSendsNothing) {
    const std::string files[] = {services::SavePaths::UserFile(4), services::SavePaths::TimeFile(4),
                                 services::SavePaths::PassengerFile(4)};
    // The folder is the path up to its last slash. It is created first so that the files below can
    // be written into it.
    for (const std::string& file : files) ASSERT_TRUE(engine::Files::CreateDir(file.substr(0, file.rfind('/'))));
    ASSERT_TRUE(engine::Files::WriteBytes(files[0], {1, 2, 3}));
    ASSERT_TRUE(engine::Files::WriteBytes(files[1], {4, 5, 6}));
    SaveFiles::UploadSlotFiles(4);
    // Drained before counting, so that the zero below is not read too early.
    Drain();
    EXPECT_EQ(server.Seen(api::PathDebugSaveUpload).size(), 0u);
    // With the third file there, the slot goes.
    ASSERT_TRUE(engine::Files::WriteBytes(files[2], {7, 8, 9}));
    SaveFiles::UploadSlotFiles(4);
    ASSERT_TRUE(WaitForServer(1));
    Drain();
    // Exactly one request across both calls, so the incomplete attempt was not sent late either.
    EXPECT_EQ(server.Seen(api::PathDebugSaveUpload).size(), 1u);
    // Its reply shows the server's number.
    ASSERT_NE(host.Last(), nullptr);
    // The text is only required to be non-empty, and the dialog carries no action.
    EXPECT_FALSE(host.Last()->text.empty());
    EXPECT_FALSE(host.Last()->confirm);
}
#endif

}  // namespace
}  // namespace net_test
