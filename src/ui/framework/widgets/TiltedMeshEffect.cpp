/*
 * Rewrites the mesh of a UI graphic so that its vertices are scaled by their world depth.
 * ModifyMesh stores the graphic's world matrix, which ApplyPerspective needs for each vertex, and
 * then rebuilds an image as a grid or scales a text's vertices where they are. While alwaysRefresh
 * is set, Update marks the widget as changed every frame, so that the mesh can follow a graphic
 * that turns.
 */
#include "ui/framework/widgets/TiltedMeshEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Widget.h"

namespace ui {

namespace {
// A colour channel in 8 bits, rounded to the nearest value (halves to even).
uint8_t Channel(float v) { return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

engine::Vec3 PerspectiveMeshEffect::ApplyPerspective(engine::Vec3 p) const {
    // The world position supplies only the depth; the scaling itself stays in local coordinates.
    // At depth 0.2 and a scale of 1 the factor is 1.2, so (10, 5, 0) becomes (12, 6, 0). Depth 0
    // changes nothing.
    const engine::Vec3 w = toWorld_.MultiplyPoint(p);
    const float f = w.z * perspectiveScale + 1;
    return {p.x * f, p.y * f, p.z * f};
}

void PerspectiveMeshEffect::BuildImageMesh(engine::Vec2 size, engine::Color color, engine::UiMesh& mesh) const {
    mesh.Clear();
    // The mesh is already cleared here, so a subdivision below 1 leaves the image empty.
    if (subdivision < 1) return;
    const int n = subdivision;
    const float cw = size.x / static_cast<float>(n), ch = size.y / static_cast<float>(n);
    const float x0 = -size.x / 2, y0 = -size.y / 2;
    const float du = 1.0f / static_cast<float>(n);
    const engine::Rgba8 c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    auto vertex = [&](float x, float y, float u, float v) {
        return engine::UiVertex{ApplyPerspective({x, y, 0}), c, {u, v}, {}, {}};
    };
    // Cells share no vertices: each has four of its own and six indices, so a subdivision of 2
    // needs 16 and 24.
    mesh.vertices.reserve(static_cast<size_t>(4 * n * n));
    mesh.indices.reserve(static_cast<size_t>(6 * n * n));
    for (int i = 0; i < n; ++i) {
        // Edges come from the index and not from a running sum, so neighbouring cells get the same
        // value for their common edge and no gap opens. A width of 100 in two columns gives -50 to
        // 0 and 0 to 50, with u from 0 to 0.5 and 0.5 to 1.
        const float xL = x0 + cw * static_cast<float>(i), xR = x0 + cw * static_cast<float>(i + 1);
        const float uL = du * static_cast<float>(i), uR = du * static_cast<float>(i + 1);
        for (int j = 0; j < n; ++j) {
            const float yB = y0 + ch * static_cast<float>(j), yT = y0 + ch * static_cast<float>(j + 1);
            const float vB = du * static_cast<float>(j), vT = du * static_cast<float>(j + 1);
            mesh.AddQuad(vertex(xL, yB, uL, vB), vertex(xL, yT, uL, vT), vertex(xR, yT, uR, vT), vertex(xR, yB, uR, vB));
        }
    }
}

void PerspectiveMeshEffect::ModifyMesh(const engine::Widget& graphic, engine::UiMesh& mesh) {
    // This must come before the switch, or the vertices would be scaled with the matrix of an
    // earlier call.
    toWorld_ = graphic.transform().LocalToWorldMatrix();
    switch (mesh.kind) {
        case engine::UiGraphicKind::Image:
            BuildImageMesh({static_cast<float>(graphic.Width()), static_cast<float>(graphic.Height())}, graphic.GetColor(), mesh);
            break;
        case engine::UiGraphicKind::Text:
            for (engine::UiVertex& v : mesh.vertices) v.position = ApplyPerspective(v.position);
            break;
        case engine::UiGraphicKind::Other:
            break;
    }
}

void PerspectiveMeshEffect::Update() {
    if (!alwaysRefresh) return;
    if (auto* graphic = gameObject().GetComponent<engine::Widget>()) graphic->MarkChanged();
}

void PerspectiveMeshEffect::Configure(const engine::Json& f) {
    subdivision = engine::json::GetInt(f, "subdivision", subdivision);
    perspectiveScale = engine::json::GetFloat(f, "perspectiveScale", perspectiveScale);
    alwaysRefresh = engine::json::GetBool(f, "alwaysRefresh", alwaysRefresh);
}

}  // namespace ui
