#include "ui/framework/widgets/FrameworkBehaviours.h"

#include "engine/input/UiBehaviours.h"
#include "engine/scene/Templates.h"
#include "ui/framework/widgets/CellTween.h"
#include "ui/framework/widgets/GuideMask.h"
#include "ui/framework/widgets/PlaceholderFrameView.h"
#include "ui/framework/widgets/ScreenFadeView.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/TextureFlyTween.h"
#include "ui/framework/widgets/TextureRectTween.h"
#include "ui/framework/widgets/TypewriterLabel.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

void RegisterFrameworkBehaviours() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterUiBehaviours();
    using engine::BehaviourRegistry;
    BehaviourRegistry::Register<UIGrid>("UIGrid");
    BehaviourRegistry::Register<StagedShow>("StagedShow");
    BehaviourRegistry::Register<ShowHideTween>("ShowHideTween");
    BehaviourRegistry::Register<PopupShowHide>("PopupShowHide");
    BehaviourRegistry::Register<ShrinkHide>("ShrinkHide");
    BehaviourRegistry::Register<CellTweenFadeIn>("CellTweenFadeIn");
    BehaviourRegistry::Register<CellTweenScaleFadeIn>("CellTweenScaleFadeIn");
    BehaviourRegistry::Register<CellTweenScaleIn>("CellTweenScaleIn");
    BehaviourRegistry::Register<CellTweenMoveTwoStepIn>("CellTweenMoveTwoStepIn");
    BehaviourRegistry::Register<CellTweenMoveInHorizentally>("CellTweenMoveInHorizentally");
    BehaviourRegistry::Register<CellTweenMoveInVertically>("CellTweenMoveInVertically");
    BehaviourRegistry::Register<TypewriterLabel>(TypewriterLabel::kTypeName);
    BehaviourRegistry::Register<TextureFlyTween>(TextureFlyTween::kTypeName);
    BehaviourRegistry::Register<TextureRectTween>(TextureRectTween::kTypeName);
    BehaviourRegistry::Register<GuideMask>(GuideMask::kTypeName);
    BehaviourRegistry::Register<PlaceholderFrameView>(PlaceholderFrameView::kTypeName);
    BehaviourRegistry::Register<ScreenFadeView>(ScreenFadeView::kTypeName);
}

}  // namespace ui
