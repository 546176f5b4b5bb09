#pragma once
// State 1: prepares the game, then moves on through the login level to the bundle
// load. The preparation itself (texts, configuration, the persistent screens) joins it
// with the loading steps.

#include "core/GameState.h"

namespace core {

class PrepareState : public GameState {
public:
    static constexpr int32_t kLoginFrameId = 8;

    PrepareState();
    engine::Task Enter(std::shared_ptr<StateParam> param) override;
};

}  // namespace core
