#pragma once
// A company controller registered as in the game, with configuration rows built in code
// (or the game's own data set), a game clock set by hand, and recording stand-ins for
// the saves, the screens, the game core and the airport scene. Everything registered for
// a test is dropped after it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "model/ModelCompanyQueries.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"

namespace company_test {

// Every write, in order: "user", "clock", "passengers", "backup", "keep 0".
struct SaveLog : model::ISaveSink, model::ICompanySaves {
    std::vector<std::string> writes;
    bool keepSucceeds = true;
    void SaveUser() override { writes.emplace_back("user"); }
    void SaveClock() override { writes.emplace_back("clock"); }
    void SavePassengers() override { writes.emplace_back("passengers"); }
    void SaveBackup() override { writes.emplace_back("backup"); }
    bool KeepSlotAside(int32_t slot) override {
        writes.push_back("keep " + std::to_string(slot));
        return keepSucceeds;
    }
    int Count(const std::string& what) const;
};

// Screens: remembers what was shown and which refreshes ran (by name).
struct RecordingUi : model::ICompanyUi, model::IModelUi {
    std::vector<std::string> toasts;
    std::vector<std::string> sideMessages;
    std::vector<std::string> npcLines;
    std::vector<std::function<void()>> npcConfirms;
    std::vector<std::string> refreshes;
    std::vector<std::string> guiMessages;
    std::vector<std::string> sounds;
    std::vector<std::string> dialogs;
    std::vector<std::pair<int, std::string>> scroll;  // kind, text key
    std::vector<model::AdvertOffer> coinOffers;
    std::vector<model::AdvertOffer> manaOffers;
    std::vector<std::pair<int32_t, int32_t>> incomePops;  // amount, reason
    bool hudOpen = false;
    bool hudAdvertPanel = false;
    bool cityBoardOpen = false;
    int32_t selectedTrainingGame = 1;
    bool levelFrameOpen = false;

    // ICompanyUi
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    void ShowSideMsg(std::string_view text) override { sideMessages.emplace_back(text); }
    void ShowNpcDialog(std::string_view text, std::function<void()> confirm) override {
        npcLines.emplace_back(text);
        npcConfirms.push_back(std::move(confirm));
    }
    void ShowFireworks(bool on) override { refreshes.push_back(on ? "fireworks on" : "fireworks off"); }
    void PlayPendingRewardVfx() override { refreshes.emplace_back("reward vfx"); }
    void ShowIncome(int32_t amount, int32_t reason) override { incomePops.emplace_back(amount, reason); }
    void ShowIncome2(int32_t amount, int32_t reason) override { incomePops.emplace_back(amount, reason); }
    void PostGuiMessage(std::string_view name) override { guiMessages.emplace_back(name); }
    void ShowAdvertForCoins(model::AdvertOffer offer) override { coinOffers.push_back(std::move(offer)); }
    void ShowAdvertForMana(model::AdvertOffer offer) override { manaOffers.push_back(std::move(offer)); }
    void CloseSpeedUpDialog() override { refreshes.emplace_back("close speed-up"); }
    bool IsMainHudOpen() const override { return hudOpen; }
    bool IsHudAdvertPanelShown() const override { return hudAdvertPanel; }
    bool IsCityBoardOpen() const override { return cityBoardOpen; }
    int32_t SelectedTrainingGame() const override { return selectedTrainingGame; }
    void RefreshResourceBar() override { refreshes.emplace_back("resource bar"); }
    void RefreshRouteList() override { refreshes.emplace_back("route list"); }
    void RefreshCityMapNewRoute() override { refreshes.emplace_back("city map"); }
    void RefreshHudTaskBar() override { refreshes.emplace_back("task bar"); }
    void RefreshHudAcceleration() override { refreshes.emplace_back("acceleration"); }
    void RefreshKitchenLines() override { refreshes.emplace_back("kitchen lines"); }
    void RefreshStaffTraining() override { refreshes.emplace_back("training"); }
    void RefreshCityBoardEnergy() override { refreshes.emplace_back("board energy"); }
    void OnRaisePriceEnded() override { refreshes.emplace_back("raise ended"); }
    void MarkCompanyLevelUp() override { refreshes.emplace_back("level marked"); }
    bool IsCompanyLevelFrameOpen() const override { return levelFrameOpen; }
    void OpenCompanyLevelFrame() override { refreshes.emplace_back("level frame"); }

    // IModelUi
    void AddScrollMsg(int32_t kind, const model::ModelText& text) override {
        scroll.emplace_back(kind, std::string(text.Key()));
    }
    void ShowCommonDialog(std::string_view text) override { dialogs.emplace_back(text); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }

    bool Refreshed(const std::string& what) const;
};

// The game core: a settable current state, and the adverts asked for.
struct StubGame : model::ICompanyGame {
    int32_t state = 5;
    bool worldMap = false;
    bool guideEnabled = true;
    std::string version = "1.0.28";
    std::vector<std::string> adverts;
    std::vector<int32_t> markedCities;
    int soundTurnedOn = 0;

    int32_t CurrentStateId() const override { return state; }
    bool WorldMapExists() const override { return worldMap; }
    void MarkCityUnderConstruction(int32_t cityId) override { markedCities.push_back(cityId); }
    bool IsGuideEnabled() const override { return guideEnabled; }
    void TurnOnSoundAndMusic() override { ++soundTurnedOn; }
    std::string AppVersion() const override { return version; }
    void ShowRewardedAd(std::string_view placement) override { adverts.emplace_back(placement); }
};

// The airport scene, built and initialised unless told otherwise.
struct StubScene : model::IAirportScene {
    bool exists = true;
    bool initialized = true;
    std::vector<int32_t> linkedRoutes;
    int levelUps = 0;
    bool Exists() const override { return exists; }
    bool IsInitialized() const override { return exists && initialized; }
    void OnRouteLinked(int32_t routeType) override { linkedRoutes.push_back(routeType); }
    void OnCompanyLevelUp() override { ++levelUps; }
};

// Ids of the configuration rows the fixture builds.
constexpr int kRoute = 20001;
constexpr int kRoute2 = 20002;
constexpr int kCity = 1;
constexpr int kFood = 3001;
constexpr int kFood2 = 3002;
constexpr int kPilot = 11001;
constexpr int kPilot2 = 11002;
constexpr int kAttendant = 12001;
constexpr int kAttendant2 = 12002;

class CompanyTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Rows go into the bundle; BuildConfig indexes them (call it before acting).
    config::PBConf& Conf() { return *bundle_; }
    void BuildConfig();
    // Loads the game's own data set instead of code-built rows.
    void UseGameData();
    config::RouteConfig& AddRouteConfig(int id, int openPrice = 0, int openSeconds = 0);
    config::ObjectLevelConfig& AddLevel(int objectId, int level, float attr1 = 0, float attr2 = 0, int cost = 0,
                                       float unlockLevel = 0);
    config::ObjectConfig& AddObjectConfig(int id);
    config::FoodConfig& AddFood(int id, float produceTime = 10, int upgradeCost = 0, int upgradeTime = 0);
    config::PeopleConfig& AddPerson(int id, int type, int stemina = 20);

    model::CompanyController& Controller() { return *controller_; }
    model::PBViewCompany& Company() { return controller_->Company(); }
    model::PBViewUser& User() { return controller_->User(); }
    // An owned route at level 1 (not through the opening job).
    model::PBRoute& AddRoute(int type);
    model::PBViewEmployee& Hire(int characterId, int type);
    // Today's finance entry (the fixture opens one).
    config::DailyFinanceEntry& Today() { return User().dailyInfos.front(); }

    // Moves the game clock's current time on by whole seconds.
    void Advance(int64_t seconds);
    int64_t Now() const { return clock.GetNow().Ticks(); }
    // One per-second tick of the controller.
    void Tick() { controller_->OnSecondTick(1); }

    services::GameClock clock;
    model::ModelCompanyQueries companyQueries;
    SaveLog saves;
    RecordingUi ui;
    StubGame game;
    StubScene scene;
    model::ControllerRegistry registry;

private:
    std::unique_ptr<config::PBConf> bundle_ = std::make_unique<config::PBConf>();
    std::unique_ptr<config::ConfigDatabase> db_;
    std::unique_ptr<services::Localization> texts_;
    model::CompanyController* controller_ = nullptr;
};

}  // namespace company_test
