#pragma once
// Registers every UI behaviour type by name for levels and templates: the widgets and
// controls (engine/ui/UiKit.h), the tweens (engine/tween/TweenKit.h), the input switch
// UiInputReceiver and the UiGallery demonstration screen. Calling it again is harmless.
// Linking the input library registers them once at start as well.

namespace engine {

void RegisterUiBehaviours();

}  // namespace engine
