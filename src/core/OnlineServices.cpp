/*
 * Completes without ever suspending; the co_return is what makes the function a coroutine.
 */
#include "core/OnlineServices.h"

#include "engine/base/Log.h"

namespace core {

engine::Task StartOnlineServices(std::string environment) {
    engine::Log::Info("Online services: none in this build (environment " + environment + ")");
    co_return;
}

}  // namespace core
