#pragma once
// Where the game registers its behaviour types (and anything else a level file names)
// before the first level loads.

struct GameRegistration {
    // No player will answer (headless runs): dialogs take their default answer and the
    // tutorial guide does its own steps.
    bool unattended = false;
};

void RegisterGameBehaviours(const GameRegistration& registration = {});
