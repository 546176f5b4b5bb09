#pragma once
// The view of the main HUD: the buttons of every screen with their locked looks and red
// dots, the side bar that folds, the task bar, the event buttons, the tutorial pages,
// the passenger's boarding ticket, the new-airplane fly-by, the research and route
// opening rings, and the acceleration ring with its effect and the power refill panel.
// It receives the frame's requests by name and reads the player's records directly.
//
// Its widgets are named in the template ("widgets": field name -> child path; the
// lists "localizedLabels" and "tutorialPages").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}
namespace model {
struct PBPassengerInfo;
}

namespace hud {

class MainUIFrameWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "MainUIFrameWrapper";
    static constexpr float kFoldSeconds = 0.2f;
    static constexpr float kFlybyDelay = 1.5f;
    static constexpr float kAnimationShown = 3.8f;
    static constexpr float kAnimationHide = 0.3f;
    static constexpr int kHomeBarShift = 20;
    static constexpr engine::Vec3 kFirstAdvertSlot{0, -50, 0};
    static constexpr engine::Vec3 kSecondAdvertSlot{0, -135, 0};
    static constexpr float kMaxPower = 36;

    // ---- widgets (objects; their widget components are read where used) ----
    engine::Ref<engine::GameObject> btnGroupBelowResBar, btnGroup, bottomBtnGroup, topBtnGroup, rightGroup,
        leftBtnGroup, rightBtnGroup, leftTopBtnGroup;
    engine::Ref<engine::GameObject> sp_FoodBtn, sp_ReviewBtn, sp_ConstructBtn, sp_StaffBtn, sp_ReportBtn;
    engine::Ref<engine::GameObject> sp_FoodProgress, lb_foodProgress, sp_RouteProgress;
    engine::Ref<engine::GameObject> offlineBenifitBtn;
    engine::Ref<engine::GameObject> taskBarGroupGO, sp_taskBarBg, lb_currentTask, vfx_currentTaskDone;
    engine::Ref<engine::GameObject> rd_Review, rd_Food, rd_Staff, rd_Setting, rd_mail, rd_commerisalType1;
    engine::Ref<engine::GameObject> btn_getMoneyByAdv, btn_raisePriceByAdv, btn_promotionByAdv, hongbaoGroup;
    engine::Ref<engine::GameObject> tutorialGroup, nextTutorialBtn, prevTutorialBtn;
    std::vector<engine::Ref<engine::GameObject>> tutorialPages;
    engine::Ref<engine::GameObject> ticketGroup, ts_ticket, lb_ticket_name, lb_ticket_gender, lb_ticket_city,
        lb_ticket_flight, lb_ticket_gate, lb_ticket_seat;
    engine::Ref<engine::GameObject> wgt_animation, tp_animation, tp_foldBar;
    engine::Ref<engine::GameObject> commersial1IBtn, sp_commersial1Icon, commersial2IBtn, sp_commersial2Icon;
    engine::Ref<engine::GameObject> discountBtn, lb_discountTimeLeft;
    engine::Ref<engine::GameObject> lb_acceleration, sp_accelerationCircle, accelerationIndicator, vfx_acceleration,
        adv4PowerGroup;
    // The advert diamond panel: the free-diamond line, the skip tickets, the milestones
    // of adverts watched (one entry each) and the items for diamonds (one entry each).
    engine::Ref<engine::GameObject> advShopGroup, lb_advShopGetMana, sp_advShopGetMana, lb_advShopGetSkipTicket,
        lb_currentSkipTicketNumber, freeManaRedDot;
    std::vector<engine::Ref<engine::GameObject>> sp_moreDiamondAdvTimes, lb_moreDiamondAdvTimesRequirement,
        moreDiamondReward, moreDiamondGot, tr_moreDiamondRewardReady;
    std::vector<engine::Ref<engine::GameObject>> lb_shopItemMsg, lb_shopItemNames, lb_shopItemPrices, lb_shopItemCount,
        lb_shopItemCountOwn;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;

    // ---- state ----
    int32_t openType = 0;
    int32_t visibleBtns4RewardByAdv = 0;
    int32_t currentTotorialPageIdx = 0;
    bool isPlayingAnimation = false;
    int32_t animationAirplaneLevel = 0;
    bool bFoldBarReverse = false;

    // ---- requests of the frame ----
    void Initialize();
    void InitFoldBar();
    void FoldBar();
    void RefreshButtons();
    void RefreshCommerisalBtns();
    void UpdateTaskBar();
    void ShowBtns(bool show);
    void ShowOfflineBenifitBtn(bool show);
    void ShowGetMoneyByAdvBtn(bool show);
    void ShowPromotionByAdvBtn(bool show);
    void ShowRaisePriceByAdvBtn(bool show);
    void ShowHongbao();
    void RefreshReviewRedDot();
    void RefreshFoodRedDot(int32_t foodId);
    void RefreshStaffRedDot();
    void RefreshSettingRedDot();
    void RefreshMailRedDots();
    void RefreshCommersialType1RedDots();
    void OpenTutorial();
    void CloseTutorial();
    void SwitchTutorialPage(int32_t delta);
    void ShowTicket(const model::PBPassengerInfo* passenger);
    void HideTicket();
    void ShowAirplaneAnimation(int32_t airplaneLevel);
    // The animation's delayed steps: the scene's fly-by starts and the widget comes in,
    // the widget goes out, the widget is hidden and another animation may play.
    void StartAirplaneFlyby();
    void EndAirplaneAnimation();
    void HideAirplaneAnimation();
    void Check2ActivateNBG();
    // ---- acceleration ----
    void RefreshAccleration();
    void ShowAccelerationEffect();
    void HideAccelerationEffect();
    void ShowAd2RecoverAccelerationPower();
    void HideAd2RecoverAccelerationPower();
    // ---- advert diamond panel and recruiting offer ----
    void ShowAdvShopGroup();
    void HideAdvShopGroup();
    void RefreshFreeManaLine();
    void RefreshTodayAdvMana();
    void Check2ShowDiscountBtn();
    void PendingCheck2ShowDiscountBtn();

    // The adverts of the three milestones, and the diamonds received above which each
    // counts as claimed.
    static constexpr int32_t kMilestoneAdverts[3] = {3, 6, 10};
    static constexpr int32_t kMilestoneClaimedAbove[3] = {4, 14, 24};
    static constexpr float kDiscountCheckDelay = 0.1f;
    // The reward kind of diamonds on a reward icon.
    static constexpr int32_t kDiamondReward = 2;

    // The ring's fill: the power over its maximum, lowered each frame while time runs fast.
    float AccelerationFill() const { return accelerationFill_; }

    // The research time left, by its four formats (an hour or more, more than nine
    // minutes, one to nine minutes, under a minute).
    static std::string ResearchTimeText(int32_t seconds);
    // The passenger's name on the ticket: surname and given name by the saved indexes;
    // empty when either index is outside its table.
    static std::string TicketName(const model::PBPassengerInfo& passenger);
    // The seat printed on the ticket.
    static std::string SeatText(const model::PBPassengerInfo& passenger);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea();
    void LocalizeLabels();
    void ShowTutorialPage();
    void SetResBarsAccelerating(bool on);
    void UpdateBtns();
    void UpdateFoodResearch();
    void UpdateRouteOpening();
    void UpdateAdvertPanel();
    void UpdateDiscountTime();

    std::vector<std::string> labelPaths_, pagePaths_;
    bool localized_ = false;
    float accelerationFill_ = 1;
};

}  // namespace hud
