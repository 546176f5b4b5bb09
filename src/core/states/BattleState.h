#pragma once
// State 6: a battle. It keeps the pause flag that the common dialogs set and clear
// (through the UI host's gameplay pause). Entering finishes after a short start delay:
// the transition state is told the battle is ready, the UI backdrop goes, the battle
// camera is placed for the screen's shape and the screen lightens. Nothing in the game
// switches to this state.

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "services/states/GameState.h"
#include "ui/common/UiHost.h"

namespace core {

enum class BattleKind : int32_t {
    BattleType_Challenge = 0,
    BattleType_Daily = 1,
    BattleType_Daily_ReEnter = 2,
    BattleType_Train = 3,
};

class BattleState : public GameState, public ui::GameplayPause {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr int32_t kBattleFrameId = 6;
    // The object the battle entry places for the screen's shape.
    static constexpr std::string_view kBattleCameraName = "BattleCamera";

    // The kind of the current battle and whether one runs; screens' input guards read
    // them. Exit clears battleActive; nothing sets it.
    static inline BattleKind battleKind = BattleKind::BattleType_Challenge;
    static inline bool battleActive = false;

    BattleState();

    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Tick() override;
    void Exit() override;

    void SetPaused(bool paused) override;
    void PauseForDialog() override;
    void ResumeAfterDialog() override;
    void TogglePause();

    bool Paused() const { return paused_; }
    float StartCountdown() const { return startCountdown_; }

    // Where the battle camera goes for a screen of this height / width ratio.
    static engine::Vec3 BattleCameraPosition(float heightOverWidth);

private:
    void FinishEntry();
    void PositionBattleCamera();

    bool paused_ = false;
    bool pausedBeforeDialog_ = false;
    float startCountdown_ = 0;
};

}  // namespace core
