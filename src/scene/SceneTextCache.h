#pragma once
// The texts the airport scene shows over and over (bubble lines, money amounts, small
// talk for a city), each looked up and formatted once per language and kept, so that a
// busy airport shows them without building the same text every time.

#include <cstdint>
#include <string>
#include <string_view>

namespace config {
struct PBScenarioConf;
}

namespace scene {

class SceneTextCache {
public:
    // The localised text of a key.
    static const std::string& Text(std::string_view key);
    // The localised money format ("+{0}") filled with the amount.
    static const std::string& Money(int32_t amount);
    // A small-talk line filled for a city.
    static const std::string& Talk(const config::PBScenarioConf& line, int32_t cityId);
    // Forgets every text (a new language, tests).
    static void Clear();
};

}  // namespace scene
