/*
 * Declares five tweens of one shape: a pair of ends, a Value and SetValue for the live property,
 * and an OnUpdate that blends the ends and passes the result to SetValue. The base class supplies
 * timing, direction and curve, so a subclass only decides what is blended and where it is written.
 * SetStartToCurrentValue and SetEndToCurrentValue copy the live value into an end.
 */
#pragma once
// The UI tweens: local position, rotation (Euler angles, so 0 to 720 turns twice), scale,
// alpha (of the object's widget, or else its panel) and colour (of its widget).
// Begin starts one on an object from the current value to `to`:
//
//   TweenScale::Begin(*dialog, 0.2f, {1, 1, 1})->curve.AddKey(0.1f, 1);

#include "engine/base/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Pointers to these are enough here; the .cpp includes the full types.
class Panel;
class Widget;

class TweenPosition : public Tweener {
public:
    Vec3 from, to;
    Vec3 Value() const;
    void SetValue(Vec3 v);
    static TweenPosition* Begin(GameObject& object, float duration, Vec3 to);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const Json& fields) override;

protected:
    // `value` is already curved and may lie outside 0..1. The finished flag is ignored because the
    // last step is written like the others.
    void OnUpdate(float value, bool) override { SetValue(Vec3::Lerp(from, to, value)); }
};

class TweenRotation : public Tweener {
public:
    Vec3 from, to;  // Euler degrees
    Vec3 Value() const;
    void SetValue(Vec3 euler);
    static TweenRotation* Begin(GameObject& object, float duration, Vec3 toEuler);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const Json& fields) override;

protected:
    // Blends the three angles as plain numbers, not along the shortest turn: from 350 to 10,
    // halfway is 180, not 0.
    void OnUpdate(float value, bool) override { SetValue(Vec3::Lerp(from, to, value)); }
};

class TweenScale : public Tweener {
public:
    // Both ends start at full size, so a tween with no ends set holds scale 1.
    Vec3 from{1, 1, 1}, to{1, 1, 1};
    Vec3 Value() const;
    void SetValue(Vec3 v);
    static TweenScale* Begin(GameObject& object, float duration, Vec3 to);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const Json& fields) override;

protected:
    void OnUpdate(float value, bool) override { SetValue(Vec3::Lerp(from, to, value)); }
};

class TweenAlpha : public Tweener {
public:
    float from = 1, to = 1;
    float Value() const;
    void SetValue(float alpha);
    static TweenAlpha* Begin(GameObject& object, float duration, float to);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const Json& fields) override;

protected:
    void OnUpdate(float value, bool) override { SetValue(Lerp(from, to, value)); }

private:
    // Looked up on each read and write rather than stored, so a widget added later is picked up.
    Widget* TargetWidget() const;
    Panel* TargetPanel() const;
};

class TweenColor : public Tweener {
public:
    Color from = Color::White(), to = Color::White();
    Color Value() const;
    void SetValue(Color c);
    static TweenColor* Begin(GameObject& object, float duration, Color to);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void Configure(const Json& fields) override;

protected:
    void OnUpdate(float value, bool) override { SetValue(Color::Lerp(from, to, value)); }
};

}  // namespace engine
