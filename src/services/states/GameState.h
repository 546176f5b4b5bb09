#pragma once
// Base of every game state. The state machine exits the current state and enters the
// next one; entering may take several frames, so it is a step-by-step task.

#include <cstdint>
#include <memory>

#include "engine/scene/Task.h"
#include "services/util/StateParam.h"

namespace core {

class StateMachine;

class GameState {
public:
    explicit GameState(int32_t stateId) : stateId_(stateId) {}
    virtual ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    int32_t StateId() const { return stateId_; }
    StateMachine* Machine() const { return machine_; }

    // The state stops being current.
    virtual void Exit() {}
    virtual void Reset() {}
    // Entering; the base completes at once.
    virtual engine::Task Enter(std::shared_ptr<StateParam> param);
    // Every frame while the state is current and no switch is under way.
    virtual void Tick() {}

private:
    friend class StateMachine;
    int32_t stateId_;
    StateMachine* machine_ = nullptr;
};

}  // namespace core
