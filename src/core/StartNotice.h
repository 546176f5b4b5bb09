#pragma once
// What the start-up has to tell the player before play (the data folder cannot be
// written, so nothing will be saved): kept until the text table is loaded and the game
// can show its common dialog, then shown once, in the dialog queue.

#include <string>
#include <string_view>

namespace core {

class StartNotice {
public:
    static constexpr std::string_view kDataFolderKey = "start.dataFolderNotWritable";

    // The folder and the system's reason, for the dialog.
    static void DataFolderNotWritable(std::string folder, std::string reason);
    static bool Pending();
    // Per-frame step (the game entry's): shows the notice once the game is at the login
    // or later and the text table has its text.
    static void Tick();
    // Forgets an unshown notice (tests).
    static void Reset();
};

}  // namespace core
