#pragma once
// Airplanes flown along curved paths. AirplaneFlyby shows the airplane of one level
// speeding up along a path for a few seconds while its camera follows; RunwayAirplane
// lands along an inbound path, takes off along an outbound one and, after a pause,
// does it again. Both find their place again when a path is edited.
//
// PathMover flies its object along one path at a steady speed, facing along it (the
// city board's landing airplane).
//
// Level fields: AirplaneFlyby "path" and "camera" (object names), "airplanes" (child
// names, entry i the airplane of level i + 1), "moveInSpeed", "movingTime",
// "acceleration"; RunwayAirplane "pathIn", "pathOut" (object names), "moveInSpeed",
// "moveOutSpeed", "movingTimes" [in, out], "interval", "renderer" (child name);
// PathMover "path" (object name), "speed".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/pathfinding/BezierPath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scene {

class AirplaneFlyby : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "AirplaneFlyby";
    static constexpr std::string_view kCameraTemplate = "scene_flyby_camera";

    engine::Ref<engine::GameObject> camTrans;
    engine::Ref<engine::PathCreator> pathCreatorIn;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    std::vector<engine::Ref<engine::GameObject>> airplanes;
    float moveInSpeed = 1;
    float movingTime = 10;
    float acceleration = 40;

    void StartFlyby(int airplaneLevel);
    void ResyncDistance();

    bool Running() const { return running_; }
    int Phase() const { return phase_; }
    float Distance() const { return distance_; }
    float Elapsed() const { return elapsed_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::BezierPath* Path() const;
    void Unsubscribe();

    float elapsed_ = 0;
    bool running_ = false;
    int phase_ = 0;
    float distance_ = 0;
    float cameraOffsetX_ = 0, cameraOffsetY_ = 0;
    float currentSpeed_ = 0;
    engine::Vec3 startPosition_, lastPosition_;
    engine::BezierPath* subscribed_ = nullptr;
    std::string pathName_, cameraName_;
    std::vector<std::string> airplaneNames_;
};

class RunwayAirplane : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "RunwayAirplane";
    // Phases of the cycle.
    static constexpr int kPausing = 0;
    static constexpr int kInbound = 1;
    static constexpr int kOutbound = 2;

    engine::Ref<engine::PathCreator> pathCreatorIn, pathCreatorOut;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    float moveInSpeed = 1;
    float moveOutSpeed = 2;
    std::array<float, 2> movingTimes{10, 20};
    float interval = 60;
    engine::Ref<engine::MeshRenderer> rnd;

    // Starts a cycle from the inbound path's start.
    void RestartCycle();
    // Switches the airplane on from a pause, as the city board does when it opens.
    void Enable();
    void StopCycle() { cycling_ = false; }

    bool Cycling() const { return cycling_; }
    int Phase() const { return phase_; }
    float Distance() const { return distance_; }
    float Elapsed() const { return elapsed_; }
    float Paused() const { return paused_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(engine::BezierPath* path);
    void Place(const engine::BezierPath* path);

    float distance_ = 0;
    int phase_ = kPausing;
    float elapsed_ = 0;
    float paused_ = 0;
    bool cycling_ = false;
    engine::BezierPath* subscribed_ = nullptr;
    std::string pathInName_, pathOutName_, rendererName_;
};

class PathMover : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PathMover";

    engine::Ref<engine::PathCreator> pathCreator;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;
    float speed = 5;

    float Distance() const { return distance_; }
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float distance_ = 0;
    std::string pathName_;
};

// Registers the movers for levels.
void RegisterAirplaneMovers();

}  // namespace scene
