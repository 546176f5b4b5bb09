/*
 * Feeds JSON text to the config loader through the engine's resource table and checks the
 * resulting rows, localization entries and log messages. A table load parses the text, walks its
 * records and hands each to a row function, which pulls typed values by key through a
 * RecordReader; unusable lists are gathered in a report and logged once per table. The tests pin
 * how lenient each step is: odd values convert to defaults, while a table that cannot be used at
 * all returns false and leaves the caller's list alone. Localization loads fill a map keyed by
 * text name and depend on a static variant flag, which the fixture resets.
 */
#include "services/configjson/ConfigJsonLoader.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"

namespace {

using services::ConfigJsonLoader;
using services::Json;
using services::ListKeyReport;
using services::RecordReader;

// A target record with one field for each kind of reading: number, text and list.
struct Row {
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> list;
};

// The row function passed to `LoadRecords`. It has no way to fail: a missing id reads 0, a missing
// name reads empty, and a missing list reads empty and is noted for the table's warning.
void ReadRow(Row& row, const RecordReader& in) {
    row.id = in.Int("id");
    row.name = in.String("name");
    row.list = in.IntList("list");
}

class ConfigJsonLoaderTest : public testing_support::EngineTest {
protected:
    // The flag is static and outlives the test, so a leftover 1 would make other localization
    // tests pick alternates.
    void TearDown() override {
        ConfigJsonLoader::SetVariantFlag(0);
        EngineTest::TearDown();
    }
};

// One JSON value with what each of the five readings must make of it.
struct ReadingCase {
    const char* value;  // the JSON value under the key, or nullptr for an absent key
    int32_t asInt;
    float asNumber;
    const char* asText;
    // The two flags differ on purpose. The JSON flag is false for an absent key, null, false, an
    // empty string and the text "false" in lower case. The integer flag is true when the integer
    // reading is above 0, so -1 sets the first but not the second.
    bool asJsonFlag;
    bool asIntFlag;
};

TEST_F(ConfigJsonLoaderTest, ReadingsFollowTheConversionTable) {
    // Integers are cut towards zero (12.9 gives 12, -3.7 gives -3) and stop at the 32-bit maximum,
    // as 1e12 shows. Numeric strings convert, even with spaces around them, while booleans, arrays
    // and objects read as 0 and as empty text.
    const ReadingCase cases[] = {
        {"12", 12, 12.0f, "12", true, true},
        {"12.9", 12, 12.9f, "12.9", true, true},
        {"-3.7", -3, -3.7f, "-3.7", true, false},
        {"\"42\"", 42, 42.0f, "42", true, true},
        {"\" 7.5 \"", 7, 7.5f, " 7.5 ", true, true},
        {"\"abc\"", 0, 0.0f, "abc", true, false},
        {"true", 0, 0.0f, "", true, false},
        {"false", 0, 0.0f, "", false, false},
        {"\"false\"", 0, 0.0f, "false", false, false},
        {"\"TRUE\"", 0, 0.0f, "TRUE", true, false},
        {"0", 0, 0.0f, "0", true, false},  // a number 0 is a true JSON flag
        {"-1", -1, -1.0f, "-1", true, false},
        {"1", 1, 1.0f, "1", true, true},
        {"7", 7, 7.0f, "7", true, true},
        {"null", 0, 0.0f, "", false, false},
        {"\"\"", 0, 0.0f, "", false, false},
        {"[1,2]", 0, 0.0f, "", true, false},
        {"{}", 0, 0.0f, "", true, false},
        {"1e12", 2147483647, 1e12f, "1000000000000.0", true, true},
        {nullptr, 0, 0.0f, "", false, false},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        Json record = Json::object();
        // For a null `value` the key is left out altogether, which is a different case from the
        // JSON literal null.
        if (c.value) record["v"] = Json::parse(c.value);
        ListKeyReport report;
        RecordReader in(record, report);
        EXPECT_EQ(in.Int("v"), c.asInt);
        EXPECT_FLOAT_EQ(in.Number("v"), c.asNumber);
        EXPECT_EQ(in.String("v"), c.asText);
        EXPECT_EQ(in.JsonFlag("v"), c.asJsonFlag);
        EXPECT_EQ(in.IntFlag("v"), c.asIntFlag);
    }
}

TEST_F(ConfigJsonLoaderTest, ListValuesAreReadElementByElementAndBadListsReadEmpty) {
    // The arrays mix types so that each element has to go through the same conversion as a single
    // value.
    Json record = Json::parse(R"({"ints": [3, "4", 5.9, "x", true], "texts": ["a", 2, null],
                                  "plain": 5, "skills": {"a": 11, "b": 12}})");
    ListKeyReport report;
    RecordReader in(record, report);
    // An element that cannot be converted becomes 0 and keeps its place, so the list stays five
    // long and later positions do not shift.
    EXPECT_EQ(in.IntList("ints"), (std::vector<int32_t>{3, 4, 5, 0, 0}));
    EXPECT_EQ(in.StringList("texts"), (std::vector<std::string>{"a", "2", ""}));
    // Elements that had to be defaulted are not reported; only a value that is no list at all is.
    EXPECT_TRUE(report.Empty());

    EXPECT_TRUE(in.IntList("plain").empty());
    EXPECT_TRUE(in.IntList("absent").empty());
    // Both the plain 5 and the absent key read as an empty list, and either one belongs in the
    // report.
    EXPECT_FALSE(report.Empty());

    // Elements without an array requirement: an object's values count, a plain value none.
    EXPECT_EQ(in.IntElements("skills"), (std::vector<int32_t>{11, 12}));
    EXPECT_TRUE(in.IntElements("plain").empty());
    EXPECT_TRUE(in.IntElements("absent").empty());
}

TEST_F(ConfigJsonLoaderTest, ObjectKeyedFileGivesTheSameRecordsAsAnArray) {
    // The ids run 2, 1, so a loader that sorted by id would fail here.
    engine::Resources::SetText("config/t_array", R"([{"id": 2, "name": "b", "list": []},
                                                     {"id": 1, "name": "a", "list": [9]}])");
    // The member names are ignored, but their order is not: "x" stands before "0", and sorting the
    // names would swap the two rows compared below.
    engine::Resources::SetText("config/t_object", R"({"x": {"id": 2, "name": "b", "list": []},
                                                      "0": {"id": 1, "name": "a", "list": [9]}})");
    std::vector<Row> fromArray, fromObject;
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_array", fromArray, ReadRow));
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_object", fromObject, ReadRow));
    ASSERT_EQ(fromArray.size(), 2u);
    ASSERT_EQ(fromObject.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fromArray[i].id, fromObject[i].id);
        EXPECT_EQ(fromArray[i].name, fromObject[i].name);
        EXPECT_EQ(fromArray[i].list, fromObject[i].list);
    }
}

TEST_F(ConfigJsonLoaderTest, RecordsKeepFileOrderWithRepeatedIdsAndMissingKeys) {
    // Three records and a stray 17. Repeated ids are no conflict, since the result is a list and
    // not a map.
    engine::Resources::SetText("config/t_rows", R"([{"id": 5, "list": []}, {"id": 5, "name": "second", "list": []},
                                                    {"name": "no id", "list": []}, 17])");
    std::vector<Row> rows;
    engine::LogCapture log;
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_rows", rows, ReadRow));
    // The 17 is dropped with a log message instead of failing the table, and it leaves no empty
    // row behind.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_EQ(rows[0].name, "");
    EXPECT_EQ(rows[1].name, "second");
    // Rows without an id are kept and carry the default 0.
    EXPECT_EQ(rows[2].id, 0);
    EXPECT_TRUE(log.Contains("not record objects"));
}

TEST_F(ConfigJsonLoaderTest, AFailedParseLeavesTheListUnchanged) {
    // The row loaded beforehand is the witness: a loader that cleared the list before parsing
    // would lose it.
    std::vector<Row> rows = {{7, "kept", {}}};
    // Cut off in the middle of a record, so one id was readable, yet no part of it may reach the
    // list.
    engine::Resources::SetText("config/t_bad", R"([{"id": 1,)");
    engine::LogCapture log;
    EXPECT_FALSE(ConfigJsonLoader::LoadRecords("config/t_bad", rows, ReadRow));
    EXPECT_FALSE(ConfigJsonLoader::LoadRecords("config/no_such_table", rows, ReadRow));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "kept");
    // The two failures are told apart in the log, although both return false.
    EXPECT_TRUE(log.Contains("not valid JSON"));
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(ConfigJsonLoaderTest, AFileHoldingNoRecordsLeavesTheListUnchanged) {
    // All four are valid JSON, so the parse succeeds; they fail because the top level is neither
    // an array nor an object that could hold records.
    for (const char* text : {"null", "42", R"("rows")", "true"}) {
        SCOPED_TRACE(text);
        std::vector<Row> rows = {{7, "kept", {}}};
        engine::Resources::SetText("config/t_bare", text);
        engine::LogCapture log;
        EXPECT_FALSE(ConfigJsonLoader::LoadRecords("config/t_bare", rows, ReadRow));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, "kept");
        EXPECT_TRUE(log.Contains("holds no records"));
        // The localization map follows the same rule here: it is not cleared when the file has
        // nothing to read.
        services::LocalizedEntryMap entries;
        entries["kept"].text2 = "yes";
        EXPECT_FALSE(ConfigJsonLoader::LoadLocalizationFrom("config/t_bare", entries));
        EXPECT_TRUE(entries.contains("kept"));
    }
}

// A table nested deeper than any reader needs would run the row readers out of stack: it
// is refused before it is parsed, and the list keeps its rows.
TEST_F(ConfigJsonLoaderTest, ATableNestedTwentyThousandDeepIsRefusedAndTheListKeepsItsRows) {
    std::vector<Row> rows = {{7, "kept", {}}};
    std::string deep = R"([{"id": 1, "name": )";
    // The brackets balance and the record is closed, so the text is well-formed JSON and its depth
    // is the only ground for refusing it.
    deep += std::string(20'000, '[') + "0" + std::string(20'000, ']') + "}]";
    engine::Resources::SetText("config/t_deep", deep);
    engine::LogCapture log;
    EXPECT_FALSE(ConfigJsonLoader::LoadRecords("config/t_deep", rows, ReadRow));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "kept");
    // The message names the table and the limit of 512, which the 20,000 levels exceed by far.
    EXPECT_TRUE(log.Contains("'config/t_deep' nests deeper than 512 levels"));
}

TEST_F(ConfigJsonLoaderTest, LoadingTwiceKeepsOnlyTheSecondLoad) {
    std::vector<Row> rows;
    engine::Resources::SetText("config/t_twice", R"([{"id": 1, "list": []}, {"id": 2, "list": []}])");
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_twice", rows, ReadRow));
    // The same path now holds other text. The second load must read it anew, and must replace the
    // two earlier rows rather than append to them.
    engine::Resources::SetText("config/t_twice", R"([{"id": 3, "list": []}])");
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_twice", rows, ReadRow));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 3);
}

TEST_F(ConfigJsonLoaderTest, AbsentListKeysAreReportedOncePerTable) {
    // Row 1 lacks the list, row 2 has a plain 4 in its place and row 3 is good, which makes two
    // rows to report.
    engine::Resources::SetText("config/t_lists", R"([{"id": 1}, {"id": 2, "list": 4}, {"id": 3, "list": [1]}])");
    std::vector<Row> rows;
    engine::LogCapture log;
    ASSERT_TRUE(ConfigJsonLoader::LoadRecords("config/t_lists", rows, ReadRow));
    // A missing list does not cost the row; it is kept with the list empty.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].list.empty());
    EXPECT_TRUE(rows[1].list.empty());
    EXPECT_EQ(rows[2].list, (std::vector<int32_t>{1}));
    // One warning with a count stands for both rows, so a large table with a missing column does
    // not flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("2 row(s) have no list under 'list'"));
}

TEST_F(ConfigJsonLoaderTest, LocalizationReadsEveryLanguageAndStopsAtARepeatedKey) {
    engine::Resources::SetText("text/t_loc", R"([
        {"name": "a", "lang1": "A one", "lang2": "A two", "lang7": "A seven"},
        {"name": "b", "lang2": "B"},
        {"name": "a", "lang2": "again"},
        {"name": "c", "lang2": "C"}])");
    services::LocalizedEntryMap entries;
    // An entry from before the load, to show whether the map was emptied.
    entries["old"] = {};
    std::string error;
    // False here does not mean the map is untouched. The old entries are gone and the records
    // ahead of the repeat, "a" and "b", stay; reading ends at the second "a", so "c" is never
    // reached.
    EXPECT_FALSE(ConfigJsonLoader::LoadLocalizationFrom("text/t_loc", entries, &error));
    EXPECT_NE(error.find("'a'"), std::string::npos);
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries.contains("old"));
    EXPECT_FALSE(entries.contains("c"));
    // The first "a" keeps its texts: the "again" of the repeated record is not written over "A
    // two".
    EXPECT_EQ(entries["a"].text1, "A one");
    EXPECT_EQ(entries["a"].text2, "A two");
    EXPECT_EQ(entries["a"].text7, "A seven");
    // A language the record does not have stays unset, which differs from an empty text.
    EXPECT_FALSE(entries["a"].text3.has_value());
}

TEST_F(ConfigJsonLoaderTest, LocalizationAlternatesReplaceTextsOnlyWithTheVariantFlag) {
    engine::Resources::SetText("text/t_alt", R"([{"name": "k", "lang2": "main", "lang2Alt": "alternate",
                                                  "lang1": "one", "lang1Alt": "x"}])");
    services::LocalizedEntryMap entries;
    // The flag is 0 here, so the alternate is passed over although it is long enough.
    ASSERT_TRUE(ConfigJsonLoader::LoadLocalizationFrom("text/t_alt", entries));
    EXPECT_EQ(entries["k"].text2, "main");
    // The flag takes effect while loading, so the file has to be loaded again for the texts to
    // change.
    ConfigJsonLoader::SetVariantFlag(1);
    ASSERT_TRUE(ConfigJsonLoader::LoadLocalizationFrom("text/t_alt", entries));
    EXPECT_EQ(entries["k"].text2, "alternate");
    EXPECT_EQ(entries["k"].text1, "one");  // an alternate shorter than 2 characters is ignored
}

// With the variant flag, an alternate replaces the main text from 2 characters on,
// counted as characters, not as the bytes of their UTF-8 form.
TEST_F(ConfigJsonLoaderTest, AlternatesCountCharactersNotBytes) {
    // `shown` is the text expected in the entry: "main" where the alternate is too short,
    // otherwise the alternate itself.
    struct Case {
        const char* name;
        const char* alternate;
        const char* shown;
    };
    // The second and third cases decide it: one character takes two or three bytes in UTF-8, so a
    // check on byte length would accept them and show the alternate.
    const Case cases[] = {
        {"one Latin character", "x", "main"},
        {"one two-byte character", "\u00e9", "main"},
        {"one three-byte character", "\u822a", "main"},
        {"two three-byte characters", "\u822a\u73ed", "\u822a\u73ed"},
        {"two Latin characters", "ok", "ok"},
    };
    ConfigJsonLoader::SetVariantFlag(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Resources::SetText("text/t_chars",
                                   std::string(R"([{"name": "k", "lang2": "main", "lang2Alt": ")") + c.alternate + R"("}])");
        services::LocalizedEntryMap entries;
        ASSERT_TRUE(ConfigJsonLoader::LoadLocalizationFrom("text/t_chars", entries));
        // The expected text goes through the same JSON parser as the loaded one, so both sides of
        // the comparison are decoded alike.
        EXPECT_EQ(entries["k"].text2, Json::parse(std::string("\"") + c.shown + "\"").get<std::string>());
    }
}

TEST_F(ConfigJsonLoaderTest, AnEmptyTextKeyIsAKeyAndOnlyAMissingOneIsSkipped) {
    // An empty name, no name and a numeric name, in that order. The number 5 is converted to the
    // key "5" like any other text reading.
    engine::Resources::SetText("text/t_keys", R"([{"name": "", "lang2": "empty"}, {"lang2": "no key"},
                                                  {"name": 5, "lang2": "five"}])");
    services::LocalizedEntryMap entries;
    engine::LogCapture log;
    ASSERT_TRUE(ConfigJsonLoader::LoadLocalizationFrom("text/t_keys", entries));
    // Only the record without a name is left out. It is counted in the log and does not make the
    // load fail.
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[""].text2, "empty");
    EXPECT_EQ(entries["5"].text2, "five");
    EXPECT_TRUE(log.Contains("skipped 1 record"));
}

TEST_F(ConfigJsonLoaderTest, AMissingLocalizationFileKeepsTheEntries) {
    services::LocalizedEntryMap entries;
    entries["kept"].text2 = "yes";
    // Unlike a repeated key, a missing file is noticed before the map is touched.
    EXPECT_FALSE(ConfigJsonLoader::LoadLocalizationFrom("text/none_here", entries));
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
