#pragma once
// The ids of the game states and the two levels they move between.

#include <cstdint>
#include <string_view>

namespace core {

struct StateIds {
    static constexpr int32_t kPrepare = 1;
    static constexpr int32_t kLevelLoad = 2;
    static constexpr int32_t kLogin = 3;
    static constexpr int32_t kBundleLoad = 4;
    static constexpr int32_t kScene = 5;
    static constexpr int32_t kBattle = 6;
    static constexpr int32_t kWorldMap = 7;
    static constexpr int32_t kTransition = 10;
};

// The level of the login flow and the level of the airport.
inline constexpr std::string_view kLoginLevel = "login";
inline constexpr std::string_view kMainLevel = "airport";

}  // namespace core
