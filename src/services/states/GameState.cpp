/*
 * Supplies the state defaults: a destructor and an entry that never waits.
 */
#include "services/states/GameState.h"

namespace core {

GameState::~GameState() = default;

engine::Task GameState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    co_return;
}

}  // namespace core
