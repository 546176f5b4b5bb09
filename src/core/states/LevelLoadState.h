#pragma once
// State 2: loads a level, then switches to the pending state that the load leads to.
// The load starts after a short delay chosen by the target (the loading tip shows
// meanwhile): 0 s into the scene straight from the login, 2 s into the scene from
// elsewhere and into a battle, 0.1 s otherwise.

#include <memory>

#include "services/states/GameState.h"
#include "services/util/StateParam.h"

namespace core {

class LevelLoadState : public GameState {
public:
    static constexpr float kDefaultDelay = 0.1f;
    static constexpr float kSlowDelay = 2.0f;

    LevelLoadState();

    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Tick() override;
    void Exit() override;

    float Delay() const { return delay_; }
    bool LoadStarted() const { return loadStarted_; }
    const LevelLoadParam* Param() const { return param_.get(); }

private:
    void StartLoad();
    void OnLevelLoaded();

    std::shared_ptr<LevelLoadParam> param_;
    bool loadStarted_ = false;
    float elapsed_ = 0;
    float delay_ = kDefaultDelay;
};

}  // namespace core
