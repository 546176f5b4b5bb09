/*
 * Checks that the key-value store survives reloads, interrupted writes and damaged files. Setters
 * write to the file at once, so the tests can open a second Preferences on the same path to see
 * what really reached the disk. The store relies on the atomic writes and kept copies of Files,
 * and the fixture resets the injected write failure after each test.
 */
#include "engine/base/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "support/EngineFixture.h"

namespace {

using engine::Files;
using engine::Preferences;

class PreferencesTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Files::InjectWriteFailureAfter(-1);
        EngineTest::TearDown();
    }
    std::string PrefsPath() const { return Files::Combine(TempDir(), "prefs.json"); }
};

TEST_F(PreferencesTest, ValuesSurviveAReload) {
    {
        Preferences prefs(PrefsPath());
        prefs.SetInt("firstRun", 1);
        prefs.SetFloat("volume", 0.7);
        prefs.SetString("account", "player-7");
    }
    // The first store is destroyed by now, so these values can come from nowhere but the file.
    Preferences again(PrefsPath());
    EXPECT_EQ(again.GetInt("firstRun"), 1);
    EXPECT_DOUBLE_EQ(again.GetFloat("volume"), 0.7);
    EXPECT_EQ(again.GetString("account"), "player-7");
    EXPECT_EQ(again.GetInt("missing", 42), 42);
    // A key read as the wrong kind gives the fallback.
    EXPECT_EQ(again.GetInt("account", -1), -1);
}

TEST_F(PreferencesTest, CrashInTheMiddleOfAWriteKeepsThePreviousValues) {
    {
        Preferences prefs(PrefsPath());
        prefs.SetInt("coins", 100);
    }
    {
        Preferences prefs(PrefsPath());
        Files::InjectWriteFailureAfter(10);
        prefs.SetInt("coins", 999);  // the write dies halfway
        // Writes work again before prefs is destroyed. Since 100 is still read below, destruction
        // does not write the failed 999 after all.
        Files::InjectWriteFailureAfter(-1);
    }
    Preferences after(PrefsPath());
    EXPECT_EQ(after.GetInt("coins"), 100);
}

TEST_F(PreferencesTest, DamagedFileStartsEmpty) {
    ASSERT_TRUE(Files::WriteText(PrefsPath(), "{not json"));
    Preferences prefs(PrefsPath());
    EXPECT_FALSE(prefs.HasKey("coins"));
    prefs.SetInt("coins", 3);
    // prefs is still alive here, so the value was saved by SetInt itself and not on destruction.
    EXPECT_EQ(Preferences(PrefsPath()).GetInt("coins"), 3);
}

// The store that replaces a damaged file is written only once the damaged bytes are kept
// beside it.
TEST_F(PreferencesTest, ADamagedFileIsKeptBesideBeforeTheNewStoreReplacesIt) {
    // An empty file counts as damaged too, and so do a complete object followed by a stray byte
    // and valid JSON whose top level is a list.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", R"({"ints": {"coins": 10}, "str)"},
        {"a flipped byte", "{\"ints\": {\"coins\": 10}}\xfd"},
        {"garbage", "\x89PNG\r\n\x1a\n"},
        {"not an object", "[1, 2, 3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteText(PrefsPath(), c.bytes));
        Preferences prefs(PrefsPath());
        prefs.SetInt("coins", 3);
        // The file is well formed again, so opening it here makes no further kept copy; the count
        // of 1 below depends on that.
        EXPECT_EQ(Preferences(PrefsPath()).GetInt("coins"), 3);
        std::vector<std::string> kept;
        for (const std::string& file : Files::ListFiles(TempDir()))
            if (file.find("prefs.json.kept-") != std::string::npos) kept.push_back(file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Files::ReadText(kept[0]).value(), c.bytes);
        // The cases share one folder, so the copy must go before the next case counts its own.
        Files::DeleteFile(kept[0]);
    }
}

}  // namespace
