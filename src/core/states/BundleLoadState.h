#pragma once
// State 4: waits a little over two seconds, then moves on through the login level to
// the login state.

#include "core/GameState.h"

namespace core {

class BundleLoadState : public GameState {
public:
    static constexpr float kWaitSeconds = 2.0f;

    BundleLoadState();
    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Tick() override;

private:
    float elapsed_ = 0;
    bool left_ = false;
};

}  // namespace core
