#pragma once
// Runs the tutorial guides: each guide is an ordered list of steps from the guide
// tables; one guide runs at a time (one more may wait behind it). While a step runs the
// game clock is paused, the step's kind decides which input stays on, and the hint frame
// points at its target. The step ends on a click of the target or when a screen reports
// the action done; the last step records the guide as finished in the player's record.
// The game world owns the manager and steps it every frame.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

#include "core/guides/GuidePeers.h"
#include "core/guides/GuideStep.h"
#include "ui/framework/frames/FrameIdTable.h"

namespace config {
class ConfigDatabase;
struct GuideDetailConf;
}  // namespace config
namespace engine {
class Transform;
}
namespace model {
class PBViewUser;
}
namespace ui {
class GuiManager;
}

namespace core {

class GuideManager {
public:
    // Frames the guides look at or close.
    static constexpr int32_t kHintFrameId = ui::FrameIdTable::InfoPopup;
    static constexpr int32_t kMainHudFrameId = ui::FrameIdTable::MainHud;
    static constexpr int32_t kDialogueFrameId = ui::FrameIdTable::Dialogue;
    // Text key of the reward dialog (one placeholder: the amount).
    static constexpr std::string_view kRewardTextKey = "guide.tutorial_reward";
    // A collider under a panel deeper than this is left alone by the input restriction
    // (dialogs and overlays above the screens).
    static constexpr int kTopPanelDepth = 99;
    // An unattended run does a step this many real seconds after it starts (so the
    // screen it points at has opened), tries again each such interval, and passes a step
    // whose target never shows after this many tries.
    static constexpr float kUnattendedStepSeconds = 0.5f;
    static constexpr int32_t kUnattendedMaxTries = 10;

    GuideManager();
    ~GuideManager();
    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    // Takes the guides the database has indexed and those it indexes later.
    void BindConfig(config::ConfigDatabase& database);
    // Answers the frames' guide questions (is a guide running, which one, advance, and
    // the help screen's replay of a guide). The world's manager joins the world's
    // database and frame manager by itself at its first use.
    void BindGui(ui::GuiManager& gui);
    // The screens' side of the guides (null restores the defaults). Not owned.
    void SetPeers(GuidePeers* peers);

    // Registers a guide's steps in row order; a repeated id or an empty list is ignored.
    void AddGuide(int32_t guideId, const std::vector<const config::GuideDetailConf*>& rows);
    // Starts the guide, or makes it the one waiting behind the running guide (a later
    // request replaces an earlier one). Nothing while guides are off, for an unknown id,
    // or for a once-only guide already finished.
    void StartGuide(int32_t guideId);
    // A frame or tab is shown: starts the first automatic guide of that frame and tab.
    // With a guide running, true when its current step belongs to that frame and tab.
    bool TryStartGuideForFrame(int32_t frameId, int32_t tabId);
    // The player did what the step asked: the next step begins, or the guide finishes.
    // Ignored when the step belongs to another game state.
    void AdvanceGuide();
    bool IsGuiding() const { return currentSteps_ && currentStep_; }
    // Only once-only guides can be done: registered, once-only and recorded finished.
    bool IsGuideDone(int32_t guideId) const;
    // An object of this name was clicked; true when it is what the current step waits for.
    bool ReportGuideClick(std::string_view clickedName);
    // The current step keeps the scene input on (kind 5).
    bool IsSceneInputStep() const;
    // Per-frame step: shows the current step's hint once its target exists, and again
    // when another screen closed it.
    void Tick();

    // Guides may start. A new game turns it on; the new-game set-up copies it into the
    // player's record.
    bool guideEnabled = true;
    // Set by a frame that forces its guide: hint clicks on steps without a scenario
    // advance, and a finished guide puts `guideEnabled` back to the player's setting.
    bool forcedGuide = false;

    int32_t CurrentGuideId() const { return currentGuideId_; }
    const GuideStep* CurrentStep() const { return currentStep_; }
    int32_t CurrentStepIndex() const { return currentStepIndex_; }
    int32_t QueuedGuideId() const { return queuedGuideId_; }
    bool GuideFinished() const { return guideFinished_; }
    // The registered steps of a guide, or null.
    const std::vector<GuideStep>* GuideSteps(int32_t guideId) const;

    // Only the target's colliders (and those of dialogs above every frame) answer below the
    // UI root; null switches them all off. RestoreInput switches them all on again. A
    // step that blocks everything runs the first each frame: neither allocates, and the
    // UI root is looked up once while it lives.
    void RestrictInputToTarget(const engine::Transform* target, bool sceneInput);
    void RestoreInput();

private:
    void JoinWorld();
    engine::GameObject* UiRoot();
    void ReplayGuide(int32_t guideId);
    void ActivateGuide(int32_t guideId);
    void StartStep(int32_t index);
    void BeginStep(GuideStep& step);
    void StepTick(GuideStep& step);
    void ShowStepHint(GuideStep& step);
    void EndStep(GuideStep& step);
    void FinishGuide();
    void RecordFinished(int32_t guideId);
    void PayTutorialReward();

    bool IsTrainingExempt(const engine::GameObject& object) const;
    int32_t CurrentStateId() const;
    bool IsFrameOpen(int32_t frameId) const;
    void CloseFrame(int32_t frameId);
    void SetSceneInput(bool enabled);
    void SetClockPaused(bool paused);
    void SaveGame();
    // An unattended run (no player) does each step itself; see StepTick.
    void FollowUnattended(GuideStep& step);

    int32_t currentStepIndex_ = -1;
    // Real seconds the unattended run has waited on the current step, and its tries.
    float unattendedWait_ = 0;
    int32_t unattendedTries_ = 0;
    int32_t currentGuideId_ = 0;
    bool guideFinished_ = false;
    int32_t queuedGuideId_ = 0;
    GuideStep* currentStep_ = nullptr;
    std::vector<GuideStep>* currentSteps_ = nullptr;
    // Node-based, so the step lists stay where they are while guides are added.
    std::unordered_map<int32_t, std::vector<GuideStep>> guides_;
    std::vector<int32_t> registrationOrder_;
    engine::Ref<engine::GameObject> uiRoot_;

    GuidePeers defaultPeers_;
    GuidePeers* peers_ = &defaultPeers_;
    config::ConfigDatabase* database_ = nullptr;
    ui::GuiManager* gui_ = nullptr;
};

}  // namespace core
