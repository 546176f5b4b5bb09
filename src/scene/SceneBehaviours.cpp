/*
 * Fills the engine's behaviour registry with types that level and template files can name.
 * Registration runs during static initialisation through kRegisteredAtStart, so it must not depend
 * on game state or on anything set up in main. Some types are added one by one, others through
 * helper functions of other scene and engine modules. The name PassengerSpawner is bound to
 * FlightPassengerSpawner, so a level entry with that name creates the derived class, and the plain
 * base is not registered here.
 */
#include "scene/SceneBehaviours.h"

#include <string>

#include "engine/pathfinding/PathGrid.h"
#include "scene/behaviours/SceneMotion.h"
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
#include "scene/effects/LightTweens.h"
#include "scene/effects/MeshSprites.h"
#include "scene/effects/ScreenEffects.h"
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
#include "scene/traffic/PeopleSpawner.h"
#include "scene/traffic/Vehicles.h"
#include "scene/util/SceneUtilities.h"

namespace scene {
namespace {
// T needs a static kTypeName. A class that doesn't declare its own inherits its base's and would
// be registered under the base's name, so a derived behaviour added this way must declare one.
template <typename T>
void Add() {
    engine::BehaviourRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

// A new behaviour has to be added here or in one of the helpers called below. Files refer to it by
// the registered text, so changing a kTypeName breaks those that still use the old one.
void RegisterSceneBehaviours() {
    engine::SceneRenderer::RegisterBehaviours();
    engine::RegisterPathfindingBehaviours();
    RegisterSceneWidgets();
    RegisterSceneMotion();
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
    Add<CarSpawner>();
    Add<CarMover>();
    Add<PeopleSpawner>();
    Add<LightIntensityTween>();
    Add<LightRangeTween>();
    Add<RadialBlurEffect>();
    Add<GlowBlinkEffect>();
    Add<GlowMaskCamera>();
    Add<FogEffect>();
    Add<ScreenEffect>();
    Add<FXAA>();
    Add<MeshMaterial>();
    Add<SpriteInfo>();
    Add<MeshSpriteAnimation>();
    Add<MaterialAlphaTween>();
    Add<MaterialColorTween>();
    Add<ColorChannelCycler>();
    Add<ShineSweep>();
    Add<AutoHide>();
    Add<AutoDestroy>();
    Add<UpdateProcRunner>();
    Add<CameraSizeFollower>();
    Add<FontPrewarm>();
#ifdef AIRPORT_DEV_TOOLS
    // Registered only in builds that define AIRPORT_DEV_TOOLS, so a level that names this type
    // depends on such a build.
    Add<ScenePreviewStart>();
#endif
}

namespace {
// Levels may name the scene's behaviours before any game state exists (the preview
// level does), so they are known from the start of the program.
const bool kRegisteredAtStart = (RegisterSceneBehaviours(), true);
}  // namespace

}  // namespace scene
