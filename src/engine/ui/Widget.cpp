/*
 * Holds the state common to all widgets (colour, size, depth, pivot, anchors) and the readers that
 * fill it from JSON. Setters change a field and report it through MarkChanged, and OnSizeChanged
 * follows when the size is involved. Anchors are resolved by UpdateAnchors, which finds each
 * side's target in UI-root space, converts the edges to the parent's space and then sets size and
 * position together. When that happens depends on anchorUpdate: on enabling and at Start, at Start
 * alone, or in every Update.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

// The order is that of the Pivot values 0 to 8, because ParsePivot casts the index it finds.
constexpr const char* kPivotNames[] = {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A side is written as [relative, absolute]: [0, 10] is 10 units past the target's low edge. A
// missing or too short entry leaves the side untouched, while an unreadable number counts as 0.
void ReadAnchorSide(const Json& anchor, std::string_view key, AnchorSide& side, bool toScreen, const std::string& path) {
    const Json& v = json::Member(anchor, key);
    if (!v.is_array() || v.size() < 2) return;
    side.toScreen = toScreen;
    side.targetPath = path;
    side.relative = static_cast<float>(json::ToDouble(v[0]).value_or(0));
    side.absolute = static_cast<int>(json::ToInt64(v[1]).value_or(0));
}

}  // namespace

// The pivot's place in the rectangle from the bottom left, read off a 3 x 3 grid whose rows run
// from the top. Top is 1, giving (0.5, 1); BottomLeft is 6, giving (0, 0).
Vec2 PivotFraction(Pivot pivot) {
    int i = static_cast<int>(pivot);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

// Takes an integer from 0 to 8 or an exact, case-sensitive name; anything else gives the fallback.
Pivot ParsePivot(const Json& value, Pivot fallback) {
    if (value.is_number_integer()) {
        int i = value.get<int>();
        return i >= 0 && i <= 8 ? static_cast<Pivot>(i) : fallback;
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        for (int i = 0; i < 9; ++i)
            if (s == kPivotNames[i]) return static_cast<Pivot>(i);
    }
    return fallback;
}

namespace ui_config {

Color ReadColor(const Json& value, Color fallback) {
    if (value.is_array() && value.size() >= 3) {
        // Alpha starts at 1 and not at the fallback's alpha, so a three-number colour is opaque.
        // An entry that is not a number keeps its channel's starting value.
        float c[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
        for (size_t i = 0; i < std::min<size_t>(4, value.size()); ++i)
            c[i] = static_cast<float>(json::ToDouble(value[i]).value_or(c[i]));
        return {c[0], c[1], c[2], c[3]};
    }
    if (value.is_string()) {
        std::string_view s = value.get_ref<const std::string&>();
        if (!s.empty() && s[0] == '#') s.remove_prefix(1);
        // Six digits are RGB and eight are RGBA, after an optional '#'. "#FF8000" becomes 255,
        // 128, 0 with alpha 255, and one bad digit rejects the whole string.
        if (s.size() != 6 && s.size() != 8) return fallback;
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = HexDigit(s[i * 2]), lo = HexDigit(s[i * 2 + 1]);
            if (hi < 0 || lo < 0) return fallback;
            bytes[i] = hi * 16 + lo;
        }
        return Color::Rgb255(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    return fallback;
}

Vec2 ReadVec2(const Json& value, Vec2 fallback) {
    if (!value.is_array() || value.size() < 2) return fallback;
    return {static_cast<float>(json::ToDouble(value[0]).value_or(fallback.x)),
            static_cast<float>(json::ToDouble(value[1]).value_or(fallback.y))};
}

// Two entries are enough; z then comes from the fallback.
Vec3 ReadVec3(const Json& value, Vec3 fallback) {
    if (!value.is_array() || value.size() < 2) return fallback;
    float z = value.size() >= 3 ? static_cast<float>(json::ToDouble(value[2]).value_or(fallback.z)) : fallback.z;
    return {static_cast<float>(json::ToDouble(value[0]).value_or(fallback.x)),
            static_cast<float>(json::ToDouble(value[1]).value_or(fallback.y)), z};
}

}  // namespace ui_config

void Widget::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

void Widget::SetAlpha(float a) {
    // Clamped before the comparison, so asking for 1.5 at full alpha counts as no change.
    a = Clamp01(a);
    if (a == color_.a) return;
    color_.a = a;
    MarkChanged();
}

void Widget::SetWidth(int w) { SetDimensions(w, height_); }
void Widget::SetHeight(int h) { SetDimensions(width_, h); }

// Raises the request to the minimum size first, so shrinking a widget already at its minimum
// reports nothing. Both fields are stored before the notifications, so OnSizeChanged sees the
// final size.
void Widget::SetDimensions(int w, int h) {
    w = std::max(w, MinWidth());
    h = std::max(h, MinHeight());
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    MarkChanged();
    OnSizeChanged();
}

void Widget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    MarkChanged();
}

void Widget::SetPivot(Pivot p) {
    if (p == pivot_) return;
    pivot_ = p;
    MarkChanged();
}

// The pivot sits at the local origin. A 200 x 100 widget with pivot Top gets {-100, -100, 200,
// 100}, hanging below its position.
Rect Widget::LocalRect() const {
    Vec2 f = PivotFraction(pivot_);
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    return {-f.x * w, -f.y * h, w, h};
}

// Corners run bottom left, top left, top right, bottom right. Without a UI root above, they are in
// world space instead.
std::array<Vec3, 4> Widget::RootCorners() const {
    Rect r = LocalRect();
    UiRoot* root = GetRoot();
    Mat4 m = root ? root->ToUiMatrix(transform()) : transform().LocalToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.YMax(), 0}), m.MultiplyPoint({r.XMax(), r.YMax(), 0}),
            m.MultiplyPoint({r.XMax(), r.y, 0})};
}

Rect Widget::RootRect() const {
    auto c = RootCorners();
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Panel* Widget::GetPanel() const { return Panel::Find(transform()); }
UiRoot* Widget::GetRoot() const { return UiRoot::Of(gameObject()); }

// Multiplies the alpha of each widget and panel on this object and its ancestors, whether or not
// they are enabled. A widget of 0.5 in a panel of 0.8 gives 0.4.
float Widget::FinalAlpha() const {
    float a = 1;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        for (const auto& b : o->Behaviours()) {
            if (auto* w = dynamic_cast<const Widget*>(b.get())) a *= w->Alpha();
            else if (auto* p = dynamic_cast<const Panel*>(b.get())) a *= p->Alpha();
        }
    }
    return a;
}

bool Widget::IsVisibleInPanel() const {
    if (!IsActiveAndEnabled()) return false;
    Panel* p = GetPanel();
    // A widget with no panel has nothing to clip it and counts as visible.
    return p ? p->IsVisible(*this) : true;
}

// Ties left and bottom to the target's low edges and right and top to its high edges, so offsets
// of 10, 10, -10, -10 inset the widget by 10 all round. A null target means the screen. Resetting
// each side first drops any earlier target path.
void Widget::SetAnchor(GameObject* target, int left, int bottom, int right, int top) {
    auto set = [&](AnchorSide& s, float rel, int abs) {
        s = AnchorSide{};
        s.target = Ref<GameObject>(target);
        s.toScreen = target == nullptr;
        s.relative = rel;
        s.absolute = abs;
    };
    set(LeftAnchor(), 0, left);
    set(BottomAnchor(), 0, bottom);
    set(RightAnchor(), 1, right);
    set(TopAnchor(), 1, top);
    UpdateAnchors();
}

void Widget::ClearAnchors() {
    anchors_.reset();
}

// Allocated on first use; IsAnchored tests the pointer first, so asking creates nothing.
Widget::AnchorSides& Widget::Anchors() {
    if (!anchors_) anchors_ = std::make_unique<AnchorSides>();
    return *anchors_;
}

bool Widget::IsAnchored() const {
    return anchors_ && (anchors_->left.IsSet() || anchors_->right.IsSet() || anchors_->bottom.IsSet() || anchors_->top.IsSet());
}

// Does nothing outside a UI tree, as there is no root space to measure in. Sides that are unset or
// whose target is not found keep their current edge or follow the opposite one.
void Widget::UpdateAnchors() {
    if (!IsAnchored()) return;
    UiRoot* root = GetRoot();
    if (!root) return;
    // Each side's target rectangle in UI-root space.
    auto targetRect = [&](AnchorSide& s, Rect& out) -> bool {
        if (!s.IsSet()) return false;
        if (s.toScreen) {
            out = root->ScreenRect();
            return true;
        }
        // The path is looked up below the root only while the reference is empty, so a target that
        // is not there yet is tried again on the next update.
        if (!s.target && !s.targetPath.empty()) s.target = Ref<GameObject>(root->gameObject().FindChild(s.targetPath));
        GameObject* t = s.target.Get();
        if (!t) return false;
        // A widget's rectangle takes precedence over a panel's view. An object with none of these
        // types acts as a point of zero size, where the relative part has no effect.
        if (auto* w = t->GetComponent<Widget>()) out = w->RootRect();
        else if (auto* p = t->GetComponent<Panel>()) out = p->RootViewRect();
        else if (t->GetComponent<UiRoot>()) out = root->ScreenRect();
        else {
            Vec3 p = root->ToUiMatrix(t->transform()).MultiplyPoint({});
            out = {p.x, p.y, 0, 0};
        }
        return true;
    };
    Transform* parent = transform().Parent();
    Mat4 toParent = parent ? root->ToUiMatrix(*parent).Inverse() : Mat4::Identity();
    // Sides convert one axis at a time (UI trees are not rotated where anchors are used).
    auto xToParent = [&](float x) { return toParent.MultiplyPoint({x, 0, 0}).x; };
    auto yToParent = [&](float y) { return toParent.MultiplyPoint({0, y, 0}).y; };

    Vec3 pos = transform().LocalPosition();
    Rect local = LocalRect();
    // The current edges in the parent's space, used for sides that have no target.
    float l = pos.x + local.x, r = l + local.width, b = pos.y + local.y, t = b + local.height;
    // Shared by the four lookups, so each result has to be used before the next call overwrites
    // it.
    Rect tr;
    bool hasL = targetRect(LeftAnchor(), tr);
    // The offset is added in root units, before the conversion to the parent. On a screen 1280
    // wide, left (0, 10) and right (1, -10) give -630 and 630, a width of 1260.
    float newL = hasL ? xToParent(Lerp(tr.x, tr.XMax(), LeftAnchor().relative) + LeftAnchor().absolute) : l;
    bool hasR = targetRect(RightAnchor(), tr);
    float newR = hasR ? xToParent(Lerp(tr.x, tr.XMax(), RightAnchor().relative) + RightAnchor().absolute) : r;
    bool hasB = targetRect(BottomAnchor(), tr);
    float newB = hasB ? yToParent(Lerp(tr.y, tr.YMax(), BottomAnchor().relative) + BottomAnchor().absolute) : b;
    bool hasT = targetRect(TopAnchor(), tr);
    float newT = hasT ? yToParent(Lerp(tr.y, tr.YMax(), TopAnchor().relative) + TopAnchor().absolute) : t;
    // A single anchored side moves the widget and keeps its size.
    if (hasL && !hasR) newR = newL + local.width;
    if (hasR && !hasL) newL = newR - local.width;
    if (hasB && !hasT) newT = newB + local.height;
    if (hasT && !hasB) newB = newT - local.height;

    int w = std::max(MinWidth(), RoundToInt(newR - newL));
    int h = std::max(MinHeight(), RoundToInt(newT - newB));
    SetDimensions(w, h);
    Vec2 f = PivotFraction(pivot_);
    // Uses width_ and height_ as SetDimensions left them, so rounding or a minimum size shifts the
    // right and top edges while left and bottom stay put. Edges 0 and 100.4 give width 100 and,
    // with a centred pivot, x = 50.
    transform().SetLocalPosition({newL + f.x * width_, newB + f.y * height_, pos.z});
}

bool Widget::HandleMessage(std::string_view name, const MessageArg& arg) {
    static const MessageTable<Widget> table{
        {"UpdateAnchors", &Widget::UpdateAnchors},
        {"MarkChanged", &Widget::MarkChanged},
    };
    // Names not in the table fall through to the base class.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Writes the fields directly and notifies once at the end, even if nothing changed. Current values
// serve as defaults, so absent keys keep them.
void Widget::Configure(const Json& f) {
    color_ = ui_config::ReadColor(json::Member(f, "color"), color_);
    // Read after the colour, so an explicit alpha overrides the one that came with it.
    if (f.contains("alpha")) color_.a = Clamp01(json::GetFloat(f, "alpha", color_.a));
    width_ = std::max(MinWidth(), json::GetInt(f, "width", width_));
    height_ = std::max(MinHeight(), json::GetInt(f, "height", height_));
    depth_ = json::GetInt(f, "depth", depth_);
    pivot_ = ParsePivot(json::Member(f, "pivot"), pivot_);
    const Json& anchor = json::Member(f, "anchor");
    if (json::IsObject(anchor)) {
        std::string path = json::GetString(anchor, "target");
        // One target serves all four sides; without a path they follow the screen.
        bool screen = path.empty();
        ReadAnchorSide(anchor, "left", LeftAnchor(), screen, path);
        ReadAnchorSide(anchor, "right", RightAnchor(), screen, path);
        ReadAnchorSide(anchor, "bottom", BottomAnchor(), screen, path);
        ReadAnchorSide(anchor, "top", TopAnchor(), screen, path);
        std::string update = json::GetString(anchor, "update", "OnUpdate");
        // Any other word means OnUpdate.
        anchorUpdate = update == "OnEnable" ? AnchorUpdate::OnEnable : update == "OnStart" ? AnchorUpdate::OnStart : AnchorUpdate::OnUpdate;
    }
    MarkChanged();
    OnSizeChanged();
}

void Widget::OnEnable() {
    MarkChanged();
    if (anchorUpdate == AnchorUpdate::OnEnable) UpdateAnchors();
}

void Widget::Start() {
    // Covers both OnEnable and OnStart, so a widget set to OnEnable is anchored a second time
    // here.
    if (anchorUpdate != AnchorUpdate::OnUpdate) UpdateAnchors();
}

void Widget::Update() {
    if (anchorUpdate == AnchorUpdate::OnUpdate) UpdateAnchors();
}

}  // namespace engine
