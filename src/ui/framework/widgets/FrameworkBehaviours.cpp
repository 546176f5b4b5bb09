/*
 * Fills the behaviour registry with the framework's types, so that a name in a view template can
 * be turned into a component. It runs once per process, guarded by a static flag: the UI kit's own
 * types go in first, then the framework's, and the widget gallery registers itself last. A new
 * behaviour that templates should name needs its line here.
 */
#include "ui/framework/widgets/FrameworkBehaviours.h"

#include "engine/input/UiBehaviours.h"
#include "engine/scene/Templates.h"
#include "ui/framework/widgets/CellTween.h"
#include "ui/framework/widgets/GuideMask.h"
#include "ui/framework/widgets/InfiniteList.h"
#include "ui/framework/widgets/PagedScrollViews.h"
#include "ui/framework/widgets/PlaceholderFrameView.h"
#include "ui/framework/widgets/PosterCarousel.h"
#include "ui/framework/widgets/ScreenFadeView.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/TextureFlyTween.h"
#include "ui/framework/widgets/TextureRectTween.h"
#include "ui/framework/widgets/TiltedMeshEffect.h"
#include "ui/framework/widgets/TooltipWindow.h"
#include "ui/framework/widgets/TypewriterLabel.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/framework/widgets/WidgetGallery.h"

namespace ui {

void RegisterFrameworkBehaviours() {
    static bool done = false;
    // The flag lives as long as the process, so later calls return here and add nothing.
    if (done) return;
    // Set before the work starts, so a call made from within one of the registrations below would
    // return at once.
    done = true;
    engine::RegisterUiBehaviours();
    using engine::BehaviourRegistry;
    // The text is the name templates must use, spelling included. Renaming the class alone leaves
    // templates working; changing the text breaks those that use the old name.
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
    // Types with a kTypeName share that constant with other code, so the name is changed in one
    // place only.
    BehaviourRegistry::Register<TypewriterLabel>(TypewriterLabel::kTypeName);
    BehaviourRegistry::Register<TextureFlyTween>(TextureFlyTween::kTypeName);
    BehaviourRegistry::Register<TextureRectTween>(TextureRectTween::kTypeName);
    BehaviourRegistry::Register<GuideMask>(GuideMask::kTypeName);
    BehaviourRegistry::Register<PlaceholderFrameView>(PlaceholderFrameView::kTypeName);
    BehaviourRegistry::Register<ScreenFadeView>(ScreenFadeView::kTypeName);
    BehaviourRegistry::Register<InfiniteList>("InfiniteList");
    BehaviourRegistry::Register<PressableItem>("PressableItem");
    BehaviourRegistry::Register<DataListItem>("DataListItem");
    BehaviourRegistry::Register<DataListManager>("DataListManager");
    BehaviourRegistry::Register<ListSectionHeader>("ListSectionHeader");
    BehaviourRegistry::Register<UIScrollViewDiscrete>("UIScrollViewDiscrete");
    BehaviourRegistry::Register<PageDragItem>("PageDragItem");
    BehaviourRegistry::Register<UIScrollViewScale>("UIScrollViewScale");
    BehaviourRegistry::Register<ScaledScrollItem>("ScaledScrollItem");
    BehaviourRegistry::Register<PosterCarousel>("PosterCarousel");
    BehaviourRegistry::Register<UIScrollViewAutoMove>("UIScrollViewAutoMove");
    BehaviourRegistry::Register<PosterItem>("PosterItem");
    BehaviourRegistry::Register<RectSwitchTween>("RectSwitchTween");
    BehaviourRegistry::Register<PerspectiveMeshEffect>(PerspectiveMeshEffect::kTypeName);
    BehaviourRegistry::Register<TooltipWindow>(TooltipWindow::kTypeName);
    // The gallery keeps its own registration, and it is covered by the same run-once flag.
    WidgetGallery::Register();
}

}  // namespace ui
