// The whole launch on the real hub, headless, frame by frame: from an empty data folder
// through preparation, the bundle load and the login to the airport with a new game in
// slot 0; the next start loads that game; a damaged slot is answered with the backup
// (the unattended default) and kept aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/QueuedDialogs.h"
#include "core/StateIds.h"
#include "core/states/SceneState.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "net/login/GameSide.h"
#include "net/login/LoginFrame.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SavePaths.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/UiBuilder.h"

using core::StateIds;

namespace {

// What makes a company this company.
struct CompanySnapshot {
    int64_t cash = 0;
    int32_t mana = 0;
    int32_t level = 0;
    std::string baseCity;
    std::vector<int32_t> routes;
    size_t objectKinds = 0;
    size_t employees = 0;
    int32_t newGameYear = 0, newGameMonth = 0, newGameDay = 0;
    bool operator==(const CompanySnapshot&) const = default;
};

class LaunchFlowTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        services::AccountChannelManager& accounts = services::AccountChannelManager::Instance();
        accounts.channel = services::LoginChannels::kDevice;
        accounts.accountId = std::string(services::AccountChannelManager::kNoAccount);
        net::LoginFrame::tapAccountId.clear();
        net::RegisterGameSide();
    }
    void TearDown() override {
        core::QueuedDialogs::SetUnattended(false);
        CoreTest::TearDown();
        core::QueuedDialogs::Reset();
        // The other tests of this program launch without the game side.
        core::GameEntry::ClearStartBehaviours();
        ui::UiBuilder::ResetFrameClasses();
    }

    void Launch() { engine::GameObject::Create("Game")->AddComponent<core::GameEntry>(); }
    // The process ends: the hub and every object go; the data folder and the
    // preferences stay.
    void EndRun() {
        core::GameServices::Shutdown();
        ui::UIUtil::ResetDialogs();
        core::QueuedDialogs::Reset();
        engine::Engine::Instance().Reset();
    }
    // Frames until the airport scene is current with no switch under way.
    bool RunUntilScene(int maxFrames = 900) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            core::GameWorld* world = core::GameServices::World();
            if (world && world->Machine().GetCurrentStateId() == StateIds::kScene && !core::StateMachine::isSwitching)
                return true;
        }
        return false;
    }
    static model::CompanyController& Company() {
        auto* company = dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
        EXPECT_NE(company, nullptr);
        return *company;
    }
    static CompanySnapshot Snapshot() {
        model::CompanyController& controller = Company();
        const model::PBViewUser& user = controller.User();
        const model::PBViewCompany& company = controller.Company();
        CompanySnapshot s;
        s.cash = company.cash;
        s.mana = user.mana;
        s.level = company.currentLevel;
        s.baseCity = user.baseCity;
        for (const auto& route : company.allRoutes) s.routes.push_back(route->type);
        s.objectKinds = company.allObjects.size();
        s.employees = company.allEmployees.size();
        s.newGameYear = user.newGameYear;
        s.newGameMonth = user.newGameMonth;
        s.newGameDay = user.newGameDay;
        return s;
    }
    static bool HasKeptSlot() {
        namespace fs = std::filesystem;
        const fs::path root = fs::path(services::SavePaths::SlotDir(0)).parent_path().parent_path();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root, ec))
            if (entry.path().filename().string().rfind("slot0.kept-", 0) == 0) return true;
        return false;
    }
    // The lines appear in this order.
    static void ExpectInOrder(const engine::LogCapture& log, const std::vector<std::string>& fragments) {
        size_t from = 0;
        for (const std::string& fragment : fragments) {
            size_t at = from;
            while (at < log.Lines().size() && log.Lines()[at].find(fragment) == std::string::npos) ++at;
            ASSERT_LT(at, log.Lines().size()) << "missing, or out of order: " << fragment;
            from = at + 1;
        }
    }
};

TEST_F(LaunchFlowTest, AnEmptyDataFolderLeadsToTheAirportWithANewGameInSlotZero) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilScene());
    ExpectInOrder(log, {"State machine: -1 -> 1", "State machine: 1 -> 2", "State machine: 2 -> 4",
                        "State machine: 4 -> 2", "State machine: 2 -> 3", "Login: new game",
                        "State machine: 3 -> 2", "State machine: 2 -> 5"});
    EXPECT_FALSE(core::SceneState::saveLoaded);
    EXPECT_EQ(Company().Company().cash, 100);
    EXPECT_TRUE(engine::Files::Exists(services::SavePaths::UserFile(0)));
    EXPECT_TRUE(engine::Files::Exists(services::SavePaths::TimeFile(0)));
    // The tutorial's first step starts in the airport.
    Frames(2);
    EXPECT_TRUE(log.Contains("Guide 51001: step 1"));
    EXPECT_FALSE(log.Contains("Platform message for"));  // every answer found its receiver
}

TEST_F(LaunchFlowTest, TheNextStartLoadsTheSameCompanyFromSlotZero) {
    Launch();
    ASSERT_TRUE(RunUntilScene());
    const CompanySnapshot first = Snapshot();
    EndRun();

    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilScene());
    EXPECT_TRUE(log.Contains("Login: save slot 0 loaded"));
    EXPECT_FALSE(log.Contains("Login: new game"));
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_EQ(Snapshot(), first);
}

TEST_F(LaunchFlowTest, ADamagedSlotTakesTheBackupUnattendedAndIsKeptAside) {
    Launch();
    ASSERT_TRUE(RunUntilScene());
    const CompanySnapshot first = Snapshot();
    EndRun();
    ASSERT_TRUE(engine::Files::WriteBytes(services::SavePaths::UserFile(0), {'b', 'r', 'o', 'k', 'e', 'n'}));

    core::QueuedDialogs::SetUnattended(true);
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilScene());
    ExpectInOrder(log, {"the backup is offered", "default answer", "kept as slot0.kept-", "the backup save loaded",
                        "State machine: 2 -> 5"});
    EXPECT_TRUE(HasKeptSlot());
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_EQ(Snapshot(), first);
}

}  // namespace
