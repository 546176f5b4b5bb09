#pragma once
// State 10: plays an animated cover while it loads the level of a target state, then
// switches to the target. The cover outlives the state: it survives the level load and,
// when the parameter asks to wait, stays until the target calls MarkReady; a follower on
// the cover then closes the loading tip and destroys it. Nothing in the game switches to
// this state; the scene state reports its readiness to it all the same.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "services/states/GameState.h"
#include "services/util/StateParam.h"

namespace engine {
class GameObject;
}

namespace core {

// The cover's clip player: the first one in the cover's hierarchy is used.
class CoverAnimation : public engine::Behaviour {
public:
    virtual void Play(std::string_view clip) = 0;
    virtual void CrossFade(std::string_view clip) = 0;
    virtual bool IsPlaying(std::string_view clip) const = 0;
};

class TransitionState : public GameState {
public:
    static constexpr std::string_view kClipSwitching = "Switching";
    static constexpr std::string_view kClipSwitchingIn = "SwitchingIn";
    static constexpr std::string_view kClipSwitchingOut = "SwitchingOut";
    // The clips of the three steps: the cover closes, holds, and opens over the new level.
    static constexpr std::string_view kFirstClip = kClipSwitchingIn;
    static constexpr std::string_view kSecondClip = kClipSwitching;
    static constexpr std::string_view kThirdClip = kClipSwitchingOut;

    static constexpr float kProgressSpeed = 10.0f;  // per second
    static constexpr float kProgressFull = 100.0f;
    static constexpr float kProgressPartial = 70.0f;
    static constexpr float kProgressStep = 10.0f;
    static constexpr int32_t kLoadingTipFrameId = 2;

    TransitionState();

    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Tick() override;
    void Exit() override;
    // The target is ready: the cover may go.
    void MarkReady();

    float Progress() const { return progress_; }
    bool Switched() const { return switched_; }
    engine::GameObject* Cover() const { return transitionObject_.Get(); }
    double EntryTime() const { return entryTime_; }

private:
    void OnTargetLevelLoaded(const std::string& levelName);
    // What the cover's follower waits on; shared with it, since the cover may outlive
    // this state.
    struct CoverWait {
        bool waitForTarget = false;
        bool targetReady = false;
    };
    // Per frame on the cover after the state exits.
    static void FollowTransitionObject(const CoverWait& wait, engine::GameObject& cover);

    engine::Ref<engine::GameObject> transitionObject_;
    engine::Ref<CoverAnimation> transitionAnimation_;
    bool started_ = false;
    bool loadStarted_ = false;
    bool targetLoaded_ = false;
    bool switched_ = false;
    std::shared_ptr<CoverWait> wait_ = std::make_shared<CoverWait>();
    double entryTime_ = 0;
    float progress_ = 0;
    std::shared_ptr<TransitionParam> param_;
    // Counts entries, so a level load of an earlier transition is ignored.
    int entry_ = 0;
};

}  // namespace core
