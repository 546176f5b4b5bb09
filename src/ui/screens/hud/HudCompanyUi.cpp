/*
 * Puts the main HUD in front of the company UI that was registered before it and passes the calls
 * on. Attach remembers that UI in inner_ and registers the single instance; Detach puts the old
 * one back. A notice first does its part on the HUD, the resource bars or the linked screens, if
 * it has one, and then goes to Inner(). Questions with an answer of their own combine it with the
 * inner one, so a yes from either side counts. With no inner_ set, a plain ICompanyUi receives the
 * calls.
 */
#include "ui/screens/hud/HudCompanyUi.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/MainHudFrame.h"
#include "ui/screens/hud/ResBar.h"

namespace hud {

namespace {
// There must be exactly one object, since Attach, Detach and Attached recognise it by its address.
// As a function static it lives until the program ends, so the registered pointer does not dangle
// while the game runs.
HudCompanyUi& Instance() {
    static HudCompanyUi ui;
    return ui;
}

// The notices of no one: what the company sees when nothing else is registered.
model::ICompanyUi& NoUi() {
    static model::ICompanyUi none;
    return none;
}

// The HUD object can exist while its frame is closed, so both are tested. Callers get null for a
// closed HUD and skip their refresh.
MainHudFrame* OpenHud() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    MainHudFrame* hud = MainHudFrame::Instance();
    return hud && gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud) ? hud : nullptr;
}

// Several bars may be on screen at once, so all objects with the tag are visited; one that has the
// tag but no ResBar is skipped.
template <typename Show>
void OnEveryResBar(Show show) {
    for (engine::GameObject* object : engine::GameObject::FindAllWithTag(ui::UIUtil::kResBarTag))
        if (auto* bar = object->GetComponent<ResBar>()) show(*bar);
}
}  // namespace

void HudCompanyUi::Attach() {
    HudCompanyUi& self = Instance();
    model::ICompanyUi& current = model::CompanyServices::Ui();
    // A second Attach has to stop here. Otherwise inner_ would point to this object itself, and
    // each forwarded call would call itself without end.
    if (&current == &self) return;
    self.inner_ = &current;
    model::CompanyServices::SetUi(&self);
}

void HudCompanyUi::Detach() {
    HudCompanyUi& self = Instance();
    // The old UI is put back only while this one is still registered, so a UI set by someone else
    // in the meantime is not overwritten. The remembered pointer is dropped in both cases.
    if (&model::CompanyServices::Ui() == &self) model::CompanyServices::SetUi(self.inner_);
    self.inner_ = nullptr;
}

bool HudCompanyUi::Attached() { return &model::CompanyServices::Ui() == &Instance(); }

// Chosen anew at each call, so forwarding follows Attach and Detach at once and callers need no
// null test.
model::ICompanyUi& HudCompanyUi::Inner() const { return inner_ ? *inner_ : NoUi(); }

// ---- the main screen's own ------------------------------------------------------------

void HudCompanyUi::ShowIncome(int32_t amount, int32_t reason) {
    // The bars are found by their tag and not through the HUD, so income shows on them even when
    // the main HUD is closed.
    OnEveryResBar([&](ResBar& bar) { bar.ShowIncome(amount, reason); });
    Inner().ShowIncome(amount, reason);
}

void HudCompanyUi::ShowIncome2(int32_t amount, int32_t reason) {
    OnEveryResBar([&](ResBar& bar) { bar.ShowIncome2(amount, reason); });
    Inner().ShowIncome2(amount, reason);
}

bool HudCompanyUi::IsHudAdvertPanelShown() const {
    const MainHudFrame* hud = MainHudFrame::Instance();
    // The inner UI is asked only when the HUD's own panel is not open.
    return (hud && hud->adOfferPanelOpen) || Inner().IsHudAdvertPanelShown();
}

void HudCompanyUi::RefreshResourceBar() {
    ui::UIUtil::RefreshResbarResource();
    Inner().RefreshResourceBar();
}

void HudCompanyUi::RefreshHudTaskBar() {
    // A closed HUD is left alone, but the inner UI is told regardless. The other HUD refreshes
    // follow the same pattern.
    if (MainHudFrame* hud = OpenHud()) hud->UpdateTaskBar();
    Inner().RefreshHudTaskBar();
}

void HudCompanyUi::RefreshHudButtons() {
    if (MainHudFrame* hud = OpenHud()) hud->RefreshButtons();
    Inner().RefreshHudButtons();
}

void HudCompanyUi::RefreshHudAcceleration() {
    if (MainHudFrame* hud = OpenHud()) hud->RefreshAccleration();
    Inner().RefreshHudAcceleration();
}

void HudCompanyUi::SetOfflineBenefitPending(bool pending) {
    if (MainHudFrame* hud = MainHudFrame::Instance()) {
        // The flag is stored even while the HUD is closed, so the pending benefit is not
        // forgotten; the button is touched only when the frame is open.
        hud->offlineBenefitAvailable = pending;
        if (OpenHud()) hud->ShowOfflineBenifitBtn(pending);
    }
    Inner().SetOfflineBenefitPending(pending);
}

// ---- handed on -------------------------------------------------------------------------

void HudCompanyUi::ShowToast(std::string_view text) { Inner().ShowToast(text); }
void HudCompanyUi::ShowSideMsg(std::string_view text) { Inner().ShowSideMsg(text); }
// Callbacks arrive by value and are moved on, so they are empty or unspecified afterwards and must
// not be used here after the call.
void HudCompanyUi::ShowNpcDialog(std::string_view text, std::function<void()> confirm) { Inner().ShowNpcDialog(text, std::move(confirm)); }
void HudCompanyUi::ShowFireworks(bool on) { Inner().ShowFireworks(on); }
void HudCompanyUi::PlayPendingRewardVfx() { Inner().PlayPendingRewardVfx(); }
void HudCompanyUi::PostGuiMessage(std::string_view name) { Inner().PostGuiMessage(name); }
// An offer is handed over in the same way, by move; the inner UI receives it and decides how to
// present it.
void HudCompanyUi::ShowAdvertForCoins(model::AdvertOffer offer) { Inner().ShowAdvertForCoins(std::move(offer)); }
void HudCompanyUi::ShowAdvertForFatigue(model::AdvertOffer offer) { Inner().ShowAdvertForFatigue(std::move(offer)); }
void HudCompanyUi::ShowAdvertForMana(model::AdvertOffer offer) { Inner().ShowAdvertForMana(std::move(offer)); }
void HudCompanyUi::ShowAdvertForSaveTimeCard(model::AdvertOffer offer) { Inner().ShowAdvertForSaveTimeCard(std::move(offer)); }
void HudCompanyUi::ShowAdvertForPromotion(model::AdvertOffer offer) { Inner().ShowAdvertForPromotion(std::move(offer)); }
void HudCompanyUi::ShowOfflineBenefitsDialog(model::AdvertOffer offer) { Inner().ShowOfflineBenefitsDialog(std::move(offer)); }
bool HudCompanyUi::CanShowOfflineBenefitsDialog() const { return Inner().CanShowOfflineBenefitsDialog(); }
void HudCompanyUi::ShowSpeedUpDialog(int32_t kind, std::function<void()> confirm, std::function<void()> diamonds) { Inner().ShowSpeedUpDialog(kind, std::move(confirm), std::move(diamonds)); }
void HudCompanyUi::CloseSpeedUpDialog() { Inner().CloseSpeedUpDialog(); }
void HudCompanyUi::ShowNewRouteDoneDialog(std::string_view cityName, std::string_view text) { Inner().ShowNewRouteDoneDialog(cityName, text); }
bool HudCompanyUi::CanShowNewRouteDoneDialog() const { return Inner().CanShowNewRouteDoneDialog(); }
void HudCompanyUi::CloseNewRouteDoneDialog() { Inner().CloseNewRouteDoneDialog(); }
void HudCompanyUi::ShowGetRewardVfx(int32_t kind, int32_t amount) { Inner().ShowGetRewardVfx(kind, amount); }
void HudCompanyUi::ShowUnlockNotification(int32_t kind, int32_t count) { Inner().ShowUnlockNotification(kind, count); }
bool HudCompanyUi::IsMainHudOpen() const { return Inner().IsMainHudOpen(); }
// The linked screen is asked first, and the inner UI only if that says no. The kitchen question
// below works alike.
bool HudCompanyUi::IsCityBoardOpen() const { return ui::ScreenLinks::IsCityBoardOpen() || Inner().IsCityBoardOpen(); }
bool HudCompanyUi::IsCityMapOpen() const { return Inner().IsCityMapOpen(); }
bool HudCompanyUi::IsKitchenScreenOpen() const { return ui::ScreenLinks::IsKitchenOpen() || Inner().IsKitchenScreenOpen(); }
bool HudCompanyUi::CanRespondToClicks() const { return Inner().CanRespondToClicks(); }
bool HudCompanyUi::IsTicketEventOpen() const { return Inner().IsTicketEventOpen(); }
bool HudCompanyUi::IsFlipBoardEventOpen() const { return Inner().IsFlipBoardEventOpen(); }
int32_t HudCompanyUi::SelectedTrainingGame() const { return Inner().SelectedTrainingGame(); }
void HudCompanyUi::RefreshRouteList() { Inner().RefreshRouteList(); }
void HudCompanyUi::RefreshCityMapNewRoute() { Inner().RefreshCityMapNewRoute(); }
void HudCompanyUi::RefreshHudRaisePrice() {
    // Goes through RefreshRaisePriceAdvBtn, which tests the company level again, so this notice
    // can hide the button as well as show it.
    if (MainHudFrame* hud = OpenHud()) hud->RefreshRaisePriceAdvBtn();
    Inner().RefreshHudRaisePrice();
}
void HudCompanyUi::RefreshCompanyLevel() { Inner().RefreshCompanyLevel(); }
void HudCompanyUi::RefreshFoodScreen() {
    // The linked kitchen screen is refreshed before the inner UI hears of it. The kitchen lines
    // and the city board notices keep the same order.
    ui::ScreenLinks::RefreshKitchen();
    Inner().RefreshFoodScreen();
}
void HudCompanyUi::RefreshKitchenLines() {
    ui::ScreenLinks::RefreshKitchenLines();
    Inner().RefreshKitchenLines();
}
void HudCompanyUi::RefreshStaffTraining() { Inner().RefreshStaffTraining(); }
void HudCompanyUi::RefreshCityBoardEnergy() {
    ui::ScreenLinks::RefreshCityBoardEnergy();
    Inner().RefreshCityBoardEnergy();
}
void HudCompanyUi::RefreshCityBoard() {
    ui::ScreenLinks::RefreshCityBoard();
    Inner().RefreshCityBoard();
}
void HudCompanyUi::RefreshWorldMapLabels() { Inner().RefreshWorldMapLabels(); }
void HudCompanyUi::RefreshHudAdvertMana() {
    // Only the advert diamond panel's figures for today are redrawn, and only on an open HUD.
    if (MainHudFrame* hud = OpenHud()) hud->RefreshTodayAdvMana();
    Inner().RefreshHudAdvertMana();
}
void HudCompanyUi::RefreshHudPromotion() { Inner().RefreshHudPromotion(); }
void HudCompanyUi::RefreshCityBoardPromotion() {
    ui::ScreenLinks::RefreshCityBoardPromotion();
    Inner().RefreshCityBoardPromotion();
}
void HudCompanyUi::RefreshPriceInfo() { Inner().RefreshPriceInfo(); }
void HudCompanyUi::RefreshAccumulatedTaskReward() { Inner().RefreshAccumulatedTaskReward(); }
void HudCompanyUi::OnRaisePriceEnded() { Inner().OnRaisePriceEnded(); }
void HudCompanyUi::MarkCompanyLevelUp() { Inner().MarkCompanyLevelUp(); }
bool HudCompanyUi::IsCompanyLevelFrameOpen() const { return Inner().IsCompanyLevelFrameOpen(); }
void HudCompanyUi::ResetCompanyLevelPage() { Inner().ResetCompanyLevelPage(); }
void HudCompanyUi::OpenCompanyLevelFrame() { Inner().OpenCompanyLevelFrame(); }

}  // namespace hud
