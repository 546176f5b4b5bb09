#pragma once
// Registers the UI kit's behaviour types by name, so that levels and templates can use
// them: UiRoot, Panel, Widget, Label, Sprite, TextureWidget, ProgressBar, Toggle,
// TextInput, ButtonEvents, Grid, ScrollView, DragScrollView, ScrollBar, SpringPosition.
// (engine/input/UiBehaviours.h registers these together with the tweens and input.)

namespace engine {

void RegisterUiWidgetBehaviours();

}  // namespace engine
