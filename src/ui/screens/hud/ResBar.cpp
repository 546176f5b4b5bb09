/*
 * Drives the top bar from the model, which it polls each frame as well as when told to by name.
 * Awake binds the widgets and Start copies the current amounts into the shown and target figures,
 * so nothing counts up from zero on opening. After that Refresh sets a target and a rate for each
 * changed amount, and StepCounts moves the shown figure a little each frame until it lands. The
 * buy-button state is worked out separately and also decides whether Refresh touches the red dot.
 * Income pop-ups run beside this on delayed calls by name.
 */
#include "ui/screens/hud/ResBar.h"

#include <cstdlib>

#include "config/BalanceTables.h"
#include "config/FixedIds.h"
#include "core/guides/GuideManager.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/RedDotBadge.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudWorld.h"

namespace hud {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;

using Member = engine::Ref<engine::GameObject> ResBar::*;

// Pairs each widget name with the member it fills, for BindAll in Awake. The list is built on the
// first call and shared by every bar; a new widget member stays unbound until it has a row here.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"wGroup", &ResBar::wGroup}, {"dateTimeLabel", &ResBar::dateTimeLabel},
        {"playerCashLabel", &ResBar::playerCashLabel}, {"playerDiamondLabel", &ResBar::playerDiamondLabel},
        {"sp_buyCoin", &ResBar::sp_buyCoin}, {"collider_buyCoin", &ResBar::collider_buyCoin},
        {"sp_buyMana", &ResBar::sp_buyMana}, {"collider_buyMana", &ResBar::collider_buyMana},
        {"sp_bg", &ResBar::sp_bg}, {"lb_lv", &ResBar::lb_lv}, {"lb_VIP", &ResBar::lb_VIP},
        {"sp_scrollScreenBg", &ResBar::sp_scrollScreenBg}, {"getIncomeGroup", &ResBar::getIncomeGroup},
        {"tp_getIncome", &ResBar::tp_getIncome}, {"lb_incomeCount", &ResBar::lb_incomeCount},
        {"lb_incomeType", &ResBar::lb_incomeType}, {"getIncomeGroup2", &ResBar::getIncomeGroup2},
        {"tp_getIncome2", &ResBar::tp_getIncome2}, {"lb_incomeCount2", &ResBar::lb_incomeCount2},
        {"lb_incomeType2", &ResBar::lb_incomeType2}, {"timeAccelerationEffect", &ResBar::timeAccelerationEffect},
        {"freeManaRedDot", &ResBar::freeManaRedDot},
    };
    return fields;
}

// Sprite and collider switch together so that the look of the button and its response to taps
// agree. A part that is not bound is skipped.
void EnableBuyButton(const engine::Ref<engine::GameObject>& sprite, const engine::Ref<engine::GameObject>& collider, bool on) {
    if (auto* s = Part<engine::Sprite>(sprite)) s->SetEnabled(on);
    if (auto* c = Part<engine::BoxCollider>(collider)) c->SetEnabled(on);
}

// Counts as 0 while there is no live company, so callers need no null check.
int32_t Cash() {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    return company ? company->GetCashInt() : 0;
}

int32_t Diamonds() {
    const model::PBViewUser* user = model::ModelServices::User();
    return user ? user->mana : 0;
}

// Gives the rate the direction of the change. A delta of 0 counts as upward.
int32_t Signed(int32_t rate, int32_t delta) { return delta < 0 ? -rate : rate; }

}  // namespace

// Picks the speed by size so that changes up to 99,999 finish within about two seconds: 250 counts
// at 500 per second and takes half a second, -12,000 counts at -50,000 and takes 0.24 seconds.
// Above that the rate stays at 500,000, so 5,000,000 needs ten seconds.
int32_t ResBar::CashRate(int32_t delta) {
    // Widened first because the magnitude of the lowest int32_t does not fit in an int32_t.
    const int64_t size = std::llabs(static_cast<int64_t>(delta));
    const int32_t rate = size <= 99 ? 50 : size <= 999 ? 500 : size <= 9999 ? 5000 : size <= 99999 ? 50000 : 500000;
    return Signed(rate, delta);
}

// Same steps as CashRate but capped at 5000 per second, so a change of 20,000 diamonds takes four
// seconds.
int32_t ResBar::ManaRate(int32_t delta) {
    const int64_t size = std::llabs(static_cast<int64_t>(delta));
    return Signed(size <= 99 ? 50 : size <= 999 ? 500 : 5000, delta);
}

// ---- set-up ------------------------------------------------------------------------------

void ResBar::ConfigureFields(const engine::Json& fields) {
    // Keeps just the paths; Start resolves them.
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void ResBar::Awake() {
    BindAll(*this, WidgetFields());
}

// Names missing from the table go on to the base class. ShowIncome and ShowIncome2 take two
// numbers and have no row here, while the two hide methods do, under the same names that are
// passed to Invoke.
bool ResBar::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ResBar> table{
        {std::string(bar::kRefreshBuyBtn), &ResBar::RefreshBuyBtn},
        {std::string(bar::kRefresh), &ResBar::Refresh},
        {std::string(bar::kRrefreshRedDot), &ResBar::RrefreshRedDot},
        {std::string(bar::kClickLevel), &ResBar::ClickLevel},
        {std::string(bar::kShowTimeAccelerationEffect), &ResBar::ShowTimeAccelerationEffect},
        {std::string(bar::kHideTimeAccelerationEffect), &ResBar::HideTimeAccelerationEffect},
        {std::string(bar::kPendingHideShowIncome), &ResBar::PendingHideShowIncome},
        {std::string(bar::kPendingHideShowIncome2), &ResBar::PendingHideShowIncome2},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Each listed label holds a text key that is replaced by its translation, so this must run once
// per label: a second pass would look up the translated text as a key. Paths that do not resolve
// are skipped.
void ResBar::Start() {
    for (const std::string& path : labelPaths_)
        if (engine::GameObject* object = ui::ObjectPath::Resolve(gameObject(), path))
            if (auto* label = object->GetComponent<engine::Label>())
                label->SetText(services::Localization::Shared().GetText(label->Text()));
    // Shown and target figures start equal to the model, so the Refresh below finds no change to
    // count.
    lastCash = static_cast<float>(Cash());
    lastDiamond = static_cast<float>(Diamonds());
    destCash = Cash();
    destMana = Diamonds();
    SetText(playerCashLabel, ui::UIUtil::GetCashString(Cash()));
    SetText(playerDiamondLabel, std::to_string(Diamonds()));
    // Must come before Refresh, which reads bValid4Buy to decide on the red dot.
    RefreshBuyBtn();
    Refresh();
    LayoutBackground();
}

void ResBar::LayoutBackground() {
    auto* bg = Part<engine::Widget>(sp_bg);
    if (!bg) return;
    // The parent widget's width is preferred; with no parent, or one without a widget, the UI root
    // is used. If neither gives a positive width, the widths stay as they were.
    int width = 0;
    engine::GameObject* parent = gameObject().Parent();
    if (auto* parentWidget = parent ? parent->GetComponent<engine::Widget>() : nullptr) width = parentWidget->Width();
    else if (engine::UiRoot* root = engine::UiRoot::First()) width = static_cast<int>(root->Width());
    if (width > 0) bg->SetWidth(width);
    // Adds to the current height, so running this method again would make the bar taller each
    // time.
    if (ui::UIUtil::IsIOSBangScreen())
        bg->SetHeight(bg->Height() + static_cast<int>(ui::UIUtil::SaveAreaModifier()) + kNotchExtraHeight);
    if (auto* strip = Part<engine::Widget>(sp_scrollScreenBg)) {
        if (width > 0) strip->SetWidth(width);
        // Uses the height after the notch adjustment. The strip's origin drops by half of it, so a
        // background 80 high puts the strip at y = -40.
        strip->transform().SetLocalPosition({0, -bg->Height() * 0.5f, 0});
    }
}

// ---- buy buttons and red dot ---------------------------------------------------------------

void ResBar::RefreshBuyBtn() {
    // Buying needs the main HUD open, no guide running, and neither the activity nor the shop
    // frame open. With guides enabled, the shop guide must be finished too. Without a GuiManager
    // the answer is false.
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    bool valid = gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud);
    if (world::IsGuiding() || (gui && (gui->IsFrameOpen(ui::FrameIdTable::Activity) ||
                                       gui->IsFrameOpen(ui::FrameIdTable::ItemShop))))
        valid = false;
    if (world::GuidesEnabled()) valid = valid && world::IsGuideDone(config::ids::kShopGuide);
    // Kept for Refresh, which leaves the red dot alone while buying is closed.
    bValid4Buy = valid;
    EnableBuyButton(sp_buyCoin, collider_buyCoin, valid);
    EnableBuyButton(sp_buyMana, collider_buyMana, valid);
}

void ResBar::RrefreshRedDot() {
    if (auto* badge = Part<ui::RedDotBadge>(freeManaRedDot)) badge->RefreshDot(0);
}

void ResBar::ClickLevel() {
    const bool tutorial = world::GuidesEnabled();
    // With guides enabled, a level 1 company can open the screen only while a guide is running.
    if (tutorial && world::CompanyLevel() == 1 && !world::IsGuiding()) return;
    if (core::GuideManager* guides = world::Guides()) guides->ReportGuideClick(bar::kLevelButtonName);
    if (ui::GuiManager* gui = ui::UiServices::Host().Gui()) gui->OpenFrame(ui::FrameIdTable::CompanyLevel);
}

// ---- counting ------------------------------------------------------------------------------

void ResBar::Refresh() {
    // Both sides are compared as float because lastCash is one. Above 16,777,216 a float cannot
    // hold every whole number, so an exact integer comparison could see a change that never ends.
    const int32_t cash = Cash();
    if (static_cast<float>(cash) != lastCash) {
        bCashChanged = true;
        destCash = cash;
        // The rate comes from the gap to the figure now on show, so a change in mid-count re-aims
        // from there. Showing 1000 with 1250 in the model gives a gap of 250 and a rate of 500.
        numberDeltaPerSec = CashRate(static_cast<int32_t>(static_cast<float>(cash) - lastCash));
    }
    const int32_t mana = Diamonds();
    if (static_cast<float>(mana) != lastDiamond) {
        destMana = mana;
        bManaChanged = true;
        numberDeltaPerSecForMana = ManaRate(static_cast<int32_t>(static_cast<float>(mana) - lastDiamond));
    }
    SetText(lb_lv, std::to_string(world::CompanyLevel()));
    if (bValid4Buy) RrefreshRedDot();
}

// While a count runs, the model is compared with the target and not with the shown figure, which
// differs until it lands. Otherwise Refresh would run every frame and slow the count as the gap
// shrank, from 500 per second to 50 once 99 were left.
void ResBar::Update() {
    ShowClock();
    // A change the company did not announce starts the count as a Refresh would.
    const bool cashMoved = bCashChanged ? Cash() != destCash : static_cast<float>(Cash()) != lastCash;
    const bool manaMoved = bManaChanged ? Diamonds() != destMana : static_cast<float>(Diamonds()) != lastDiamond;
    if (cashMoved || manaMoved) Refresh();
    // Runs after Refresh so that a new change starts moving in the same frame.
    StepCounts(engine::Time::deltaTime);
}

// Rewrites the label only when the hour or minute changes. The stored values start at -1, so the
// first call always draws, even at midnight or without a clock, when both count as 0.
void ResBar::ShowClock() {
    const services::GameClock* clock = model::ModelServices::Clock();
    const int32_t hour = clock ? clock->Hour() : 0;
    const int32_t minute = clock ? clock->Minute() : 0;
    if (hour == shownHour_ && minute == shownMinute_) return;
    shownHour_ = hour;
    shownMinute_ = minute;
    SetText(dateTimeLabel, ui::UIUtil::Num2Time(hour) + std::string(ui::UIUtil::kTimeSeparator) + ui::UIUtil::Num2Time(minute));
}

// Each amount moves by rate times dt and is set to its target once it reaches or passes it; the
// sign of the rate tells which side counts as passed. From 1000 to 1250 at 500 per second, a frame
// of 0.02 seconds adds 10, so it lands after about 25 frames.
void ResBar::StepCounts(float dt) {
    if (bCashChanged) {
        lastCash += dt * static_cast<float>(numberDeltaPerSec);
        const float dest = static_cast<float>(destCash);
        if ((numberDeltaPerSec < 1 && lastCash <= dest) || (numberDeltaPerSec >= 1 && lastCash >= dest)) {
            lastCash = dest;
            bCashChanged = false;
        }
        // Written after the landing check, so the last text shows the target and not an overshoot.
        SetText(playerCashLabel, ui::UIUtil::GetCashString(static_cast<int32_t>(lastCash)));
    }
    if (bManaChanged) {
        lastDiamond += dt * static_cast<float>(numberDeltaPerSecForMana);
        const float dest = static_cast<float>(destMana);
        if ((numberDeltaPerSecForMana < 1 && lastDiamond <= dest) || (numberDeltaPerSecForMana >= 1 && lastDiamond >= dest)) {
            lastDiamond = dest;
            bManaChanged = false;
        }
        SetText(playerDiamondLabel, std::to_string(static_cast<int32_t>(lastDiamond)));
    }
}

// ---- income pop-ups and the acceleration effect ---------------------------------------------

void ResBar::ShowIncomeOn(const engine::Ref<engine::GameObject>& group, const engine::Ref<engine::GameObject>& tween,
                          const engine::Ref<engine::GameObject>& countLabel, const engine::Ref<engine::GameObject>& typeLabel,
                          int32_t count, int32_t type) {
    Show(group, true);
    SetText(countLabel, std::string(text::kPlusMark) + std::to_string(count));
    const bool coins = type == config::CoinIncomeReason::HourlyRouteIncome;
    SetText(typeLabel, services::Localization::Shared().GetText(coins ? text::kIncomeCoins : text::kIncomeOther));
    if (auto* t = Part<engine::TweenPosition>(tween)) {
        // Rewinds first so that an income arriving while the pop-up is still moving plays the
        // whole motion again.
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void ResBar::ShowIncome(int32_t count, int32_t type) {
    ShowIncomeOn(getIncomeGroup, tp_getIncome, lb_incomeCount, lb_incomeType, count, type);
    // Drops the hide left from an earlier income. Without this, a second one shown 1.5 seconds
    // after the first would vanish after half a second.
    CancelInvoke(bar::kPendingHideShowIncome);
    Invoke(std::string(bar::kPendingHideShowIncome), kIncomeShownSeconds);
}

// Has its own widgets and its own delayed hide, so both pop-ups can be up together without cutting
// each other short.
void ResBar::ShowIncome2(int32_t count, int32_t type) {
    ShowIncomeOn(getIncomeGroup2, tp_getIncome2, lb_incomeCount2, lb_incomeType2, count, type);
    CancelInvoke(bar::kPendingHideShowIncome2);
    Invoke(std::string(bar::kPendingHideShowIncome2), kIncomeShownSeconds);
}

void ResBar::PendingHideShowIncome() { Show(getIncomeGroup, false); }
void ResBar::PendingHideShowIncome2() { Show(getIncomeGroup2, false); }
void ResBar::ShowTimeAccelerationEffect() { Show(timeAccelerationEffect, true); }
void ResBar::HideTimeAccelerationEffect() { Show(timeAccelerationEffect, false); }

}  // namespace hud
