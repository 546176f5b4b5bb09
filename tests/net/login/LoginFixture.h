#pragma once
// The real login state between probe states (prepare, level load, scene, world map),
// with the platform bridge in place and the phone side silent: the test reads the calls
// the login makes and answers them itself. Save files go to the test's data folder.

#include <memory>
#include <string>

#include "core/CoreFixture.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/states/LoginState.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "net/login/LoginFrame.h"
#include "net/platform/PlatformBridge.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SavePaths.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"

namespace login_testing {

class LoginTest : public core_testing::CoreTest {
protected:
    using StateIds = core::StateIds;

    void SetUp() override;
    void TearDown() override;

    core::StateMachine& Machine() { return core::GameServices::World()->Machine(); }
    core::LoginState& Login() { return *static_cast<core::LoginState*>(Machine().GetState(StateIds::kLogin)); }
    core_testing::ProbeState& Probe(int32_t id) { return *static_cast<core_testing::ProbeState*>(Machine().GetState(id)); }
    model::CompanyController* Company() { return core::LoginState::Company(); }

    // Enters the login state (which calls the phone side or goes on at once).
    void EnterLogin();
    // Back to the prepare probe, through the pending scene when the login handed over.
    void LeaveLogin();
    void RememberAccount(const std::string& id, int valid);
    // Sends a bridge message as the phone would.
    void Answer(std::string_view function, const std::string& id);

    // A new game played into slot 0 (and the backup), then the login state entered
    // again as on the next start, with nothing loaded yet.
    void MakeSavedGame();
    std::string SlotFile(std::string_view name) const;
    bool HasKeptSlot() const;
    void WriteGarbage(const std::string& path) const;

    // The open common dialog's message, or empty.
    std::string OpenDialog() const;

    std::unique_ptr<engine::platform::PlatformRecorder> phone_;
};

}  // namespace login_testing
