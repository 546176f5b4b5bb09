#pragma once
// Road traffic in front of the airport. A CarSpawner creates cars at a random pace from
// its car templates on its lanes in turn, while the cars alive in the scene (counted over
// every spawner) are fewer than its own limit. Each car's CarMover drives it straight
// ahead, keeping the heading of its lane's start point, until it reaches the lane's end,
// where it is destroyed. The scene manager keeps the live cars and switches their lights
// with the time of day.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace scene {

class CarMover : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CarMover";
    // Arrival: the next step lies this close to the lane end (or reaches or passes it).
    static constexpr float kArriveDistance = 0.1f;

    engine::Vec3 dest;
    float speed = 0;
    engine::Ref<engine::GameObject> lightGo;

    // Stores the lane end and the speed; joins the scene manager's cars and takes its
    // lights-on flag.
    void Initialize(engine::Vec3 destination, float speed);
    void SetLights(bool on);
    bool Arrived() const { return !counted_; }

    // Fields: "light": the name of the light child (default "Light").
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class CarSpawner;
    void Arrive();
    // Out of the live cars and their count (once).
    void Leave();
    std::string lightName_ = "Light";
    bool counted_ = false;  // in CarSpawner::currentCars
};

class CarSpawner : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CarSpawner";
    static constexpr float kMinInterval = 3, kMaxInterval = 5;
    static constexpr float kMinSpeed = 6, kMaxSpeed = 8;
    static constexpr int kCarLayer = 6;

    std::vector<engine::Ref<engine::GameObject>> start;
    std::vector<engine::Ref<engine::GameObject>> end;
    std::vector<std::string> prefab;
    int32_t maxCars = 4;
    // The live cars of every spawner.
    static inline int32_t currentCars = 0;

    // Creates one car on the next lane (nothing without a lane or a template that exists).
    void SpawnCar();
    int32_t Lane() const { return lane_; }
    float Interval() const { return interval_; }

    // Fields: "start", "end": object names below the spawner (lane by lane), "prefab":
    // car template names, "maxCars".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    std::vector<std::string> startNames_, endNames_;
    float elapsed_ = 0;
    float interval_ = 0;
    int32_t lane_ = 0;
};

}  // namespace scene
