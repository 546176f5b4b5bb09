/*
 * Sends a full game through the cloud and back: the host's records are uploaded to a recording
 * server as three Base64 texts, and those texts, whole or spoiled, are given to RestoreCloudSave.
 * The host's state id decides whether the login or the settings receiver gets the decoded save, so
 * tests set it before restoring. Refusals are read from the dialogs of the fake UI. Uploads,
 * received saves and dialogs pile up within a test, which is why some checks take the last entry
 * or clear the list first.
 */
#include <gtest/gtest.h>

#include "FullGame.h"
#include "SaveFixture.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "model/records/SavedRecords.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"

namespace saves_test {
namespace {

using engine::codec::Base64Decode;
using engine::codec::Base64Encode;
using model::RecordJson;
using services::SaveFiles;

class SaveCloudTest : public SaveTest {
protected:
    // The three texts of an upload of the full game.
    RecordingServer::Upload UploadFullGame() {
        // The host must hold a player before the upload, which is otherwise refused.
        HoldFullGame();
        EXPECT_TRUE(SaveFiles::UploadCloudSave("player_42"));
        EXPECT_EQ(server.cloudUploads.size(), 1u);
        // EXPECT does not stop the helper, and ASSERT cannot be used in a function that returns a
        // value, so an empty list is handled here instead of calling back() on it.
        return server.cloudUploads.empty() ? RecordingServer::Upload{} : server.cloudUploads.back();
    }
    // Flips the lowest bit of one decoded byte and encodes again. The text stays valid Base64 of
    // the same length, so a refusal has to come from the checks on the save itself. An offset past
    // the end throws from at().
    static std::string Damaged(const std::string& text, size_t at) {
        auto bytes = *Base64Decode(text);
        bytes.at(at) ^= 0x01;
        return Base64Encode(bytes);
    }
};

TEST_F(SaveCloudTest, AnUploadedGameComesBackWholeToTheLoginState) {
    const RecordingServer::Upload upload = UploadFullGame();
    EXPECT_EQ(upload.accountId, "player_42");
    // The cloud save is the same bytes as the save files.
    EXPECT_EQ(*Base64Decode(upload.user), services::SerializeUser(*host.user));
    // Kept as JSON so that the comparison covers the whole record, not a few chosen fields.
    const RecordJson user = model::WriteUserRecord(*host.user);
    const RecordJson passengers = model::WritePassengersRecord(*host.passengers);
    // Set to 1 so that the restore has something to clear. The read below also defaults to 1, so a
    // key that is merely missing fails too: the restore must store 0.
    engine::Preferences::Instance().SetInt(std::string(services::SavePreferenceKeys::kCloudRestoreFlag), 1);

    host.stateId = SaveFiles::kLoginStateId;
    ASSERT_TRUE(SaveFiles::RestoreCloudSave(upload.user, upload.time, upload.passengers));
    ASSERT_EQ(loginReceiver.received.size(), 1u);
    EXPECT_TRUE(settingsReceiver.received.empty());
    const services::CloudSave& save = loginReceiver.received[0];
    EXPECT_EQ(FirstDifference(user, model::WriteUserRecord(*save.user)), "");
    EXPECT_EQ(FirstDifference(passengers, model::WritePassengersRecord(*save.passengers)), "");
    EXPECT_EQ(save.gameTime->gameMinutes, host.time->gameMinutes);
    // Compares addresses: the route's pilot has to be the very employee in the restored company's
    // list, not a copy with equal fields.
    EXPECT_EQ(save.user->myCompany->allRoutes[0]->pilot, save.user->myCompany->allEmployees[0].get());
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(services::SavePreferenceKeys::kCloudRestoreFlag), 1),
              0);
    EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(SaveCloudTest, OutsideTheLoginStateTheSettingsScreenTakesTheDownload) {
    const RecordingServer::Upload upload = UploadFullGame();
    // Any state other than login will do; the one upload must then reach the settings receiver
    // alone.
    host.stateId = 5;
    ASSERT_TRUE(SaveFiles::RestoreCloudSave(upload.user, upload.time, upload.passengers));
    EXPECT_TRUE(loginReceiver.received.empty());
    EXPECT_EQ(settingsReceiver.received.size(), 1u);
}

TEST_F(SaveCloudTest, ABadDownloadChangesNothingAndSaysSo) {
    const RecordingServer::Upload upload = UploadFullGame();
    // The address shows later that the live record was not replaced, and the JSON that it was not
    // changed in place.
    model::PBViewUser* liveUser = host.user.get();
    const RecordJson before = model::WriteUserRecord(*liveUser);
    host.stateId = SaveFiles::kLoginStateId;

    struct Case {
        const char* name;
        std::string user, time, passengers;
    };
    // Most rows spoil one text and leave the other two good, so each record's check is tried by
    // itself. The swapped files are intact but of the wrong kind, and the last row is a properly
    // framed file whose record is an empty object.
    const Case cases[] = {
        {"player text not Base64", "not*base64", upload.time, upload.passengers},
        {"clock text cut short", upload.user, upload.time.substr(0, upload.time.size() - 1), upload.passengers},
        {"passenger text not Base64", upload.user, upload.time, "@@@@"},
        {"flipped player byte", Damaged(upload.user, 200), upload.time, upload.passengers},
        {"flipped clock byte", upload.user, Damaged(upload.time, 20), upload.passengers},
        {"flipped passenger byte", upload.user, upload.time, Damaged(upload.passengers, 300)},
        {"records swapped", upload.time, upload.user, upload.passengers},
        {"empty player text", "", upload.time, upload.passengers},
        {"player record without company",
         Base64Encode(services::EncodeSaveFile(services::SaveRecordKind::User, RecordJson::object())), upload.time,
         upload.passengers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below belongs to this case alone.
        ui.dialogs.clear();
        EXPECT_FALSE(SaveFiles::RestoreCloudSave(c.user, c.time, c.passengers));
        ASSERT_EQ(ui.dialogs.size(), 1u);
        // rfind with position 0 matches only at the start, which makes this a prefix test.
        EXPECT_EQ(ui.dialogs[0].rfind("Cloud save refused: ", 0), 0u) << ui.dialogs[0];
    }
    EXPECT_TRUE(loginReceiver.received.empty());
    EXPECT_EQ(host.user.get(), liveUser);
    EXPECT_EQ(model::WriteUserRecord(*host.user), before);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SaveCloudTest, ARefusingOrMissingReceiverIsReported) {
    const RecordingServer::Upload upload = UploadFullGame();
    host.stateId = SaveFiles::kLoginStateId;
    loginReceiver.accept = false;
    EXPECT_FALSE(SaveFiles::RestoreCloudSave(upload.user, upload.time, upload.passengers));
    // State 7 leads to the settings receiver, which is now missing, while the login receiver above
    // was present but refused. Each failure adds one dialog.
    SaveFiles::Hooks().settingsReceiver = nullptr;
    host.stateId = 7;
    EXPECT_FALSE(SaveFiles::RestoreCloudSave(upload.user, upload.time, upload.passengers));
    EXPECT_EQ(ui.dialogs.size(), 2u);
}

TEST_F(SaveCloudTest, AnEmptyPassengerListTravelsAndAnOversizedOneIsDropped) {
    const RecordingServer::Upload upload = UploadFullGame();
    host.stateId = SaveFiles::kLoginStateId;
    // 700,000 is a multiple of four and 'A' is a Base64 digit, so the text is valid in form and
    // its size is what counts. Unlike the damaged passenger texts above, it does not fail the
    // restore: the player and clock arrive with an empty list.
    const std::string oversized(700'000, 'A');
    ASSERT_TRUE(SaveFiles::RestoreCloudSave(upload.user, upload.time, oversized));
    ASSERT_EQ(loginReceiver.received.size(), 1u);
    ASSERT_NE(loginReceiver.received[0].passengers, nullptr);
    EXPECT_TRUE(loginReceiver.received[0].passengers->allInfo.empty());

    // With no passenger record at all the upload still succeeds, and its text restores as an empty
    // list rather than a null record.
    host.passengers.reset();
    ASSERT_TRUE(SaveFiles::UploadCloudSave("player_42"));
    ASSERT_TRUE(SaveFiles::RestoreCloudSave(upload.user, upload.time, server.cloudUploads.back().passengers));
    EXPECT_TRUE(loginReceiver.received.back().passengers->allInfo.empty());
}

TEST_F(SaveCloudTest, AnUploadNeedsThePlayerAndTheClock) {
    // Nothing has been put into the host here, so the upload stops before the server is reached
    // and the dialog names the player record.
    EXPECT_FALSE(SaveFiles::UploadCloudSave("player_42"));
    EXPECT_TRUE(server.cloudUploads.empty());
    EXPECT_EQ(ui.dialogs, std::vector<std::string>{"No player record to save."});
}

#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
TEST_F(SaveCloudTest, SlotFilesAreUploadedAsTheyAreOnDisk) {
    SaveFullGame();
    SaveFiles::UploadSlotFiles(0);
    ASSERT_EQ(server.slotUploads.size(), 1u);
    EXPECT_EQ(*Base64Decode(server.slotUploads[0].user), ReadFile(services::SavePaths::UserFile(0)));
    EXPECT_EQ(*Base64Decode(server.slotUploads[0].passengers), ReadFile(services::SavePaths::PassengerFile(0)));

    // An empty player file counts as nothing to upload: the server's count stays at one and a
    // dialog says so.
    WriteRaw(services::SavePaths::UserFile(0), {});
    SaveFiles::UploadSlotFiles(0);
    EXPECT_EQ(server.slotUploads.size(), 1u);
    EXPECT_EQ(ui.dialogs, std::vector<std::string>{"Nothing to upload."});

    // With the clock file gone as well, there is again no upload, but this time no second dialog
    // either.
    engine::Files::DeleteFile(services::SavePaths::TimeFile(0));
    SaveFiles::UploadSlotFiles(0);
    EXPECT_EQ(server.slotUploads.size(), 1u);
    EXPECT_EQ(ui.dialogs.size(), 1u);
}
#endif

}  // namespace
}  // namespace saves_test
