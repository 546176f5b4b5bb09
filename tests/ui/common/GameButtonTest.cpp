// The game button: colour states tweened on its target, a sprite per state, the enlarge
// while pressed, enabling by collider, and the click dispatch with its single slot.

#include <gtest/gtest.h>

#include <stdexcept>

#include "CommonUiFixture.h"
#include "engine/base/Json.h"
#include "engine/scene/BoxCollider.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "ui/common/widgets/GameButton.h"

namespace ui_test {
namespace {

using ui::ButtonState;
using ui::GameButton;

constexpr engine::Color kWhite = engine::Color::White();

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class GameButtonTest : public CommonUiTest {
protected:
    // A button object with a sprite as its own target, a collider, and the given
    // collider state before the button is added.
    GameButton* MakeButton(bool colliderEnabled = true, bool withTarget = true) {
        // Made inactive and set up before it wakes, as a template's button is.
        engine::GameObject* object = engine::GameObject::Create("Button", uiRoot);
        object->SetActive(false);
        sprite = object->AddComponent<engine::Sprite>();
        sprite->Set("ui_common", "button");
        sprite->SetColor(kWhite);
        collider = object->AddComponent<engine::BoxCollider>();
        collider->SetEnabled(colliderEnabled);
        GameButton* button = object->AddComponent<GameButton>();
        if (withTarget) button->tweenTarget = object->Handle();
        button->pressedSprite = "button_pressed";
        button->onClick.push_back({[this] { events.push_back("click"); }, {}, {}});
        object->SetActive(true);
        return button;
    }
    void Send(GameButton* b, std::string_view name, const engine::MessageArg& arg = {}) { b->gameObject().SendMessage(name, arg); }

    engine::Sprite* sprite = nullptr;
    engine::BoxCollider* collider = nullptr;
    std::vector<std::string> events;
};

TEST_F(GameButtonTest, PressHoverAndReleaseTweenTheTargetColour) {
    GameButton* button = MakeButton();
    StepFrames(1);
    Send(button, "OnPress", true);
    EXPECT_EQ(button->State(), ButtonState::Pressed);
    StepFrames(3);
    EXPECT_FALSE(Near(sprite->GetColor(), button->pressed));  // tweening over 0.2 s
    StepFrames(12);
    EXPECT_TRUE(Near(sprite->GetColor(), button->pressed));
    Send(button, "OnPress", false);  // released with no pointer on it
    EXPECT_EQ(button->State(), ButtonState::Normal);
    StepFrames(15);
    EXPECT_TRUE(Near(sprite->GetColor(), kWhite));
    Send(button, "OnHover", true);
    StepFrames(15);
    EXPECT_EQ(button->State(), ButtonState::Hover);
    EXPECT_TRUE(Near(sprite->GetColor(), button->hover));
}

TEST_F(GameButtonTest, EachStateShowsItsSpriteAndAnEmptyHoverSpriteKeepsTheNormalOne) {
    GameButton* button = MakeButton();
    StepFrames(1);
    EXPECT_EQ(button->NormalSprite(), "button");
    Send(button, "OnPress", true);
    EXPECT_EQ(sprite->SpriteName(), "button_pressed");
    Send(button, "OnHover", true);
    EXPECT_EQ(sprite->SpriteName(), "button");
    button->disabledSprite = "white";
    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->SpriteName(), "white");
    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->SpriteName(), "button");
    // A new normal sprite while it shows the old one applies at once.
    button->SetNormalSprite("panel");
    EXPECT_EQ(sprite->SpriteName(), "panel");
}

TEST_F(GameButtonTest, DisablingByColliderTweensToGreyAndAButtonThatStartsDisabledIsGreyAtOnce) {
    GameButton* button = MakeButton();
    StepFrames(1);
    EXPECT_TRUE(button->IsEnabled());
    button->SetIsEnabled(false);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(button->State(), ButtonState::Disabled);
    StepFrames(2);
    EXPECT_FALSE(Near(sprite->GetColor(), button->disabledColor));
    StepFrames(13);
    EXPECT_TRUE(Near(sprite->GetColor(), button->disabledColor));
    // Disabled buttons ignore presses and clicks.
    Send(button, "OnPress", true);
    Send(button, "OnClick");
    EXPECT_EQ(button->State(), ButtonState::Disabled);
    EXPECT_TRUE(events.empty());

    GameButton* late = MakeButton(false);
    StepFrames(1);
    EXPECT_EQ(late->State(), ButtonState::Disabled);
    EXPECT_TRUE(Near(sprite->GetColor(), late->disabledColor));
}

TEST_F(GameButtonTest, PressingEnlargesTheSpriteAndSettlesBack) {
    GameButton* button = MakeButton();
    StepFrames(1);
    const float dt = 0.025f;
    Send(button, "OnPress", true);
    StepFrames(2, dt);  // half the forward run: full size already
    EXPECT_NEAR(button->transform().LocalScale().x, 1.1f, 1e-3);
    StepFrames(2, dt);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.1f, 1e-3);
    StepFrames(6, dt);  // the reverse run of 0.1 s is over
    EXPECT_NEAR(button->transform().LocalScale().x, 1.0f, 1e-3);
    auto* tween = button->gameObject().GetComponent<engine::TweenScale>();
    EXPECT_EQ(tween->OnFinishedCount(), 0u);  // the reverse end notifies nobody

    // Pressed again while pressed: no colour change, the sprite and the enlarge replay from
    // the resting scale.
    Send(button, "OnPress", true);
    StepFrames(1, dt);
    const float growing = button->transform().LocalScale().x;
    button->SetState(ButtonState::Pressed, false);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.0f, 1e-3);
    EXPECT_GT(growing, 1.0f);
    EXPECT_EQ(sprite->SpriteName(), "button_pressed");
}

TEST_F(GameButtonTest, ClicksRunTheListInOrderAndTheDispatchSlotIsAlwaysFreedAgain) {
    GameButton* button = MakeButton();
    GameButton* other = MakeButton();
    other->onClick.clear();
    other->onClick.push_back({[this] { events.push_back("other"); }, {}, {}});
    button->onClick.push_back({[this, button, other] {
                                   events.push_back("second");
                                   EXPECT_EQ(GameButton::current, button);
                                   other->OnClick();  // a click during a dispatch is dropped
                               },
                               {},
                               {}});
    StepFrames(1);
    Send(button, "OnClick");
    EXPECT_EQ(events, (std::vector<std::string>{"click", "second"}));
    EXPECT_EQ(GameButton::current, nullptr);

    // A failing delegate does not keep the slot taken.
    other->onClick.push_back({[] { throw std::runtime_error("broken handler"); }, {}, {}});
    EXPECT_THROW(other->OnClick(), std::runtime_error);
    EXPECT_EQ(GameButton::current, nullptr);
    events.clear();
    button->OnClick();
    EXPECT_EQ(events, (std::vector<std::string>{"click", "second"}));
}

TEST_F(GameButtonTest, ClickDelegatesByNameReachTheirTarget) {
    ui::UIUtil::ShowCommonDialog("x", [this] { events.push_back("confirmed"); });
    engine::GameObject* confirm = uiRoot->FindChild("CommonDialog/One/Confirm");
    ASSERT_NE(confirm, nullptr);
    confirm->SendMessage("OnClick");
    EXPECT_EQ(events, std::vector<std::string>{"confirmed"});
    EXPECT_FALSE(ui::UIUtil::Registry().cmnDlgWrapper.IsOpen());
}

TEST_F(GameButtonTest, WithoutATargetThereAreNoStatesButClicksStillWork) {
    GameButton* button = MakeButton(true, false);
    StepFrames(1);
    Send(button, "OnPress", true);
    Send(button, "OnHover", true);
    EXPECT_EQ(button->State(), ButtonState::Normal);
    EXPECT_EQ(sprite->GetColor(), kWhite);
    Send(button, "OnClick");
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

TEST_F(GameButtonTest, ADefaultColourChangeShowsAtOnceInTheCurrentState) {
    GameButton* button = MakeButton();
    StepFrames(1);
    button->SetDefaultColor({0, 1, 0, 1});
    StepFrames(15);
    EXPECT_TRUE(Near(sprite->GetColor(), {0, 1, 0, 1}));
    button->ResetDefaultColor();
    StepFrames(15);
    EXPECT_TRUE(Near(sprite->GetColor(), kWhite));
    // Leaving a pressed state when the button goes inactive snaps back to normal.
    Send(button, "OnPress", true);
    StepFrames(15);
    button->gameObject().SetActive(false);
    EXPECT_EQ(button->State(), ButtonState::Normal);
    EXPECT_TRUE(Near(sprite->GetColor(), kWhite));
}

// A template's button whose target is named by a path, switched on (as a guide switches
// every button on) while its object has never been awake: its colour states still lead
// back to the target's own colour, not to white.
TEST_F(GameButtonTest, AButtonSwitchedOnBeforeItFirstWokeKeepsItsTargetsColour) {
    const engine::Color blue{0.24f, 0.47f, 0.82f, 1};
    engine::GameObject* holder = engine::GameObject::Create("Holder", uiRoot);
    holder->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("Button", holder);
    sprite = object->AddComponent<engine::Sprite>();
    sprite->Set("ui_common", "button");
    sprite->SetColor(blue);
    collider = object->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    GameButton* button = object->AddComponent<GameButton>();
    button->Configure(engine::Json::parse(R"({"tweenTarget": "."})"));
    button->SetIsEnabled(true);
    holder->SetActive(true);
    StepFrames(15);
    EXPECT_TRUE(Near(sprite->GetColor(), blue));
    button->SetIsEnabled(false);
    StepFrames(15);
    EXPECT_TRUE(Near(sprite->GetColor(), button->disabledColor));
    button->SetIsEnabled(true);
    StepFrames(15);
    EXPECT_EQ(button->State(), ButtonState::Normal);
    EXPECT_TRUE(Near(sprite->GetColor(), blue));
}

}  // namespace
}  // namespace ui_test
