#include "core/states/WorldMapState.h"

#include "services/util/StateIds.h"

namespace core {

WorldMapState::WorldMapState() : GameState(StateIds::kWorldMap) {}

}  // namespace core
