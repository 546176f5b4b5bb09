#pragma once
// UI-atlas sprites on 3D meshes and animations of a mesh's material. MeshMaterial is the
// material state of a mesh: its colour is the renderer's colour, and it keeps the atlas
// texture, the texture's scale and offset and the shine position for the meshes that use
// them. SpriteInfo maps one atlas sprite onto it; MeshSpriteAnimation plays the sprites
// whose names share a prefix; MaterialAlphaTween and MaterialColorTween tween its colour;
// ColorChannelCycler walks its hue one channel at a time; ShineSweep moves a highlight
// across it in bursts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Atlas;
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace scene {

// The material of the mesh renderer on the same object.
class MeshMaterial : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MeshMaterial";
    std::string texture;  // the atlas whose image the mesh shows
    engine::Vec2 textureScale{1, 1};
    engine::Vec2 textureOffset{0, 0};
    float shinePosition = 0;

    engine::Color Color() const;
    void SetColor(engine::Color color);
    // The material of a renderer (added to its object when missing).
    static MeshMaterial& Of(engine::MeshRenderer& renderer);
};

// The renderer on the object, else the first one among its children (inactive included).
engine::MeshRenderer* FindMeshRenderer(engine::GameObject& object);

class SpriteInfo : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "SpriteInfo";
    static constexpr float kPixelsPerUnit = 640;
    const engine::Atlas* mAtlas = nullptr;
    std::string mSpriteName;

    // Sets the sprite and applies and resizes it at once.
    void SetSpriteName(std::string name);
    const std::string& SpriteName() const { return mSpriteName; }
    const engine::Atlas* GetAtlas() const { return mAtlas; }
    void SetAtlas(const engine::Atlas* atlas) { mAtlas = atlas; }
    // Maps the sprite onto the material; false when the atlas or the sprite is missing.
    bool Apply();
    void Resize();
    // Fields: "atlas", "sprite".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string applied_;
    engine::Ref<engine::BoxCollider> parentCollider_;
};

class MeshSpriteAnimation : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MeshSpriteAnimation";
    static constexpr std::string_view kDefaultPrefix = "frame_";
    int32_t mFPS = 30;
    std::string mPrefix = std::string(kDefaultPrefix);
    bool mLoop = true;

    bool IsPlaying() const { return active_; }
    int32_t FrameIndex() const { return index_; }
    const std::vector<std::string>& Frames() const { return frames_; }
    void SetFramesPerSecond(int32_t fps) { mFPS = fps; }
    int32_t FramesPerSecond() const { return mFPS; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool Loop() const { return mLoop; }
    void SetNamePrefix(std::string prefix);
    const std::string& NamePrefix() const { return mPrefix; }
    void RebuildSpriteList();
    void Reset();
    // Fields: "fps", "prefix", "loop".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool active_ = true;
    float time_ = 0;
    int32_t index_ = 0;
    std::vector<std::string> frames_;
    engine::Ref<SpriteInfo> sprite_;
};

class MaterialTweenBase : public engine::Tweener {
public:
    engine::MeshRenderer* Renderer();

private:
    engine::Ref<engine::MeshRenderer> renderer_;
};

class MaterialAlphaTween : public MaterialTweenBase {
public:
    static constexpr std::string_view kTypeName = "MaterialAlphaTween";
    float from = 1, to = 1;
    float Value();
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const engine::Json& fields) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class MaterialColorTween : public MaterialTweenBase {
public:
    static constexpr std::string_view kTypeName = "MaterialColorTween";
    engine::Color from = engine::Color::White(), to = engine::Color::White();
    engine::Color Value();
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const engine::Json& fields) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class ColorChannelCycler : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ColorChannelCycler";
    std::vector<int32_t> ChannelChangeOrder{2, 0, 1, 2, 0, 1};
    std::vector<int32_t> ChannelChangeSignOrder{1, -1, 1, -1, 1, -1};
    engine::Color startColor = engine::Color::White();
    engine::Color curColor = engine::Color::White();
    float speed = 1;
    float singeChannelChangeDuration = 2;

    float Low() const { return low_; }
    int32_t StepIndex() const { return step_; }
    // Fields: "startColor", "speed", "singeChannelChangeDuration", "order", "signs".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float low_ = 0, high_ = 1, timer_ = 0;
    int32_t step_ = 0;
    engine::Ref<engine::MeshRenderer> renderer_;
};

class ShineSweep : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ShineSweep";
    static constexpr float kRestPosition = 3;
    int32_t n_ShineTimes = -1;  // -1 for ever, 0 never, else that many times
    float f_duration = 0.5f;
    float f_interval = 3;

    void SetShineTimes(int32_t times);
    int32_t ShineCount() const { return count_; }
    float ShinePosition() const;
    // Fields: "times", "duration", "interval".
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float sweep_ = 0, pause_ = 0;
    int32_t count_ = 0;
    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace scene
