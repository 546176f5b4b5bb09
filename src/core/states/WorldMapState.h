#pragma once
// State 7: the world map. Its entry (map marks, camera, city screens) joins it with the
// city map.

#include "services/states/GameState.h"

namespace core {

class WorldMapState : public GameState {
public:
    WorldMapState();
};

}  // namespace core
