#pragma once
// One tile of a seven-day sign-in board: the day, the reward's icon and amount (for a
// character, its portrait and its name, quality and role), grey while the day is not yet
// reached, its day label shaking while it can be claimed, and the got mark once claimed.
// A tap on a claimable tile posts ClickReward with the 0-based day and marks the tile
// got; taps on a grey or claimed tile do nothing.
//
// Widgets are named in the template ("widgets": field name -> child path).

#include <cstdint>
#include <string_view>

#include "config/SharedRecords.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace ui {

class SignInDayItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "SignInDayItem";
    static constexpr std::string_view kClickMessage = "ClickReward";
    static constexpr std::string_view kDayFormatKey = "signin.day";
    static constexpr std::string_view kCountPrefix = "x";
    static constexpr std::string_view kSeparator = " ";
    static constexpr int32_t kCharacterReward = 19;
    static constexpr engine::Color kNotAvailableColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kClaimableColor{0, 0.33f, 0.56f, 1};

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget sp_avaialble, sp_icon, lb_count, lb_day, sp_got;
    int32_t day = 0;
    bool received = false;
    bool available = false;
    config::RewardItem reward;

    void Init(int32_t dayIndex, bool isReceived, bool isAvailable, const config::RewardItem& shown);
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    void ShowIcon();
};

}  // namespace ui
