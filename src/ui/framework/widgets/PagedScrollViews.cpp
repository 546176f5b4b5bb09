/*
 * Runs two kinds of paged scroll view and the items that drive them. In the first, a drag on an
 * item becomes a timed slide of one page width, and a row of indicator sprites shows the page
 * reached. In the second, drags and scrolls go on to the view, which turns its clip offset into a
 * fractional index; each item reads that index every frame to set its own scale and panel depth.
 * Both item types find their view among their parents through the same helpers and pass presses on
 * to it. Pages and items are numbered from 1.
 */
#include "ui/framework/widgets/PagedScrollViews.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"

namespace ui {

namespace {
constexpr float kOtherPageAlpha = 0.5f;

int ContentChildCount(const engine::ScrollView& view) {
    const engine::GameObject* content = view.gameObject().FindChild(kContentRoot);
    return content ? content->transform().ChildCount() : 0;
}

// Gives 0 for a missing view or panel; callers treat that as no usable page width.
float PanelWidth(const engine::ScrollView* view) {
    const engine::Panel* panel = view ? view->GetPanel() : nullptr;
    return panel ? panel->ClipSize().x : 0.0f;
}

// The nearest scroll view of type T among an object's parents.
template <typename T>
T* FindAbove(const engine::GameObject& object) {
    // The search starts at the parent, so a view on the object itself is never taken.
    const engine::GameObject* parent = object.Parent();
    return parent ? parent->GetComponentInParent<T>() : nullptr;
}

// Becoming active and pressing: take the view found above when none was set, and note
// whether the one in use is that one.
template <typename T>
void FindView(const engine::GameObject& object, engine::Ref<T>& view, engine::Ref<T>& foundLast, bool& autoFound) {
    // A view that is already set is kept, even when another one is found above. The flag autoFound
    // is only ever raised here, while foundLast takes the latest result each time, null included.
    T* found = FindAbove<T>(object);
    if (!view.Get() && found) {
        view = engine::Ref<T>(found);
        autoFound = true;
    } else if (view.Get() && view.Get() == found) {
        autoFound = true;
    }
    foundLast = engine::Ref<T>(found);
}

// A press passed on to the view, with the view found again around it.
template <typename T>
void PassPress(engine::Behaviour& item, bool pressed, engine::Ref<T>& view, engine::Ref<T>& foundLast, bool& autoFound) {
    // The search is repeated before the press only if the view in use differs from the last one
    // found, and again after a release, when the object may have a new parent. A view that was
    // never matched to one above is left alone.
    if (autoFound && view.Get() != foundLast.Get()) FindView(item.gameObject(), view, foundLast, autoFound);
    if (T* v = view.Get(); v && item.IsActiveAndEnabled()) v->Press(pressed);
    if (!pressed && autoFound) FindView(item.gameObject(), view, foundLast, autoFound);
}
}  // namespace

// ---- UIScrollViewDiscrete ------------------------------------------------------------

void UIScrollViewDiscrete::Start() {
    ScrollView::Start();
    CreateIndicators();
}

// Counts one page per child of the content root and builds one sprite for each, side by side. With
// 4 pages and a sprite width of 20, the x positions are -40, -20, 0 and 20. Without a group or a
// template the pages are still counted, but no sprites are made.
void UIScrollViewDiscrete::CreateIndicators() {
    pageCount = ContentChildCount(*this);
    engine::GameObject* group = indicatorGroup.Get();
    if (group && !indicatorTemplate.empty()) {
        for (int i = 1; i <= pageCount; ++i) {
            engine::GameObject* made = engine::Templates::Instantiate(indicatorTemplate, group);
            auto* sprite = made ? made->GetComponent<engine::Sprite>() : nullptr;
            if (!sprite) break;
            const float w = static_cast<float>(sprite->Width());
            made->transform().SetLocalScale(engine::Vec3::One());
            made->transform().SetLocalPosition({-(static_cast<float>(pageCount) * w) / 2 + static_cast<float>(i - 1) * w, 0, 0});
            sprite->SetAlpha(i == 1 ? 1.0f : kOtherPageAlpha);
            indicators.push_back(engine::Ref<engine::Sprite>(sprite));
        }
    }
    // Must agree with the sprite lit above: UpdateIndicators returns early when the page has not
    // changed, so a different start value would leave the wrong sprite lit.
    currentPage = 1;
}

void UIScrollViewDiscrete::UpdateIndicators() {
    const engine::Panel* panel = GetPanel();
    const float width = PanelWidth(this);
    if (!panel || width <= 0) return;
    // Rounds to the nearest page, so a slide stopped a little short still counts: with a width of
    // 600, an offset of 1150 gives 1.92, rounded to 2, hence page 3.
    const int page = static_cast<int>(std::nearbyint(panel->ClipOffset().x / width)) + 1;
    engine::Log::Debug("Page view " + gameObject().Name() + ": page " + std::to_string(page) + " of " + std::to_string(pageCount));
    if (page == currentPage) return;
    for (size_t i = 0; i < indicators.size(); ++i)
        if (engine::Sprite* s = indicators[i].Get()) s->SetAlpha(page == static_cast<int>(i) + 1 ? 1.0f : kOtherPageAlpha);
    currentPage = page;
}

// The result tells MoveStep whether to end its slide. It is false, with no restriction applied,
// when restricting is off, the panel is missing or does not clip, or the drag effect is
// MomentumAndSpring.
bool UIScrollViewDiscrete::RestrictNow() {
    const engine::Panel* panel = GetPanel();
    if (!restrictWithinPanel || !panel || !panel->HasClipping() || dragEffect == engine::DragEffect::MomentumAndSpring) return false;
    return RestrictWithinBounds(true);
}

void UIScrollViewDiscrete::OnApplicationQuit() {
    for (auto& i : indicators)
        if (engine::Sprite* s = i.Get()) engine::DestroyImmediate(&s->gameObject());
    indicators.clear();
}

void UIScrollViewDiscrete::Configure(const engine::Json& f) {
    ScrollView::Configure(f);
    // The current value is passed as the fallback, here and in the other Configure methods.
    indicatorTemplate = engine::json::GetString(f, "indicatorTemplate", indicatorTemplate);
}

// ---- PageDragItem --------------------------------------------------------------------

void PageDragItem::Find() { FindView(gameObject(), scrollView, foundLast_, autoFound_); }

void PageDragItem::OnEnable() { Find(); }

// Takes the page width from the view, so the view has to be looked up first. With no view or panel
// the width is 0, and a slide then ends on its first non-zero step without moving.
void PageDragItem::Start() {
    started_ = true;
    Find();
    pageWidth = PanelWidth(scrollView.Get());
    moved_ = 0;
    moving_ = false;
    const engine::GameObject* parent = gameObject().Parent();
    siblingCount = parent ? parent->transform().ChildCount() : 0;
}

// Advances the slide by one frame. moved_ adds up the signed distance since the drag, so its
// absolute value can be held against the page width whichever way the slide goes.
void PageDragItem::MoveStep(float deltaTime) {
    UIScrollViewDiscrete* view = scrollView.Get();
    if (!moving_ || !view) return;
    const float step = moveSpeed * direction * deltaTime;
    if (std::fabs(moved_ + step) <= pageWidth) {
        moved_ += step;
        view->MoveRelative({step, 0, 0});
        // A restricted view has reached the end of its content, so the slide stops here instead of
        // pushing against the edge for the rest of the page.
        if (view->RestrictNow()) {
            moving_ = false;
            view->UpdateIndicators();
        }
        return;
    }
    // The last step is cut so that the slide totals exactly one page. With a width of 600, 590
    // already moved and a step of 20, only 10 is applied.
    const float rest = pageWidth - std::fabs(moved_);
    view->MoveRelative({step < 0 ? -rest : rest, 0, 0});
    moving_ = false;
    view->UpdateIndicators();
}

void PageDragItem::Update() { MoveStep(engine::Time::deltaTime); }

bool PageDragItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        bool pressed = false;
        arg.As(pressed);
        PassPress(*this, pressed, scrollView, foundLast_, autoFound_);
        return true;
    }
    if (name == engine::ui_events::kOnDrag) {
        // Drags that arrive during a slide are consumed without effect, so one gesture's stream of
        // messages cannot restart or reverse it.
        if (moving_ || !scrollView.Get() || !gameObject().ActiveInHierarchy()) return true;
        engine::Vec2 delta;
        arg.As(delta);
        // Only the sign of the horizontal movement counts, not its length; a delta of 0 goes the
        // positive way.
        direction = delta.x >= 0 ? 1.0f : -1.0f;
        moved_ = 0;
        moving_ = true;
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void PageDragItem::Configure(const engine::Json& f) { moveSpeed = engine::json::GetFloat(f, "moveSpeed", moveSpeed); }

// ---- UIScrollViewScale ---------------------------------------------------------------

void UIScrollViewScale::Start() {
    ScrollView::Start();
    engine::GameObject* content = gameObject().FindChild(kContentRoot);
    itemCount = content ? content->transform().ChildCount() : 0;
    // Numbers go by child order and start at 1, to match curIdxFloat. A child without the
    // component still uses up its number. Without a content root the count is 0, so the null
    // pointer is not touched.
    for (int i = 0; i < itemCount; ++i)
        if (auto* item = content->transform().GetChild(i)->gameObject().GetComponent<ScaledScrollItem>()) item->index = i + 1;
    UpdateCurrentIndex();
}

// Moves the transform and shifts the clip offset the opposite way, so the clipped window stays in
// place while the content passes under it. The index is refreshed at once for the items' next
// Follow.
void UIScrollViewScale::MoveRelative(engine::Vec3 relative) {
    transform().SetLocalPosition(transform().LocalPosition() + relative);
    if (engine::Panel* panel = GetPanel()) panel->SetClipOffset(panel->ClipOffset() - engine::Vec2{relative.x, relative.y});
    UpdateCurrentIndex();
    UpdateScrollbars(false);
}

void UIScrollViewScale::UpdateCurrentIndex() {
    const engine::Panel* panel = GetPanel();
    if (!panel || itemWidth == 0) return;
    // With an item width of 200, an offset of 300 gives 2.5, halfway between items 2 and 3. The
    // fraction lets scales change smoothly, while depth uses the rounded index. A zero width is
    // refused above because it divides here.
    curIdxFloat = panel->ClipOffset().x / itemWidth + 1;
    currentIndex = static_cast<int32_t>(std::nearbyint(curIdxFloat));
}

void UIScrollViewScale::Configure(const engine::Json& f) {
    ScrollView::Configure(f);
    itemWidth = engine::json::GetFloat(f, "itemWidth", itemWidth);
    maxScale = engine::json::GetFloat(f, "maxScale", maxScale);
    minScale = engine::json::GetFloat(f, "minScale", minScale);
    scaleStep = engine::json::GetFloat(f, "scaleStep", scaleStep);
    maxDepth = engine::json::GetInt(f, "maxDepth", maxDepth);
}

// ---- ScaledScrollItem ----------------------------------------------------------------

void ScaledScrollItem::Find() { FindView(gameObject(), scrollView, foundLast_, autoFound_); }

void ScaledScrollItem::OnEnable() { Find(); }

void ScaledScrollItem::Start() {
    started_ = true;
    Find();
    const engine::GameObject* parent = gameObject().Parent();
    siblingCount = parent ? parent->transform().ChildCount() : 0;
    ownPanel = engine::Ref<engine::Panel>(gameObject().GetComponent<engine::Panel>());
}

void ScaledScrollItem::Follow() {
    const UIScrollViewScale* view = scrollView.Get();
    if (!view) return;
    const float s = std::max(view->maxScale - view->scaleStep * std::fabs(view->curIdxFloat - static_cast<float>(index)), view->minScale);
    transform().SetLocalScale({s, s, s});
    if (engine::Panel* panel = ownPanel.Get()) {
        // The current item gets maxDepth and each neighbour one less per place, so nearer items
        // draw over farther ones: with maxDepth 10 and current item 3, item 5 gets 8. Depth is
        // written only when it differs.
        const int depth = view->maxDepth - std::abs(view->currentIndex - index);
        if (panel->Depth() != depth) panel->SetDepth(depth);
    }
}

void ScaledScrollItem::Update() { Follow(); }

bool ScaledScrollItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using namespace engine::ui_events;
    if (name == kOnPress) {
        bool pressed = false;
        arg.As(pressed);
        PassPress(*this, pressed, scrollView, foundLast_, autoFound_);
        return true;
    }
    UIScrollViewScale* view = scrollView.Get();
    // Drag and scroll messages are reported as handled even when there is no view or the object is
    // inactive; they just move nothing.
    const bool live = view && gameObject().ActiveInHierarchy();
    if (name == kOnDrag) {
        engine::Vec2 delta;
        arg.As(delta);
        if (live) view->Drag(delta);
        return true;
    }
    if (name == kOnScroll) {
        float delta = 0;
        arg.As(delta);
        if (live) view->Scroll(delta);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
