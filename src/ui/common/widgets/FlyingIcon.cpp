/*
 * Pops an icon up to full size, waits, then moves it along a curve while it shrinks, ending in its
 * destruction. Initialize stores both end points and schedules StartFly by name; StartFly attaches
 * the flight component to the same object. From then on the flight drives itself: its Step uses up
 * the random delay, advances along the curve and, on arrival, destroys the object and raises the
 * completion event.
 */
#include "ui/common/widgets/FlyingIcon.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {
// The anchor is pulled right by [50, 150) and down by [51, 100] units from the start.
constexpr int kAnchorMinX = 50, kAnchorMaxX = 150;
constexpr int kAnchorMinY = -100, kAnchorMaxY = -50;
constexpr float kMaxStartDelay = 0.5f;

// The pop and the shrink share one tween, so range and duration are overwritten on every restart.
void Restart(engine::TweenScale& tween, float from, float to, float seconds) {
    tween.from = {from, from, from};
    tween.to = {to, to, to};
    tween.duration = seconds;
    tween.SetEnabled(true);
    tween.PlayForward();
    tween.ResetToBeginning();
}
}  // namespace

// ---- FlyToTarget ----

engine::Vec2 FlyToTarget::PointAt(float t) const {
    // Squaring t gives the ease-in. At t = 0.5, u is 0.25 and the start, anchor and end weigh
    // 0.5625, 0.375 and 0.0625; the weights add up to 1, so the curve begins and ends exactly on
    // its end points.
    const float u = t * t;
    const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
    return {a * startPosition.x + b * anchorPoint.x + c * endPosition.x,
            a * startPosition.y + b * anchorPoint.y + c * endPosition.y};
}

FlyToTarget* FlyToTarget::Launch(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, float seconds) {
    engine::Random& random = engine::Random::Shared();
    auto* flight = object.AddComponent<FlyToTarget>();
    flight->startPosition = from;
    flight->anchorPoint = {from.x + static_cast<float>(random.Range(kAnchorMinX, kAnchorMaxX)),
                           from.y + static_cast<float>(random.Range(kAnchorMinY, kAnchorMaxY))};
    flight->m_Duration = seconds;
    // Start copies this flag into started_, so the delay counts only if it is set before Start
    // runs.
    flight->bStartAtOnce = false;
    flight->m_delay = random.RangeF(0, kMaxStartDelay);
    flight->endPosition = to;
    return flight;
}

void FlyToTarget::Start() {
    started_ = bStartAtOnce;
    flown_ = 0;
    arrived_ = false;
    // Placed at once, so it is never seen where it was made (a waiting element waits at
    // its start).
    Step(0);
}

void FlyToTarget::Update() { Step(engine::Time::deltaTime); }

void FlyToTarget::Step(float dt) {
    // Keeps the completion event to a single raise if another Update comes after arrival.
    if (arrived_) return;
    if (!started_) {
        waited_ += dt;
        if (waited_ < m_delay) {
            transform().SetLocalPosition({startPosition.x, startPosition.y, 0});
            return;
        }
        // The flight starts on the frame the wait ends, from its beginning.
        started_ = true;
        flown_ = 0;
        // Time beyond the delay is dropped: with a delay of 0.3 s and waited_ going from 0.29 to
        // 0.31, the flight still begins at 0.
        dt = 0;
    }
    flown_ += dt;
    // A duration of zero or less avoids the division and gives the end point; the check below then
    // finishes the flight in the same step.
    const float t = m_Duration > 0 ? std::clamp(flown_ / m_Duration, 0.0f, 1.0f) : 1.0f;
    const engine::Vec2 p = PointAt(t);
    transform().SetLocalPosition({p.x, p.y, 0});
    if (flown_ < m_Duration) return;
    arrived_ = true;
    engine::Destroy(&gameObject());
    // Listeners are reached only while OnDestroy, which clears them, has not yet run.
    OnFlyComplete.Raise(Idx);
}

// ---- FlyingIcon ----

void FlyingIcon::Configure(const engine::Json& f) { iconPath_ = engine::json::GetString(f, "sp_icon", iconPath_); }

void FlyingIcon::Awake() {
    if (!sp_icon)
        if (engine::GameObject* icon = ObjectPath::Resolve(gameObject(), iconPath_))
            sp_icon = engine::Ref<engine::Sprite>(icon->GetComponent<engine::Sprite>());
    // The scale tween goes on the sprite's own object when there is one, otherwise on this object.
    if (!ts) {
        engine::GameObject& target = sp_icon ? sp_icon->gameObject() : gameObject();
        ts = engine::Ref<engine::TweenScale>(target.GetOrAddComponent<engine::TweenScale>());
    }
}

void FlyingIcon::Initialize(std::string spriteName, engine::Vec2 start, engine::Vec2 end) {
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName(std::move(spriteName));
    start_ = {start.x, start.y, 0};
    end_ = {end.x, end.y, 0};
    if (engine::TweenScale* tween = ts.Get()) Restart(*tween, kSmallScale, 1, kPopSeconds);
    Invoke("StartFly", kWaitSeconds);
}

void FlyingIcon::StartFly() {
    if (engine::TweenScale* tween = ts.Get()) Restart(*tween, 1, kSmallScale, kFlightSeconds);
    flight_ = engine::Ref<FlyToTarget>(
        FlyToTarget::Launch(gameObject(), {start_.x, start_.y}, {end_.x, end_.y}, kFlightSeconds));
}

bool FlyingIcon::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlyingIcon> table{
        {"StartFly", &FlyingIcon::StartFly},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
