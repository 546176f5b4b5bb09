#pragma once
// The game's clips in the clip store, each under one of the sound manager's folders and
// the name its callers play it by. They are synthesised the first time they load.

#include <string_view>

namespace audio {

struct GameSounds {
    // The default sound of a clickable widget.
    static constexpr std::string_view kUiClick = "ui_click";
    static constexpr std::string_view kSceneClick = "sfx_click";
    static constexpr std::string_view kAirportMusic = "music_airport";
    static constexpr std::string_view kLoadingMusic = "music_loading";

    // Puts every clip in the store (those already there are kept).
    static void Install();
};

}  // namespace audio
