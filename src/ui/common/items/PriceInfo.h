#pragma once
// The price widget: a number with a coin or mana icon just left of it, coloured red
// while the player cannot pay when asked to check. The widget set last is remembered,
// so that code which changes coins or mana can refresh its colour.

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class PriceInfo : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PriceInfo";
    static constexpr int32_t kCoins = 0;
    static constexpr int32_t kMana = 1;
    static constexpr engine::Color kUnaffordableColor = engine::Color::Red();

    engine::Ref<engine::Sprite> sp_icon;
    engine::Ref<engine::Label> lb_count;
    std::string text;
    float labelY = 0;
    float labelX = 0;
    int32_t currencyKind = kCoins;
    int32_t amount = 0;
    bool checkAffordable = false;
    engine::Color normalColor;
    bool normalColorSaved = false;

    // The widget on which SetPrice ran last; empty when it is gone.
    static engine::Ref<PriceInfo> currentPriceInfo;

    void SetPrice(int32_t amount, int32_t currencyKind, bool checkAffordable);
    // Recolours by affordability; whether the player can pay (true when not checking).
    bool RefreshAffordable();
    // Hides the icon and the number.
    void HidePrice();
    // Moves the icon left of the number by the text's length.
    void LayoutIcon();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Resolve();
    void Recolor(engine::Color color);
    bool resolved_ = false;
    std::string iconPath_, countPath_;
};

}  // namespace ui
