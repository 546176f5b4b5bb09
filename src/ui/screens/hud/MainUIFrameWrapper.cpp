/*
 * Fills the HUD's widgets with the company's state, partly when a named request arrives and partly
 * on each Update. Awake binds the template's objects to fields and lists; HandleMessage then maps
 * request names to methods, which read the user, company and controller afresh and write to those
 * widgets. Update drains the acceleration ring and keeps the countdowns and the open advert panel
 * current. Little is remembered between calls: the direction of the fold bar, the tutorial page,
 * the number of advert buttons on show, the ring's fill and whether the airplane animation is
 * running. Opening or closing the advert or power panel is also reported to MainHudFrame through
 * adOfferPanelOpen.
 */
#include "ui/screens/hud/MainUIFrameWrapper.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "core/guides/GuideManager.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyTextKeys.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "scene/AirplaneMovers.h"
#include "scene/AirportSceneManager.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ShopCatalogue.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/MessageSenders.h"
#include "ui/common/items/RedDotBadge.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudWorld.h"
#include "ui/screens/hud/MainHudFrame.h"

namespace hud {

namespace {

using ui::binding::Part;
using ui::binding::SetFill;
using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;

using Member = engine::Ref<engine::GameObject> MainUIFrameWrapper::*;

// The template's widget names and the fields they fill.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using W = MainUIFrameWrapper;
    // Built on the first call and shared afterwards. Each name is paired with a pointer to a
    // member, so a new widget needs its field in the class and a row here; a name that differs
    // from the template's would leave the field without its object.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"btnGroupBelowResBar", &W::btnGroupBelowResBar}, {"btnGroup", &W::btnGroup},
        {"bottomBtnGroup", &W::bottomBtnGroup}, {"topBtnGroup", &W::topBtnGroup}, {"rightGroup", &W::rightGroup},
        {"leftBtnGroup", &W::leftBtnGroup}, {"rightBtnGroup", &W::rightBtnGroup}, {"leftTopBtnGroup", &W::leftTopBtnGroup},
        {"sp_FoodBtn", &W::sp_FoodBtn}, {"sp_ReviewBtn", &W::sp_ReviewBtn}, {"sp_ConstructBtn", &W::sp_ConstructBtn},
        {"sp_StaffBtn", &W::sp_StaffBtn}, {"sp_ReportBtn", &W::sp_ReportBtn}, {"sp_FoodProgress", &W::sp_FoodProgress},
        {"lb_foodProgress", &W::lb_foodProgress}, {"sp_RouteProgress", &W::sp_RouteProgress},
        {"offlineBenifitBtn", &W::offlineBenifitBtn}, {"taskBarGroupGO", &W::taskBarGroupGO},
        {"sp_taskBarBg", &W::sp_taskBarBg}, {"lb_currentTask", &W::lb_currentTask},
        {"vfx_currentTaskDone", &W::vfx_currentTaskDone}, {"rd_Review", &W::rd_Review}, {"rd_Food", &W::rd_Food},
        {"rd_Staff", &W::rd_Staff}, {"rd_Setting", &W::rd_Setting}, {"rd_mail", &W::rd_mail},
        {"rd_commerisalType1", &W::rd_commerisalType1}, {"btn_getMoneyByAdv", &W::btn_getMoneyByAdv},
        {"btn_raisePriceByAdv", &W::btn_raisePriceByAdv}, {"btn_promotionByAdv", &W::btn_promotionByAdv},
        {"hongbaoGroup", &W::hongbaoGroup}, {"tutorialGroup", &W::tutorialGroup},
        {"nextTutorialBtn", &W::nextTutorialBtn}, {"prevTutorialBtn", &W::prevTutorialBtn},
        {"ticketGroup", &W::ticketGroup}, {"ts_ticket", &W::ts_ticket}, {"lb_ticket_name", &W::lb_ticket_name},
        {"lb_ticket_gender", &W::lb_ticket_gender}, {"lb_ticket_city", &W::lb_ticket_city},
        {"lb_ticket_flight", &W::lb_ticket_flight}, {"lb_ticket_gate", &W::lb_ticket_gate},
        {"lb_ticket_seat", &W::lb_ticket_seat}, {"wgt_animation", &W::wgt_animation},
        {"tp_animation", &W::tp_animation}, {"tp_foldBar", &W::tp_foldBar}, {"commersial1IBtn", &W::commersial1IBtn},
        {"sp_commersial1Icon", &W::sp_commersial1Icon}, {"commersial2IBtn", &W::commersial2IBtn},
        {"sp_commersial2Icon", &W::sp_commersial2Icon}, {"discountBtn", &W::discountBtn},
        {"lb_discountTimeLeft", &W::lb_discountTimeLeft}, {"lb_acceleration", &W::lb_acceleration},
        {"sp_accelerationCircle", &W::sp_accelerationCircle}, {"accelerationIndicator", &W::accelerationIndicator},
        {"vfx_acceleration", &W::vfx_acceleration}, {"adv4PowerGroup", &W::adv4PowerGroup},
        {"advShopGroup", &W::advShopGroup}, {"lb_advShopGetMana", &W::lb_advShopGetMana},
        {"sp_advShopGetMana", &W::sp_advShopGetMana}, {"lb_advShopGetSkipTicket", &W::lb_advShopGetSkipTicket},
        {"lb_currentSkipTicketNumber", &W::lb_currentSkipTicketNumber}, {"freeManaRedDot", &W::freeManaRedDot},
    };
    return fields;
}

// The id matters only for the food dot; the other dots pass the default 0. A reference without a
// badge is skipped.
void RefreshDot(const engine::Ref<engine::GameObject>& dot, int32_t foodId = 0) {
    if (auto* badge = Part<ui::RedDotBadge>(dot)) badge->RefreshDot(foodId);
}

// A button's icon: its own sprite while the feature is open, the lock otherwise.
void SetLocked(const engine::Ref<engine::GameObject>& button, const char* icon, bool unlocked) {
    if (auto* sprite = Part<engine::Sprite>(button)) sprite->Set(engine::art::kIconAtlas, unlocked ? icon : engine::art::kLock);
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Prefers the controller's own measure of elapsed time and falls back to the game clock's ticks
// when there is no controller. The division drops part seconds, so 2.9 seconds count as 2. With
// neither source the result is 0, which makes a countdown show its full length.
int32_t SecondsSince(int64_t startTicks) {
    if (const model::CompanyController* controller = world::Controller()) return controller->ElapsedSecondsSince(startTicks);
    const services::GameClock* clock = model::ModelServices::Clock();
    if (!clock) return 0;
    return static_cast<int32_t>((clock->GetNow().Ticks() - startTicks) / engine::DateTime::kTicksPerSecond);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void MainUIFrameWrapper::ConfigureFields(const engine::Json& fields) {
    // Only stores the paths. Awake turns them into objects, so this has to run first, or the
    // localized labels and tutorial pages stay empty.
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    pagePaths_ = ui::ObjectPath::ReadList(fields, "tutorialPages");
}

// The lists filled here are used in parallel: the same index in each moreDiamond list means one
// milestone, and the same index in each lb_shopItem list means one shop row. RefreshTodayAdvMana
// relies on this, so the template has to keep the widgets of each list in the same order.
void MainUIFrameWrapper::Awake() {
    engine::GameObject& self = gameObject();
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(self, labelPaths_);
    tutorialPages = ui::ObjectPath::ResolveAll(self, pagePaths_);
    sp_moreDiamondAdvTimes = FindAll("sp_moreDiamondAdvTimes");
    lb_moreDiamondAdvTimesRequirement = FindAll("lb_moreDiamondAdvTimesRequirement");
    moreDiamondReward = FindAll("moreDiamondReward");
    moreDiamondGot = FindAll("moreDiamondGot");
    tr_moreDiamondRewardReady = FindAll("tr_moreDiamondRewardReady");
    lb_shopItemMsg = FindAll("lb_shopItemMsg");
    lb_shopItemNames = FindAll("lb_shopItemNames");
    lb_shopItemPrices = FindAll("lb_shopItemPrices");
    lb_shopItemCount = FindAll("lb_shopItemCount");
    lb_shopItemCountOwn = FindAll("lb_shopItemCountOwn");
}

bool MainUIFrameWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using W = MainUIFrameWrapper;
    // The table is static and built on the first message. Besides the requests of the frame it
    // lists kStartFlyby, kEndAnimation and kHideAnimation, the names that the airplane steps hand
    // to Invoke for a later call; a step missing here would break that chain.
    static const engine::MessageTable<W> table{
        {std::string(view::kInitialize), &W::Initialize},
        {std::string(view::kInitFoldBar), &W::InitFoldBar},
        {std::string(view::kFoldBar), &W::FoldBar},
        {std::string(view::kRefreshButtons), &W::RefreshButtons},
        {std::string(view::kRefreshCommerisalBtns), &W::RefreshCommerisalBtns},
        {std::string(view::kUpdateTaskBar), &W::UpdateTaskBar},
        {std::string(view::kShowBtns), &W::ShowBtns},
        {std::string(view::kShowOfflineBenifitBtn), &W::ShowOfflineBenifitBtn},
        {std::string(view::kShowGetMoneyByAdvBtn), &W::ShowGetMoneyByAdvBtn},
        {std::string(view::kShowPromotionByAdvBtn), &W::ShowPromotionByAdvBtn},
        {std::string(view::kShowRaisePriceByAdvBtn), &W::ShowRaisePriceByAdvBtn},
        {std::string(view::kShowAdvShopGroup), &W::ShowAdvShopGroup},
        {std::string(view::kHideAdvShopGroup), &W::HideAdvShopGroup},
        {std::string(view::kRefreshTodayAdvMana), &W::RefreshTodayAdvMana},
        {std::string(view::kRefreshFreeManaLine), &W::RefreshFreeManaLine},
        {std::string(view::kCheck2ShowDiscountBtn), &W::Check2ShowDiscountBtn},
        {std::string(view::kPendingCheck2ShowDiscountBtn), &W::PendingCheck2ShowDiscountBtn},
        {std::string(view::kShowHongbao), &W::ShowHongbao},
        {std::string(view::kRefreshReviewRedDot), &W::RefreshReviewRedDot},
        {std::string(view::kRefreshFoodRedDot), &W::RefreshFoodRedDot},
        {std::string(view::kRefreshStaffRedDot), &W::RefreshStaffRedDot},
        {std::string(view::kRefreshSettingRedDot), &W::RefreshSettingRedDot},
        {std::string(view::kRefreshMailRedDots), &W::RefreshMailRedDots},
        {std::string(view::kRefreshCommersialType1RedDots), &W::RefreshCommersialType1RedDots},
        {std::string(view::kOpenTutorial), &W::OpenTutorial},
        {std::string(view::kCloseTutorial), &W::CloseTutorial},
        {std::string(view::kSwitchTutorialPage), &W::SwitchTutorialPage},
        {std::string(view::kShowTicket), &W::ShowTicket},
        {std::string(view::kHideTicket), &W::HideTicket},
        {std::string(view::kShowAirplaneAnimation), &W::ShowAirplaneAnimation},
        {std::string(view::kStartFlyby), &W::StartAirplaneFlyby},
        {std::string(view::kEndAnimation), &W::EndAirplaneAnimation},
        {std::string(view::kHideAnimation), &W::HideAirplaneAnimation},
        {std::string(view::kCheck2ActivateNBG), &W::Check2ActivateNBG},
        {std::string(view::kRefreshAcceleration), &W::RefreshAccleration},
        {std::string(view::kShowAccelerationEffect), &W::ShowAccelerationEffect},
        {std::string(view::kHideAccelerationEffect), &W::HideAccelerationEffect},
        {std::string(view::kShowAd2RecoverAccelerationPower), &W::ShowAd2RecoverAccelerationPower},
        {std::string(view::kHideAd2RecoverAccelerationPower), &W::HideAd2RecoverAccelerationPower},
    };
    if (table.Dispatch(*this, name, arg)) return true;
    // Requests of the HUD root that show nothing of their own in this view.
    static constexpr std::string_view kQuiet[] = {view::kShowTaskBar, view::kRefreshSignInBtn,
                                                  view::kRefreshSignInRewardRedDots, view::kRefresPage3RightBtns,
                                                  view::kShowBoxes, view::kResetTabs, view::kGuideHint,
                                                  view::kShowSaveTimeCardOffer};
    // These names are reported as handled without doing anything, so they never reach the base
    // class as unknown messages. A name that gets a real method belongs in the table instead.
    for (std::string_view quiet : kQuiet)
        if (name == quiet) return true;
    return Behaviour::HandleMessage(name, arg);
}

// ---- initialisation ------------------------------------------------------------------------

void MainUIFrameWrapper::Initialize() {
    // The labels are translated first, then the state is drawn. The refreshes can be repeated
    // freely because they set absolute values, whereas ApplySafeArea moves anchors relative to
    // where they are.
    LocalizeLabels();
    RefreshAccleration();
    UpdateTaskBar();
    RefreshButtons();
    ApplySafeArea();
}

// Each label starts with its localization key as its text, and the lookup replaces that key in
// place. A second pass would look up the translated text as if it were a key.
void MainUIFrameWrapper::LocalizeLabels() {
    // Once per view: the labels hold their keys only until then.
    if (localized_) return;
    localized_ = true;
    for (const auto& ref : lb_localizations)
        if (auto* label = Part<engine::Label>(ref)) label->SetText(Text(label->Text()));
}

// The two cases are independent and a device can meet both. Top and bottom anchors move by the
// same amount, so the widget shifts without changing its height.
void MainUIFrameWrapper::ApplySafeArea() {
    if (ui::UIUtil::IsIOSHomeBar())
        if (auto* bar = Part<engine::Widget>(sp_taskBarBg)) {
            bar->TopAnchor().absolute += kHomeBarShift;
            bar->BottomAnchor().absolute += kHomeBarShift;
        }
    if (ui::UIUtil::IsIOSBangScreen())
        if (auto* group = Part<engine::Widget>(btnGroupBelowResBar)) {
            // Anchors take whole units, so the cast drops the fraction: a modifier of 44.7 shifts
            // the group by 44.
            const int shift = static_cast<int>(ui::UIUtil::SaveAreaModifier());
            group->TopAnchor().absolute -= shift;
            group->BottomAnchor().absolute -= shift;
        }
}

// ---- buttons -------------------------------------------------------------------------------

void MainUIFrameWrapper::RefreshButtons() {
    // User flags decide the four lock icons, the company's routes and level decide the other
    // groups. Without both records nothing is touched and the buttons keep their last look.
    const model::PBViewUser* user = model::ModelServices::User();
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!user || !company) return;
    SetLocked(sp_FoodBtn, engine::art::kFood, user->bFood);
    SetLocked(sp_ReviewBtn, engine::art::kStar, user->bReview);
    SetLocked(sp_StaffBtn, engine::art::kPerson, user->bStaff);
    SetLocked(sp_ConstructBtn, engine::art::kGear, user->bConstruction);
    // The comparison is strict: with exactly kRoutesForReport routes the report button is still
    // hidden, and one more route brings it out. The level test on the next line works the same
    // way.
    Show(sp_ReportBtn, static_cast<int32_t>(company->allRoutes.size()) > ids::kRoutesForReport);
    Show(leftTopBtnGroup, company->currentLevel > ids::kLevelLeftTopGroup);
    const MainHudFrame* frame = MainHudFrame::Instance();
    // The flag lives in the HUD frame, not in the model, so without a frame the button is hidden.
    Show(offlineBenifitBtn, frame && frame->offlineBenefitAvailable);
    RefreshCommerisalBtns();
}

void MainUIFrameWrapper::RefreshCommerisalBtns() {
    if (world::CompanyLevel() < ids::kCommercialFromLevel) {
        Show(commersial1IBtn, false);
        return;
    }
    const model::CompanyController* controller = world::Controller();
    // One routine serves both events. The button follows the event's running state, and the icon
    // is worked out only for a running event.
    auto refresh = [&](int32_t event, int32_t reward, const engine::Ref<engine::GameObject>& button,
                       const engine::Ref<engine::GameObject>& icon) {
        const bool running = MainHudFrame::IsCommercialEventRunning(event);
        Show(button, running);
        if (!running) return;
        const model::CommercialEventInfo* info = controller ? controller->FindTimedEvent(event) : nullptr;
        // The sub type becomes the last part of the sprite's name: sub type 2 appends "2" to the
        // reward's sprite name. An event without details falls back to 0, so an icon with that
        // suffix must exist in the atlas.
        const int32_t subType = info ? info->subType : 0;
        if (auto* sprite = Part<engine::Sprite>(icon))
            sprite->Set(engine::art::kIconAtlas, ui::UIUtil::GetRewardSpriteName(reward, false) + std::to_string(subType));
    };
    refresh(1, ids::kCommercialReward1, commersial1IBtn, sp_commersial1Icon);
    refresh(2, ids::kCommercialReward2, commersial2IBtn, sp_commersial2Icon);
}

void MainUIFrameWrapper::ShowBtns(bool show) { Show(btnGroup, show); }
void MainUIFrameWrapper::ShowOfflineBenifitBtn(bool show) { Show(offlineBenifitBtn, show); }

// This button and the promotion button share two places, and visibleBtns4RewardByAdv counts how
// many of the two are on show. Example: with promotion alone in the first place the count is 1, so
// the money button goes to the second place and the count becomes 2. Hiding the money button
// brings the count back to 1.
void MainUIFrameWrapper::ShowGetMoneyByAdvBtn(bool show) {
    // Read before the button changes. The count moves only on a real change, so showing a shown
    // button or hiding a hidden one does not count twice.
    const bool wasShown = Shown(btn_getMoneyByAdv);
    if (show) {
        // The place is chosen before the count is raised, so 0 here means that neither advert
        // button is on show yet.
        if (engine::GameObject* button = btn_getMoneyByAdv.Get())
            button->transform().SetLocalPosition(visibleBtns4RewardByAdv == 0 ? kFirstAdvertSlot : kSecondAdvertSlot);
        Show(btn_getMoneyByAdv, true);
        if (!wasShown) ++visibleBtns4RewardByAdv;
        return;
    }
    Show(btn_getMoneyByAdv, false);
    if (wasShown) visibleBtns4RewardByAdv = std::max(0, visibleBtns4RewardByAdv - 1);
    // The promotion button moves up into the free first place.
    if (engine::GameObject* promotion = btn_promotionByAdv.Get(); promotion && promotion->ActiveSelf())
        promotion->transform().SetLocalPosition(kFirstAdvertSlot);
}

// Uses the same count and the same two places as ShowGetMoneyByAdvBtn, so a change to the counting
// has to be made in both.
void MainUIFrameWrapper::ShowPromotionByAdvBtn(bool show) {
    const bool wasShown = Shown(btn_promotionByAdv);
    if (show) {
        if (engine::GameObject* button = btn_promotionByAdv.Get())
            button->transform().SetLocalPosition(visibleBtns4RewardByAdv == 0 ? kFirstAdvertSlot : kSecondAdvertSlot);
        Show(btn_promotionByAdv, true);
        // Raised only for a button that was hidden, to match the single decrease when it is hidden
        // again; the limit at 0 there keeps the count from going negative.
        if (!wasShown) ++visibleBtns4RewardByAdv;
        return;
    }
    Show(btn_promotionByAdv, false);
    if (wasShown) visibleBtns4RewardByAdv = std::max(0, visibleBtns4RewardByAdv - 1);
}

void MainUIFrameWrapper::ShowRaisePriceByAdvBtn(bool show) { Show(btn_raisePriceByAdv, show); }

// A toggle: the same request opens the group and closes it again.
void MainUIFrameWrapper::ShowHongbao() { Show(hongbaoGroup, !Shown(hongbaoGroup)); }

// ---- red dots ------------------------------------------------------------------------------

void MainUIFrameWrapper::RefreshReviewRedDot() { RefreshDot(rd_Review); }
// ClearFoodRedDot in MainHudFrame arrives as food id 0, the same value the other dots use by
// default.
void MainUIFrameWrapper::RefreshFoodRedDot(int32_t foodId) { RefreshDot(rd_Food, foodId); }
void MainUIFrameWrapper::RefreshStaffRedDot() { RefreshDot(rd_Staff); }
void MainUIFrameWrapper::RefreshSettingRedDot() { RefreshDot(rd_Setting); }
void MainUIFrameWrapper::RefreshMailRedDots() { RefreshDot(rd_mail); }
void MainUIFrameWrapper::RefreshCommersialType1RedDots() { RefreshDot(rd_commerisalType1); }

// ---- fold bar ------------------------------------------------------------------------------

void MainUIFrameWrapper::FoldBar() {
    // bFoldBarReverse holds the direction of the next move, not of the last one. Starting from
    // false the bar plays forward, the flag turns true and the controller is told it is not
    // expanded; the next call plays in reverse, the flag turns false and the controller is told it
    // is expanded. So true means the bar is folded now.
    auto* tween = Part<engine::TweenPosition>(tp_foldBar);
    if (tween) {
        if (bFoldBarReverse) tween->PlayReverse();
        else tween->PlayForward();
    }
    bFoldBarReverse = !bFoldBarReverse;
    // Reported after the flip, because the negated flag describes the new state only then. The
    // state is passed on even when the bar has no tween.
    if (model::CompanyController* controller = world::Controller()) controller->SetFoldBarExpanded(!bFoldBarReverse);
    // Comes after the play call on purpose of order: InitFoldBar sets the duration to 0 just
    // before, and setting it earlier would overwrite that 0 before the move starts. From here on,
    // later moves take kFoldSeconds.
    if (tween) tween->duration = kFoldSeconds;
}

void MainUIFrameWrapper::InitFoldBar() {
    // Asks for a move of no length for the first placing. FoldBar then does the rest, including
    // flipping the flag and telling the controller, so this is a toggle as well and not a reset to
    // a fixed state.
    if (auto* tween = Part<engine::TweenPosition>(tp_foldBar)) tween->duration = 0;
    FoldBar();
}

// ---- task bar ------------------------------------------------------------------------------

void MainUIFrameWrapper::UpdateTaskBar() {
    // The bar is hidden without a controller, without main tasks, and for a company at level 1
    // even if it has tasks.
    const model::CompanyController* controller = world::Controller();
    if (!controller || controller->currentMainTasks.empty() || world::CompanyLevel() == 1) {
        Show(taskBarGroupGO, false);
        return;
    }
    Show(taskBarGroupGO, true);
    // A local copy is sorted, so the controller's own list keeps its order. Null entries are left
    // out because the comparison dereferences both tasks.
    std::vector<const config::MainTaskConfig*> tasks;
    for (const config::MainTaskConfig* task : controller->currentMainTasks)
        if (task) tasks.push_back(task);
    // The list can hold nothing but null pointers; front() below needs at least one real task.
    if (tasks.empty()) return;
    // Only the first task after sorting is shown. The sort is stable, so of two tasks that compare
    // as equal the one listed earlier by the controller wins, and the text does not jump between
    // them from one refresh to the next.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto* a, const auto* b) {
        return config::MainTaskConfig::CompareForList(*a, *b) < 0;
    });
    const config::MainTaskConfig& first = *tasks.front();
    SetText(lb_currentTask, first.GetDescription());
    Show(vfx_currentTaskDone, controller->IsMainTaskComplete(first));
}

// ---- tutorial pages ------------------------------------------------------------------------

void MainUIFrameWrapper::OpenTutorial() {
    // Each opening starts again at the first page, whichever page was left open before.
    Show(tutorialGroup, true);
    currentTotorialPageIdx = 0;
    ShowTutorialPage();
}

void MainUIFrameWrapper::CloseTutorial() { Show(tutorialGroup, false); }

void MainUIFrameWrapper::SwitchTutorialPage(int32_t delta) {
    // With no pages the size minus one would be -1, and std::clamp must not get an upper bound
    // below its lower one; the max keeps the bound at 0. With three pages last is 2, so a step of
    // +1 from page 2 stays on 2, and -1 from page 0 stays on 0.
    const int32_t last = std::max(0, static_cast<int32_t>(tutorialPages.size()) - 1);
    currentTotorialPageIdx = std::clamp(currentTotorialPageIdx + delta, 0, last);
    ShowTutorialPage();
}

void MainUIFrameWrapper::ShowTutorialPage() {
    const int32_t last = std::max(0, static_cast<int32_t>(tutorialPages.size()) - 1);
    // Both arrows are switched on first, since the page before may have hidden one. Of three
    // pages, the first then shows only the next arrow, the middle one both, and the last only the
    // previous arrow.
    Show(nextTutorialBtn, true);
    Show(prevTutorialBtn, true);
    if (currentTotorialPageIdx == 0) Show(prevTutorialBtn, false);
    else if (currentTotorialPageIdx == last) Show(nextTutorialBtn, false);
    for (size_t i = 0; i < tutorialPages.size(); ++i)
        Show(tutorialPages[i], static_cast<int32_t>(i) == currentTotorialPageIdx);
}

// ---- the boarding ticket -------------------------------------------------------------------

std::string MainUIFrameWrapper::TicketName(const model::PBPassengerInfo& passenger) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // The indexes come from a save file: one outside its table leaves the name out.
    const auto inRange = [](int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
    // Gender 0 takes the male table and any other value the female one. The size checked below has
    // to come from the same table as the name itself, as the two may differ in length.
    const bool male = passenger.gender == 0;
    const size_t givenNames = male ? db.maleNames().size() : db.femaleNames().size();
    // Both indexes have to be valid; a single bad one gives an empty text rather than half a name.
    // With 5 surnames, index 4 is the last that passes.
    if (!inRange(passenger.surNameIdx, db.surnames().size()) || !inRange(passenger.preNameIdx, givenNames)) return {};
    const std::string given = male ? db.GetMaleName(passenger.preNameIdx) : db.GetFemaleName(passenger.preNameIdx);
    // The surname comes first and the given name follows without a space.
    return db.GetSurname(passenger.surNameIdx) + given;
}

// The seat is worked out from the passenger's id and stored nowhere, so the same passenger shows
// the same seat each time. Id 95 gives row 95 % 30 + 1 = 6 and letter index 95 / 30 % 6 = 3, so
// "6D"; id 0 gives "1A". The pattern repeats after 30 * 6 = 180 ids, so id 180 is "1A" again and
// seats are not unique.
std::string MainUIFrameWrapper::SeatText(const model::PBPassengerInfo& passenger) {
    static constexpr std::string_view kLetters = "ABCDEF";
    constexpr uint32_t kRows = 30;
    const uint32_t row = passenger.id % kRows + 1;
    const char letter = kLetters[(passenger.id / kRows) % kLetters.size()];
    return std::to_string(row) + letter;
}

void MainUIFrameWrapper::ShowTicket(const model::PBPassengerInfo* passenger) {
    if (!passenger) return;
    Show(ticketGroup, true);
    if (auto* tween = Part<engine::TweenScale>(ts_ticket)) {
        // Rewound before playing, so that tapping another passenger while a ticket is open plays
        // the whole effect again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    SetText(lb_ticket_name, TicketName(*passenger));
    SetText(lb_ticket_gender, ui::UIUtil::GetGenderString(passenger->gender));
    // The rest of the ticket follows a chain: passenger to flight, flight to route, route to its
    // configuration, and from there to the city. Any link may be absent, and every link after it
    // is then null. The labels are still written, with an empty text, so that nothing of the
    // previous passenger's ticket remains.
    const model::CompanyController* controller = world::Controller();
    const model::PBFlight* flight = controller ? controller->FindFlight(passenger->flightId) : nullptr;
    SetText(lb_ticket_flight, flight ? flight->name : std::string());
    const model::PBRoute* route = flight && controller ? controller->FindRoute(flight->routeType) : nullptr;
    const config::RouteConfig* routeConfig = route ? route->GetRouteConfig() : nullptr;
    const config::CityConfig* city = routeConfig ? config::ConfigDatabase::Shared().GetCity(routeConfig->cityId) : nullptr;
    SetText(lb_ticket_city, city ? city->GetName() : std::string());
    // The gate comes from the route's configuration and does not depend on the city, so it can
    // appear on a ticket whose city is blank.
    SetText(lb_ticket_gate, routeConfig ? std::to_string(routeConfig->gateNumber) : std::string());
    SetText(lb_ticket_seat, SeatText(*passenger));
}

void MainUIFrameWrapper::HideTicket() { Show(ticketGroup, false); }

// ---- the new airplane ----------------------------------------------------------------------

void MainUIFrameWrapper::ShowAirplaneAnimation(int32_t airplaneLevel) {
    // First of four steps: a wait, the fly-by with its banner, the banner's way back, and the
    // hiding. A request that arrives while these run is dropped, not queued.
    if (isPlayingAnimation) return;
    isPlayingAnimation = true;
    // The level is kept in a field because the delayed step is called by name without an argument.
    animationAirplaneLevel = airplaneLevel;
    Invoke(std::string(view::kStartFlyby), kFlybyDelay);
}

void MainUIFrameWrapper::StartAirplaneFlyby() {
    scene::AirportSceneManager* airport = scene::AirportSceneManager::Instance();
    // The plane in the scene is optional: without an airport scene or a fly-by object the banner
    // still appears and the later steps still run.
    if (scene::AirplaneFlyby* flyby = airport ? airport->airplaneBvh.Get() : nullptr) flyby->StartFlyby(animationAirplaneLevel);
    Show(wgt_animation, true);
    if (auto* tween = Part<engine::TweenPosition>(tp_animation)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    Invoke(std::string(view::kEndAnimation), kAnimationShown);
}

void MainUIFrameWrapper::EndAirplaneAnimation() {
    // The banner plays backwards first and is hidden a little later by the next step; hiding it
    // here would cut that movement off.
    if (auto* tween = Part<engine::TweenPosition>(tp_animation)) tween->PlayReverse();
    Invoke(std::string(view::kHideAnimation), kAnimationHide);
}

void MainUIFrameWrapper::HideAirplaneAnimation() {
    Show(wgt_animation, false);
    // The flag is cleared only in this last step. If an earlier step stopped scheduling its
    // successor, the flag would stay set and ShowAirplaneAnimation would ignore all further
    // requests.
    isPlayingAnimation = false;
}

// ---- guides --------------------------------------------------------------------------------

void MainUIFrameWrapper::Check2ActivateNBG() {
    core::GuideManager* guides = world::Guides();
    // Nothing is closed or moved unless a guide really started. The two frames closed below would
    // otherwise remain open over the HUD that the guide belongs to.
    if (!guides || !guides->TryStartGuideForFrame(ui::FrameIdTable::MainHud, openType)) return;
    if (ui::GuiManager* gui = ui::UiServices::Host().Gui()) {
        if (gui->IsFrameOpen(ui::FrameIdTable::RewardClaim)) gui->CloseFrame(ui::FrameIdTable::RewardClaim);
        if (gui->IsFrameOpen(ui::FrameIdTable::StaffShop)) gui->CloseFrame(ui::FrameIdTable::StaffShop);
    }
    // FoldBar can only toggle, so the flag is tested first: true means folded, and the call then
    // unfolds the bar. Without the test an open bar would be folded.
    if (guides->CurrentGuideId() == config::ids::kLevelThreeGuide && bFoldBarReverse) FoldBar();
}

// ---- acceleration --------------------------------------------------------------------------

void MainUIFrameWrapper::RefreshAccleration() {
    const model::PBViewUser* user = model::ModelServices::User();
    // The saved power as a share of the maximum: with a maximum of 36, 18 left gives 0.5. This
    // replaces the value that Update has been draining by estimate, so the ring returns to the
    // real figure at each refresh. Without a user the ring is empty.
    accelerationFill_ = user ? user->accelerationPowerLeft / kMaxPower : 0;
    SetFill(sp_accelerationCircle, accelerationFill_);
}

// The resource bars are not fields of this view, so they are found by their tag and told by
// message. DontRequireReceiver lets a tagged object without a handler for the message pass
// quietly.
void MainUIFrameWrapper::SetResBarsAccelerating(bool on) {
    for (engine::GameObject* bar : engine::GameObject::FindAllWithTag(ui::UIUtil::kResBarTag))
        bar->SendMessage(on ? bar::kShowTimeAccelerationEffect : bar::kHideTimeAccelerationEffect, {},
                         engine::SendOptions::DontRequireReceiver);
}

// HideAccelerationEffect undoes each of these changes one by one, so an effect added here needs
// its counterpart there.
void MainUIFrameWrapper::ShowAccelerationEffect() {
    if (auto* label = Part<engine::Label>(lb_acceleration)) {
        label->SetText(Text(text::kAccelerating));
        label->SetEffect(engine::LabelEffect::Shake);
    }
    Show(accelerationIndicator, true);
    Show(vfx_acceleration, true);
    SetResBarsAccelerating(true);
}

void MainUIFrameWrapper::HideAccelerationEffect() {
    if (auto* label = Part<engine::Label>(lb_acceleration)) {
        label->SetText(Text(text::kAccelerationIdle));
        label->SetEffect(engine::LabelEffect::None);
    }
    Show(accelerationIndicator, false);
    Show(vfx_acceleration, false);
    SetResBarsAccelerating(false);
}

// Shares adOfferPanelOpen with the advert diamond panel: the frame learns that an offer is open,
// not which of the two. Without a frame the panel still opens.
void MainUIFrameWrapper::ShowAd2RecoverAccelerationPower() {
    Show(adv4PowerGroup, true);
    if (MainHudFrame* frame = MainHudFrame::Instance()) frame->adOfferPanelOpen = true;
}

void MainUIFrameWrapper::HideAd2RecoverAccelerationPower() {
    Show(adv4PowerGroup, false);
    if (MainHudFrame* frame = MainHudFrame::Instance()) frame->adOfferPanelOpen = false;
}

// ---- every frame ---------------------------------------------------------------------------

void MainUIFrameWrapper::Update() {
    // Between the power ticks the ring drains at the power's own rate, one unit a second.
    const services::GameClock* clock = model::ModelServices::Clock();
    if (clock && clock->Speed() > services::GameClock::kSpeedNormal) {
        // Changes only the drawn value; the user's saved power is left alone. With a maximum of
        // 36, a frame of 0.5 seconds takes off 0.5 / 36, about 0.014. The limit at 0 holds the
        // ring empty if the estimate runs ahead of the real power.
        accelerationFill_ = std::max(0.0f, accelerationFill_ - engine::Time::deltaTime / kMaxPower);
        SetFill(sp_accelerationCircle, accelerationFill_);
    }
    UpdateAdvertPanel();
    UpdateBtns();
}

// Runs every frame, so the parts called here should stay cheap when there is nothing to show.
void MainUIFrameWrapper::UpdateBtns() {
    UpdateFoodResearch();
    UpdateRouteOpening();
    UpdateDiscountTime();
}

std::string MainUIFrameWrapper::ResearchTimeText(int32_t seconds) {
    // A finished research that is still registered gives a negative remainder; it reads as 0
    // seconds.
    seconds = std::max(0, seconds);
    const int32_t hours = seconds / 3600;
    // The second remainder takes the full hours out: 3725 seconds are 62 minutes, and 62 % 60
    // leaves 2, next to 1 hour and 5 seconds.
    const int32_t minutes = seconds / 60 % 60;
    const int32_t secs = seconds % 60;
    using ui::UIUtil;
    const std::string sep(UIUtil::kTimeSeparator);
    // From 3600 seconds up the text has hours, minutes and seconds. From 60 to 3599 it has minutes
    // and seconds, where the minutes go through Num2Time only above 540. Below 60 the localized
    // seconds format is used. The tests run from long to short, so their order matters.
    if (seconds >= 3600) return std::to_string(hours) + sep + UIUtil::Num2Time(minutes) + sep + UIUtil::Num2Time(secs);
    if (seconds > 9 * 60) return UIUtil::Num2Time(minutes) + sep + UIUtil::Num2Time(secs);
    if (seconds >= 60) return std::to_string(minutes) + sep + UIUtil::Num2Time(secs);
    return services::TextUtil::Format(Text(text::kSecondsFormat), {secs});
}

void MainUIFrameWrapper::UpdateFoodResearch() {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    // An id below 1 means that no dish is being researched; the ring and its text are then cleared
    // on each frame.
    if (!company || company->newFoodId < 1) {
        SetFill(sp_FoodProgress, 0);
        SetText(lb_foodProgress, {});
        return;
    }
    // Nothing counts down in memory: the remainder is worked out from the start tick each time, so
    // it stays right after the HUD has been hidden for a while.
    const int32_t remaining = company->newFoodTotalSeconds - SecondsSince(company->newFoodStartTick);
    SetText(lb_foodProgress, ResearchTimeText(remaining));
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(company->newFoodId);
    // The ring shows the share still left, so it shrinks as research goes on: 50 seconds left of
    // an upgradeTime of 200 fills 0.25. The cast keeps the division fractional, and the test for a
    // positive time prevents a division by zero.
    SetFill(sp_FoodProgress, food && food->upgradeTime > 0 ? static_cast<float>(remaining) / food->upgradeTime : 0);
}

void MainUIFrameWrapper::UpdateRouteOpening() {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company || company->newRouteId <= 0) return;
    // Same reckoning as for the dish, measured against the route's openSeconds: 30 seconds left of
    // 120 fill 0.25. Only a ring is drawn here, without a time text.
    const int32_t remaining = company->newRouteTotalSeconds - SecondsSince(company->newRouteStartTick);
    const config::RouteConfig* route = config::ConfigDatabase::Shared().GetRoute(company->newRouteId);
    SetFill(sp_RouteProgress, route && route->openSeconds > 0 ? static_cast<float>(remaining) / route->openSeconds : 0);
}

// ---- the advert diamond panel --------------------------------------------------------------

void MainUIFrameWrapper::ShowAdvShopGroup() {
    Show(advShopGroup, true);
    // The flag is raised for the frame before the contents are filled. While the panel is shown,
    // UpdateAdvertPanel keeps its diamond line current on every frame.
    if (MainHudFrame* frame = MainHudFrame::Instance()) frame->adOfferPanelOpen = true;
    RefreshFreeManaLine();
    RefreshTodayAdvMana();
}

void MainUIFrameWrapper::HideAdvShopGroup() {
    Show(advShopGroup, false);
    if (MainHudFrame* frame = MainHudFrame::Instance()) frame->adOfferPanelOpen = false;
}

void MainUIFrameWrapper::RefreshFreeManaLine() {
    RefreshDot(freeManaRedDot);
    const model::PBViewUser* user = model::ModelServices::User();
    // An unknown user counts as not having taken the free diamonds. The text and the sprite
    // exclude each other, so exactly one of the two is asked to show.
    const bool taken = user && user->bTodayFreeManaGot;
    Show(lb_advShopGetMana, !taken);
    if (!taken) SetText(lb_advShopGetMana, Text(text::kFreeDiamonds));
    Show(sp_advShopGetMana, taken);
}

void MainUIFrameWrapper::RefreshTodayAdvMana() {
    const model::CompanyController* controller = world::Controller();
    if (!controller) return;
    const model::PBViewUser& user = controller->User();
    for (size_t i = 0; i < std::size(kMilestoneAdverts); ++i) {
        const int32_t threshold = kMilestoneAdverts[i];
        // Gives an empty reference when the template has fewer widgets than there are milestones,
        // instead of reading past the end of the list.
        const auto at = [i](const std::vector<engine::Ref<engine::GameObject>>& list) {
            return i < list.size() ? list[i] : engine::Ref<engine::GameObject>();
        };
        // Hidden for every milestone first; only the claimed branch below shows it again, so a
        // mark from an earlier refresh does not linger.
        Show(at(moreDiamondGot), false);
        // Progress against the goal: 3 adverts watched towards a goal of 5 reads "3/5". The count
        // is not capped, so 7 reads "7/5".
        SetText(at(sp_moreDiamondAdvTimes), std::to_string(user.advTimesToday) + "/" + std::to_string(threshold));
        SetText(at(lb_moreDiamondAdvTimesRequirement),
                services::TextUtil::Format(Text(text::kMilestoneRequirement), {threshold}));
        engine::GameObject* readyObject = at(tr_moreDiamondRewardReady).Get();
        auto* ready = readyObject ? readyObject->GetComponent<engine::Tweener>() : nullptr;
        // There is no flag for each milestone. Whether one was claimed is read from the total of
        // diamonds that milestones gave today: above the limit at the same index means claimed.
        // The two constant arrays therefore have to stay in step.
        const bool claimed = user.manaGotFromAdvTimesToday > kMilestoneClaimedAbove[i];
        // Three states: too few adverts stops the tween, a claimed reward shows its mark and hides
        // the reward, and a reached but unclaimed one replays the tween to draw attention to it.
        if (user.advTimesToday < threshold) {
            if (ready) ready->SetEnabled(false);
        } else if (claimed) {
            Show(at(moreDiamondGot), true);
            if (ready) {
                ready->ResetToBeginning();
                ready->SetEnabled(false);
            }
            // The angles are set to zero directly, so a tween stopped in mid swing does not leave
            // the object tilted.
            if (readyObject) readyObject->transform().SetLocalEulerAngles({0, 0, 0});
            Show(at(moreDiamondReward), false);
        } else {
            ui::binding::Replay(at(tr_moreDiamondRewardReady));
        }
    }
    // Each milestone's reward shows the diamonds it adds to the one before it.
    int32_t before = 0;
    // AdvertMilestoneMana gives running totals, while each widget shows only its own step: totals
    // of 10, 30 and 60 would show as 10, 20 and 30. The milestones have to be in ascending order
    // for this. The loop ends at the shorter of the two lists.
    for (size_t i = 0; i < std::size(kMilestoneAdverts) && i < moreDiamondReward.size(); ++i) {
        const int32_t target = model::CompanyController::AdvertMilestoneMana(kMilestoneAdverts[i]);
        if (auto* reward = Part<ui::RewardCountItem>(moreDiamondReward[i])) reward->Init(kDiamondReward, target - before);
        before = target;
    }
    // The exchange offers show their amounts from the configuration's list.
    const std::vector<config::ShopOffer>& offers = config::ConfigDatabase::Shared().shopOffers();
    if (engine::GameObject* panel = advShopGroup.Get())
        for (ui::CurrencyOfferItem* item : panel->GetComponentsInChildren<ui::CurrencyOfferItem>(true)) {
            // The item's type is a position counted from 1, so type 1 reads offers[0]. Types of 0
            // or less, or beyond the configured offers, keep the text they have.
            if (!item || item->type < 1 || item->type > static_cast<int32_t>(offers.size())) continue;
            const config::ShopOffer& offer = offers[static_cast<size_t>(item->type - 1)];
            ui::binding::SetText(item->lb_mana, std::to_string(offer.price));
            ui::binding::SetText(item->lb_coin, std::to_string(offer.amount));
        }
    // The values fill the format in the order tickets, then price: 3 tickets for 50 diamonds. A
    // translation has to follow that order.
    SetText(lb_advShopGetSkipTicket,
            services::TextUtil::Format(Text(text::kSkipTicketOffer),
                                       {MainHudFrame::kSkipTicketsPerPack, MainHudFrame::kSkipTicketsPrice}));
    SetText(lb_currentSkipTicketNumber, services::TextUtil::Format(Text(text::kTicketsOwned), {user.skipAdTicket}));
    const std::string amountPrefix = Text(text::kItemAmountPrefix);
    const std::string ownedPrefix = Text(text::kItemOwnedPrefix);
    for (size_t i = 0; i < lb_shopItemMsg.size(); ++i) {
        // The row's button identifies its item: the msgData it would send is looked up in the shop
        // catalogue, so the labels match what a tap requests. A row without a button or with an
        // unknown item is left as it is.
        const auto* sender = Part<ui::MessageButton>(lb_shopItemMsg[i]);
        const ui::shop::ShopItem* item = sender ? ui::shop::FindItem(sender->msgData) : nullptr;
        if (!item) continue;
        // Each label list is checked on its own, since a template may have fewer price or count
        // labels than buttons.
        if (i < lb_shopItemPrices.size()) SetText(lb_shopItemPrices[i], std::to_string(item->price));
        if (i < lb_shopItemCount.size()) SetText(lb_shopItemCount[i], amountPrefix + std::to_string(item->amount));
        if (i < lb_shopItemCountOwn.size())
            SetText(lb_shopItemCountOwn[i], ownedPrefix + std::to_string(ui::shop::OwnedCount(*controller, item->id)));
    }
}

void MainUIFrameWrapper::UpdateAdvertPanel() {
    const model::CompanyController* controller = world::Controller();
    // Works on the same label and sprite as RefreshFreeManaLine, and on every frame while the
    // panel is shown, so a change to how that line looks has to consider both places.
    if (controller && Shown(advShopGroup))
        ui::shop::ShowDiamondAdvertLine(*controller, lb_advShopGetMana, sp_advShopGetMana, text::kOutOfChances);
}

// ---- the recruiting offer's button -----------------------------------------------------------

void MainUIFrameWrapper::Check2ShowDiscountBtn() {
    const ui::ShopScreenLinks& links = ui::ShopScreenLinks::Shared();
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    // The offer comes through a hook that may not be set; it is tested before it is called, and an
    // unset hook counts as no offer.
    const bool offer = links.hasAdvertOffer && links.hasAdvertOffer();
    // The button is also hidden while the recruiting screen itself is open. Without a GUI manager
    // that screen counts as closed.
    if (!offer || (gui && gui->IsFrameOpen(ui::FrameIdTable::Recruit))) {
        Show(discountBtn, false);
        return;
    }
    const model::CompanyController* controller = world::Controller();
    // The button appears only after the player has visited the recruiting screen, while the
    // discount is unused, and while the offline benefits button is not on show.
    if (controller && controller->recruitScreenVisited && !controller->User().discountChanceUsed &&
        !Shown(offlineBenifitBtn))
        Show(discountBtn, true);
}

void MainUIFrameWrapper::PendingCheck2ShowDiscountBtn() {
    // The state is read when the delay ends, not when the request comes in. A recruiting screen
    // that is just closing could still count as open now and keep the button hidden.
    RunAfter(kDiscountCheckDelay, [this] { Check2ShowDiscountBtn(); });
}

void MainUIFrameWrapper::UpdateDiscountTime() {
    const ui::ShopScreenLinks& links = ui::ShopScreenLinks::Shared();
    const model::CompanyController* controller = world::Controller();
    // Runs every frame and gives up early unless the button is visible and an offer runs. Both
    // hooks are tested before they are called, as either may be unset.
    if (!controller || !controller->recruitScreenVisited || !Shown(discountBtn) || !links.hasAdvertOffer ||
        !links.hasAdvertOffer() || !links.offerSecondsLeft)
        return;
    const int64_t left = std::max<int64_t>(0, links.offerSecondsLeft());
    // Minutes are rounded down, and seconds take over below one minute: 125 seconds show 2 with
    // the minute word, 60 show 1, and 59 show 59 with the second word.
    SetText(lb_discountTimeLeft, left >= 60 ? std::to_string(left / 60) + Text(text::kMinuteWord)
                                            : std::to_string(left) + Text(text::kSecondWord));
}

}  // namespace hud
