#pragma once
// The value-tween package for scene objects: move to a point, move by an amount, rotate
// by angles, move along a path, shake, and tween a number or a rectangle while a step
// callback receives each value. Each tween is a behaviour on the object it moves, so it
// runs on the engine's frame time only while the object is active and ends with it.
// Updates and completions can be closures or calls by name on an object. PauseAll stops
// every value tween (the game clock's pause) until ResumeAll.
//
//   TweenParams p;
//   p.time = 3;
//   p.ease = EaseType::Linear;
//   p.onCompleteMessage = "OnAirPlaneLeaveGateDone";
//   p.onCompleteParam = gateIndex;
//   Tweens::MoveBy(*plane, {0, 0, 10}, p);

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { None, Loop, PingPong };

struct TweenParams {
    float time = 1;            // seconds
    float speed = 0;           // units per second for moves; used instead of time when above 0
    float delay = 0;
    EaseType ease = EaseType::EaseOutExpo;
    LoopType loop = LoopType::None;
    bool isLocal = false;      // moves in the parent's space instead of world space
    bool orientToPath = false; // paths and moves turn the object along its way
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    // Calls by name (no receiver required): sent to `messageTarget`, or else the tweened object.
    std::string onUpdateMessage;    // with the value (float or Rect)
    std::string onCompleteMessage;  // with onCompleteParam
    MessageArg onCompleteParam;
    Ref<GameObject> messageTarget;
};

class ValueTween : public Behaviour {
public:
    enum class Kind { MoveTo, MoveBy, RotateBy, Path, Float, Rectangle, Shake };

    Kind GetKind() const { return kind_; }
    float Elapsed() const { return elapsed_; }
    bool IsRunning() const { return !done_; }
    // Ends the tween where it is (no completion).
    void Stop();

protected:
    void Update() override;

private:
    friend class Tweens;
    void Begin();
    void Apply(float eased, float linear);
    void Complete();
    float Duration() const;
    void SendUpdate(const MessageArg& value);

    Kind kind_ = Kind::MoveTo;
    TweenParams params_;
    bool begun_ = false;
    bool done_ = false;
    bool forward_ = true;
    float elapsed_ = 0;
    Vec3 start_, end_, amount_;
    std::vector<Vec3> path_;
    std::vector<float> pathLengths_;  // cumulative
    float fromValue_ = 0, toValue_ = 0;
    Rect fromRect_, toRect_;
    std::function<void(float)> onFloat_;
    std::function<void(Rect)> onRect_;
    Random shakeRandom_{0x5eed};
};

class Tweens {
public:
    static ValueTween* MoveTo(GameObject& object, Vec3 position, TweenParams params = {});
    static ValueTween* MoveBy(GameObject& object, Vec3 amount, TweenParams params = {});
    // Adds Euler angles in degrees to the local rotation over the time.
    static ValueTween* RotateBy(GameObject& object, Vec3 degrees, TweenParams params = {});
    // Through the points in order (from the object's position when it is not the first).
    static ValueTween* MoveAlongPath(GameObject& object, std::vector<Vec3> points, TweenParams params = {});
    static ValueTween* ValueTo(GameObject& object, float from, float to, TweenParams params, std::function<void(float)> onUpdate = {});
    static ValueTween* ValueTo(GameObject& object, Rect from, Rect to, TweenParams params, std::function<void(Rect)> onUpdate = {});
    // Jolts the position by up to `amount` on each axis, fading out, and ends where it began.
    static ValueTween* ShakePosition(GameObject& object, Vec3 amount, TweenParams params = {});

    // Stops every value tween of an object (no completion).
    static void Stop(GameObject& object);
    static int Count(const GameObject& object);

    static void PauseAll() { paused_ = true; }
    static void ResumeAll() { paused_ = false; }
    static bool IsPaused() { return paused_; }

private:
    static ValueTween* Make(GameObject& object, ValueTween::Kind kind, TweenParams params);
    static inline bool paused_ = false;
};

}  // namespace engine
