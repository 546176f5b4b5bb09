/*
 * Holds the process-wide host pointer, which never becomes null, so callers use Host() unchecked.
 */
#include "core/states/StateHost.h"

namespace core {

namespace {
StateHost gDefaultHost;
StateHost* gHost = &gDefaultHost;
}  // namespace

StateHost& StateServices::Host() { return *gHost; }

void StateServices::SetHost(StateHost* host) { gHost = host ? host : &gDefaultHost; }

}  // namespace core
