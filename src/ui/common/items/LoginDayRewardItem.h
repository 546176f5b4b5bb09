#pragma once
// One of the three tiles of the new player's first login days: its day, the claimed
// banner, and on a tap the claim of its reward item through the reward popup. The third
// day's reward is a character whose card the tile can show (ShowEmployeePreview). A day
// counts as received once `loginDayRewardStatus` has reached it; it can be claimed once
// the player has logged in on that many days.
//
// Widgets are named in the template ("widgets": field name -> child path); "day" and
// "rewardItemId" are template fields.

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace ui {

class LoginDayRewardItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "LoginDayRewardItem";
    static constexpr int32_t kCharacterDay = 3;
    static constexpr std::string_view kClaimedKey = "loginday.claimed";
    static constexpr std::string_view kAlreadyClaimedKey = "loginday.already";
    static constexpr std::string_view kNotYetKey = "loginday.notyet";
    static constexpr std::string_view kDayPrefixKey = "loginday.prefix";
    static constexpr std::string_view kDaySuffixKey = "loginday.suffix";
    static constexpr std::string_view kCharmKey = "loginday.charm";
    static constexpr std::string_view kStrengthKey = "loginday.strength";
    static constexpr std::string_view kSalaryKey = "loginday.salary";
    static constexpr std::string_view kButtonKey = "loginday.button";
    static constexpr std::string_view kPreviewMessage = "ShowEmployeePreview";

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget lb_day, lb_itemName, sp_banner, lb_bannerText, previewGroup, lb_roleName, lb_charm, lb_strength,
        lb_salary, lb_btn, skillGrid, lb_skill;
    // The button that shows and hides the character card (optional).
    Widget previewButton;
    int32_t day = 1;
    int32_t rewardItemId = 0;
    bool bReceived = false;
    bool bAvailable = false;

    void Init();
    void OnClick();
    void ShowEmployeePreview();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowBanner();
};

}  // namespace ui
