#pragma once
// The tutorial guide's frame (id 4): a guide step hands it the object to point at, and
// its view darkens the screen around that object, plays the step's lines and waits for
// the player. While it is open it holds or lets the gameplay state run as the step asks,
// and a click on its mask goes to the view (or, for a guide replayed from help on a step
// that says nothing, moves the guide on). Closing it always leaves the gameplay running.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/framework/frames/UiFrame.h"

namespace engine {
class Transform;
}

namespace ui {

class GuiManager;

// What the overlay needs to know of a guide step.
struct GuidePointing {
    int32_t scenarioId = 0;
    int32_t gameStateId = 0;
    // The step only talks: the mask takes every click and the last line ends the step.
    bool talkOnly = false;
    // The step only watches the game: the gameplay runs and the mask lets clicks through.
    bool watchOnly = false;
    // Move the spotlight onto the target.
    bool bDarkScreen = false;
    // The step is part of a guide replayed from help.
    bool replayOnDemand = false;
    // A pointer moves from the hole to this second object (the step asks for a drag or a
    // second click there); empty: no pointer.
    bool clickHint = false;
    std::string nameTarget2;
    // The target is a scene object found anywhere by name: its shine is tilted to the
    // camera, larger, and drawn on the scene's layer.
    bool sceneTarget = false;
    // The step's own lookup of the object it names; empty for a step that names none.
    std::function<engine::Transform*()> findTarget;
};

class InfoPopupFrame final : public UiFrame {
public:
    // The message the mask's click posts, and the calls on the view.
    static constexpr std::string_view kMaskClickMessage = "GuideMaskClick";
    static constexpr std::string_view kUpdateBgClip = "UpdateBgClip";
    static constexpr std::string_view kSpeedUpDialog = "SpeedUpDialog";

    explicit InfoPopupFrame(int32_t frameId);

    static void Register();
    // The built guide frame of this manager, or null (none built, or a stand-in).
    static InfoPopupFrame* Of(GuiManager* gui);

    // Points the overlay at `target` for a step and opens the frame (or refreshes it).
    void PointAt(engine::Transform& target, const GuidePointing& step);
    void HideGuide();
    // The target to point at, or null (it may have been destroyed since).
    engine::Transform* Target() const;
    // Finds the target again through the step: keeps the one held unless `force` is set
    // or it is gone; logs an error when the step's object cannot be found.
    void ResolveTarget(bool force);
    const GuidePointing& Step() const { return step_; }

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(GuiMessageDispatcher* dispatcher) override;

private:
    void RefreshUI();
    void OnGuideMaskClick(const GuiMessage& message);
    // The view has played the last line of a talking step.
    void OnTalkDone(const GuiMessage& message);
    void AdvanceGuide();

    GuidePointing step_;
    engine::Ref<engine::GameObject> target_;
    bool targetMissingLogged_ = false;
};

}  // namespace ui
