#pragma once
// The transition's clips played on a texture cover: "SwitchingIn" closes the cover over
// the old scene, "Switching" holds it closed, "SwitchingOut" opens it over the new one.
// The cover's rectangle tween (on the same object or below it) does the drawing.

#include <string>
#include <string_view>

#include "core/states/TransitionState.h"
#include "engine/scene/Ref.h"

namespace ui {
class TextureRectTween;
}

namespace core {

class TextureRectCover : public CoverAnimation {
public:
    static constexpr const char* kTypeName = "TextureRectCover";

    void Play(std::string_view clip) override;
    void CrossFade(std::string_view clip) override { Play(clip); }
    bool IsPlaying(std::string_view clip) const override;

private:
    ui::TextureRectTween* Tween();

    engine::Ref<ui::TextureRectTween> tween_;
    std::string clip_;
};

}  // namespace core
