/*
 * Shows atlas sprites on meshes and animates mesh materials. A sprite name becomes a texture scale
 * and offset on the MeshMaterial beside the renderer, and the frame animation works by handing
 * SpriteInfo one name after another. The tweens and the channel cycler write the renderer's colour
 * directly, while the shine sweep writes a position into MeshMaterial. The animation, cycler and
 * sweep look up their targets in Start, so their updates change nothing visible before it has run.
 */
#include "scene/effects/MeshSprites.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/base/FieldReaders.h"
#include "engine/view3d/MeshRenderer.h"

namespace scene {

// ---- MeshMaterial ---------------------------------------------------------------------

engine::Color MeshMaterial::Color() const {
    // The colour is kept on the renderer, not here, so a tween that writes the renderer directly
    // is seen by this getter at once.
    const auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->color : engine::Color::White();
}

void MeshMaterial::SetColor(engine::Color color) {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->color = color;
}

MeshMaterial& MeshMaterial::Of(engine::MeshRenderer& renderer) {
    return *renderer.gameObject().GetOrAddComponent<MeshMaterial>();
}

// A renderer on the object itself wins over one in a child. The tweens, cycler and sweep search
// this way, whereas SpriteInfo uses only a renderer on its own object.
engine::MeshRenderer* FindMeshRenderer(engine::GameObject& object) {
    if (auto* own = object.GetComponent<engine::MeshRenderer>()) return own;
    return object.GetComponentInChildren<engine::MeshRenderer>(true);
}

// ---- SpriteInfo -----------------------------------------------------------------------

void SpriteInfo::Configure(const engine::Json& f) {
    const std::string atlas = engine::json::GetString(f, "atlas");
    if (!atlas.empty()) mAtlas = engine::Atlases::Find(atlas);
    mSpriteName = engine::json::GetString(f, "sprite", mSpriteName);
}

void SpriteInfo::Awake() {
    // The parent's collider has no extent until Resize gives it the sprite's size; Apply alone, as
    // run from Start and Update, leaves it at zero.
    if (engine::GameObject* parent = gameObject().Parent())
        if (auto* collider = parent->GetComponent<engine::BoxCollider>()) {
            parentCollider_ = collider;
            collider->size = {0, 0, 0};
        }
}

void SpriteInfo::Start() { Apply(); }

void SpriteInfo::Update() {
    // Catches a name that was changed without SetSpriteName. Since applied_ is set only when Apply
    // succeeds, a name not found in the atlas is tried again every frame.
    if (mSpriteName != applied_) Apply();
}

bool SpriteInfo::Apply() {
    if (!mAtlas || mSpriteName.empty()) return false;
    const engine::SpriteData* sprite = mAtlas->FindSprite(mSpriteName);
    const engine::Image& image = mAtlas->GetImage();
    // Nothing on the material has been touched yet, so a failure keeps the previous picture. The
    // size test also protects the divisions below.
    if (!sprite || image.Width() <= 0 || image.Height() <= 0) return false;
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        MeshMaterial& m = MeshMaterial::Of(*renderer);
        const float W = static_cast<float>(image.Width()), H = static_cast<float>(image.Height());
        m.texture = mAtlas->Name();
        m.textureScale = {static_cast<float>(sprite->width) / W, static_cast<float>(sprite->height) / H};
        // The sprite's y counts down from the top of the image, the texture offset up from the
        // bottom. In a 256 by 256 image, a sprite at x 64, y 64 with height 32 gets the offset
        // 0.25, 1 - 96/256 = 0.625.
        m.textureOffset = {static_cast<float>(sprite->x) / W, 1 - static_cast<float>(sprite->height + sprite->y) / H};
    }
    applied_ = mSpriteName;
    return true;
}

void SpriteInfo::Resize() {
    if (!mAtlas) return;
    const engine::SpriteData* sprite = mAtlas->FindSprite(mSpriteName);
    if (!sprite) return;
    const float w = static_cast<float>(sprite->width) / kPixelsPerUnit, h = static_cast<float>(sprite->height) / kPixelsPerUnit;
    transform().SetLocalScale({w, h, 1});
    if (engine::BoxCollider* collider = parentCollider_.Get()) collider->size = {w, h, 0.01f};
}

// Applying here leaves Update nothing to do when it succeeds. Resize makes its own lookup, so an
// unknown name keeps the old scale and collider size as well as the old texture.
void SpriteInfo::SetSpriteName(std::string name) {
    mSpriteName = std::move(name);
    Apply();
    Resize();
}

// ---- MeshSpriteAnimation --------------------------------------------------------------

void MeshSpriteAnimation::Configure(const engine::Json& f) {
    mFPS = engine::json::GetInt(f, "fps", mFPS);
    mPrefix = engine::json::GetString(f, "prefix", mPrefix);
    mLoop = engine::json::GetBool(f, "loop", mLoop);
}

void MeshSpriteAnimation::Start() { RebuildSpriteList(); }

void MeshSpriteAnimation::SetNamePrefix(std::string prefix) {
    if (prefix == mPrefix) return;
    mPrefix = std::move(prefix);
    // The position in the list is kept. If the new list is shorter, the next step in Update finds
    // the index past its end and wraps to 0, which also ends a run that does not loop.
    RebuildSpriteList();
}

void MeshSpriteAnimation::RebuildSpriteList() {
    if (!sprite_) sprite_ = gameObject().GetComponent<SpriteInfo>();
    frames_.clear();
    SpriteInfo* sprite = sprite_.Get();
    if (!sprite || !sprite->GetAtlas()) return;
    for (std::string& name : sprite->GetAtlas()->SpriteNames())
        if (mPrefix.empty() || name.starts_with(mPrefix)) frames_.push_back(std::move(name));
    // Playing order is plain text order, so "run10" comes before "run2"; frame numbers need
    // leading zeros to play in sequence.
    std::sort(frames_.begin(), frames_.end());
}

void MeshSpriteAnimation::Update() {
    if (!active_ || frames_.size() < 2 || mFPS <= 0) return;
    time_ += engine::Time::unscaledDeltaTime;
    const float frameTime = 1.0f / static_cast<float>(mFPS);
    if (time_ <= frameTime) return;
    // At most one frame is advanced per update and the rest of the time is carried over. At 10
    // frames per second, a delay of 0.35 s advances one frame and leaves 0.25 s, which later
    // updates work off one step at a time.
    time_ -= frameTime;
    if (++index_ >= static_cast<int32_t>(frames_.size())) {
        index_ = 0;
        active_ = mLoop;
        if (!active_) return;  // stays on the last frame shown
    }
    if (SpriteInfo* sprite = sprite_.Get()) sprite->SetSpriteName(frames_[static_cast<size_t>(index_)]);
}

// Also restarts a run that ended without looping, and shows the first frame at once instead of
// waiting for the next step.
void MeshSpriteAnimation::Reset() {
    active_ = true;
    index_ = 0;
    if (SpriteInfo* sprite = sprite_.Get(); sprite && !frames_.empty()) sprite->SetSpriteName(frames_[0]);
}

// ---- material tweens ------------------------------------------------------------------

engine::MeshRenderer* MaterialTweenBase::Renderer() {
    if (engine::MeshRenderer* cached = renderer_.Get()) return cached;
    renderer_ = FindMeshRenderer(gameObject());
    return renderer_.Get();
}

float MaterialAlphaTween::Value() {
    engine::MeshRenderer* r = Renderer();
    return r ? r->color.a : 1.0f;
}

void MaterialAlphaTween::OnUpdate(float factor, bool) {
    // Only alpha is written, so red, green and blue keep what others gave them. From 1 to 0.2, a
    // factor of 0.5 gives 0.6.
    if (engine::MeshRenderer* r = Renderer()) r->color.a = from + std::clamp(factor, 0.0f, 1.0f) * (to - from);
}

void MaterialAlphaTween::Configure(const engine::Json& f) {
    Tweener::Configure(f);
    from = engine::json::GetFloat(f, "from", from);
    to = engine::json::GetFloat(f, "to", to);
}

engine::Color MaterialColorTween::Value() {
    engine::MeshRenderer* r = Renderer();
    return r ? r->color : engine::Color::White();
}

void MaterialColorTween::OnUpdate(float factor, bool) {
    if (engine::MeshRenderer* r = Renderer()) r->color = engine::Color::Lerp(from, to, std::clamp(factor, 0.0f, 1.0f));
}

void MaterialColorTween::Configure(const engine::Json& f) {
    Tweener::Configure(f);
    from = engine::fields::GetColor(f, "from", from);
    to = engine::fields::GetColor(f, "to", to);
}

// ---- ColorChannelCycler ---------------------------------------------------------------

void ColorChannelCycler::Configure(const engine::Json& f) {
    startColor = engine::fields::GetColor(f, "startColor", startColor);
    speed = engine::json::GetFloat(f, "speed", speed);
    singeChannelChangeDuration = engine::json::GetFloat(f, "singeChannelChangeDuration", singeChannelChangeDuration);
    // A missing key or a value that is not a list keeps the present list. An entry that is not an
    // integer becomes -1 instead of being dropped, so later entries stay lined up with their
    // steps: as a channel it matches none, as a sign it means falling.
    auto ints = [&](std::string_view key, std::vector<int32_t>& out) {
        const engine::Json& list = engine::json::Member(f, key);
        if (!list.is_array()) return;
        out.clear();
        for (const engine::Json& v : list) out.push_back(v.is_number_integer() ? v.get<int32_t>() : -1);
    };
    ints("order", ChannelChangeOrder);
    ints("signs", ChannelChangeSignOrder);
}

void ColorChannelCycler::Start() {
    // The low value is the template's, whatever colour the material has.
    low_ = std::min({startColor.r, startColor.g, startColor.b});
    high_ = 1;
    timer_ = 0;
    renderer_ = FindMeshRenderer(gameObject());
    // Must follow the computation of low_, which needs the configured startColor that is
    // overwritten here. Without a renderer the configured colour stays the start.
    if (engine::MeshRenderer* r = renderer_.Get()) startColor = r->color;
    curColor = startColor;
}

void ColorChannelCycler::Update() {
    const float dt = engine::Time::deltaTime;
    timer_ += dt;
    // The sign list sets the number of steps, and this return keeps the index below from reading
    // an empty list.
    if (ChannelChangeSignOrder.empty()) return;
    const size_t i = static_cast<size_t>(step_);
    const int32_t channel = i < ChannelChangeOrder.size() ? ChannelChangeOrder[i] : -1;
    // With low_ 0.2, high_ 1, a duration of 2 s and speed 1, a frame of 0.5 s changes the channel
    // by 0.2, so a full step covers the whole 0.8. Speed scales the amount of change, not the
    // length of the step.
    const float change = singeChannelChangeDuration > 0
                             ? (high_ - low_) / singeChannelChangeDuration * dt * speed * static_cast<float>(ChannelChangeSignOrder[i])
                             : 0.0f;
    if (channel == 0) curColor.r += change;
    if (channel == 1) curColor.g += change;
    if (channel == 2) curColor.b += change;
    if (engine::MeshRenderer* r = renderer_.Get()) r->color = curColor;
    if (timer_ > singeChannelChangeDuration) {
        // The time beyond the duration is dropped, so each step begins on a frame boundary. A step
        // whose channel is -1 still takes its full time and works as a pause.
        timer_ = 0;
        if (++step_ >= static_cast<int32_t>(ChannelChangeSignOrder.size())) step_ = 0;
    }
}

// ---- ShineSweep -----------------------------------------------------------------------

void ShineSweep::Configure(const engine::Json& f) {
    n_ShineTimes = engine::json::GetInt(f, "times", n_ShineTimes);
    f_duration = engine::json::GetFloat(f, "duration", f_duration);
    f_interval = engine::json::GetFloat(f, "interval", f_interval);
}

void ShineSweep::Start() {
    count_ = 0;
    renderer_ = FindMeshRenderer(gameObject());
}

float ShineSweep::ShinePosition() const {
    const engine::MeshRenderer* r = renderer_.Get();
    // Reads without adding a MeshMaterial, so the result is 0 until one exists; Update adds it on
    // its first write.
    const MeshMaterial* m = r ? r->gameObject().GetComponent<MeshMaterial>() : nullptr;
    return m ? m->shinePosition : 0.0f;
}

void ShineSweep::SetShineTimes(int32_t times) {
    sweep_ = pause_ = 0;
    count_ = 0;
    n_ShineTimes = times;
}

void ShineSweep::Update() {
    // A negative number of times repeats without end. Once the count is reached the last position
    // written stays, and that is kRestPosition because sweeps are counted in the pause.
    if (n_ShineTimes == 0 || (n_ShineTimes > 0 && count_ >= n_ShineTimes)) return;
    const float dt = engine::Time::deltaTime;
    sweep_ += dt;
    float position = kRestPosition;
    if (sweep_ <= f_duration && f_duration > 0) {
        const float p = sweep_ / f_duration;
        // The first half runs from -2 up to 0 and the second from 0 to 1.5: p 0.25 gives -1, p
        // 0.75 gives 0.75.
        position = p < 0.5f ? (0.5f - p) * -4.0f : (p - 0.5f) * 3.0f;
    } else {
        // sweep_ keeps growing during the pause, which holds the code in this branch until both
        // timers are cleared together. With a duration of 0 there are only pauses, and they still
        // count.
        pause_ += dt;
        if (pause_ > f_interval) {
            sweep_ = pause_ = 0;
            ++count_;
        }
    }
    if (engine::MeshRenderer* r = renderer_.Get()) MeshMaterial::Of(*r).shinePosition = position;
}

}  // namespace scene
