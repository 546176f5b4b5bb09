#pragma once
// The hint frame's view: a dark mask over the whole screen with a hole flown onto the
// step's target, and the step's hint written beside the hole once it has arrived. A tap
// on the mask posts the hint frame's next-step message.

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class Image;
class Label;
class TextureWidget;
class Transform;
class Widget;
}  // namespace engine

namespace ui {

class TextureFlyTween;
struct HintMaskCall;

// The dark full-screen mask of the guide's and the hints' views: the object, its texture,
// the collider that takes the touches and the tween that flies the hole.
struct SpotlightMask {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::TextureWidget> texture;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<TextureFlyTween> tween;
    // Finds the parts at `path` below `root` and gives the texture the mask's image.
    static SpotlightMask Find(engine::GameObject& root, std::string_view path);
};

class GuideMask : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GuideMask";
    static constexpr std::string_view kMaskPath = "BgMask";
    static constexpr std::string_view kLabelPath = "HintLabel";
    // How long after the call the hole starts to move (the target may still be laid out).
    static constexpr float kStartDelay = 0.01f;
    // Within this many units of the top or bottom edge the hint goes below or above.
    static constexpr float kEdgeBand = 100;

    // The small flat image the masks of the guide and the hints are drawn with.
    static std::shared_ptr<const engine::Image> MaskImage();
    // The centre of `target` in the UI root's units: a widget's rectangle, or else the
    // object's own position, both through the UI tree.
    static engine::Vec3 UiRootPosition(const engine::Transform& target);
    // Where the hint goes beside a target at `target` of `targetSize`: below it near the
    // top edge, above it near the bottom edge, else on its left (on its right when it
    // sits left of the centre). `uiHeight` is the UI root's height.
    static engine::Vec3 LabelPosition(engine::Vec3 target, engine::Vec2 targetSize, engine::Vec2 labelSize, float gap,
                                      int uiHeight);

    void UpdateBgClip(const HintMaskCall& call);

    bool MaskActive() const;
    engine::Vec3 LabelPositionNow() const { return labelPosition_; }
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    void DoUpdateBgClip();
    void PendingShowHintLabel();

    SpotlightMask mask_;
    engine::Ref<engine::Label> hintLabel_;
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::Widget> targetWidget_;
    std::string text_;
    engine::Vec3 labelPosition_;
    // Counts calls, so that the delayed steps of an older call do nothing.
    int call_ = 0;
};

}  // namespace ui
