#pragma once
// The resource bar at the top of the main screen: the game clock, the company's cash
// and the player's diamonds, the company level, the buy buttons, two income pop-ups and
// the time-acceleration effect. Cash and diamond figures never jump: a change counts
// the shown figure towards the new value at a rate chosen from the size of the change
// and lands exactly on it. Tapping the level opens the company level screen. The bar is
// a widget behaviour found by its tag; the HUD and the company controller call it by
// name (Refresh, RefreshBuyBtn, RrefreshRedDot, ShowIncome, ...).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace hud {

class ResBar : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ResBar";
    static constexpr float kIncomeShownSeconds = 2;
    static constexpr int kNotchExtraHeight = 10;

    // ---- widgets ----
    engine::Ref<engine::GameObject> wGroup, dateTimeLabel, playerCashLabel, playerDiamondLabel;
    engine::Ref<engine::GameObject> sp_buyCoin, collider_buyCoin, sp_buyMana, collider_buyMana;
    engine::Ref<engine::GameObject> sp_bg, lb_lv, lb_VIP, sp_scrollScreenBg;
    engine::Ref<engine::GameObject> getIncomeGroup, tp_getIncome, lb_incomeCount, lb_incomeType;
    engine::Ref<engine::GameObject> getIncomeGroup2, tp_getIncome2, lb_incomeCount2, lb_incomeType2;
    engine::Ref<engine::GameObject> timeAccelerationEffect, freeManaRedDot;

    // ---- state ----
    bool bReturnBtnVisible = false;
    float lastCash = 0;
    float lastDiamond = 0;
    bool bCashChanged = false;
    bool bManaChanged = false;
    int32_t destCash = 0;
    int32_t numberDeltaPerSec = 0;
    int32_t numberDeltaPerSecForMana = 0;
    int32_t destMana = 0;
    bool bValid4Buy = false;

    void RefreshBuyBtn();
    // Starts counting towards the model's cash and diamonds; the level and VIP marks.
    void Refresh();
    void RrefreshRedDot();
    void ClickLevel();
    void ShowIncome(int32_t count, int32_t type);
    void ShowIncome2(int32_t count, int32_t type);
    void PendingHideShowIncome();
    void PendingHideShowIncome2();
    void ShowTimeAccelerationEffect();
    void HideTimeAccelerationEffect();

    // The counting rates per second for a change of `delta` (signed like the change).
    static int32_t CashRate(int32_t delta);
    static int32_t ManaRate(int32_t delta);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "widgets" (field name -> child path), "localizedLabels" (child paths of
    // labels whose text is a text key).
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LayoutBackground();
    void ShowClock();
    void StepCounts(float dt);
    void ShowIncomeOn(const engine::Ref<engine::GameObject>& group, const engine::Ref<engine::GameObject>& tween,
                      const engine::Ref<engine::GameObject>& countLabel, const engine::Ref<engine::GameObject>& typeLabel,
                      int32_t count, int32_t type);

    std::vector<std::string> labelPaths_;
    int32_t shownHour_ = -1, shownMinute_ = -1;
};

}  // namespace hud
