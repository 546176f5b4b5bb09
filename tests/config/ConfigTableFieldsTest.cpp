// The configuration tables' one field reader: a value of the wrong kind reads as its
// fallback, the rest of the row and table still read, and one warning names the table,
// the row (and its id) and the field.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTables.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/configjson/ConfigJsonLoader.h"

namespace {

using namespace config;

class ConfigTableFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderr(false); }
    // Runs even when a failed ASSERT leaves a test early, so neither the variant flag nor the
    // fixture tables reach the next test.
    void TearDown() override {
        services::ConfigJsonLoader::SetVariantFlag(0);
        engine::Resources::ClearOverrides();
    }
    // The field lines of the fixture tables (not the loader's per-table count of absent lists).
    static std::vector<std::string> Warnings(const engine::LogCapture& log) {
        std::vector<std::string> lines;
        // Only lines starting with "t/" are kept, so a new test has to name its tables that way or
        // its warnings go uncounted.
        for (const std::string& line : log.Lines())
            if (line.starts_with("t/") && line.find("no list under") == std::string::npos) lines.push_back(line);
        return lines;
    }
};

TEST_F(ConfigTableFieldsTest, ABadFieldIsLoggedWithTableRowAndFieldAndReadsAsItsFallback) {
    engine::Resources::SetText("t/routes", R"([
        {"id": 20001, "distance": 300},
        {"id": 20002, "distance": "far", "ticketPrice": 40, "desc": "route.desc"}])");
    std::vector<RouteConfig> routes;
    // Has to exist before the load, because the warnings checked below are written during it.
    engine::LogCapture log;
    ASSERT_TRUE(ConfigTables::LoadRoutes(routes, "t/routes"));
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].distance, 300);
    EXPECT_EQ(routes[1].distance, 0);
    EXPECT_EQ(routes[1].ticketPrice, 40);  // the rest of the row still reads
    EXPECT_EQ(routes[1].desc, "route.desc");
    const std::vector<std::string> lines = Warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    // Rows are counted from 0, so the second row is row 1; the id makes it easy to find in the
    // table.
    EXPECT_EQ(lines[0], R"(t/routes: row 1 (id 20002), field 'distance': "far" is not a number; read as 0)");
}

TEST_F(ConfigTableFieldsTest, EachKindOfFieldNamesItsProblem) {
    // The text in problem is matched against the end of the line, and the part up to the row
    // number is checked separately.
    struct Case {
        const char* row;         // one route row
        const char* problem;     // the end of the warning line; empty: no warning
    };
    // 5000000000 exceeds the 32-bit maximum of 2147483647 and is clamped, not zeroed. List
    // elements are counted from 0, so "x" is at 1. The text "7x" is rejected as a whole instead of
    // reading as 7, and since the id itself is bad, the warning names id 0.
    const std::vector<Case> cases = {
        {R"({"id": 1, "gate": true})", "field 'gate': true is not a number; read as 0"},
        {R"({"id": 1, "gate": {"a": 1}})", R"(field 'gate': {"a":1} is not a number; read as 0)"},
        {R"({"id": 1, "gate": 5000000000})",
         "field 'gate': 5000000000 does not fit in 32 bits; read as the nearest limit"},
        {R"({"id": 1, "desc": [1]})", "field 'desc': [1] is not a text; read as empty"},
        {R"({"id": 1, "enabled": "on"})", "field 'enabled': \"on\" is not a number; read as 0"},
        {R"({"id": 1, "flightPrices": 5})", "field 'flightPrices': 5 is not a list; read as empty"},
        {R"({"id": 1, "flightPrices": [1, "x", 3]})",
         R"(field 'flightPrices': [1,"x",3] has an element (at 1) that is not a 32-bit number; it reads as 0)"},
        {R"({"id": "7x", "gate": 2})", R"((id 0), field 'id': "7x" is not a number; read as 0)"},
        // Lenient readings of good values stay silent.
        {R"({"id": 1, "gate": "3", "distance": 4.9, "desc": 12, "enabled": null, "flightPrices": ["2"]})", ""},
        {R"({"id": 1, "flightPrefix": "", "takeOffHours": []})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case registers its single row under the same name, replacing the one before.
        engine::Resources::SetText("t/routes", std::string("[") + c.row + "]");
        std::vector<RouteConfig> routes;
        // Created anew in each pass, so the lines of earlier cases are not counted again.
        engine::LogCapture log;
        // A bad field does not make the load fail; the warning is the only sign of it.
        ASSERT_TRUE(ConfigTables::LoadRoutes(routes, "t/routes"));
        ASSERT_EQ(routes.size(), 1u);
        const std::vector<std::string> lines = Warnings(log);
        // Converted to a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(c.problem).empty()) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        // An ASSERT, since lines[0] is read next. A wrong count ends the whole test, and later
        // cases do not run.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("t/routes: row 0")) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(c.problem)) << lines[0];
    }
}

TEST_F(ConfigTableFieldsTest, FlagsTextListsAndFloatsOfOtherTables) {
    // 1e40 is beyond the largest float, about 3.4e38, and reads as 0, unlike a too large integer,
    // which is clamped. The text "yes" sets the flag without a warning, as the expected list below
    // shows.
    engine::Resources::SetText("t/objects", R"([{"id": 10001, "placedAtStart": [true], "serviceSeconds": 1e40},
                                                {"id": 10002, "placedAtStart": "yes", "serviceSeconds": "1.5"}])");
    engine::Resources::SetText("t/cities", R"([{"id": 3, "textsA": ["a", null], "spot2X": "left"}])");
    // An object is read as a list of its values in order: 1 stays and "two" becomes 0.
    engine::Resources::SetText("t/people", R"([{"id": 9, "skills": {"first": 1, "second": "two"}}])");
    engine::Resources::SetText("t/guides", R"([{"guide": 1, "step": "first"}])");
    // One capture spans all four loads, so the expected warnings follow the order of the loads.
    engine::LogCapture log;

    std::vector<ObjectConfig> objects;
    ASSERT_TRUE(ConfigTables::LoadObjects(objects, "t/objects"));
    EXPECT_TRUE(objects[0].placedAtStart);  // a list reads as a set flag, as before
    EXPECT_FLOAT_EQ(objects[0].serviceSeconds, 0.0f);
    EXPECT_TRUE(objects[1].placedAtStart);
    EXPECT_FLOAT_EQ(objects[1].serviceSeconds, 1.5f);
    std::vector<CityConfig> cities;
    ASSERT_TRUE(ConfigTables::LoadCities(cities, "t/cities"));
    EXPECT_EQ(cities[0].textsA, (std::vector<std::string>{"a", ""}));
    // Only x falls back to 0; the spot keeps its default y of 1.
    EXPECT_EQ(cities[0].spotPositions[1], engine::Vec3(0, 1, 0));
    std::vector<PeopleConfig> people;
    ASSERT_TRUE(ConfigTables::LoadPeople(people, "t/people"));
    EXPECT_EQ(people[0].skills, (std::vector<int32_t>{1, 0}));
    std::vector<GuideDetailConf> steps;
    ASSERT_TRUE(ConfigTables::LoadGuideDetails(steps, "t/guides"));
    EXPECT_EQ(steps[0].guideGid, 1);
    EXPECT_EQ(steps[0].step, 0);

    // The whole list is compared, so an extra, lost or reordered warning fails as well. Within the
    // city row, textsA is reported before spot2X.
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{
                                 "t/objects: row 0 (id 10001), field 'placedAtStart': [true] is not a flag; read as true",
                                 "t/objects: row 0 (id 10001), field 'serviceSeconds': 1e+40 is too large; read as 0",
                                 "t/cities: row 0 (id 3), field 'textsA': [\"a\",null] has an element (at 1) that is "
                                 "not a text; it reads as empty",
                                 "t/cities: row 0 (id 3), field 'spot2X': \"left\" is not a number; read as 0",
                                 "t/people: row 0 (id 9), field 'skills': {\"first\":1,\"second\":\"two\"} has an "
                                 "element (at 1) that is not a 32-bit number; it reads as 0",
                                 // A table without ids names the row alone.
                                 "t/guides: row 0, field 'step': \"first\" is not a number; read as 0",
                             }));
}

TEST_F(ConfigTableFieldsTest, TheVariantColumnIsTheFieldNamed) {
    engine::Resources::SetText("t/routes", R"([{"id": 5, "cityId": 1, "cityIdVariant": "b", "enabledVariant": 1}])");
    // Must be set before the load, as it selects the columns to read. TearDown sets it back to 0.
    services::ConfigJsonLoader::SetVariantFlag(1);
    std::vector<RouteConfig> routes;
    engine::LogCapture log;
    ASSERT_TRUE(ConfigTables::LoadRoutes(routes, "t/routes"));
    // The bad variant value reads as 0; it does not fall back to the good 1 in the plain cityId
    // column.
    EXPECT_EQ(routes[0].cityId, 0);
    EXPECT_TRUE(routes[0].open);
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{
                                 R"(t/routes: row 0 (id 5), field 'cityIdVariant': "b" is not a number; read as 0)"}));
}

TEST_F(ConfigTableFieldsTest, ManyBadFieldsAreListedUpToACapAndTheRestCounted) {
    std::string rows = "[";
    // Builds 25 rows with one bad level each, with a comma before all but the first.
    for (int i = 0; i < 25; ++i) rows += std::string(i ? "," : "") + R"({"id": 1, "level": "x"})";
    engine::Resources::SetText("t/unlocks", rows + "]");
    std::vector<UnlockConfig> unlocks;
    engine::LogCapture log;
    ASSERT_TRUE(ConfigTables::LoadUnlocks(unlocks, "t/unlocks"));
    // The cap limits the warnings, not the rows: all 25 are loaded.
    EXPECT_EQ(unlocks.size(), 25u);
    const std::vector<std::string> lines = Warnings(log);
    // Twenty warnings are listed and one line counts the remaining 25 - 20 = 5, which makes 21.
    // Index 19 is therefore the last one listed, for row 19.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_TRUE(lines[19].starts_with("t/unlocks: row 19 (id 1), field 'level'")) << lines[19];
    EXPECT_EQ(lines[20], "t/unlocks: 5 more bad field(s) not listed");
}

}  // namespace
