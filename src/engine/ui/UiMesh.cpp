/*
 * Appends quads to a mesh as four vertices and six indices.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    // Taken before the pushes: with 4 vertices already present, the new indices are 4, 5, 6, 6, 7,
    // 4.
    const auto first = static_cast<int32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    for (int32_t i : {0, 1, 2, 2, 3, 0}) indices.push_back(first + i);
}

}  // namespace engine
