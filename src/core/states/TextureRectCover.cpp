#include "core/states/TextureRectCover.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/widgets/TextureRectTween.h"

namespace core {

ui::TextureRectTween* TextureRectCover::Tween() {
    if (!tween_) tween_ = engine::Ref<ui::TextureRectTween>(gameObject().GetComponentInChildren<ui::TextureRectTween>(true));
    return tween_.Get();
}

void TextureRectCover::Play(std::string_view clip) {
    clip_ = std::string(clip);
    ui::TextureRectTween* tween = Tween();
    if (!tween) return;
    // The cover closes (back to its full rectangle) and opens (to its empty one); holding
    // it closed plays nothing.
    if (clip == TransitionState::kClipSwitchingIn) tween->PlayBackward(false);
    else if (clip == TransitionState::kClipSwitchingOut) tween->PlayForward(false);
}

bool TextureRectCover::IsPlaying(std::string_view clip) const {
    const ui::TextureRectTween* tween = tween_.Get();
    return tween && clip == clip_ && tween->IsPlaying();
}

}  // namespace core
