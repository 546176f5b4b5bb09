/*
 * Turns a system's atlas and sprite names into a texture with its UV rectangle, and hands the
 * collected triangles to the canvas. One draw uses one texture, so a pass must flush the list
 * before it appends particles with another sprite.
 */
#include "engine/particles/ParticleDraw.h"

#include "engine/render/Atlas.h"

namespace engine {

bool FindParticleSprite(const ParticleSystem& system, Canvas& canvas, ParticleSprite& sprite) {
    const Atlas* atlas = Atlases::Find(system.atlasName);
    if (!atlas) return false;
    const SpriteData* data = atlas->FindSprite(system.spriteName);
    const Image& image = atlas->GetImage();
    if (!data || image.Width() <= 0 || image.Height() <= 0) return false;
    sprite.texture = atlas->Texture(canvas);
    const auto w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    // Pixels to 0..1: a 32 by 32 sprite at (64, 32) in a 256 by 128 image spans (0.25, 0.25) to
    // (0.375, 0.5).
    sprite.uvMin = {static_cast<float>(data->x) / w, static_cast<float>(data->y) / h};
    sprite.uvMax = {static_cast<float>(data->x + data->width) / w, static_cast<float>(data->y + data->height) / h};
    return sprite.texture != 0;
}

void FlushParticles(Canvas& canvas, const ParticleSprite& sprite, std::vector<Vertex2D>& vertices) {
    if (!vertices.empty()) canvas.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), sprite.texture);
    vertices.clear();
}

}  // namespace engine
