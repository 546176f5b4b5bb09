#pragma once
// A group of widgets drawn together: panels are drawn in depth order and the widgets of
// a panel by their own depth. A panel may clip its widgets to a region (centre and size
// in its local space, shifted by the clip offset), and fades them with its alpha.
// A widget belongs to the nearest panel at or above it.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Transform;
class Widget;
class UiRoot;

enum class Clipping { None, Clip };

class Panel : public Behaviour {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    float FinalAlpha() const;

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping c) { clipping_ = c; }
    bool HasClipping() const { return clipping_ != Clipping::None; }
    Vec2 ClipCenter() const { return clipCenter_; }
    Vec2 ClipSize() const { return clipSize_; }
    void SetClipRegion(Vec2 center, Vec2 size) { clipCenter_ = center; clipSize_ = size; }
    Vec2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    void ResetClipOffset() { clipOffset_ = {}; }

    // The clip region in local space with the offset applied; the screen (in local
    // space) when not clipping.
    Rect ViewRect() const;
    // The clip region's size, or the screen's size in UI units when not clipping.
    Vec2 ViewSize() const;
    // The visible region in UI-root space, intersected with the panels above.
    Rect RootViewRect() const;
    // Whether a widget is inside this panel's visible region (and active).
    bool IsVisible(const Widget& widget) const;
    bool IsVisible(Vec2 rootPoint) const;

    // How far content with these local bounds must move to sit inside the view: content
    // larger than the view must cover it, smaller content must lie inside it.
    Vec2 CalculateConstrainOffset(Vec2 min, Vec2 max) const;
    // Moves `target` (a child of this panel) so that its widgets sit inside the view;
    // false when nothing had to move.
    bool ConstrainTargetToBounds(Transform& target, bool immediate);

    // Asks for the panel to be drawn again (its drawing is rebuilt every frame).
    void Refresh() { ++changeCount_; }

    // The nearest panel at or above a transform.
    static Panel* Find(const Transform& t);

    void Configure(const Json& fields) override;

private:
    int depth_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    Vec2 clipCenter_;
    Vec2 clipSize_{300, 200};
    Vec2 clipOffset_;
    uint32_t changeCount_ = 0;
};

// Bounds of the widgets at or below `content`, in the local space of `space`.
// False when there are none.
bool CalculateWidgetBounds(const Transform& space, const Transform& content, Vec2& min, Vec2& max, bool includeInactive = false);

}  // namespace engine
