/*
 * Runs full-frame image passes over the drawn scene, on pixels read back from the canvas. Effects
 * enter one shared list when enabled and leave it when disabled; the first to enter adds a render
 * hook and the last to leave removes it. When the hook runs, the frame is read once, handed from
 * effect to effect between two buffers, and the last output is drawn over the whole canvas.
 * Effects fill a material from their fields or camera and mostly draw it through RunMaterial,
 * which picks the pass by name; the blinking glow and the glow mask work on the pixels themselves.
 */
#include "scene/effects/ScreenEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "engine/view3d/Camera.h"
#include "engine/base/FieldReaders.h"

namespace scene {
namespace {

// Between the scene's cameras and the UI.
constexpr int kPostProcessOrder = engine::RenderHooks::kSceneOrder + 50;

// State shared by all effects. The effect pointers are not owned: each is valid only because
// OnDisable takes it out again, so an override of OnDisable must still call the base version. A
// hookId of -1 means no hook is registered.
struct PostProcess {
    std::vector<ImageEffect*> effects;  // enabled, in the order they were enabled
    int hookId = -1;
    bool highQuality = false;
    engine::Color glowColor = engine::Color::White();
    engine::Image a, b;
    engine::CanvasTexture texture;
};

PostProcess& State() {
    // Built on first use, so an effect enabled early never meets an unconstructed list.
    static PostProcess state;
    return state;
}

// Runs the named pass of a material; a name this game has no pass for copies the image.
void RunMaterial(const ImageMaterial& m, const engine::Image& src, engine::Image& dst) {
    // Names are compared exactly. kGlow has no branch here because GlowBlinkEffect draws it with
    // buffers of its own; through this function that name copies the image.
    if (m.shader == ImageShaders::kRadialBlur) {
        // The floats are read by position, in the order RadialBlurEffect writes them: radius,
        // sample distance, sample strength.
        engine::RadialBlurPass(src, dst, {m.floats[0], m.floats[1], m.floats[2]});
    } else if (m.shader == ImageShaders::kFog) {
        engine::FogPass(src, dst, m.matrix, m.color, m.floats[0]);
    } else if (m.shader == ImageShaders::kFxaa) {
        engine::FxaaPass(src, dst, {m.vector0[0], m.vector0[1]});
    } else if (m.shader == ImageShaders::kGlowMask) {
        engine::GlowMaskPass(src, dst, m.color, GlowMaskCamera::kThreshold);
    } else {
        engine::CopyImage(src, dst);
    }
}

}  // namespace

// ---- the passes by name ---------------------------------------------------------------

bool ImageShaders::IsSupported(std::string_view shader) {
    return shader == kRadialBlur || shader == kGlow || shader == kGlowMask || shader == kFog || shader == kFxaa;
}
engine::Color ImageShaders::GlobalGlowColor() { return State().glowColor; }
void ImageShaders::SetGlobalGlowColor(engine::Color color) { State().glowColor = color; }

// ---- the post-processing of the frame -------------------------------------------------

void ImageEffect::OnEnable() {
    PostProcess& s = State();
    // Enabling twice keeps one entry and the original place in the order, so an effect cannot run
    // twice in a frame.
    if (std::find(s.effects.begin(), s.effects.end(), this) == s.effects.end()) s.effects.push_back(this);
    if (s.hookId < 0) s.hookId = engine::RenderHooks::Add(kPostProcessOrder, [](engine::Canvas& c) { RenderEffects(c); });
}

void ImageEffect::OnDisable() {
    PostProcess& s = State();
    std::erase(s.effects, this);
    // The hook goes only with the last effect; resetting the id lets the next OnEnable register a
    // new one.
    if (s.effects.empty() && s.hookId >= 0) {
        engine::RenderHooks::Remove(s.hookId);
        s.hookId = -1;
    }
}

int ImageEffect::ActiveCount() { return static_cast<int>(State().effects.size()); }
void ImageEffect::SetHighQuality(bool on) { State().highQuality = on; }
bool ImageEffect::HighQuality() { return State().highQuality; }

void ImageEffect::RenderEffects(engine::Canvas& canvas) {
    PostProcess& s = State();
    bool any = false;
    // Reading the frame back is skipped when no effect would run, for example when FXAA is the
    // only one enabled and the high-quality switch is off.
    for (ImageEffect* e : s.effects) any = any || !e->IsHighQualityPass() || s.highQuality;
    if (!any || canvas.Width() <= 0 || canvas.Height() <= 0) return;
    s.a = canvas.ReadPixels();
    engine::Image* src = &s.a;
    engine::Image* dst = &s.b;
    // After each pass the buffers swap roles, so src is always the newest image: one pass leaves
    // the result in b, two leave it in a. A skipped effect does not swap. OnRenderImage must not
    // enable or disable effects, as that would change the list during this walk.
    for (ImageEffect* e : s.effects) {
        if (e->IsHighQualityPass() && !s.highQuality) continue;
        e->OnRenderImage(*src, *dst);
        std::swap(src, dst);
    }
    s.texture.MarkChanged();
    // The result is taken from src, not from a fixed buffer, because the number of passes decides
    // which one holds it.
    const engine::TextureId id = s.texture.Get(canvas, *src);
    if (id == 0) return;
    const engine::Rect whole{0, 0, static_cast<float>(src->Width()), static_cast<float>(src->Height())};
    canvas.DrawTexture(id, whole, {0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())},
                       engine::Color::White());
}

// ---- RadialBlurEffect -----------------------------------------------------------------

void RadialBlurEffect::Configure(const engine::Json& f) {
    curShader = engine::json::GetString(f, "curShader", curShader);
    blurRadius = engine::json::GetFloat(f, "blurRadius", blurRadius);
    fSampleDist = engine::json::GetFloat(f, "fSampleDist", fSampleDist);
    fSampleStrength = engine::json::GetFloat(f, "fSampleStrength", fSampleStrength);
}

void RadialBlurEffect::Start() {
    if (!ImageShaders::ImageEffectsSupported()) SetEnabled(false);
}

// SetBlurRadius and Configure store the radius unchecked; the range is enforced here, so 80 stays
// 80 until the next Update makes it 50.
void RadialBlurEffect::Update() { blurRadius = std::clamp(blurRadius, 0.0f, kMaxRadius); }

void RadialBlurEffect::OnRenderImage(const engine::Image& src, engine::Image& dst) {
    if (curShader.empty()) {
        engine::CopyImage(src, dst);
        return;
    }
    if (!material_) material_ = std::make_unique<ImageMaterial>();
    material_->shader = curShader;
    // Refilled on every frame, so changes to the public fields reach the pass without further
    // calls.
    material_->floats = {blurRadius, fSampleDist, fSampleStrength, 0};
    RunMaterial(*material_, src, dst);
}

void RadialBlurEffect::OnDisable() {
    // The material is made again by the next OnRenderImage that has a shader name, so dropping it
    // loses no settings: they live in the effect's fields.
    material_.reset();
    ImageEffect::OnDisable();
}

// ---- GlowBlinkEffect ------------------------------------------------------------------

void GlowBlinkEffect::Configure(const engine::Json& f) {
    bBlink = engine::json::GetBool(f, "bBlink", bBlink);
    maxGlowFactor = engine::json::GetFloat(f, "maxGlowFactor", maxGlowFactor);
    minGlowFactor = engine::json::GetFloat(f, "minGlowFactor", minGlowFactor);
    glowMat.shader = engine::json::GetString(f, "glowMat", glowMat.shader);
}

void GlowBlinkEffect::OnEnable() {
    ImageEffect::OnEnable();
    // The factor starts at 0, so a steady glow needs its value set here; a blinking one gets it
    // from the tween begun in Start.
    if (!bBlink) UpdateFadeIn(maxGlowFactor);
}

void GlowBlinkEffect::Start() {
    if (!bBlink) return;
    engine::TweenParams p;
    p.time = 1;
    p.ease = engine::EaseType::Linear;
    p.loop = engine::LoopType::PingPong;
    // The callback holds a Ref and checks it on each call, rather than capturing this, because the
    // tween belongs to the game object and not to this effect.
    engine::Ref<GlowBlinkEffect> self(this);
    engine::Tweens::ValueTo(gameObject(), minGlowFactor, maxGlowFactor, p, [self](float v) {
        if (GlowBlinkEffect* e = self.Get()) e->UpdateFadeIn(v);
    });
}

void GlowBlinkEffect::OnRenderImage(const engine::Image& src, engine::Image& dst) {
    if (glowMat.shader != ImageShaders::kGlow) {
        engine::CopyImage(src, dst);
        return;
    }
    // The glow is soft, so it is built on a smaller frame and added back at full size.
    const int w = src.Width(), h = src.Height();
    // Integer division drops the remainder and the minimum of 1 keeps tiny frames valid: a width
    // of 10 gives 2 columns, a width of 3 gives 1.
    const int sw = std::max(1, w / kDownscale), sh = std::max(1, h / kDownscale);
    engine::EnsureImageSize(small_, sw, sh);
    const engine::Rgba8* in = src.Pixels().data();
    engine::Rgba8* sp = small_.Pixels().data();
    // Each small pixel takes one source pixel from the middle of its 4x4 block, so columns 0 and 1
    // read x = 2 and 6. The clamp matters for frames narrower or lower than a block.
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            sp[static_cast<size_t>(y) * sw + x] =
                in[static_cast<size_t>(std::min(h - 1, y * kDownscale + kDownscale / 2)) * w +
                   std::min(w - 1, x * kDownscale + kDownscale / 2)];
    pass_.BuildLayer(small_, GlowFactor());
    const engine::Rgba8* g = pass_.GlowLayer().Pixels().data();
    engine::EnsureImageSize(dst, w, h);
    engine::Rgba8* out = dst.Pixels().data();
    for (int y = 0; y < h; ++y) {
        // The clamp covers the remainder dropped above: with a width of 10, x = 9 gives column 2,
        // which does not exist, so column 1 is used. Rows work the same way.
        const engine::Rgba8* grow = g + static_cast<size_t>(std::min(sh - 1, y / kDownscale)) * sw;
        for (int x = 0; x < w; ++x) {
            const engine::Rgba8 c = in[static_cast<size_t>(y) * w + x];
            const engine::Rgba8 l = grow[std::min(sw - 1, x / kDownscale)];
            // The sum is capped before the cast, since a larger value would not fit in 8 bits: 200
            // + 100 * 0.5 gives 250, while 200 + 200 * 0.5 stops at 255. Alpha is kept from the
            // source.
            auto add = [f = pass_.Factor()](uint8_t base, uint8_t glow) {
                return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(base) + static_cast<float>(glow) * f));
            };
            out[static_cast<size_t>(y) * w + x] = {add(c.r, l.r), add(c.g, l.g), add(c.b, l.b), c.a};
        }
    }
}

// ---- GlowMaskCamera -------------------------------------------------------------------

void GlowMaskCamera::Configure(const engine::Json& f) {
    glowColor = engine::fields::GetColor(f, "glowColor", glowColor);
    bAdjustRatio = engine::json::GetBool(f, "bAdjustRatio", bAdjustRatio);
    // At least 1, because OnRenderImage divides by both target sizes.
    targetWidth = std::max(1, engine::json::GetInt(f, "targetWidth", targetWidth));
    targetHeight = std::max(1, engine::json::GetInt(f, "targetHeight", targetHeight));
    replacementShader = engine::json::GetString(f, "replacementShader", replacementShader);
}

void GlowMaskCamera::Start() {
    camera_ = gameObject().GetComponent<engine::Camera>();
    if (!ImageShaders::IsSupported(replacementShader))
        engine::Log::Warning("GlowMaskCamera: no pass named " + replacementShader);
    // Only the width is adapted; the height stays as configured. A 1920x1080 screen with a target
    // height of 256 gives a width of 455. The height test prevents a division by zero.
    if (bAdjustRatio && engine::Camera::ScreenHeight() > 0)
        targetWidth = std::max(1, static_cast<int>(static_cast<float>(engine::Camera::ScreenWidth()) /
                                                   static_cast<float>(engine::Camera::ScreenHeight()) *
                                                   static_cast<float>(targetHeight)));
}

// The colour is global and published every frame, so with several mask cameras the last one to
// update sets it for all of them.
void GlowMaskCamera::LateUpdate() { ImageShaders::SetGlobalGlowColor(glowColor); }

void GlowMaskCamera::OnRenderImage(const engine::Image& src, engine::Image& dst) {
    // The mask goes to the target image; the frame itself passes on unchanged.
    engine::CopyImage(src, dst);
    if (!ImageShaders::IsSupported(replacementShader)) return;
    engine::GlowMaskPass(src, mask_, ImageShaders::GlobalGlowColor(), kThreshold);
    engine::EnsureImageSize(target_, targetWidth, targetHeight);
    const int w = mask_.Width(), h = mask_.Height();
    // Nearest-pixel scaling; multiplying before dividing keeps the integer result in range: for a
    // 1920-wide mask and 256 columns, x = 255 reads column 1912.
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            target_.Set(x, y, mask_.At(x * w / targetWidth, y * h / targetHeight));
}

// ---- FogEffect and ScreenEffect -------------------------------------------------------

engine::Mat4 FogEffect::FrustumCorners(float fieldOfView, float n, float f, float a, engine::Vec3 right,
                                       engine::Vec3 up, engine::Vec3 forward) {
    using engine::Vec3;
    // fieldOfView is the full vertical angle in degrees; half of it, in radians, gives the half
    // height of the view at distance 1.
    const float h = std::tan(fieldOfView * 0.5f * 0.01745329f);
    const Vec3 toRight = right * (n * h * a);
    const Vec3 toTop = up * (n * h);
    const Vec3 topLeft = forward * n - toRight + toTop;
    // Stretches the near-plane corner to the far plane. With a 90 degree view, aspect 1, n = 1 and
    // f = 100, the corner (-1, 1, 1) has length 1.732, the scale is 173.2 and the ray becomes
    // (-100, 100, 100). A near distance of 0 makes all rays zero.
    const float scale = n != 0 ? topLeft.Length() * f / n : 0.0f;
    auto normalise = [](Vec3 v) { return v.Length() <= 1e-5f ? Vec3::Zero() : v / v.Length(); };
    const Vec3 rays[4] = {normalise(forward * n - toRight + toTop) * scale, normalise(forward * n + toRight + toTop) * scale,
                          normalise(forward * n + toRight - toTop) * scale, normalise(forward * n - toRight - toTop) * scale};
    engine::Mat4 m;
    for (int r = 0; r < 4; ++r) {
        m.At(r, 0) = rays[r].x;
        m.At(r, 1) = rays[r].y;
        m.At(r, 2) = rays[r].z;
        m.At(r, 3) = 0;
    }
    return m;
}

void FogEffect::Configure(const engine::Json& f) {
    fogMat.shader = engine::json::GetString(f, "fogMat", fogMat.shader);
    fogMat.color = engine::fields::GetColor(f, "fogColor", fogMat.color);
    // Unlike the two fields above, a missing density falls back to 0.5 and not to the current
    // value.
    fogMat.floats[0] = engine::json::GetFloat(f, "density", 0.5f);
}

void FogEffect::Start() {
    camera_ = gameObject().GetComponent<engine::Camera>();
    UpdateCorners();
}

void FogEffect::UpdateCorners() {
    engine::Camera* camera = camera_.Get();
    // Without a camera the previous matrix stays in use.
    if (!camera) return;
    fogMat.matrix = FrustumCorners(camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane, camera->Aspect(),
                                   transform().Right(), transform().Up(), transform().Forward());
}

void FogEffect::OnRenderImage(const engine::Image& src, engine::Image& dst) { RunMaterial(fogMat, src, dst); }

void ScreenEffect::Start() {
    // Must come first: it looks up camera_, which the next statement tests.
    FogEffect::Start();
    // The renderer draws without a depth image; the request is kept for passes that read one.
    depthRequested_ = camera_.Get() != nullptr;
}

// ---- FXAA -----------------------------------------------------------------------------

void FXAA::Configure(const engine::Json& f) { shader = engine::json::GetString(f, "shader", shader); }

void FXAA::Start() {
    // On failure material_ stays null, which OnRenderImage answers with a plain copy. The name is
    // taken over only here, so a later change of shader does not reach the material.
    if (shader.empty() || !ImageShaders::IsSupported(shader)) {
        engine::Log::Error("FXAA: the pass \"" + shader + "\" is missing or not supported");
        SetEnabled(false);
        return;
    }
    if (!material_) material_ = std::make_unique<ImageMaterial>();
    material_->shader = shader;
}

void FXAA::SetFrameSize(int width, int height) {
    if (!material_ || width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The size of one pixel as a fraction of the frame, which RunMaterial hands to the pass:
    // 1920x1080 gives about 0.00052 and 0.00093.
    material_->vector0 = {1 / w, 1 / h, 0, 0};
    material_->vector1 = {2 / w, 2 / h, 0.5f / w, 0.5f / h};
}

void FXAA::OnRenderImage(const engine::Image& src, engine::Image& dst) {
    if (!material_) {
        engine::CopyImage(src, dst);
        return;
    }
    // Repeated on every frame so that the pixel size follows a change of screen size.
    SetFrameSize(engine::Camera::ScreenWidth(), engine::Camera::ScreenHeight());
    RunMaterial(*material_, src, dst);
}

}  // namespace scene
