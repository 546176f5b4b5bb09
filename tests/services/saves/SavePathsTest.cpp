/*
 * Fixes where saves lie on disk and what happens when they move between folders. The tests set the
 * channel and account directly, then compare the paths derived from them with the files the save
 * layer really writes, finds or moves. Planted saves differ by player name, so reading the name
 * back after a move tells which game ended up in which file. Roots follow the login at the moment
 * they are asked for, so the login has to be set before a path is taken.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/base/Files.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"

namespace saves_test {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using services::AccountChannelManager;
using services::SaveFiles;
using services::SavePaths;

class SavePathsTest : public SaveTest {
protected:
    AccountChannelManager& Accounts() { return AccountChannelManager::Instance(); }
    // Sets only the two fields the paths depend on; no login takes place. The fixture's SetUp puts
    // them back for the next test.
    void Login(int32_t channel, std::string accountId) {
        Accounts().channel = channel;
        Accounts().accountId = std::move(accountId);
    }
    // A readable save of this name in slot `slot` below `root`.
    void PutSave(const std::string& root, int32_t slot, const std::string& name) {
        // Serializing and decoding makes an independent copy, so renaming it leaves the live
        // record alone. host.user is dereferenced, so HoldFullGame must have run first.
        auto user = services::DecodeUser(services::SerializeUser(*host.user)).record;
        user->name = name;
        WriteRaw(SavePaths::UserFileIn(root, slot), services::SerializeUser(*user));
    }
    std::string NameIn(const std::string& file) {
        auto user = services::DecodeUser(ReadFile(file));
        // The fallback text matches none of the planted names, so a damaged file fails the
        // comparison instead of crashing the test.
        return user.record ? user.record->name : "(unreadable)";
    }
    // weakly_canonical resolves ".." even when the end of the path does not exist yet. The
    // separator check stops a sibling with the same beginning from counting: "/data/qq2/x" starts
    // with "/data/qq", but the next character is '2', not '/'. The size comparison keeps that
    // index valid and means a folder is not inside itself.
    static bool IsInside(const std::string& path, const std::string& dir) {
        const std::string p = fs::weakly_canonical(path).string();
        const std::string d = fs::weakly_canonical(dir).string();
        return p.size() > d.size() && p.compare(0, d.size(), d) == 0 && p[d.size()] == '/';
    }
};

TEST_F(SavePathsTest, TheLayoutOfTheCurrentChannelAndAccount) {
    Login(services::LoginChannels::kQQ, "player_42");
    const std::string root = SavePaths::SaveRoot();
    EXPECT_EQ(root, SavePaths::PlatformBase() + "qq/id-player_42/saves/");
    EXPECT_TRUE(Files::DirExists(SavePaths::EnsureSaveRoot(true, true)));
    EXPECT_EQ(SavePaths::UserFile(0), root + "slot0/player.sav");
    EXPECT_EQ(SavePaths::TimeFile(2), root + "slot2/clock.sav");
    EXPECT_EQ(SavePaths::BackupUserFile(), root + "backup/player.sav");
    // The first flag keeps the channel folder and the second the account folder. The form with a
    // channel but no account is the root that legacy saves are moved out of.
    EXPECT_EQ(SavePaths::SaveRootPath(true, false), SavePaths::PlatformBase() + "qq/saves/");
    EXPECT_EQ(SavePaths::SaveRootPath(false, false), SavePaths::PlatformBase() + "saves/");
    // Only the channel is replaced; the account stays the one logged in, here player_42 under the
    // device folder.
    EXPECT_EQ(SavePaths::ChannelSaveRoot(0), SavePaths::PlatformBase() + "device/id-player_42/saves/");
    // Channel 6 and unknown channels have no folder of their own.
    EXPECT_EQ(SavePaths::ChannelSaveRoot(6), SavePaths::PlatformBase() + "id-player_42/saves/");
    EXPECT_EQ(SavePaths::ChannelSaveRoot(-3), SavePaths::ChannelSaveRoot(6));
    EXPECT_TRUE(IsInside(root, Files::DataDir()));
}

TEST_F(SavePathsTest, HostileAccountIdsStayInsideTheirChannelsFolder) {
    HoldFullGame();
    const std::string channelDir = SavePaths::PlatformBase() + "qq";
    const std::string longId(300, 'a');
    // Besides path tricks, the list has ids equal to folder names in the layout ("saves",
    // "device") and one that begins like a hashed segment ("id~abc"). The id with a zero byte
    // needs its explicit length, or the string would end after "a".
    const std::vector<std::string> ids = {"../x",      "a/b",    "",        longId,       "..",       ".",
                                          "../../../etc", "/abs", "a\\b",    std::string("a\0b", 3), "saves",
                                          "device",    "~",      "%2e%2e",  "id~abc",     "name with spaces"};
    std::set<std::string> roots;
    for (const std::string& id : ids) {
        SCOPED_TRACE("account id \"" + id + "\"");
        Login(services::LoginChannels::kQQ, id);
        const std::string segment = SavePaths::AccountSegment(id);
        EXPECT_EQ(segment.find('/'), std::string::npos);
        // The 3 is the length of the prefix, "id-" or "id~".
        EXPECT_LE(segment.size(), 3 + services::SaveNames::kMaxAccountSegment);
        ASSERT_TRUE(SaveFiles::SaveUser(0));
        EXPECT_TRUE(IsInside(SavePaths::UserFile(0), channelDir));
        // The account's root never lies inside the channel's old root, which the legacy
        // move deletes.
        EXPECT_NE(SavePaths::SaveRoot().rfind(SavePaths::SaveRootPath(true, false), 0), 0u);
        roots.insert(SavePaths::SaveRoot());
    }
    // A set drops duplicates, so equal sizes prove that no two ids share a folder and could
    // overwrite each other's saves.
    EXPECT_EQ(roots.size(), ids.size());
    // Looks through the whole data folder, not just the expected paths, to catch a file written
    // outside the channel's folder.
    for (const std::string& file : FilesBelow(Files::DataDir()))
        EXPECT_EQ(file.rfind("profiles/qq/", 0), 0u) << file;
}

TEST_F(SavePathsTest, SafeIdsAreKeptAndOthersHashedIntoNamesNoRealIdCanTake) {
    EXPECT_EQ(SavePaths::AccountSegment("Abc-09_z"), "id-Abc-09_z");
    // 64 characters is the longest id kept as it is; with 65 the segment becomes "id~" and 32 more
    // characters, 35 in all. The differing third character keeps the two forms from ever being
    // equal.
    EXPECT_EQ(SavePaths::AccountSegment(std::string(64, 'k')), "id-" + std::string(64, 'k'));
    const std::string hashed = SavePaths::AccountSegment(std::string(65, 'k'));
    EXPECT_EQ(hashed.rfind("id~", 0), 0u);
    EXPECT_EQ(hashed.size(), 3u + 32u);
    // The same id must give the same segment each time, or an account would not find its earlier
    // saves.
    EXPECT_EQ(SavePaths::AccountSegment("a/b"), SavePaths::AccountSegment("a/b"));
    EXPECT_NE(SavePaths::AccountSegment("a/b"), SavePaths::AccountSegment("a\\b"));
}

// ---- bind check and moves --------------------------------------------------------------

TEST_F(SavePathsTest, AChannelHasSavesWhenOneOfItsSlotsHoldsAPlayerFile) {
    HoldFullGame();
    Login(services::LoginChannels::kDevice, "player_42");
    const std::string qqRoot = SavePaths::ChannelSaveRoot(services::LoginChannels::kQQ);
    EXPECT_FALSE(SaveFiles::ChannelHasSaves(services::LoginChannels::kQQ));
    // Empty slot folders must not count as saves; only a player file does.
    for (int slot = 0; slot <= 3; ++slot) Files::CreateDir(SavePaths::SlotDirIn(qqRoot, slot));
    EXPECT_FALSE(SaveFiles::ChannelHasSaves(services::LoginChannels::kQQ));
    PutSave(qqRoot, 0, "in slot 0");  // where every save of this game is
    EXPECT_TRUE(SaveFiles::ChannelHasSaves(services::LoginChannels::kQQ));
    // With slot 0 emptied, the next check can only succeed by finding slot 2.
    Files::DeleteFile(SavePaths::UserFileIn(qqRoot, 0));
    PutSave(qqRoot, 2, "in slot 2");
    EXPECT_TRUE(SaveFiles::ChannelHasSaves(services::LoginChannels::kQQ));
    EXPECT_FALSE(SaveFiles::ChannelHasSaves(services::LoginChannels::kChannel5));
}

TEST_F(SavePathsTest, MovedSavesNeverDeleteAFileInTheirWay) {
    HoldFullGame();
    Login(services::LoginChannels::kQQ, "player_42");
    const std::string guestRoot = SavePaths::ChannelSaveRoot(services::LoginChannels::kDevice);
    const std::string qqRoot = SavePaths::ChannelSaveRoot(services::LoginChannels::kQQ);
    PutSave(guestRoot, 0, "guest game");
    // These bytes are no valid clock save: the move has to carry files over without decoding them.
    // The dice file shows that folders other than slots go along too.
    WriteRaw(guestRoot + "slot0/clock.sav", {1, 2, 3});
    WriteRaw(guestRoot + "dice/throw.json", {'{', '}'});
    // Occupies the very path the guest's player file will move to.
    PutSave(qqRoot, 0, "channel game");

    SaveFiles::MoveGuestSavesToChannel(services::LoginChannels::kQQ);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_FALSE(Files::DirExists(guestRoot));
    EXPECT_EQ(NameIn(qqRoot + "slot0/player.sav"), "guest game");
    EXPECT_TRUE(Files::Exists(qqRoot + "slot0/clock.sav"));
    EXPECT_TRUE(Files::Exists(qqRoot + "dice/throw.json"));
    // The moved game takes the plain name, while the file that was there stays beside it under a
    // name with ".kept-" added. Exactly one such file is expected, still readable and still
    // holding the channel's game.
    std::vector<std::string> kept;
    for (const std::string& file : Files::ListFiles(qqRoot + "slot0"))
        if (file.find("player.sav.kept-") != std::string::npos) kept.push_back(file);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(NameIn(kept[0]), "channel game");

    // Nothing left to move: the player is told.
    SaveFiles::MoveGuestSavesToChannel(services::LoginChannels::kQQ);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    // Only the fixed beginning is compared, since the rest is the error text put in for {0}.
    EXPECT_EQ(ui.dialogs[0].rfind("Moving failed: ", 0), 0u);
}

TEST_F(SavePathsTest, LegacySavesMoveIntoTheAccountFolderOnlyWhenAnOlderSlotHoldsOne) {
    HoldFullGame();
    Login(services::LoginChannels::kQQ, "player_42");
    const std::string legacyRoot = SavePaths::SaveRootPath(true, false);
    // None of these three sets off the move: a player file in slot 0, a slot 1 with only a clock,
    // and a player file in the backup folder.
    PutSave(legacyRoot, 0, "legacy slot 0");
    WriteRaw(legacyRoot + "slot1/clock.sav", {1});
    WriteRaw(legacyRoot + "backup/player.sav", {1});
    SaveFiles::MigrateLegacySaves();
    EXPECT_TRUE(Files::DirExists(legacyRoot));
    EXPECT_FALSE(Files::Exists(SavePaths::UserFile(0)));

    // A player file in slot 2 is what starts the move, and then the whole legacy tree goes, slot 0
    // included. The current game in slot 0 is therefore in its way.
    PutSave(legacyRoot, 2, "legacy slot 2");
    PutSave(SavePaths::SaveRoot(), 0, "current game");
    SaveFiles::MigrateLegacySaves();
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_FALSE(Files::DirExists(legacyRoot));
    EXPECT_EQ(NameIn(SavePaths::UserFile(2)), "legacy slot 2");
    EXPECT_EQ(NameIn(SavePaths::UserFile(0)), "legacy slot 0");
    size_t keptCurrent = 0;
    // The name is read only from files marked as kept, so the moved save beside them is not
    // counted.
    for (const std::string& file : Files::ListFiles(SavePaths::SlotDir(0)))
        if (file.find(".kept-") != std::string::npos && NameIn(file) == "current game") ++keptCurrent;
    EXPECT_EQ(keptCurrent, 1u);
}

TEST_F(SavePathsTest, MoveDirectoryTreeReportsAMissingSource) {
    EXPECT_THROW(SaveFiles::MoveDirectoryTree(Files::DataDir() + "/nowhere", Files::DataDir() + "/there"),
                 services::SaveMoveError);
    // A failed move must not leave an empty target folder behind.
    EXPECT_FALSE(Files::DirExists(Files::DataDir() + "/there"));
}

}  // namespace
}  // namespace saves_test
