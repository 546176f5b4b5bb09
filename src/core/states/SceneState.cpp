#include "core/states/SceneState.h"

#include "core/StateIds.h"

namespace core {

SceneState::SceneState() : GameState(StateIds::kScene) {}

}  // namespace core
