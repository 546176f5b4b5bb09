/*
 * Runs the online start as a task from Start, with the default environment name unless Configure
 * read another one.
 */
#include "core/OnlineServicesStarter.h"

namespace core {

void OnlineServicesStarter::Configure(const engine::Json& fields) {
    environment_ = engine::json::GetString(fields, "environment", environment_);
}

void OnlineServicesStarter::Start() { StartTask(Run()); }

engine::Task OnlineServicesStarter::Run() {
    try {
        co_await StartOnlineServices(environment_);
    } catch (...) {
    }
}

}  // namespace core
