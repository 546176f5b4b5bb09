#pragma once
// Gives a flat UI graphic a false perspective: every vertex is scaled about the
// graphic's origin by 1 + (its world depth) x perspectiveScale, so a graphic tilted in 3D
// looks larger on its near side. An image is first rebuilt as a grid of equal quads so
// the scaling bends it smoothly; a text's own vertices are scaled in place.

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/ui/UiMesh.h"

namespace ui {

class PerspectiveMeshEffect : public engine::UiMeshModifier {
public:
    static constexpr const char* kTypeName = "PerspectiveMeshEffect";

    int32_t subdivision = 2;
    float perspectiveScale = 1;
    bool alwaysRefresh = true;

    void ModifyMesh(const engine::Widget& graphic, engine::UiMesh& mesh) override;
    // Scales a local position by its world depth.
    engine::Vec3 ApplyPerspective(engine::Vec3 p) const;
    // The image's grid of quads over a rectangle of this size, centred on the origin.
    void BuildImageMesh(engine::Vec2 size, engine::Color color, engine::UiMesh& mesh) const;

    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;

private:
    engine::Mat4 toWorld_;
};

}  // namespace ui
