#include "engine/base/Files.h"

#include <gtest/gtest.h>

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
