#pragma once
// Registers the airport scene's behaviour types (and the path-finding ones its level
// uses) for level and template files. Safe to call more than once.

namespace scene {

void RegisterSceneBehaviours();

}  // namespace scene
