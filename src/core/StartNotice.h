#pragma once
// What the start-up has to tell the player (the data folder cannot be written, so
// nothing will be saved): kept until the airport is on screen, then shown once, in the
// dialog queue.

#include <string>
#include <string_view>

namespace core {

class StartNotice {
public:
    static constexpr std::string_view kDataFolderKey = "start.dataFolderNotWritable";

    // The folder and the system's reason, for the dialog.
    static void DataFolderNotWritable(std::string folder, std::string reason);
    static bool Pending();
    // Per-frame step (the game entry's): shows the notice once the airport (or the world
    // map) has been on screen for a moment.
    static void Tick();
    // Forgets an unshown notice (tests).
    static void Reset();
};

}  // namespace core
