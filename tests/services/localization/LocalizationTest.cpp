/*
 * Checks how the text table picks a language, answers lookups and takes in JSON and XML. Most
 * tests build their own Localization, fill it through MutableEntries or a loader, and read it back
 * with GetText, HasKey, Count or GetAllTexts. Changing the current language between reads shows
 * that one table serves several languages without a reload. Refused input is followed by a look at
 * the earlier entries, because a failed load must leave the table as it was.
 */
#include "services/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/localization/XmlReader.h"
#include "support/EngineFixture.h"

namespace {

using services::LanguageIds;
using services::Localization;
using services::XmlReader;

class LocalizationTest : public testing_support::EngineTest {};

TEST_F(LocalizationTest, LanguageFollowsTheSystemAndTheStoredPreference) {
    // A stored value above zero wins over the locale and comes back unchanged, even 9. With zero
    // or a negative value the locale decides: Chinese marked TW, HK or Hant gives 3, while zh_CN,
    // other languages and an empty locale give 2.
    struct Case {
        const char* locale;
        int stored;
        int expected;
    } cases[] = {
        {"zh_TW.UTF-8", 0, 3}, {"zh-Hant", 0, 3}, {"zh_HK", 0, 3},   {"zh_CN.UTF-8", 0, 2},
        {"fr_FR.UTF-8", 0, 2}, {"", 0, 2},        {"zh_TW", 5, 5},   {"fr_FR", 9, 9},
        {"zh_TW", -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Localization::ChooseLanguage(c.locale, c.stored), c.expected);
    }
}

TEST_F(LocalizationTest, GetTextPicksTheCurrentLanguageAndFallsBackToLanguageTwoForUnknownIds) {
    Localization table(LanguageIds::Lang1);
    auto& entry = table.MutableEntries()["greeting"];
    entry.text1 = "one";
    entry.text2 = "two";
    entry.text7 = "seven";
    EXPECT_EQ(table.GetText("greeting"), "one");
    table.SetCurrentLanguage(7);
    EXPECT_EQ(table.GetText("greeting"), "seven");
    table.SetCurrentLanguage(9);
    EXPECT_EQ(table.GetText("greeting"), "two");
}

TEST_F(LocalizationTest, MissingKeysShowBetweenMarkersAndAbsentTextsAreEmpty) {
    Localization table(LanguageIds::Lang3);
    table.MutableEntries()["only.two"].text2 = "two";
    engine::LogCapture log;

    // The lookup must not insert the key it misses, or HasKey and Count below would see it.
    EXPECT_EQ(table.GetText("nowhere"), "<<nowhere>>");
    EXPECT_EQ(table.GetText("nowhere"), "<<nowhere>>");
    EXPECT_FALSE(table.HasKey("nowhere"));
    EXPECT_EQ(table.Count(), 1u);

    // The key exists but has no text for language three, so the result is empty, neither the
    // markers nor the text of language two.
    EXPECT_EQ(table.GetText("only.two"), "");
    EXPECT_EQ(table.GetText("only.two"), "");
    // Each problem is logged once, however often it is asked.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(LocalizationTest, GetAllTextsGathersByTheCurrentLanguage) {
    Localization table(LanguageIds::Lang2);
    auto& e = table.MutableEntries()["k"];
    e.text1 = "AAA";
    e.text2 = "BBB";
    e.text3 = "CCC";
    std::string all = table.GetAllTexts();
    // Only presence is checked here, so the order and the separator of the gathered texts stay
    // open.
    EXPECT_NE(all.find("AAA"), std::string::npos);
    EXPECT_NE(all.find("BBB"), std::string::npos);
    table.SetCurrentLanguage(3);
    EXPECT_EQ(table.GetAllTexts(), "CCC");
    table.SetCurrentLanguage(5);
    // The entry sets no text for language five, and the gathered result is then exactly the
    // language-one text.
    EXPECT_EQ(table.GetAllTexts(), "AAA");
}

TEST_F(LocalizationTest, LoadJsonReplacesTheTableAndKeepsItWhenTheFileIsBroken) {
    Localization table(LanguageIds::Lang2);
    table.MutableEntries()["old"].text2 = "old";
    engine::Resources::SetText("text/localization", R"([{"name": "new", "lang2": "fresh"}])");
    ASSERT_TRUE(table.LoadJson());
    EXPECT_EQ(table.GetText("new"), "fresh");
    EXPECT_FALSE(table.HasKey("old"));

    // The table holds only "new" by now, so finding it after the failure shows that nothing is
    // cleared before the parse succeeds.
    engine::Resources::SetText("text/localization", "{ not json");
    EXPECT_FALSE(table.LoadJson());
    EXPECT_EQ(table.GetText("new"), "fresh");
}

TEST_F(LocalizationTest, XmlMergeKeepsOrReplacesExistingKeys) {
    Localization table(LanguageIds::Lang2);
    table.MutableEntries()["k"].text2 = "old";
    const char* xml = R"(<?xml version="1.0"?>
        <!-- texts -->
        <table><group><entry><key>k</key><lang2>new <b>bold</b></lang2><lang1>one</lang1></entry></group>
        <entry><lang2>no key</lang2><lang3></lang3></entry></table>)";
    // Keeping an existing key still counts as success. The two entries sit at different depths,
    // one inside a group and one directly under the table, and both are found.
    ASSERT_TRUE(table.LoadXml(xml, false));
    EXPECT_EQ(table.GetText("k"), "old");
    ASSERT_TRUE(table.LoadXml(xml, true));
    EXPECT_EQ(table.GetText("k"), "new <b>bold</b>");  // inner markup stays as written
    // An entry without a key is filed under the default key, and its empty lang3 element reads
    // back as the placeholder text.
    EXPECT_EQ(table.GetText(Localization::kXmlDefaultKey), "no key");
    table.SetCurrentLanguage(3);
    EXPECT_EQ(table.GetText(Localization::kXmlDefaultKey), std::string(Localization::kXmlEmptyText));
}

TEST_F(LocalizationTest, MalformedXmlIsRefusedAndKeepsTheTable) {
    Localization table(LanguageIds::Lang2);
    table.MutableEntries()["k"].text2 = "kept";
    // In turn: a closing tag that doesn't match, two roots, no element at all, elements left open,
    // and a comment left open. The first has a complete key before its error, so a partial merge
    // would raise the count.
    for (const char* bad : {"<table><entry><key>a</key></table>", "<a></a><b></b>", "plain text",
                            "<table><entry>", "<!-- open"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(table.LoadXml(bad, true));
    }
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_FALSE(table.LoadXmlResource("text/no_such_resource"));
}

TEST_F(LocalizationTest, XmlNestedPastTheLimitIsRefusedWithoutExhaustingTheStack) {
    // Opening and closing tags balance, so depth is the only possible ground for refusal.
    auto nested = [](size_t depth) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += "<a>";
        for (size_t i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    std::string error;
    EXPECT_TRUE(XmlReader::Parse(nested(XmlReader::kMaxDepth), &error)) << error;
    EXPECT_FALSE(XmlReader::Parse(nested(XmlReader::kMaxDepth + 1), &error));
    // The 64 is written out and doesn't follow kMaxDepth as the two parses above do.
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;

    Localization table(LanguageIds::Lang2);
    table.MutableEntries()["k"].text2 = "kept";
    EXPECT_FALSE(table.LoadXml(nested(200000), true));
    EXPECT_EQ(table.GetText("k"), "kept");
}

}  // namespace
