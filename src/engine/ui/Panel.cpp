/*
 * Works out which part of the UI a panel shows and how far content must move to stay inside it.
 * Three spaces are involved: ViewRect and the constrain offsets are in the panel's own space,
 * RootViewRect and the visibility tests in the root's, and a moved target in its parent's.
 * ConstrainTargetToBounds ties these together: it measures the target's widgets, asks for the
 * offset, converts it and moves the target at once or by a spring. Without a UiRoot above, a view
 * of 1280 by 720 centred on the origin is used.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Spring.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Transforms all four corners, since under a rotation any of them can be the outermost. A 20 by 10
// rectangle at the origin, turned 90 degrees counterclockwise, gives x = -10, y = 0, width 10,
// height 20.
Rect Bounds(const Mat4& m, const Rect& r) {
    Vec3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.YMax(), 0}), m.MultiplyPoint({r.XMax(), r.YMax(), 0}),
                 m.MultiplyPoint({r.XMax(), r.y, 0})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size of 0 instead of a negative one: 0..10 and 20..30 give x
// = 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Returns the shift to add to the content. In a view of 0..100, content at -10..30 gets 10 and
// moves just inside, while larger content at 20..220 gets -20, so that it covers the view from its
// lower edge.
float ConstrainAxis(float contentMin, float contentMax, float viewMin, float viewMax) {
    float contentSize = contentMax - contentMin, viewSize = viewMax - viewMin;
    if (contentSize > viewSize) {
        // Larger content must cover the view: no gap at either edge.
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMax < viewMax) return viewMax - contentMax;
        return 0;
    }
    if (contentMin < viewMin) return viewMin - contentMin;
    if (contentMax > viewMax) return viewMax - contentMax;
    return 0;
}

}  // namespace

float Panel::FinalAlpha() const {
    float a = alpha_;
    // Starts at the parent, so widgets on the panel's own object do not count. Alphas multiply:
    // 0.5 here below a widget of 0.8 gives 0.4. Disabled widgets and panels on the way up count as
    // well.
    for (const GameObject* o = gameObject().Parent(); o; o = o->Parent()) {
        for (const auto& b : o->Behaviours()) {
            if (auto* w = dynamic_cast<const Widget*>(b.get())) a *= w->Alpha();
            else if (auto* p = dynamic_cast<const Panel*>(b.get())) a *= p->Alpha();
        }
    }
    return a;
}

Rect Panel::ViewRect() const {
    if (HasClipping()) {
        Vec2 c = clipCenter_ + clipOffset_;
        return {c.x - clipSize_.x / 2, c.y - clipSize_.y / 2, clipSize_.x, clipSize_.y};
    }
    UiRoot* root = UiRoot::Of(gameObject());
    if (!root) return {-640, -360, 1280, 720};
    // The root's matrix leads from the panel to the UI, so its inverse brings the screen back into
    // panel space. Under a rotated panel the result is the enclosing box, larger than the screen's
    // real outline.
    return Bounds(root->ToUiMatrix(transform()).Inverse(), root->ScreenRect());
}

// Unlike ViewRect, the unclipped size is the root's own and is not converted to the panel's scale.
Vec2 Panel::ViewSize() const {
    if (HasClipping()) return clipSize_;
    UiRoot* root = UiRoot::Of(gameObject());
    return root ? Vec2{root->Width(), root->Height()} : Vec2{1280, 720};
}

Rect Panel::RootViewRect() const {
    UiRoot* root = UiRoot::Of(gameObject());
    Rect screen = root ? root->ScreenRect() : Rect{-640, -360, 1280, 720};
    Rect rect = screen;
    if (HasClipping() && root) rect = Intersect(screen, Bounds(root->ToUiMatrix(transform()), ViewRect()));
    // The search begins at the parent; starting at this object would find this panel again and
    // recurse without end. Each panel above narrows the rectangle in turn, so a nested panel shows
    // no more than the ones around it.
    if (const GameObject* parent = gameObject().Parent())
        if (Panel* above = Find(parent->transform())) rect = Intersect(rect, above->RootViewRect());
    return rect;
}

// Goes by activity and position only; a widget faded to alpha 0 still counts as visible.
bool Panel::IsVisible(const Widget& widget) const {
    if (!widget.gameObject().ActiveInHierarchy()) return false;
    return RootViewRect().Overlaps(widget.RootRect());
}

bool Panel::IsVisible(Vec2 rootPoint) const { return RootViewRect().Contains(rootPoint); }

Vec2 Panel::CalculateConstrainOffset(Vec2 min, Vec2 max) const {
    Rect view = ViewRect();
    return {ConstrainAxis(min.x, max.x, view.x, view.XMax()), ConstrainAxis(min.y, max.y, view.y, view.YMax())};
}

// True means a move was made or started. False means that the target has no widgets to measure or
// already fits.
bool Panel::ConstrainTargetToBounds(Transform& target, bool immediate) {
    Vec2 min, max;
    if (!CalculateWidgetBounds(transform(), target, min, max)) return false;
    Vec2 offset = CalculateConstrainOffset(min, max);
    // Rounding leaves tiny offsets behind; ignoring them keeps a settled target from being moved
    // again and again.
    if (std::fabs(offset.x) < 0.001f && std::fabs(offset.y) < 0.001f) return false;
    // The offset is in this panel's space; move the target in its parent's space.
    Mat4 panelToParent = target.Parent() ? target.Parent()->WorldToLocalMatrix() * transform().LocalToWorldMatrix() : transform().LocalToWorldMatrix();
    // Converted as a direction, so that scale and rotation apply but translation does not. If the
    // panel is scaled by 2 under an unscaled parent, an offset of 10 becomes 20.
    Vec3 delta = panelToParent.MultiplyVector({offset.x, offset.y, 0});
    Vec3 to = target.LocalPosition() + delta;
    if (immediate) {
        // An active spring would drag the target back towards its old goal.
        if (auto* spring = target.gameObject().GetComponent<SpringPosition>()) spring->SetEnabled(false);
        target.SetLocalPosition(to);
    } else {
        SpringPosition::Begin(target.gameObject(), to, 13.0f);
    }
    return true;
}

Panel* Panel::Find(const Transform& t) { return t.gameObject().GetComponentInParent<Panel>(); }

void Panel::Configure(const Json& f) {
    depth_ = json::GetInt(f, "depth", depth_);
    alpha_ = Clamp01(json::GetFloat(f, "alpha", alpha_));
    const Json& clip = json::Member(f, "clip");
    // Four entries, centre x and y, then width and height, turn clipping on. A missing or shorter
    // array leaves the clipping as it was; entries that are not numbers count as 0, and negative
    // sizes become 0.
    if (clip.is_array() && clip.size() >= 4) {
        clipping_ = Clipping::Clip;
        clipCenter_ = {static_cast<float>(json::ToDouble(clip[0]).value_or(0)), static_cast<float>(json::ToDouble(clip[1]).value_or(0))};
        clipSize_ = {std::max(0.0f, static_cast<float>(json::ToDouble(clip[2]).value_or(0))),
                     std::max(0.0f, static_cast<float>(json::ToDouble(clip[3]).value_or(0)))};
    }
    clipOffset_ = ui_config::ReadVec2(json::Member(f, "clipOffset"), clipOffset_);
}

namespace {
// Grows the bounds by the widgets at and below `o`, walking the tree without collecting
// it: scroll views ask for their bounds every frame they move.
void AddWidgetBounds(const GameObject& o, const Mat4& toSpace, bool includeInactive, bool& any, Vec2& min, Vec2& max) {
    for (const auto& behaviour : o.Behaviours()) {
        if (behaviour->IsDestroyed()) continue;
        auto* w = dynamic_cast<Widget*>(behaviour.get());
        // A disabled widget adds nothing itself, but the walk still goes on to its children.
        if (!w || (!includeInactive && !w->Enabled())) continue;
        Rect b = Bounds(toSpace * w->transform().LocalToWorldMatrix(), w->LocalRect());
        // The first widget sets the bounds outright. Growing them from the caller's initial
        // values, such as (0, 0), would wrongly include that point.
        if (!any) {
            min = {b.x, b.y};
            max = {b.XMax(), b.YMax()};
            any = true;
        } else {
            min = {std::min(min.x, b.x), std::min(min.y, b.y)};
            max = {std::max(max.x, b.XMax()), std::max(max.y, b.YMax())};
        }
    }
    for (Transform* c : o.transform().Children())
        if (includeInactive || c->gameObject().ActiveSelf()) AddWidgetBounds(c->gameObject(), toSpace, includeInactive, any, min, max);
}
}  // namespace

// On false, min and max are left untouched, so check the result before using them.
bool CalculateWidgetBounds(const Transform& space, const Transform& content, Vec2& min, Vec2& max, bool includeInactive) {
    bool any = false;
    // The walk tests only each child's own active flag; this check covers the content object and
    // everything above it.
    if (!includeInactive && !content.gameObject().ActiveInHierarchy()) return false;
    AddWidgetBounds(content.gameObject(), space.WorldToLocalMatrix(), includeInactive, any, min, max);
    return any;
}

}  // namespace engine
