/*
 * Turns JSON arrays into small float vectors and colours through one strict number reader, which
 * accepts the whole array or rejects it, so a result never mixes parsed channels with fallback
 * ones.
 */
#include "engine/base/FieldReaders.h"

#include <cmath>
#include <optional>

namespace engine::fields {
namespace {

// The numbers of an array of `minCount`..`maxCount` finite numbers, or nothing.
bool ReadNumbers(const Json& j, std::string_view key, size_t minCount, size_t maxCount, float* out) {
    const Json& v = json::Member(j, key);
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        std::optional<double> d = json::ToDouble(v[i]);
        if (!d || !std::isfinite(*d)) return false;
        out[i] = static_cast<float>(*d);
    }
    return true;
}

}  // namespace

Vec3 GetVec3(const Json& j, std::string_view key, Vec3 fallback) {
    float n[3];
    if (!ReadNumbers(j, key, 3, 3, n)) return fallback;
    return {n[0], n[1], n[2]};
}

Vec2 GetVec2(const Json& j, std::string_view key, Vec2 fallback) {
    float n[2];
    if (!ReadNumbers(j, key, 2, 2, n)) return fallback;
    return {n[0], n[1]};
}

Color GetColor(const Json& j, std::string_view key, Color fallback) {
    // Alpha starts at 1 because a three-element array leaves n[3] unwritten: [2, 0.5, -1] becomes
    // (1, 0.5, 0, 1) after clamping.
    float n[4] = {0, 0, 0, 1};
    if (!ReadNumbers(j, key, 3, 4, n)) return fallback;
    return {Clamp01(n[0]), Clamp01(n[1]), Clamp01(n[2]), Clamp01(n[3])};
}

}  // namespace engine::fields
