// The advert-offer dialogs in the running game, by the mouse: the second route bought
// from the route list, its opening sped up from the list's opening row and paid with
// mana in the speed-up dialog; then the game closed and opened again two hours later,
// where the offline dialog waits, minimises to the HUD's button, comes back from it and
// pays the coins, which the save in slot 0 keeps.

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Files.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/WholeGame.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/OfflineBenefitsDialog.h"
#include "ui/common/dialogs/SpeedUpOfferDialog.h"

namespace {

using ui::FrameIdTable;
using ui::UIUtil;

constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kSecondRoute = 20002;
constexpr int64_t kTwoHours = 2 * 60 * 60;

class AdvertDialogsFlowTest : public testing_support::WholeGameTest {
protected:
    static ui::OfflineBenefitsDialog* Offline() {
        return UIUtil::Registry().offlineDlgWrapper.View<ui::OfflineBenefitsDialog>();
    }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(&model::ModelServices::Company());
    }
    static int64_t SavedCash() {
        const auto bytes = engine::Files::ReadBytes(services::SavePaths::UserFile(0)).value_or(std::vector<uint8_t>{});
        const auto user = services::DecodeUser(bytes);
        return user.status == services::DecodeStatus::Decoded ? user.record->myCompany->cash : -1;
    }
};

TEST_F(AdvertDialogsFlowTest, ASpedUpSecondRouteThenTheOfflineCoinsThroughTheHudButton) {
    BootToTheAirport(false);
    SkipGuides();
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Routes"));
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::RouteList); }, 30));

    // The second route bought: its opening runs.
    Company().cash = config::ConfigDatabase::Shared().GetRoute(kSecondRoute)->openPrice;
    MouseClick(*InFrame(FrameIdTable::RouteList, "AddRoute"), 30);
    ASSERT_NE(UIUtil::OpenCommonDialog(), nullptr);
    engine::GameObject* confirm = InDialog(UIUtil::Registry().cmnDlgWrapper, "Two/Confirm");
    ASSERT_NE(confirm, nullptr);
    MouseClick(*confirm, 30);
    ASSERT_EQ(Company().newRouteId, kSecondRoute);
    Frames(30);

    // The opening row's speed-up, paid with mana.
    engine::GameObject* speedUp = ActiveNamed(Gui().GetFrame(FrameIdTable::RouteList)->Root(), "SpeedUp");
    ASSERT_NE(speedUp, nullptr);
    Screenshot("advert_flow_opening_row");
    MouseClick(*speedUp, 30);
    auto* dialog = UIUtil::Registry().speedUpDlgWrapper.View<ui::SpeedUpOfferDialog>();
    ASSERT_NE(dialog, nullptr);
    const int32_t price = model::PBViewCompany::GetSpeedUpCost(dialog->SecondsLeft());
    ASSERT_GT(price, 0);
    model::ModelServices::User()->mana = price + 5;
    Frames(2);
    Screenshot("advert_flow_speed_up");
    MouseClick(*InDialog(UIUtil::Registry().speedUpDlgWrapper, "Two/Mana"), 30);
    EXPECT_FALSE(UIUtil::Registry().speedUpDlgWrapper.IsOpen());
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_NE(Company().FindRoute(kSecondRoute), nullptr) << "the route opens at once";
    EXPECT_EQ(model::ModelServices::User()->mana, 5);
    Frames(60);

    // Closed, and opened again two hours later, with a first flight that earns meanwhile
    // (switched on as the flight plan would).
    model::PBRoute* first = Company().FindRoute(kFirstRoute);
    ASSERT_TRUE(first && !first->flights.empty());
    first->flights.front()->bActivated = true;
    ASSERT_GE(Controller().GetOfflineIncomePerMinute(), 1);
    ShutDownGame();
    MoveWallClockOn(kTwoHours);
    BootToTheAirport(false);
    // The offer waits while a guide runs; with the guides skipped it shows.
    SkipGuides();
    ASSERT_TRUE(FramesUntil([] { return Offline() != nullptr; }, 600))
        << "no offline dialog; offered " << Controller().offlineCoins << ", guiding " << Guides().IsGuiding()
        << ", per minute " << Controller().GetOfflineIncomePerMinute();
    Frames(20);
    Screenshot("advert_flow_offline");
    const int32_t offered = Controller().offlineCoins;
    ASSERT_GT(offered, 0);

    MouseClick(*InDialog(UIUtil::Registry().offlineDlgWrapper, "Minimise"), 30);
    EXPECT_EQ(Offline(), nullptr);
    engine::GameObject* hudButton = InFrame(FrameIdTable::MainHud, "OfflineBenefit");
    ASSERT_NE(hudButton, nullptr);
    ASSERT_TRUE(hudButton->ActiveInHierarchy()) << "the minimise leaves the HUD's button";
    EXPECT_EQ(Controller().offlineCoins, offered);

    MouseClick(*hudButton, 30);
    ASSERT_NE(Offline(), nullptr);
    EXPECT_FALSE(hudButton->ActiveInHierarchy());
    const int64_t cash = Company().cash;
    MouseClick(*InDialog(UIUtil::Registry().offlineDlgWrapper, "Take"), 30);
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_EQ(Company().cash, cash + offered);
    EXPECT_EQ(Controller().offlineCoins, 0);
    services::SaveFiles::Flush();
    EXPECT_EQ(SavedCash(), Company().cash);
}

}  // namespace
