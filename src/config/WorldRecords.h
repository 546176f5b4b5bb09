#pragma once
// Configuration records of the airport and the world map: cities, routes, airplanes,
// company levels, airport objects and their levels, unlocks and help entries. Plain
// data filled by the table loads and read-only afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace config {

struct ObjectLevelConfig;

struct CityConfig {
    int32_t id = 0;
    std::string name;  // internal name, shown by the debug city list only
    std::string desc;
    float mapX = 0;
    float mapY = 0;
    std::vector<std::string> textsA;
    std::vector<std::string> textsB;
    std::vector<engine::Vec3> spotPositions;  // four spots, each (x, 1, z)
    std::string spotSpritePrefix;
    int32_t treeStyle = 0;
    int32_t climate = 0;  // 1, 2 or 3: selects the city's weather table
    int32_t locationIndex = 0;  // the region: its picture and its text on the route detail
    bool open = false;

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetSpotSprite(int index) const;
    std::string GetSpotName(int index) const;
    std::string GetSpotDescription(int index) const;
    static std::string GetClimateName(int climate);
};

struct RouteConfig {
    static constexpr int MaxFlights = 5;

    int32_t id = 0;
    int32_t extraA = 0;
    int32_t cityId = 0;
    std::string desc;
    std::string flightNamePrefix;
    int32_t distance = 0;
    int32_t openPrice = 0;
    int32_t openSeconds = 0;
    int32_t ticketPrice = 0;
    int32_t basePassengerFlow = 0;
    std::vector<int32_t> flightPrices;
    std::vector<int32_t> takeOffHours;
    int32_t gateNumber = 0;
    int32_t unlockLevel = 0;
    std::vector<int32_t> flightUnlockLevels;
    std::vector<int32_t> explorationSteps;
    int32_t baseRisk = 0;
    bool open = false;

    std::string GetName() const;
    int32_t GetFlightPrice(int index) const;
    int32_t GetFlightUnlockLevel(int index) const;
};

struct AirplaneConfig {
    int32_t id = 0;
    std::string name;
    std::string desc;
    std::string modelName;
    int32_t extraA = 0;
    int32_t speed = 0;  // distance units per hour
};

// The requirement kinds a company level lists.
struct LevelRequirementKind {
    static constexpr int RouteCount = 1;
    static constexpr int AverageServiceScore = 2;
    static constexpr int ActiveFlightCount = 3;
    static constexpr int DailyPassengerDemand = 4;
    static constexpr int KeyFacilityLevel = 5;
    static constexpr int HighestDayIncome = 6;
    static constexpr int FacilityScore = 7;
};

struct CompanyLevelConfig {
    int32_t level = 0;
    std::vector<int32_t> requirementKinds;
    std::vector<int32_t> requirementTargets;
    int32_t reviewExpectation = 0;
    // Standards by index: 0 airplane level, 1 seat level, 2 pilot level, 3 attendant
    // level, 4 food effect, 5 entertainment level.
    std::vector<int32_t> upgradeCaps;
    std::vector<int32_t> extraList;
    bool open = false;

    int32_t GetKind6Target() const;
};

struct ObjectConfig {
    int32_t id = 0;
    int32_t containerType = 0;
    bool placedAtStart = false;
    bool upgradeable = false;
    float serviceSeconds = 0;
    std::string iconSuffix;
    std::string descKey;
    std::vector<int32_t> childItemIds;     // the object's upgrade children ...
    std::vector<int32_t> childItemLevels;  // ... and the level each starts at
    std::vector<const ObjectLevelConfig*> levels;  // filled by the database
    std::string modelName;
    bool buildable = false;
    std::vector<int32_t> childIds;  // objects placed together with this one
    bool refreshAfterBuild = false;
    int32_t serviceAnim = 0;
    bool playsServiceAnim = false;
    int32_t unlockEffect = 0;

    std::string GetIconName() const;
    std::string GetName() const;
    std::string GetFacilityName() const;
    std::string GetDescription() const;
    std::string GetSpriteName() const;
};

struct ObjectLevelConfig {
    int32_t id = 0;
    int32_t objectId = 0;
    int32_t level = 0;
    int32_t displayKind = 0;
    int32_t upgradeCost = 0;
    int32_t extraB = 0;
    int32_t extraC = 0;
    int32_t attr1Kind = 0;
    float attr1Value = 0;
    int32_t attr2Kind = 0;
    float attr2Value = 0;
    int32_t attr3Kind = 0;
    int32_t attr3Value = 0;
    int32_t attr4Kind = 0;
    int32_t attr4Value = 0;
    float unlockLevel = 0;
    std::string objName;
    std::string descKey;
    std::string modelPath;
    std::string parentPath;
    engine::Vec3 position;
    engine::Vec3 rotation;
    std::vector<int32_t> paramList;
    bool listedAsUnlock = false;
    int32_t requiredObjectId = 0;
    int32_t requiredObjectLevel = 0;

    std::string GetName() const;
    std::string GetIconName() const;
    std::string GetAtlasName() const;
    int32_t GetCapacity() const;
    int32_t GetKind4Value() const;
    std::string GetDescription() const;
};

struct UnlockConfig {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t unlockKind = 0;
    bool flag = false;
    int32_t type = 0;
    int32_t count = 0;  // set by runtime notices only
    std::string iconName;
};

// One entry of a frame's help panel: the frame (extraA) and its page counted from 1
// (extraB) it is listed on, what choosing it does (actionKind 0: an NPC dialog, 1: a
// hint sequence, 2: a tutorial guide replayed; targetId: that dialog, sequence or guide)
// and the localisation key of the row's text (desc).
struct HelpEntryConfig {
    int32_t id = 0;
    int32_t extraA = 0;
    int32_t extraB = 0;
    int32_t actionKind = 0;
    std::string desc;
    int32_t targetId = 0;
};

}  // namespace config
