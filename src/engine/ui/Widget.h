#pragma once
// The base of everything the UI draws: a rectangle of width x height UI units around its
// object's position (placed by its pivot), with a colour, an alpha and a depth that
// orders it within its panel. Sides can be anchored to another rectangle (a widget, a
// panel's view or the screen) with relative and absolute offsets.

#include <array>
#include <memory>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Panel;
class UiRoot;
struct UiDrawContext;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0.5, 1) from left to right, (1, 0.5, 0) from top to bottom: y grows upwards.
Vec2 PivotFraction(Pivot pivot);
// Reads a pivot by name ("TopLeft", ...) or number 0..8; the fallback otherwise.
Pivot ParsePivot(const Json& value, Pivot fallback);

// One anchored side: the side sits at `relative` (0 = the target's left/bottom edge,
// 1 = its right/top edge) plus `absolute` UI units.
struct AnchorSide {
    Ref<GameObject> target;   // none: the side is not anchored
    std::string targetPath;   // a path from the UI root, resolved on first update
    bool toScreen = false;    // anchored to the UI root's screen rectangle
    float relative = 0;
    int absolute = 0;
    bool IsSet() const { return toScreen || target || !targetPath.empty(); }
};

enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };

// Empty base of behaviours that group widgets (grids, tables, lists).
class WidgetContainer : public Behaviour {};

class Widget : public WidgetContainer {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    float Alpha() const { return color_.a; }
    void SetAlpha(float a);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    void SetDimensions(int w, int h);
    int Depth() const { return depth_; }
    void SetDepth(int d);
    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot p);
    // Smallest size the widget keeps (labels and sprites may need more).
    virtual int MinWidth() const { return 2; }
    virtual int MinHeight() const { return 2; }

    // Marks the widget's geometry for redrawing and re-layout.
    void MarkChanged() { ++changeCount_; }
    uint32_t ChangeCount() const { return changeCount_; }

    // The rectangle in the object's local space, placed by the pivot.
    Rect LocalRect() const;
    // Corners (bottom-left, top-left, top-right, bottom-right) in the UI root's space.
    std::array<Vec3, 4> RootCorners() const;
    // Axis-aligned bounds in the UI root's space.
    Rect RootRect() const;

    // The nearest panel at or above this object; the UI root's own panel at the top.
    Panel* GetPanel() const;
    UiRoot* GetRoot() const;
    // Alpha times the alphas of the widgets and panels above it.
    float FinalAlpha() const;
    // Shown in its panel: active, enabled, and overlapping the panel's clip region.
    bool IsVisibleInPanel() const;

    // Anchors. The sides are kept apart from the widget and made on first use: most
    // widgets have none, and a list of rows should not carry four empty sides a widget.
    AnchorSide& LeftAnchor() { return Anchors().left; }
    AnchorSide& RightAnchor() { return Anchors().right; }
    AnchorSide& BottomAnchor() { return Anchors().bottom; }
    AnchorSide& TopAnchor() { return Anchors().top; }
    AnchorUpdate anchorUpdate = AnchorUpdate::OnUpdate;
    // Anchors all four sides to a target (none: the screen) with absolute offsets.
    void SetAnchor(GameObject* target, int left, int bottom, int right, int top);
    void ClearAnchors();
    bool IsAnchored() const;
    // Moves and resizes the widget from its anchored sides now.
    void UpdateAnchors();

    // Drawing, called by the UI renderer with the widget's final alpha and transform.
    virtual void OnDraw(UiDrawContext& context) { (void)context; }

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // The size changed (labels re-layout, sprites recompute).
    virtual void OnSizeChanged() {}

private:
    struct AnchorSides {
        AnchorSide left, right, bottom, top;
    };
    AnchorSides& Anchors();

    std::unique_ptr<AnchorSides> anchors_;
    Color color_ = Color::White();
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    uint32_t changeCount_ = 0;
};

// The parsers used by every widget's Configure.
namespace ui_config {
Color ReadColor(const Json& value, Color fallback);   // [r, g, b, a] floats or "#rrggbb[aa]"
Vec2 ReadVec2(const Json& value, Vec2 fallback);
Vec3 ReadVec3(const Json& value, Vec3 fallback);
}  // namespace ui_config

}  // namespace engine
