#pragma once
// The cameras' image effects. Each effect is a behaviour on a camera object; after the
// scene is drawn, the enabled effects of active cameras run in the order they were
// enabled, each turning the frame (its source) into its destination, and the result is
// drawn back over the scene before the UI. A pass draws through its material when the
// material names a pass this game has (ImageShaders) and copies the image otherwise.
//
//   RadialBlurEffect  a blur towards the centre, radius kept within 0..50
//   GlowBlinkEffect   the bright areas glow, by a factor (optionally blinking)
//   GlowMaskCamera    keeps a glow mask of the frame in its target image
//   FogEffect, ScreenEffect  fog from the camera's four corner rays
//   FXAA              edge smoothing (the high-quality look)

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ImagePasses.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace scene {

// What a pass draws through: the pass's name and the values its properties hold.
struct ImageMaterial {
    std::string shader;
    std::array<float, 4> floats{};  // the pass's scalar properties, in its own order
    std::array<float, 4> vector0{}, vector1{};
    engine::Mat4 matrix;
    engine::Color color = engine::Color::White();
};

// The passes this game has, by name.
class ImageShaders {
public:
    static constexpr std::string_view kRadialBlur = "RadialBlur";
    static constexpr std::string_view kGlow = "Glow";
    static constexpr std::string_view kGlowMask = "GlowMask";
    static constexpr std::string_view kFog = "Fog";
    static constexpr std::string_view kFxaa = "FXAA";
    static bool IsSupported(std::string_view shader);
    // Whether the platform runs image effects at all (always, drawn in C++).
    static bool ImageEffectsSupported() { return true; }
    // The colour the glow-mask cameras publish to every pass.
    static engine::Color GlobalGlowColor();
    static void SetGlobalGlowColor(engine::Color color);
};

class ImageEffect : public engine::Behaviour {
public:
    // Fills `dst` from `src` (both at the frame's size).
    virtual void OnRenderImage(const engine::Image& src, engine::Image& dst) = 0;

    // Runs every enabled effect over the canvas's frame and draws the result back. The
    // post-processing hook calls it after the scene; nothing runs without an effect.
    static void RenderEffects(engine::Canvas& canvas);
    static int ActiveCount();

    // The settings screen's high-quality switch: the high-quality passes (FXAA) run only
    // while it is on.
    static void SetHighQuality(bool on);
    static bool HighQuality();

protected:
    // A high-quality pass runs only while the switch is on.
    virtual bool IsHighQualityPass() const { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

class RadialBlurEffect : public ImageEffect {
public:
    static constexpr std::string_view kTypeName = "RadialBlurEffect";
    static constexpr float kMaxRadius = 50;
    std::string curShader;
    float blurRadius = 1;
    float fSampleDist = 1;
    float fSampleStrength = 2.2f;

    void SetBlurRadius(float radius) { blurRadius = radius; }
    const ImageMaterial* Material() const { return material_.get(); }
    void OnRenderImage(const engine::Image& src, engine::Image& dst) override;
    // Fields: "curShader", "blurRadius", "fSampleDist", "fSampleStrength".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::unique_ptr<ImageMaterial> material_;
};

class GlowBlinkEffect : public ImageEffect {
public:
    static constexpr std::string_view kTypeName = "GlowBlinkEffect";
    // The glow is built on a frame this many times smaller on each side.
    static constexpr int kDownscale = 4;
    bool bBlink = false;
    float maxGlowFactor = 1;
    float minGlowFactor = 0.5f;
    ImageMaterial glowMat;  // floats[0]: the glow factor

    void UpdateFadeIn(float factor) { glowMat.floats[0] = factor; }
    float GlowFactor() const { return glowMat.floats[0]; }
    void OnRenderImage(const engine::Image& src, engine::Image& dst) override;
    // Fields: "bBlink", "maxGlowFactor", "minGlowFactor", "glowMat" (its pass name).
    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::GlowPass pass_;
    engine::Image small_;
};

class GlowMaskCamera : public ImageEffect {
public:
    static constexpr std::string_view kTypeName = "GlowMaskCamera";
    static constexpr float kThreshold = 0.88f;
    engine::Color glowColor = engine::Color::White();
    bool bAdjustRatio = false;
    std::string replacementShader = std::string(ImageShaders::kGlowMask);
    int targetWidth = 256, targetHeight = 256;

    const engine::Image& Target() const { return target_; }
    void OnRenderImage(const engine::Image& src, engine::Image& dst) override;
    // Fields: "glowColor", "bAdjustRatio", "targetWidth", "targetHeight", "replacementShader".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> camera_;
    engine::Image mask_, target_;
};

class FogEffect : public ImageEffect {
public:
    static constexpr std::string_view kTypeName = "FogEffect";
    ImageMaterial fogMat;  // matrix: the corner rays; color: the fog; floats[0]: density

    // The four corner rays (top left, top right, bottom right, bottom left) as rows 0..3.
    static engine::Mat4 FrustumCorners(float fieldOfView, float nearClip, float farClip, float aspect,
                                       engine::Vec3 right, engine::Vec3 up, engine::Vec3 forward);
    void UpdateCorners();
    void OnRenderImage(const engine::Image& src, engine::Image& dst) override;
    // Fields: "fogMat" (its pass name), "fogColor", "density".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override { UpdateCorners(); }

    engine::Ref<engine::Camera> camera_;
};

// The fog pass of cameras that also keep a depth image.
class ScreenEffect : public FogEffect {
public:
    static constexpr std::string_view kTypeName = "ScreenEffect";
    bool DepthImageRequested() const { return depthRequested_; }

protected:
    void Start() override;

private:
    bool depthRequested_ = false;
};

class FXAA : public ImageEffect {
public:
    static constexpr std::string_view kTypeName = "FXAA";
    std::string shader;
    const ImageMaterial* Material() const { return material_.get(); }
    // Sets the two frame-size vectors for a screen of w x h pixels.
    void SetFrameSize(int width, int height);
    void OnRenderImage(const engine::Image& src, engine::Image& dst) override;
    // Fields: "shader".
    void Configure(const engine::Json& fields) override;

protected:
    bool IsHighQualityPass() const override { return true; }
    void Start() override;

private:
    std::unique_ptr<ImageMaterial> material_;
};

}  // namespace scene
