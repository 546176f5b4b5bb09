#pragma once
// The view of the tutorial guide frame: a dark mask over the whole screen with a
// spotlight hole over the step's target, and the step's lines typed one by one beside
// the speaker's portrait. A click on the mask first shows the whole line being typed,
// then moves to the next line; after the last line of a step that only talks, the view
// tells its frame the talk is over (the guide moves on). For a step that asks for a
// click on its target, the mask lets clicks through to the target. A shine effect sits
// on the target while the step lasts.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/dialogs/InfoPopupFrame.h"
#include "ui/framework/widgets/GuideMask.h"

namespace config {
struct ScenarioSequence;
}
namespace engine {
class BoxCollider;
class Label;
class Sprite;
class TextureWidget;
class Transform;
class Widget;
}  // namespace engine

namespace ui {

class TextureFlyTween;
class TypewriterLabel;

// The call the guide frame makes on its view with the step's target.
struct GuideOverlayCall {
    engine::Transform* target = nullptr;
    GuidePointing step;
};

class DialogueView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "DialogueView";
    // Posted when the last line of a talking step has been read.
    static constexpr std::string_view kTalkDoneMessage = "GuideTalkDone";
    // Child paths below the frame's root.
    static constexpr std::string_view kMaskPath = "BgMask";
    static constexpr std::string_view kGroupPath = "Dialogue";
    static constexpr std::string_view kPortraitPath = "Dialogue/Portrait";
    static constexpr std::string_view kLowerTextPath = "Dialogue/Down/Text";
    static constexpr std::string_view kUpperTextPath = "Dialogue/Up/Text";
    static constexpr std::string_view kNamePath = "Dialogue/Name";
    static constexpr std::string_view kClickHintPath = "ClickHint";
    // The pointer's trip from the hole to the second object, looped.
    static constexpr float kClickHintSeconds = 1;
    // The delay between a click and what it does.
    static constexpr float kClickDelay = 0.1f;
    // Hole sizes of targets without a widget: a flat sprite's hole is its size in UI
    // units (a sprite unit is 100 of them); the check-in desk, a long counter, gets a
    // wide hole; anything else a square.
    static constexpr float kBareTargetSize = 100;
    static constexpr float kSpriteUnitsToUi = 100;
    static constexpr std::string_view kWideTargetName = "CheckInDesk1";
    static constexpr float kWideTargetWidth = 600;
    static constexpr float kWideTargetHeight = 200;
    // The hole's size for a target without a widget.
    static engine::Vec2 BareTargetSize(const engine::GameObject& target);

    // The shine effect on the target: one template for a scene target, one for the rest.
    static constexpr std::string_view kShineTemplate = "vfx_guide_shine";
    static constexpr std::string_view kSceneShineTemplate = "vfx_guide_shine_scene";
    // A scene target's shine: tilted towards the camera, on the scene's UI-free layer,
    // at a fixed size.
    static constexpr engine::Vec3 kSceneShineEuler{45, -45, 0};
    static constexpr int32_t kSceneShineLayer = 5;
    static constexpr float kSceneShineSize = 2;
    // Any other: on the UI camera's layer, sized by the target's width, up to a cap.
    static constexpr int32_t kUiShineLayer = 8;
    static constexpr float kShineWidthScale = 250;
    static constexpr float kShineSizeCap = 0.5f;
    // The behaviour that keeps the shine on its layer (made by type name: it lives with
    // the scene's behaviours).
    static constexpr std::string_view kLayerSetterType = "LayerSetter";
    // The particle start size for a target (or hole) this wide.
    static float ShineSize(float width) { return std::min(std::sqrt(width / kShineWidthScale), kShineSizeCap); }
    engine::GameObject* ShineFx() const { return shineFx_.Get(); }
    bool ShineFxLoading() const { return shineFxLoading_; }

    void UpdateBgClip(const GuideOverlayCall& call);
    void SpeedUpDialog();

    int32_t TalkIndex() const { return talkIndex_; }
    bool TextClosed() const { return textClosed_; }
    engine::Vec3 ClipCenter() const { return clipCenter_; }
    engine::Vec2 ClipSize() const { return clipSize_; }
    bool MaskTakesClicks() const;
    bool ClickHintShown() const;
    // The target's centre in UI-root units: a widget's through the UI tree, anything
    // else through the camera that shows it.
    static engine::Vec3 ToUiPosition(const engine::Transform& target);
    // The widget that stands for the target: its own, or for a UI object without one
    // (a list row, say) the first widget below it; null for neither.
    static const engine::Widget* TargetWidget(const engine::GameObject& target);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    // Keeps the hole on a target that moves (a bar sliding in, a window growing), and
    // tries again to attach the shine while it has none.
    void Update() override;
    // The shine goes with the view.
    void OnDisable() override;

private:
    void DoUpdateBgClip();
    void ShowClickHint();
    // The hole's centre and size for the target as it is now.
    void MeasureTarget(const engine::GameObject& target);
    void NextTalk();
    void ShowAvatar(int32_t roleId, const std::string& text, bool left, int32_t dialogType);
    void HideDialogue();
    void CloseClip();
    void ScheduleNextTalk();
    void PendingCloseCurrentDialogText() { textClosed_ = true; }
    void PendingDoNextTalk();
    // Puts the shine on the target, loading its template first when there is none.
    void AttachShineFx();
    engine::Task LoadShineFx(std::string templateName);
    void PlaceShineFx();

    SpotlightMask mask_;
    engine::Ref<engine::GameObject> dialogueGroup_;
    engine::Ref<engine::Sprite> roleLeft_;
    engine::Ref<engine::Label> avatarDialogDown_;
    engine::Ref<engine::Label> avatarDialogUp_;
    engine::Ref<TypewriterLabel> dialogTyper_;
    engine::Ref<engine::GameObject> nameGroup_;
    engine::Ref<engine::GameObject> clickHint_;

    GuideOverlayCall call_;
    engine::Ref<engine::GameObject> target_;
    const config::ScenarioSequence* dialogue_ = nullptr;
    engine::Vec3 clipCenter_;
    engine::Vec2 clipSize_;
    int32_t talkIndex_ = 1;
    bool textClosed_ = false;
    bool hasWidget_ = false;
    // The hole was sent to the target and not closed since.
    bool following_ = false;
    engine::Ref<engine::GameObject> shineFx_;
    engine::Ref<engine::Behaviour> shineLayerSetter_;
    bool shineFxLoading_ = false;
};

}  // namespace ui
