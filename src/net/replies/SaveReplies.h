#pragma once
// The cloud-save, debug-upload and real-name replies, wired to the game: a fetched cloud
// save goes through the save files' checked restore to the login state or the settings
// screen, a stored upload tells the settings screen, the debug upload shows the server's
// number, and the real-name verdict goes to the real-name frame. The start-up installs
// them once.

namespace net {

class SaveReplies {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace net
