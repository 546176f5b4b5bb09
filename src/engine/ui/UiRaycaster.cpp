#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

void Visit(GameObject& o, const Mat4& parent, int panelDepth, bool clipped, Rect clip, bool isRoot, Walk& walk) {
    Mat4 m = isRoot ? Mat4::Identity()
                    : parent * Mat4::TRS(o.transform().LocalPosition(), o.transform().LocalRotation(), o.transform().LocalScale());
    if (auto* panel = o.GetComponent<Panel>()) {
        if (!panel->Enabled()) return;
        panelDepth = panel->Depth();
        if (panel->HasClipping()) {
            Rect region = TransformedBounds(m, panel->ViewRect());
            if (clipped) {
                float x0 = std::max(clip.x, region.x), y0 = std::max(clip.y, region.y);
                float x1 = std::min(clip.XMax(), region.XMax()), y1 = std::min(clip.YMax(), region.YMax());
                clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            } else {
                clip = region;
            }
            clipped = true;
        }
    }
    bool insideClip = !clipped || ContainsInclusive(clip, walk.point);
    if (insideClip) {
        for (const auto& b : o.Behaviours()) {
            auto* box = dynamic_cast<BoxCollider*>(b.get());
            if (!box || !box->Enabled() || box->IsDestroyed()) continue;
            Vec3 local = m.Inverse().MultiplyPoint({walk.point.x, walk.point.y, 0});
            if (std::fabs(local.x - box->center.x) > std::fabs(box->size.x) / 2) continue;
            if (std::fabs(local.y - box->center.y) > std::fabs(box->size.y) / 2) continue;
            if (*walk.accept && !(*walk.accept)(o)) continue;
            walk.hits->push_back({&o, panelDepth, WidgetDepthOf(o), walk.order++});
            break;
        }
    }
    for (Transform* c : o.transform().Children()) {
        GameObject& child = c->gameObject();
        if (child.ActiveSelf() && !child.IsDestroyed()) Visit(child, m, panelDepth, clipped, clip, false, walk);
    }
}

}  // namespace

void UiRaycaster::RaycastAll(Vec2 screenPixels, std::vector<UiHit>& hits, const Filter& accept) {
    hits.clear();
    for (UiRoot* root : UiRoot::All()) {
        if (!root->gameObject().ActiveInHierarchy()) continue;
        Walk walk{root->ScreenToUi(screenPixels), &accept, &hits, static_cast<int>(hits.size())};
        Visit(root->gameObject(), Mat4::Identity(), 0, false, {}, true, walk);
    }
    std::sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
        return a.order > b.order;
    });
}

GameObject* UiRaycaster::Raycast(Vec2 screenPixels, const Filter& accept) {
    static std::vector<UiHit> hits;
    RaycastAll(screenPixels, hits, accept);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine
