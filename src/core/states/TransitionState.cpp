/*
 * Runs a scene transition as a chain of one-way flags spread over frames. Enter resets the flags
 * and builds the cover; successive Tick calls then play the first clip, start the level load and
 * switch to the target state. The load's callback sets the flag that lets the last step run. Exit
 * leaves the cover to a per-frame follower that shares wait_ with this object, so MarkReady can
 * still release it after the state has been left.
 */
#include "core/states/TransitionState.h"

#include "core/states/StateHost.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "scene/util/SceneUtilities.h"
#include "services/states/StateMachine.h"
#include "services/util/DevLog.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"
#include "ui/common/util/ScreenAndDevice.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {
namespace {

constexpr std::string_view kEnterLog = "Transition: enter at ";
constexpr std::string_view kCoverGoneLog = "Transition: cover removed";
constexpr std::string_view kNoParamLog = "Transition: entered without a transition parameter";

}  // namespace

TransitionState::TransitionState() : GameState(StateIds::kTransition) {}

engine::Task TransitionState::Enter(std::shared_ptr<StateParam> param) {
    entryTime_ = engine::Time::realtimeSinceStartup;
    DevLog::Write(std::string(kEnterLog) + std::to_string(entryTime_));
    progress_ = 0;
    StateHost& host = StateServices::Host();
    if (ui::SceneInputContext* view = host.SceneView()) view->SetMode(nullptr);
    ++entry_;
    param_ = std::dynamic_pointer_cast<TransitionParam>(param);
    started_ = switched_ = loadStarted_ = targetLoaded_ = false;
    // A new object for each entry, so a follower from an earlier transition keeps its own flags
    // and a later MarkReady does not reach it.
    wait_ = std::make_shared<CoverWait>();
    wait_->waitForTarget = param_ && param_->waitForTarget;
    if (!param_) engine::Log::Error(kNoParamLog);

    if (engine::GameObject* old = transitionObject_.Get()) engine::DestroyImmediate(old);
    transitionObject_.Reset();
    transitionAnimation_.Reset();
    const std::string templateName = param_ ? param_->GetTemplateName() : std::string();
    if (!templateName.empty() && engine::Templates::Exists(templateName))
        transitionObject_ = engine::Templates::Instantiate(templateName);
    if (engine::GameObject* cover = transitionObject_.Get()) {
        transitionAnimation_ = cover->GetComponentInChildren<CoverAnimation>(true);
        cover->SetSurviveLevelLoad(true);
    }
    ui::ScreenAndDevice::EnableUIBg(true);
    co_return;
}

void TransitionState::Tick() {
    progress_ += kProgressSpeed * engine::Time::deltaTime;
    // Without a parameter no step ever runs; only the progress keeps growing.
    if (switched_ || !param_) return;
    CoverAnimation* animation = transitionAnimation_.Get();
    // The third clip is not tested here, so the switch waits for the load but not for the cover to
    // finish opening.
    if (animation && (animation->IsPlaying(kFirstClip) || animation->IsPlaying(kSecondClip))) return;
    if (!started_) {
        started_ = true;
        if (animation) animation->Play(kFirstClip);
        progress_ += kProgressStep;
    } else if (!loadStarted_) {
        loadStarted_ = true;
        // With no level to load the target counts as loaded, and the next Tick makes the switch
        // without playing the third clip.
        if (!param_->levelName) {
            targetLoaded_ = true;
            return;
        }
        if (animation) animation->CrossFade(kThirdClip);
        const std::string levelName = *param_->levelName;
        const int entry = entry_;
        StateServices::Host().LoadLevel(levelName, [this, levelName, entry] {
            if (entry == entry_) OnTargetLevelLoaded(levelName);
        });
    } else if (targetLoaded_ && !switched_) {
        if (StateMachine* machine = Machine()) machine->SwitchTo(param_->targetStateId, param_->targetParam);
        switched_ = true;
        progress_ += kProgressStep;
    }
}

void TransitionState::OnTargetLevelLoaded(const std::string& levelName) {
    if (param_ && param_->levelName && levelName == *param_->levelName) targetLoaded_ = true;
    if (ui::GuiManager* gui = StateServices::Host().Gui()) gui->OpenFrame(kLoadingTipFrameId);
    // Reads 70 while the target still has to call MarkReady, and 100 when nothing more is awaited.
    progress_ = wait_->waitForTarget ? kProgressPartial : kProgressFull;
}

void TransitionState::MarkReady() {
    wait_->targetReady = true;
    progress_ = kProgressFull;
}

void TransitionState::Exit() {
    engine::GameObject* cover = transitionObject_.Get();
    if (!cover) return;
    auto* follower = cover->AddComponent<scene::UpdateProcRunner>();
    // Captures the shared wait object and not this, so the follower does not depend on the state's
    // lifetime.
    follower->UpdateProc = [wait = wait_](engine::GameObject& object) { FollowTransitionObject(*wait, object); };
}

void TransitionState::FollowTransitionObject(const CoverWait& wait, engine::GameObject& cover) {
    if (wait.waitForTarget && !wait.targetReady) return;
    DevLog::Write(kCoverGoneLog);
    if (ui::GuiManager* gui = StateServices::Host().Gui()) gui->CloseFrame(kLoadingTipFrameId);
    engine::Destroy(&cover);
}

}  // namespace core
