#pragma once
// What the drawing passes share to draw particle systems: the system's sprite on a
// canvas, and its live particles as camera-facing squares (two triangles each) appended
// to a vertex list the pass keeps between frames. Each pass says where a particle lands
// on the canvas and how many pixels a world unit is there.

#include <vector>

#include "engine/base/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"

namespace engine {

struct ParticleSprite {
    TextureId texture = 0;
    Vec2 uvMin, uvMax;  // the sprite's part of the texture, 0..1
};

// Where a particle lands: its centre in canvas pixels and the pixels per world unit
// there; `visible` false leaves it out (behind the camera).
struct ParticlePoint {
    Vec2 pixel;
    float pixelsPerUnit = 0;
    bool visible = true;
};

// The system's sprite on this canvas; false (and nothing to draw) when its atlas or
// sprite is missing.
bool FindParticleSprite(const ParticleSystem& system, Canvas& canvas, ParticleSprite& sprite);

// Appends the system's live particles. `place(Vec3 objectSpacePosition)` gives a
// ParticlePoint. `alpha` fades them all (a fading panel's).
template <typename Place>
void AppendParticles(const ParticleSystem& system, const ParticleSprite& sprite, Place&& place,
                     std::vector<Vertex2D>& out, float alpha = 1.0f) {
    const ParticleSystem::Particle* particles = system.Particles();
    for (int i = 0, n = system.ParticleCount(); i < n; ++i) {
        const ParticleSystem::Particle& p = particles[i];
        const ParticlePoint at = place(p.position);
        if (!at.visible) continue;
        const float half = 0.5f * system.SizeOf(p) * at.pixelsPerUnit;
        Color color = system.ColorOf(p);
        color.a *= alpha;
        if (half <= 0.05f || color.a <= 0.002f) continue;
        const Vec2 c = at.pixel;
        const Vertex2D bl{{c.x - half, c.y + half}, color, {sprite.uvMin.x, sprite.uvMax.y}};
        const Vertex2D tl{{c.x - half, c.y - half}, color, sprite.uvMin};
        const Vertex2D tr{{c.x + half, c.y - half}, color, {sprite.uvMax.x, sprite.uvMin.y}};
        const Vertex2D br{{c.x + half, c.y + half}, color, sprite.uvMax};
        out.push_back(bl);
        out.push_back(tl);
        out.push_back(tr);
        out.push_back(bl);
        out.push_back(tr);
        out.push_back(br);
    }
}

// Draws and empties the list.
void FlushParticles(Canvas& canvas, const ParticleSprite& sprite, std::vector<Vertex2D>& vertices);

}  // namespace engine
