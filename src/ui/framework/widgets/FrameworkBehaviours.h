#pragma once
// Registers the framework's behaviour types by name, so view templates can use them:
// UIGrid, StagedShow, ShowHideTween, PopupShowHide, ShrinkHide, the six cell reveals,
// and the views of the stand-in frames and the screen fade. Also registers the UI kit's
// own types. Calling it again is harmless.

namespace ui {

void RegisterFrameworkBehaviours();

}  // namespace ui
