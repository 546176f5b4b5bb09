#pragma once
// Small behaviours that templates put on scene objects:
//   Spinner            turns its object (or, with a pulse, flips it 180 degrees every 3 s);
//                      a boost spins five times as fast for 1.5 s
//   WalkerAgent        walks a decorative character along a fixed path, again and again
//   CameraZoom         sets its camera's size, as a value tween's step calls it by name
//   ParticleUiScaler   the scale that makes an effect designed for one UI height fit the
//                      UI root's height
//   WeatherLayers      switches on a weather layer and tints the background
//   MoveByOnStart, RotateByOnStart   a looping move or turn started with the object
//   LayerSetter        keeps its object and every active descendant on one render layer
//   KeepFirstInstance  the first object of its kind survives level loads; later ones go
//   MarkerBehaviour    marks an object; does nothing
// (InfoGuiPanel, the text panel drawn over the frame, is in InfoGuiPanel.h.)

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace scene {

class Spinner : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "Spinner";
    static constexpr float kPulseSeconds = 3;
    static constexpr float kPulseDegrees = 180;
    static constexpr float kBoostFactor = 5;
    static constexpr float kBoostSeconds = 1.5f;

    // Spin through a rigid body's angular velocity; the engine has no rigid bodies, so
    // such a spinner stands still.
    bool bRigidBody = false;
    float speed = 5;
    engine::Vec3 axis{0, 1, 0};
    bool bPulseRotate = false;
    bool paused = false;
    float baseSpeed = 5;

    void Boost();
    void RecoverSpeed();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float pulseTimer_ = 0;
};

class WalkerAgent : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "WalkerAgent";

    // The path's node positions (world space), in order.
    std::vector<engine::Vec3> path;
    float speed = 2;
    engine::EaseType easeType = engine::EaseType::EaseInQuad;

    void Walk();
    void OnArriveWaitPos();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override { Walk(); }
};

class CameraZoom : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CameraZoom";
    engine::Ref<engine::Camera> mainCam;

    void UpdateZoomingCamera(float size);
    void OnZoomInFinished() {}

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Start() override;
};

class ParticleUiScaler : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ParticleUiScaler";
    static constexpr float kSpriteMargin = 5;
    static constexpr float kSpriteDesignSize = 322;

    float fScale = 1;
    float designHeight = 640;
    engine::Ref<engine::Sprite> UseSprite;

    // designHeight / the UI root's manual height.
    static float ScaleFor(float designHeight, float manualHeight) { return designHeight / manualHeight; }
    // The particle size a sprite of this pixel height and y scale asks for.
    static float StartSizeFor(float spritePixelHeight, float localYScale) {
        return (spritePixelHeight - kSpriteMargin) * localYScale / kSpriteDesignSize;
    }

    void Configure(const engine::Json& fields) override;

protected:
    // Finds the UI root and takes the scale.
    void Awake() override;
    // With a sprite: sizes every particle system of the active hierarchy to it.
    void OnEnable() override;
    // Scales the start size and speed of the systems on the object and its direct children.
    void Start() override;

private:
    std::string spritePath_;
};

class WeatherLayers : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "WeatherLayers";
    static constexpr int32_t kRain = 1, kSnow = 2, kFlower = 3;
    static constexpr float kDimTint = 0.7f;

    engine::Ref<engine::GameObject> rain, snow, flower;
    engine::Ref<engine::MeshRenderer> bgRender;

    void SetWeather(int32_t kind);
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string rainPath_, snowPath_, flowerPath_, bgPath_;
};

class MoveByOnStart : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MoveByOnStart";
    static constexpr float kAmount = 2;
    static constexpr float kSeconds = 2.5f;
    static constexpr float kDelay = 3;

protected:
    void Start() override;
};

class RotateByOnStart : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "RotateByOnStart";
    // A quarter turn.
    static constexpr float kTurns = 0.25f;
    static constexpr float kSeconds = 0.4f;

protected:
    void Start() override;
};

class LayerSetter : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "LayerSetter";
    int32_t layerId = 0;

    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;
};

class KeepFirstInstance : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "KeepFirstInstance";
    static inline int32_t instanceCount = 0;

    int32_t InstanceNumber() const { return instanceNumber_; }

protected:
    void Awake() override;

private:
    int32_t instanceNumber_ = 0;
};

// Hides its object on its first frame: objects a scene keeps ready, out of sight until
// something shows them.
class HideOnFirstFrame : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "HideOnFirstFrame";
    int32_t frames = 0;

protected:
    void Update() override;
};

class MarkerBehaviour : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MarkerBehaviour";
};

void RegisterSceneMotion();

}  // namespace scene
