#pragma once
// The city board's moves: the board of tiles for the city of the route the player
// explores, set up for that city (spots, building plots, trees, runway airplane,
// weather); a dice roll that lays the token's path around the ring of tiles and spends
// one energy; the die's playback, after which the path lights up and the token walks
// it tile by tile; the way object that may lie on a tile, a scenario on a tile, and the
// end of a move. What a move means for the player (rewards, offers, mini games) is the
// board screen's: it fills the hooks below when it opens.
//
// The board's parts are its children, named in the level ("tiles", "token", "dice",
// "spots", the three plot runs, "trees", "weathers", "airplane").

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
namespace config {
struct CityConfig;
}
namespace model {
class PBRoute;
}

namespace scene {

class RunwayAirplane;
class CityBoardMap;

struct TileInfo {
    int32_t idx = 0;
    int32_t type = 0;
    engine::Ref<engine::GameObject> transform;
    engine::Ref<engine::MeshRenderer> moveSignRenderer;
    engine::Vec3 playerRotation;  // the token's Euler angles on the tile
    int32_t eventType = 0;        // 0 none, 1 the way object, 2 or more a scenario id
};

// One tile of the ring, as the level places it: its record, whose stand is the tile's
// own object and whose arrow is the child named by "moveSign".
class BoardTile : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "BoardTile";
    TileInfo info;
    // Fields: "idx", "type", "playerRotation", "moveSign" (child name), "eventType".
    void Configure(const engine::Json& fields) override;
    // Finds the stand and the arrow (the board asks before the tile's own Awake ran).
    void Bind();

protected:
    void Awake() override { Bind(); }

private:
    std::string moveSignName_;
};

// The die the board shows and rolls; its replay ends by calling `done`.
class BoardDie {
public:
    virtual ~BoardDie() = default;
    virtual void Show() {}
    virtual void RollTo(int points, std::function<void()> done) = 0;
};

class BoardPlayerToken : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "BoardPlayerToken";
    // The tweening package's linear ease.
    static constexpr int kLinearEase = 21;

    TileInfo* currentTile = nullptr;
    // Takes the tile off the board's path and walks onto it in the board's time per
    // tile; arriving runs the board's arrival step.
    void MoveToTile(CityBoardMap& board, TileInfo& tile);
};

class CityBoardMap : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CityBoardMap";
    static constexpr int kSpots = 4;
    static constexpr int kPlots = 5;
    static constexpr int kDieFaces = 6;
    static constexpr int32_t kFirstItemType = 13001;
    static constexpr int32_t kLastItemType = 13004;
    static constexpr int32_t kItemLevels = 5;
    // Camera sizes by the screen's height over its width.
    static constexpr float kTallAspect = 2.2f, kTallSize = 11.5f;
    static constexpr float kMidAspect = 1.9f, kMidSize = 10.7f;
    static constexpr float kWideSize = 10.0f;
    // The path lights up this long before the token sets off.
    static constexpr float kGoDelay = 0.2f;
    // After a plain tile's reward the board goes on this much later.
    static constexpr float kContinueDelay = 1.0f;
    // The way object: placed by a 1 % roll, or surely after this many moves without it,
    // never on these tiles.
    static constexpr int32_t kWayObjectPercent = 1;
    static constexpr int32_t kWayObjectPity = 50;
    static constexpr int32_t kWayObjectFreeTiles[] = {0, 6, 12, 18};
    static constexpr std::string_view kWayObjectTemplate = "scene_board_way_object";
    static constexpr engine::Vec3 kWayObjectPosition{0, 0, -0.2f};
    static constexpr engine::Vec3 kWayObjectEuler{-40, 50, -63};
    static constexpr engine::Vec3 kWayObjectScale{0.5f, 0.6f, 1};
    static constexpr std::string_view kWayObjectToast = "cityboard.way_object";
    // The marker child of a mini-game tile, which plays when the token arrives.
    static constexpr std::string_view kMarkerName = "Marker";
    static constexpr int32_t kFirstMarkedType = 5, kLastMarkedType = 8;
    // Building runs: the first tile of each kind's five plots.
    static int32_t FirstTileOfRun(int32_t kind);

    // The route and city the board shows: the board screen's, set by whoever opens it.
    static int32_t& boardRouteType;
    static int32_t& boardCityId;

    // Seconds per tile step (the level sets its own).
    float moveDurationPerTile = 1.0f;
    bool bAutoMove = false;
    // The end values of the board camera's and its UI camera's size tweens.
    float cityCamSize = kWideSize;
    float cityUICamSize = kWideSize;
    std::vector<TileInfo> tiles;
    engine::Ref<BoardPlayerToken> player;
    int32_t currentPlayerTile = 0;
    std::array<engine::Ref<engine::MeshRenderer>, kSpots> spotMeshRenderers;
    // Plots of kinds 13004, 13001 and 13002, by slot.
    std::array<engine::Ref<engine::MeshRenderer>, kPlots> buildingType1MeshRenderers, buildingType2MeshRenderers,
        buildingType3MeshRenderers;
    std::vector<engine::Ref<engine::GameObject>> sr_trees;
    std::vector<engine::Ref<engine::GameObject>> go_weathers;
    std::map<int32_t, int32_t> weatherMap;
    std::vector<int32_t> pathTiles;  // idx of the tiles still to walk
    engine::Ref<RunwayAirplane> airPlaneBhv;
    bool moving = false;
    BoardDie* dice = nullptr;
    engine::Ref<engine::GameObject> wayObject;
    bool isWayObjectShown = false;
    // The pictures the spots, plots and trees show ("" none): the scene draws them as
    // coloured shapes, so the board keeps the names.
    std::array<std::string, kSpots> spotPictures;
    std::string treePicture;

    // ---- the board screen's side ----
    // No energy left for a roll.
    std::function<void()> onNoEnergy;
    // The token sets off (the go button goes off).
    std::function<void()> onGo;
    // A move ended.
    std::function<void()> onMoveDone;
    // The token stopped on a tile that holds a scenario (its id).
    std::function<void(int32_t)> onScenario;
    // An item picture was asked for (kind, number, new).
    std::function<void(int32_t, int32_t, bool)> loadItemTexture;

    void BuildWeatherMap();
    // The camera size for a screen of this size.
    static float CameraSizeFor(int width, int height);
    void FitCameraToScreen(int width, int height);
    TileInfo* FindTile(int32_t idx);
    void ClearTileEvents();
    void PlaceTokenOnCityTile();
    void SetupBoardForCity();
    void RollDice(int points);
    bool ConsumeAutoMove();
    // Automatic mode: on, and a throw, unless it is on already.
    void StartAutoMove();
    // The screen has done with the tile: in automatic mode, the next throw.
    void OnMoveDoneEventCompleted();
    void ContinueLater();
    // The walk goes on after the scenario screen closed.
    void ContinueMove();
    void FinishMove();
    void LoadItemTexture(int32_t type, int32_t level, bool isNew);
    // The weather object shown (-1 for none).
    int32_t ShownWeather() const;
    // The roll after the first route's fixed rolls (exploration 0 to 5).
    static int FixedFirstRouteRoll(int32_t exploration, int roll);

    // The die has come to rest: the path lights up and the token sets off soon after.
    void OnDiceRolled();
    void ShowPathSigns(bool on);
    void PendingGo();
    void OnTokenArrived(TileInfo& tile);

    // The way object.
    void PlaceRandomWayObject();
    void ShowObjectOnWay(int32_t tileIdx);
    void OnWayObjectPicked();

    // Pictures: a spot's (shown once the spot is unlocked), the trees', and a built
    // item's on its plot with its level stars (none for a level of 0).
    void SetSpotTexture(int spot);
    void SetTreeSprites();
    void SetItemTexture(int32_t kind, int32_t number, bool isNew);
    void ResetBuildingTextures();
    // The plot renderers of a kind (none for another kind).
    std::array<engine::Ref<engine::MeshRenderer>, kPlots>* PlotsOf(int32_t kind);

    model::PBRoute* Route() const;
    const config::CityConfig* City() const;

    // Fields: "tiles" (parent of the tiles), "token", "dice", "spots", "plots13004",
    // "plots13001", "plots13002", "trees", "weathers" (child paths), "airplane",
    // "moveDurationPerTile".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void BuildPath(int points);
    void WalkOn();
    engine::Json parts_;
};

void RegisterCityBoard();

}  // namespace scene
