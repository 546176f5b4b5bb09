// The formatting tables: clock and countdown texts, names, attribute levels, localised
// names, colours and sprite names, each at the edges of its table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommonUiFixture.h"
#include "config/BalanceTables.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/ui/TextMarkup.h"

namespace ui_test {
namespace {

using ui::UIUtil;

// Checks the text, colour and sprite lookups of UIUtil by comparing each result with a literal, a
// localised text or a neighbouring entry of the same table. Most cases sit at a boundary: the last
// valid index, the first one past it, a negative value, or the number where a format gains a
// field. The lookups keep no state between calls, but the clock and the shared random source are
// global, so the tests that need fixed values set those themselves before calling.
class UiFormatTest : public CommonUiTest {};

struct TextCase {
    float value;
    std::string expected;
};

TEST_F(UiFormatTest, ClockTexts) {
    EXPECT_EQ(UIUtil::Num2Time(9), "09");
    EXPECT_EQ(UIUtil::Num2Time(10), "10");
    EXPECT_EQ(UIUtil::Num2Time(0), "00");
    EXPECT_EQ(UIUtil::Num2Time(-3), "0-3");
    EXPECT_EQ(UIUtil::GetTimeString(9, 5), "09:05");
    EXPECT_EQ(UIUtil::GetTimeString(10, 10), "10:10");
    EXPECT_EQ(UIUtil::GetTimeString(23, 9), "23:09");
    // Minutes are the largest field here and are not padded, so 3600 gives "60:00", not an hour;
    // seconds are padded only once there are minutes, as in 125 = 2 * 60 + 5, "2:05".
    for (auto [seconds, expected] : std::vector<std::pair<int, std::string>>{
             {59, "59"}, {60, "1:00"}, {125, "2:05"}, {0, "0"}, {3599, "59:59"}, {3600, "60:00"}, {-5, "-5"}})
        EXPECT_EQ(UIUtil::GetTimeStringV2(seconds), expected) << seconds;
}

TEST_F(UiFormatTest, SecondsAsFieldsAndAsUnits) {
    // Fractions are cut off, not rounded, so 59.9 stays "59". Fields appear as they are needed,
    // two digits each: 3725 = 3600 + 2 * 60 + 5 gives "01:02:05". A negative time shows dashes.
    for (const TextCase& c : std::vector<TextCase>{{59.9f, "59"}, {60, "01:00"}, {3725, "01:02:05"}, {0, "00"},
                                                   {3599.5f, "59:59"}, {-1, "--:--"}, {36000, "10:00:00"}})
        EXPECT_EQ(UIUtil::SecToStr(c.value), c.expected) << c.value;
    // The unit words come from the text table, so the expected strings hold in whichever language
    // the fixture loads. Parts that are zero are left out, which is why 120 has no seconds and 0
    // gives an empty text.
    const std::string h = Text("ui.time.unit.hour"), m = Text("ui.time.unit.minute"), s = Text("ui.time.unit.second");
    for (const TextCase& c : std::vector<TextCase>{{3600, "1" + h}, {61, "1" + m + "1" + s}, {0, ""}, {59, "59" + s},
                                                   {3725, "1" + h + "2" + m + "5" + s}, {120, "2" + m}, {-1, "--:--"}})
        EXPECT_EQ(UIUtil::SecToTimeStr(c.value), c.expected) << c.value;
}

TEST_F(UiFormatTest, TimeLeftOfAPeriodAgainstTheClockDatesAndServiceHours) {
    // With the clock held at noon and no local offset, two readings of the time agree and the
    // seconds below come out exact.
    engine::DateTime::SetClockSource([] { return engine::DateTime(2030, 1, 1, 12, 0, 0).Ticks(); });
    engine::DateTime::SetFixedLocalOffset(0);
    const int64_t now = UIUtil::NowTicks();
    const int64_t ninetySecondsAgo = now - 90 * engine::DateTime::kTicksPerSecond;
    // The period is 3720 seconds and 90 of them have passed, leaving 3630, which is one hour and
    // 30 seconds.
    EXPECT_EQ(UIUtil::GetTimeLeftString(ninetySecondsAgo, 3600 + 120), "01:00:30");
    EXPECT_EQ(UIUtil::GetTimeLeftString(now, 0), "00:00:00");
    // Hours do not roll over into days, so 30 hours stay "30:00:00".
    EXPECT_EQ(UIUtil::GetTimeLeftString(now, 30 * 3600), "30:00:00");
    // The clock source and offset outlive this test, so both go back to their defaults here. The
    // checks above are EXPECT, which do not leave the test early, so a failed one still reaches
    // these lines.
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);

    EXPECT_EQ(UIUtil::GetDateTimeString(2, 3, 14), "Year 2, month 3, day 14");
    EXPECT_EQ(UIUtil::GetServiceTimeString(8, 18), "8AM - 18PM");
    EXPECT_EQ(UIUtil::GetServiceTimeString(11, 12), "11AM - 12PM");
}

TEST_F(UiFormatTest, IndexFlightAndObjectNames) {
    EXPECT_EQ(UIUtil::GetCashString(-1200), "-1200");
    EXPECT_EQ(UIUtil::GetCashString(1234567), "1234567");
    EXPECT_EQ(UIUtil::GetIdxName(7), "07");
    EXPECT_EQ(UIUtil::GetIdxName(12), "12");
    EXPECT_EQ(UIUtil::GetFlightName("AP", 7), "AP007");
    EXPECT_EQ(UIUtil::GetFlightName("AP", 42), "AP042");
    EXPECT_EQ(UIUtil::GetFlightName("AP", 100), "AP100");
    EXPECT_EQ(UIUtil::GetObjName("Desk", 3), "Desk03");
    EXPECT_EQ(UIUtil::GetObjName("Desk", 42), "Desk42");
    // The number is padded to two digits, and one that needs three is left off, leaving the bare
    // name.
    EXPECT_EQ(UIUtil::GetObjName("Desk", 100), "Desk");
}

TEST_F(UiFormatTest, AttributeLevelsAndTheirNames) {
    // A level is ten points, held at 5 from above: 59 / 10 = 5, and 250 also gives 5. There is no
    // lower limit, and the division cuts towards zero, so -15 gives -1.
    for (auto [value, level] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {10, 1}, {59, 5}, {60, 5}, {250, 5}, {-15, -1}}) {
        EXPECT_EQ(UIUtil::GetCharmLevel(value), level) << value;
        EXPECT_EQ(UIUtil::GetStrengthLevel(value), level) << value;
    }
    EXPECT_EQ(UIUtil::GetCharmString(35), Text("ui.charm.3"));
    EXPECT_EQ(UIUtil::GetStrengthString(99), Text("ui.strength.5"));
    EXPECT_EQ(UIUtil::GetMoodString(2), Text("ui.mood.2"));
    EXPECT_EQ(UIUtil::GetSeasonString(3), Text("ui.season.3"));
    EXPECT_EQ(UIUtil::GetGenderString(1), Text("ui.gender.female"));
    EXPECT_EQ(UIUtil::GetGenderString(0), Text("ui.gender.male"));
    // An unknown gender reads as male, while a room or title index past its table gives an empty
    // text.
    EXPECT_EQ(UIUtil::GetGenderString(7), Text("ui.gender.male"));
    EXPECT_EQ(UIUtil::GetRoomName(0), Text("ui.room.0"));
    EXPECT_EQ(UIUtil::GetRoomName(4), Text("ui.room.4"));
    EXPECT_EQ(UIUtil::GetRoomName(5), "");
    EXPECT_EQ(UIUtil::GetRoomName(-1), "");
    EXPECT_FALSE(UIUtil::GetTitleString(2).empty());
    EXPECT_EQ(UIUtil::GetTitleString(3), "");
    // Every localised name has its text in the table.
    for (int level = 0; level <= 5; ++level) EXPECT_TRUE(texts.HasKey("ui.charm." + std::to_string(level)));
    for (int level = 0; level <= 3; ++level) EXPECT_TRUE(texts.HasKey("ui.mood." + std::to_string(level)));
}

TEST_F(UiFormatTest, WeatherTextsDrawTheirVariants) {
    EXPECT_EQ(UIUtil::GetWeatherString(1), "Rainy");
    EXPECT_EQ(UIUtil::GetWeatherString(2), "Snowy");
    EXPECT_EQ(UIUtil::GetWeatherString(3), "Sunny");
    // An unknown weather number falls back to the sunny text.
    EXPECT_EQ(UIUtil::GetWeatherString(9), "Sunny");
    // A draw of at least 70 passes the 30 in 100 chance; then a draw of at least 50 picks
    // the first variant.
    engine::Random::Shared().ScriptInts({70, 50});
    EXPECT_EQ(UIUtil::GetWeatherString(0), "Cloudy");
    // 99 passes the chance, and 49 is just under the 50 that the first variant needs, so the
    // second is picked.
    engine::Random::Shared().ScriptInts({99, 49});
    EXPECT_EQ(UIUtil::GetWeatherString(0), "Windy");
    // One draw is enough here: 69 fails the chance, and no variant is drawn after it.
    engine::Random::Shared().ScriptInts({69});
    EXPECT_EQ(UIUtil::GetWeatherString(0), "Sunny");
}

TEST_F(UiFormatTest, ColoursOfMoodsRarityAttributesAndQuality) {
    EXPECT_EQ(UIUtil::GetMoodColor(0), (engine::Color{0.227f, 0.227f, 0.227f, 1}));
    EXPECT_EQ(UIUtil::GetMoodColor(3), (engine::Color{0.557f, 0.145f, 0.619f, 1}));
    // Moods run from 0 to 3; an index on either side gives the same neutral grey.
    EXPECT_EQ(UIUtil::GetMoodColor(4), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(UIUtil::GetMoodColor(-1), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(UIUtil::GetRarenessColor(1), engine::Color::Rgb255(178, 178, 178));
    EXPECT_EQ(UIUtil::GetRarenessColor(5), engine::Color::Rgb255(209, 97, 75));
    // Rarity starts at 1, so 0 is already outside the table and gets white, as 6 does past the
    // top.
    EXPECT_EQ(UIUtil::GetRarenessColor(0), engine::Color::White());
    EXPECT_EQ(UIUtil::GetRarenessColor(6), engine::Color::White());
    // A level outside 0 to 5 takes the colour text of level 0.
    EXPECT_EQ(UIUtil::GetAttributeLevelColor(6), UIUtil::GetAttributeLevelColor(0));
    EXPECT_EQ(UIUtil::GetAttributeLevelColor(-1), UIUtil::GetAttributeLevelColor(0));
    EXPECT_NE(UIUtil::GetAttributeLevelColor(5), UIUtil::GetAttributeLevelColor(0));
    EXPECT_EQ(UIUtil::GetPeopleQuailityColor(2), UIUtil::GetPeopleQuailityColor(3));
    EXPECT_NE(UIUtil::GetPeopleQuailityColor(1), UIUtil::GetPeopleQuailityColor(2));
    EXPECT_EQ(UIUtil::GetPeopleQuailityColor(0), UIUtil::GetPeopleQuailityColor(9));
}

// Every colour text the screens put before a label is one tag the label kit reads as a
// colour, so none of it is printed; attribute level 0 uses a balance table's colour text.
TEST_F(UiFormatTest, AttributeAndQualityColourTextsAreColourTagsTheLabelsRead) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::vector<Case> cases;
    for (int level = 0; level <= 5; ++level)
        cases.push_back({"attribute level", UIUtil::GetAttributeLevelColor(level)});
    for (int quality = 0; quality <= 3; ++quality)
        cases.push_back({"people quality", UIUtil::GetPeopleQuailityColor(quality)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        engine::Color colour;
        size_t length = 0;
        // An empty text has no tag to parse, so the test stops here instead of reporting the
        // checks that follow from it.
        ASSERT_FALSE(c.text.empty());
        EXPECT_TRUE(engine::ParseColorTag(c.text, 0, colour, length));
        // The parsed length must cover the whole text; a shorter one would mean characters left
        // over after the tag, and the label would print them.
        EXPECT_EQ(length, c.text.size());
        EXPECT_EQ(engine::StripColorTags(c.text + "7"), "7");
    }
    const auto& tables = config::BalanceTables::QualityMarkup;
    // The text is searched for anywhere in the table, so the check does not depend on which row
    // level 0 uses.
    EXPECT_NE(std::find(tables.begin(), tables.end(), UIUtil::GetAttributeLevelColor(0)), tables.end());
}

TEST_F(UiFormatTest, SpriteNamesOfRewardsMoodsAndReviewers) {
    EXPECT_EQ(UIUtil::GetRewardSpriteName(2, true), "");
    // Types 1 and 3 share their sprites for both values of the flag, and so do 1001 and 1002
    // below; type 11 has none.
    EXPECT_EQ(UIUtil::GetRewardSpriteName(3, false), UIUtil::GetRewardSpriteName(1, false));
    EXPECT_EQ(UIUtil::GetRewardSpriteName(3, true), UIUtil::GetRewardSpriteName(1, true));
    EXPECT_NE(UIUtil::GetRewardSpriteName(0, true), UIUtil::GetRewardSpriteName(0, false));
    EXPECT_EQ(UIUtil::GetRewardSpriteName(4, true), UIUtil::GetRewardSpriteName(4, false));
    EXPECT_EQ(UIUtil::GetRewardSpriteName(1001, false), UIUtil::GetRewardSpriteName(1002, false));
    EXPECT_EQ(UIUtil::GetRewardSpriteName(11, false), "");
    EXPECT_EQ(UIUtil::GetMoodIconName(4), "");
    EXPECT_FALSE(UIUtil::GetMoodIconName(0).empty());
    // An index above 100 belongs to the b set and loses 100, so 105 becomes b05. The limit itself
    // stays in the a set, so 100 is a100.
    EXPECT_EQ(UIUtil::GetReviewPassengerSpriteName(105, true), "review_b05_good");
    EXPECT_EQ(UIUtil::GetReviewPassengerSpriteName(100, false), "review_a100_bad");
    EXPECT_EQ(UIUtil::GetReviewPassengerSpriteName(7, false), "review_a07_bad");
    // The index is random, so many draws are checked against the two allowed ranges, 1 to 40 and
    // 101 to 140, instead of one draw against a fixed number.
    for (int i = 0; i < 200; ++i) {
        const int idx = UIUtil::GetReviewPassengerIdx();
        EXPECT_TRUE((idx >= 1 && idx <= 40) || (idx >= 101 && idx <= 140)) << idx;
    }
}

TEST_F(UiFormatTest, OutsideTextCannotRecolourALabel) {
    const std::string hostile = "Mail [ff0000]red[-] done";
    const std::string escaped = UIUtil::EscapeMarkup(hostile);
    const engine::ParsedText parsed = engine::ParseMarkup(escaped, true);
    EXPECT_TRUE(parsed.changes.empty());
    // The unescaped text yields two changes, one for the colour tag and one for the closing tag,
    // which shows that the parser would have acted on it.
    EXPECT_EQ(engine::ParseMarkup(hostile, true).changes.size(), 2u);
    // What shows is the text as typed (the inserted marks have no width).
    std::string shown = parsed.plain;
    // One inserted mark is three bytes long, hence the 3; the search repeats until none is left.
    for (size_t at; (at = shown.find("\xE2\x80\x8B")) != std::string::npos;) shown.erase(at, 3);
    EXPECT_EQ(shown, hostile);
    EXPECT_EQ(UIUtil::EscapeMarkup("plain"), "plain");
}

}  // namespace
}  // namespace ui_test
