#pragma once
// Tappable scene objects: MoneyPickup pays the company a fixed amount per tap and shows
// it in a popup (taps within a short cool-down count once); MessageClickable sends a
// named UI message with a number. The scene input calls OnTap when a tap ray hits them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace scene {

class MoneyPickup : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MoneyPickup";
    static constexpr float kTapCooldown = 0.05f;
    static constexpr float kPopupHeight = 2.0f;
    static constexpr std::string_view kPopupPrefix = "PickupMoney_";
    static constexpr std::string_view kPickupSound = "sfx_coin";

    int32_t count = 1;

    void OnTap();
    float TapCooldown() const { return tapCooldown_; }
    engine::GameObject* Popup() const { return popup_.Get(); }

    // Fields: "count".
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;

private:
    void ShowGetMoney(int32_t amount);

    float tapCooldown_ = 0;
    engine::Ref<engine::GameObject> popup_;
};

class MessageClickable : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "MessageClickable";
    static constexpr std::string_view kClickSound = "sfx_click";

    std::string msgName;
    int32_t data = 0;

    void OnTap();
    // Fields: "msgName", "data".
    void Configure(const engine::Json& fields) override;
};

}  // namespace scene
