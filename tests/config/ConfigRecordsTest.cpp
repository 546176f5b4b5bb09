/*
 * Runs the config records and table loaders on small hand-made inputs: JSON texts registered under
 * "t/..." names, records filled field by field, and databases built from a bundle. One fixture
 * installs a localization, a database and a fake company as shared objects before a test and
 * removes them afterwards, so the code under test finds them without being handed them. Several
 * tests change the company, a record or the variant flag between two identical calls to show what
 * the result depends on, so the order of statements inside a test matters.
 */
#include <gtest/gtest.h>

#include "config/AttributeText.h"
#include "config/BalanceTables.h"
#include "config/CompanyQueries.h"
#include "config/ConfigDatabase.h"
#include "config/ConfigTables.h"
#include "config/SharedRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/configjson/ConfigJsonLoader.h"
#include "services/localization/Localization.h"

namespace {

using namespace config;

// A company with one owned route, for the rules that ask about the player.
class FakeCompany : public CompanyQueries {
public:
    // The daily task test relies on this default: 3 lies inside its range of 3 to 3, and 4 does
    // not.
    int32_t level = 3;
    std::vector<int32_t> researched;
    std::optional<OwnedRouteFacts> route;
    int32_t progress = 0;

    int32_t CompanyLevel() const override { return level; }
    bool IsFoodResearched(int32_t id) const override {
        return std::find(researched.begin(), researched.end(), id) != researched.end();
    }
    // Only the task with id 2 ever shows progress, so a sorting test can move one of two tasks
    // past its target and leave the other at 0.
    int32_t MainTaskProgress(const MainTaskConfig& task) const override { return task.id == 2 ? progress : 0; }
    // An empty result stands for a route the company does not own. It comes back both when no
    // route is set and when the one set has another configId.
    std::optional<OwnedRouteFacts> FindOwnedRoute(int32_t type) const override {
        return route && route->configId == type ? route : std::nullopt;
    }
};

class ConfigRecordsTest : public ::testing::Test {
protected:
    // The setters receive the addresses of fixture members, so these must stay alive until
    // TearDown clears the pointers. GoogleTest builds a new fixture object for each test, so
    // changes to the company or the texts do not carry over.
    void SetUp() override {
        engine::Log::SetStderr(false);
        services::Localization::SetShared(&texts_);
        ConfigDatabase::SetShared(&db_);
        CompanyQueries::SetCurrent(&company_);
        Text("attr.3", "Capacity");
        Text("attr.2", "Service time");
        Text("attr.10", "Income");
    }
    // The pointers are cleared while the members still exist. The variant flag and the resource
    // overrides live outside the fixture and would otherwise leak into the next test.
    void TearDown() override {
        CompanyQueries::SetCurrent(nullptr);
        ConfigDatabase::SetShared(nullptr);
        services::Localization::SetShared(nullptr);
        services::ConfigJsonLoader::SetVariantFlag(0);
        engine::Resources::ClearOverrides();
    }
    // Fills text2, which goes with the Lang2 that texts_ is constructed with; change both
    // together. A second call with the same key replaces the text, as the description test does
    // with "d".
    void Text(const std::string& key, const std::string& value) { texts_.MutableEntries()[key].text2 = value; }

    services::Localization texts_{services::LanguageIds::Lang2};
    ConfigDatabase db_;
    FakeCompany company_;
};

TEST_F(ConfigRecordsTest, TableLoadsBuildVectorsFlagsAndFixedFields) {
    // City 4 is closed by the plain column and open by the variant one. City 5 is the reverse: it
    // has no variant column, and its plain flag is 7 rather than 1.
    engine::Resources::SetText("t/cities", R"([{"id": 4, "enabled": 0, "enabledVariant": 1},
                                               {"id": 5, "spot2X": 3, "spot2Z": -2, "enabled": 7}])");
    // The second row holds nothing but an id, so it shows the defaults.
    engine::Resources::SetText("t/levels", R"([{"id": 1, "objectId": 10001, "requiredLevel": 12, "x": 1, "y": 2,
                                               "rotationY": 90, "valueC": 4.9, "value": "2.5"}, {"id": 2}])");
    engine::Resources::SetText("t/unlocks", R"([{"id": 4, "count": 9, "level": "3"}])");
    engine::Resources::SetText("t/people", R"([{"id": 1}, {"id": 2, "skills": [3, 1, 2]}, {"id": 3, "skills": 5}])");
    engine::Resources::SetText("t/reviews", R"([{"good": 0}, {"good": -1}, {"good": 1}, {"good": 7}])");

    std::vector<CityConfig> cities;
    ASSERT_TRUE(ConfigTables::LoadCities(cities, "t/cities"));
    ASSERT_EQ(cities.size(), 2u);
    // A city has four spots even when its row gives no coordinates, each at (0, 1, 0). The column
    // names count from 1, so spot2X and spot2Z fill index 1, and y keeps its 1.
    ASSERT_EQ(cities[0].spotPositions.size(), 4u);
    for (const auto& p : cities[0].spotPositions) EXPECT_EQ(p, engine::Vec3(0, 1, 0));
    EXPECT_EQ(cities[1].spotPositions[1], engine::Vec3(3, 1, -2));
    EXPECT_FALSE(cities[0].open);
    EXPECT_TRUE(cities[1].open);
    services::ConfigJsonLoader::SetVariantFlag(1);
    // Loading into a filled vector replaces its rows: if they were appended, cities[0] would still
    // be the closed city from the first load.
    ASSERT_TRUE(ConfigTables::LoadCities(cities, "t/cities"));
    EXPECT_TRUE(cities[0].open);  // only the variant column counts now
    EXPECT_FALSE(cities[1].open);
    services::ConfigJsonLoader::SetVariantFlag(0);

    std::vector<ObjectLevelConfig> rows;
    ASSERT_TRUE(ConfigTables::LoadObjectLevels(rows, "t/levels"));
    EXPECT_FLOAT_EQ(rows[0].unlockLevel, 12.0f);
    EXPECT_EQ(rows[0].position, engine::Vec3(1, 2, 0));
    EXPECT_EQ(rows[0].rotation, engine::Vec3(0, 90, 0));
    // A fraction is cut off for an integer field, 4.9 to 4, while the text "2.5" is parsed in full
    // for a float field.
    EXPECT_EQ(rows[0].attr3Value, 4);
    EXPECT_FLOAT_EQ(rows[0].attr1Value, 2.5f);
    EXPECT_EQ(rows[1].position, engine::Vec3(0, 0, 0));

    std::vector<UnlockConfig> unlocks;
    ASSERT_TRUE(ConfigTables::LoadUnlocks(unlocks, "t/unlocks"));
    // The row's "count" of 9 does not reach the record, whose count stays 0. The level arrives as
    // the text "3" and still reads as 3.
    EXPECT_EQ(unlocks[0].count, 0);
    EXPECT_EQ(unlocks[0].level, 3);

    std::vector<PeopleConfig> people;
    ASSERT_TRUE(ConfigTables::LoadPeople(people, "t/people"));
    // An absent list and a value that is no list both give an empty one. A real list keeps its
    // order and is not sorted.
    EXPECT_TRUE(people[0].skills.empty());
    EXPECT_EQ(people[1].skills, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(people[2].skills.empty());

    std::vector<ReviewConfig> reviews;
    ASSERT_TRUE(ConfigTables::LoadReviews(reviews, "t/reviews"));
    // This flag is set by values above zero, not by any nonzero value: -1 reads as false and 7 as
    // true.
    EXPECT_FALSE(reviews[0].bGood);
    EXPECT_FALSE(reviews[1].bGood);
    EXPECT_TRUE(reviews[2].bGood);
    EXPECT_TRUE(reviews[3].bGood);
}

TEST_F(ConfigRecordsTest, IndexOperationsGiveMinusOnePastTheEnd) {
    RouteConfig route;
    route.flightPrices = {100, 200, 300, 400, 500};
    route.flightUnlockLevels = {1, 2};
    // Five prices make 0 to 4 the valid indexes; a negative index gives -1 just like one past the
    // end. The unlock levels are bounded by their own length of two, so index 2 already fails
    // there.
    EXPECT_EQ(route.GetFlightPrice(4), 500);
    EXPECT_EQ(route.GetFlightPrice(5), -1);
    EXPECT_EQ(route.GetFlightPrice(-1), -1);
    EXPECT_EQ(route.GetFlightUnlockLevel(1), 2);
    EXPECT_EQ(route.GetFlightUnlockLevel(2), -1);

    CompanyLevelConfig level;
    // Without a requirement of kind 6 the answer is 999999999, not the -1 of the lookups above.
    EXPECT_EQ(level.GetKind6Target(), 999999999);
    // Kinds and targets are parallel lists. The first 6 sits at index 1 and so selects 5000; the
    // second one, with 9000, is ignored.
    level.requirementKinds = {1, 6, 6};
    level.requirementTargets = {3, 5000, 9000};
    EXPECT_EQ(level.GetKind6Target(), 5000);
    EXPECT_EQ(CityConfig::GetClimateName(0), "");
}

TEST_F(ConfigRecordsTest, LevelRowsNameTheirIconsAndCapacities) {
    // Sets just the object id and the level, so the icon name is shown to depend on these two and
    // the record's defaults.
    auto icon = [](int objectId, int level) {
        ObjectLevelConfig row;
        row.objectId = objectId;
        row.level = level;
        return row.GetIconName();
    };
    // Object 10016 borrows the icon of 10011 and ignores the level, whereas 12001 puts its level
    // into the name.
    EXPECT_EQ(icon(10016, 3), "icon_obj_10011");
    EXPECT_EQ(icon(12001, 4), "icon_lv_12001_4");
    EXPECT_EQ(icon(11006, 3), icon(11006, 1));
    EXPECT_NE(icon(11006, 2), icon(11006, 1));
    EXPECT_EQ(icon(19001, 1), icon(19001, 5));
    EXPECT_EQ(icon(10002, 2), "icon_obj_10002");

    ObjectLevelConfig row;
    // The slots are searched in order for a kind. Slot 1 is kind 4, so the capacity (kind 3) comes
    // from slot 2, cut from 12.7 to 12, and the 99 in slot 3 is never reached.
    row.attr1Kind = 4, row.attr1Value = 7.9f;
    row.attr2Kind = 3, row.attr2Value = 12.7f;
    row.attr3Kind = 3, row.attr3Value = 99;
    EXPECT_EQ(row.GetCapacity(), 12);
    EXPECT_EQ(row.GetKind4Value(), 7);
    row.descKey = "d";
    // Slot 1 is skipped because its kind is 4, so {0} takes slot 2, here with its fraction kept.
    Text("d", "{0} seats");
    EXPECT_EQ(row.GetDescription(), "12.7 seats");
    // With kind 9 instead of 4, slot 1 does count: it becomes {0} and pushes 12.7 to {1}.
    row.attr1Kind = 9, row.attr1Value = 2;
    Text("d", "{0} and {1}");
    EXPECT_EQ(row.GetDescription(), "2 and 12.7");
}

TEST_F(ConfigRecordsTest, WeatherAndSeasonTables) {
    EXPECT_EQ(WeatherTable::GetWeatherPenalty(47), 21);
    EXPECT_EQ(WeatherTable::GetWeatherPenalty(6), 0);
    EXPECT_EQ(WeatherTable::GetWeatherPenalty(12), 6);
    EXPECT_EQ(WeatherTable::GetWeatherPenalty(24), 12);
    // Ids 0 and 59 land in category 1 together with 1, 3 and 4.
    struct { int id, category; } categories[] = {{1, 1}, {3, 1}, {4, 1}, {2, 2}, {6, 2}, {13, 3},
                                                 {22, 4}, {37, 6}, {47, 5}, {59, 1}, {0, 1}};
    for (auto c : categories) EXPECT_EQ(WeatherTable::GetWeatherCategory(c.id), c.category) << c.id;
    // December stays in index 3 with September and does not join January in index 0.
    struct { int month, season; } seasons[] = {{1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {12, 3}};
    for (auto s : seasons) EXPECT_EQ(WeatherTable::SeasonIndexOfMonth(s.month), s.season) << s.month;
    // The order of the list is checked too, and it is not sorted: 47 comes before 37.
    EXPECT_EQ(WeatherTable::GetSeasonWeathers(3, 2), (std::vector<int>{1, 2, 3, 5, 13, 14, 22, 24, 47, 37}));
    EXPECT_TRUE(WeatherTable::GetSeasonWeathers(4, 0).empty());
    // The second argument decides whether weather 47 is replaced: 4 turns it into 12, 5 leaves it.
    // Weather 13 stays even at 1, so the weather itself matters as well.
    EXPECT_EQ(WeatherTable::MildWeatherFor(47, 4), 12);
    EXPECT_EQ(WeatherTable::MildWeatherFor(47, 5), 47);
    EXPECT_EQ(WeatherTable::MildWeatherFor(13, 1), 13);
    EXPECT_EQ(WeatherTable::GetWeatherIcon(24), "icon_weather_4");
}

TEST_F(ConfigRecordsTest, AttributeLinesWithAndWithoutANextLevel) {
    ObjectLevelConfig current, next;
    current.attr1Kind = 3, current.attr1Value = 4;
    next.attr1Kind = 3, next.attr1Value = 6;
    // With two rows the line shows the current value and then the difference in bold, 6 - 4 = +2.
    // Without a next row the value itself is bold, and without a current row counting starts at 0.
    EXPECT_EQ(AttributeText::GetAttributeLine(&current, &next, std::nullopt, 1), "4[b]+2 Capacity[/b]");
    EXPECT_EQ(AttributeText::GetAttributeLine(&current, nullptr, std::nullopt, 1), "[b]4 Capacity[/b]");
    EXPECT_EQ(AttributeText::GetAttributeLine(nullptr, &next, std::nullopt, 1), "0[b]+6 Capacity[/b]");
    EXPECT_EQ(AttributeText::GetAttributeLine(nullptr, nullptr, std::nullopt, 1), "");
    EXPECT_EQ(AttributeText::GetAttributeLine(&current, &next, std::nullopt, 7), "");
    // A value that falls with the level (as an airplane's risk does) shows its loss with
    // one sign; no change shows +0.
    EXPECT_EQ(AttributeText::GetAttributeLine(&next, &current, std::nullopt, 1), "6[b]-2 Capacity[/b]");
    EXPECT_EQ(AttributeText::GetAttributeLine(&current, &current, std::nullopt, 1), "4[b]+0 Capacity[/b]");

    ObjectLevelConfig service;
    service.attr2Kind = 2, service.attr2Value = 0.5f;
    // The optional value takes the place of the row's own, so 2.5 is shown and not 0.5.
    EXPECT_EQ(AttributeText::GetAttributeLine(&service, nullptr, 2.5f, 2), "[b]2.5 Service time[/b]");

    // Kind 9 has no name and therefore no line, with or without a next row, although descriptions
    // do use its value.
    ObjectLevelConfig nine;
    nine.attr1Kind = 9, nine.attr1Value = 3;
    EXPECT_EQ(AttributeText::GetAttributeLine(&nine, nullptr, std::nullopt, 1), "");
    EXPECT_EQ(AttributeText::GetAttributeLine(&nine, &nine, std::nullopt, 1), "");
    EXPECT_EQ(AttributeText::GetAttributeName(9), "");

    ObjectLevelConfig income;
    // Kind 10 carries a plus sign even when there is no next row to compare with.
    income.attr1Kind = 10, income.attr1Value = 20;
    EXPECT_EQ(AttributeText::GetAttributeLine(&income, nullptr, std::nullopt, 1), "[b]+20 Income[/b]");
}

TEST_F(ConfigRecordsTest, MailOrderTitlesAndDailyFinance) {
    MailMessage older, newer, read;
    older.sentAt = engine::DateTime(2026, 1, 1);
    newer.sentAt = engine::DateTime(2026, 2, 1);
    read.sentAt = engine::DateTime(2027, 1, 1);
    read.read = true;
    // A negative result sorts the first argument earlier. Newer mail precedes older, but read mail
    // goes after unread even when its date is the latest, here 2027.
    EXPECT_LT(MailMessage::CompareForList(newer, older), 0);
    EXPECT_GT(MailMessage::CompareForList(read, older), 0);
    EXPECT_EQ(MailMessage::CompareForList(older, older), 0);

    std::map<int32_t, std::string> titles = {{0, "zero"}, {3, "three"}};
    // Key 5 is absent, so the third argument serves as the fallback key and gives "three". Key 0
    // exists and is used directly.
    EXPECT_EQ(MailMessage::PickText(titles, 5, 3), "three");
    EXPECT_EQ(MailMessage::PickText(titles, 0, 3), "zero");
    EXPECT_EQ(MailMessage::PickText({{3, "only"}}, 3, 3), "");  // one entry: only index 0 counts
    EXPECT_EQ(MailMessage::PickText({}, 2, 2), "");

    DailyFinanceEntry day;
    day.BookIncome(CoinIncomeReason::Ticket, 100);
    day.BookIncome(CoinIncomeReason::Lottery, 50);
    day.BookSpending(CoinSpendReason::Fuel, 30);
    day.BookSpending(CoinSpendReason::DebtRepayment, 500);
    // 100 + 50 - 30 = 120: the debt repayment of 500 is left out of the profit. The passenger
    // count rises by one per ticket booking, whatever the amount.
    EXPECT_EQ(day.GetProfit(), 120);
    EXPECT_EQ(day.passengers, 1);
    EXPECT_EQ(day.otherIncome, 50);
    day.month = 12;
    // This numbering differs from WeatherTable::SeasonIndexOfMonth, which gives 3 for December.
    EXPECT_EQ(day.GetSeason(), 5);
}

TEST_F(ConfigRecordsTest, RouteSkillBonusTakesTheLastApplyingSkill) {
    auto bundle = std::make_unique<PBConf>();
    SkillConfig always, byLevel, offRoute, otherKind;
    // The ids stay unset: the numbers in the pilot's skill list refer to these types.
    always.type = 1, always.level = 1, always.effectKind = 1, always.routeBound = true, always.value = 5;
    byLevel.type = 2, byLevel.level = 1, byLevel.effectKind = 1, byLevel.routeBound = true, byLevel.value = 9;
    byLevel.conditionKind = 4, byLevel.conditionValues = {3, 8};
    offRoute.type = 3, offRoute.level = 1, offRoute.effectKind = 1, offRoute.value = 50;  // not route-bound
    otherKind.type = 4, otherKind.level = 1, otherKind.effectKind = 4, otherKind.routeBound = true;
    bundle->skills = {always, byLevel, offRoute, otherKind};
    // Build takes over the bundle, so it must be complete by now. SetUp has already made db_ the
    // shared database the lookups use.
    db_.Build(std::move(bundle));

    PeopleConfig pilot;
    // Skills 2 and 1 both apply. Skill 3 is not bound to routes and skill 4 has another effect
    // kind, so neither can override them, although they come later.
    pilot.skills = {2, 1, 3, 4};
    company_.route = OwnedRouteFacts{20001, 5, 1, 1, {}};
    EXPECT_FLOAT_EQ(pilot.GetRouteSkillBonus(1, 20001), 5);  // the later of the two, not the sum
    pilot.skills = {1, 2};
    EXPECT_FLOAT_EQ(pilot.GetRouteSkillBonus(1, 20001), 9);  // level 5 is at least 3
    // Level 2 is below the required 3, so the skill with 9 drops out and the earlier one with 5
    // counts again.
    company_.route->level = 2;
    EXPECT_FLOAT_EQ(pilot.GetRouteSkillBonus(1, 20001), 5);
    EXPECT_FLOAT_EQ(pilot.GetRouteSkillBonus(1, 20099), 5);  // no such route: only unconditional skills
}

TEST_F(ConfigRecordsTest, StoryLinesFoodsAndTasksAskTheCompanyAndTheTables) {
    auto bundle = std::make_unique<PBConf>();
    CityConfig city;
    city.id = 3;
    bundle->allCities = {city};
    RouteConfig route;
    route.id = 20003, route.cityId = 3;
    bundle->allRoutes = {route};
    db_.Build(std::move(bundle));
    Text("city.name.3", "Paris");
    Text("line", "[{0}] [{1}]");
    PBScenarioConf line;
    line.localization = "line";
    // The parameters fill the placeholders in order: type 12 gives {0} and type 11 gives {1}, the
    // name of the city passed to GetText.
    line.paramType1 = 12;
    line.paramType2 = 11;
    EXPECT_EQ(line.GetText(3), "[] [Paris]");  // Paris has no specialty food

    FoodConfig a, b;
    a.id = 2002;
    b.id = 1005;
    a.effectCity = 3;
    EXPECT_GT(FoodConfig::CompareForList(a, b), 0);  // both unresearched: by id
    // Being researched outweighs the id, so 2002 now comes before 1005.
    company_.researched = {2002};
    EXPECT_LT(FoodConfig::CompareForList(a, b), 0);

    MainTaskConfig task;
    task.id = 1, task.category = 36, task.titleKey = "t.36", task.param = 20003;
    Text("t.36", "Run {0} lines");
    // Categories 36 and 16 share an icon, but only 16 fills in the title: param 20003 leads to the
    // route, its cityId 3 to the text "Paris".
    EXPECT_EQ(task.GetIconName(), MainTaskConfig{.category = 16}.GetIconName());
    EXPECT_EQ(task.GetDescription(), "Run {0} lines");
    task.category = 16;
    EXPECT_EQ(task.GetDescription(), "Run Paris lines");

    MainTaskConfig first, reached;
    first.id = 1, first.target = 1, first.priority = 5;
    reached.id = 2, reached.target = 1, reached.priority = 5;
    // With equal priority and no target reached, the lower id comes first.
    EXPECT_LT(MainTaskConfig::CompareForList(first, reached), 0);
    // Task 2 now meets its target of 1 and moves ahead of the lower id.
    company_.progress = 1;
    EXPECT_GT(MainTaskConfig::CompareForList(first, reached), 0);
    // Priority is compared before anything else: 5 beats 1 even though the other task has reached
    // its target.
    reached.priority = 1;
    EXPECT_LT(MainTaskConfig::CompareForList(first, reached), 0);

    DailyTaskConfig daily;
    // Both ends of the level range are inclusive, so 3 to 3 admits exactly level 3.
    daily.open = true, daily.minLevel = 3, daily.maxLevel = 3;
    EXPECT_TRUE(daily.IsAvailable());
    company_.level = 4;
    EXPECT_FALSE(daily.IsAvailable());
}

}  // namespace
