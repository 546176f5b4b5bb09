#include "engine/view3d/MeshRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/view3d/FieldReaders.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

MeshRenderer::~MeshRenderer() { std::erase(Registry(), this); }

void MeshRenderer::OnEnable() {
    auto& renderers = Registry();
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}
void MeshRenderer::OnDisable() { std::erase(Registry(), this); }
void MeshRenderer::OnDestroy() { std::erase(Registry(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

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
