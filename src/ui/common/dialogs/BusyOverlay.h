#pragma once
// The busy overlay shown while the game waits for its server or a platform service (one
// shared object; one close removes it for every pending request, also while it is still
// being made), and the shortcut that starts a story dialogue in the dialogue frame.

#include <cstdint>
#include <string_view>

#include "ui/common/dialogs/DialogCallbacks.h"

namespace ui {

class BusyOverlay {
public:
    static constexpr std::string_view kOverlayTemplate = "overlay_busy";
    // The child whose label shows the overlay's text.
    static constexpr std::string_view kTextChild = "Text";

    // `text` is the localisation key of the overlay's text.
    static void ShowNetWorking(std::string_view text);
    static void CloseNetWorking();
    // The overlay's object while it exists.
    static bool IsNetWorkingShown();

    // Plays a scenario (or, in the second form, one message) in the dialogue frame,
    // restarting it when the frame is open. `bShowMainUIWhenDone` has no effect.
    static void ShowNPCDialog(int32_t scenarioID, int32_t npcRoleID, ProcessConfirm onConfirm, int32_t param1,
                              bool bShowMainUIWhenDone);
    static void ShowNPCDialog(std::string_view msg, int32_t npcRoleID, ProcessConfirm onConfirm, int32_t param1,
                              bool bShowMainUIWhenDone);
    // A newly hired character greets the player with a random hiring line of its kind;
    // false, showing nothing, when the character or a line for its kind is missing.
    static bool ShowHiredLine(int32_t characterId);
};

}  // namespace ui
