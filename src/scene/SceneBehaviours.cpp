#include "scene/SceneBehaviours.h"

#include <string>

#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/Templates.h"
#include "scene/AirportSceneManager.h"
#include "scene/PassengerSpawner.h"
#include "scene/ScenePickups.h"
#include "scene/SceneWidgets.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "scene/movement/GridBuilding.h"
#include "scene/movement/GridMap.h"
#include "scene/movement/PathFindingMotor.h"

namespace scene {
namespace {
template <typename T>
void Add() {
    engine::BehaviourRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterSceneBehaviours() {
    engine::RegisterPathfindingBehaviours();
    RegisterSceneWidgets();
    Add<AirportSceneManager>();
    Add<Facility>();
    Add<PassengerSpawner>();
    Add<GridMap>();
    Add<GridBlocker>();
    Add<GridBuilding>();
    Add<InitialRotation>();
    Add<PathFindingMotor>();
    Add<MoneyPickup>();
    Add<MessageClickable>();
    Add<CameraRigDriver>();
}

}  // namespace scene
