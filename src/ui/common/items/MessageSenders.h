#pragma once
// Small components that turn a touch into a named GUI message, and plain holders that
// other screens fill. They decide nothing themselves: the frame that registered a handler
// for the message acts.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace ui {

// Press and release each post `msgName` with `msgData` and the pressed state as its flag.
class PressMessageSender : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PressMessageSender";

    std::string msgName;
    int32_t msgData = 0;

    void OnPress(bool pressed);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "msgName", "msgData".
    void Configure(const engine::Json& fields) override;
};

// A click posts `clickMsg`; a press posts `holdMsg` and a release `releaseMsg`. While the
// button is held, the optional bar fills over the hold time; a release shows it full only
// when the button was held that long.
class HoldButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HoldButton";
    static constexpr float kHoldSeconds = 1.5f;

    int32_t a = 0;  // kept with the template's fields; not used
    std::string clickMsg;
    std::string holdMsg;
    std::string releaseMsg;
    engine::Ref<engine::Sprite> sp_holdBar;

    void OnPress(bool pressed);
    void OnClick();
    // One frame of holding; the bar and the held time advance only while held with a bar.
    void Advance(float seconds);

    bool Holding() const { return holding_; }
    float HeldSeconds() const { return heldSeconds_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "a", "clickMsg", "holdMsg", "releaseMsg", "sp_holdBar" (a child path).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReportToGuide();

    std::string holdBarPath_;
    bool holding_ = false;
    float heldSeconds_ = 0.0f;
};

// The HUD's button for one coin exchange offer; a click asks the HUD to show offer
// number `type` (counted from 1).
class CurrencyOfferItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "CurrencyOfferItem";
    static constexpr std::string_view kExchangeMessage = "ExchangeOfferMsg";

    engine::Ref<engine::Label> lb_caption, lb_coin, lb_mana;
    engine::Ref<engine::Sprite> sp_icon;
    int32_t type = 0;

    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void ConfigureFields(const engine::Json& fields) override;
    void Awake() override;
};

// A reward icon with its count; a click posts the reward kind under `msgName`.
class RewardCountItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RewardCountItem";

    engine::Ref<engine::Sprite> sp_icon;
    engine::Ref<engine::Label> lb_name, lb_count;
    std::string msgName;

    // Cash and mana show the plain coin and diamond of reward kinds 0 and 1.
    void Init(int32_t rewardKind, int32_t count);
    void OnClick();
    int32_t RewardKind() const { return rewardKind_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void ConfigureFields(const engine::Json& fields) override;
    void Awake() override;

private:
    int32_t rewardKind_ = 0;
};

// The review screen's ticket add-on labels and the widget whose alpha it sets.
class PriceAddonLabels : public TemplateItem {
public:
    static constexpr const char* kTypeName = "PriceAddonLabels";

    engine::Ref<engine::Label> lb_percent, lb_priceAddon;
    engine::Ref<engine::Widget> wdg;

protected:
    void Awake() override;
};

// The value of one symbol on the slot machine's reels.
class ReelSymbolValue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ReelSymbolValue";

    int32_t data = 0;

    // Fields: "data".
    void Configure(const engine::Json& fields) override;
};

// Holds a place in a template; does nothing.
class IdleComponent : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "IdleComponent";
};

}  // namespace ui
