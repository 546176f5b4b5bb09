// The whole launch on the real hub, headless, frame by frame: from an empty data folder
// through preparation, the bundle load and the login to the airport with a new game in
// slot 0; the next start loads that game; a damaged slot is answered with the backup
// (the unattended default) and kept aside.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/GameSide.h"
#include "core/QueuedDialogs.h"
#include "core/states/SceneState.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "net/WebRequestMgr.h"
#include "net/login/LoginFrame.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SavePaths.h"
#include "services/util/StateIds.h"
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

// A kill in the middle of a write leaves its temporary file in the slot folder; the next
// start removes such files, with one log line, before it reads the save.
TEST_F(LaunchFlowTest, TemporaryFilesOfWritesAKillCutShortGoAtTheNextStart) {
    Launch();
    ASSERT_TRUE(RunUntilScene());
    engine::Files::InjectWriteFailureAfter(3);
    services::SaveFiles::SaveUser(0);
    services::SaveFiles::SaveGameTime(0);
    services::SaveFiles::SavePassengers(0);
    engine::Files::InjectWriteFailureAfter(-1);
    EndRun();
    auto temps = [] {
        size_t count = 0;
        for (const std::string& file : engine::Files::ListFiles(services::SavePaths::SlotDir(0)))
            if (engine::Files::IsAtomicTempName(std::filesystem::path(file).filename().string())) ++count;
        return count;
    };
    ASSERT_EQ(temps(), 3u);

    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilScene());
    EXPECT_EQ(temps(), 0u);
    ExpectInOrder(log, {"removed 3 temporary files", "Login: save slot 0 loaded"});
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("temporary files") != std::string::npos; }),
              1);
}

// ---- damaged files at start -------------------------------------------------------------

namespace fs = std::filesystem;

enum class Damage { Empty, Truncated, FlippedByte, Garbage, FutureVersion };

const char* DamageName(Damage damage) {
    switch (damage) {
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
        case Damage::FlippedByte: return "flipped byte";
        case Damage::Garbage: return "garbage";
        case Damage::FutureVersion: return "future version";
    }
    return "";
}

std::string Damaged(const std::string& bytes, Damage damage) {
    switch (damage) {
        case Damage::Empty: return {};
        case Damage::Truncated: return bytes.substr(0, bytes.size() / 2);
        case Damage::FlippedByte: {
            // The last byte: in a save file it is payload (the checksum sees it), in a JSON
            // file it becomes a byte no JSON text has there.
            std::string flipped = bytes;
            flipped.back() = static_cast<char>(flipped.back() ^ 0x80);
            return flipped;
        }
        case Damage::Garbage: {
            std::string garbage;
            uint32_t state = 12345;
            for (int i = 0; i < 200; ++i) garbage += static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
            return garbage;
        }
        case Damage::FutureVersion: {
            // The header's "minimum reader version", one above what this build reads.
            std::string future = bytes;
            future[6] = static_cast<char>(future[6] + 1);
            return future;
        }
    }
    return bytes;
}

// Where the damaged bytes are found after the start, and what the game runs on.
enum class KeptAt { Beside, InKeptSlot, InKeptBackup, InPlace };
enum class GameAfter { SlotLoaded, BackupLoaded, NewGame };

struct StartFile {
    const char* name;
    std::function<std::string()> path;
    std::vector<Damage> damages;
    KeptAt kept;
    GameAfter after;
    // The backup's files are read only when the slot fails: the slot's player file is
    // broken as well.
    bool breakSlot = false;
};

class DamagedStartFileTest : public LaunchFlowTest {
protected:
    void TearDown() override {
        engine::Preferences::UseMemory();
        std::error_code ec;
        fs::remove_all(pristine_, ec);
        LaunchFlowTest::TearDown();
    }
    std::string DataDir() const { return TempDir(); }
    // The preferences live in their file, as in the game.
    void UsePrefsFile() {
        engine::Preferences::UseFile(engine::Files::Combine(DataDir(), "prefs.json"));
        net::WebRequestMgr::Instance().ReloadSettings();
    }
    // Plays a first game, then keeps the data folder it leaves, to start each case from.
    void MakePristineFolder() {
        UsePrefsFile();
        ASSERT_TRUE(engine::Files::WriteText(engine::Files::Combine(DataDir(), "settings.json"),
                                             R"({"serverUrl": "", "serverSecret": ""})"));
        Launch();
        ASSERT_TRUE(RunUntilScene());
        EndRun();
        pristine_ = DataDir() + "-pristine";
        fs::copy(DataDir(), pristine_, fs::copy_options::recursive);
    }
    void RestorePristineFolder() {
        for (const auto& entry : fs::directory_iterator(DataDir())) fs::remove_all(entry.path());
        fs::copy(pristine_, DataDir(), fs::copy_options::recursive);
    }
    // Files below the data folder, each with its bytes.
    static std::vector<std::pair<std::string, std::string>> FilesIn(const std::string& dir) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                files.emplace_back(entry.path().string(), engine::Files::ReadText(entry.path().string()).value_or(""));
        return files;
    }
    // The copies that hold these bytes under this file name, kept as the case says.
    size_t KeptCopies(const std::string& path, const std::string& bytes, KeptAt kept) const {
        const std::string name = fs::path(path).filename().string();
        size_t copies = 0;
        for (const auto& [file, content] : FilesIn(DataDir())) {
            if (content != bytes) continue;
            const fs::path at(file);
            const std::string folder = at.parent_path().filename().string();
            const std::string keptSuffix = std::string(engine::Files::kKeptInfix);
            switch (kept) {
                case KeptAt::Beside:
                    if (at.parent_path() == fs::path(path).parent_path() && at.filename().string().rfind(name + keptSuffix, 0) == 0)
                        ++copies;
                    break;
                case KeptAt::InKeptSlot:
                    if (at.filename() == name && folder.rfind("slot0" + keptSuffix, 0) == 0) ++copies;
                    break;
                case KeptAt::InKeptBackup:
                    if (at.filename() == name && folder.rfind("backup" + keptSuffix, 0) == 0) ++copies;
                    break;
                case KeptAt::InPlace:
                    if (file == path) ++copies;
                    break;
            }
        }
        return copies;
    }

    std::string pristine_;
};

// Every file the game reads at start, damaged each way a disk or a kill damages files: the
// next start keeps the damaged bytes on disk and reaches the airport, on the slot, the
// backup or a new game as the damage leaves it. The JSON files carry no version.
TEST_F(DamagedStartFileTest, EachDamagedFileIsKeptAndTheGameRuns) {
    using D = Damage;
    const std::vector<D> jsonDamages = {D::Empty, D::Truncated, D::FlippedByte, D::Garbage};
    const std::vector<D> saveDamages = {D::Empty, D::Truncated, D::FlippedByte, D::Garbage, D::FutureVersion};
    const std::vector<StartFile> files = {
        {"prefs.json", [this] { return engine::Files::Combine(DataDir(), "prefs.json"); }, jsonDamages, KeptAt::Beside,
         GameAfter::SlotLoaded},
        {"settings.json", [this] { return engine::Files::Combine(DataDir(), "settings.json"); }, jsonDamages,
         KeptAt::InPlace, GameAfter::SlotLoaded},
        {"player.sav", [] { return services::SavePaths::UserFile(0); }, saveDamages, KeptAt::InKeptSlot,
         GameAfter::BackupLoaded},
        {"clock.sav", [] { return services::SavePaths::TimeFile(0); }, saveDamages, KeptAt::InKeptSlot,
         GameAfter::BackupLoaded},
        {"passengers.sav", [] { return services::SavePaths::PassengerFile(0); }, saveDamages, KeptAt::Beside,
         GameAfter::SlotLoaded},
        {"backup/player.sav", [] { return services::SavePaths::BackupUserFile(); }, saveDamages, KeptAt::InKeptBackup,
         GameAfter::NewGame, true},
        {"backup/clock.sav", [] { return services::SavePaths::BackupTimeFile(); }, saveDamages, KeptAt::InKeptBackup,
         GameAfter::NewGame, true},
    };
    MakePristineFolder();
    core::QueuedDialogs::SetUnattended(true);
    for (const StartFile& file : files) {
        for (Damage damage : file.damages) {
            SCOPED_TRACE(std::string(file.name) + ", " + DamageName(damage));
            RestorePristineFolder();
            const std::string path = file.path();
            const std::optional<std::string> bytes = engine::Files::ReadText(path);
            ASSERT_TRUE(bytes.has_value() && !bytes->empty());
            const std::string damaged = Damaged(*bytes, damage);
            ASSERT_TRUE(engine::Files::WriteText(path, damaged));
            const std::string slotPlayer = services::SavePaths::UserFile(0);
            if (file.breakSlot) {
                ASSERT_TRUE(engine::Files::WriteText(slotPlayer, "broken"));
            }

            engine::LogCapture log;
            UsePrefsFile();
            Launch();
            ASSERT_TRUE(RunUntilScene());
            EXPECT_GE(KeptCopies(path, damaged, file.kept), 1u);
            if (file.breakSlot) {
                EXPECT_GE(KeptCopies(slotPlayer, "broken", KeptAt::InKeptSlot), 1u);
            }
            switch (file.after) {
                case GameAfter::SlotLoaded: EXPECT_TRUE(log.Contains("Login: save slot 0 loaded")); break;
                case GameAfter::BackupLoaded: EXPECT_TRUE(log.Contains("the backup save loaded")); break;
                case GameAfter::NewGame: EXPECT_TRUE(log.Contains("Login: new game")); break;
            }
            EXPECT_EQ(core::SceneState::saveLoaded, file.after != GameAfter::NewGame);
            // The game goes on playing and saving.
            Frames(120);
            EXPECT_TRUE(engine::Files::Exists(services::SavePaths::UserFile(0)));
            EndRun();
        }
    }
}

}  // namespace
