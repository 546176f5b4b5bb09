#include "engine/base/Preferences.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Preferences(PrefsPath()).GetInt("coins"), 3);
}

}  // namespace
