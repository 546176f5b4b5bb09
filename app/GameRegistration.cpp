#include "app/GameRegistration.h"

#include <string>

#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/guides/GuideClickReporter.h"
#include "core/OnlineServicesStarter.h"
#include "core/QueuedDialogs.h"
#include "core/RealTimeTicker.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/screens/hud/HudRegistration.h"
#include "ui/screens/routes/RoutesRegistration.h"
#include "net/login/GameSide.h"
#include "net/session/CompanySessionReplies.h"

namespace {
constexpr std::string_view kUnattendedLog = "Headless run: dialogs take their default answer and the tutorial plays itself";
}  // namespace

void RegisterGameBehaviours(const GameRegistration& registration) {
    engine::BehaviourRegistry::Register<core::GameEntry>(std::string(core::GameEntry::kTypeName));
    engine::BehaviourRegistry::Register<core::OnlineServicesStarter>(std::string(core::OnlineServicesStarter::kTypeName));
    // Available to levels, though none places it (the game clock runs the same step).
    engine::BehaviourRegistry::Register<core::RealTimeTicker>(std::string(core::RealTimeTicker::kTypeName));
    engine::BehaviourRegistry::Register<core::GuideClickReporter>(std::string(core::GuideClickReporter::kTypeName));
    // The game states, the platform bridge, the login screens and the account channels.
    net::RegisterGameSide();
    // The main HUD, the resource bar and the input modes of the 3D states.
    hud::RegisterMainHud();
    // The route list and the route detail.
    routes::RegisterRouteScreens();
    // The NPC lines' frame, which runs what waits for a line when the player closes it.
    ui::DialogueFrame::Register();
    // The login, server-time, advert-switch and parameter replies reach the company.
    net::CompanySessionReplies::Install();
    if (registration.unattended) {
        core::QueuedDialogs::SetUnattended(true);
        engine::Log::Info(kUnattendedLog);
    }
}
