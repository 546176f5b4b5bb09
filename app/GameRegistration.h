#pragma once
// Where the game registers its behaviour types (and anything else a level file names)
// before the first level loads.

struct GameRegistration {
    // No player will answer dialogs (headless runs): they take their default answer.
    bool unattended = false;
};

void RegisterGameBehaviours(const GameRegistration& registration = {});
