#include "engine/view3d/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/FieldReaders.h"

namespace engine {
namespace {

// The enabled renderers in the order they were enabled. The draw pass breaks ties of
// order and depth by this order, so a renderer that leaves is not swapped out: its place
// is emptied in one step (through its slot) and the empty places are closed up, keeping
// the order, when the list is read or when they outnumber the listed renderers.
struct Registry {
    std::vector<MeshRenderer*> renderers;
    size_t empty = 0;
};

Registry& List() {
    static Registry registry;
    return registry;
}

}  // namespace

MeshRenderer::~MeshRenderer() { Unlist(); }

void MeshRenderer::OnEnable() {
    if (slot_ >= 0) return;
    Registry& r = List();
    slot_ = static_cast<int32_t>(r.renderers.size());
    r.renderers.push_back(this);
}
void MeshRenderer::OnDisable() { Unlist(); }
void MeshRenderer::OnDestroy() { Unlist(); }

void MeshRenderer::Unlist() {
    if (slot_ < 0) return;
    Registry& r = List();
    r.renderers[static_cast<size_t>(slot_)] = nullptr;
    slot_ = -1;
    ++r.empty;
    if (r.empty * 2 > r.renderers.size()) CloseUpList();
}

void MeshRenderer::CloseUpList() {
    Registry& r = List();
    if (r.empty == 0) return;
    size_t kept = 0;
    for (MeshRenderer* renderer : r.renderers) {
        if (!renderer) continue;
        renderer->slot_ = static_cast<int32_t>(kept);
        r.renderers[kept++] = renderer;
    }
    r.renderers.resize(kept);
    r.empty = 0;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    CloseUpList();
    return List().renderers;
}

void MeshRenderer::Configure(const Json& f) {
    std::string kind = json::GetString(f, "shape", "");
    if (kind == "box") shape = Shape::Box;
    else if (kind == "quad") shape = Shape::Quad;
    else if (kind == "billboard") shape = Shape::Billboard;
    else if (!kind.empty()) Log::Warning("MeshRenderer: unknown shape \"" + kind + "\", keeping the default");
    center = fields::GetVec3(f, "center", center);
    size = fields::GetVec3(f, "size", size);
    color = fields::GetColor(f, "color", color);
    sortingOrder = json::GetInt(f, "sortingOrder", sortingOrder);
    text = json::GetString(f, "text", text);
    textColor = fields::GetColor(f, "textColor", textColor);
    textSize = json::GetFloat(f, "textSize", textSize);
}

}  // namespace engine
