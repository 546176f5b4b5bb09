#pragma once
// A light shining along its object's forward direction. Faces of boxes and quads are
// lit by how squarely they face it, scaled by its intensity, over a fixed ambient part.

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The light as one frame's drawing sees it.
struct Lighting {
    bool lit = false;  // no light: faces keep their own colour
    Vec3 towardLight{0, 1, 0};
    float intensity = 1.0f;
    Color color = Color::White();

    // The colour of a face with this world normal.
    Color Shade(Color base, Vec3 worldNormal) const;
};

class DirectionalLight : public Behaviour {
public:
    // The share of a face's colour that shows even when it faces away from the light.
    static constexpr float kAmbient = 0.4f;

    float intensity = 1.0f;
    // How far the light reaches, for the scene design's range tweens; the shading of a
    // light from far away does not use it.
    float range = 10.0f;
    Color color = Color::White();

    ~DirectionalLight() override;

    // The first enabled light, or null (faces are then drawn in their own colour).
    static DirectionalLight* Main();

    // The main light's state for this frame.
    static Lighting Current();

    // Fields: "intensity", "range", "color" [r,g,b].
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
