#pragma once
// Tweens of a scene light: LightIntensityTween runs its intensity, LightRangeTween its
// range, from `from` to `to` on the UI tweener's timing and curve. The light is the one
// on the tween's object, else the first among its children; it is looked up once.

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class DirectionalLight;
}

namespace scene {

class LightTweenBase : public engine::Tweener {
public:
    float from = 1;
    float to = 1;

    engine::DirectionalLight* Light();
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    // Fields: "from", "to" and the tweener's own.
    void Configure(const engine::Json& fields) override;

protected:
    virtual float Read(const engine::DirectionalLight& light) const = 0;
    virtual void Write(engine::DirectionalLight& light, float value) const = 0;
    float Value();
    // The curve may overshoot; the light's value stays between `from` and `to`.
    void OnUpdate(float factor, bool isFinished) override;

    template <typename T>
    static T* BeginOn(engine::GameObject& object, float duration, float target) {
        T* t = Prepare<T>(object, duration);
        t->from = t->Value();
        t->to = target;
        t->FinishIfInstant();
        return t;
    }

private:
    engine::Ref<engine::DirectionalLight> light_;
};

class LightIntensityTween : public LightTweenBase {
public:
    static constexpr std::string_view kTypeName = "LightIntensityTween";
    // From the light's intensity now to `intensity`; a duration of 0 or less sets it at once.
    static LightIntensityTween* Begin(engine::GameObject& object, float duration, float intensity) {
        return BeginOn<LightIntensityTween>(object, duration, intensity);
    }

protected:
    float Read(const engine::DirectionalLight& light) const override;
    void Write(engine::DirectionalLight& light, float value) const override;
};

class LightRangeTween : public LightTweenBase {
public:
    static constexpr std::string_view kTypeName = "LightRangeTween";

protected:
    float Read(const engine::DirectionalLight& light) const override;
    void Write(engine::DirectionalLight& light, float value) const override;
};

}  // namespace scene
