/*
 * Connects the shop and the recruiting offer to the rest of the game: frame classes, views, the
 * steps after the two adverts, and the shared links other screens call. The callbacks look up the
 * frame instance when they run instead of capturing it, so they can be installed before a frame
 * exists. Without an instance they do nothing, or answer with no offer or 0 seconds.
 */
#include "ui/screens/shop/ShopRegistration.h"

#include "net/platform/AdManager.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/shop/RecruitFrame.h"
#include "ui/screens/shop/RecruitWrapper.h"
#include "ui/screens/shop/ShopFrame.h"
#include "ui/screens/shop/ShopView.h"

namespace shop {

namespace {

using ui::FrameIdTable;

bool IsOpen(int32_t frameId) {
    const ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui && gui->IsFrameOpen(frameId);
}

// The recruit advert pays the recruiting offer while it is open over the HUD, else the
// shop's advert recruit while the shop is open.
void OnRecruitAdvertWatched() {
    // With both frames open the first test fails and the shop's recruit gets the reward, so one
    // advert never pays both.
    if (IsOpen(FrameIdTable::Recruit) && !IsOpen(FrameIdTable::StaffShop)) {
        if (RecruitFrame* offer = RecruitFrame::Instance()) offer->OnRecruitAdvertDone();
        return;
    }
    if (ShopFrame* shop = ShopFrame::Instance(); shop && IsOpen(FrameIdTable::StaffShop)) shop->ShopRecruitDone();
}

}  // namespace

void RegisterShopScreens() {
    ui::UiBuilder::SetFrameClass<ShopFrame>(FrameIdTable::StaffShop);
    ShopView::Register();
    ui::UiBuilder::SetFrameClass<RecruitFrame>(FrameIdTable::Recruit);
    RecruitWrapper::Register();
    net::AdManager::SetRewardStep(net::AdPlacements::kRecruiting, &OnRecruitAdvertWatched);
    // The diamonds of the diamond advert are the company's; the open shop shows them.
    net::AdManager::SetRewardStep(net::AdPlacements::kDiamonds, [] {
        ShopFrame* shop = ShopFrame::Instance();
        // An instance alone is not enough, as the frame object can exist while the shop is
        // inactive.
        if (!shop || !shop->IsActive()) return;
        shop->RefreshShopView();
        shop->RefreshRedDot();
    });

    ui::ShopScreenLinks& links = ui::ShopScreenLinks::Shared();
    links.pickRecruitOffer = [] {
        if (RecruitFrame* offer = RecruitFrame::Instance()) offer->PickOffer();
    };
    links.hasAdvertOffer = [] {
        const RecruitFrame* offer = RecruitFrame::Instance();
        const RecruitOffer* current = offer ? offer->GetCurrentOffer() : nullptr;
        return current && current->offerKind == RecruitFrame::kAdvertKind;
    };
    links.offerSecondsLeft = [] {
        const RecruitFrame* offer = RecruitFrame::Instance();
        return offer ? offer->GetOfferTimeLeft() : int64_t{0};
    };
    links.switchToItemsPage = [] {
        // Only leaves a request; the scroll itself happens in the shop's next Refresh, which
        // OnActivated also calls.
        if (ShopFrame* shop = ShopFrame::Instance()) shop->scrollToItems = true;
    };
}

}  // namespace shop
