#pragma once
// Full-frame image passes for the cameras' post-processing, in plain C++ over RGBA8
// images: a copy, a radial blur, a bright-area glow mask, a glow, a fog from the four
// corner rays of the view and an edge-smoothing (FXAA-like) pass. Each pass keeps its
// scratch images, so after the first frame of a size it allocates nothing.

#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Makes `dst` the size of `src` (keeping its storage when the size is the same) and copies.
void CopyImage(const Image& src, Image& dst);
// Gives `image` this size; its storage is reused when the size is unchanged.
void EnsureImageSize(Image& image, int width, int height);

// Blurs towards the centre: each pixel mixes ten samples along its line to the centre,
// the mix growing with the distance from the centre.
struct RadialBlurParams {
    float radius = 1;       // 0..50: how far the samples reach
    float sampleDist = 1;   // spacing of the samples
    float sampleStrength = 2.2f;  // how fast the blur grows away from the centre
};
void RadialBlurPass(const Image& src, Image& dst, const RadialBlurParams& params);

// The glow mask: pixels brighter than `threshold` (their luminance, 0..1) keep their
// colour tinted by `tint`; the rest are transparent black.
void GlowMaskPass(const Image& src, Image& mask, Color tint, float threshold);

// A glow: the bright areas, blurred, added over the image with strength `factor`.
class GlowPass {
public:
    static constexpr float kThreshold = 0.88f;
    static constexpr int kBlurRadius = 3;
    void Run(const Image& src, Image& dst, float factor);
    // The blurred bright areas alone (black where nothing glows), at the source's size;
    // a frame gets them added times Factor().
    const Image& GlowLayer() const { return blur_; }
    float Factor() const { return factor_; }
    // Builds the glow layer only (for adding it to a frame of another size).
    void BuildLayer(const Image& src, float factor);

private:
    Image mask_, tmp_, blur_;
    float factor_ = 0;
};

// Fog from the view's corner rays (rows 0..3: top left, top right, bottom right, bottom
// left): each pixel's ray is interpolated from the corners; rays that run near the
// horizon get more of `fogColor`, up to `density`.
void FogPass(const Image& src, Image& dst, const Mat4& corners, Color fogColor, float density);

// Edge smoothing: where the brightness contrast around a pixel exceeds a threshold, the
// pixel is blended with its neighbours across the edge. `rcpFrame` is (1/w, 1/h) of the
// screen; the pass steps over one screen pixel (at least one source pixel).
void FxaaPass(const Image& src, Image& dst, Vec2 rcpFrame);

}  // namespace engine
