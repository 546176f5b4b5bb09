// Rewarded adverts against the platform stand-in: a placement's reward only after the
// phone said the advert ran to its end, skip tickets spent without counting as an
// advert, one load call for two preloads, load failures, unknown placements refused.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"
#include "net/platform/RewardedAdCallbacks.h"
#include "support/EngineFixture.h"

namespace {

using net::AdManager;
using net::AdPlacements;
namespace bridge = engine::platform::bridge;

// Plays the game's side of the adverts: it holds the player record, counts saves and collects
// toasts. The skip dialog's two actions are stored instead of run, so a test decides later which
// button the player presses.
class FakeAdHost : public net::AdHost {
public:
    model::PBViewUser player;
    bool hasPlayer = true;
    int saves = 0;
    Action useTicket, watchAdvert;
    bool acceptSkipDialog = true;
    std::vector<std::string> toasts;

    // A null player stands for a game without a loaded record, which the manager has to cope with.
    model::PBViewUser* Player() override { return hasPlayer ? &player : nullptr; }
    void SavePlayer() override { ++saves; }
    // False means that no dialog was opened, and then neither action is kept.
    bool ShowSkipAdDialog(Action use, Action watch) override {
        if (!acceptSkipDialog) return false;
        useTicket = std::move(use);
        watchAdvert = std::move(watch);
        return true;
    }
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    // Gives the key back as the text, so toasts can be compared with the manager's keys without a
    // language table.
    std::string Text(std::string_view key) const override { return std::string(key); }
};

// Connects a manager to the fake host and to the platform's message receiver. A showing runs from
// preload to loaded, show, granted and closed. By default the recorder answers for the phone over
// the next frames; after Silence() the test sends each answer itself and can check the state in
// between.
class AdManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = std::make_unique<AdManager>();
        manager->SetHost(&host);
        net::PlatformCalls::InstallAdvertReceiver();
        // The steps are stored in the class, not in the manager, and they capture this fixture.
        // TearDown must clear them, or a later test could call into a destroyed one.
        AdManager::SetRewardStep(AdPlacements::kCoins, [this] { ++coinRewards; });
        AdManager::SetRewardStep(AdPlacements::kDiamonds, [this] { ++diamondRewards; });
    }
    void TearDown() override {
        AdManager::ClearRewardSteps();
        recorder.reset();
        manager.reset();
        // The receiver and the presenter are held by the platform singleton and would outlive the
        // test, so both are replaced with empty ones.
        engine::platform::Platform::Instance().SetReceiver(bridge::kBridgeReceiver, {});
        engine::platform::Platform::Instance().SetAdvertPresenter({});
        EngineTest::TearDown();
    }
    // The phone stays silent; the test answers.
    void Silence() { recorder = std::make_unique<engine::platform::PlatformRecorder>(engine::platform::Platform::Instance(), false); }
    // Builds the phone's message for the one advert unit. Further fields go in as ready JSON and
    // must start with a comma. Silence() has to come first, since the recorder sends the message.
    void Answer(std::string_view function, std::string_view extra = "") {
        std::string text = "{\"function\":\"" + std::string(function) + "\",\"id\":\"" + std::string(AdPlacements::kUnit) +
                           "\"" + std::string(extra) + "}";
        recorder->InjectBridgeMessage(text);
    }
    // Needs Silence() before it, for the same reason. A failed ASSERT here leaves this helper but
    // not the test that called it.
    void LoadAdvert() {
        manager->PreloadAd(AdPlacements::kCoins);
        Answer(bridge::kAdLoaded);
        ASSERT_TRUE(manager->adReady);
    }

    FakeAdHost host;
    std::unique_ptr<AdManager> manager;
    std::unique_ptr<engine::platform::PlatformRecorder> recorder;
    int coinRewards = 0, diamondRewards = 0;
};

TEST_F(AdManagerTest, WatchedToTheEndGrantsThePlacementsRewardOnce) {
    // The stand-in answers by itself: loaded, then a simulated advert watched to its end.
    engine::platform::PlatformRecorder calls;
    manager->PreloadAd(AdPlacements::kCoins);
    StepFrames(30);
    ASSERT_TRUE(manager->adReady);
    EXPECT_TRUE(manager->IsAdReady(AdPlacements::kDiamonds)) << "one unit serves every placement";
    manager->ShowRewardedAd(AdPlacements::kCoins);
    // Set while the advert is on the screen and cleared when it closes.
    EXPECT_TRUE(manager->bShouldCancelReward);
    EXPECT_TRUE(manager->ShouldCancelReward());
    // A showing uses up the loaded advert; the next one needs a new preload.
    EXPECT_FALSE(manager->adReady);
    StepFrames(90);
    EXPECT_EQ(coinRewards, 1);
    EXPECT_EQ(diamondRewards, 0);
    EXPECT_EQ(host.player.advTimesToday, 1);
    EXPECT_EQ(host.player.advTimesTotal, 1);
    // Both counters are raised before a single save.
    EXPECT_EQ(host.saves, 1);
    EXPECT_FALSE(manager->bShouldCancelReward);
    EXPECT_TRUE(manager->rewardPlacement.empty());
    ASSERT_EQ(calls.Count(bridge::kShowRewardedAd), 1u);
    // The show call is the last one recorded. It carries the shared unit as its id and the
    // placement as its tag, which is how placements on one unit are told apart.
    const auto& show = calls.Calls().back();
    EXPECT_EQ(show.entries.at(std::string(bridge::kIdKey)), AdPlacements::kUnit);
    EXPECT_EQ(show.entries.at(std::string(bridge::kTagKey)), "reward_coins");
}

TEST_F(AdManagerTest, ClosedBeforeItsEndGrantsNothing) {
    engine::platform::Platform::Instance().SetAdvertPresenter(
        [](const engine::platform::AdvertShowing&, std::function<void(engine::platform::AdvertOutcome)> finish) {
            // Ends the showing at once as closed early, in place of the simulated advert that runs
            // to its end.
            finish(engine::platform::AdvertOutcome::ClosedEarly);
        });
    manager->PreloadAd(AdPlacements::kCoins);
    StepFrames(30);
    ASSERT_TRUE(manager->adReady);
    manager->ShowRewardedAd(AdPlacements::kCoins);
    StepFrames(30);
    EXPECT_EQ(coinRewards, 0);
    EXPECT_EQ(host.player.advTimesToday, 0);
    EXPECT_EQ(host.saves, 0);
    EXPECT_FALSE(manager->bShouldCancelReward) << "the advert is off the screen";
    // The placement is cleared without a reward too, or a later close could still pay it.
    EXPECT_TRUE(manager->rewardPlacement.empty());
}

TEST_F(AdManagerTest, AClosedEarlyStepRunsOnlyForItsPlacementClosedBeforeTheEnd) {
    int closedEarly = 0;
    AdManager::SetClosedEarlyStep(AdPlacements::kCoins, [&closedEarly] { ++closedEarly; });
    // The step is returned as a function, which is empty and so false for a placement without one.
    EXPECT_TRUE(AdManager::RewardStep(AdPlacements::kCoins)) << "the registered reward step is handed out";
    EXPECT_FALSE(AdManager::RewardStep(AdPlacements::kMainHud));
    Silence();
    LoadAdvert();
    manager->ShowRewardedAd(AdPlacements::kCoins);
    // Granted comes before closed. This order marks the advert as watched to its end, so the close
    // runs the reward and not the closed-early step.
    Answer(bridge::kAdRewardGranted);
    Answer(bridge::kAdClosed);
    EXPECT_EQ(coinRewards, 1);
    EXPECT_EQ(closedEarly, 0) << "watched to the end";
    LoadAdvert();
    manager->ShowRewardedAd(AdPlacements::kCoins);
    // Closed without granted: the reward stays at 1 from the first showing and the closed-early
    // step runs.
    Answer(bridge::kAdClosed);
    EXPECT_EQ(coinRewards, 1);
    EXPECT_EQ(closedEarly, 1);
    LoadAdvert();
    manager->ShowRewardedAd(AdPlacements::kDiamonds);
    Answer(bridge::kAdClosed);
    EXPECT_EQ(closedEarly, 1) << "another placement's early close";
}

TEST_F(AdManagerTest, RewardWaitsForClosedAfterGranted) {
    Silence();
    LoadAdvert();
    manager->ShowRewardedAd(AdPlacements::kDiamonds);
    Answer(bridge::kAdRewardGranted);
    EXPECT_EQ(diamondRewards, 0) << "granted alone only marks the reward earned";
    Answer(bridge::kAdClosed);
    EXPECT_EQ(diamondRewards, 1);
    Answer(bridge::kAdClosed);  // a repeated close finds no showing
    EXPECT_EQ(diamondRewards, 1);
}

TEST_F(AdManagerTest, SkipTicketGrantsWithoutCountingOrCancelPlaysTheAdvert) {
    Silence();
    // No advert is loaded at this point: the ticket is offered first, and using it needs no
    // advert.
    host.player.skipAdTicket = 1;
    manager->ShowRewardedAd(AdPlacements::kCoins);
    // Fatal on failure, because calling an empty std::function throws.
    ASSERT_TRUE(host.useTicket);
    host.useTicket();
    EXPECT_EQ(coinRewards, 1);
    EXPECT_EQ(host.player.skipAdTicket, 0);
    EXPECT_EQ(host.player.advTimesToday, 0) << "a ticket is not an advert";
    EXPECT_EQ(host.player.advTimesTotal, 0);
    EXPECT_EQ(host.saves, 1);

    host.player.skipAdTicket = 1;
    LoadAdvert();
    // Removes the action kept from the first dialog, so the check below proves that a second
    // dialog was opened.
    host.watchAdvert = nullptr;
    manager->ShowRewardedAd(AdPlacements::kDiamonds);
    ASSERT_TRUE(host.watchAdvert);
    host.watchAdvert();
    EXPECT_EQ(recorder->Count(bridge::kShowRewardedAd), 1u);
    // Choosing the advert leaves the ticket with the player, and this time the day's counter goes
    // up.
    EXPECT_EQ(host.player.skipAdTicket, 1);
    Answer(bridge::kAdRewardGranted);
    Answer(bridge::kAdClosed);
    EXPECT_EQ(diamondRewards, 1);
    EXPECT_EQ(host.player.advTimesToday, 1);
}

TEST_F(AdManagerTest, TwoPreloadsSendOneLoadCall) {
    Silence();
    manager->PreloadAd(AdPlacements::kCoins);
    manager->PreloadAd(AdPlacements::kCoins);
    // Another placement asks for the same unit, so it joins the load already under way.
    manager->PreloadAd(AdPlacements::kKitchen);
    EXPECT_EQ(recorder->Count(bridge::kLoadRewardedAd), 1u);
    EXPECT_TRUE(manager->adLoading);
    Answer(bridge::kAdLoaded);
    manager->PreloadAd(AdPlacements::kCoins);  // loaded already
    EXPECT_EQ(recorder->Count(bridge::kLoadRewardedAd), 1u);
}

TEST_F(AdManagerTest, AskingBeforeTheAdvertIsLoadedToastsAndLoads) {
    Silence();
    manager->ShowRewardedAd(AdPlacements::kCoins);
    EXPECT_EQ(host.toasts, std::vector<std::string>{std::string(AdManager::kNotReadyText)});
    // Asking too early also starts the load, so a later try can succeed.
    EXPECT_EQ(recorder->Count(bridge::kLoadRewardedAd), 1u);
    EXPECT_EQ(recorder->Count(bridge::kShowRewardedAd), 0u);
    // While it loads, asking again only logs.
    engine::LogCapture log;
    manager->ShowRewardedAd(AdPlacements::kCoins);
    EXPECT_EQ(host.toasts.size(), 1u);
    EXPECT_TRUE(log.Contains("still loading"));
    EXPECT_EQ(coinRewards, 0);
}

TEST_F(AdManagerTest, FailedLoadLetsTheNextPreloadRetry) {
    Silence();
    manager->PreloadAd(AdPlacements::kCoins);
    engine::LogCapture log;
    Answer(bridge::kAdLoadFailed, ",\"code\":\"E42\"");
    EXPECT_FALSE(manager->adReady);
    // The loading mark has to be cleared on failure, or the next preload would be taken for a
    // repeated one and dropped.
    EXPECT_FALSE(manager->adLoading);
    EXPECT_TRUE(log.Contains("E42"));
    manager->PreloadAd(AdPlacements::kCoins);
    EXPECT_EQ(recorder->Count(bridge::kLoadRewardedAd), 2u);
}

TEST_F(AdManagerTest, UnknownPlacementIsRefused) {
    Silence();
    engine::LogCapture log;
    EXPECT_FALSE(manager->IsAdReady("no_such_placement"));
    EXPECT_TRUE(log.Contains("no_such_placement"));
    // A loaded advert makes sure that the show call below is refused for its name and not for a
    // missing advert.
    LoadAdvert();
    manager->ShowRewardedAd("no_such_placement");
    manager->PreloadAd("no_such_placement");
    EXPECT_EQ(recorder->Count(bridge::kShowRewardedAd), 0u);
    // The one load call is the one made by LoadAdvert.
    EXPECT_EQ(recorder->Count(bridge::kLoadRewardedAd), 1u);
    EXPECT_TRUE(manager->adReady) << "the loaded advert stays for a real placement";
    // Answers for a unit nobody asked for change nothing.
    recorder->InjectBridgeMessage(R"({"function":"adClosed","id":"other_unit"})");
    EXPECT_EQ(coinRewards + diamondRewards, 0);
}

TEST_F(AdManagerTest, AdditionalAdvertDoesNothingOnTheDesktop) {
    Silence();
    // Even with the additional advert asked for, no platform call is made and the sound state is
    // not recorded.
    manager->bShowAdditionalAd = true;
    manager->ShowAdditionalAd();
    EXPECT_FALSE(manager->soundWasOn);
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(AdManagerTest, NoPlayerRecordStillGrantsButCountsNothing) {
    Silence();
    host.hasPlayer = false;
    LoadAdvert();
    manager->ShowRewardedAd(AdPlacements::kCoins);
    Answer(bridge::kAdRewardGranted);
    Answer(bridge::kAdClosed);
    // The reward step does not depend on the record; without one there are no counters to raise
    // and nothing to save.
    EXPECT_EQ(coinRewards, 1);
    EXPECT_EQ(host.saves, 0);
}

}  // namespace
