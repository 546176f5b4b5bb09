// The skip-advert question before a rewarded advert, as the game asks it: the ticket
// count, a ticket spent for the reward, the advert of the placement asked for played
// instead, one ticket for a double click, and a question already open that keeps its
// placement while a second request gets nothing.

#include <gtest/gtest.h>

#include <memory>

#include "../../ui/common/AdvertDialogsFixture.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"
#include "engine/base/Log.h"
#include "engine/ui/Panel.h"
#include "ui/common/dialogs/SkipAdDialog.h"

namespace advert_test {
namespace {

using net::AdManager;
using net::AdPlacements;
using ui::UIUtil;

// Placements whose reward is a screen's step alone, counted here.
constexpr std::string_view kFirst = AdPlacements::kRecruiting;
constexpr std::string_view kSecond = AdPlacements::kCityBoard;

class SkipAdDialogTest : public AdvertDialogsTest {
protected:
    void SetUp() override {
        AdvertDialogsTest::SetUp();
        manager = std::make_unique<AdManager>();  // the game's own host: the live player, the dialog
        net::PlatformCalls::InstallAdvertReceiver();
        AdManager::SetRewardStep(kFirst, [this] { ++firstRewards; });
        AdManager::SetRewardStep(kSecond, [this] { ++secondRewards; });
    }
    void TearDown() override {
        AdManager::ClearRewardSteps();
        manager.reset();
        AdvertDialogsTest::TearDown();
    }
    ui::SkipAdDialog* View() { return Reg().skipAdDlgWrapper.View<ui::SkipAdDialog>(); }

    std::unique_ptr<AdManager> manager;
    int firstRewards = 0;
    int secondRewards = 0;
};

TEST_F(SkipAdDialogTest, ConfirmSpendsOneTicketForTheRewardEvenWhenClickedTwice) {
    User().skipAdTicket = 3;
    manager->ShowRewardedAd(kFirst);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(TextOf(View()->lb_ticketCount), Text(ui::SkipAdDialog::kTicketCountKey) + "3");
    EXPECT_EQ(View()->gameObject().GetComponent<engine::Panel>()->Depth(), 110);
    ui::SkipAdDialog* view = View();
    view->OnConfirm();
    view->OnConfirm();
    EXPECT_EQ(User().skipAdTicket, 2);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(User().advTimesToday, 0);  // a skipped advert is not counted as watched
    EXPECT_FALSE(UIUtil::IsAnyDialog());
}

TEST_F(SkipAdDialogTest, CancelPlaysTheAdvertOfThePlacementAskedForAndSpendsNoTicket) {
    // The stand-in phone answers by itself: loaded, then the advert watched to its end.
    engine::platform::PlatformRecorder calls;
    User().skipAdTicket = 1;
    manager->PreloadAd(kFirst);
    StepFrames(30);
    ASSERT_TRUE(manager->IsAdReady(kFirst));
    manager->ShowRewardedAd(kFirst);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(calls.Count(engine::platform::bridge::kShowRewardedAd), 0u);
    View()->OnCancel();
    EXPECT_EQ(calls.Count(engine::platform::bridge::kShowRewardedAd), 1u);
    StepFrames(90);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
    EXPECT_EQ(User().skipAdTicket, 1);
    EXPECT_EQ(User().advTimesToday, 1);
}

TEST_F(SkipAdDialogTest, ARefusedShowReportsFalseAndTheOpenQuestionKeepsItsPlacement) {
    User().skipAdTicket = 2;
    EXPECT_TRUE(UIUtil::ShowSkipAdDialog(1, {}, {}));
    int runs = 0;
    EXPECT_FALSE(UIUtil::ShowSkipAdDialog(1, [&] { ++runs; }, [&] { ++runs; }));
    UIUtil::CloseSkipAdDialog();
    StepFrames(20);

    manager->ShowRewardedAd(kFirst);
    engine::LogCapture log;
    manager->ShowRewardedAd(kSecond);
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(uiRoot->GetComponentsInChildren<ui::SkipAdDialog>(true).size(), 1u);
    View()->OnConfirm();
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
    EXPECT_EQ(User().skipAdTicket, 1);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace advert_test
