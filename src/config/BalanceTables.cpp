/*
 * Answers the balance questions that need a choice or a calculation: the colour of a quality, the
 * server address from the environment, and the weather rules. The weather id carries its own
 * meaning, since its range gives the category and its last digit the penalty. The seasonal lists
 * come from one builder, and WeatherTable keeps its own copy, built at the first request.
 */
#include "config/BalanceTables.h"

#include <cstdlib>

#include "config/ConfigTextKeys.h"
#include "services/localization/Localization.h"

namespace config {

// A quality outside 0..2, negative ones included, gets the colour of quality 3.
engine::Color BalanceTables::GetQualityColor(int quality) {
    switch (quality) {
        case 0: return QualityColor0;
        case 1: return QualityColor1;
        case 2: return QualityColor2;
        default: return QualityColor3;
    }
}

std::string BalanceTables::GetServerBaseAddress() {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* address = std::getenv("AIRPORT_SERVER_URL");
    return address ? std::string(address) : std::string();
}

SeasonWeatherTables BuildSeasonWeatherTables() {
    SeasonWeatherTables tables;
    // The outer index is the climate minus 1, the inner one the season index 0..3.
    tables[0] = {{{1, 2, 4, 6, 12, 37, 22},
                  {1, 2, 3, 5, 13, 14, 47, 37},
                  {1, 2, 3, 5, 13, 14, 47, 37},
                  {1, 2, 3, 5, 22, 24, 26, 47, 37}}};
    tables[1] = {{{1, 2, 4, 6, 12, 37},
                  {1, 2, 3, 5, 13, 14, 47, 37},
                  {1, 2, 3, 5, 13, 14, 47, 37},
                  {1, 2, 3, 5, 13, 13, 47, 37}}};
    tables[2] = {{{1, 2, 4, 6, 12, 37, 22},
                  {1, 2, 3, 5, 13, 14, 47, 37},
                  {1, 2, 3, 5, 13, 14, 22, 24, 47, 37},
                  {1, 2, 3, 5, 22, 24, 26, 47, 37}}};
    return tables;
}

const std::vector<int>& WeatherTable::AllWeatherIds() {
    static const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 12, 13, 14, 22, 24, 26, 37, 47};
    return ids;
}

// The tens do not map in order: 31..39 give 6 and 41..49 give 5. Ids outside the ranges, such as 7
// or 20, fall back to 1.
int WeatherTable::GetWeatherCategory(int id) {
    if (id == 1 || id == 3 || id == 4) return 1;
    if (id == 2 || id == 5 || id == 6) return 2;
    if (id >= 11 && id <= 19) return 3;
    if (id >= 21 && id <= 29) return 4;
    if (id >= 31 && id <= 39) return 6;
    if (id >= 41 && id <= 49) return 5;
    return 1;
}

// Three times the last digit from id 11 up: 14 gives 12 and 37 gives 21.
int WeatherTable::GetWeatherPenalty(int id) { return id < 11 ? 0 : (id % 10) * 3; }

std::string WeatherTable::GetWeatherName(int id) {
    return services::Localization::Shared().GetText(std::string(keys::kWeatherName) + std::to_string(id));
}

std::string WeatherTable::GetWeatherLabel(int id) {
    return services::Localization::Shared().GetText(std::string(keys::kWeatherLabel) + std::to_string(id));
}

std::string WeatherTable::GetWeatherIcon(int id) {
    return std::string(keys::kWeatherIconPrefix) + std::to_string(GetWeatherCategory(id));
}

const std::vector<int>& WeatherTable::GetSeasonWeathers(int climate, int seasonIndex) {
    static const SeasonWeatherTables tables = BuildSeasonWeatherTables();
    static const std::vector<int> none;
    if (climate < 1 || climate > 3 || seasonIndex < 0 || seasonIndex > 3) return none;
    return tables[size_t(climate - 1)][size_t(seasonIndex)];
}

// Integer division sets the steps: month 8 gives 3 and so index 2, while month 12 gives 5 and is
// held at index 3.
int WeatherTable::SeasonIndexOfMonth(int month) {
    int season = month / 3 + 1;
    if (season < 1) return 0;
    return season < 4 ? season - 1 : 3;
}

int WeatherTable::MildWeatherFor(int id, int companyLevel) {
    if (companyLevel <= 4 && (id == 14 || id == 26 || id == 37 || id == 47)) return 12;
    return id;
}

}  // namespace config
