#pragma once
// Registers the tween behaviour types by name for levels and templates: TweenPosition,
// TweenRotation, TweenScale, TweenAlpha, TweenColor.

namespace engine {

void RegisterTweenBehaviours();

}  // namespace engine
