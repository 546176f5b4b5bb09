/*
 * Binds each tween class to its name in BehaviourRegistry; call it before levels or templates that
 * use these names are loaded.
 */
#include "engine/tween/TweenKit.h"

#include "engine/scene/Templates.h"
#include "engine/tween/UiTweens.h"

namespace engine {

void RegisterTweenBehaviours() {
    BehaviourRegistry::Register<TweenPosition>("TweenPosition");
    BehaviourRegistry::Register<TweenRotation>("TweenRotation");
    BehaviourRegistry::Register<TweenScale>("TweenScale");
    BehaviourRegistry::Register<TweenAlpha>("TweenAlpha");
    BehaviourRegistry::Register<TweenColor>("TweenColor");
}

}  // namespace engine
