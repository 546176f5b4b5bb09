/*
 * Tracks enabled lights in the order they were enabled and shades faces with the first of them.
 * Current() copies that light into a Lighting value, so Shade() works from the copy and later
 * changes to the light need a new call.
 */
#include "engine/view3d/DirectionalLight.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/base/FieldReaders.h"

namespace engine {
namespace {

std::vector<DirectionalLight*>& Registry() {
    static std::vector<DirectionalLight*> lights;
    return lights;
}

}  // namespace

DirectionalLight::~DirectionalLight() { std::erase(Registry(), this); }

void DirectionalLight::OnEnable() {
    auto& lights = Registry();
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.push_back(this);
}
void DirectionalLight::OnDisable() { std::erase(Registry(), this); }
void DirectionalLight::OnDestroy() { std::erase(Registry(), this); }

DirectionalLight* DirectionalLight::Main() {
    const auto& lights = Registry();
    return lights.empty() ? nullptr : lights.front();
}

Lighting DirectionalLight::Current() {
    Lighting l;
    DirectionalLight* light = Main();
    if (!light) return l;
    l.lit = true;
    // Negated because the light shines along forward, while Shade() compares normals with the
    // direction back to the light.
    l.towardLight = (-light->transform().Forward()).Normalized();
    l.intensity = std::max(0.0f, light->intensity);
    l.color = light->color;
    return l;
}

Color Lighting::Shade(Color base, Vec3 worldNormal) const {
    if (!lit) return base;
    float facing = std::max(0.0f, Vec3::Dot(worldNormal.Normalized(), towardLight));
    // At intensity 1 a face turned squarely to a white light gets 0.4 + 0.6 = 1 times its colour,
    // and one turned away gets 0.4. Higher intensities can exceed 1, so channels are clamped.
    float direct = intensity * facing * (1.0f - DirectionalLight::kAmbient);
    auto channel = [&](float c, float lightChannel) {
        return Clamp01(c * (DirectionalLight::kAmbient + direct * lightChannel));
    };
    return {channel(base.r, color.r), channel(base.g, color.g), channel(base.b, color.b), base.a};
}

void DirectionalLight::Configure(const Json& f) {
    intensity = json::GetFloat(f, "intensity", intensity);
    range = json::GetFloat(f, "range", range);
    color = fields::GetColor(f, "color", color);
}

}  // namespace engine
