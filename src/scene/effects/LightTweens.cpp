/*
 * Moves one number of a directional light along a tween: OnUpdate takes the curve's factor, blends
 * between from and to, and stores the result through the subclass's Write, while Read supplies the
 * present number when a start or end is taken from the light.
 */
#include "scene/effects/LightTweens.h"

#include <algorithm>

#include "engine/view3d/DirectionalLight.h"

namespace scene {

engine::DirectionalLight* LightTweenBase::Light() {
    if (engine::DirectionalLight* cached = light_.Get()) return cached;
    engine::DirectionalLight* light = gameObject().GetComponent<engine::DirectionalLight>();
    if (!light) light = gameObject().GetComponentInChildren<engine::DirectionalLight>(true);
    light_ = light;
    return light;
}

float LightTweenBase::Value() {
    engine::DirectionalLight* light = Light();
    return light ? Read(*light) : 0.0f;
}

void LightTweenBase::OnUpdate(float factor, bool) {
    // With from 2 and to 6, a factor of 0.25 writes 3; an overshoot to 1.1 is cut to 1 and writes
    // 6.
    if (engine::DirectionalLight* light = Light()) Write(*light, from + std::clamp(factor, 0.0f, 1.0f) * (to - from));
}

void LightTweenBase::Configure(const engine::Json& fields) {
    Tweener::Configure(fields);
    from = engine::json::GetFloat(fields, "from", from);
    to = engine::json::GetFloat(fields, "to", to);
}

float LightIntensityTween::Read(const engine::DirectionalLight& light) const { return light.intensity; }
void LightIntensityTween::Write(engine::DirectionalLight& light, float value) const { light.intensity = value; }
float LightRangeTween::Read(const engine::DirectionalLight& light) const { return light.range; }
void LightRangeTween::Write(engine::DirectionalLight& light, float value) const { light.range = value; }

}  // namespace scene
