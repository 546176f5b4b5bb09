#include "app/GameRegistration.h"

#include <string>

#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/GuideClickReporter.h"
#include "core/OnlineServicesStarter.h"
#include "core/RealTimeTicker.h"
#include "core/states/GameStates.h"
#include "engine/scene/Templates.h"

void RegisterGameBehaviours() {
    engine::BehaviourRegistry::Register<core::GameEntry>(std::string(core::GameEntry::kTypeName));
    engine::BehaviourRegistry::Register<core::OnlineServicesStarter>(std::string(core::OnlineServicesStarter::kTypeName));
    // Available to levels, though none places it (the game clock runs the same step).
    engine::BehaviourRegistry::Register<core::RealTimeTicker>(std::string(core::RealTimeTicker::kTypeName));
    engine::BehaviourRegistry::Register<core::GuideClickReporter>(std::string(core::GuideClickReporter::kTypeName));
    core::GameWorld::SetStateRegistrar(&core::RegisterStates);
}
