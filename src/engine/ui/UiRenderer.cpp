/*
 * Draws the active UI roots one after another, each in two stages. Collect walks the object tree
 * and gathers widgets and particle systems into one bucket per panel, with their matrix, alpha and
 * clip already worked out. Draw then sorts the buckets, and DrawBucket sorts each bucket's
 * widgets, culls them and calls their OnDraw. Both stages share gState, whose buckets are reused
 * by the next root, so a root has to be drawn completely before the next one is collected.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/particles/ParticleDraw.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// One widget to draw, with the alpha multiplied down from the root and its place in the walk,
// which settles equal depths.
struct DrawItem {
    Widget* widget;
    Mat4 toRoot;
    float alpha;
    int order;
};

// A particle system under the root, drawn over its panel's widgets.
struct ParticleItem {
    const ParticleSystem* system;
    Mat4 toRoot;
    float alpha;
};

// One panel's share of the frame. While clipped is false, clip merely holds the screen rectangle
// and no clip is pushed for it.
struct Bucket {
    Panel* panel = nullptr;
    int depth = 0;
    int order = 0;
    Rect clip;
    bool clipped = false;
    std::vector<DrawItem> items;
    std::vector<ParticleItem> particles;
};

// Kept between frames so that steady frames do not allocate.
struct State {
    std::vector<Bucket> buckets;
    // Only the first `used` buckets belong to the current root; those after it are left over from
    // earlier walks.
    size_t used = 0;
    std::vector<Bucket*> sorted;
    int order = 0;
    size_t widgets = 0;
    size_t panels = 0;
    int hookId = 0;
    // Some particle system is enabled this frame: only then does the walk look for them.
    bool anyParticles = false;
    std::vector<Vertex2D> particleVertices;
} gState;

// Rectangles that do not meet give a zero width or height, never a negative one, and DrawBucket
// takes that as nothing to draw.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// All four corners are transformed because a rotation can make any of them the extreme one.
Rect TransformedBounds(const Mat4& m, const Rect& r) {
    Vec3 a = m.MultiplyPoint({r.x, r.y, 0}), b = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    Vec3 c = m.MultiplyPoint({r.x, r.YMax(), 0}), d = m.MultiplyPoint({r.XMax(), r.y, 0});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Hands out the next bucket, growing the storage only when all are in use. Clearing the lists
// keeps their capacity. The reference is good only until the next call, which may move the
// storage.
Bucket& NewBucket(Panel* panel, const Rect& clip, bool clipped) {
    if (gState.used == gState.buckets.size()) gState.buckets.emplace_back();
    Bucket& b = gState.buckets[gState.used++];
    b.panel = panel;
    b.depth = panel->Depth();
    b.order = gState.order++;
    b.clip = clip;
    b.clipped = clipped;
    b.items.clear();
    b.particles.clear();
    return b;
}

// Clips are passed by value: the bucket storage may grow while the walk goes on.
void Collect(GameObject& o, const Mat4& toRoot, float alpha, size_t bucket, Rect clip, bool clipped, bool isRoot) {
    // UI space is the root's own local space, so the root's position, rotation and scale do not
    // enter the matrices.
    Mat4 m = isRoot ? Mat4::Identity()
                    : toRoot * Mat4::TRS(o.transform().LocalPosition(), o.transform().LocalRotation(), o.transform().LocalScale());
    // A panel starts a new group; a disabled panel hides what is below it.
    for (const auto& b : o.Behaviours()) {
        if (auto* panel = dynamic_cast<Panel*>(b.get())) {
            // Returning here drops the whole subtree, including the widgets on this same object.
            if (!panel->Enabled() || b->IsDestroyed()) return;
            alpha *= panel->Alpha();
            Rect newClip = clip;
            bool newClipped = clipped;
            if (panel->HasClipping()) {
                Rect region = TransformedBounds(m, panel->ViewRect());
                // Nested clips only narrow: a clipping panel inside another gets the overlap of
                // both regions, and a panel without clipping inherits the one above.
                newClip = clipped ? Intersect(clip, region) : region;
                newClipped = true;
            }
            Bucket& nb = NewBucket(panel, newClip, newClipped);
            // Kept as an index, since a panel further down may make the bucket storage move.
            bucket = static_cast<size_t>(&nb - gState.buckets.data());
            break;
        }
    }
    for (const auto& b : o.Behaviours()) {
        auto* w = dynamic_cast<Widget*>(b.get());
        if (!w || b->IsDestroyed()) continue;
        // Alpha is multiplied in before the enabled test, so a disabled widget is not drawn but
        // still fades what is below it. Under a panel of 0.5, a widget of 0.8 hands 0.4 to its
        // children. Widgets above the first panel have no bucket and are not drawn.
        alpha *= w->Alpha();
        if (w->Enabled() && bucket != SIZE_MAX) gState.buckets[bucket].items.push_back({w, m, alpha, gState.order++});
    }
    if (bucket != SIZE_MAX && gState.anyParticles) {
        for (const auto& b : o.Behaviours()) {
            auto* system = dynamic_cast<ParticleSystem*>(b.get());
            if (system && system->Enabled() && !b->IsDestroyed() && system->ParticleCount() > 0)
                gState.buckets[bucket].particles.push_back({system, m, alpha});
        }
    }
    Rect childClip = bucket == SIZE_MAX ? clip : gState.buckets[bucket].clip;
    bool childClipped = bucket == SIZE_MAX ? clipped : gState.buckets[bucket].clipped;
    for (Transform* child : o.transform().Children()) {
        GameObject& c = child->gameObject();
        if (c.ActiveSelf() && !c.IsDestroyed()) Collect(c, m, alpha, bucket, childClip, childClipped, false);
    }
}

// The unit direction of one matrix column, which strips the scale from it. A column of almost no
// length gives a zero vector instead of a division by nearly zero.
Vec3 ColumnDirection(const Mat4& m, int column) {
    Vec3 v{m.At(0, column), m.At(1, column), m.At(2, column)};
    float length = v.Length();
    return length > 1e-6f ? v / length : Vec3{};
}

// A particle's place follows its object's position and rotation in the root; the
// hierarchy's scale is left out (particle sizes are world sizes), and a world unit is
// half the root's height.
void DrawParticles(Canvas& canvas, const ParticleItem& item, const UiRoot& root, Vec2 centre, float ppu) {
    ParticleSprite sprite;
    if (!FindParticleSprite(*item.system, canvas, sprite)) return;
    const Vec3 origin = item.toRoot.MultiplyPoint({0, 0, 0});
    const Vec3 ax = ColumnDirection(item.toRoot, 0), ay = ColumnDirection(item.toRoot, 1),
               az = ColumnDirection(item.toRoot, 2);
    // With a root height of 720 a world unit is 360 UI units; at 1.5 pixels per unit that makes
    // 540 pixels.
    const float unitsPerWorld = root.Height() * 0.5f;
    const float pixelsPerWorld = unitsPerWorld * ppu;
    auto place = [&](Vec3 q) {
        const Vec3 at = origin + (ax * q.x + ay * q.y + az * q.z) * unitsPerWorld;
        // UI space has y up and the canvas has y down, hence the minus.
        return ParticlePoint{{centre.x + at.x * ppu, centre.y - at.y * ppu}, pixelsPerWorld, true};
    };
    AppendParticles(*item.system, sprite, place, gState.particleVertices, item.alpha);
    FlushParticles(canvas, sprite, gState.particleVertices);
}

void DrawBucket(Canvas& canvas, Bucket& b, const UiRoot& root, Vec2 centre, float ppu, const Rect& screen) {
    if (b.items.empty() && b.particles.empty()) return;
    // std::sort does not keep the order of equal elements, so the walk order decides between equal
    // depths and the later widget lands on top.
    std::sort(b.items.begin(), b.items.end(), [](const DrawItem& x, const DrawItem& y) {
        int dx = x.widget->Depth(), dy = y.widget->Depth();
        return dx != dy ? dx < dy : x.order < y.order;
    });
    Rect visible = b.clipped ? Intersect(screen, b.clip) : screen;
    // This return has to stay ahead of PushClip, so that each push is matched by the PopClip at
    // the end.
    if (visible.width <= 0 || visible.height <= 0) return;
    if (b.clipped) {
        // The canvas rectangle starts at the clip's top edge, which is YMax in UI space. With
        // centre (640, 360), one pixel per unit and a clip of {-100, -50, 200, 100}, the result is
        // {540, 310, 200, 100}.
        Rect px{centre.x + b.clip.x * ppu, centre.y - b.clip.YMax() * ppu, b.clip.width * ppu, b.clip.height * ppu};
        canvas.PushClip(px);
    }
    UiDrawContext ctx;
    ctx.canvas = &canvas;
    ctx.pixelsPerUnit = ppu;
    ctx.centre = centre;
    ctx.clip = visible;
    ctx.clipped = b.clipped;
    for (const DrawItem& item : b.items) {
        if (item.alpha <= 0.001f) continue;
        // Widgets wholly outside the visible region are skipped.
        if (!TransformedBounds(item.toRoot, item.widget->LocalRect()).Overlaps(visible)) continue;
        ctx.toRoot = item.toRoot;
        ctx.alpha = item.alpha;
        item.widget->OnDraw(ctx);
        ++gState.widgets;
    }
    // Particles come after all the widgets, whatever the widgets' depths, and still inside the
    // panel's clip.
    for (const ParticleItem& item : b.particles)
        if (item.alpha > 0.001f) DrawParticles(canvas, item, root, centre, ppu);
    if (b.clipped) canvas.PopClip();
}

}  // namespace

void UiRenderer::Draw(Canvas& canvas) {
    gState.widgets = 0;
    gState.panels = 0;
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    // Has to come before ScreenRect and PixelsPerUnit below, which are computed from this size.
    UiRoot::SetScreenSize(canvas.Width(), canvas.Height());
    Vec2 centre{canvas.Width() / 2.0f, canvas.Height() / 2.0f};
    gState.anyParticles = !ParticleSystem::All().empty();
    for (UiRoot* root : UiRoot::All()) {
        if (!root->gameObject().ActiveInHierarchy()) continue;
        gState.used = 0;
        gState.order = 0;
        Rect screen = root->ScreenRect();
        Collect(root->gameObject(), Mat4::Identity(), 1.0f, SIZE_MAX, screen, false, true);
        gState.sorted.clear();
        // The pointers are taken only after the walk has ended, when the bucket storage no longer
        // grows.
        for (size_t i = 0; i < gState.used; ++i) gState.sorted.push_back(&gState.buckets[i]);
        // A parent panel is met before its children, so at equal depth the child panel is drawn
        // over it.
        std::sort(gState.sorted.begin(), gState.sorted.end(),
                  [](const Bucket* a, const Bucket* b) { return a->depth != b->depth ? a->depth < b->depth : a->order < b->order; });
        float ppu = root->PixelsPerUnit();
        for (Bucket* b : gState.sorted) DrawBucket(canvas, *b, *root, centre, ppu, screen);
        // Counts each panel collected, even one whose bucket was empty or out of view; the widget
        // count takes only those that reached OnDraw.
        gState.panels += gState.used;
    }
}

// A hookId of 0 means not installed, which makes repeated calls to Install or Uninstall harmless.
void UiRenderer::Install() {
    if (gState.hookId != 0) return;
    gState.hookId = RenderHooks::Add(RenderHooks::kUiOrder, [](Canvas& canvas) { Draw(canvas); });
}

void UiRenderer::Uninstall() {
    if (gState.hookId == 0) return;
    RenderHooks::Remove(gState.hookId);
    gState.hookId = 0;
}

size_t UiRenderer::LastWidgetCount() { return gState.widgets; }
size_t UiRenderer::LastPanelCount() { return gState.panels; }

}  // namespace engine
