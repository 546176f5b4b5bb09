#pragma once
// A triangle mesh built at run time: vertices, triangles (three vertex indices each),
// texture coordinates, and the normals and bounds worked out from them. A mesh
// renderer draws it, coloured by its texture when it has one.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<int32_t> triangles;
    std::vector<Vec2> uv;
    std::vector<Vec3> normals;
    Vec3 boundsMin, boundsMax;

    size_t TriangleCount() const { return triangles.size() / 3; }
    // One normal per vertex: the normalised sum of the faces around it (a vertex of no
    // face gets (0, 0, 1)). Triangles naming a vertex that does not exist are skipped.
    void RecalculateNormals();
    // The box around every vertex (zero without vertices).
    void RecalculateBounds();
    Vec3 BoundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
};

}  // namespace engine
