#pragma once
// A simple shape drawn by the scene pass: a box, a flat quad in the object's x-y plane,
// a billboard that always faces the camera and can carry a text label, or a mesh built
// at run time (coloured by its texture's pixels when it has one). Sizes are in the
// object's local units; the object's transform places, turns and scales it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

class Image;
struct Mesh;

class MeshRenderer : public Behaviour {
public:
    enum class Shape { Box, Quad, Billboard, Mesh };

    Shape shape = Shape::Box;
    Vec3 center;
    Vec3 size{1, 1, 1};  // a quad and a billboard use x and y
    Color color = Color::White();
    // Lower orders draw first (under higher ones); within an order, farther faces first.
    int sortingOrder = 0;

    // Billboard label, centred on the billboard; its height in world units.
    std::string text;
    Color textColor = Color::Black();
    float textSize = 0.5f;

    // The run-time mesh of Shape::Mesh, and the image its UVs read (none: `color`).
    std::shared_ptr<const engine::Mesh> mesh;
    std::shared_ptr<const Image> texture;

    ~MeshRenderer() override;

    // The object's world matrix as the scene pass uses it, from `compute(transform)` the
    // first time and again only after the transform or a parent changed: most of the
    // airport stands still from one frame to the next.
    template <typename Compute>
    const Mat4& WorldMatrix(Compute&& compute) const {
        const Transform& t = transform();
        if (const uint64_t stamp = t.WorldPoseStamp(); stamp != worldStamp_) {
            world_ = compute(t);
            worldStamp_ = stamp;
        }
        return world_;
    }

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

    // Fields: "shape" ("box", "quad", "billboard"), "center", "size", "color",
    // "sortingOrder", "text", "textColor", "textSize".
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unlist();
    static void CloseUpList();

    // This renderer's place in the list of enabled renderers, -1 while not listed.
    int32_t slot_ = -1;
    mutable uint64_t worldStamp_ = 0;  // no transform has stamp 0
    mutable Mat4 world_;
};

}  // namespace engine
