/*
 * Derives display texts, sprite names and a few numbers from the loaded configuration records.
 * Names and descriptions are looked up on every call, under a key made from a fixed part and the
 * record's id or under the record's own key, so nothing here caches a text. Object levels carry
 * kind and value pairs, and the getters search these slots in a fixed order for the kind they
 * need. A route takes its city's name from the shared ConfigDatabase, so its tables must be loaded
 * before a route is named.
 */
#include "config/WorldRecords.h"

#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/ConfigTextKeys.h"
#include "config/FixedIds.h"
#include "services/util/TextUtil.h"
#include "services/localization/Localization.h"

namespace config {
namespace {

// A decimal number in its shortest form ("1.5", "4").
std::string Decimal(float value) { return services::TextUtil::Format("{0}", {value}); }

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

std::string Text(std::string_view prefix, int32_t id) { return Text(std::string(prefix) + std::to_string(id)); }

std::string Number(int64_t value) { return std::to_string(value); }

int32_t Truncate(float value) {
    // Casting NaN or infinity to an integer is undefined, so both become 0; finite values drop
    // their fraction towards zero, 2.9 giving 2 and -2.9 giving -2.
    if (!std::isfinite(value)) return 0;
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace

// ---- CityConfig ----

std::string CityConfig::GetName() const { return Text(keys::kCityName, id); }

std::string CityConfig::GetDescription() const { return Text(keys::kCityDescription, id); }

// Callers count spots from 0 while the sprite names and text keys count from 1, so index 0 gives
// the suffix "1".
std::string CityConfig::GetSpotSprite(int index) const { return spotSpritePrefix + Number(index + 1); }

std::string CityConfig::GetSpotName(int index) const {
    return Text(services::TextUtil::Format(keys::kCitySpotName, {Number(id), Number(index + 1)}));
}

std::string CityConfig::GetSpotDescription(int index) const {
    return Text(services::TextUtil::Format(keys::kCitySpotDescription, {Number(id), Number(index + 1)}));
}

std::string CityConfig::GetClimateName(int climate) {
    if (climate < 1 || climate > 3) return {};
    return Text(keys::kClimateName, climate);
}

// ---- RouteConfig ----

std::string RouteConfig::GetName() const {
    const CityConfig* city = ConfigDatabase::Shared().GetCity(cityId);
    // A route whose city id is unknown still gets the prefix text alone.
    return Text(keys::kRoutePrefix) + (city ? city->GetName() : std::string());
}

int32_t RouteConfig::GetFlightPrice(int index) const {
    // An index outside the list answers -1, which callers must tell apart from a real price.
    if (index < 0 || size_t(index) >= flightPrices.size()) return -1;
    return flightPrices[size_t(index)];
}

int32_t RouteConfig::GetFlightUnlockLevel(int index) const {
    if (index < 0 || size_t(index) >= flightUnlockLevels.size()) return -1;
    return flightUnlockLevels[size_t(index)];
}

// ---- CompanyLevelConfig ----

int32_t CompanyLevelConfig::GetKind6Target() const {
    for (size_t i = 0; i < requirementKinds.size(); ++i) {
        if (requirementKinds[i] != LevelRequirementKind::HighestDayIncome) continue;
        // Kinds and targets are parallel lists. The first matching kind decides, and if the target
        // list is too short, or no kind matches, the answer is 999999999.
        return i < requirementTargets.size() ? requirementTargets[i] : 999999999;
    }
    return 999999999;
}

// ---- ObjectConfig ----

std::string ObjectConfig::GetIconName() const { return std::string(keys::kObjectIconPrefix) + iconSuffix; }

std::string ObjectConfig::GetName() const { return Text(keys::kObjectName, id); }

std::string ObjectConfig::GetFacilityName() const { return Text(keys::kFacilityName, id); }

std::string ObjectConfig::GetDescription() const {
    std::string format = Text(descKey);
    for (const ObjectLevelConfig* row : levels) {
        // The description quotes the level 1 row only. The first such row settles it: if its first
        // attribute is not kind 3, the text is returned with its markers unfilled.
        if (row->level != 1) continue;
        if (row->attr1Kind == 3) return services::TextUtil::Format(format, {Decimal(row->attr1Value)});
        break;
    }
    return format;
}

std::string ObjectConfig::GetSpriteName() const { return std::string(keys::kObjectIconPrefix) + Number(id); }

// ---- ObjectLevelConfig ----

std::string ObjectLevelConfig::GetName() const { return Text(keys::kLevelName, id); }

std::string ObjectLevelConfig::GetIconName() const {
    // The ids listed here are settled before the range test below. The first group has one icon
    // per level, so object 11002 at level 3 ends in "11002_3"; the second group shares one icon
    // across all levels.
    switch (objectId) {
        case 11002: case 11003: case 11005: case 11010: case 11011:
        case 12001: case 12002: case 12006:
        case 13001: case 13002: case 13003: case 13004:
            return std::string(keys::kLevelIconPrefix) + Number(objectId) + "_" + Number(level);
        case 11001: case 11004: case 11007: case 11009: case 19001:
            return std::string(keys::kFixedIconPrefix) + Number(objectId);
        case 11006:
            // Levels 1 and 3 share one picture, and every other level uses the second.
            return std::string(level == 1 || level == 3 ? keys::kRestroomIconA : keys::kRestroomIconB);
        default: break;
    }
    // Ids in this range borrow the icon of the object whose id is lower by the fixed offset.
    if (objectId >= ids::kFirstSecondHallShop && objectId <= ids::kLastAirportObject)
        return std::string(keys::kObjectIconPrefix) + Number(objectId - ids::kSecondHallIconOffset);
    return std::string(keys::kObjectIconPrefix) + Number(objectId);
}

std::string ObjectLevelConfig::GetAtlasName() const {
    bool item = objectId >= 11001 && objectId <= 13999;
    return std::string(item ? keys::kItemAtlas : keys::kBuildingAtlas);
}

int32_t ObjectLevelConfig::GetCapacity() const {
    // The first slot of kind 3 wins, so a later one is ignored. The third value is already an
    // integer and needs no truncation.
    if (attr1Kind == 3) return Truncate(attr1Value);
    if (attr2Kind == 3) return Truncate(attr2Value);
    if (attr3Kind == 3) return attr3Value;
    return 0;
}

int32_t ObjectLevelConfig::GetKind4Value() const { return attr1Kind == 4 ? Truncate(attr1Value) : 0; }

std::string ObjectLevelConfig::GetDescription() const {
    std::string format = Text(descKey);
    if (attr1Kind == 3) return services::TextUtil::Format(format, {Decimal(attr1Value)});
    // This pair must be tested before the plain second-slot case, which would otherwise match
    // first and put the second value into "{0}", leaving "{1}" unfilled.
    if (attr1Kind == 9 && attr2Kind == 3) return services::TextUtil::Format(format, {Decimal(attr1Value), Decimal(attr2Value)});
    if (attr2Kind == 3) return services::TextUtil::Format(format, {Decimal(attr2Value)});
    if (attr3Kind == 3) return services::TextUtil::Format(format, {Number(attr3Value)});
    return format;
}

}  // namespace config
