/*
 * Checks the file helpers against a real temporary folder: whole-file replacement, the sweep of
 * leftovers from interrupted writes, and the renaming of files that must be kept. Interruptions
 * are simulated by a static write-failure setting, which stays armed until it is set to -1. The
 * keep-aside test also fixes the clock and zone, because the time becomes part of the new name.
 * The path check at the end needs no folder and stands outside the fixture.
 */
#include "engine/base/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

using engine::Files;

class FilesTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // A test that ends early through a failed ASSERT may leave the failure armed, and the
        // setting is static, so it is switched off here before the base class cleans up.
        Files::InjectWriteFailureAfter(-1);
        EngineTest::TearDown();
    }
};

TEST_F(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    // The "slot" folder does not exist yet; the first write has to create it.
    std::string path = Files::Combine(TempDir(), "slot/save.bin");
    ASSERT_TRUE(Files::WriteText(path, "first"));
    ASSERT_TRUE(Files::WriteText(path, "second version"));
    EXPECT_EQ(Files::ReadText(path).value(), "second version");
    // One entry in the folder means that neither write left its temporary file behind.
    EXPECT_EQ(Files::ListFiles(Files::Combine(TempDir(), "slot")).size(), 1u);
}

TEST_F(FilesTest, InterruptedWriteKeepsTheOldFile) {
    std::string path = Files::Combine(TempDir(), "save.bin");
    ASSERT_TRUE(Files::WriteText(path, "good data that must survive"));
    Files::InjectWriteFailureAfter(4);
    EXPECT_FALSE(Files::WriteText(path, "new data that never lands"));
    Files::InjectWriteFailureAfter(-1);
    // The failed write went to a temporary file, so the old text is still complete rather than cut
    // or mixed.
    EXPECT_EQ(Files::ReadText(path).value(), "good data that must survive");
}

TEST_F(FilesTest, MissingFilesReadAsNothing) {
    EXPECT_FALSE(Files::ReadText(Files::Combine(TempDir(), "nope")).has_value());
    // A missing file has size -1, which keeps it apart from an empty one.
    EXPECT_EQ(Files::Size(Files::Combine(TempDir(), "nope")), -1);
}

// The start-up sweep finds exactly the names the atomic writer gives its temporary files,
// in the folders it is pointed at, down to the depth it is given, never through a link.
TEST_F(FilesTest, OnlyTheAtomicWritersTemporaryFilesAreSweptAway) {
    namespace fs = std::filesystem;
    const std::string dir = Files::Combine(TempDir(), "data");
    const std::string save = Files::Combine(dir, "a/b/save.bin");
    ASSERT_TRUE(Files::WriteText(save, "whole"));
    // One call arms both failing writes below. Each leaves a real temporary file, one in data/a/b
    // and one in data, so the sweep is tested on names the writer itself chose.
    Files::InjectWriteFailureAfter(2);
    EXPECT_FALSE(Files::WriteText(save, "never lands"));
    EXPECT_FALSE(Files::WriteText(Files::Combine(dir, "prefs.json"), "never lands"));
    Files::InjectWriteFailureAfter(-1);
    std::vector<std::string> written;
    // ListFiles does not descend: if it did, the file in a/b would be listed again under dir and
    // the count below would be 3.
    for (const std::string& folder : {Files::Combine(dir, "a/b"), dir})
        for (const std::string& file : Files::ListFiles(folder))
            if (Files::IsAtomicTempName(fs::path(file).filename().string())) written.push_back(file);
    ASSERT_EQ(written.size(), 2u);  // the writer's own names match the pattern

    // A match needs something before ".tmp-", that marker in lower case, and exactly six letters
    // or digits after it. "Ab3xY" has five, "Ab3xY90" seven, and "Ab-xY9" contains a dash.
    const struct {
        const char* name;
        bool temporary;
    } names[] = {
        {"player.sav.tmp-Ab3xY9", true}, {"p.tmp-000000", true},        {"player.sav.tmp-Ab3xY", false},
        {"player.sav.tmp-Ab3xY90", false}, {"player.sav.tmp-Ab-xY9", false}, {".tmp-Ab3xY9", false},
        {"player.sav", false},           {"player.sav.kept-20300601-090000", false}, {"tmp-Ab3xY9", false},
        {"player.sav.TMP-Ab3xY9", false},
    };
    for (const auto& n : names) EXPECT_EQ(Files::IsAtomicTempName(n.name), n.temporary) << n.name;

    // Look-alikes stay; a folder with a temporary's name stays; a link to a folder elsewhere
    // is not followed, and a link with a temporary's name stays.
    const std::string outside = Files::Combine(TempDir(), "outside");
    ASSERT_TRUE(Files::WriteText(Files::Combine(outside, "x.tmp-aaaaaa"), "not ours"));
    // The link sits in data/a, so its target is at a level the sweep reaches; its file survives
    // because links are not followed, not because it is too deep.
    fs::create_directory_symlink(outside, Files::Combine(dir, "a/link"));
    fs::create_symlink(Files::Combine(outside, "x.tmp-aaaaaa"), Files::Combine(dir, "y.tmp-bbbbbb"));
    ASSERT_TRUE(Files::CreateDir(Files::Combine(dir, "a/folder.tmp-cccccc")));
    ASSERT_TRUE(Files::WriteText(Files::Combine(dir, "a/b/save.bin.tmp-12345"), "look-alike"));
    ASSERT_TRUE(Files::WriteText(Files::Combine(dir, "a/b/c/deeper.tmp-dddddd"), "too deep for the sweep"));

    // The starting folder is level 0, a is 1, a/b is 2 and a/b/c is 3. With a limit of 2 the two
    // interrupted writes are removed and the file in a/b/c stays.
    EXPECT_EQ(Files::RemoveAtomicTemps(dir, 2), 2);
    for (const std::string& file : written) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_EQ(Files::ReadText(save).value(), "whole");
    EXPECT_TRUE(Files::Exists(Files::Combine(outside, "x.tmp-aaaaaa")));
    EXPECT_TRUE(fs::is_symlink(Files::Combine(dir, "y.tmp-bbbbbb")));
    EXPECT_TRUE(Files::DirExists(Files::Combine(dir, "a/folder.tmp-cccccc")));
    EXPECT_TRUE(Files::Exists(Files::Combine(dir, "a/b/save.bin.tmp-12345")));
    EXPECT_TRUE(Files::Exists(Files::Combine(dir, "a/b/c/deeper.tmp-dddddd")));
    // One level more reaches a/b/c. The count of 1 also shows that the look-alikes, the folder and
    // the links are passed over again.
    EXPECT_EQ(Files::RemoveAtomicTemps(dir, 3), 1);
    // A missing folder counts as nothing to remove, not as an error.
    EXPECT_EQ(Files::RemoveAtomicTemps(Files::Combine(TempDir(), "missing"), 3), 0);
}

// A kept copy takes the name beside the original with the local time; a second one in
// the same second gets "-2".
TEST_F(FilesTest, KeepAsideRenamesBesideWithTheTimeAndNeverOverwrites) {
    // With offset 0 the local time equals the fixed clock, so 09:05:07 on 1 June 2030 becomes
    // "20300601-090507".
    engine::DateTime::SetFixedLocalOffset(0);
    engine::DateTime::SetClockSource([] { return engine::DateTime(2030, 6, 1, 9, 5, 7).Ticks(); });
    const std::string path = Files::Combine(TempDir(), "prefs.json");
    ASSERT_TRUE(Files::WriteText(path, "first"));
    EXPECT_EQ(Files::KeepAside(path), path + ".kept-20300601-090507");
    ASSERT_TRUE(Files::WriteText(path, "second"));
    // The clock has not moved, so the first name is taken; the suffix prevents the rename from
    // replacing "first".
    EXPECT_EQ(Files::KeepAside(path), path + ".kept-20300601-090507-2");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path + ".kept-20300601-090507").value(), "first");
    EXPECT_EQ(Files::ReadText(path + ".kept-20300601-090507-2").value(), "second");
    // Folders too, named without their trailing separator.
    const std::string folder = Files::Combine(TempDir(), "backup");
    ASSERT_TRUE(Files::WriteText(Files::Combine(folder, "player.sav"), "pair"));
    // With the slash left on, the suffix would name something inside the folder instead of beside
    // it.
    EXPECT_EQ(Files::KeepAside(folder + "/"), folder + ".kept-20300601-090507");
    EXPECT_EQ(Files::ReadText(Files::Combine(folder + ".kept-20300601-090507", "player.sav")).value(), "pair");
    // Nothing there to keep.
    engine::LogCapture log;
    EXPECT_FALSE(Files::KeepAside(path).has_value());
    EXPECT_TRUE(log.Contains("cannot keep"));
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
}

// The suite has its own name because GoogleTest does not allow TEST and TEST_F to share one.
TEST(FilesPaths, SafeRelativePaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Empty paths, absolute paths, backslashes and empty, "." or ".." segments are refused.
    // "a/../b" is refused although it would resolve to a place inside the folder: segments are
    // judged as written, not resolved.
    const Case cases[] = {
        {"config/routes", true}, {"a/b/c.json", true}, {"", false},          {"/etc/passwd", false},
        {"../secret", false},    {"a/../b", false},    {"a//b", false},      {"./a", false},
        {"a\\b", false},         {"a/", false},        {"..", false},        {"level.json", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::IsSafeRelativePath(c.path), c.safe) << c.path;
}

}  // namespace
