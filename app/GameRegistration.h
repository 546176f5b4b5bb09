#pragma once
// Where the game registers its behaviour types (and anything else a level file names)
// before the first level loads.

void RegisterGameBehaviours();
