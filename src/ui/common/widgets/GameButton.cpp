/*
 * Turns pointer messages into button states and shows them as a colour tween, a picture swap and a
 * short enlarge on a press. HandleMessage passes each event to a handler, the handler picks a
 * state, and the virtual SetState applies it: first the colour in ButtonColor, then the picture in
 * GameButton. The resting colour, picture and scale are captured once by OnInit, which runs on
 * first need and has to come before any state changes the widget. Clicks take a separate path
 * through OnClick to the delegate list, and the static `current` is shared by all buttons to bar
 * nested dispatches.
 */
#include "ui/common/widgets/GameButton.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiEvents.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {

// Serves both as the key of the tween's finish callback and as a message name that HandleMessage
// accepts.
constexpr std::string_view kEnlargeKey = "OnEnlargeFinished";
constexpr std::string_view kMissingTargetLog = "Button click target not found: ";

// Clears the dispatching button however the dispatch ends.
struct CurrentButtonGuard {
    explicit CurrentButtonGuard(GameButton* button) { GameButton::current = button; }
    // Null is enough here, with no earlier value to restore, because OnClick refuses to start
    // while a dispatch is running.
    ~CurrentButtonGuard() { GameButton::current = nullptr; }
    CurrentButtonGuard(const CurrentButtonGuard&) = delete;
    CurrentButtonGuard& operator=(const CurrentButtonGuard&) = delete;
};

engine::BoxCollider* ColliderOf(const engine::GameObject& object) {
    return object.GetComponent<engine::BoxCollider>();
}

}  // namespace

// ---- ButtonColor -------------------------------------------------------------------

void ButtonColor::Configure(const engine::Json& f) {
    using engine::ui_config::ReadColor;
    // Without this key, and with no tweenTarget assigned from code, there is no target: the hover,
    // press and drag handlers return early and no colour is tweened.
    if (f.contains("tweenTarget")) {
        tweenTargetPath_ = engine::json::GetString(f, "tweenTarget");
        hasTargetPath_ = true;
    }
    hover = ReadColor(engine::json::Member(f, "hover"), hover);
    pressed = ReadColor(engine::json::Member(f, "pressed"), pressed);
    disabledColor = ReadColor(engine::json::Member(f, "disabledColor"), disabledColor);
    duration = engine::json::GetFloat(f, "duration", duration);
}

void ButtonColor::Awake() { ResolveTweenTarget(); }

void ButtonColor::ResolveTweenTarget() {
    // A target that is already set wins over the path, and a failed lookup is tried again on the
    // next call.
    if (hasTargetPath_ && !tweenTarget)
        tweenTarget = engine::Ref<engine::GameObject>(ObjectPath::Resolve(gameObject(), tweenTargetPath_));
}

// Captures the resting look. With no target at all the button still counts as initialized; with a
// target that has no widget the flag is cleared again, so the next call that needs it repeats the
// lookup.
void ButtonColor::OnInit() {
    // A button switched on or off before its object first woke (a guide enables every
    // button, shown or not) has its target found here, so that its normal colour is the
    // target's own and not the default white.
    ResolveTweenTarget();
    initialized_ = true;
    engine::GameObject* target = tweenTarget.Get();
    if (!target) return;
    engine::Widget* widget = target->GetComponent<engine::Widget>();
    if (!widget) {
        // Nothing to colour: the button keeps its clicks but no colour states.
        tweenTarget.Reset();
        initialized_ = false;
        return;
    }
    targetWidget_ = engine::Ref<engine::Widget>(widget);
    defaultColor_ = widget->GetColor();
    // Kept apart from defaultColor_, which SetDefaultColor overwrites, so that ResetDefaultColor
    // can return to the colour first seen.
    startingColor_ = defaultColor_;
}

void ButtonColor::CacheDefaultColor() {
    // OnInit is virtual, so for a GameButton this also captures the sprite name and the scale.
    if (!initialized_) OnInit();
}

engine::Color ButtonColor::DefaultColor() {
    CacheDefaultColor();
    return defaultColor_;
}

void ButtonColor::SetDefaultColor(engine::Color color) {
    CacheDefaultColor();
    defaultColor_ = color;
    const ButtonState remembered = state_;
    // SetState ignores a state equal to the current one, so the state is first moved away. A
    // Normal button goes to Disabled and back, which starts a tween to the new colour. A button
    // that was Disabled gets no new tween and needs none, as its colour does not come from
    // defaultColor_.
    state_ = ButtonState::Disabled;
    SetState(remembered, false);
}

void ButtonColor::SetIsEnabled(bool enabled) { SetEnabled(enabled); }

void ButtonColor::SetState(ButtonState state, bool instant) {
    CacheDefaultColor();
    if (state == state_) return;
    state_ = state;
    UpdateColor(instant);
}

// Starts a tween from the state to its colour; Normal has no case value of its own and keeps
// defaultColor_. With the default fields a press takes 0.2 s to reach (183, 163, 123), while
// instant jumps straight to the end.
void ButtonColor::UpdateColor(bool instant) {
    engine::GameObject* target = tweenTarget.Get();
    if (!target) return;
    engine::Color to = defaultColor_;
    switch (state_) {
        case ButtonState::Hover: to = hover; break;
        case ButtonState::Pressed: to = pressed; break;
        case ButtonState::Disabled: to = disabledColor; break;
        case ButtonState::Normal: break;
    }
    engine::TweenColor* tween = engine::TweenColor::Begin(*target, duration, to);
    if (instant && tween) tween->SetToEndAndDisable();
}

bool ButtonColor::IsPointerOnThis() const { return engine::UiEventSystem::HoveredObject() == &gameObject(); }

void ButtonColor::OnPress(bool isPressed) {
    if (!initialized_) OnInit();
    if (!IsEnabled() || !tweenTarget) return;
    if (isPressed) {
        SetState(ButtonState::Pressed, false);
        return;
    }
    // On release, the hover look stays only if the press ended over this button and something
    // still hovers there: a controller selection, or a mouse pointer on this object. A finger that
    // lifts leaves nothing behind, so touch goes back to Normal.
    const engine::PointerInfo* touch = engine::UiEventSystem::CurrentTouch();
    if (touch && touch->current.Get() == &gameObject()) {
        const engine::InputScheme scheme = engine::UiEventSystem::CurrentScheme();
        const bool hovering = scheme == engine::InputScheme::Controller ||
                              (scheme == engine::InputScheme::Mouse && IsPointerOnThis());
        SetState(hovering ? ButtonState::Hover : ButtonState::Normal, false);
    } else {
        SetState(ButtonState::Normal, false);
    }
}

void ButtonColor::OnHover(bool isOver) {
    if (!initialized_) OnInit();
    if (!IsEnabled() || !tweenTarget) return;
    SetState(isOver ? ButtonState::Hover : ButtonState::Normal, false);
}

void ButtonColor::OnDragOver(engine::GameObject* /*dragged*/) {
    if (!initialized_) OnInit();
    if (!IsEnabled() || !tweenTarget) return;
    // Dragging back onto the button shows it pressed again, after OnDragOut had set it to Normal.
    SetState(ButtonState::Pressed, false);
}

void ButtonColor::OnDragOut(engine::GameObject* /*dragged*/) {
    if (!initialized_) OnInit();
    if (!IsEnabled() || !tweenTarget) return;
    SetState(ButtonState::Normal, false);
}

void ButtonColor::Start() {
    CacheDefaultColor();
    // For a GameButton the test includes its collider, so a button whose collider is off starts
    // out in the disabled look without a visible fade.
    if (!IsEnabled()) SetState(ButtonState::Disabled, true);
}

void ButtonColor::OnDisable() {
    // The initialized_ test matters because SetState would otherwise run OnInit while the button
    // is being switched off.
    if (!initialized_ || state_ == ButtonState::Normal) return;
    SetState(ButtonState::Normal, true);
    if (engine::GameObject* target = tweenTarget.Get())
        if (auto* tween = target->GetComponent<engine::TweenColor>()) {
            // Puts the resting colour on the widget and stops the tween, so that a button hidden
            // while pressed does not come back half tinted.
            tween->SetValue(defaultColor_);
            tween->SetEnabled(false);
        }
}

// The handlers are virtual, so the drag messages reach GameButton's stricter versions. Names not
// handled here go on to the container.
bool ButtonColor::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using namespace engine::ui_events;
    if (name == kOnPress) {
        bool down = false;
        arg.As(down);
        OnPress(down);
        return true;
    }
    if (name == kOnHover) {
        bool over = false;
        arg.As(over);
        OnHover(over);
        return true;
    }
    if (name == kOnDragOver || name == kOnDragOut) {
        engine::GameObject* dragged = nullptr;
        arg.As(dragged);
        if (name == kOnDragOver) OnDragOver(dragged);
        else OnDragOut(dragged);
        return true;
    }
    return WidgetContainer::HandleMessage(name, arg);
}

// ---- GameButton ------------------------------------------------------------------

void GameButton::Configure(const engine::Json& f) {
    ButtonColor::Configure(f);
    dragHighlight = engine::json::GetBool(f, "dragHighlight", dragHighlight);
    hoverSprite = engine::json::GetString(f, "hoverSprite", hoverSprite);
    pressedSprite = engine::json::GetString(f, "pressedSprite", pressedSprite);
    disabledSprite = engine::json::GetString(f, "disabledSprite", disabledSprite);
    pixelSnap = engine::json::GetBool(f, "pixelSnap", pixelSnap);
    enlargeEffect = engine::json::GetBool(f, "enlargeEffect", enlargeEffect);
    // Entries are appended, so delegates added from code beforehand stay in the list and run
    // first. The closure is left null, which makes RunDelegate call by name.
    const engine::Json& list = engine::json::Member(f, "onClick");
    if (list.is_array())
        for (const engine::Json& entry : list)
            onClick.push_back({nullptr, engine::json::GetString(entry, "target"), engine::json::GetString(entry, "method")});
}

void GameButton::OnInit() {
    ButtonColor::OnInit();
    engine::Widget* widget = targetWidget_.Get();
    // At most the cast that fits the widget's type gives a result; with no widget both stay null
    // and the picture swaps do nothing.
    sprite_ = engine::Ref<engine::Sprite>(dynamic_cast<engine::Sprite*>(widget));
    sprite2D_ = engine::Ref<engine::TextureWidget>(dynamic_cast<engine::TextureWidget*>(widget));
    // Has to be read before a state swaps the sprite, or the hover or pressed sprite would be
    // remembered as the normal one.
    if (engine::Sprite* sprite = sprite_.Get()) normalSprite_ = sprite->SpriteName();
    // The texture widget does not hand out its image, so a 2D button's normal image is
    // the one given through SetNormalSprite2D.
    restingScale_ = transform().LocalScale();
}

// Both the component and the collider must be on; an object without a collider counts as disabled.
bool GameButton::IsEnabled() const {
    if (!Enabled()) return false;
    const engine::BoxCollider* collider = ColliderOf(gameObject());
    return collider && collider->Enabled();
}

void GameButton::SetIsEnabled(bool enabled) {
    // Compares with component and collider together, so asking for the present condition changes
    // nothing and starts no tween.
    if (enabled == IsEnabled()) return;
    if (engine::BoxCollider* collider = ColliderOf(gameObject())) {
        collider->SetEnabled(enabled);
        // Several buttons may sit on one object and share its collider, so each of them has to
        // show the new state.
        for (GameButton* button : gameObject().GetComponents<GameButton>())
            button->SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
        return;
    }
    // Reached only without a collider. IsEnabled is false then, so only a request to enable gets
    // past the first test.
    SetEnabled(enabled);
}

void GameButton::SetState(ButtonState state, bool instant) {
    // The base call comes first because it runs OnInit if needed, which fills sprite_ and
    // sprite2D_. It returns early on an unchanged state, but the code below still runs, so a
    // repeated Pressed plays the enlarge effect again.
    ButtonColor::SetState(state, instant);
    if (sprite_) {
        switch (state) {
            case ButtonState::Normal: SetSprite(normalSprite_); break;
            case ButtonState::Hover: SetSprite(hoverSprite.empty() ? normalSprite_ : hoverSprite); break;
            // Unlike hover, pressed and disabled have no fallback to the normal sprite. SetSprite
            // skips an empty name, so the sprite on show stays: a press from hover with no pressed
            // sprite keeps the hover sprite.
            case ButtonState::Pressed: SetSprite(pressedSprite); break;
            case ButtonState::Disabled: SetSprite(disabledSprite); break;
        }
    } else if (sprite2D_) {
        switch (state) {
            case ButtonState::Normal: SetSprite2D(normalSprite2D_); break;
            case ButtonState::Hover: SetSprite2D(hoverSprite2D ? hoverSprite2D : normalSprite2D_); break;
            case ButtonState::Pressed: SetSprite2D(pressedSprite2D); break;
            case ButtonState::Disabled: SetSprite2D(disabledSprite2D); break;
        }
    }
    if (state == ButtonState::Pressed) PlayEnlargeEffect();
}

void GameButton::SetSprite(const std::string& sprite) {
    engine::Sprite* widget = sprite_.Get();
    if (!widget || sprite.empty() || widget->SpriteName() == sprite) return;
    widget->SetSpriteName(sprite);
    if (pixelSnap) widget->MakePixelPerfect();
}

void GameButton::SetSprite2D(const std::shared_ptr<const engine::Image>& sprite) {
    engine::TextureWidget* widget = sprite2D_.Get();
    // Images are compared by address, so an equal picture held by another Image object is still
    // set.
    if (!widget || !sprite || widget->GetImage() == sprite.get()) return;
    widget->SetImage(sprite);
    if (pixelSnap) widget->MakePixelPerfect();
}

const std::string& GameButton::NormalSprite() {
    CacheDefaultColor();
    return normalSprite_;
}

void GameButton::SetNormalSprite(std::string sprite) {
    // Must come first: a later OnInit would overwrite the new name with the one the widget shows.
    CacheDefaultColor();
    engine::Sprite* widget = sprite_.Get();
    // If the widget shows the normal sprite now, in whatever state, the new one replaces it at
    // once. A disabled button with no disabled sprite still shows the normal one, for example, and
    // would otherwise keep the old picture. In the other case the name is stored and shown only in
    // the Normal state.
    if (widget && !normalSprite_.empty() && normalSprite_ == widget->SpriteName()) {
        normalSprite_ = std::move(sprite);
        SetSprite(normalSprite_);
        widget->MarkChanged();
        return;
    }
    normalSprite_ = std::move(sprite);
    if (state_ == ButtonState::Normal) SetSprite(normalSprite_);
}

std::shared_ptr<const engine::Image> GameButton::NormalSprite2D() {
    CacheDefaultColor();
    return normalSprite2D_;
}

void GameButton::SetNormalSprite2D(std::shared_ptr<const engine::Image> sprite) {
    CacheDefaultColor();
    engine::TextureWidget* widget = sprite2D_.Get();
    // Same rule as SetNormalSprite, but normalSprite2D_ starts out null, so the first call takes
    // the path below: the image is stored, and shown only if the state is Normal.
    if (widget && normalSprite2D_ && normalSprite2D_.get() == widget->GetImage()) {
        normalSprite2D_ = std::move(sprite);
        SetSprite2D(normalSprite2D_);
        widget->MarkChanged();
        return;
    }
    normalSprite2D_ = std::move(sprite);
    if (state_ == ButtonState::Normal) SetSprite2D(normalSprite2D_);
}

void GameButton::PlayEnlargeEffect() {
    engine::Sprite* widget = sprite_.Get();
    if (!widget || !enlargeEffect) return;
    engine::GameObject& object = widget->gameObject();
    engine::TweenScale* tween = object.GetComponent<engine::TweenScale>();
    // A scale tween already on the sprite's object is used with its own range and duration. Only a
    // new one gets these values: a resting scale of 1 grows to 1.1 in 0.1 s.
    if (!tween) {
        tween = object.AddComponent<engine::TweenScale>();
        tween->curve.AddKey(0.5f, 1);
        tween->from = restingScale_;
        tween->to = restingScale_ * kEnlargeFactor;
        tween->duration = kEnlargeSeconds;
    }
    // The callback holds a Ref and tests it, since the button may be gone by the time the tween on
    // the sprite's object ends.
    engine::Ref<GameButton> self(this);
    tween->AddOnFinished(this, std::string(kEnlargeKey), [self] {
        if (GameButton* button = self.Get()) button->OnEnlargeFinished();
    });
    tween->PlayForward();
    tween->ResetToBeginning();
}

void GameButton::OnEnlargeFinished() {
    engine::Sprite* widget = sprite_.Get();
    engine::TweenScale* tween = widget ? widget->gameObject().GetComponent<engine::TweenScale>() : nullptr;
    if (!tween) return;
    tween->PlayReverse();
    // Without the removal, the end of the reverse run would call this method again.
    tween->RemoveOnFinished(this, kEnlargeKey);
}

void GameButton::OnEnable() {
    if (!IsEnabled()) {
        SetState(ButtonState::Disabled, true);
        return;
    }
    // Picks hover or normal by where the pointer is now. Before the first OnInit it is skipped,
    // since OnHover would force the initialization.
    if (initialized_) OnHover(IsPointerOnThis());
}

void GameButton::OnDragOver(engine::GameObject* dragged) {
    if (!IsEnabled()) return;
    // Without dragHighlight, only the button on which the press began reacts to the drag; a drag
    // that started elsewhere passes over it with no change.
    if (!dragHighlight && engine::UiEventSystem::PressedObject() != &gameObject()) return;
    ButtonColor::OnDragOver(dragged);
}

void GameButton::OnDragOut(engine::GameObject* dragged) {
    if (!IsEnabled()) return;
    if (!dragHighlight && engine::UiEventSystem::PressedObject() != &gameObject()) return;
    ButtonColor::OnDragOut(dragged);
}

void GameButton::OnClick() {
    // `current` is static, so a click raised from inside a delegate is ignored on any button, this
    // one included.
    if (current || !IsEnabled()) return;
    const int touch = engine::UiEventSystem::CurrentTouchId();
    if (touch == engine::UiEventSystem::kMouseRight || touch == engine::UiEventSystem::kMouseMiddle) return;
    CurrentButtonGuard guard(this);
    // A copy: a delegate may change the list (or destroy the button).
    const std::vector<ButtonDelegate> delegates = onClick;
    for (const ButtonDelegate& delegate : delegates) RunDelegate(delegate);
}

void GameButton::RunDelegate(const ButtonDelegate& delegate) {
    // A closure takes precedence over the name. An entry with neither is skipped, and a target
    // that is not found is logged without stopping the rest of the list.
    if (delegate.fn) {
        delegate.fn();
        return;
    }
    if (delegate.method.empty()) return;
    engine::GameObject* target = ObjectPath::Resolve(gameObject(), delegate.target);
    if (!target) {
        engine::Log::Warning(std::string(kMissingTargetLog) + delegate.target);
        return;
    }
    target->SendMessage(delegate.method);
}

bool GameButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    if (name == kEnlargeKey) {
        OnEnlargeFinished();
        return true;
    }
    return ButtonColor::HandleMessage(name, arg);
}

}  // namespace ui
