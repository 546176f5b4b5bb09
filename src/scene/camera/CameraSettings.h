#pragma once
// The settings a game state hands to its camera controller when it activates it. Both
// pan-and-zoom controllers take the same fields, in their declared order; each accepts
// only the record of its own kind.

#include "engine/base/Math.h"

namespace scene {

struct CameraSettings {
    virtual ~CameraSettings() = default;
};

struct PanZoomCameraSettings : CameraSettings {
    float speed = 30;
    float farClip = 100;
    float maxSize = 0;
    float initialSize = 0;
    float minSize = 0;
    float unusedA = -0.01f;  // carried into the controller, read by nothing
    float panFactor = 1.5f;
    bool flyIn = true;
    float nearClip = 0.3f;
    engine::Vec3 position;
    engine::Quat rotation;
    float unusedB = 0.04f;  // carried into the controller, read by nothing
};

// For the airport controller (id 1).
struct AirportCameraSettings : PanZoomCameraSettings {};
// For the world map controller (id 2).
struct WorldMapCameraSettings : PanZoomCameraSettings {};

}  // namespace scene
