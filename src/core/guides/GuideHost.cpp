/*
 * Holds the process-wide host pointer, which is never null because a static default stands in.
 */
#include "core/guides/GuideHost.h"

namespace core {

namespace {
GuideHost gDefaultHost;
GuideHost* gHost = &gDefaultHost;
}  // namespace

GuideHost& GuideServices::Host() { return *gHost; }

void GuideServices::SetHost(GuideHost* host) { gHost = host ? host : &gDefaultHost; }

}  // namespace core
