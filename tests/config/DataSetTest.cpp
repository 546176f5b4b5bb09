// Loads the game's own data set from data/ and checks it the way the game relies on it:
// every table reads, no row is skipped, every id a row names exists, every text key has
// an English text, and the values the rules need (fixed ids, the first day's costs, the
// flight schedules) hold. A broken data file fails here, not in the game.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "config/AttributeText.h"
#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/ConfigTextKeys.h"
#include "config/FixedIds.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace {

using namespace config;

// The fixture's state is static and built once for the suite, since GoogleTest makes a fresh
// fixture object for each test. The tests only read it, so they can run in any order or alone.
// Rows are reached in two ways: through Bundle(), which gives the loaded tables as lists, and
// through the lookups on db_, whose null result stands for a row that does not exist.
class DataSetTest : public ::testing::Test {
protected:
    // The order matters: the content directory is set before anything is read from it, and the
    // texts are loaded and shared before the tables are reloaded. The results of both loads are
    // stored, not asserted here, so that the first test can report them.
    static void SetUpTestSuite() {
        engine::Log::SetStderr(false);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        texts_ = std::make_unique<services::Localization>(services::LanguageIds::Lang2);
        textsLoaded_ = texts_->LoadJson();
        services::Localization::SetShared(texts_.get());
        db_ = std::make_unique<ConfigDatabase>();
        ConfigDatabase::SetShared(db_.get());
        // The capture is in place before Reload runs, so the lines that the reload logs can be
        // examined later. It is a local object, which is why its lines are put into reloadLog_
        // before this method returns.
        engine::LogCapture log;
        reloaded_ = db_->Reload();
        reloadLog_ = log.Lines();
    }
    // The shared pointers are cleared before the objects behind them are destroyed, so no shared
    // pointer is left pointing at a deleted database or localisation.
    static void TearDownTestSuite() {
        ConfigDatabase::SetShared(nullptr);
        services::Localization::SetShared(nullptr);
        db_.reset();
        texts_.reset();
    }

    // Dereferences the bundle without a check, so it may be called only when the reload has
    // produced one.
    static const PBConf& Bundle() { return *db_->bundle(); }
    // An unknown key, an entry whose text2 is not set and an entry whose text2 is an empty string
    // all count as having no text.
    static bool HasText(const std::string& key) {
        const auto& entries = texts_->Entries();
        auto it = entries.find(key);
        return it != entries.end() && it->second.text2 && !it->second.text2->empty();
    }
    // Uses EXPECT, not ASSERT, so a loop over a table goes on after a failure and one run lists
    // each key that lacks a text. The owner tells which row named the key.
    static void ExpectText(const std::string& key, const std::string& owner) {
        EXPECT_TRUE(HasText(key)) << owner << " names text key '" << key << "' without an English text";
    }
    template <typename T>
    static std::string Id(std::string_view what, T id) {
        // Builds the label used in failure messages: Id("route", 3) gives "route 3".
        return std::string(what) + " " + std::to_string(id);
    }

    static inline std::unique_ptr<services::Localization> texts_;
    static inline std::unique_ptr<ConfigDatabase> db_;
    static inline bool textsLoaded_ = false;
    static inline bool reloaded_ = false;
    static inline std::vector<std::string> reloadLog_;
};

TEST_F(DataSetTest, EveryTableLoadsAndNoRowIsSkipped) {
    // The asserts go from cause to effect: texts, reload, bundle. The last one must come before
    // the first use of Bundle(), which would otherwise dereference null.
    ASSERT_TRUE(textsLoaded_) << "the localisation file is missing, malformed or repeats a key";
    ASSERT_TRUE(reloaded_);
    ASSERT_NE(db_->bundle(), nullptr);
    EXPECT_TRUE(Bundle().failedTables.empty());
    EXPECT_EQ(db_->LastReport().skippedRows, 0);
    // The start-up line names the table sizes and the (zero) bad rows.
    bool reported = std::any_of(reloadLog_.begin(), reloadLog_.end(), [](const std::string& line) {
        // The literal ties this test to a table of exactly 18 routes. Adding or removing a route
        // changes the logged size, so the number here has to change with the data.
        return line.find("routes 18") != std::string::npos && line.find("0 bad row(s)") != std::string::npos;
    });
    EXPECT_TRUE(reported);
    for (const std::string& line : reloadLog_) EXPECT_EQ(line.find("no list under"), std::string::npos) << line;
}

TEST_F(DataSetTest, IdsAreNotRepeated) {
    // Each key goes into a set, and insert reports false in its second member when the key is
    // already there. The caller's lambda decides what counts as the key. The call to rows.front()
    // inside decltype is never evaluated, so an empty table is fine and simply passes.
    auto unique = [](const auto& rows, auto key, std::string_view table) {
        std::set<decltype(key(rows.front()))> seen;
        for (const auto& row : rows) EXPECT_TRUE(seen.insert(key(row)).second) << table << " repeats a key";
    };
    const PBConf& b = Bundle();
    unique(b.peoples, [](auto& r) { return r.id; }, "people");
    unique(b.unlocks, [](auto& r) { return r.id; }, "unlocks");
    unique(b.achievements, [](auto& r) { return r.id; }, "achievements");
    unique(b.dailyTasks, [](auto& r) { return r.id; }, "daily tasks");
    unique(b.mainTasks, [](auto& r) { return r.id; }, "main tasks");
    unique(b.allCities, [](auto& r) { return r.id; }, "cities");
    unique(b.allFoods, [](auto& r) { return r.id; }, "foods");
    unique(b.allRoutes, [](auto& r) { return r.id; }, "routes");
    unique(b.allAirPlanes, [](auto& r) { return r.id; }, "airplanes");
    unique(b.allCompanyLevels, [](auto& r) { return r.level; }, "company levels");
    unique(b.allObjects, [](auto& r) { return r.id; }, "objects");
    unique(b.allObjectLevels, [](auto& r) { return r.id; }, "object level rows");
    // Level rows are checked twice: by their own id, which text keys are built from, and by the
    // pair of object and level, which is what GetObjectLevel is asked for. Two rows with different
    // ids could still claim the same level of one object, and only this second check catches that.
    unique(b.allObjectLevels, [](auto& r) { return std::pair(r.objectId, r.level); }, "object levels");
    unique(b.allReviews, [](auto& r) { return r.id; }, "reviews");
    unique(b.allNPCDialog, [](auto& r) { return r.id; }, "NPC lines");
    unique(b.names, [](auto& r) { return r.id; }, "names");
    // The type alone may repeat, once for each level of a skill; the pair must not. The scenario
    // lines and guide steps below follow the same pattern, with a group id and a position within
    // the group.
    unique(b.skills, [](auto& r) { return std::pair(r.type, r.level); }, "skills");
    unique(b.plots, [](auto& r) { return std::pair(r.pk, r.serialIndex); }, "scenario lines");
    unique(b.nbGuideDetails, [](auto& r) { return std::pair(r.guideGid, r.step); }, "guide steps");
}

TEST_F(DataSetTest, EveryFixedIdHasItsRows) {
    std::vector<int> objectIds;
    // These ranges include both ends and rely on the ids between them being used without holes.
    // Widening a range in the constants makes the test demand rows for the new ids at once.
    for (int id = ids::kCheckInDesk; id <= ids::kLastAirportObject; ++id) objectIds.push_back(id);
    for (int id = ids::kFirstFacilityChild; id <= ids::kLastFacilityChild; ++id) objectIds.push_back(id);
    for (int id = ids::kAirplane; id <= ids::kEntertainment; ++id) objectIds.push_back(id);
    for (int id = ids::kCityHotels; id <= ids::kRandomCityItem; ++id) objectIds.push_back(id);
    for (int id = ids::kKitchenLine; id <= ids::kStorageGrid; ++id) objectIds.push_back(id);
    // Slots are counted from 1, so the base id itself is not asked for.
    for (int n = 1; n <= ids::kFoodSlots; ++n) objectIds.push_back(ids::kFoodSlotBase + n);
    objectIds.push_back(ids::kHourlyIncomeObject);
    objectIds.push_back(ids::kInternationalTerminal);
    for (int id : objectIds) {
        EXPECT_NE(db_->GetObject(id), nullptr) << Id("object", id);
        // An object row alone is not enough: each of these ids must also have a level 1 row.
        EXPECT_NE(db_->GetObjectLevel(id, 1), nullptr) << Id("level 1 row of object", id);
    }
    // Compares two sources: the list of starting objects in the code and the flag on the object's
    // row in the data. Both have to name the object as placed from the start.
    for (int id : ids::kStartingObjects) {
        const ObjectConfig* object = db_->GetObject(id);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->placedAtStart) << Id("starting object", id);
    }
    // City items: the group rows (kind, n) and each item's rows (kind x 10 + n, 0..3).
    for (int kind : {ids::kCityHotels, ids::kCityShopping, ids::kCityAttractions}) {
        for (int n = 1; n <= ids::kCityItemsPerKind; ++n) {
            // The group row is looked up by the pair (kind, n). The value kind * 100 + n appears
            // only in the failure message.
            EXPECT_NE(db_->GetObjectLevel(kind, n), nullptr) << Id("city item group row", kind * 100 + n);
            // Starts at level 0, unlike the fixed objects above, whose check asks for level 1. For
            // n = 2 the item's id is kind * 10 + 2, and it needs a row for each level from 0 to
            // kCityItemMaxLevel.
            for (int level = 0; level <= ids::kCityItemMaxLevel; ++level)
                EXPECT_NE(db_->GetObjectLevel(kind * 10 + n, level), nullptr)
                    << Id("city item", kind * 10 + n) << " level " << level;
        }
    }
    for (int id : ids::kRandomUpgradeObjects) EXPECT_NE(db_->GetObject(id), nullptr) << Id("reward item", id);
    EXPECT_NE(db_->GetRoute(ids::kFirstRoute), nullptr);
    EXPECT_NE(db_->GetRoute(ids::kSecondRoute), nullptr);
    EXPECT_NE(db_->GetRoute(ids::kInternationalRoute), nullptr);
    EXPECT_NE(db_->scenarioCatalogue().GetScenario(ids::kCityBoardHelpScenario), nullptr);
}

TEST_F(DataSetTest, ANewGameCanPayItsFirstRouteAndKitchenLine) {
    const RouteConfig* first = db_->GetRoute(ids::kFirstRoute);
    const ObjectLevelConfig* firstLine = db_->GetObjectLevel(ids::kKitchenLinePurchase, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstLine, nullptr);
    // The two prices are added because both purchases must fit into the same 1000: 600 and 400
    // pass, 600 and 401 fail. Raising either price in the data has to leave room for the other.
    EXPECT_LE(first->openPrice + firstLine->upgradeCost, 1000);
    // Compares pointers, so the first entry among the open routes must be the very row that the
    // fixed id finds, not just one with equal values.
    EXPECT_EQ(db_->GetOpenRouteAt(0), first);
    EXPECT_EQ(first->unlockLevel, 1);
    // The starting objects are placed without payment at level 1.
    for (int id : ids::kStartingObjects) EXPECT_EQ(db_->GetObjectLevel(id, 1)->upgradeCost, 0) << Id("object", id);
}

TEST_F(DataSetTest, RoutesNameRealCitiesGatesAndLevels) {
    const PBConf& b = Bundle();
    EXPECT_GE(db_->openRoutes().size(), 12u);
    int slowest = 0;
    // Finds the lowest positive speed. Zero in slowest means that none has been found yet, and
    // airplanes with a speed of zero or less are passed over. The assert after the loop protects
    // the division by slowest further down.
    for (const AirplaneConfig& plane : b.allAirPlanes)
        if (plane.speed > 0 && (slowest == 0 || plane.speed < slowest)) slowest = plane.speed;
    ASSERT_GT(slowest, 0);
    for (const RouteConfig& route : b.allRoutes) {
        SCOPED_TRACE(Id("route", route.id));
        EXPECT_NE(db_->GetCity(route.cityId), nullptr);
        // A gate number serves as a level: gate 3 needs the level 3 rows of the check-in desk, the
        // boarding gate and the gate stand. A route with a gate number beyond those rows fails on
        // each object that lacks it.
        EXPECT_NE(db_->GetObjectLevel(ids::kCheckInDesk, route.gateNumber), nullptr);
        EXPECT_NE(db_->GetObjectLevel(ids::kBoardingGate, route.gateNumber), nullptr);
        EXPECT_NE(db_->GetObjectLevel(ids::kGateStand, route.gateNumber), nullptr);
        EXPECT_GE(route.unlockLevel, 1);
        EXPECT_LE(route.unlockLevel, db_->GetMaxCompanyLevel());
        // Take-off hours, prices and unlock levels are parallel lists with one entry for each
        // flight, so their lengths must agree and equal MaxFlights.
        EXPECT_EQ(route.takeOffHours.size(), size_t(RouteConfig::MaxFlights));
        EXPECT_EQ(route.flightPrices.size(), route.takeOffHours.size());
        EXPECT_EQ(route.flightUnlockLevels.size(), route.takeOffHours.size());
        // Equal neighbours are allowed; only a step lower than the one before it fails.
        EXPECT_TRUE(std::is_sorted(route.explorationSteps.begin(), route.explorationSteps.end()));
        EXPECT_EQ(route.explorationSteps.size(), 4u);
        EXPECT_FALSE(route.flightNamePrefix.empty());
        // Every flight cycle stays inside one game day: check-in opens 180 minutes before
        // take-off and no earlier than the day's turn at 01:00; the return (two legs and the
        // 30-minute stay) plus an hour for boarding waits ends before 24:00.
        int legMinutes = std::max(60, int(std::floor(double(route.distance) / slowest * 60)));
        for (int hour : route.takeOffHours) {
            // Hour 4 is the earliest that fits: 4 * 60 - 180 = 60 minutes, which is exactly 01:00.
            // Hour 3 would open check-in at midnight, before the day's turn.
            EXPECT_GE(hour, 4) << "take-off " << hour;
            // With a leg of 90 minutes the cycle takes 180 + 30 + 60 = 270 minutes after take-off.
            // A take-off at 19 ends at minute 1410 and passes; one at 20 ends at 1470, past the
            // 1440 of a day, and fails.
            EXPECT_LE(hour * 60 + 2 * legMinutes + 30 + 60, 24 * 60) << "take-off " << hour;
        }
    }
    // The international route needs its terminal, which can be built before the route unlocks.
    const ObjectLevelConfig* terminal = db_->GetObjectLevel(ids::kInternationalTerminal, 1);
    ASSERT_NE(terminal, nullptr);
    // Equal levels pass, so the terminal and the route may unlock together.
    EXPECT_LE(terminal->unlockLevel, float(db_->GetRoute(ids::kInternationalRoute)->unlockLevel));
}

TEST_F(DataSetTest, CompanyLevelsRunWithoutGapsAndListSoundRequirements) {
    EXPECT_GE(db_->GetMaxCompanyLevel(), 15);
    // Walks from 1 up to the highest level, so a hole in the middle of the table is found. The
    // assert stops the test there because the checks below read the row.
    for (int level = 1; level <= db_->GetMaxCompanyLevel(); ++level) {
        const CompanyLevelConfig* row = db_->GetCompanyLevel(level);
        ASSERT_NE(row, nullptr) << Id("company level", level);
        // Kinds and targets are parallel lists: the target at an index belongs to the kind at the
        // same index.
        EXPECT_EQ(row->requirementKinds.size(), row->requirementTargets.size());
        for (int kind : row->requirementKinds) EXPECT_TRUE(kind >= 1 && kind <= 7) << Id("level", level);
        EXPECT_EQ(row->upgradeCaps.size(), 6u) << Id("level", level);
        EXPECT_GE(row->reviewExpectation, 0);
    }
    EXPECT_TRUE(db_->GetCompanyLevel(1)->requirementKinds.empty());  // a new game reaches level 1 at once
}

// Follows the references between objects. Children are named with a level, companions by id only.
// The params of the gate-bound facilities are gate numbers, looked up as levels of the gate stand,
// and an airplane's level doubles as the id of its airplane type.
TEST_F(DataSetTest, ObjectsNameRealChildrenAndCompanions) {
    const PBConf& b = Bundle();
    for (const ObjectConfig& object : b.allObjects) {
        SCOPED_TRACE(Id("object", object.id));
        // The loop below uses one index for both lists and takes its bound from the ids, so the
        // lists must be equally long.
        EXPECT_EQ(object.childItemIds.size(), object.childItemLevels.size());
        for (size_t i = 0; i < object.childItemIds.size(); ++i)
            EXPECT_NE(db_->GetObjectLevel(object.childItemIds[i], object.childItemLevels[i]), nullptr);
        // A companion must have a row for each level its object has. If the object has levels 1 to
        // 3 and the companion only 1 and 2, the lookup for level 3 fails.
        for (int companion : object.childIds) {
            for (const ObjectLevelConfig* row : object.levels)
                EXPECT_NE(db_->GetObjectLevel(companion, row->level), nullptr) << Id("companion", companion);
        }
        // The name key is not stored in the row but built from a prefix and the object's id, so
        // changing an id in the data means renaming its text key as well. The description key, in
        // contrast, is stored in the row.
        ExpectText(std::string(keys::kObjectName) + std::to_string(object.id), Id("object", object.id));
        ExpectText(object.descKey, Id("object", object.id));
    }
    for (const ObjectLevelConfig& row : b.allObjectLevels) {
        SCOPED_TRACE(Id("level row", row.id));
        // Zero means that the level requires no other object, so there is nothing to look up.
        if (row.requiredObjectId != 0) {
            EXPECT_NE(db_->GetObjectLevel(row.requiredObjectId, row.requiredObjectLevel), nullptr);
        }
        EXPECT_GE(row.upgradeCost, 0);
        ExpectText(std::string(keys::kLevelName) + std::to_string(row.id), Id("level row", row.id));
        // A level's description is optional: an empty key is accepted, but a key that is given
        // must have a text. The name built from the row's id is always required.
        if (!row.descKey.empty()) ExpectText(row.descKey, Id("level row", row.id));
        // A level row has four attribute slots, and kind 0 marks a slot that is not used. Any
        // other kind must have a name in AttributeText.
        for (int kind : {row.attr1Kind, row.attr2Kind, row.attr3Kind, row.attr4Kind})
            if (kind != 0) { EXPECT_TRUE(AttributeText::HasName(kind)) << "attribute kind " << kind; }
    }
    // Gate-bound facilities name real gates.
    for (int id : {ids::kSecurityCheck, ids::kWaitingBenches, ids::kBoardingPoint})
        for (const ObjectLevelConfig* row : db_->GetObjectLevels(id))
            for (int gate : row->paramList) EXPECT_NE(db_->GetObjectLevel(ids::kGateStand, gate), nullptr);
    // Every airplane level has its airplane type.
    for (const ObjectLevelConfig* row : db_->GetObjectLevels(ids::kAirplane))
        EXPECT_NE(db_->GetAirplane(row->level), nullptr) << Id("airplane level", row->level);
}

TEST_F(DataSetTest, StaffPoolsScriptedHiresAndOffersExist) {
    // Each tier from 0 to 2 needs at least one person to find in each of the two jobs; the second
    // argument selects attendants when true and pilots when false.
    for (int tier = 0; tier <= 2; ++tier) {
        EXPECT_GT(db_->CountSearchable(tier, false), 0) << Id("pilot tier", tier);
        EXPECT_GT(db_->CountSearchable(tier, true), 0) << Id("attendant tier", tier);
    }
    for (int id : ids::kScriptedPilots) {
        ASSERT_NE(db_->GetPerson(id), nullptr) << Id("pilot", id);
        // Type 0 is a pilot and type 1 an attendant. The assert before it is needed because the
        // person is dereferenced here.
        EXPECT_EQ(db_->GetPerson(id)->type, 0);
    }
    for (int id : ids::kScriptedAttendants) {
        ASSERT_NE(db_->GetPerson(id), nullptr) << Id("attendant", id);
        EXPECT_EQ(db_->GetPerson(id)->type, 1);
    }
    for (int id : ids::kOfferCharacters) EXPECT_NE(db_->GetPerson(id), nullptr) << Id("offer character", id);
    for (const PeopleConfig& person : Bundle().peoples) {
        SCOPED_TRACE(Id("person", person.id));
        ExpectText(std::string(keys::kPeopleName) + std::to_string(person.id), Id("person", person.id));
        // A person's skills are stored as skill types, and each type must at least have its level
        // 1 row.
        for (int skill : person.skills) EXPECT_NE(db_->GetSkill(skill, 1), nullptr) << Id("skill", skill);
        // Values below 1 mean that the person has no partner.
        if (person.coupleId >= 1) { EXPECT_NE(db_->GetPerson(person.coupleId), nullptr); }
        // Stamina and salary are checked for pilots and attendants only; people of other types may
        // leave them at zero.
        if (person.type == 0 || person.type == 1) {
            EXPECT_GT(person.stemina, 0);
            EXPECT_LE(person.baseSalary, BalanceTables::MaxSalary);
        }
    }
    EXPECT_FALSE(db_->surnames().empty());
    EXPECT_FALSE(db_->femaleNames().empty());
    EXPECT_FALSE(db_->maleNames().empty());
    // The loop goes over pointers so that the three lists are not copied into the initializer
    // list. Their entries are text keys, not the names themselves.
    for (const auto* list : {&db_->surnames(), &db_->femaleNames(), &db_->maleNames()})
        for (const std::string& key : *list) ExpectText(key, "name row");
}

TEST_F(DataSetTest, SkillsFoodsAndTheirChainsAreConsistent) {
    for (const SkillConfig& skill : Bundle().skills) {
        SCOPED_TRACE(Id("skill type", skill.type));
        EXPECT_TRUE(skill.conditionKind >= 0 && skill.conditionKind <= 8);
        // What a value means depends on the condition kind: a route id for 2, a number from 1 to 3
        // for 3, an airplane level for 6 and a food id for 7. Values of the other kinds are not
        // looked up.
        for (int value : skill.conditionValues) {
            if (skill.conditionKind == 2) { EXPECT_NE(db_->GetRoute(value), nullptr); }
            if (skill.conditionKind == 3) { EXPECT_TRUE(value >= 1 && value <= 3); }
            if (skill.conditionKind == 6) { EXPECT_NE(db_->GetObjectLevel(ids::kAirplane, value), nullptr); }
            if (skill.conditionKind == 7) { EXPECT_NE(db_->GetFood(value), nullptr); }
        }
        ExpectText(std::string(keys::kSkillName) + std::to_string(skill.type), "skill");
        ExpectText(std::string(keys::kSkillDescription) + std::to_string(skill.type), "skill");
    }
    // Collects the foods of each category so that the chain can be checked after the loop. The
    // pointers refer to rows in the bundle, which outlives this test.
    std::map<int, std::vector<const FoodConfig*>> chains;
    for (const FoodConfig& food : Bundle().allFoods) {
        SCOPED_TRACE(Id("food", food.id));
        EXPECT_TRUE(food.category >= 1 && food.category <= ids::kFoodSlots);
        EXPECT_GT(food.produceTime, 0.0f);
        // City specialties are left out of the chains, so their ids may lie anywhere without
        // breaking the rule of consecutive ids. They need a real city instead.
        if (food.IsCitySpecialty()) {
            EXPECT_NE(db_->GetCity(food.effectCity), nullptr);
        } else {
            chains[food.category].push_back(&food);
        }
        ExpectText(std::string(keys::kFoodName) + std::to_string(food.id), "food");
        ExpectText(std::string(keys::kFoodDescription) + std::to_string(food.id), "food");
    }
    // A category's research chain starts at level 1 and each next food has the next id.
    for (auto& [category, foods] : chains) {
        // Sorts by id first, so the order of rows in the data file does not matter. After that the
        // front is the lowest id and must have level 1. Ids 11, 12, 13 pass; 11, 13 fail at the
        // second food.
        std::sort(foods.begin(), foods.end(), [](auto* a, auto* b) { return a->id < b->id; });
        ASSERT_FALSE(foods.empty());
        EXPECT_EQ(foods.front()->level, 1) << Id("category", category);
        for (size_t i = 1; i < foods.size(); ++i) EXPECT_EQ(foods[i]->id, foods[i - 1]->id + 1);
    }
}

TEST_F(DataSetTest, ReviewsCoverEveryAspectAtTheLevelsTheRulesAsk) {
    // These turn a random draw into a test of existence: which review is drawn does not matter,
    // only that the result is not null. They use db_ without a capture because it is static.
    auto good = [](int aspect, int level) { return db_->RandomGoodReview(aspect, level) != nullptr; };
    auto bad = [](int aspect, int level) { return db_->RandomBadReview(aspect, level) != nullptr; };
    for (const ObjectLevelConfig* row : db_->GetObjectLevels(ids::kAirplane))
        EXPECT_TRUE(good(ids::kAirplane, row->level) && bad(ids::kAirplane, row->level)) << row->level;
    for (const ObjectLevelConfig* row : db_->GetObjectLevels(ids::kSeats))
        EXPECT_TRUE(good(ids::kSeats, row->level) && bad(ids::kSeats, row->level)) << row->level;
    // Entertainment needs reviews at level 0 as well as at the levels that have rows, so level 0
    // is asked for separately.
    EXPECT_TRUE(good(ids::kEntertainment, 0) && bad(ids::kEntertainment, 0));
    for (const ObjectLevelConfig* row : db_->GetObjectLevels(ids::kEntertainment))
        EXPECT_TRUE(good(ids::kEntertainment, row->level) && bad(ids::kEntertainment, row->level)) << row->level;
    for (int aspect : {ids::kPilots, ids::kAttendants, ids::kFood}) EXPECT_TRUE(good(aspect, 0) && bad(aspect, 0));
    // For food the second argument is the id of the food, not a level. A new food therefore needs
    // both a good and a bad review that can be drawn for its id.
    for (const FoodConfig& food : Bundle().allFoods)
        EXPECT_TRUE(good(ids::kFood, food.id) && bad(ids::kFood, food.id)) << Id("food", food.id);
    for (const ReviewConfig& review : Bundle().allReviews) {
        EXPECT_TRUE(review.objectId >= ids::kAirplane && review.objectId <= ids::kEntertainment);
        ExpectText(std::string(keys::kReviewText) + std::to_string(review.id), Id("review", review.id));
    }
}

TEST_F(DataSetTest, NpcLinesScenariosAndGuidesAreComplete) {
    // Both speakers need a line in each of the contexts listed, including the four chat contexts
    // from ChatBase to ChatBase + 3.
    for (int speaker : {0, 1}) {
        for (int context : {NpcContext::Hired, NpcContext::SalaryRaised, NpcContext::Bonus, NpcContext::ChatBase,
                            NpcContext::ChatBase + 1, NpcContext::ChatBase + 2, NpcContext::ChatBase + 3,
                            NpcContext::Trained})
            EXPECT_NE(db_->RandomNpcLine(speaker, context), nullptr) << "speaker " << speaker << " context " << context;
    }
    for (const NPCDialog& line : Bundle().allNPCDialog) ExpectText(line.text, Id("NPC line", line.id));
    for (const PBScenarioConf& line : Bundle().plots) {
        ExpectText(line.localization, Id("scenario", line.pk));
        // Zero marks a parameter that is not used; otherwise the type must lie from 11 to 16.
        for (int kind : {line.paramType1, line.paramType2}) EXPECT_TRUE(kind == 0 || (kind >= 11 && kind <= 16));
        // Role 0 names no person, so only other roles are looked up.
        if (line.roleId != 0) { EXPECT_NE(db_->GetPerson(line.roleId), nullptr) << Id("speaker", line.roleId); }
    }
    EXPECT_NE(db_->RandomSmallTalk(PBScenarioConf::kSmallTalkFirstType), nullptr);
    for (int guide : ids::kNamedGuides) {
        const auto* steps = db_->guideSteps().find(guide);
        // The order of the two asserts matters: a null result must stop the test before empty() is
        // called, and an empty list before front() is read.
        ASSERT_NE(steps, nullptr) << Id("guide", guide);
        ASSERT_FALSE(steps->empty());
        EXPECT_TRUE(steps->front()->bOnlyOnce) << Id("guide", guide);
    }
    for (const GuideDetailConf& step : Bundle().nbGuideDetails) {
        SCOPED_TRACE(Id("guide", step.guideGid));
        if (step.scenarioId != 0) { EXPECT_NE(db_->scenarioCatalogue().GetScenario(step.scenarioId), nullptr); }
        // Pass type 1 is the only one that may leave the first target empty.
        if (step.passType != 1) { EXPECT_FALSE(step.nameTarget1.empty()); }
        EXPECT_TRUE(step.gameStateId == 5 || step.gameStateId == 7);
    }
}

TEST_F(DataSetTest, TasksAndUnlocksNameRealThings) {
    const int maxLevel = db_->GetMaxCompanyLevel();
    for (const MainTaskConfig* task : db_->mainTasks()) {
        SCOPED_TRACE(Id("main task", task->id));
        // Values below 1 mean that the task has no prerequisite.
        if (task->prerequisiteId >= 1) { EXPECT_NE(db_->GetMainTask(task->prerequisiteId), nullptr); }
        EXPECT_LE(task->requiredLevel, maxLevel);
        // The category decides what param refers to: an object for 1, with target as its level,
        // and a route, a city or a food for the groups below. Categories that fall to the default
        // have no param checked, so a new category that names a row needs its own case here.
        switch (task->category) {
            case 1: EXPECT_NE(db_->GetObjectLevel(task->param, task->target), nullptr); break;
            case 3: case 10: case 11: case 14: case 15: case 16: case 17: case 20: case 21: case 22: case 23:
            case 30: case 31: EXPECT_NE(db_->GetRoute(task->param), nullptr); break;
            case 32: case 33: EXPECT_NE(db_->GetCity(task->param), nullptr); break;
            case 35: case 37: EXPECT_NE(db_->GetFood(task->param), nullptr); break;
            default: break;
        }
        // Categories 20 to 23 carry two references: param was checked as a route above, and target
        // is a level of an object chosen by the category. Category 20 gives kCityHotels itself and
        // 22 gives the id two above it.
        if (task->category >= 20 && task->category <= 23) {
            EXPECT_NE(db_->GetObjectLevel(ids::kCityHotels + task->category - 20, task->target), nullptr);
        }
        // Category 14 also has a second reference: besides the route in param, its target must be
        // an existing airplane level.
        if (task->category == 14) { EXPECT_NE(db_->GetObjectLevel(ids::kAirplane, task->target), nullptr); }
        ExpectText(task->titleKey, "main task");
        EXPECT_FALSE(task->GetDescription().empty());
    }
    for (const DailyTaskConfig* task : db_->dailyTasks()) {
        EXPECT_LE(task->minLevel, task->maxLevel) << Id("daily task", task->id);
        ExpectText(task->name, Id("daily task", task->id));
    }
    // This is a closed list with a gap from 6 to 10. A new unlock kind in the data fails until it
    // is added here.
    const std::set<int> unlockKinds = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16};
    for (const UnlockConfig* unlock : db_->unlocks()) {
        EXPECT_TRUE(unlockKinds.contains(unlock->unlockKind)) << Id("unlock", unlock->id);
        EXPECT_LE(unlock->level, maxLevel);
        ExpectText(unlock->name, Id("unlock", unlock->id));
    }
    for (int feature : {4, 5, 12, 13, 14, 15, 16}) EXPECT_GE(db_->GetUnlockLevel(feature), 1) << Id("feature", feature);
}

TEST_F(DataSetTest, FixedTextsHaveEnglishTexts) {
    for (const CityConfig& city : Bundle().allCities) {
        SCOPED_TRACE(Id("city", city.id));
        EXPECT_TRUE(city.climate >= 1 && city.climate <= 3);
        ExpectText("routes.detail.location." + std::to_string(city.locationIndex), "city");
        EXPECT_EQ(city.spotPositions.size(), 4u);
        ExpectText(std::string(keys::kCityName) + std::to_string(city.id), "city");
        ExpectText(std::string(keys::kCityDescription) + std::to_string(city.id), "city");
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(city.GetSpotName(i).empty());
            // A spot name that is not empty may still contain the marker for a missing text, so
            // that marker is searched for as well.
            EXPECT_EQ(city.GetSpotName(i).find(services::Localization::kMissingOpen), std::string::npos);
        }
    }
    for (int climate = 1; climate <= 3; ++climate) EXPECT_FALSE(CityConfig::GetClimateName(climate).empty());
    for (int weather : WeatherTable::AllWeatherIds()) {
        ExpectText(std::string(keys::kWeatherName) + std::to_string(weather), "weather");
        ExpectText(std::string(keys::kWeatherLabel) + std::to_string(weather), "weather");
    }
    // Kinds without a name are passed over, so gaps in the numbering are fine. A named kind above
    // 40 is reached only if this bound is raised.
    for (int kind = 0; kind <= 40; ++kind)
        if (AttributeText::HasName(kind)) ExpectText(std::string(keys::kAttributeName) + std::to_string(kind), "attribute");
    for (int quality = 0; quality <= 3; ++quality)
        ExpectText(std::string(keys::kQualityName) + std::to_string(quality), "quality");
    for (std::string_view key : {keys::kRoutePrefix, keys::kStatSuffix, keys::kPilotJob, keys::kAttendantJob,
                                 keys::kListSeparator, keys::kPercentSuffix, keys::kInvestEffectPrefix})
        ExpectText(std::string(key), "fixed text");
    for (std::string_view key : BalanceTables::LoadingTips) ExpectText(std::string(key), "loading tip");
    for (const ShopOffer& offer : db_->shopOffers()) ExpectText(offer.caption, "shop offer");
    // Goes over the whole text file, including keys that no table names. It asks only that text2
    // is set; the checks through ExpectText also demand that it is not empty.
    for (const auto& [key, entry] : texts_->Entries()) EXPECT_TRUE(entry.text2.has_value()) << key;
}

// A route's display name says "Route to" itself: the texts filled with it do not say it
// again ("Open the route to Route to Madrid").
TEST_F(DataSetTest, TextsFilledWithARoutesNameDoNotRepeatItsPrefix) {
    const RouteConfig* route = db_->GetRoute(ids::kFirstRoute);
    ASSERT_NE(route, nullptr);
    const std::string name = route->GetName();
    for (const char* key : {"routes.list.buy_confirm", "scene.bubble.flightBoarding", "route_detail.crew.moving_to"}) {
        SCOPED_TRACE(key);
        // Fills the text as the game's messages are filled, with the route's full display name
        // first and a sample flight name as the second value.
        std::string text = services::TextUtil::Format(texts_->GetText(key), {name, "AP10001"});
        // Lower case makes "Route to" and "route to" compare as equal. The lambda takes an
        // unsigned char because tolower is undefined for negative values, which bytes of UTF-8
        // text can have as plain char.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(text.find("route to"), std::string::npos) << text;
        // The first and the last match are at the same position only if there is a single one. In
        // "open the route to route to madrid" they are at 9 and 18, so the text fails.
        EXPECT_EQ(text.find("route to"), text.rfind("route to")) << text;
        // Catches what the check above lets through: "moving to route to madrid" holds the prefix
        // only once but still reads wrongly.
        EXPECT_EQ(text.find(" to route"), std::string::npos) << text;
    }
}

}  // namespace
