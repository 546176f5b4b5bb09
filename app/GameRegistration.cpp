#include "app/GameRegistration.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/GuideClickReporter.h"
#include "core/OnlineServicesStarter.h"
#include "core/QueuedDialogs.h"
#include "core/RealTimeTicker.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "net/login/GameSide.h"

namespace {

constexpr const char* kCommandLineFile = "/proc/self/cmdline";
constexpr std::string_view kUnattendedLog = "Headless run: dialogs take their default answer";

// The arguments the process was started with (empty where the system does not say).
std::vector<std::string> CommandLine() {
    std::ifstream file(kCommandLineFile, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        args.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (!args.empty()) args.erase(args.begin());  // the program itself
    return args;
}

// A headless run has no player to press a dialog's buttons.
bool RunsHeadless() {
    app::ParseResult parsed = app::ParseAppOptions(CommandLine());
    return parsed.error.empty() && parsed.options.headless;
}

}  // namespace

void RegisterGameBehaviours() {
    engine::BehaviourRegistry::Register<core::GameEntry>(std::string(core::GameEntry::kTypeName));
    engine::BehaviourRegistry::Register<core::OnlineServicesStarter>(std::string(core::OnlineServicesStarter::kTypeName));
    // Available to levels, though none places it (the game clock runs the same step).
    engine::BehaviourRegistry::Register<core::RealTimeTicker>(std::string(core::RealTimeTicker::kTypeName));
    engine::BehaviourRegistry::Register<core::GuideClickReporter>(std::string(core::GuideClickReporter::kTypeName));
    // The game states, the platform bridge, the login screens and the account channels.
    net::RegisterGameSide();
    if (RunsHeadless()) {
        core::QueuedDialogs::SetUnattended(true);
        engine::Log::Info(kUnattendedLog);
    }
}
