// The main HUD's advert and diamond offers: the advert buttons (coins, staff fatigue,
// ticket price raise), the advert diamond panel with its free diamonds, milestones of
// adverts watched, items, skip tickets and coin exchanges, and the recruiting offer's
// button.

#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ShopCatalogue.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudWorld.h"
#include "ui/screens/hud/MainHudFrame.h"

namespace hud {

namespace {

using services::TextUtil;
using ui::FrameIdTable;
using ui::NumberOf;

constexpr int32_t kCoinVfx = 1;
constexpr std::string_view kOfferOutsideListLog = "Main HUD: exchange offer {0} is not in the list of {1}; ignored";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
void Save() { model::ModelServices::Saves().SaveUser(); }

}  // namespace

// ---- the advert buttons ------------------------------------------------------------------

void MainHudFrame::RefreshAdvertButtons() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    const model::PBViewUser& user = controller->User();
    // The roll comes last, so chance is tried only when the level and the day's remaining adverts
    // allow the button. When it succeeds, the advert's readiness decides between showing and
    // hiding. When any condition fails, no message is sent and the button stays as it was.
    if (controller->GetCompanyLevel() >= kAdvertButtonsFromLevel && user.timesLeftForAdv2Money > 0 &&
        TextUtil::RollPercent(kMoneyAdvertPercent))
        ToView(view::kShowGetMoneyByAdvBtn, controller->IsAdvertReady(model::companykeys::kCoinAdvertPlacement));
    // The diamond advert depends on neither the company level nor the roll, only on adverts left
    // and one being ready.
    if (user.timesLeftForAdv2Mana > 0 && controller->IsAdvertReady(model::companykeys::kDiamondAdvertPlacement))
        ui::UIUtil::RrefreshResbarRedDot();
    ShowRecoverFatigueAdvBtn();
    RefreshRaisePriceAdvBtn();
}

// The view is told in both cases, so a company below the level gets the button hidden instead of
// left alone. The level itself already qualifies.
void MainHudFrame::RefreshRaisePriceAdvBtn() { ToView(view::kShowRaisePriceByAdvBtn, world::CompanyLevel() >= kAdvertButtonsFromLevel); }

void MainHudFrame::ShowRecoverFatigueAdvBtn() {
    const model::CompanyController* controller = world::Controller();
    if (!controller || controller->GetCompanyLevel() < kAdvertButtonsFromLevel) return;
    // This method only ever shows the button; when nobody is tired it sends nothing, and hiding is
    // left to HidePromotionByAdvBtn. The staff are asked about only while adverts remain for
    // today.
    if (controller->User().timesLeftForAdv2RecoverFatigue > 0 && controller->AnyEmployeeTired())
        ToView(view::kShowPromotionByAdvBtn, true);
}

void MainHudFrame::HidePromotionByAdvBtn() { ToView(view::kShowPromotionByAdvBtn, false); }

void MainHudFrame::OnMoneyAdvertWatched() {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller()) controller->UseMoneyAdvert();
    // The button goes after a watched advert, and RefreshAdvertButtons has to win a new roll to
    // bring it back.
    ToView(view::kShowGetMoneyByAdvBtn, false);
}

void MainHudFrame::CoinAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller()) controller->OfferAdvertForCoins();
}

void MainHudFrame::RaisePriceByAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // This only asks the player. Nothing starts until the dialog's confirm calls
    // ConfirmRaisePriceAdv, and the other callback does nothing.
    ui::UIUtil::ShowAdv2RaisePriceDialog({}, Text(text::kRaisePriceAdvert), Text(text::kRaisePriceConfirm), {},
                                         [this] { ConfirmRaisePriceAdv(); }, [] {});
}

void MainHudFrame::ConfirmRaisePriceAdv() {
    const model::CompanyController* controller = world::Controller();
    // The conditions are tested at the confirm and not when the dialog opens, since the state may
    // change while it stands open. A raise that is already running ends this silently, while a
    // used-up day gets a toast.
    if (!controller || controller->IsRaisePriceRunning()) return;
    if (controller->User().timesLeftForAdv2RaisePrice < 1) {
        ui::UIUtil::ShowToast(Text(text::kNoRaisePriceToday));
        return;
    }
    // Only the advert is requested here; this method neither lowers the day's count nor starts the
    // raise.
    model::CompanyServices::Game().ShowRewardedAd(net::AdPlacements::kRaisePrice);
}

void MainHudFrame::RecoverFatigueByAdvMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller()) controller->OfferAdvertForFatigue();
    // Hidden as soon as the offer is made, without waiting for its outcome.
    // ShowRecoverFatigueAdvBtn can show it again while someone is tired and adverts remain.
    HidePromotionByAdvBtn();
}

void MainHudFrame::ShowAdv2SaveTimeCardDlg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller()) controller->ShowAdv2SaveTimeCardDlg();
    ToView(view::kShowSaveTimeCardOffer);
}

// ---- the advert diamond panel ------------------------------------------------------------

void MainHudFrame::ShowAdvShopMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Loading starts when the panel opens, which gives the advert time to arrive before
    // Try2GetFreeDiamondMsg asks for the same placement.
    net::AdManager::Instance().PreloadAd(net::AdPlacements::kDiamonds);
    ToView(view::kShowAdvShopGroup);
}
// Unlike the requests around it, closing does not depend on isActive, so the panel can be hidden
// while the HUD is inactive.
void MainHudFrame::CloseAdv4DiamondMsg(const ui::GuiMessage&) { ToView(view::kHideAdvShopGroup); }
void MainHudFrame::RefreshTodayAdvMana() { ToView(view::kRefreshTodayAdvMana); }

void MainHudFrame::ClaimFreeManaMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // The day's free diamonds, else the diamond advert (its reward refreshes the panel).
    controller->ClaimFreeMana();
    ToView(view::kRefreshFreeManaLine);
}

void MainHudFrame::Try2GetFreeDiamondMsg(const ui::GuiMessage&) {
    if (!isActive) return;
#ifdef AIRPORT_DEV_TOOLS
    // Development builds grant the advert's diamonds without the advert.
    if (model::CompanyController* controller = world::Controller()) {
        controller->AddDataChanged([this] { RefreshTodayAdvMana(); });
        controller->GrantDiamonds(config::BalanceTables::FreeDiamonds, config::DiamondChangeReason::FreeClaim);
    }
#else
    // The diamonds are not granted here; this branch only asks for the advert.
    model::CompanyServices::Game().ShowRewardedAd(net::AdPlacements::kDiamonds);
#endif
}

void MainHudFrame::ClaimAdvMilestoneMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The controller refreshes the panel through the HUD's notices.
    if (model::CompanyController* controller = world::Controller()) controller->ClaimAdvertMilestoneMana();
}

void MainHudFrame::BuySkipAdTicketsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    // Tested before anything changes, so a player who cannot pay loses nothing and gets no
    // tickets.
    if (!controller || !controller->HasDiamonds(kSkipTicketsPrice)) return;
    controller->SpendDiamonds(kSkipTicketsPrice);
    controller->AddSkipAdTickets(kSkipTicketsPerPack);
    // The count is read after the pack has been added, so the toast gives the new total and not
    // the size of the pack.
    ui::UIUtil::ShowToast(Text(text::kSkipTicketsBought) + std::to_string(controller->User().skipAdTicket));
    RefreshTodayAdvMana();
    // Saved last, so the spent diamonds and the new tickets are stored together.
    Save();
}

void MainHudFrame::ConfirmBuyItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    const int32_t item = NumberOf(message);
    // A number that matches no shop item is dropped before any purchase is tried.
    if (!controller || !ui::shop::FindItem(item)) return;
    // Only a purchase that went through is saved, but the panel is refreshed either way.
    if (ui::shop::BuyItem(*controller, item)) Save();
    RefreshTodayAdvMana();
}

void MainHudFrame::ExchangeOfferMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const std::vector<config::ShopOffer>& offers = config::ConfigDatabase::Shared().shopOffers();
    const int32_t offerId = NumberOf(message);
    // Offer ids count from one while the list counts from zero. With four offers, ids 1 to 4 pass
    // and id 4 reads offers[3]; 0 and 5 are logged and ignored.
    if (offerId < 1 || offerId > static_cast<int32_t>(offers.size())) {
        engine::Log::Warning(TextUtil::Format(kOfferOutsideListLog, {offerId, static_cast<int32_t>(offers.size())}));
        return;
    }
    const config::ShopOffer& offer = offers[static_cast<size_t>(offerId - 1)];
    // The offer's values are kept in members because ConfirmExchange takes no arguments and runs
    // later, from the dialog.
    exchangeKind = offer.kind;
    exchangePriceDiamonds = offer.price;
    exchangeCoins = offer.amount;
    // Only coin offers lead to the dialog; for any other kind the values are stored and nothing is
    // exchanged.
    if (exchangeKind != kExchangeKindCoins) return;
    ui::UIUtil::ShowCommonDialog(TextUtil::Format(Text(text::kExchangeConfirm), {exchangePriceDiamonds, exchangeCoins}),
                                 [this] { ConfirmExchange(); }, [] {});
}

void MainHudFrame::ConfirmExchange() {
    model::CompanyController* controller = world::Controller();
    // The balance is tested only at the confirm, so the dialog also opens for a player who cannot
    // pay, and confirming then changes nothing.
    if (!controller || !controller->HasDiamonds(exchangePriceDiamonds)) return;
    controller->ExchangeDiamondsForCash(exchangePriceDiamonds, exchangeCoins, controller->Company().debt);
    ui::UIUtil::ShowToast(Text(text::kExchangeDone));
    model::CompanyServices::Ui().ShowGetRewardVfx(kCoinVfx, exchangeCoins);
    // Saving comes after the exchange, so that the stored company holds both the lower diamonds
    // and the new cash.
    Save();
}

// ---- the recruiting offer ------------------------------------------------------------------

void MainHudFrame::OfferRecruiting() {
    const ui::ShopScreenLinks& links = ui::ShopScreenLinks::Shared();
    model::CompanyController* controller = world::Controller();
    // Both links are tested up front because both are called below; with either unset, no offer is
    // picked and the button is not checked.
    if (!ui::ShopScreenLinks::variantFlag || !controller || !links.pickRecruitOffer || !links.hasAdvertOffer) return;
    links.pickRecruitOffer();
    // The offer is picked before this asks whether there is one. The screen opens by itself only
    // if it was not visited yet and the discount is unused; the button is checked in either case.
    if (links.hasAdvertOffer() && !controller->recruitScreenVisited && !controller->User().discountChanceUsed)
        Open(FrameIdTable::Recruit);
    Check2ShowDiscountBtn();
}

void MainHudFrame::Check2ShowDiscountBtn() { ToView(view::kCheck2ShowDiscountBtn); }
void MainHudFrame::PendingCheck2ShowDiscountBtn() { ToView(view::kPendingCheck2ShowDiscountBtn); }

void MainHudFrame::ShowDiscountMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const auto& hasOffer = ui::ShopScreenLinks::Shared().hasAdvertOffer;
    // A tap opens the screen whenever there is an offer, even if it was visited before or the
    // discount is used, which OfferRecruiting would not do.
    if (hasOffer && hasOffer()) Open(FrameIdTable::Recruit);
}

}  // namespace hud
