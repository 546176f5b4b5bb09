#pragma once
// A reward icon that pops in, waits half a second and then flies along a curve to a
// point (shrinking on the way), where it is destroyed. FlyToTarget is the flight: a
// quadratic curve from a start through the pull of an anchor to an end, in the parent's
// local coordinates, run with ease-in; optionally after a delay (bStartAtOnce false),
// during which the element waits at the start. On arrival the object is destroyed and
// OnFlyComplete is raised once with Idx.

#include <cstdint>
#include <string>

#include "engine/base/Events.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Sprite;
class TweenScale;
}  // namespace engine

namespace ui {

class FlyToTarget : public engine::Behaviour {
public:
    engine::Vec2 startPosition;
    engine::Vec2 endPosition;
    engine::Vec2 anchorPoint;
    bool bStartAtOnce = true;
    int32_t Idx = 0;
    float m_Duration = 0;
    float m_delay = 0;
    // Raised once with Idx when the flight arrives (the object is destroyed then).
    engine::Event<int32_t> OnFlyComplete;

    // Adds the flight every launched icon shares: from `from` through an anchor pulled
    // right by 50..149 and down by 51..100 units to `to`, in `seconds`, after a random
    // wait of up to 0.5 s.
    static FlyToTarget* Launch(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, float seconds);

    // The point of the curve at flight time t (0..1).
    engine::Vec2 PointAt(float t) const;
    bool Started() const { return started_; }
    bool Arrived() const { return arrived_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { OnFlyComplete.Clear(); }

private:
    // Advances the wait or the flight by dt seconds.
    void Step(float dt);

    float waited_ = 0;
    float flown_ = 0;
    bool started_ = false;
    bool arrived_ = false;
};

class FlyingIcon : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FlyingIcon";
    static constexpr float kSmallScale = 0.2f;
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kFlightSeconds = 1;

    engine::Ref<engine::Sprite> sp_icon;
    engine::Ref<engine::TweenScale> ts;

    void Initialize(std::string spriteName, engine::Vec2 start, engine::Vec2 end);
    void StartFly();
    FlyToTarget* Flight() const { return flight_.Get(); }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    engine::Vec3 start_;
    engine::Vec3 end_;
    engine::Ref<FlyToTarget> flight_;
    std::string iconPath_;
};

}  // namespace ui
