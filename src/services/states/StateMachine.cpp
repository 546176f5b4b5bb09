/*
 * Runs each switch as a coroutine: SwitchTo starts RunSwitch, which flushes saves, exits the old
 * state, makes the new one current and awaits its entry. Switches that do not finish within the
 * call are kept in switches_ until a later SwitchTo or Tick drops them. A count of running entries
 * drives the static flag that holds back Tick.
 */
#include "services/states/StateMachine.h"

#include <exception>

#include "engine/base/Log.h"
#include "services/saves/SaveFiles.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace core {

namespace {
constexpr std::string_view kDuplicateState = "State machine: state {0} is already registered";
constexpr std::string_view kUnknownState = "State machine: no state {0}";
constexpr std::string_view kUnknownPending = "State machine: cannot push unknown state {0}";
constexpr std::string_view kEnterState = "State machine: {0} -> {1}";
constexpr std::string_view kEnterFailed = "State machine: entering state {0} failed: {1}";
}  // namespace

StateMachine::~StateMachine() {
    // Ending the switches here, not through the engine, leaves the flag clear.
    switches_.clear();
    // A switch ended in mid-entry never reaches EntryFinished, and the static flag outlives this
    // machine, so it would stay set for the next one.
    if (entriesInProgress_ > 0) isSwitching = false;
}

void StateMachine::RegisterState(std::unique_ptr<GameState> state) {
    if (!state) return;
    const int32_t id = state->StateId();
    if (states_.contains(id)) {
        engine::Log::Warning(services::TextUtil::Format(kDuplicateState, {id}));
        return;
    }
    state->machine_ = this;
    states_.emplace(id, std::move(state));
}

GameState* StateMachine::GetState(int32_t id) const {
    auto it = states_.find(id);
    return it == states_.end() ? nullptr : it->second.get();
}

bool StateMachine::IsInBattle() const { return current_ && current_->StateId() == StateIds::kBattle; }

void StateMachine::SwitchTo(int32_t id, std::shared_ptr<StateParam> param) {
    std::erase_if(switches_, [](const engine::Task& t) { return t.Done(); });
    engine::Task task = RunSwitch(id, std::move(param));
    task.Detach();
    if (!task.Done()) switches_.push_back(std::move(task));
}

// Both parameters are taken by value because the coroutine can outlive the call that started it.
engine::Task StateMachine::RunSwitch(int32_t id, std::shared_ptr<StateParam> param) {
    GameState* next = GetState(id);
    if (!next) {
        engine::Log::Warning(services::TextUtil::Format(kUnknownState, {id}));
        co_return;
    }
    const int32_t leaving = GetCurrentStateId();
    // The state that goes may have saved: its saves are on disk before the next one
    // reads or replaces them.
    services::SaveFiles::Flush();
    if (current_) {
        previousStateId_ = leaving;
        // Going from state A through the level load to B leaves the level load as the previous
        // state but A as the previous non-loading one.
        if (leaving != StateIds::kLevelLoad) previousNonLoadingStateId_ = leaving;
        current_->Exit();
    }
    // Set before the entry runs, so a switch made inside that entry exits this state and not the
    // one before it.
    current_ = next;
    engine::Log::Info(services::TextUtil::Format(kEnterState, {leaving, id}));

    ++entriesInProgress_;
    isSwitching = true;
    try {
        co_await next->Enter(std::move(param));
    } catch (const std::exception& e) {
        // A failed entry must not freeze the game for good: report it and go on.
        engine::Log::Error(services::TextUtil::Format(kEnterFailed, {id, e.what()}));
    } catch (...) {
        engine::Log::Error(services::TextUtil::Format(kEnterFailed, {id, "unknown failure"}));
    }
    EntryFinished();
}

// If A's entry switches to B, the count reaches 2; B's end lowers it to 1 and the flag stays set
// until A's entry ends too.
void StateMachine::EntryFinished() {
    if (entriesInProgress_ > 0) --entriesInProgress_;
    isSwitching = entriesInProgress_ > 0;
}

// The two vectors grow and shrink together, so an id and its parameter share an index.
void StateMachine::PushNextState(int32_t id, std::shared_ptr<StateParam> param) {
    if (!states_.contains(id)) {
        engine::Log::Warning(services::TextUtil::Format(kUnknownPending, {id}));
        return;
    }
    pendingStateIds_.push_back(id);
    pendingParams_.push_back(std::move(param));
}

void StateMachine::SwitchToNextState() {
    if (pendingStateIds_.empty()) return;
    const int32_t id = pendingStateIds_.back();
    std::shared_ptr<StateParam> param = std::move(pendingParams_.back());
    // Both entries are popped before the switch because the entry it starts may itself push or
    // switch to a pending state.
    pendingStateIds_.pop_back();
    pendingParams_.pop_back();
    SwitchTo(id, std::move(param));
}

void StateMachine::Tick() {
    if (!switches_.empty()) std::erase_if(switches_, [](const engine::Task& t) { return t.Done(); });
    if (current_ && !isSwitching) current_->Tick();
}

}  // namespace core
