/*
 * Holds the scene's host pointer, which is never null because null selects the default.
 */
#include "scene/SceneHost.h"

namespace scene {

namespace {
SceneHost gDefaultHost;
SceneHost* gHost = &gDefaultHost;
}  // namespace

SceneHost& SceneServices::Host() { return *gHost; }

void SceneServices::SetHost(SceneHost* host) { gHost = host ? host : &gDefaultHost; }

}  // namespace scene
