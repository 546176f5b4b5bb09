#pragma once
// State 5: the airport scene. Its entry (scene objects, camera, HUD) joins it with the
// airport scene.

#include "core/GameState.h"

namespace core {

class SceneState : public GameState {
public:
    SceneState();
};

}  // namespace core
