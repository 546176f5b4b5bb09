/*
 * Puts the real login state among probe states and lets a test play the phone. SetUp puts the
 * account values back to a known start, attaches a recorder to the platform and creates the game
 * and bridge objects. A test then goes round a loop: prepare preferences or save files,
 * EnterLogin, Answer in the phone's place, read the state and the open dialog, LeaveLogin. Account
 * ids, preferences and dialogs live outside the fixture object, so their order of reset matters to
 * the next test.
 */
#include "LoginFixture.h"

#include <filesystem>

#include "config/ConfigDatabase.h"
#include "core/GameEntry.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Preferences.h"
#include "model/company/ControllerRegistry.h"
#include "services/saves/SaveFiles.h"
#include "ui/common/UIUtil.h"

namespace login_testing {

namespace {

using core_testing::ProbeState;

void RegisterLoginStates(core::StateMachine& machine) {
    machine.RegisterState(std::make_unique<ProbeState>(core::StateIds::kPrepare));
    machine.RegisterState(std::make_unique<ProbeState>(core::StateIds::kLevelLoad));
    machine.RegisterState(std::make_unique<core::LoginState>());
    machine.RegisterState(std::make_unique<ProbeState>(core::StateIds::kScene));
    machine.RegisterState(std::make_unique<ProbeState>(core::StateIds::kWorldMap));
}

}  // namespace

void LoginTest::SetUp() {
    CoreTest::SetUp();
    services::AccountChannelManager& accounts = services::AccountChannelManager::Instance();
    // These values sit in a singleton and a static, so what an earlier test logged in with would
    // still be here.
    accounts.channel = services::LoginChannels::kDevice;
    accounts.accountId = std::string(services::AccountChannelManager::kNoAccount);
    net::LoginFrame::tapAccountId.clear();
    phone_ = std::make_unique<engine::platform::PlatformRecorder>(engine::platform::Platform::Instance(), false);
    // The registrar goes in before GameEntry is added, because the machine reached through World()
    // has to hold these states.
    core::GameWorld::SetStateRegistrar(&RegisterLoginStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    engine::GameObject::Create("PlatformBridge")->AddComponent<net::PlatformBridge>();
    core::GameServices::Texts().LoadJson();
    core::GameServices::World()->Config().Reload();
}

void LoginTest::TearDown() {
    // The unattended flag is static; left on, it would let dialogs of later tests answer
    // themselves.
    core::QueuedDialogs::SetUnattended(false);
    core::QueuedDialogs::Reset();
    ui::UIUtil::ResetDialogs();
    CoreTest::TearDown();
    // The recorder goes last, so platform calls made during the base teardown still land in it.
    phone_.reset();
}

void LoginTest::EnterLogin() {
    Machine().SwitchTo(StateIds::kLogin, std::make_shared<core::LoginParam>());
    Frames(1);
}

void LoginTest::LeaveLogin() {
    while (Machine().PendingCount() > 0) Machine().SwitchToNextState();
    Machine().SwitchTo(StateIds::kPrepare);
}

void LoginTest::RememberAccount(const std::string& id, int valid) {
    engine::Preferences::Instance().SetString(std::string(net::LoginPreferenceKeys::kRememberedAccount), id);
    engine::Preferences::Instance().SetInt(std::string(net::LoginPreferenceKeys::kRememberedValid), valid);
}

void LoginTest::Answer(std::string_view function, const std::string& id) {
    namespace bridge = engine::platform::bridge;
    // Building the message as Json escapes quotes in the id, which joined text would not.
    engine::Json message = {{std::string(bridge::kFunctionKey), std::string(function)},
                            {std::string(bridge::kIdKey), id}};
    phone_->InjectBridgeMessage(message.dump());
}

// The valid remembered account skips the phone, so the new game starts inside EnterLogin. That
// account stays remembered afterwards: a test that wants the phone asked must overwrite it.
void LoginTest::MakeSavedGame() {
    RememberAccount("player-1", 1);
    EnterLogin();
    ASSERT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad) << "the new game did not hand over";
    services::SaveFiles::SaveBackup();
    // The next start: a fresh controller, back in the login.
    model::ControllerSetup::RemoveGameControllers(core::GameServices::World()->Controllers());
    LeaveLogin();
}

std::string LoginTest::SlotFile(std::string_view name) const {
    return services::SavePaths::SlotDir(0) + std::string(name);
}

bool LoginTest::HasKeptSlot() const {
    namespace fs = std::filesystem;
    // SlotDir ends with a separator, as SlotFile relies on, so the first parent_path only strips
    // it: "root/slot0/" gives "root/slot0", then "root".
    const fs::path root = fs::path(services::SavePaths::SlotDir(0)).parent_path().parent_path();
    // With an error code a missing folder yields an empty walk and the answer false, not an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.path().filename().string().rfind("slot0.kept-", 0) == 0) return true;
    return false;
}

void LoginTest::WriteGarbage(const std::string& path) const {
    ASSERT_TRUE(engine::Files::WriteBytes(path, std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}));
}

std::string LoginTest::OpenDialog() const {
    const ui::CommonDialogState* dialog = ui::UIUtil::OpenCommonDialog();
    // No dialog and a dialog with an empty message look the same to the caller.
    return dialog ? dialog->message : std::string();
}

}  // namespace login_testing
