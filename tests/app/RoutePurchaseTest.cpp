// Buying the next route in the running game with the mouse: with too few coins the list
// asks no question but shows the company's coin-shortage offer, which both of its buttons
// answer (the advert one once an advert is loaded); with enough coins the question names the route and its price, and its confirm
// buys it.

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "support/WholeGame.h"
#include "engine/ui/Label.h"
#include "net/platform/AdManager.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/CommonDialog.h"

namespace {

using ui::FrameIdTable;

constexpr int32_t kSecondRoute = 20002;

class RoutePurchaseTest : public testing_support::WholeGameTest {
protected:
    void OpenRouteList() {
        UnfoldHud();
        MouseClick(*InFrame(FrameIdTable::MainHud, "Routes"));
        ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::RouteList); }, 30));
    }
    // The common dialog (its cost variant too) on screen, or null.
    static ui::CommonDialog* Dialog() { return ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }
    static engine::GameObject* DialogButton(std::string_view group, std::string_view name) {
        ui::CommonDialog* dialog = Dialog();
        engine::GameObject* holder = dialog ? Named(dialog->gameObject(), group) : nullptr;
        return holder ? Named(*holder, name) : nullptr;
    }
    // The coin-shortage offer on screen, or null.
    static ui::Adv2CoinDialog* Offer() { return ui::UIUtil::Registry().adv2CoinWrapper.View<ui::Adv2CoinDialog>(); }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    static int32_t Price() { return config::ConfigDatabase::Shared().GetRoute(kSecondRoute)->openPrice; }
};

TEST_F(RoutePurchaseTest, ShortOfCoinsTheNewRouteButtonShowsTheShortageOfferAndBothItsButtonsAnswer) {
    BootToTheAirport(false);
    SkipGuides();
    OpenRouteList();
    Company().cash = Price() - 1;
    for (const char* answer : {"Cancel", "Confirm"}) {
        SCOPED_TRACE(answer);
        // The advert button answers once an advert is loaded.
        if (std::string_view(answer) == "Confirm") net::AdManager::Instance().PreloadAd(net::AdPlacements::kCoins);
        MouseClick(*InFrame(FrameIdTable::RouteList, "AddRoute"), 30);
        ASSERT_NE(Offer(), nullptr);
        EXPECT_EQ(Offer()->lb_Caption->Text(), Text("company.advert.coins.caption"));
        EXPECT_EQ(Dialog(), nullptr);
        Screenshot(std::string("route_purchase_short_") + answer);
        engine::GameObject* button = Named(Offer()->gameObject(), answer);
        ASSERT_NE(button, nullptr);
        MouseClick(*button, 30);
        // Either answer closes the offer (watching starts the advert); nothing is bought.
        EXPECT_EQ(Offer(), nullptr);
        EXPECT_EQ(Company().newRouteId, 0);
        EXPECT_EQ(Company().cash, Price() - 1);
        Frames(40);
    }
}

TEST_F(RoutePurchaseTest, WithTheCoinsTheQuestionNamesTheRouteOnceAndItsConfirmBuysIt) {
    BootToTheAirport(false);
    SkipGuides();
    OpenRouteList();
    Company().cash = Price();
    MouseClick(*InFrame(FrameIdTable::RouteList, "AddRoute"), 30);
    ASSERT_NE(Dialog(), nullptr);
    const std::string name = config::ConfigDatabase::Shared().GetRoute(kSecondRoute)->GetName();
    EXPECT_EQ(Dialog()->State().message,
              services::TextUtil::Format(Text("routes.list.buy_confirm"), {name, Price()}));
    EXPECT_EQ(Dialog()->State().cancelText, Text("ui.dialog.cancel"));  // both buttons say what they do
    Screenshot("route_purchase_question");
    MouseClick(*DialogButton("Two", "Confirm"), 30);
    EXPECT_EQ(Company().newRouteId, kSecondRoute);
    EXPECT_EQ(Company().cash, 0);
}

}  // namespace
