/*
 * Runs one-off tweens as components: a Tweens factory adds a ValueTween and stores its kind,
 * targets and parameters, and Update does the rest. Once the delay has passed, Begin captures the
 * starting state, then each frame turns elapsed time into a linear factor, eases it and hands both
 * to Apply. A tween that does not loop goes through Complete, which destroys the component and
 * reports. Stop destroys it without reporting. All of them share one pause flag.
 */
#include "engine/tween/ValueTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Rect LerpRect(const Rect& a, const Rect& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.width, b.width, t), Lerp(a.height, b.height, t)};
}

}  // namespace

// ---- Tweens

ValueTween* Tweens::Make(GameObject& object, ValueTween::Kind kind, TweenParams params) {
    // Adds a new component on each call, so several tweens can run on one object at once. Two that
    // move it both write the position.
    auto* t = object.AddComponent<ValueTween>();
    t->kind_ = kind;
    // NaN, infinite and negative times become 0, which makes the tween reach its end on the first
    // update after the delay.
    params.time = std::isfinite(params.time) ? std::max(0.0f, params.time) : 0.0f;
    params.delay = std::isfinite(params.delay) ? std::max(0.0f, params.delay) : 0.0f;
    t->params_ = std::move(params);
    return t;
}

ValueTween* Tweens::MoveTo(GameObject& object, Vec3 position, TweenParams params) {
    auto* t = Make(object, ValueTween::Kind::MoveTo, std::move(params));
    t->end_ = position;
    return t;
}

ValueTween* Tweens::MoveBy(GameObject& object, Vec3 amount, TweenParams params) {
    auto* t = Make(object, ValueTween::Kind::MoveBy, std::move(params));
    t->amount_ = amount;
    return t;
}

ValueTween* Tweens::RotateBy(GameObject& object, Vec3 degrees, TweenParams params) {
    auto* t = Make(object, ValueTween::Kind::RotateBy, std::move(params));
    t->amount_ = degrees;
    return t;
}

ValueTween* Tweens::MoveAlongPath(GameObject& object, std::vector<Vec3> points, TweenParams params) {
    auto* t = Make(object, ValueTween::Kind::Path, std::move(params));
    t->path_ = std::move(points);
    return t;
}

ValueTween* Tweens::ValueTo(GameObject& object, float from, float to, TweenParams params, std::function<void(float)> onUpdate) {
    auto* t = Make(object, ValueTween::Kind::Float, std::move(params));
    t->fromValue_ = from;
    t->toValue_ = to;
    t->onFloat_ = std::move(onUpdate);
    return t;
}

ValueTween* Tweens::ValueTo(GameObject& object, Rect from, Rect to, TweenParams params, std::function<void(Rect)> onUpdate) {
    auto* t = Make(object, ValueTween::Kind::Rectangle, std::move(params));
    t->fromRect_ = from;
    t->toRect_ = to;
    t->onRect_ = std::move(onUpdate);
    return t;
}

ValueTween* Tweens::ShakePosition(GameObject& object, Vec3 amount, TweenParams params) {
    auto* t = Make(object, ValueTween::Kind::Shake, std::move(params));
    t->amount_ = amount;
    return t;
}

void Tweens::Stop(GameObject& object) {
    for (ValueTween* t : object.GetComponents<ValueTween>()) t->Stop();
}

int Tweens::Count(const GameObject& object) {
    int n = 0;
    for (ValueTween* t : object.GetComponents<ValueTween>())
        if (t->IsRunning()) ++n;
    return n;
}

// ---- ValueTween

void ValueTween::Stop() {
    // Keeps a second Stop, or a Stop from a completion callback, from destroying the component
    // again.
    if (done_) return;
    done_ = true;
    Destroy(this);
}

// A speed applies only to moves and paths that cover some distance: 10 units at speed 5 take 2
// seconds. A zero distance falls back to `time`. Relies on Begin having set start_ and
// pathLengths_.
float ValueTween::Duration() const {
    if (params_.speed > 0) {
        float distance = 0;
        if (kind_ == Kind::MoveTo) distance = (end_ - start_).Length();
        else if (kind_ == Kind::MoveBy) distance = amount_.Length();
        else if (kind_ == Kind::Path && !pathLengths_.empty()) distance = pathLengths_.back();
        if (distance > 0) return distance / params_.speed;
    }
    return params_.time;
}

// Runs once, after the delay, so the tween starts from where the object is then and not from where
// it was when the tween was made.
void ValueTween::Begin() {
    begun_ = true;
    Transform& t = transform();
    start_ = params_.isLocal ? t.LocalPosition() : t.Position();
    if (kind_ == Kind::MoveBy) end_ = start_ + amount_;
    // Rotation replaces the position captured above with the local angles, since Apply adds the
    // turn to start_.
    if (kind_ == Kind::RotateBy) start_ = t.LocalEulerAngles();
    if (kind_ == Kind::Path) {
        // Prepends the object's position unless the path already begins there. An empty path
        // becomes that single point.
        if (path_.empty() || (path_.front() - start_).Length() > 1e-4f) path_.insert(path_.begin(), start_);
        // Entry i is the distance travelled on reaching point i: points at 0, 3 and 7 on a line
        // give 0, 3, 7.
        pathLengths_.assign(1, 0.0f);
        for (size_t i = 1; i < path_.size(); ++i) pathLengths_.push_back(pathLengths_.back() + (path_[i] - path_[i - 1]).Length());
    }
}

void ValueTween::Update() {
    // Returns before time is added, so a pause does not shorten the delay or the run.
    if (done_ || Tweens::IsPaused()) return;
    float dt = params_.ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    elapsed_ += dt;
    if (elapsed_ < params_.delay) return;
    if (!begun_) Begin();
    float duration = Duration();
    float t = duration > 0 ? (elapsed_ - params_.delay) / duration : 1.0f;
    if (t >= 1 && params_.loop != LoopType::None) {
        // A loop starts over from where it began; ping-pong turns round. Both run until stopped.
        float whole = std::floor(t);
        // Keeps the time left over after whole runs. With no delay, a duration of 2 and 5 seconds
        // elapsed, t is 2.5: whole is 2, t becomes 0.5 and elapsed_ 1. Only an odd number of runs
        // flips a ping-pong, so here the direction stays.
        t -= whole;
        elapsed_ = params_.delay + t * duration;
        if (params_.loop == LoopType::PingPong && static_cast<int64_t>(whole) % 2 == 1) forward_ = !forward_;
    }
    t = Clamp01(t);
    // Mirrored before easing, so the way back retraces the same curve in reverse.
    float linear = forward_ ? t : 1 - t;
    Apply(Ease(params_.ease, linear), linear);
    // The end value has been applied by now, so completion handlers see the object in its final
    // state.
    if (t >= 1 && params_.loop == LoopType::None) Complete();
}

void ValueTween::Apply(float e, float linear) {
    Transform& t = transform();
    auto place = [&](Vec3 p) {
        if (params_.isLocal) t.SetLocalPosition(p);
        else t.SetPosition(p);
    };
    switch (kind_) {
        case Kind::MoveTo:
        case Kind::MoveBy: {
            Vec3 p = Vec3::Lerp(start_, end_, e);
            if (params_.orientToPath && (end_ - start_).Length() > 1e-5f) t.LookAt(t.Position() + (end_ - start_));
            place(p);
            break;
        }
        case Kind::RotateBy:
            t.SetLocalEulerAngles(start_ + amount_ * e);
            break;
        case Kind::Path: {
            // A path of one point has no segment to follow; the object is just placed there.
            if (path_.size() < 2) {
                if (!path_.empty()) place(path_.front());
                break;
            }
            float total = pathLengths_.back();
            // Clamped because an easing may overshoot, and there is no path beyond its ends.
            float d = std::clamp(e, 0.0f, 1.0f) * total;
            // Finds the first point farther along than d. With lengths 0, 3, 7 and d = 5, i is 2
            // and f is (5 - 3) / 4 = 0.5. At d = 7 nothing is farther, so the clamp below brings i
            // back to the last point.
            size_t i = static_cast<size_t>(std::upper_bound(pathLengths_.begin(), pathLengths_.end(), d) - pathLengths_.begin());
            i = std::clamp<size_t>(i, 1, path_.size() - 1);
            float seg = pathLengths_[i] - pathLengths_[i - 1];
            // Repeated points make a segment of length 0; taking its end avoids dividing by zero.
            float f = seg > 0 ? (d - pathLengths_[i - 1]) / seg : 1.0f;
            Vec3 p = Vec3::Lerp(path_[i - 1], path_[i], f);
            if (params_.orientToPath) {
                Vec3 dir = path_[i] - path_[i - 1];
                // Local path points lie in the parent's space, while LookAt gets a target built
                // from the world position, so the direction is converted first.
                if (params_.isLocal && t.Parent()) dir = t.Parent()->LocalToWorldMatrix().MultiplyVector(dir);
                if (dir.Length() > 1e-5f) t.LookAt(t.Position() + dir);
            }
            place(p);
            break;
        }
        case Kind::Float: {
            float v = Lerp(fromValue_, toValue_, e);
            if (onFloat_) onFloat_(v);
            SendUpdate(v);
            break;
        }
        case Kind::Rectangle: {
            Rect r = LerpRect(fromRect_, toRect_, e);
            if (onRect_) onRect_(r);
            SendUpdate(r);
            break;
        }
        case Kind::Shake: {
            // Fades with the linear factor, so the ease has no effect on a shake: a quarter of the
            // way through, jolts reach at most 75% of amount_.
            float strength = 1 - linear;
            Vec3 jolt{amount_.x * shakeRandom_.RangeF(-1, 1), amount_.y * shakeRandom_.RangeF(-1, 1), amount_.z * shakeRandom_.RangeF(-1, 1)};
            // The last step writes start_ itself, leaving no remainder of a jolt.
            place(linear >= 1 ? start_ : start_ + jolt * strength);
            break;
        }
    }
}

// Goes to the tweened object when no target is set, and is skipped when the target resolves to
// null.
void ValueTween::SendUpdate(const MessageArg& value) {
    if (params_.onUpdateMessage.empty()) return;
    GameObject* target = params_.messageTarget ? params_.messageTarget.Get() : &gameObject();
    if (target) target->SendMessage(params_.onUpdateMessage, value, SendOptions::DontRequireReceiver);
}

void ValueTween::Complete() {
    // Marked done first, so a handler that calls Stop on this tween changes nothing.
    done_ = true;
    // Everything needed later is copied to locals, because after Destroy the code no longer relies
    // on the component's own members.
    auto onComplete = params_.onComplete;
    std::string message = params_.onCompleteMessage;
    MessageArg arg = params_.onCompleteParam;
    Ref<GameObject> target = params_.messageTarget ? params_.messageTarget : Ref<GameObject>(&gameObject());
    Destroy(this);
    if (onComplete) onComplete();
    if (!message.empty())
        if (GameObject* o = target.Get()) o->SendMessage(message, arg, SendOptions::DontRequireReceiver);
}

}  // namespace engine
