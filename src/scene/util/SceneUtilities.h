#pragma once
// Small scene utilities: components that hide, destroy or run a callback for their
// object, a camera that follows another's size, the font pre-warmer, the camera shake,
// helpers that find, add and destroy objects and components of a hierarchy (over the
// engine's own), a seeded random source (over the engine's) and a float range.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace scene {

class AutoHide : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "AutoHide";
    float delay = 1;
    // Restarts the time and shows the object.
    void Show();
    float Elapsed() const { return elapsed_; }
    // Fields: "delay".
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;

private:
    float elapsed_ = 0;
};

class AutoDestroy : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "AutoDestroy";
    float duration = 2;
    // Fields: "duration".
    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool begun_ = false;
};

// Calls its callback with its object every frame; a state leaves one behind on an object
// it keeps running after it exits.
class UpdateProcRunner : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "UpdateProcRunner";
    using UpdateDelegate = std::function<void(engine::GameObject&)>;
    UpdateDelegate UpdateProc;

protected:
    void Update() override;
};

class CameraSizeFollower : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CameraSizeFollower";
    engine::Ref<engine::Camera> parentCam, myCam;
    // Fields: "parentCam": the name of the followed camera's object (myCam: its own).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string parentName_;
};

// Loads the glyphs of every text of the current language once per process, so that the
// first screens do not stall on them.
class FontPrewarm : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "FontPrewarm";
    static constexpr int kPixelSize = 50;
    std::string font = "DejaVuSans";
    std::string text;

    static FontPrewarm* GetInstance();
    // Does its work once; later calls return at once. True when this call did the work.
    static bool Prewarm();
    static bool Prewarmed() { return prewarmed_; }
    // For tests: forget the work and the instance.
    static void ResetForTests();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline bool prewarmed_ = false;
    static inline engine::Ref<FontPrewarm> instance_;
};

class CameraShake {
public:
    // Shakes the main camera's position for `time` seconds by up to `amount` on each axis.
    // Returns false when there is no main camera.
    static bool Shake(float time, float amount);
};

class SceneObjectUtil {
public:
    // The first object of the hierarchy (the object itself first, inactive ones included,
    // depth first) with this name.
    static engine::GameObject* FindChildByName(engine::GameObject* object, std::string_view name);
    static std::vector<engine::GameObject*> FindChildrenNameContains(engine::GameObject* object, std::string_view part);
    template <typename T>
    static T* FindComponentByName(engine::GameObject* object, std::string_view name) {
        if (!object) return nullptr;
        for (T* t : object->GetComponentsInChildren<T>(true))
            if (t->gameObject().Name() == name) return t;
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> GetAllComponents(engine::GameObject* object) {
        return object ? object->GetComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
    // Replaces the click listeners of the object's button by one that calls `action`.
    static bool SetButtonClick(engine::GameObject* object, std::function<void(engine::GameObject&)> action);
};

class ChildObjectUtil {
public:
    static std::vector<engine::GameObject*> GetChildren(engine::GameObject* object);
    static void DestroyChildren(engine::GameObject* object);
    // Destroys the object of every T on the active objects of the hierarchy.
    template <typename T>
    static void DestroyObjectsWith(engine::GameObject* object) {
        if (!object) return;
        for (T* t : object->GetComponentsInChildren<T>(false)) engine::Destroy(&t->gameObject());
    }
};

// A random source of its own on the engine's generator: the same seed gives the same
// sequence. Seeded from the engine's shared source when no seed is given.
class SeededRandom {
public:
    SeededRandom() { SetSeed(engine::Random::Shared().Range(1, 0x7FFFFFFF)); }
    explicit SeededRandom(int32_t seed) { SetSeed(seed); }
    void SetSeed(int32_t seed);
    // The seed last set.
    int32_t GetSeed() const { return state; }
    // A float in [0, 1).
    float Next();
    float Range(float min, float max) { return min + (max - min) * Next(); }
    int32_t RangeInt(int32_t min, int32_t max) { return min + static_cast<int32_t>(Next() * static_cast<float>(max - min)); }
    float Scale(float value) { return Next() * value; }
    int32_t ScaleInt(int32_t value) { return static_cast<int32_t>(Next() * static_cast<float>(value)); }
    bool Chance(float p) { return Next() < p; }

private:
    int32_t state = 0;
    engine::Random random_;
};

// The range a float field keeps to (for the editors of scene data).
class MinMaxRangedAttribute {
public:
    MinMaxRangedAttribute(float min, float max) : min_(min), max_(max) {}
    float Min() const { return min_; }
    void SetMin(float min) { min_ = min; }
    float Max() const { return max_; }

private:
    float min_, max_;
};

}  // namespace scene
