/*
 * Fills the behaviour registry in one pass: two calls cover the widget and tween groups, and the
 * input receiver and gallery are added directly.
 */
#include "engine/input/UiBehaviours.h"

#include "engine/input/UiEventSystem.h"
#include "engine/input/UiGallery.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenKit.h"
#include "engine/ui/UiKit.h"

namespace engine {

void RegisterUiBehaviours() {
    RegisterUiWidgetBehaviours();
    RegisterTweenBehaviours();
    BehaviourRegistry::Register<UiInputReceiver>("UiInputReceiver");
    BehaviourRegistry::Register<UiGallery>(UiGallery::kTypeName);
}

}  // namespace engine
