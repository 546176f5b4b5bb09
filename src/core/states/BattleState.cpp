/*
 * Brings a battle up in two stages and keeps its pause flag. Enter installs the battle input,
 * clears the pause and starts a countdown; Tick runs it down by frame time and calls FinishEntry
 * when it is used up. Exit clears the static battleActive flag and closes the battle frame.
 */
#include "core/states/BattleState.h"

#include <memory>

#include "core/states/StateHost.h"
#include "core/states/TransitionState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "scene/input/BattleInputMode.h"
#include "services/states/StateMachine.h"
#include "services/util/DevLog.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"
#include "ui/common/util/ScreenAndDevice.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {
namespace {

constexpr std::string_view kEnterLog = "Battle: enter";
constexpr std::string_view kExitLog = "Battle: exit";

}  // namespace

BattleState::BattleState() : GameState(StateIds::kBattle) {}

engine::Task BattleState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    DevLog::Write(kEnterLog);
    if (ui::SceneInputContext* view = StateServices::Host().SceneView())
        view->SetMode(std::make_unique<scene::BattleInputMode>());
    paused_ = false;
    startCountdown_ = kStartDelay;
    co_return;
}

void BattleState::Tick() {
    // Once the countdown has reached zero or less this guard holds, so FinishEntry runs once per
    // entry. With frames of 0.2 s the 0.5 s delay goes 0.3, 0.1, -0.1 and ends on the third tick.
    if (startCountdown_ <= 0) return;
    startCountdown_ -= engine::Time::deltaTime;
    if (startCountdown_ <= 0) FinishEntry();
}

void BattleState::FinishEntry() {
    if (StateMachine* machine = Machine())
        if (auto* transition = dynamic_cast<TransitionState*>(machine->GetState(StateIds::kTransition)))
            transition->MarkReady();
    ui::ScreenAndDevice::EnableUIBg(false);
    PositionBattleCamera();
    ui::ScreenAndDevice::LightenScreenByScreenAnim();
}

engine::Vec3 BattleState::BattleCameraPosition(float ratio) {
    // The tests go from tall to wide and the first match wins, so their order matters. A 1080 by
    // 2160 screen has ratio 2.0 and takes the second position; 1080 by 1920 gives about 1.78 and
    // takes the last.
    if (ratio >= 2.01f) return {0, 0.49f, 0.97f};
    if (ratio >= 2.0f) return {0, 0.429f, 1.271f};
    if (ratio > 1.9f) return {0, 0.48f, 1.12f};
    return {0, 0.31f, 1.7f};
}

void BattleState::PositionBattleCamera() {
    engine::GameObject* camera = engine::GameObject::Find(kBattleCameraName);
    const int width = engine::Camera::ScreenWidth();
    // The width check also keeps the division below from dividing by zero.
    if (!camera || width <= 0) return;
    camera->transform().SetPosition(BattleCameraPosition(float(engine::Camera::ScreenHeight()) / float(width)));
}

void BattleState::Exit() {
    DevLog::Write(kExitLog);
    battleActive = false;
    if (ui::GuiManager* gui = StateServices::Host().Gui()) gui->CloseFrame(kBattleFrameId);
}

void BattleState::SetPaused(bool paused) { paused_ = paused; }

void BattleState::PauseForDialog() {
    pausedBeforeDialog_ = paused_;
    paused_ = true;
}

void BattleState::ResumeAfterDialog() {
    // A battle that was already paused when the dialog opened stays paused after it closes.
    if (!pausedBeforeDialog_) SetPaused(false);
}

void BattleState::TogglePause() { paused_ = !paused_; }

}  // namespace core
