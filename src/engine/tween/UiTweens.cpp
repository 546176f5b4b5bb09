/*
 * Connects each UI tween to the property it moves: Value reads it live from the transform, widget
 * or panel, and SetValue writes it back. Begin goes through Prepare, which reuses a tween of the
 * same type already on the object, then fills in both ends and lets FinishIfInstant settle a
 * zero-length run. Configure takes the ends from JSON before the base class reads its own fields.
 */
#include "engine/tween/UiTweens.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

// ---- position

Vec3 TweenPosition::Value() const { return transform().LocalPosition(); }
void TweenPosition::SetValue(Vec3 v) { transform().SetLocalPosition(v); }

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, Vec3 to) {
    auto* t = Prepare<TweenPosition>(object, duration);
    // The start is the live value, so calling Begin during a running move carries on from where
    // the object is now instead of jumping back.
    t->from = t->Value();
    t->to = to;
    // Must follow both assignments: a duration of 0 or less applies `to` at once, and would
    // otherwise use an old end.
    t->FinishIfInstant();
    return t;
}

void TweenPosition::Configure(const Json& f) {
    // The present value is passed as the fallback for each end.
    from = ui_config::ReadVec3(json::Member(f, "from"), from);
    to = ui_config::ReadVec3(json::Member(f, "to"), to);
    Tweener::Configure(f);
}

// ---- rotation

Vec3 TweenRotation::Value() const { return transform().LocalEulerAngles(); }
void TweenRotation::SetValue(Vec3 euler) { transform().SetLocalEulerAngles(euler); }

TweenRotation* TweenRotation::Begin(GameObject& object, float duration, Vec3 toEuler) {
    auto* t = Prepare<TweenRotation>(object, duration);
    t->from = t->Value();
    t->to = toEuler;
    t->FinishIfInstant();
    return t;
}

void TweenRotation::Configure(const Json& f) {
    from = ui_config::ReadVec3(json::Member(f, "from"), from);
    to = ui_config::ReadVec3(json::Member(f, "to"), to);
    Tweener::Configure(f);
}

// ---- scale

Vec3 TweenScale::Value() const { return transform().LocalScale(); }
void TweenScale::SetValue(Vec3 v) { transform().SetLocalScale(v); }

TweenScale* TweenScale::Begin(GameObject& object, float duration, Vec3 to) {
    auto* t = Prepare<TweenScale>(object, duration);
    t->from = t->Value();
    t->to = to;
    t->FinishIfInstant();
    return t;
}

void TweenScale::Configure(const Json& f) {
    from = ui_config::ReadVec3(json::Member(f, "from"), from);
    to = ui_config::ReadVec3(json::Member(f, "to"), to);
    Tweener::Configure(f);
}

// ---- alpha

Widget* TweenAlpha::TargetWidget() const { return gameObject().GetComponent<Widget>(); }
Panel* TweenAlpha::TargetPanel() const { return gameObject().GetComponent<Panel>(); }

// A widget wins when the object has both components. With neither, alpha reads as 1, which Begin
// then takes as `from`.
float TweenAlpha::Value() const {
    if (Widget* w = TargetWidget()) return w->Alpha();
    if (Panel* p = TargetPanel()) return p->Alpha();
    return 1;
}

// Chooses in the same order as Value, so a tween writes to the component it read from; with
// neither component nothing happens.
void TweenAlpha::SetValue(float alpha) {
    if (Widget* w = TargetWidget()) w->SetAlpha(alpha);
    else if (Panel* p = TargetPanel()) p->SetAlpha(alpha);
}

TweenAlpha* TweenAlpha::Begin(GameObject& object, float duration, float to) {
    auto* t = Prepare<TweenAlpha>(object, duration);
    t->from = t->Value();
    t->to = to;
    t->FinishIfInstant();
    return t;
}

void TweenAlpha::Configure(const Json& f) {
    from = json::GetFloat(f, "from", from);
    to = json::GetFloat(f, "to", to);
    Tweener::Configure(f);
}

// ---- colour

Color TweenColor::Value() const {
    // Without a widget the colour reads as white, and SetValue does nothing.
    Widget* w = gameObject().GetComponent<Widget>();
    return w ? w->GetColor() : Color::White();
}

void TweenColor::SetValue(Color c) {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->SetColor(c);
}

TweenColor* TweenColor::Begin(GameObject& object, float duration, Color to) {
    auto* t = Prepare<TweenColor>(object, duration);
    t->from = t->Value();
    t->to = to;
    t->FinishIfInstant();
    return t;
}

void TweenColor::Configure(const Json& f) {
    from = ui_config::ReadColor(json::Member(f, "from"), from);
    to = ui_config::ReadColor(json::Member(f, "to"), to);
    Tweener::Configure(f);
}

}  // namespace engine
