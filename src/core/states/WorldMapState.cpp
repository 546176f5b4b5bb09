#include "core/states/WorldMapState.h"

#include "core/StateIds.h"

namespace core {

WorldMapState::WorldMapState() : GameState(StateIds::kWorldMap) {}

}  // namespace core
