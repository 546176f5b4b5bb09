#pragma once
// Holds the registered game states and switches between them one at a time: a switch
// exits the current state and enters the next with its parameter. While an entry is
// under way the static `isSwitching` flag freezes the game's per-frame work (only the
// game clock runs on, withholding its ticks).
//
// A state in another level is reached by pushing it as pending and switching to the
// level-load state, which loads the level and then calls SwitchToNextState.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Task.h"
#include "services/states/GameState.h"
#include "services/util/StateParam.h"

namespace core {

class StateMachine {
public:
    // Set while some state's entry is under way.
    static inline bool isSwitching = false;

    StateMachine() = default;
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Null is ignored; a repeated id is logged and the first state stays.
    void RegisterState(std::unique_ptr<GameState> state);
    // Exits the current state and enters the state `id` (an unknown id is logged and
    // changes nothing). The entry starts at once and may complete over later frames; a
    // switch made inside an entry runs at once.
    void SwitchTo(int32_t id, std::shared_ptr<StateParam> param = nullptr);
    // Pushes a pending state (an unknown id is logged and not pushed).
    void PushNextState(int32_t id, std::shared_ptr<StateParam> param = nullptr);
    // Switches to the most recently pushed pending state; nothing when none.
    void SwitchToNextState();

    GameState* GetState(int32_t id) const;
    GameState* GetCurrentState() const { return current_; }
    // -1 before the first switch.
    int32_t GetCurrentStateId() const { return current_ ? current_->StateId() : -1; }
    // The state left by the last switch, and the last one that was not the level load.
    int32_t PreviousStateId() const { return previousStateId_; }
    int32_t PreviousNonLoadingStateId() const { return previousNonLoadingStateId_; }
    bool IsInBattle() const;
    size_t PendingCount() const { return pendingStateIds_.size(); }

    // Ticks the current state unless a switch is under way.
    void Tick();

private:
    engine::Task RunSwitch(int32_t id, std::shared_ptr<StateParam> param);
    void EntryFinished();

    std::map<int32_t, std::unique_ptr<GameState>> states_;
    GameState* current_ = nullptr;
    int32_t previousStateId_ = 0;
    int32_t previousNonLoadingStateId_ = 0;
    std::vector<int32_t> pendingStateIds_;
    std::vector<std::shared_ptr<StateParam>> pendingParams_;
    // Entries under way; the flag is cleared when the last one ends, so an entry that
    // outlives the switch that started it keeps the game frozen until it is done.
    int entriesInProgress_ = 0;
    // Switch tasks still running (declared last: they end before the states go).
    std::vector<engine::Task> switches_;
};

}  // namespace core
