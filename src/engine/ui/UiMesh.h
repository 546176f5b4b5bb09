#pragma once
// The vertex list of a UI graphic and the behaviour that may rewrite it before it is
// drawn. A graphic with a UiMeshModifier on its object builds its plain mesh (an image:
// one quad over its rectangle), hands it to the modifier's ModifyMesh, and draws what
// comes back as triangles. Positions are in the graphic's local space; uvs run 0..1 with
// v from the bottom edge up.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Widget;

struct UiVertex {
    Vec3 position;
    Rgba8 color;
    Vec2 uv;
    Vec2 uv1;     // unused by the kit; zero
    Vec3 normal;  // unused by the kit; zero
};

enum class UiGraphicKind { Image, Text, Other };

struct UiMesh {
    UiGraphicKind kind = UiGraphicKind::Other;
    std::vector<UiVertex> vertices;
    std::vector<int32_t> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Four vertices (in the order given) drawn as the triangles 0, 1, 2 and 2, 3, 0.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class UiMeshModifier : public Behaviour {
public:
    virtual void ModifyMesh(const Widget& graphic, UiMesh& mesh) = 0;
};

}  // namespace engine
