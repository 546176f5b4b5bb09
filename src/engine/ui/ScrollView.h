#pragma once
// A scroll view sits on a clipping panel's object and moves everything below it: a drag
// moves the content (half as far once it is past its bounds), a release keeps it moving
// by its momentum, and content past its bounds springs back. The panel's transform moves
// and its clip offset moves the other way, so the clip stays where it is on screen.
// Scroll bars show and set the position. Items carry a DragScrollView to pass their
// drags on.

#include "engine/base/Events.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel;
class ScrollBar;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public Behaviour {
public:
    static constexpr float kSpringStrength = 15.0f;
    ScrollMovement movement = ScrollMovement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;        // how much of the drag speed is kept after a release
    float scrollWheelFactor = 0.25f;  // wheel turns to units
    Pivot contentPivot = Pivot::TopLeft;  // where content smaller than the view rests
    Ref<ScrollBar> horizontalScrollBar, verticalScrollBar;

    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    Event<> onStoppedMoving;

    Panel* GetPanel() const;
    bool IsDragging() const { return pressed_ && dragStarted_; }
    bool IsPressed() const { return pressed_; }
    // Momentum in UI units per second.
    Vec3 CurrentMomentum() const { return momentum_; }
    void SetCurrentMomentum(Vec3 m) { momentum_ = m; }
    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;

    // Input, as the event system (or a DragScrollView) passes it on. Delta in UI units.
    void Press(bool pressed);
    void Drag(Vec2 delta);
    void Scroll(float delta);

    // Moves the content by `relative` (in the parent's space): the panel object moves and
    // its clip offset moves back.
    virtual void MoveRelative(Vec3 relative);
    // The content's bounds in the panel's local space; false when there is no content.
    bool Bounds(Vec2& min, Vec2& max) const;
    // Puts the content at its start (by the content pivot) and stops any movement.
    void ResetPosition();
    // Positions the content by fractions of its scrollable range: x 0 left .. 1 right,
    // y 0 top .. 1 bottom.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Brings the content back within the view: at once, or by a spring. True when it had
    // to move.
    bool RestrictWithinBounds(bool instant);
    // The offset that would bring the content back within the view.
    Vec2 ConstrainOffset() const;
    void UpdateScrollbars(bool recalculateBounds = true);
    // The position of the content as a vertical scroll-bar value (0 top .. 1 bottom).
    float VerticalScrollValue() const;
    float HorizontalScrollValue() const;
    // Stops momentum and springs.
    void StopMoving();

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
    void Configure(const Json& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnScrollBarChanged();

private:
    bool ShouldMove() const;
    bool pressed_ = false;
    bool dragStarted_ = false;
    bool draggedThisFrame_ = false;
    bool moving_ = false;
    bool updatingBars_ = false;
    Vec3 momentum_;
    std::string horizontalBarPath_, verticalBarPath_;
};

// Passes an item's press, drag and wheel on to the scroll view above it (or the one set).
class DragScrollView : public Behaviour {
public:
    Ref<ScrollView> scrollView;
    bool HandleMessage(std::string_view name, const MessageArg& arg) override;

private:
    ScrollView* Target();
};

// A scroll bar: a foreground (thumb) inside a background, with value 0..1 and the
// thumb's size as a fraction of the bar. Dragging the bar changes the value.
class ScrollBar : public Behaviour {
public:
    enum class Direction { Horizontal, Vertical };
    Direction direction = Direction::Vertical;
    Ref<Widget> background, foreground;
    Event<> onChange;

    float Value() const { return value_; }
    void SetValue(float value);
    float BarSize() const { return barSize_; }
    void SetBarSize(float size);
    // Places the thumb from the value and size.
    void ForceUpdate();

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
    void Configure(const Json& fields) override;

protected:
    void Start() override { ForceUpdate(); }

private:
    void Resolve();
    float value_ = 0;
    float barSize_ = 1;
    std::string backgroundPath_, foregroundPath_;
};

}  // namespace engine
