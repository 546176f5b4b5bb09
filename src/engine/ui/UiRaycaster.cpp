#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

struct Walk {
    Vec2 point;  // UI-root space
    const UiRaycaster::Filter* accept;
    std::vector<UiHit>* hits;
    int order = 0;
};

Rect TransformedBounds(const Mat4& m, const Rect& r) {
    Vec3 a = m.MultiplyPoint({r.x, r.y, 0}), b = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    Vec3 c = m.MultiplyPoint({r.x, r.YMax(), 0}), d = m.MultiplyPoint({r.XMax(), r.y, 0});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rect::Contains excludes the far edges; a hit on the edge of a clip still counts.
bool ContainsInclusive(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax(); }

int LowestWidgetDepth(const GameObject& o, bool& found) {
    int depth = INT_MAX;
    for (const auto& b : o.Behaviours())
        if (auto* w = dynamic_cast<const Widget*>(b.get()); w && w->Enabled() && !w->IsDestroyed()) {
            depth = std::min(depth, w->Depth());
            found = true;
        }
    for (Transform* c : o.transform().Children())
        if (c->gameObject().ActiveSelf()) depth = std::min(depth, LowestWidgetDepth(c->gameObject(), found));
    return depth;
}

int WidgetDepthOf(const GameObject& o) {
    if (auto* w = o.GetComponent<Widget>()) return w->Depth();
    bool found = false;
    int depth = LowestWidgetDepth(o, found);
    return found ? depth : 0;
}

// What a cast looks at, found by one walk of each UI root's tree and kept until that tree
// changes (its top object's GameObject::TreeVersion) or an object is deleted anywhere:
// every panel and every collider of the active, undestroyed objects below the active
// roots, in the walk's order. Poses, sizes, depths, clipping and enabled flags are read
// at each cast, so moving or resizing needs no walk, and the scene's own objects
// (passengers coming and going, popups shown) leave the UI's lists alone.
struct CachedPanel {
    Panel* panel;
    GameObject* object;
    int parent;  // the panel above it, -1 none
};
struct CachedCollider {
    BoxCollider* box;
    GameObject* object;
    int panel;  // the nearest panel at or above its object, -1 none
};
struct CachedRoot {
    UiRoot* root;
    GameObject* top;        // the topmost object of the root's tree
    uint64_t treeVersion;   // its TreeVersion when walked
    std::vector<CachedPanel> panels;
    std::vector<CachedCollider> colliders;  // one object's colliders are consecutive
};

struct Cache {
    uint64_t deletions = 0;  // GameObject::DeletionVersion when built
    bool valid = false;
    size_t builds = 0;
    std::vector<CachedRoot> roots;
    // Per cast: each panel's clip in root space (and whether it clips at all).
    std::vector<Rect> clips;
    std::vector<uint8_t> clipped;
    std::vector<const Transform*> chain;
} gCache;

void Build(GameObject& o, int panel, CachedRoot& cached) {
    if (auto* p = o.GetComponent<Panel>()) {
        if (!p->Enabled()) return;
        cached.panels.push_back({p, &o, panel});
        panel = static_cast<int>(cached.panels.size()) - 1;
    }
    for (const auto& b : o.Behaviours())
        if (auto* box = dynamic_cast<BoxCollider*>(b.get())) cached.colliders.push_back({box, &o, panel});
    for (Transform* c : o.transform().Children()) {
        GameObject& child = c->gameObject();
        if (child.ActiveSelf() && !child.IsDestroyed()) Build(child, panel, cached);
    }
}

bool CacheCurrent() {
    if (!gCache.valid || gCache.deletions != GameObject::DeletionVersion()) return false;
    size_t i = 0;
    for (UiRoot* root : UiRoot::All()) {
        if (!root->gameObject().ActiveInHierarchy()) continue;
        if (i >= gCache.roots.size() || gCache.roots[i].root != root) return false;
        const CachedRoot& cached = gCache.roots[i];
        if (&root->transform().Root()->gameObject() != cached.top || cached.top->TreeVersion() != cached.treeVersion)
            return false;
        ++i;
    }
    return i == gCache.roots.size();
}

void Rebuild() {
    gCache.roots.clear();
    for (UiRoot* root : UiRoot::All()) {
        if (!root->gameObject().ActiveInHierarchy()) continue;
        GameObject& top = root->transform().Root()->gameObject();
        gCache.roots.push_back({root, &top, top.TreeVersion(), {}, {}});
        Build(root->gameObject(), -1, gCache.roots.back());
    }
    gCache.deletions = GameObject::DeletionVersion();
    gCache.valid = true;
    ++gCache.builds;
}

// The object's transform into its root's space, multiplied from the root down as a walk
// from the root would (the root itself is the identity).
Mat4 ToRoot(const GameObject& o, const GameObject& root) {
    gCache.chain.clear();
    for (const Transform* t = &o.transform(); t && t != &root.transform(); t = t->Parent()) gCache.chain.push_back(t);
    Mat4 m = Mat4::Identity();
    for (auto it = gCache.chain.rbegin(); it != gCache.chain.rend(); ++it) {
        const Transform& t = **it;
        m = m * Mat4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    }
    return m;
}

void Cast(const CachedRoot& cached, Walk& walk) {
    // Clips, parents before children: a clipping panel narrows the clip of those below it.
    gCache.clips.resize(cached.panels.size());
    gCache.clipped.resize(cached.panels.size());
    for (size_t i = 0; i < cached.panels.size(); ++i) {
        const CachedPanel& p = cached.panels[i];
        bool clipped = p.parent >= 0 && gCache.clipped[static_cast<size_t>(p.parent)];
        Rect clip = p.parent >= 0 ? gCache.clips[static_cast<size_t>(p.parent)] : Rect{};
        if (p.panel->HasClipping()) {
            Rect region = TransformedBounds(ToRoot(*p.object, cached.root->gameObject()), p.panel->ViewRect());
            if (clipped) {
                float x0 = std::max(clip.x, region.x), y0 = std::max(clip.y, region.y);
                float x1 = std::min(clip.XMax(), region.XMax()), y1 = std::min(clip.YMax(), region.YMax());
                clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            } else {
                clip = region;
            }
            clipped = true;
        }
        gCache.clips[i] = clip;
        gCache.clipped[i] = clipped ? 1 : 0;
    }
    const GameObject* hitObject = nullptr;
    for (const CachedCollider& c : cached.colliders) {
        if (c.object == hitObject) continue;  // one hit an object
        BoxCollider* box = c.box;
        if (!box->Enabled() || box->IsDestroyed()) continue;
        if (c.panel >= 0 && gCache.clipped[static_cast<size_t>(c.panel)] &&
            !ContainsInclusive(gCache.clips[static_cast<size_t>(c.panel)], walk.point))
            continue;
        Vec3 local = ToRoot(*c.object, cached.root->gameObject()).Inverse().MultiplyPoint({walk.point.x, walk.point.y, 0});
        if (std::fabs(local.x - box->center.x) > std::fabs(box->size.x) / 2) continue;
        if (std::fabs(local.y - box->center.y) > std::fabs(box->size.y) / 2) continue;
        if (*walk.accept && !(*walk.accept)(*c.object)) continue;
        const int panelDepth = c.panel >= 0 ? cached.panels[static_cast<size_t>(c.panel)].panel->Depth() : 0;
        walk.hits->push_back({c.object, panelDepth, WidgetDepthOf(*c.object), walk.order++});
        hitObject = c.object;
    }
}

}  // namespace

void UiRaycaster::RaycastAll(Vec2 screenPixels, std::vector<UiHit>& hits, const Filter& accept) {
    hits.clear();
    if (!CacheCurrent()) Rebuild();
    for (const CachedRoot& cached : gCache.roots) {
        Walk walk{cached.root->ScreenToUi(screenPixels), &accept, &hits, static_cast<int>(hits.size())};
        Cast(cached, walk);
    }
    std::sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
        return a.order > b.order;
    });
}

size_t UiRaycaster::CacheBuilds() { return gCache.builds; }

GameObject* UiRaycaster::Raycast(Vec2 screenPixels, const Filter& accept) {
    static std::vector<UiHit> hits;
    RaycastAll(screenPixels, hits, accept);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine
