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
        Files::InjectWriteFailureAfter(-1);
        EngineTest::TearDown();
    }
};

TEST_F(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    std::string path = Files::Combine(TempDir(), "slot/save.bin");
    ASSERT_TRUE(Files::WriteText(path, "first"));
    ASSERT_TRUE(Files::WriteText(path, "second version"));
    EXPECT_EQ(Files::ReadText(path).value(), "second version");
    EXPECT_EQ(Files::ListFiles(Files::Combine(TempDir(), "slot")).size(), 1u);
}

TEST_F(FilesTest, InterruptedWriteKeepsTheOldFile) {
    std::string path = Files::Combine(TempDir(), "save.bin");
    ASSERT_TRUE(Files::WriteText(path, "good data that must survive"));
    Files::InjectWriteFailureAfter(4);
    EXPECT_FALSE(Files::WriteText(path, "new data that never lands"));
    Files::InjectWriteFailureAfter(-1);
    EXPECT_EQ(Files::ReadText(path).value(), "good data that must survive");
}

TEST_F(FilesTest, MissingFilesReadAsNothing) {
    EXPECT_FALSE(Files::ReadText(Files::Combine(TempDir(), "nope")).has_value());
    EXPECT_EQ(Files::Size(Files::Combine(TempDir(), "nope")), -1);
}

// A kept copy takes the name beside the original with the local time; a second one in
// the same second gets "-2".
TEST_F(FilesTest, KeepAsideRenamesBesideWithTheTimeAndNeverOverwrites) {
    engine::DateTime::SetFixedLocalOffset(0);
    engine::DateTime::SetClockSource([] { return engine::DateTime(2030, 6, 1, 9, 5, 7).Ticks(); });
    const std::string path = Files::Combine(TempDir(), "prefs.json");
    ASSERT_TRUE(Files::WriteText(path, "first"));
    EXPECT_EQ(Files::KeepAside(path), path + ".kept-20300601-090507");
    ASSERT_TRUE(Files::WriteText(path, "second"));
    EXPECT_EQ(Files::KeepAside(path), path + ".kept-20300601-090507-2");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path + ".kept-20300601-090507").value(), "first");
    EXPECT_EQ(Files::ReadText(path + ".kept-20300601-090507-2").value(), "second");
    // Folders too, named without their trailing separator.
    const std::string folder = Files::Combine(TempDir(), "backup");
    ASSERT_TRUE(Files::WriteText(Files::Combine(folder, "player.sav"), "pair"));
    EXPECT_EQ(Files::KeepAside(folder + "/"), folder + ".kept-20300601-090507");
    EXPECT_EQ(Files::ReadText(Files::Combine(folder + ".kept-20300601-090507", "player.sav")).value(), "pair");
    // Nothing there to keep.
    engine::LogCapture log;
    EXPECT_FALSE(Files::KeepAside(path).has_value());
    EXPECT_TRUE(log.Contains("cannot keep"));
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
}

TEST(FilesPaths, SafeRelativePaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"config/routes", true}, {"a/b/c.json", true}, {"", false},          {"/etc/passwd", false},
        {"../secret", false},    {"a/../b", false},    {"a//b", false},      {"./a", false},
        {"a\\b", false},         {"a/", false},        {"..", false},        {"level.json", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::IsSafeRelativePath(c.path), c.safe) << c.path;
}

}  // namespace
