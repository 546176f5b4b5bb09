#pragma once
// The push button of every screen. ButtonColor tweens a target widget's colour through
// four states (normal, hover, pressed, disabled); GameButton adds a sprite per state, the
// enable switch by collider, a slight enlarge while pressed and the click dispatch to its
// `onClick` list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace ui {

enum class ButtonState : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

class ButtonColor : public engine::WidgetContainer {
public:
    static constexpr const char* kTypeName = "ButtonColor";

    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color hover = engine::Color::Rgb255(225, 200, 150);
    engine::Color pressed = engine::Color::Rgb255(183, 163, 123);
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.2f;

    virtual bool IsEnabled() const { return Enabled(); }
    virtual void SetIsEnabled(bool enabled);

    ButtonState State() const { return state_; }
    void SetStateProperty(ButtonState state) { SetState(state, false); }
    virtual void SetState(ButtonState state, bool instant);

    engine::Color DefaultColor();
    // Stores the colour of the normal state and shows the current state's colour again.
    void SetDefaultColor(engine::Color color);
    void ResetDefaultColor() { SetDefaultColor(startingColor_); }
    void CacheDefaultColor();
    bool Initialized() const { return initialized_; }

    // Input handlers (the UI event system calls them by name).
    virtual void OnPress(bool isPressed);
    virtual void OnHover(bool isOver);
    virtual void OnDragOver(engine::GameObject* dragged);
    virtual void OnDragOut(engine::GameObject* dragged);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    virtual void OnInit();
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void UpdateColor(bool instant);
    bool IsPointerOnThis() const;

    engine::Ref<engine::Widget> targetWidget_;
    ButtonState state_ = ButtonState::Normal;
    engine::Color defaultColor_;
    engine::Color startingColor_;
    bool initialized_ = false;

private:
    void ResolveTweenTarget();
    std::string tweenTargetPath_;
    bool hasTargetPath_ = false;
};

// One entry of a button's click list: a closure, or a call by name on an object given
// by a path from the button.
struct ButtonDelegate {
    std::function<void()> fn;
    std::string target;
    std::string method;
};

class GameButton : public ButtonColor {
public:
    static constexpr const char* kTypeName = "GameButton";
    static constexpr float kEnlargeFactor = 1.1f;
    static constexpr float kEnlargeSeconds = 0.1f;

    // The button whose click is being dispatched, only during the dispatch.
    static inline GameButton* current = nullptr;

    bool dragHighlight = false;
    std::string hoverSprite, pressedSprite, disabledSprite;
    std::shared_ptr<const engine::Image> hoverSprite2D, pressedSprite2D, disabledSprite2D;
    bool pixelSnap = false;
    bool enlargeEffect = true;
    std::vector<ButtonDelegate> onClick;

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    void SetState(ButtonState state, bool instant) override;

    const std::string& NormalSprite();
    void SetNormalSprite(std::string sprite);
    std::shared_ptr<const engine::Image> NormalSprite2D();
    void SetNormalSprite2D(std::shared_ptr<const engine::Image> sprite);

    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;
    virtual void OnClick();
    void OnEnlargeFinished();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

    engine::Vec3 RestingScale() const { return restingScale_; }

protected:
    void OnInit() override;
    void OnEnable() override;

private:
    void SetSprite(const std::string& sprite);
    void SetSprite2D(const std::shared_ptr<const engine::Image>& sprite);
    void PlayEnlargeEffect();
    void RunDelegate(const ButtonDelegate& delegate);

    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::TextureWidget> sprite2D_;
    std::string normalSprite_;
    std::shared_ptr<const engine::Image> normalSprite2D_;
    engine::Vec3 restingScale_ = engine::Vec3::One();
};

}  // namespace ui
