// Loads the game's own configuration tables from data/ and compares every field of every
// row with a digest taken when the tables were last changed on purpose, so a change to
// how the tables are read cannot alter the loaded database unnoticed. The fields are
// listed here from the record structs, not from the readers' field tables, so a key
// mapped to the wrong field shows up.
//
// When a data/config file is edited on purpose, its table's digest changes: the failure
// prints the new value to put below.

#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/PBConf.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

using namespace config;

// The text form of one row: every value in field order, floats by their bits.
class RowText {
public:
    // The fold over the comma operator runs from left to right, so values are appended in the
    // order of the arguments. Overload resolution picks the Put that fits each field's type.
    template <typename... Fields>
    RowText& Add(const Fields&... fields) {
        (Put(fields), ...);
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    // The closing bar keeps neighbours apart: 1 and 23 give "1|23|", while 12 and 3 give "12|3|".
    void Put(int32_t v) { text_ += std::to_string(v) + '|'; }
    // Letters instead of digits, so a flag cannot be mistaken for the integers 0 and 1.
    void Put(bool v) { text_ += v ? "T|" : "F|"; }
    // Writing the bits in hex avoids rounding and shows the smallest change: 1.0f becomes
    // 3f800000, and -0.0f differs from 0.0f.
    void Put(float v) {
        std::ostringstream out;
        out << std::hex << std::bit_cast<uint32_t>(v);
        text_ += out.str() + '|';
    }
    // The length in front keeps a bar inside a text from passing for the end of the field: "a|b"
    // is written as "3:a|b|".
    void Put(const std::string& v) { text_ += std::to_string(v.size()) + ':' + v + '|'; }
    void Put(const engine::Vec3& v) { Add(v.x, v.y, v.z); }
    template <typename T>
    void Put(const std::vector<T>& list) {
        // The brackets mark where a list ends. The lists {1} and {2} give "[1|][2|]", while {1, 2}
        // and an empty list give "[1|2|][]".
        text_ += '[';
        for (const T& item : list) Put(item);
        text_ += ']';
    }
    std::string text_;
};

// There is one Row overload per record type, and Digest picks it by the type of its rows. The
// order of the fields is part of the digest, so reordering them changes the value though no data
// changed. A field added to a record is covered only once it is listed in its overload, which also
// calls for a new digest.
std::string Row(const PeopleConfig& r) {
    return RowText()
        .Add(r.id, r.name, r.gender, r.baseSalary, r.skills, r.strength, r.charm, r.quality, r.stemina, r.type,
             r.coupleId, r.coupleEffectType, r.coupleEffectParam, r.bCanSearch)
        .Text();
}
std::string Row(const UnlockConfig& r) {
    return RowText().Add(r.id, r.name, r.level, r.unlockKind, r.flag, r.type, r.count, r.iconName).Text();
}
std::string Row(const AchievementConfig& r) {
    return RowText()
        .Add(r.id, r.category, r.name, r.desc, r.target, r.param, r.rewardKind, r.rewardAmount, r.rewardAmountAlt,
             r.extraA)
        .Text();
}
std::string Row(const DailyTaskConfig& r) {
    return RowText()
        .Add(r.id, r.category, r.name, r.desc, r.target, r.param, r.rewardKind, r.rewardAmount, r.extraValue, r.open,
             r.minLevel, r.maxLevel, r.rewardAmountAlt)
        .Text();
}
std::string Row(const MainTaskConfig& r) {
    return RowText()
        .Add(r.id, r.category, r.titleKey, r.desc, r.target, r.param, r.rewardKind, r.rewardAmount, r.rewardAmountAlt,
             r.extraValue, r.open, r.prerequisiteId, r.requiredLevel, r.requiredExploration, r.priority)
        .Text();
}
std::string Row(const CityConfig& r) {
    return RowText()
        .Add(r.id, r.name, r.desc, r.mapX, r.mapY, r.textsA, r.textsB, r.spotPositions, r.spotSpritePrefix,
             r.treeStyle, r.climate, r.open)
        .Text();
}
std::string Row(const FoodConfig& r) {
    return RowText()
        .Add(r.id, r.name, r.category, r.level, r.upgradeCost, r.upgradeTime, r.produceTime, r.effect, r.effectCity,
             r.cost, r.desc)
        .Text();
}
std::string Row(const RouteConfig& r) {
    return RowText()
        .Add(r.id, r.extraA, r.cityId, r.desc, r.flightNamePrefix, r.distance, r.openPrice, r.openSeconds,
             r.ticketPrice, r.basePassengerFlow, r.flightPrices, r.takeOffHours, r.gateNumber, r.unlockLevel,
             r.flightUnlockLevels, r.explorationSteps, r.baseRisk, r.open)
        .Text();
}
std::string Row(const AirplaneConfig& r) {
    return RowText().Add(r.id, r.name, r.desc, r.modelName, r.extraA, r.speed).Text();
}
std::string Row(const ObjectConfig& r) {
    // `levels` is filled by the database, not read from the table.
    return RowText()
        .Add(r.id, r.containerType, r.placedAtStart, r.upgradeable, r.serviceSeconds, r.iconSuffix, r.descKey,
             r.childItemIds, r.childItemLevels, r.modelName, r.buildable, r.childIds, r.refreshAfterBuild,
             r.serviceAnim, r.playsServiceAnim, r.unlockEffect)
        .Text();
}
// Position and rotation each add three floats, so a swap of two axes changes the digest too.
std::string Row(const ObjectLevelConfig& r) {
    return RowText()
        .Add(r.id, r.objectId, r.level, r.displayKind, r.upgradeCost, r.extraB, r.extraC, r.attr1Kind, r.attr1Value,
             r.attr2Kind, r.attr2Value, r.attr3Kind, r.attr3Value, r.attr4Kind, r.attr4Value, r.unlockLevel,
             r.objName, r.descKey, r.modelPath, r.parentPath, r.position, r.rotation, r.paramList,
             r.listedAsUnlock, r.requiredObjectId, r.requiredObjectLevel)
        .Text();
}
std::string Row(const ReviewConfig& r) { return RowText().Add(r.id, r.objectId, r.objectLv, r.bGood, r.text).Text(); }
std::string Row(const CompanyLevelConfig& r) {
    return RowText()
        .Add(r.level, r.requirementKinds, r.requirementTargets, r.reviewExpectation, r.upgradeCaps, r.extraList,
             r.open)
        .Text();
}
std::string Row(const NameConfig& r) { return RowText().Add(r.id, r.surname, r.femaleName, r.maleName).Text(); }
std::string Row(const PBScenarioConf& r) {
    return RowText()
        .Add(r.pk, r.serialIndex, r.roleId, r.leftSide, r.animationType, r.expressionType, r.dialogId, r.dialogType,
             r.paramType1, r.paramType2, r.paramType3, r.relationParam, r.localization)
        .Text();
}
std::string Row(const GuideDetailConf& r) {
    return RowText()
        .Add(r.guideGid, r.scenarioId, r.step, r.passType, r.gameStateId, r.nameTarget1, r.nameTarget2, r.comment,
             r.bDarkScreen, r.active4UI, r.frameID, r.tabID, r.cafeLevel, r.bOnlyOnce)
        .Text();
}
std::string Row(const NPCDialog& r) {
    return RowText().Add(r.id, r.peopleType, r.contextType, r.param, r.param2, r.text).Text();
}
std::string Row(const SkillConfig& r) {
    return RowText()
        .Add(r.id, r.name, r.level, r.type, r.flagA, r.effectKind, r.routeBound, r.value, r.value2, r.value3,
             r.textValue, r.conditionKind, r.conditionValues, r.iconNumber)
        .Text();
}

// FNV-1a over the rows' texts, each row ended by a newline.
template <typename Record>
uint64_t Digest(const std::vector<Record>& rows) {
    // The starting value is also the digest of an empty table. The multiplication below wraps
    // around modulo 2^64, which is well defined for an unsigned type.
    uint64_t hash = 14695981039346656037ull;
    for (const Record& row : rows) {
        // Read as unsigned char, so bytes from 0x80 up, as in UTF-8 text, are not sign-extended
        // before the XOR. The hash runs on from row to row, so the order of the rows counts as
        // well.
        for (unsigned char c : Row(row) + '\n') hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// Puts the recorded row count and digest next to those of the loaded table, so one loop can
// compare tables of different record types.
struct TableDigest {
    const char* table;
    size_t rows;
    uint64_t digest;
    size_t loadedRows;
    uint64_t loadedDigest;
    // Kept as text for the failure message, because the record type is no longer known in the
    // loop.
    std::string firstRow;
};

template <typename Record>
TableDigest Loaded(const char* table, size_t rows, uint64_t digest, const std::vector<Record>& loaded) {
    // The values must follow the order of the members in TableDigest. An empty table gets an empty
    // text, since front() on an empty vector is undefined.
    return {table, rows, digest, loaded.size(), Digest(loaded), loaded.empty() ? "" : Row(loaded.front())};
}

TEST(ConfigTablesDigestTest, TheRealTablesLoadToTheRecordedValues) {
    engine::Log::SetStderr(false);
    // Has to come before PBConf::Load, which reads the tables from this directory.
    engine::Files::SetContentDir(AIRPORT_DATA_DIR);
    // Starts before the load so that the warning count below covers all the tables.
    engine::LogCapture log;
    const std::unique_ptr<PBConf> b = PBConf::Load();
    // A table that failed to load stops the test here, before its digest would merely look like
    // changed data.
    ASSERT_TRUE(b->failedTables.empty());
    // Good tables read without a single warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << (log.Lines().empty() ? "" : log.Lines().front());

    // The recorded count and digest are written next to the loaded vector they belong to. All
    // digests are computed while this list is built, before the first comparison.
    const std::vector<TableDigest> cases = {
        Loaded("people", 101, 0x2f4c1d9f9b3af58full, b->peoples),
        Loaded("unlocks", 11, 0x6053614c35ee0926ull, b->unlocks),
        Loaded("achievements", 8, 0x276c4987a5c2dd30ull, b->achievements),
        Loaded("daily tasks", 7, 0x145762313acd431bull, b->dailyTasks),
        Loaded("main tasks", 33, 0xecfe7a2024f128bdull, b->mainTasks),
        Loaded("cities", 18, 0x5bf5798b802b241bull, b->allCities),
        Loaded("foods", 22, 0x9133ba92e63df230ull, b->allFoods),
        Loaded("routes", 18, 0x4b55c0f6df0ea923ull, b->allRoutes),
        Loaded("airplanes", 8, 0x8ce1d4537fd63221ull, b->allAirPlanes),
        Loaded("objects", 67, 0xc41f5c56be0b0b46ull, b->allObjects),
        Loaded("object levels", 264, 0xf7830c7b5560c433ull, b->allObjectLevels),
        Loaded("reviews", 103, 0x2a9ee7dd9051a360ull, b->allReviews),
        Loaded("company levels", 16, 0x9b5ba470d1173194ull, b->allCompanyLevels),
        Loaded("names", 30, 0x546f79ce2819248cull, b->names),
        Loaded("scenario lines", 55, 0xe76c2b6d1962f40aull, b->plots),
        Loaded("guide steps", 48, 0xb29fc38ebb433c9dull, b->nbGuideDetails),
        Loaded("NPC lines", 18, 0xe3bdc1ffc4d62f67ull, b->allNPCDialog),
        Loaded("skills", 14, 0x1fdb4bd94f6b3c5eull, b->skills),
    };
    for (const TableDigest& c : cases) {
        SCOPED_TRACE(c.table);
        // Checked apart from the digest, to tell added or removed rows from changed values. EXPECT
        // lets the loop go on, so one run reports all tables that differ.
        EXPECT_EQ(c.loadedRows, c.rows);
        std::ostringstream hex;
        // Written in the form of the literals above, with prefix and suffix, so the value can be
        // pasted into the list as it is.
        hex << "0x" << std::hex << c.loadedDigest << "ull";
        EXPECT_EQ(c.loadedDigest, c.digest) << "new digest " << hex.str() << "; first row " << c.firstRow;
    }
}

}  // namespace
