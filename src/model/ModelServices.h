#pragma once
// What the data model needs of the rest of the game, as small interfaces that the save
// files, the airport scene, the screens and the company controller implement and
// register at start. Every one has a no-op default, so the records run (and are tested)
// with none of them present. The model never includes a screen, the scene or a file.

#include <cstdint>
#include <string>
#include <string_view>

namespace services {
class GameClock;
}
namespace config {
struct ObjectLevelConfig;
}

namespace model {

class PBFlight;
class PBRoute;
class PBViewUser;
class PBViewCompany;
struct PBPassengerInfo;
class ModelText;

// Writes the live records to the current save slot. Every model change that the game
// keeps calls one of these right after it is stored.
class ISaveSink {
public:
    virtual ~ISaveSink() = default;
    virtual void SaveUser() {}
    virtual void SaveClock() {}
    virtual void SavePassengers() {}
};

// The airport scene's notices and queries. Exists() is false outside the airport scene;
// the model calls nothing else then.
class IAirportScene {
public:
    virtual ~IAirportScene() = default;
    virtual bool Exists() const { return false; }
    // The scene objects are built.
    virtual bool IsInitialized() const { return false; }

    // A flight was added to the route of this type: refresh the route's facilities.
    virtual void OnNewFlight(int32_t /*routeType*/) {}
    // A route was linked to a placed object.
    virtual void OnRouteLinked(int32_t /*routeType*/) {}
    // The company rose a level: refresh the buildings.
    virtual void OnCompanyLevelUp() {}
    // Puts one saved passenger back into the scene. May throw; the caller reports it.
    virtual void RestorePassenger(const PBPassengerInfo& /*info*/) {}

    // Places the airplane model of the level row at the gate, sliding in when animated.
    virtual void PlaceAirplane(const config::ObjectLevelConfig& /*airplaneRow*/, int32_t /*gateNumber*/,
                               bool /*animate*/) {}
    // Moves the airplane at the gate away (destroy false) or removes it at once.
    virtual void LaunchAirplane(int32_t /*gateNumber*/, bool /*destroy*/) {}
    virtual void SpawnPassengers(PBFlight& /*flight*/, int32_t /*count*/) {}
    virtual int32_t CountFlightPassengers(const PBFlight& /*flight*/) const { return 0; }
    virtual void RemoveFlightPassengers(PBFlight& /*flight*/) {}
    virtual void InformFlightPassengers(PBFlight& /*flight*/) {}
    virtual void OnFlightStatusChanged(PBFlight& /*flight*/) {}
};

// Scroll messages, dialogs, sounds, the main HUD and the tutorial guides, as far as the
// records use them.
class IModelUi {
public:
    virtual ~IModelUi() = default;
    // A line of the scrolling message bar. `kind` picks its style (0 news, 1 food,
    // 3 warning); the text is built on demand with text.Build().
    virtual void AddScrollMsg(int32_t /*kind*/, const ModelText& /*text*/) {}
    // The common one-button dialog.
    virtual void ShowCommonDialog(std::string_view /*text*/) {}
    virtual void PlaySound(std::string_view /*soundName*/) {}

    // Tutorial guides.
    virtual bool IsGuiding() const { return false; }
    virtual bool IsGuideDone(int32_t /*guideId*/) const { return true; }

    // After a company level-up: the main HUD's task bar when the HUD is open, otherwise
    // the city board's automatic movement off when the board is open.
    virtual void RefreshAfterLevelUp() {}
    // The take-off animation of the main HUD, when it is open.
    virtual void ShowAirplaneAnimation(int32_t /*airplaneLevel*/) {}
    // The main HUD's buttons on, then its guide-trigger check, when it is open.
    virtual void ShowHudButtons() {}
    // The main HUD's buttons off, when it is open (the scene follows the first passenger).
    virtual void HideHudButtons() {}
};

// Operations of the company controller that the records call.
class ICompanyHooks {
public:
    virtual ~ICompanyHooks() = default;
    // The controller's reaction to a company level-up.
    virtual void OnCompanyLevelUp() {}
    // The route writes the passenger reviews of a flight that starts its return leg.
    virtual void GenerateReviews(PBRoute& /*route*/, PBFlight& /*flight*/) {}
    // Places an airport object (with its configured children and companions).
    virtual void AddObject(int32_t /*objectType*/, int32_t /*level*/) {}
};

// The registry of those interfaces and of the live data the records read: the game
// clock and the player record the company controller holds. (The configuration is the
// shared ConfigDatabase, the texts the shared Localization.)
// Pointers are not owned; null restores the default.
class ModelServices {
public:
    static ISaveSink& Saves();
    static IAirportScene& Scene();
    static IModelUi& Ui();
    static ICompanyHooks& Company();

    static void SetSaveSink(ISaveSink* sink);
    static void SetScene(IAirportScene* scene);
    static void SetUi(IModelUi* ui);
    static void SetCompanyHooks(ICompanyHooks* hooks);

    // The game clock; null before the hub registers it.
    static const services::GameClock* Clock();
    static void SetClock(const services::GameClock* clock);

    // The live player record (with its company), kept current by the company
    // controller; null when no game runs.
    static PBViewUser* User();
    static PBViewCompany* LiveCompany();
    static void SetUser(PBViewUser* user);

    // Back to every default (tests).
    static void Reset();
};

// The calendar of the game clock as the records read it; all zero without a clock.
struct ClockReading {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t day = 1;
    int32_t month = 1;
    int32_t year = 1;
    int32_t dayCount = 0;
    int64_t nowTicks = 0;
};
ClockReading ReadClock();

}  // namespace model
