#pragma once
// The one behaviour of the airport scene that knows every placed and moving thing in
// it: the registries of facilities (by category and by object type), passengers,
// passenger spawners, car lights and the airplanes at the gates. It builds the
// company's placed objects (or their buildable placeholders) from the saved records and
// the configuration and swaps a placeholder for the built object; it answers the
// passengers' queries for a facility that serves a need and for a place to wait; it
// lights the scene by the game hour; it brings a boarding flight's airplane to its gate
// and sends it off. It is the data model's airport-scene notice interface and the game
// clock's scene hook while it exists. It never saves anything itself.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "model/ModelServices.h"
#include "scene/facilities/FacilityCategory.h"
#include "services/clock/ClockHooks.h"

namespace engine {
class GameObject;
class DirectionalLight;
class MeshRenderer;
class ObjectPool;
class PathCreator;
}  // namespace engine
namespace config {
struct ObjectConfig;
struct ObjectLevelConfig;
}  // namespace config
namespace model {
class PBContainerObject;
class PBFlight;
struct PBPassengerInfo;
}  // namespace model

namespace scene {

class AirplaneFlyby;
class CarMover;
class CityBoardMap;
class AvatarLoader;
class Facility;
class GlowBlinkEffect;
class Spinner;
class MovingChar;
class PassengerSpawner;

class AirportSceneManager : public engine::Behaviour, public model::IAirportScene, public services::ClockScene {
public:
    static constexpr std::string_view kTypeName = "AirportSceneManager";
    // Lighting by the game hour.
    static constexpr float kDayIntensity = 0.8f;
    static constexpr float kNightIntensity = 0.3f;
    static constexpr float kDayGlow = 0.3f;
    static constexpr float kNightGlow = 0.8f;
    static constexpr float kLightTweenSeconds = 10.0f;
    // Airplanes slide this far in and out of their gates, in this time.
    static constexpr float kAirplaneSlide = 10.0f;
    static constexpr float kAirplaneSlideSeconds = 3.0f;
    static constexpr int kAirplaneLayer = 6;
    static constexpr float kGraphRefreshDelay = 0.1f;
    static constexpr int32_t kNoBestQueueIndex = 100;
    static constexpr float kFarAway = 99999.0f;
    static constexpr float kWandererRange = 10000.0f;
    static constexpr int32_t kFewPassengers = 4;

    static AirportSceneManager* Instance() { return instance_.Get(); }

    // ---- scene references (found by name when the manager starts) ----
    engine::Ref<engine::DirectionalLight> mainLight;
    // The spinner on the main light's object: it rests at night (before 7 and after 17).
    engine::Ref<Spinner> lightSpinner;
    engine::Ref<engine::GameObject> sceneAnchor, worldMapRoot, cityBoardRoot, occlusionHolder;
    // The plate game's play area with its own camera, shown while the game's frame is open.
    engine::Ref<engine::GameObject> pairMatchGameGroup;
    // The new airplane's fly-by, which the main HUD starts; the manager only holds it.
    engine::Ref<AirplaneFlyby> airplaneBvh;
    // The staff screens' relief avatar.
    engine::Ref<AvatarLoader> depthAnimCreator;
    engine::Ref<engine::MeshRenderer> tmp_seactionA, tmp_seactionB;

    // The city board's airplanes: the runway airplane, made once from one of its
    // templates under its group and flown along the two runway paths, and the landing
    // airplane, made with it under its own group and flown along the landing path.
    engine::Ref<engine::GameObject> runwayGroup;
    engine::Ref<engine::PathCreator> runwayPathCreatorIn, runwayPathCreatorOut;
    std::vector<std::string> runwayAirplanePRefabs;
    engine::Ref<engine::GameObject> runwayAirplane;
    engine::Ref<engine::GameObject> landingGroup;
    std::vector<std::string> landingAirplanePRefabs;
    engine::Ref<engine::PathCreator> landingPath;
    engine::Ref<engine::GameObject> landingAirplane;
    static constexpr float kBoardRunwayInterval = 10;
    static constexpr float kLandingSpeed = 2;
    // The board's opening tweens: a child of the board root and a child of that child.
    static constexpr std::string_view kBoardTweenChild = "Board";
    static constexpr std::string_view kBoardTweenGrandchild = "Ground";

    bool mapMarkCreated = false;
    bool allMapMarkCreated = false;
    bool isNight = false;
    // Set by the scene state when it starts building the scene; cleared by ClearRegistries.
    bool bInitialized = false;
    // The main camera's glow, whose strength follows the day and night.
    engine::Ref<GlowBlinkEffect> glowEffect;

    ~AirportSceneManager() override;

    // ---- building ----
    engine::ValueTask<engine::Ref<engine::GameObject>> CreateContainerObject(model::PBContainerObject* container,
                                                                             const config::ObjectConfig& objectConfig,
                                                                             const config::ObjectLevelConfig& levelConfig,
                                                                             bool unlock, bool canBuild);
    engine::Task UnlockContainerObject(model::PBContainerObject& container, const config::ObjectConfig& objectConfig,
                                       const config::ObjectLevelConfig& levelConfig);
    // Plays the build of the company's newly placed object (type, level) and of the
    // companions its level placed with it, then redoes the type's build hints (and the
    // walk graph when the object asks for it). Nothing happens for an object the company
    // has not placed or the configuration does not know.
    engine::Task PlayObjectBuild(int32_t objectType, int32_t level);
    void RegisterFacility(Facility& facility);
    void UnregisterFacility(Facility& facility);
    void RefreshBuildHints(int32_t objectType);
    void RefreshAllBuildHints();
    void RequestAStarGraphRefresh();
    void DoRefreshAStarGraph();
    int32_t GraphRefreshCount() const { return graphRefreshes_; }

    // ---- facility queries for passengers ----
    bool IsAvailable(const Facility& facility, const MovingChar& passenger) const;
    Facility* FindQueueFacility(FacilityCategory category, const MovingChar& passenger, int32_t& queueIndex);
    Facility* FindNearestFacility(FacilityCategory category, const MovingChar& passenger, engine::Vec3 position) const;
    bool HasAvailableFacility(FacilityCategory category, const MovingChar& passenger) const;
    bool FindWanderPosition(FacilityCategory category, const MovingChar& passenger, engine::Vec3& position) const;
    MovingChar* FindNearestWanderer(const Facility& facility) const;
    // The facilities of a category in registry order (empty when none registered).
    const std::vector<engine::Ref<Facility>>& FacilitiesOf(FacilityCategory category) const;
    int32_t TypeOfCategory(FacilityCategory category) const;
    FacilityCategory CategoryOfType(int32_t objectType) const;

    // ---- passengers ----
    void AddPassenger(MovingChar& passenger);
    void RemovePassenger(MovingChar& passenger);
    MovingChar* FindPassenger(const model::PBPassengerInfo& info) const;
    int32_t PassengerCount() const { return passengerCount_; }
    bool HasPassengers(int32_t n) const { return PassengerCount() >= n; }
    int32_t CountFlightPassengers(const model::PBFlight& flight) const override;
    void DismissFlightPassengers(model::PBFlight& flight);
    void NotifyFlightPassengers(model::PBFlight& flight);
    void AdjustPassengerSpeeds();

    // ---- spawners ----
    void RegisterSpawner(PassengerSpawner& spawner);
    void UnregisterSpawner(PassengerSpawner& spawner);
    void TickSpawners();
    void RestorePassenger(const model::PBPassengerInfo& info) override;
    void SpawnFlightPassengers(model::PBFlight& flight, int32_t count);

    // ---- flights, routes and gates ----
    void PlaceAirplaneAtGate(const config::ObjectLevelConfig& airplaneRow, int32_t gateIndex, bool animate);
    void SendAirplaneFromGate(int32_t gateIndex, bool destroyNow);
    void OnAirPlaneLeaveGateDone(int32_t gateIndex);
    engine::GameObject* AirplaneAtGate(int32_t gateIndex) const;
    // The gate object of a gate index: the stand of that level, found by its row's
    // object name below its parent (names do not depend on the language).
    static engine::GameObject* FindGateObject(int32_t gateIndex);
    void OnFlightAdded(int32_t routeType);
    void OnRouteAssigned(int32_t routeType);
    void OnFlightStatusChanged(model::PBFlight& flight) override;

    // ---- lighting ----
    void ApplyLightForHour();
    void UpdateDayNight();
    // The live cars: each takes the lights-on flag when it joins.
    void AddCar(CarMover& car);
    void RemoveCar(CarMover& car);
    void SetCarLights(bool on);
    bool CarLightsOn() const { return isNight; }
    const std::vector<engine::Ref<CarMover>>& Cars() const { return cars; }

    // ---- views ----
    void ShowWorldMap(bool on);
    // Shows or hides the board world; shown, the board's airplanes are made (once), the
    // board puts the token on the route's tile and dresses itself for the city, and its
    // opening tweens play again.
    void ShowCityBoard(bool on);
    void CreateBoardAirplanes();
    void RestartBoardTweens();
    // The board of the board world, or null.
    CityBoardMap* CityBoard() const;
    void ShowPairMatchGame(bool on);
    // The staff screens' animated picture of the character (made on first use; it hides
    // itself once no staff screen is open).
    void SetDepthAnimation(int32_t characterId);
    void HideDepthAnimation();
    AvatarLoader* DepthAnimCreator() const { return depthAnimCreator.Get(); }
    void SetOcclusionEnabled(bool on);
    void RefreshLanguage();
    void RefreshSectionLabels();
    void ClearRegistries();

    // A placement parent or gate by its path below the airport root ("Terminal/Gates").
    static engine::GameObject* FindPlacement(std::string_view path);
    // The facility the facility detail screen shows.
    static void SetDetailTarget(Facility* facility);
    static Facility* DetailTarget();

    // ---- the data model's notices ----
    bool Exists() const override { return true; }
    bool IsInitialized() const override { return bInitialized; }
    void OnNewFlight(int32_t routeType) override { OnFlightAdded(routeType); }
    void OnRouteLinked(int32_t routeType) override { OnRouteAssigned(routeType); }
    void OnCompanyLevelUp() override { RefreshAllBuildHints(); }
    void PlaceAirplane(const config::ObjectLevelConfig& row, int32_t gate, bool animate) override {
        PlaceAirplaneAtGate(row, gate, animate);
    }
    void LaunchAirplane(int32_t gate, bool destroy) override { SendAirplaneFromGate(gate, destroy); }
    void SpawnPassengers(model::PBFlight& flight, int32_t count) override { SpawnFlightPassengers(flight, count); }
    void RemoveFlightPassengers(model::PBFlight& flight) override { DismissFlightPassengers(flight); }
    void InformFlightPassengers(model::PBFlight& flight) override { NotifyFlightPassengers(flight); }

    // ---- the game clock's scene hook: one spawning step each game minute ----
    void OnGameMinute() override { TickSpawners(); }

    // The pool that removed passengers go back to (none: they stay as they are).
    void SetPool(engine::ObjectPool* pool) { pool_ = pool; }
    engine::ObjectPool* Pool() const { return pool_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "runwayGroup", "runwayPathIn", "runwayPathOut", "landingGroup",
    // "landingPath" (object names), "runwayAirplanes", "landingAirplanes" (template names).
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // A registered passenger with the flight it came for, by id as the counts go (the
    // flight's object or another with its id). An emptied place has no key.
    struct PassengerEntry {
        engine::Ref<MovingChar> passenger;
        const MovingChar* key = nullptr;
        int32_t flightId = 0;
        bool hasFlight = false;
    };
    // Where each registered passenger sits in the passenger list: an open-addressed
    // table of passenger addresses that keeps its room once grown.
    class PassengerSlots {
    public:
        // The passenger's place, -1 when it has none.
        int32_t Find(const MovingChar* key) const;
        void Set(const MovingChar* key, int32_t slot);
        void Erase(const MovingChar* key);
        void Clear();

    private:
        struct Cell {
            const MovingChar* key = nullptr;
            int32_t slot = -1;
        };
        size_t Home(const MovingChar* key) const;
        void Grow();
        std::vector<Cell> cells_;
        size_t used_ = 0;
    };

    void DropPassengerAt(size_t slot);
    void CloseUpPassengers();

    engine::GameObject* InstantiatePlaced(std::string_view templateName, const config::ObjectLevelConfig& row);
    void StartLightTween(float target);
    void SetGlow(float factor);
    std::vector<engine::Ref<Facility>>& ListOf(FacilityCategory category);
    void Unregister();

    static inline engine::Ref<AirportSceneManager> instance_;
    static inline engine::Ref<Facility> detailTarget_;

    std::vector<engine::Ref<PassengerSpawner>> allPassengerSpawners;
    std::vector<engine::Ref<PassengerSpawner>> spawnerSnapshot_;  // TickSpawners' copy
    std::map<int32_t, std::vector<engine::Ref<PassengerSpawner>>> passengerSpawnerDic;
    std::map<int32_t, std::vector<engine::Ref<Facility>>> facilitiesByCategory;
    std::map<int32_t, int32_t> containerCategory2Type;
    std::map<int32_t, int32_t> containerType2Category;
    // In the order they came (flight notices and ties go by it); a passenger that leaves
    // empties its place and the list closes up, in order, once half of it is empty.
    std::vector<PassengerEntry> passengers;
    PassengerSlots passengerSlots_;
    size_t emptyPassengerPlaces_ = 0;
    int32_t passengerCount_ = 0;
    std::map<int32_t, int32_t> flightPassengers_;  // passengers in the scene by flight id
    std::vector<engine::Ref<CarMover>> cars;
    std::map<int32_t, engine::Ref<engine::GameObject>> gateAirplanes;
    engine::ObjectPool* pool_ = nullptr;
    mutable std::vector<Facility*> wanderChoices_;
    std::vector<float> queueDistances_;  // kept between queue searches
    int32_t graphRefreshes_ = 0;
    bool registered_ = false;
    std::string runwayGroupName_, runwayPathInName_, runwayPathOutName_, landingGroupName_, landingPathName_;
};

}  // namespace scene
