#pragma once
// The screen transition's cover: a square texture widget drawn only inside a rectangle
// in normalised coordinates, tweened between two rectangles. PlayForward opens the cover
// (rect_start to rect_end), PlayBackward closes it again; at the end the transition
// frame may close itself, and the scene cover under the main camera is hidden after an
// opening and shown after a closing.
//
//   cover->PlayBackward(false);   // close over the old scene
//   ...
//   cover->PlayForward(true);     // open over the new one, then close frame 600

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class TextureWidget;
}

namespace ui {

class TextureRectTween : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TextureRectTween";
    // The child of the main camera whose renderer stands for the scene's cover.
    static constexpr std::string_view kSceneCoverName = "SceneCover";
    // The cover is a square this much wider than the screen (at least kMinScreenWidth).
    static constexpr int kMinScreenWidth = 1136;
    static constexpr int kCoverMargin = 400;

    engine::Ref<engine::TextureWidget> uiTexture;
    float duration = 1;
    engine::EaseType easeType = engine::EaseType::Linear;
    engine::Rect rect_start{0, 0, 1, 1};
    engine::Rect rect_end{0.5f, 0.5f, 0, 0};
    // The cover starts closed (rect_start) rather than open.
    bool darkScreen = false;

    // The side of the square cover for a screen this many pixels wide.
    static int CoverSide(int screenWidth);

    void PlayForward(bool closeFrame);
    void PlayBackward(bool closeFrame);
    bool ApplyClipRect(const engine::Rect& rect);
    void UpdateSwitchTween(const engine::Rect& clipRect) { ApplyClipRect(clipRect); }

    bool IsPlaying() const { return playing_; }
    bool IsBackward() const { return backward_; }
    bool Applied() const { return applied_; }
    const engine::Rect& Current() const { return current_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::TextureWidget* Texture();
    void Play(bool backward, bool closeFrame);
    void OnTweenComplete();
    static void SetSceneCoverVisible(bool visible);

    engine::Rect current_;
    float elapsed_ = 0;
    bool closeFrame_ = false;
    bool applied_ = false;
    bool backward_ = false;
    bool playing_ = false;
};

}  // namespace ui
