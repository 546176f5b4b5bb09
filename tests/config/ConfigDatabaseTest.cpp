/*
 * Builds configuration databases from small bundles made in memory and checks what their lookups,
 * lists, random pickers and warnings give back. Build takes ownership of its bundle, so each
 * database needs a fresh one, changed before it is handed over. The common bundle holds repeated
 * ids, closed entries and one row that cannot be resolved, and many expected values follow from
 * exactly these rows. Random picks come from one shared generator, which is seeded before each
 * test and can be scripted to force a certain pick.
 */
#include "config/ConfigDatabase.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/localization/Localization.h"

namespace {

using namespace config;

// Type 0 is a pilot, 1 an attendant and 2 a story character, as the pools below sort them. A
// couple id of 0 means no partner.
PeopleConfig Person(int id, int type, int quality, bool searchable, int couple = 0) {
    PeopleConfig p;
    p.id = id;
    p.type = type;
    p.quality = quality;
    p.bCanSearch = searchable;
    p.coupleId = couple;
    return p;
}

// `id` is the row's own number and `level` the object's level; the two are looked up by different
// methods and must not be mixed up. `listed` decides whether the row turns up among a level's
// unlocks.
ObjectLevelConfig Row(int id, int objectId, int level, bool listed = false, float unlockLevel = 1) {
    ObjectLevelConfig r;
    r.id = id;
    r.objectId = objectId;
    r.level = level;
    r.listedAsUnlock = listed;
    r.unlockLevel = unlockLevel;
    return r;
}

class ConfigDatabaseTest : public ::testing::Test {
protected:
    // The generator is shared by the whole process, so the seed makes a test's draws independent
    // of the tests run before it, and numbers left in the script are thrown away. Stderr is
    // switched off because these bundles cause warnings on purpose.
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Random::Shared().Seed(7);
        engine::Random::Shared().ClearScript();
    }
    // Scripted numbers that a test did not use up must not steer the draws of the next one.
    void TearDown() override { engine::Random::Shared().ClearScript(); }

    // A new bundle on each call. A row added or changed here shifts counts and picks in many
    // tests, so a special case is better added to the bundle inside its own test.
    static std::unique_ptr<PBConf> SmallBundle() {
        auto b = std::make_unique<PBConf>();
        // Two cities share id 1 and differ by name, which tells which of them was kept.
        CityConfig c1, c1again, c2;
        c1.id = 1;
        c1.name = "first";
        c1again.id = 1;
        c1again.name = "second";
        c2.id = 2;
        b->allCities = {c1, c1again, c2};
        // City 2 has a closed route before an open one. That separates the list of open routes,
        // which skips 20002, from the lookups by id and by city, which still find it.
        RouteConfig r1, r2, r3;
        r1.id = 20001, r1.cityId = 1, r1.open = true, r1.unlockLevel = 1;
        r2.id = 20002, r2.cityId = 2, r2.open = false, r2.unlockLevel = 2;
        r3.id = 20003, r3.cityId = 2, r3.open = true, r3.unlockLevel = 2;
        b->allRoutes = {r1, r2, r3};
        for (int level = 1; level <= 3; ++level) {
            CompanyLevelConfig l;
            l.level = level;
            l.open = level != 3;  // a closed level is not indexed
            b->allCompanyLevels.push_back(l);
        }
        ObjectConfig o1, o2;
        o1.id = 10001, o1.placedAtStart = true;
        o2.id = 12001, o2.buildable = true;
        b->allObjects = {o1, o2};
        // Row 4 names an object that does not exist and is the one bad row. Row 5 repeats level 2
        // of object 10001 under another row id. Rows 2 and 3 are the listed ones, both unlocked at
        // level 2.
        b->allObjectLevels = {Row(1, 10001, 1), Row(2, 10001, 2, true, 2), Row(3, 12001, 1, true, 2),
                              Row(4, 99999, 1), Row(5, 10001, 2)};
        // Pilots of quality 0 to 3, one of them (11005) a second of quality 0 who cannot be
        // searched for. 11002 is coupled with the single attendant, 12001.
        b->peoples = {Person(11001, 0, 0, true), Person(11002, 0, 1, true, 12001), Person(11003, 0, 2, true),
                      Person(11004, 0, 3, false), Person(11005, 0, 0, false), Person(12001, 1, 0, true),
                      Person(90001, 2, 0, false)};
        UnlockConfig u;
        u.id = 4, u.level = 2, u.unlockKind = 4;
        b->unlocks = {u};
        // Good and bad reviews for one object, one of each for level 0 and for level 2, so the two
        // level rules can be told apart by id.
        ReviewConfig g0, g2, bad0, bad2;
        g0.id = 1, g0.objectId = 12001, g0.objectLv = 0, g0.bGood = true;
        g2.id = 2, g2.objectId = 12001, g2.objectLv = 2, g2.bGood = true;
        bad0.id = 3, bad0.objectId = 12001, bad0.objectLv = 0;
        bad2.id = 4, bad2.objectId = 12001, bad2.objectLv = 2;
        b->allReviews = {g0, g2, bad0, bad2};
        NameConfig n;
        n.id = 1, n.surname = "s.1", n.femaleName = "f.1", n.maleName = "m.1";
        b->names = {n, n};
        // The steps of guide 51002 stand on both sides of guide 51001, so grouping has to collect
        // them across the gap, and neither id order nor step order matches the table.
        GuideDetailConf s1, s2, s3;
        s1.guideGid = 51002, s1.step = 1;
        s2.guideGid = 51001, s2.step = 1;
        s3.guideGid = 51002, s3.step = 2;
        b->nbGuideDetails = {s1, s2, s3};
        PBScenarioConf talk, story;
        talk.pk = 5001, talk.dialogType = 20;
        story.pk = 1001, story.serialIndex = 1;
        b->plots = {talk, story};
        return b;
    }
};

TEST_F(ConfigDatabaseTest, ABadRowIsSkippedAndTheRestIsStillBuilt) {
    ConfigDatabase db;
    engine::LogCapture log;
    // False reports the skipped row; the database is filled and usable all the same. That is why
    // the other tests ignore the result for this bundle.
    EXPECT_FALSE(db.Build(SmallBundle()));
    EXPECT_EQ(db.LastReport().skippedRows, 1);
    EXPECT_TRUE(log.Contains("unknown object 99999"));
    // The steps after the object levels still ran.
    EXPECT_NE(db.GetPerson(11001), nullptr);
    EXPECT_EQ(db.surnames().size(), 1u);
    EXPECT_NE(db.RandomGoodReview(12001, 2), nullptr);
    EXPECT_NE(db.guideSteps().find(51001), nullptr);
    EXPECT_EQ(db.shopOffers().size(), 6u);
    // Rows 1, 2 and 5: the repeated level stays in the object's list, although a lookup by level
    // finds row 2.
    EXPECT_EQ(db.GetObject(10001)->levels.size(), 3u);
    EXPECT_EQ(db.GetObjectLevel(99999, 1), nullptr);
}

TEST_F(ConfigDatabaseTest, FirstRecordWinsAndOpenRoutesKeepTableOrder) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    EXPECT_EQ(db.GetCity(1)->name, "first");
    EXPECT_EQ(db.GetObjectLevel(10001, 2)->id, 2);  // the first row of that level
    EXPECT_NE(db.GetRoute(20002), nullptr);
    // The index runs over open routes, not table rows: 0 is 20001, 1 is 20003, and 2 is already
    // past the end.
    EXPECT_EQ(db.GetOpenRouteAt(0)->id, 20001);
    EXPECT_EQ(db.GetOpenRouteAt(1)->id, 20003);
    EXPECT_EQ(db.GetOpenRouteAt(2), nullptr);
    EXPECT_EQ(db.GetOpenRouteAt(-1), nullptr);
    // The first row for the city counts, even though that route is closed.
    EXPECT_EQ(db.GetRouteToCity(2)->id, 20002);
    EXPECT_EQ(db.GetCompanyLevel(3), nullptr);
    // Level 3 exists in the bundle but is closed, so the highest level is 2.
    EXPECT_EQ(db.GetMaxCompanyLevel(), 2);
    // Searched by the row's own id: row 3 is level 1 of object 12001.
    EXPECT_EQ(db.FindObjectLevelRow(3)->objectId, 12001);
    ASSERT_EQ(db.GetStartingObjects().size(), 1u);
    EXPECT_EQ(db.GetStartingObjects()[0]->id, 10001);
    EXPECT_EQ(db.GetBuildableObjects()[0]->id, 12001);
}

TEST_F(ConfigDatabaseTest, ARepeatedIdIsLoggedWithItsTableAndTheFirstRowStays) {
    // `repeat` adds the duplicate to a bundle of its own. The company levels repeat entry 1, which
    // is level 2, because the closed level 3 would not be reported.
    struct Case {
        const char* table;
        void (*repeat)(PBConf& bundle);
        const char* expected;
    };
    // The small bundle itself repeats city 1 and name row 1.
    const Case cases[] = {
        {"cities", [](PBConf&) {}, "table config/cities repeats id 1;"},
        {"foods", [](PBConf& b) { FoodConfig f; f.id = 301; b.allFoods = {f, f}; }, "table config/foods repeats id 301;"},
        {"routes", [](PBConf& b) { b.allRoutes.push_back(b.allRoutes[1]); }, "table config/routes repeats id 20002;"},
        {"airplanes", [](PBConf& b) { AirplaneConfig a; a.id = 8; b.allAirPlanes = {a, a}; },
         "table config/airplanes repeats id 8;"},
        {"objects", [](PBConf& b) { b.allObjects.push_back(b.allObjects[0]); }, "table config/objects repeats id 10001;"},
        {"people", [](PBConf& b) { b.peoples.push_back(b.peoples[2]); }, "table config/people repeats id 11003;"},
        {"names", [](PBConf&) {}, "table config/names repeats id 1;"},
        {"company levels", [](PBConf& b) { b.allCompanyLevels.push_back(b.allCompanyLevels[1]); },
         "table config/company_levels repeats id 2;"},
    };
    // The semicolon that ends each expected text matters: without it "repeats id 1" would also
    // match a line about id 10001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        auto bundle = SmallBundle();
        // Has to come before Build, which takes the bundle away.
        c.repeat(*bundle);
        ConfigDatabase db;
        // A new capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        db.Build(std::move(bundle));
        EXPECT_TRUE(log.Contains(c.expected));
    }
    // The first row keeps its id: the repeat did not replace it.
    ConfigDatabase db;
    db.Build(SmallBundle());
    EXPECT_EQ(db.GetCity(1)->name, "first");
}

TEST_F(ConfigDatabaseTest, RepeatsAreCountedWithinOneTableOnly) {
    ConfigDatabase db;
    auto first = std::make_unique<PBConf>();
    CityConfig city;
    city.id = 5;
    first->allCities = {city};
    CompanyLevelConfig closed;
    closed.level = 4;
    closed.open = false;  // closed levels are not indexed, so their repeats do not count
    first->allCompanyLevels = {closed, closed};
    engine::LogCapture log;
    EXPECT_TRUE(db.Build(std::move(first)));
    // A second bundle meets city 5 again: kept as the old record, but not a repeat.
    auto second = std::make_unique<PBConf>();
    second->allCities = {city};
    // A second Build adds to the same database without emptying it first. Repeats are therefore
    // judged within one bundle's table, not against what is already stored.
    EXPECT_TRUE(db.Build(std::move(second)));
    EXPECT_FALSE(log.Contains("repeats"));

    // Many repeated ids make one line that names the first ten and counts the rest.
    auto many = std::make_unique<PBConf>();
    for (int id = 1; id <= 12; ++id) {
        city.id = id;
        many->allCities.push_back(city);
        many->allCities.push_back(city);
    }
    // A new database together with the cleared log, so the single warning counted below comes from
    // this bundle alone.
    ConfigDatabase other;
    log.Clear();
    other.Build(std::move(many));
    // Twelve ids appear twice each: ten are written out and 12 - 10 = 2 are counted.
    EXPECT_TRUE(log.Contains("repeats ids 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more;"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ConfigDatabaseTest, LookupsOfMissingIdsGiveNothing) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    EXPECT_EQ(db.GetCity(77), nullptr);
    EXPECT_EQ(db.GetFood(77), nullptr);
    EXPECT_EQ(db.GetRoute(77), nullptr);
    EXPECT_EQ(db.GetAirplane(77), nullptr);
    EXPECT_EQ(db.GetObject(77), nullptr);
    // The object exists here and its level does not; both parts of the key must match.
    EXPECT_EQ(db.GetObjectLevel(10001, 9), nullptr);
    EXPECT_TRUE(db.GetObjectLevels(77).empty());
    EXPECT_EQ(db.FindObjectLevelRow(77), nullptr);
    EXPECT_EQ(db.GetUnlock(77), nullptr);
    // Levels are plain numbers, so a missing unlock is told by -1 where the other lookups return
    // null or an empty list.
    EXPECT_EQ(db.GetUnlockLevel(77), -1);
    EXPECT_EQ(db.GetUnlockLevel(4), 2);
    EXPECT_EQ(db.GetPerson(77), nullptr);
    EXPECT_EQ(db.GetSkill(1, 1), nullptr);
    EXPECT_EQ(db.GetMainTask(1), nullptr);
    EXPECT_EQ(db.GetDailyTask(1), nullptr);
    EXPECT_EQ(db.GetReview(77), nullptr);
    // The bundle has small talk of type 20; another type gives nothing and is not replaced by it.
    EXPECT_EQ(db.RandomSmallTalk(21), nullptr);
    EXPECT_EQ(db.RandomNpcLine(0, 1), nullptr);
    EXPECT_EQ(db.scenarioCatalogue().GetScenario(0), nullptr);
    EXPECT_EQ(db.GetSpecialtyFood(1), nullptr);
    EXPECT_EQ(db.GetFrameHelp(1), nullptr);
}

TEST_F(ConfigDatabaseTest, PeopleAreSortedIntoRecruitingPools) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    EXPECT_EQ(db.CountSearchable(0, false), 1);  // 11005 is not searchable
    EXPECT_EQ(db.CountSearchable(1, false), 1);
    EXPECT_EQ(db.CountSearchable(2, false), 1);
    // The count is 0 although 11004 has this quality; the list below shows that the pilot is
    // there.
    EXPECT_EQ(db.CountSearchable(3, false), 0);
    EXPECT_EQ(db.CountSearchable(0, true), 1);
    EXPECT_EQ(db.CountSearchable(1, true), 0);
    // Quality 3 goes to its pool whether searchable or not; the list runs from 3 down to 0.
    std::vector<const PeopleConfig*> pilots = db.GetPilotsForList();
    // 11004, 11003, 11002 and 11001 in this order. 11005 is missing: below quality 3 a pilot has
    // to be searchable to be listed.
    ASSERT_EQ(pilots.size(), 4u);
    EXPECT_EQ(pilots[0]->id, 11004);
    EXPECT_EQ(pilots[3]->id, 11001);
    ASSERT_EQ(db.couples().size(), 1u);
    EXPECT_EQ(db.couples()[0].personId, 11002);
    EXPECT_EQ(db.couples()[0].partnerId, 12001);
    EXPECT_EQ(db.people().size(), 7u);  // story characters are indexed by id only
}

TEST_F(ConfigDatabaseTest, RandomRecruitsDrawFromTheTierWithOneChanceEntryFromAbove) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    // The expected pilot is the one of quality 2; 11004 of the quality above is not the answer.
    EXPECT_EQ(db.RandomPilot(2)->id, 11003);
    // Tier 0: pool 0 is {11001}; the chance entry from pool 1 is {11002}; the pick lands on
    // candidate 0 or 1 as scripted.
    engine::Random::Shared().ScriptInts({0, 0, 0});
    // The two scripts differ in the third number alone, so that one is the pick. 0 gives 11002,
    // which puts the chance entry ahead of the tier's own people; 1 gives 11001.
    EXPECT_EQ(db.RandomPilot(0)->id, 11002);
    engine::Random::Shared().ScriptInts({0, 0, 1});
    EXPECT_EQ(db.RandomPilot(0)->id, 11001);
    // Empty pools and unknown tiers give nobody instead of a pick from nothing.
    EXPECT_EQ(db.RandomAttendant(1), nullptr);
    EXPECT_EQ(db.RandomAttendant(2), nullptr);
    EXPECT_EQ(db.RandomPilot(3), nullptr);
    EXPECT_EQ(db.RandomPilot(-1), nullptr);
    EXPECT_EQ(db.RandomAttendant(0)->id, 12001);  // tier 1 is empty: no chance entry
}

TEST_F(ConfigDatabaseTest, NamePickersOnEmptyListsGiveMinusOneAndAnEmptyName) {
    ConfigDatabase empty;
    empty.Build(std::make_unique<PBConf>());
    EXPECT_EQ(empty.RandomSurnameIndex(), -1);
    EXPECT_EQ(empty.RandomFemaleNameIndex(), -1);
    EXPECT_EQ(empty.RandomMaleNameIndex(), -1);
    // The -1 of an empty list can be passed straight on: an index outside the list gives an empty
    // name, with no check needed by the caller.
    EXPECT_EQ(empty.GetSurname(-1), "");
    EXPECT_EQ(empty.GetMaleName(0), "");
    EXPECT_EQ(empty.RandomGoodReview(12001, 0), nullptr);
    EXPECT_EQ(empty.RandomPilot(0), nullptr);

    services::Localization texts(services::LanguageIds::Lang2);
    // The name table holds text keys, not names: "s.1" is looked up in the current language, here
    // the second one.
    texts.MutableEntries()["s.1"].text2 = "Silva";
    services::Localization::SetShared(&texts);
    ConfigDatabase db;
    db.Build(SmallBundle());
    EXPECT_EQ(db.RandomSurnameIndex(), 0);  // the repeated name row is not listed twice
    EXPECT_EQ(db.GetSurname(0), "Silva");
    EXPECT_EQ(db.GetSurname(1), "");
    // The shared pointer refers to a local object, so it has to be cleared before the test ends
    // and the object is gone.
    services::Localization::SetShared(nullptr);
}

TEST_F(ConfigDatabaseTest, ReviewPickersFollowTheLevelRules) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    // Good reviews of level 0 take any level; bad reviews only those of level 0.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(db.RandomBadReview(12001, 0)->id, 3);
    // Forty draws make it practically certain that both reviews turn up, and the fixed seed makes
    // the outcome the same on each run.
    std::set<int> good;
    for (int i = 0; i < 40; ++i) good.insert(db.RandomGoodReview(12001, 0)->id);
    EXPECT_EQ(good, (std::set<int>{1, 2}));
    EXPECT_EQ(db.RandomGoodReview(12001, 2)->id, 2);
    // A level without a good review of its own gives nothing; the level 0 review does not step in.
    EXPECT_EQ(db.RandomGoodReview(12001, 5), nullptr);
    std::set<int> anyBad;
    // For bad reviews -1 stands for no level filter, so both 3 and 4 can come.
    for (int i = 0; i < 40; ++i) anyBad.insert(db.RandomBadReview(12001, -1)->id);
    EXPECT_EQ(anyBad, (std::set<int>{3, 4}));
}

TEST_F(ConfigDatabaseTest, UnlocksAtALevelByKind) {
    ConfigDatabase db;
    db.Build(SmallBundle());
    // Kind 3 returns the ids of object level rows, not of objects: rows 2 and 3 are listed and
    // unlocked at level 2. The unlisted rows stay out.
    EXPECT_EQ(db.GetUnlocksAtLevel(2, 3), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(db.GetUnlocksAtLevel(2, 2), (std::vector<int32_t>{20003}));  // 20002 is closed
    // Kind 1 reads the unlock table and returns the row's id. That id and the row's unlockKind are
    // both 4, while asking for kind 4 on the next line finds nothing.
    EXPECT_EQ(db.GetUnlocksAtLevel(2, 1), (std::vector<int32_t>{4}));
    EXPECT_TRUE(db.GetUnlocksAtLevel(2, 4).empty());
    EXPECT_TRUE(db.GetUnlocksAtLevel(3, 2).empty());  // above the two indexed levels
}

TEST_F(ConfigDatabaseTest, RoutesUnlockedAtALevelComeInTheFilesOrder) {
    auto bundle = SmallBundle();
    RouteConfig late, early, again;
    late.id = 20009, late.open = true, late.unlockLevel = 2;
    early.id = 20004, early.open = true, early.unlockLevel = 2;
    again.id = 20009, again.open = true, again.unlockLevel = 2;  // a repeated id counts once
    // 20009 goes in front of the smaller ids, so a result sorted by id would fail. In table order
    // the open routes of level 2 are 20009, 20003, 20004 and 20009 again, and the last is dropped.
    bundle->allRoutes.insert(bundle->allRoutes.begin(), late);
    bundle->allRoutes.push_back(early);
    bundle->allRoutes.push_back(again);
    ConfigDatabase db;
    db.Build(std::move(bundle));
    EXPECT_EQ(db.GetUnlocksAtLevel(2, 2), (std::vector<int32_t>{20009, 20003, 20004}));
}

TEST_F(ConfigDatabaseTest, GuidesAndSmallTalkAreGroupedInOrder) {
    ConfigDatabase db;
    std::vector<std::pair<int, size_t>> registered;
    // Set before Build, which calls it once for each guide. The number of steps is copied and not
    // the pointers, which belong to the database.
    db.SetGuideRegistrar([&](int id, const std::vector<const GuideDetailConf*>& steps) {
        registered.emplace_back(id, steps.size());
    });
    db.Build(SmallBundle());
    // Guides come in the order of their first step in the table, so 51002 with its two steps is
    // ahead of 51001.
    EXPECT_EQ(registered, (std::vector<std::pair<int, size_t>>{{51002, 2}, {51001, 1}}));
    EXPECT_EQ(db.RandomSmallTalk(20)->pk, 5001);
    EXPECT_NE(db.scenarioCatalogue().GetScenario(1001), nullptr);
    EXPECT_EQ(db.GetScenarioLine(1001)->pk, 1001);
}

TEST_F(ConfigDatabaseTest, RandomUpgradeItemsComeFromTheElevenIds) {
    // No Build is needed: the ids do not come from the bundle. 400 draws over eleven ids are about
    // 36 for each, enough to see them all.
    ConfigDatabase db;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(db.RandomUpgradeObjectId());
    EXPECT_EQ(seen, (std::set<int>{12001, 12002, 12003, 12004, 12005, 12006, 13001, 13002, 13003, 13004, 13005}));
}

TEST_F(ConfigDatabaseTest, ShopOffersAndWeatherTablesAreFixed) {
    ConfigDatabase db;
    // An empty bundle shows that the offers and the weather tables do not depend on configuration
    // rows.
    db.Build(std::make_unique<PBConf>());
    ASSERT_EQ(db.shopOffers().size(), 6u);
    EXPECT_EQ(db.shopOffers()[1].amount, 1000);
    EXPECT_EQ(db.shopOffers()[1].price, 50);
    EXPECT_EQ(db.shopOffers()[5].price, 200);
    // One list is compared in full, its repeated 13 included, so both the order and the repeats
    // must stay as they are.
    EXPECT_EQ(db.weatherTables()[1][3], (std::vector<int>{1, 2, 3, 5, 13, 13, 47, 37}));
}

}  // namespace
