/*
 * Derives a mesh's normals and bounds from its vertices and triangles; neither follows later edits
 * until recalculated.
 */
#include "engine/view3d/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    const auto count = static_cast<int32_t>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces pull a
        // shared vertex's normal harder.
        const Vec3 face = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int32_t v : {a, b, c}) normals[v] = normals[v] + face;
    }
    for (Vec3& n : normals) {
        const Vec3 unit = n.Normalized();
        // Opposite faces can also cancel to a zero sum, which gets the same default.
        n = unit == Vec3{} ? Vec3{0, 0, 1} : unit;
    }
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3{};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    boundsMin = boundsMax = vertices.front();
    for (const Vec3& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y), std::min(boundsMin.z, v.z)};
        boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y), std::max(boundsMax.z, v.z)};
    }
}

}  // namespace engine
