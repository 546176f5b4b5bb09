#pragma once
// The city board's moves: the board of tiles for the city of the route the player
// explores, set up for that city (spots, runway airplane, weather); a dice roll that
// lays the token's path around the ring of tiles and spends one energy; the token's
// move from tile to tile; and the end of a move. The die and what happens on a tile
// (the board screen's part) are reached through small hooks that the board screen fills.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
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
    int32_t eventType = 0;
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
    static constexpr int kDieFaces = 6;
    static constexpr int32_t kFirstItemType = 13001;
    static constexpr int32_t kLastItemType = 13004;
    static constexpr int32_t kItemLevels = 5;
    // Camera sizes by the screen's height over its width.
    static constexpr float kTallAspect = 2.2f, kTallSize = 11.5f;
    static constexpr float kMidAspect = 1.9f, kMidSize = 10.7f;
    static constexpr float kWideSize = 10.0f;

    // The route and city the board shows (the board screen's current route and city).
    static inline int32_t boardRouteType = 0;
    static inline int32_t boardCityId = 0;

    float moveDurationPerTile = 0.3f;
    bool bAutoMove = false;
    // The end values of the board camera's and its UI camera's size tweens.
    float cityCamSize = kWideSize;
    float cityUICamSize = kWideSize;
    std::vector<TileInfo> tiles;
    engine::Ref<BoardPlayerToken> player;
    int32_t currentPlayerTile = 0;
    std::array<engine::Ref<engine::MeshRenderer>, kSpots> spotMeshRenderers;
    std::vector<engine::Ref<engine::GameObject>> go_weathers;
    std::map<int32_t, int32_t> weatherMap;
    std::vector<int32_t> pathTiles;  // idx of the tiles still to walk
    engine::Ref<RunwayAirplane> airPlaneBhv;
    bool moving = false;
    BoardDie* dice = nullptr;

    // ---- the board screen's side ----
    // No energy left for a roll.
    std::function<void()> onNoEnergy;
    // The token arrived on a tile (default: the move goes on at once).
    std::function<void(TileInfo&)> onArrived;
    // A move ended.
    std::function<void()> onMoveDone;
    // An item picture is wanted (type, level, new).
    std::function<void(int32_t, int32_t, bool)> loadItemTexture;
    // A spot's picture for the city is wanted (spot index).
    std::function<void(int)> setSpotPicture;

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
    void ContinueMove();
    void FinishMove();
    void LoadItemTexture(int32_t type, int32_t level, bool isNew);
    // The weather object shown (-1 for none).
    int32_t ShownWeather() const;
    // The roll after the first route's fixed rolls (exploration 0 to 5).
    static int FixedFirstRouteRoll(int32_t exploration, int roll);

    void OnTokenArrived(TileInfo& tile);
    model::PBRoute* Route() const;

protected:
    void Awake() override;

private:
    void BuildPath(int points);
};

void RegisterCityBoard();

}  // namespace scene
