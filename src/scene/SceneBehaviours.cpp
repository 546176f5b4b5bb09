#include "scene/SceneBehaviours.h"

#include <string>

#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/SceneRenderer.h"
#include "scene/AirplaneMovers.h"
#include "scene/AirportSceneManager.h"
#include "scene/BoardTappables.h"
#include "scene/CityBoardMap.h"
#include "scene/CityMapLabel.h"
#include "scene/PassengerSpawner.h"
#include "scene/ScenePickups.h"
#include "scene/ScenePreviewStart.h"
#include "scene/SceneWidgets.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/ConveyorFacility.h"
#include "scene/facilities/Facility.h"
#include "scene/facilities/RobotFacility.h"
#include "scene/facilities/SeatFacility.h"
#include "scene/facilities/SeatingFacility.h"
#include "scene/facilities/ToiletFacility.h"
#include "scene/movement/GridBuilding.h"
#include "scene/movement/GridMap.h"
#include "scene/movement/PathFindingMotor.h"
#include "scene/passengers/CharacterAnimSet.h"
#include "scene/passengers/CharacterParts.h"
#include "scene/passengers/FlightPassengerSpawner.h"
#include "scene/passengers/Passenger.h"
#include "scene/passengers/PassengerRecords.h"

namespace scene {
namespace {
template <typename T>
void Add() {
    engine::BehaviourRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterSceneBehaviours() {
    engine::SceneRenderer::RegisterBehaviours();
    engine::RegisterPathfindingBehaviours();
    RegisterSceneWidgets();
    Add<AirportSceneManager>();
    Add<Facility>();
    Add<SeatingFacility>();
    Add<ToiletFacility>();
    Add<RobotFacility>();
    Add<RobotHeadTracker>();
    Add<SeatFacility>();
    Add<ConveyorFacility>();
    // The levels' passenger entrances run the spawning logic.
    engine::BehaviourRegistry::Register<FlightPassengerSpawner>(std::string(PassengerSpawner::kTypeName));
    Add<Passenger>();
    Add<CharacterAnimSet>();
    Add<PassengerSaveBatch>();
    RegisterCharacterParts();
    Add<GridMap>();
    Add<GridBlocker>();
    Add<GridBuilding>();
    Add<InitialRotation>();
    Add<PathFindingMotor>();
    Add<MoneyPickup>();
    Add<CityMapLabel>();
    RegisterAirplaneMovers();
    RegisterCityBoard();
    RegisterBoardTappables();
    Add<MessageClickable>();
    Add<CameraRigDriver>();
#ifdef AIRPORT_DEV_TOOLS
    Add<ScenePreviewStart>();
#endif
}

namespace {
// Levels may name the scene's behaviours before any game state exists (the preview
// level does), so they are known from the start of the program.
const bool kRegisteredAtStart = (RegisterSceneBehaviours(), true);
}  // namespace

}  // namespace scene
