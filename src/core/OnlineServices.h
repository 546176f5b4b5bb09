#pragma once
// The start of the platform's online services. The game plays locally, so there are
// none to start: the start completes at once and says so in the log.

#include <string>
#include <string_view>

#include "engine/scene/Task.h"

namespace core {

// The environment name both start paths use.
inline constexpr std::string_view kOnlineEnvironment = "production";

engine::Task StartOnlineServices(std::string environment);

}  // namespace core
