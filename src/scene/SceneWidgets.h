#pragma once
// The small world-space widgets of the airport scene: a progress bar over a service
// point, a text label (name labels, bubbles, build labels) and a short-lived popup that
// rises and fades (money), and the speech bubble that follows its speaker. They are drawn by the scene pass as quads and billboards, so
// they need no UI panel; templates under data/templates build them.

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Tweener;
}  // namespace engine

namespace scene {

class SpriteInfo;

// A bar whose "Fill" child grows from the left with the value (0..1).
class WorldProgressBar : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "WorldProgressBar";
    static constexpr std::string_view kFillChild = "Fill";

    void SetValue(float value);
    float Value() const { return value_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> fill_;
    float fullWidth_ = 1.0f;
    float value_ = 0;
};

// The text of the first billboard on the object or below it.
class WorldTextLabel : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "WorldTextLabel";

    void SetText(std::string_view text);
    std::string Text() const;
    // The billboard's width in world units (the text's background).
    void SetWidth(float width);
    float Width() const;
    engine::MeshRenderer* Renderer() const;

protected:
    void Awake() override;

private:
    // Found once: a label's text changes often (money, bubbles).
    mutable engine::Ref<engine::MeshRenderer> renderer_;
};

// Shows a text for a moment while it rises, then hides itself.
class WorldPopup : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "WorldPopup";
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kRiseSpeed = 0.6f;

    void Show(std::string_view text);

protected:
    void Update() override;

private:
    engine::Vec3 startPosition_;
    float shownFor_ = 0;
    bool showing_ = false;
};

// The label a facility fills while it serves: a text and a progress fill over the
// facility, turned each frame to face the scene camera. The text is the first
// WorldTextLabel on the object or below it, the fill the first WorldProgressBar.
class ProductionLabel : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ProductionLabel";

    engine::Ref<WorldTextLabel> text;
    engine::Ref<WorldProgressBar> productionSprite;
    engine::Ref<engine::GameObject> cameraObject;

    // Shows the text (switching the label on when it is off).
    void SetText(std::string_view value);
    // The fill, 0 to 1.
    void SetProgress(float amount);

protected:
    void Awake() override;
    void LateUpdate() override;
};

// The text bubble a passenger or a facility shows above itself: it follows its owner
// (when given one) at a fixed offset and turns each frame to face the scene camera.
// Made once per owner from the bubble template and reused for each line; the owner
// hides it.
class SpeechBubble : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "SpeechBubble";
    static constexpr engine::Vec3 kFollowOffset{0, 2, 0};

    engine::Ref<WorldTextLabel> lb_dialog;
    engine::Ref<engine::GameObject> charTrans;  // the followed object, none when not following
    engine::Ref<engine::Tweener> ts_bg;
    engine::Ref<engine::GameObject> cameraTrans;
    engine::Vec3 offset{};

    // Shows the text, following `follow` (none keeps the bubble where it stands).
    void Say(std::string_view text, engine::GameObject* follow);

protected:
    void Awake() override;
    void LateUpdate() override;
};

// The bubble of the object the city board shows on the way between tiles: a line and
// the speaker's picture, popping in each time it is shown.
class DialogueBubble : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "DialogueBubble";

    engine::Ref<WorldTextLabel> lb_dialog;
    engine::Ref<engine::Tweener> ts_bg;
    engine::Ref<SpriteInfo> sp_avatar;

    void ShowDialogue(std::string_view text, std::string avatarSprite);

protected:
    void Awake() override;
};

// Registers the widget behaviours for templates.
void RegisterSceneWidgets();

}  // namespace scene
