/*
 * Turns presses, drags, wheel steps and bar changes into movement of one transform, and mirrors
 * the result in the scroll bars. Input only moves content directly while it is dragged; otherwise
 * it leaves momentum, which LateUpdate spends frame by frame. The movement paths meet in
 * MoveRelative, which keeps the clip offset and the bars in step with the transform. Since bars
 * both report and set the position, updatingBars_ breaks the loop between them. The bounds are
 * measured anew on each query, so changed content needs no notification, at the cost of a walk
 * over the widgets.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Spring.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

constexpr float kMomentumDecay = 6.0f;      // per second, after a release
constexpr float kHoldDecay = 20.0f;         // per second, while held without moving
constexpr float kMinMomentum = 1.0f;        // units per second
constexpr float kWheelSpeed = 1440.0f;      // units per second per wheel step and factor
constexpr float kMinRestrict = 0.1f;        // offsets below this are left alone

float AlignAxis(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
    float contentSize = contentMax - contentMin, viewSize = viewMax - viewMin;
    if (contentSize > viewSize) {
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMax < viewMax) return viewMax - contentMax;
        return 0;
    }
    // Content that fits rests where the content pivot puts it.
    return viewMin + pivot * (viewSize - contentSize) - contentMin;
}

// A message without a Vec2 counts as no movement.
Vec2 PickVec2(const MessageArg& arg) {
    const Vec2* v = arg.Get<Vec2>();
    return v ? *v : Vec2{};
}

}  // namespace

Panel* ScrollView::GetPanel() const { return gameObject().GetComponent<Panel>(); }

bool ScrollView::CanMoveHorizontally() const { return movement != ScrollMovement::Vertical; }
bool ScrollView::CanMoveVertically() const { return movement != ScrollMovement::Horizontal; }

// Without disableDragIfFits every press is accepted, even for content that fits. With it, content
// must exceed the view by more than half a unit on an axis that may move, so rounding does not
// make a fitting list draggable.
bool ScrollView::ShouldMove() const {
    if (!disableDragIfFits) return true;
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return false;
    Rect view = panel->ViewRect();
    bool h = CanMoveHorizontally() && max.x - min.x > view.width + 0.5f;
    bool v = CanMoveVertically() && max.y - min.y > view.height + 0.5f;
    return h || v;
}

// The spring is only disabled, so a later Begin reuses the component. moving_ is left alone:
// LateUpdate then sees no momentum and still raises onStoppedMoving.
void ScrollView::StopMoving() {
    momentum_ = {};
    if (auto* spring = gameObject().GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        // A refused press leaves pressed_ false, which makes the drags and the release that follow
        // it do nothing.
        if (!IsActiveAndEnabled() || !ShouldMove()) return;
        StopMoving();
        pressed_ = true;
        dragStarted_ = false;
        return;
    }
    // A release is not tested against ShouldMove or the enabled state, so an accepted press can
    // end even if the content shrank or the view was disabled meanwhile.
    if (!pressed_) return;
    pressed_ = false;
    bool wasDragging = dragStarted_;
    // Cleared before the handlers run, so IsDragging is already false inside onDragFinished.
    dragStarted_ = false;
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect == DragEffect::None);
    if (wasDragging) onDragFinished();
}

void ScrollView::Drag(Vec2 delta) {
    if (!pressed_ || !IsActiveAndEnabled()) return;
    // The drag is in UI units; the content moves in the parent's space.
    Vec3 d{delta.x, delta.y, 0};
    // Without a root or a parent the delta is used unconverted.
    if (UiRoot* root = UiRoot::Of(gameObject()); root && transform().Parent())
        d = root->ToUiMatrix(*transform().Parent()).Inverse().MultiplyVector(d);
    // Locked axes are zeroed after the conversion, because a rotated parent can turn a drag along
    // one axis into movement on both.
    if (!CanMoveHorizontally()) d.x = 0;
    if (!CanMoveVertically()) d.y = 0;
    if (!dragStarted_) {
        dragStarted_ = true;
        onDragStarted();
    }
    if (restrictWithinPanel) {
        // Past the bounds the content follows the finger at half speed.
        Vec2 c = ConstrainOffset();
        // Each axis is tested by itself, so a list pulled past its top still moves sideways at
        // full speed.
        if (std::fabs(c.x) > kMinRestrict) d.x *= 0.5f;
        if (std::fabs(c.y) > kMinRestrict) d.y *= 0.5f;
    }
    MoveRelative(d);
    // The floor on dt keeps a zero or tiny frame time from producing an infinite or huge velocity.
    float dt = std::max(Time::unscaledDeltaTime, 1.0f / 240.0f);
    // At momentumAmount 35 the factor is 1 / dt, the plain drag speed: 10 units in 1/60 s give 600
    // units per second. Blending halfway with the old momentum evens out jitter, so a first such
    // drag from rest stores 300.
    Vec3 velocity = d * (momentumAmount / 35.0f / dt);
    momentum_ = Vec3::Lerp(momentum_, velocity, 0.5f);
    draggedThisFrame_ = true;
    // Without the spring effect the overshoot is taken back within the same call, and a correction
    // also clears the momentum just stored.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void ScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || delta == 0 || !ShouldMove()) return;
    // One wheel step at the default factor 0.25 adds 0.25 * 1440 = 360 units per second, which the
    // decay of 6 per second turns into about 60 units of travel. Steps add up while earlier ones
    // are still running.
    float speed = delta * scrollWheelFactor * kWheelSpeed;
    // A view free on both axes gives the wheel to the vertical one.
    if (CanMoveVertically()) momentum_.y -= speed;
    else if (CanMoveHorizontally()) momentum_.x -= speed;
}

void ScrollView::MoveRelative(Vec3 relative) {
    transform().SetLocalPosition(transform().LocalPosition() + relative);
    // The two changes must stay paired: moving the transform alone would carry the clip region
    // along with the content.
    if (Panel* panel = GetPanel()) panel->SetClipOffset(panel->ClipOffset() - Vec2{relative.x, relative.y});
    if (!updatingBars_) UpdateScrollbars(false);
}

bool ScrollView::Bounds(Vec2& min, Vec2& max) const {
    // Measured in the view's own space, so scrolling does not change these numbers; it is the view
    // rectangle that shifts through the clip offset. Inactive widgets are left out.
    return CalculateWidgetBounds(transform(), transform(), min, max);
}

Vec2 ScrollView::ConstrainOffset() const {
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return {};
    Rect view = panel->ViewRect();
    Vec2 f = PivotFraction(contentPivot);
    Vec2 offset;
    // An axis that may not move keeps offset 0, even if its content lies outside the view.
    if (CanMoveHorizontally()) offset.x = AlignAxis(min.x, max.x, view.x, view.XMax(), f.x);
    if (CanMoveVertically()) offset.y = AlignAxis(min.y, max.y, view.y, view.YMax(), f.y);
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    Vec2 c = ConstrainOffset();
    if (std::fabs(c.x) <= kMinRestrict && std::fabs(c.y) <= kMinRestrict) return false;
    // Momentum is dropped for both the spring and the jump, as it would otherwise push the content
    // out again.
    momentum_ = {};
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        // The target is a local position, not a distance, so calling this again during the spring
        // merely retargets it.
        SpringPanel::Begin(gameObject(), transform().LocalPosition() + Vec3{c.x, c.y, 0}, kSpringStrength);
    } else {
        MoveRelative({c.x, c.y, 0});
    }
    return true;
}

void ScrollView::ResetPosition() {
    StopMoving();
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return;
    Rect view = panel->ViewRect();
    Vec2 f = PivotFraction(contentPivot);
    Vec2 offset;
    // The content's pivot corner goes to the view's pivot corner.
    if (CanMoveHorizontally()) offset.x = view.x + f.x * (view.width - (max.x - min.x)) - min.x;
    if (CanMoveVertically()) offset.y = view.y + f.y * (view.height - (max.y - min.y)) - min.y;
    MoveRelative({offset.x, offset.y, 0});
    UpdateScrollbars(true);
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return;
    x = Clamp01(x);
    y = Clamp01(y);
    Rect view = panel->ViewRect();
    Vec2 f = PivotFraction(contentPivot);
    Vec2 offset;
    if (CanMoveHorizontally()) {
        float excess = (max.x - min.x) - view.width;
        // With 500 units of content in a view of 0..200 the excess is 300, so x = 0.5 puts the
        // left edge at -150. Content that fits ignores x and rests by its pivot.
        float targetMin = excess > 0 ? view.x - x * excess : view.x + f.x * -excess;
        offset.x = targetMin - min.x;
    }
    if (CanMoveVertically()) {
        float excess = (max.y - min.y) - view.height;
        // Counted from the top edge, as y grows upwards while the value grows downwards: an excess
        // of 300 and y = 1 lift the top to 300 above the view, which brings the bottom edge level
        // with the view's.
        float targetMax = excess > 0 ? view.YMax() + y * excess : view.YMax() - (1 - f.y) * -excess;
        offset.y = targetMax - max.y;
    }
    bool before = updatingBars_;
    // MoveRelative refreshes the bars unless this flag is set. The previous value is restored
    // afterwards, so a call nested in another bar update does not end that one's protection.
    updatingBars_ = !updateScrollbars;
    MoveRelative({offset.x, offset.y, 0});
    updatingBars_ = before;
    if (updateScrollbars) UpdateScrollbars(false);
}

float ScrollView::VerticalScrollValue() const {
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return 0;
    Rect view = panel->ViewRect();
    float excess = (max.y - min.y) - view.height;
    // The inverse of SetDragAmount for content larger than the view. Content pulled past an end
    // reads as exactly 0 or 1, and content that fits reads as 0.
    return excess > 0 ? Clamp01((max.y - view.YMax()) / excess) : 0;
}

float ScrollView::HorizontalScrollValue() const {
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return 0;
    Rect view = panel->ViewRect();
    float excess = (max.x - min.x) - view.width;
    return excess > 0 ? Clamp01((view.x - min.x) / excess) : 0;
}

// The argument is ignored, since the bounds are measured on every call.
void ScrollView::UpdateScrollbars(bool) {
    ScrollBar* h = horizontalScrollBar.Get();
    ScrollBar* v = verticalScrollBar.Get();
    if (!h && !v) return;
    Panel* panel = GetPanel();
    Vec2 min, max;
    if (!panel || !Bounds(min, max)) return;
    Rect view = panel->ViewRect();
    bool before = updatingBars_;
    // SetValue raises onChange, which leads to OnScrollBarChanged; without the flag, showing a
    // position would stop the movement and set the position again.
    updatingBars_ = true;
    if (h) {
        float content = max.x - min.x;
        // A view 200 wide over content 500 wide gives a thumb of 0.4; empty or fitting content
        // gives a full bar.
        h->SetBarSize(content > 0 ? std::min(1.0f, view.width / content) : 1.0f);
        h->SetValue(HorizontalScrollValue());
    }
    if (v) {
        float content = max.y - min.y;
        v->SetBarSize(content > 0 ? std::min(1.0f, view.height / content) : 1.0f);
        v->SetValue(VerticalScrollValue());
    }
    updatingBars_ = before;
}

void ScrollView::OnScrollBarChanged() {
    if (updatingBars_) return;
    // An axis without a bar passes its current value back in, so moving one bar does not reset the
    // other axis.
    float x = horizontalScrollBar ? horizontalScrollBar->Value() : HorizontalScrollValue();
    float y = verticalScrollBar ? verticalScrollBar->Value() : VerticalScrollValue();
    StopMoving();
    // False keeps the bars from being written while one of them is reporting its change.
    SetDragAmount(x, y, false);
}

void ScrollView::Start() {
    if (GameObject* parent = gameObject().Parent()) {
        // Paths are looked up from the parent, because the bars sit outside the moving content.
        // References set beforehand win over the paths.
        auto bar = [&](const std::string& path) -> Ref<ScrollBar> {
            GameObject* o = path.empty() ? nullptr : parent->FindChild(path);
            return o ? Ref<ScrollBar>(o->GetComponent<ScrollBar>()) : Ref<ScrollBar>{};
        };
        if (!horizontalScrollBar) horizontalScrollBar = bar(horizontalBarPath_);
        if (!verticalScrollBar) verticalScrollBar = bar(verticalBarPath_);
    }
    for (ScrollBar* b : {horizontalScrollBar.Get(), verticalScrollBar.Get()})
        if (b) {
            // Removing first keeps a single subscription per bar, even if one bar serves both
            // axes.
            b->onChange.RemoveAll(this);
            b->onChange.Add(this, [this] { OnScrollBarChanged(); });
        }
    UpdateScrollbars(true);
}

void ScrollView::LateUpdate() {
    float dt = Time::unscaledDeltaTime;
    if (pressed_) {
        // A finger resting before it lifts loses the throw: after 0.1 s without a drag about e^-2
        // = 14% of the momentum is left. Frames with a drag skip this, as Drag has just updated
        // the value.
        if (!draggedThisFrame_) momentum_ *= std::exp(-kHoldDecay * dt);
        draggedThisFrame_ = false;
        return;
    }
    if (dragEffect == DragEffect::None) momentum_ = {};
    if (momentum_.Length() <= kMinMomentum) {
        momentum_ = {};
        // Raised once per movement, on the first frame without enough momentum. A spring started
        // at the bounds may still be running then.
        if (moving_) {
            moving_ = false;
            onStoppedMoving();
        }
        return;
    }
    float decay = std::exp(-kMomentumDecay * dt);
    // This is the exact distance covered under exponential decay, so the travel hardly depends on
    // the frame rate. From 600 units per second, a frame of 1/60 s covers 600 * 0.0952 / 6 = 9.5
    // units. It must be computed before the momentum itself is decayed.
    Vec3 step = momentum_ * ((1 - decay) / kMomentumDecay);
    momentum_ *= decay;
    MoveRelative(step);
    moving_ = true;
    // Reaching past a bound ends the throw here, by a jump or by handing over to the spring.
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    onMomentumMove();
}

bool ScrollView::HandleMessage(std::string_view name, const MessageArg& arg) {
    using namespace ui_events;
    if (name == kOnPress) {
        bool b = false;
        arg.As(b);
        Press(b);
    } else if (name == kOnDrag) {
        Drag(PickVec2(arg));
    } else if (name == kOnScroll) {
        float d = 0;
        arg.As(d);
        Scroll(d);
    } else if (name == "ResetPosition") {
        ResetPosition();
    } else if (name == "UpdateScrollbars") {
        UpdateScrollbars(true);
    } else {
        return Behaviour::HandleMessage(name, arg);
    }
    return true;
}

void ScrollView::Configure(const Json& f) {
    // A missing or unknown name matches no branch and keeps the current setting.
    std::string m = json::GetString(f, "movement");
    if (m == "Horizontal") movement = ScrollMovement::Horizontal;
    else if (m == "Vertical") movement = ScrollMovement::Vertical;
    else if (m == "Unrestricted") movement = ScrollMovement::Unrestricted;
    std::string e = json::GetString(f, "dragEffect");
    if (e == "None") dragEffect = DragEffect::None;
    else if (e == "Momentum") dragEffect = DragEffect::Momentum;
    else if (e == "MomentumAndSpring") dragEffect = DragEffect::MomentumAndSpring;
    restrictWithinPanel = json::GetBool(f, "restrictWithinPanel", restrictWithinPanel);
    disableDragIfFits = json::GetBool(f, "disableDragIfFits", disableDragIfFits);
    momentumAmount = json::GetFloat(f, "momentumAmount", momentumAmount);
    scrollWheelFactor = json::GetFloat(f, "scrollWheelFactor", scrollWheelFactor);
    contentPivot = ParsePivot(json::Member(f, "contentPivot"), contentPivot);
    // Only the paths are stored here; Start turns them into references.
    horizontalBarPath_ = json::GetString(f, "horizontalScrollBar", horizontalBarPath_);
    verticalBarPath_ = json::GetString(f, "verticalScrollBar", verticalBarPath_);
}

// ---- DragScrollView

ScrollView* DragScrollView::Target() {
    // A found view is kept, while a failed search is repeated with the next message.
    if (!scrollView) scrollView = Ref<ScrollView>(gameObject().GetComponentInParent<ScrollView>());
    return scrollView.Get();
}

bool DragScrollView::HandleMessage(std::string_view name, const MessageArg& arg) {
    using namespace ui_events;
    if (name != kOnPress && name != kOnDrag && name != kOnScroll) return Behaviour::HandleMessage(name, arg);
    ScrollView* sv = IsActiveAndEnabled() ? Target() : nullptr;
    // A scroll view on this same object handles these messages itself, so nothing is forwarded.
    // The message counts as handled even when there is no target.
    if (!sv || &sv->gameObject() == &gameObject()) return true;
    if (name == kOnPress) {
        bool b = false;
        arg.As(b);
        sv->Press(b);
    } else if (name == kOnDrag) {
        sv->Drag(PickVec2(arg));
    } else {
        float d = 0;
        arg.As(d);
        sv->Scroll(d);
    }
    return true;
}

// ---- ScrollBar

void ScrollBar::SetValue(float value) {
    // NaN and infinities become 0, as clamping alone need not remove a NaN.
    value = Clamp01(std::isfinite(value) ? value : 0.0f);
    // An unchanged value raises no event, which also ends feedback between bar and listener.
    if (value == value_) return;
    value_ = value;
    ForceUpdate();
    onChange();
}

// Changes the look only: onChange is not raised, since the position is the same.
void ScrollBar::SetBarSize(float size) {
    size = Clamp01(size);
    if (size == barSize_) return;
    barSize_ = size;
    ForceUpdate();
}

void ScrollBar::Resolve() {
    if (!background && !backgroundPath_.empty())
        if (GameObject* o = gameObject().FindChild(backgroundPath_)) background = Ref<Widget>(o->GetComponent<Widget>());
    // The bar's own widget stands in for a missing background; a missing foreground has no
    // substitute, and ForceUpdate then draws no thumb position.
    if (!background) background = Ref<Widget>(gameObject().GetComponent<Widget>());
    if (!foreground && !foregroundPath_.empty())
        if (GameObject* o = gameObject().FindChild(foregroundPath_)) foreground = Ref<Widget>(o->GetComponent<Widget>());
}

void ScrollBar::ForceUpdate() {
    Resolve();
    Widget* bg = background.Get();
    Widget* fg = foreground.Get();
    if (!bg || !fg || bg == fg) return;
    // The thumb is placed in the background's space (it is the background's child or sibling).
    bool vertical = direction == Direction::Vertical;
    float length = static_cast<float>(vertical ? bg->Height() : bg->Width());
    // The thumb never gets shorter than 8 units. A 200-unit bar of size 0.4 has a thumb of 80 and
    // a travel of 120, so its centre runs from 60 above the middle at value 0 to 60 below at value
    // 1.
    float thumb = std::max(8.0f, length * barSize_);
    float travel = std::max(0.0f, length - thumb);
    Rect bgRect = bg->LocalRect();
    Vec2 centre = bgRect.Center();
    if (vertical) centre.y += travel / 2 - value_ * travel;
    else centre.x += -travel / 2 + value_ * travel;
    if (vertical) fg->SetDimensions(bg->Width(), RoundToInt(thumb));
    else fg->SetDimensions(RoundToInt(thumb), bg->Height());
    Vec2 f = PivotFraction(fg->GetPivot());
    // A widget is positioned by its pivot, so the wanted centre is shifted by the pivot's distance
    // from it. This uses the size set just above.
    Vec2 local{centre.x + (f.x - 0.5f) * fg->Width(), centre.y + (f.y - 0.5f) * fg->Height()};
    Vec3 pos{local.x, local.y, fg->transform().LocalPosition().z};
    // A thumb that is not the background's child is taken as its sibling, so the background's own
    // position is added.
    if (fg->transform().Parent() != &bg->transform()) pos += bg->transform().LocalPosition();
    fg->transform().SetLocalPosition(pos);
}

bool ScrollBar::HandleMessage(std::string_view name, const MessageArg& arg) {
    if (name != ui_events::kOnDrag) return Behaviour::HandleMessage(name, arg);
    Resolve();
    Widget* bg = background.Get();
    if (!bg) return true;
    bool vertical = direction == Direction::Vertical;
    float length = static_cast<float>(vertical ? bg->Height() : bg->Width());
    float travel = length * (1 - barSize_);
    // A full bar has nowhere to go, and dividing by its travel would fail.
    if (travel <= 0) return true;
    Vec2 d = PickVec2(arg);
    // With a travel of 120, dragging 30 units down adds 0.25. SetValue clamps the sum and informs
    // the scroll view.
    SetValue(value_ + (vertical ? -d.y : d.x) / travel);
    return true;
}

void ScrollBar::Configure(const Json& f) {
    // Anything but "Horizontal", including a missing field, selects Vertical.
    direction = json::GetString(f, "direction") == "Horizontal" ? Direction::Horizontal : Direction::Vertical;
    // Written directly, without onChange; the thumb is placed later by Start.
    value_ = Clamp01(json::GetFloat(f, "value", value_));
    barSize_ = Clamp01(json::GetFloat(f, "barSize", barSize_));
    backgroundPath_ = json::GetString(f, "background", backgroundPath_);
    foregroundPath_ = json::GetString(f, "foreground", foregroundPath_);
}

}  // namespace engine
