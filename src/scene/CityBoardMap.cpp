/*
 * Runs the city board: it binds the level's child objects, dresses the board for the current city
 * and carries a dice move from throw to end. A move starts in RollDice, which fills pathTiles.
 * OnDiceRolled then lights the path, PendingGo records the destination, and WalkOn and
 * OnTokenArrived alternate, one tile at a time, until the path is empty and FinishMove closes the
 * move. A scenario or a picked-up object interrupts this chain, which resumes through ContinueMove
 * or OnWayObjectPicked. The stages share pathTiles, currentPlayerTile and the moving flag. The
 * route record, looked up again at each use, holds what has to outlast the board.
 */
#include "scene/CityBoardMap.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTweens.h"
#include "engine/base/FieldReaders.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/AirplaneMovers.h"
#include "scene/BoardTappables.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"
#include "scene/board/DiceReplay.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/ObjectPath.h"

namespace scene {

namespace {
model::CompanyController* Controller() { return SceneServices::Host().Company(); }

// Colours of the pictures the board draws as shapes.
constexpr engine::Color kLockedSpot{0.55f, 0.58f, 0.6f, 1};
constexpr engine::Color kUnlockedSpot{0.98f, 0.78f, 0.3f, 1};
constexpr engine::Color kBuiltLevel[] = {{0.55f, 0.8f, 0.45f, 1}, {0.35f, 0.65f, 0.9f, 1}, {0.85f, 0.45f, 0.85f, 1}};
constexpr std::string_view kSpotPicturePrefix = "city_spot_";
constexpr std::string_view kTreePicturePrefix = "city_tree_";
constexpr int32_t kMaxDrinks = 999;
constexpr float kPlotPopSeconds = 0.3f;
constexpr float kPlotPopFrom = 0.2f;

// Gives null when the level doesn't name the part, so callers treat each part as optional.
engine::GameObject* Child(engine::GameObject& from, const engine::Json& parts, std::string_view key) {
    const std::string path = engine::json::GetString(parts, key);
    return path.empty() ? nullptr : ui::ObjectPath::Resolve(from, path);
}

// Whatever Resolve returns is kept, null included, so an object's place in the list still equals
// its place in the level's list. BindRenderers relies on that.
std::vector<engine::GameObject*> Children(engine::GameObject& from, const engine::Json& parts, std::string_view key) {
    std::vector<engine::GameObject*> out;
    for (const std::string& path : ui::ObjectPath::ReadList(parts, key)) out.push_back(ui::ObjectPath::Resolve(from, path));
    return out;
}

// The list position becomes the slot number. Objects beyond N are ignored, and a null object or a
// short list leaves the slot's reference as it was, so users of these arrays must test each
// reference.
template <size_t N>
void BindRenderers(std::array<engine::Ref<engine::MeshRenderer>, N>& into, const std::vector<engine::GameObject*>& objects) {
    for (size_t i = 0; i < N && i < objects.size(); ++i)
        if (objects[i]) into[i] = engine::Ref<engine::MeshRenderer>(objects[i]->GetComponent<engine::MeshRenderer>());
}
}  // namespace

// Both are references to the ScreenLinks integers, not copies: a value written through either name
// is the one Route() and City() read on their next call.
int32_t& CityBoardMap::boardRouteType = ui::ScreenLinks::cityBoardRouteType;
int32_t& CityBoardMap::boardCityId = ui::ScreenLinks::cityBoardCityId;

// ---- tiles and the token ---------------------------------------------------------------------

void BoardTile::Configure(const engine::Json& fields) {
    // Each field falls back to the value already held, so a level needs to list just the fields
    // that differ from the defaults.
    info.idx = engine::json::GetInt(fields, "idx", info.idx);
    info.type = engine::json::GetInt(fields, "type", info.type);
    info.eventType = engine::json::GetInt(fields, "eventType", info.eventType);
    info.playerRotation = engine::fields::GetVec3(fields, "playerRotation", info.playerRotation);
    moveSignName_ = engine::json::GetString(fields, "moveSign", moveSignName_);
}

// May run twice for one tile, from the board's Awake and from the tile's own. The second run finds
// the same objects and hides the sign again, which does no harm before a move has lit it.
void BoardTile::Bind() {
    info.transform = engine::Ref<engine::GameObject>(&gameObject());
    if (engine::GameObject* sign = moveSignName_.empty() ? nullptr : gameObject().FindChild(moveSignName_)) {
        info.moveSignRenderer = engine::Ref<engine::MeshRenderer>(sign->GetComponent<engine::MeshRenderer>());
        sign->SetActive(false);
    }
}

// Starts one step of the walk and returns at once; the rest of the move hangs on the tween's
// completion. The tile becomes currentTile on departure, not on arrival, and leaves pathTiles
// here, so WalkOn sees the following tile at the front next time.
void BoardPlayerToken::MoveToTile(CityBoardMap& board, TileInfo& tile) {
    currentTile = &tile;
    transform().SetLocalEulerAngles(tile.playerRotation);
    if (auto at = std::find(board.pathTiles.begin(), board.pathTiles.end(), tile.idx); at != board.pathTiles.end())
        board.pathTiles.erase(at);
    // A tile with no stand gives the token's own position as the target. The tween still runs its
    // time and still reports arrival, so the move isn't stuck.
    engine::GameObject* target = tile.transform.Get();
    const engine::Vec3 to = target ? target->transform().Position() : transform().Position();
    engine::TweenParams params;
    params.time = board.moveDurationPerTile;
    params.ease = engine::EaseFromInt(kLinearEase);
    // The board is held by reference handle and checked on completion, because it may be gone by
    // then. The tile is a plain pointer into board.tiles, so that vector must not grow or be
    // rebuilt while a step is running.
    engine::Ref<CityBoardMap> boardRef(&board);
    TileInfo* arrived = &tile;
    params.onComplete = [boardRef, arrived] {
        if (CityBoardMap* b = boardRef.Get()) b->OnTokenArrived(*arrived);
    };
    engine::Tweens::MoveTo(gameObject(), to, params);
}

// ---- the board -------------------------------------------------------------------------------

void CityBoardMap::Configure(const engine::Json& fields) {
    // Kept whole because the child paths in it are resolved later, in Awake.
    parts_ = fields;
    moveDurationPerTile = engine::json::GetFloat(fields, "moveDurationPerTile", moveDurationPerTile);
}

void CityBoardMap::Awake() {
    BuildWeatherMap();
    engine::GameObject& self = gameObject();
    // A tile list that is already filled is left alone.
    if (engine::GameObject* ring = Child(self, parts_, "tiles"); ring && tiles.empty()) {
        // Bind has to come before the copy, since it fills in the stand and the sign. From here on
        // the board works on its own TileInfo copies: an event set on a board tile doesn't show in
        // the BoardTile's info, nor the other way round.
        for (BoardTile* tile : ring->GetComponentsInChildren<BoardTile>(true)) {
            tile->Bind();
            tiles.push_back(tile->info);
        }
    }
    if (engine::GameObject* token = Child(self, parts_, "token")) {
        if (!token->GetComponent<BoardPlayerToken>()) token->AddComponent<BoardPlayerToken>();
        player = engine::Ref<BoardPlayerToken>(token->GetComponent<BoardPlayerToken>());
    }
    // BoardDie is a plain interface and not a Behaviour, so the die is found by casting each
    // behaviour of the object. If several match, the last one wins. The board keeps a bare pointer
    // and doesn't own the die.
    if (engine::GameObject* die = Child(self, parts_, "dice"))
        for (const auto& b : die->Behaviours())
            if (auto* d = dynamic_cast<BoardDie*>(b.get())) dice = d;
    BindRenderers(spotMeshRenderers, Children(self, parts_, "spots"));
    // The numbers in the member names don't follow the order of the kinds: 13004 goes to type 1,
    // 13001 to type 2 and 13002 to type 3. PlotsOf must keep the same pairing.
    BindRenderers(buildingType1MeshRenderers, Children(self, parts_, "plots13004"));
    BindRenderers(buildingType2MeshRenderers, Children(self, parts_, "plots13001"));
    BindRenderers(buildingType3MeshRenderers, Children(self, parts_, "plots13002"));
    for (engine::GameObject* tree : Children(self, parts_, "trees")) sr_trees.emplace_back(tree);
    for (engine::GameObject* weather : Children(self, parts_, "weathers")) go_weathers.emplace_back(weather);
    if (engine::GameObject* airplane = Child(self, parts_, "airplane"))
        airPlaneBhv = engine::Ref<RunwayAirplane>(airplane->GetComponent<RunwayAirplane>());
}

void CityBoardMap::BuildWeatherMap() {
    // Maps a route's cityWeather code to an index in go_weathers. Several codes may share one
    // object: 12, 13 and 14 all show index 2. A code not listed here shows no weather at all.
    weatherMap.clear();
    weatherMap = {{1, 0}, {2, 1},  {3, 5},  {4, 6},  {5, 7},  {6, 8},  {12, 2},
                  {13, 2}, {14, 2}, {22, 3}, {24, 3}, {26, 3}, {47, 4}, {37, 1}};
}

float CityBoardMap::CameraSizeFor(int width, int height) {
    // The limits are exclusive. A 1080 by 2400 screen has a ratio of 2.22 and gets 11.5, 1080 by
    // 2340 has 2.17 and gets 10.7, and 1080 by 1920 has 1.78 and gets 10.0. A width of zero counts
    // as ratio 0 and gets the wide size, which avoids the division.
    const float r = width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 0;
    if (r > kTallAspect) return kTallSize;
    if (r > kMidAspect) return kMidSize;
    return kWideSize;
}

void CityBoardMap::FitCameraToScreen(int width, int height) {
    cityCamSize = cityUICamSize = CameraSizeFor(width, height);
}

// Searches by the idx field, not by position in the vector, because the tiles are stored in the
// order the level's hierarchy gives them. The pointer stays valid as long as tiles isn't resized.
TileInfo* CityBoardMap::FindTile(int32_t idx) {
    for (TileInfo& tile : tiles)
        if (tile.idx == idx) return &tile;
    return nullptr;
}

void CityBoardMap::ClearTileEvents() {
    for (TileInfo& tile : tiles) tile.eventType = 0;
}

// Null without a controller or without a route of this type. Callers test for it each time, and
// the result isn't cached, so a changed boardRouteType takes effect at once.
model::PBRoute* CityBoardMap::Route() const {
    model::CompanyController* controller = Controller();
    return controller ? controller->FindRoute(boardRouteType) : nullptr;
}

const config::CityConfig* CityBoardMap::City() const { return config::ConfigDatabase::Shared().GetCity(boardCityId); }

int32_t CityBoardMap::FirstTileOfRun(int32_t kind) { return model::PBRoute::GetCityItemDefaultPos(kind); }

// Puts the token directly on the tile saved in the route, without a walk, and then sets up the
// board. Without a route, tile 0 is used. An unknown tile ends the call before anything has
// changed, including the board's setup.
void CityBoardMap::PlaceTokenOnCityTile() {
    model::PBRoute* route = Route();
    const int32_t idx = route ? route->currentCityTile : 0;
    TileInfo* tile = FindTile(idx);
    if (!tile) {
        engine::Log::Warning("City board: no tile " + std::to_string(idx));
        return;
    }
    currentPlayerTile = tile->idx;
    if (BoardPlayerToken* token = player.Get()) {
        // A step still running would go on pulling the token away from the position set below.
        engine::Tweens::Stop(token->gameObject());
        token->currentTile = tile;
        if (engine::GameObject* at = tile->transform.Get()) token->transform().SetPosition(at->transform().Position());
        token->transform().SetLocalEulerAngles(tile->playerRotation);
    }
    SetupBoardForCity();
}

void CityBoardMap::SetupBoardForCity() {
    const config::CityConfig* city = City();
    if (!city) {
        engine::Log::Warning("City board: no city " + std::to_string(boardCityId));
        return;
    }
    for (int spot = 0; spot < kSpots; ++spot) {
        // A city may list fewer positions than the board has spots; the remaining spots stay where
        // the level put them, but still get their colour.
        if (engine::MeshRenderer* r = spotMeshRenderers[static_cast<size_t>(spot)].Get();
            r && spot < static_cast<int>(city->spotPositions.size()))
            r->transform().SetLocalPosition(city->spotPositions[static_cast<size_t>(spot)]);
        SetSpotTexture(spot);
    }
    SetTreeSprites();
    // All plots are hidden first because SetItemTexture just turns plots on. An item of level 0
    // returns early there, so a plot left over from the previous city would otherwise stay
    // visible.
    ResetBuildingTextures();
    for (int32_t type = kFirstItemType; type <= kLastItemType; ++type)
        for (int32_t number = 1; number <= kItemLevels; ++number) LoadItemTexture(type, number, false);
    if (RunwayAirplane* airplane = airPlaneBhv.Get()) airplane->Enable();
    const model::PBRoute* route = Route();
    // Without a route the search result is the map's end, the same as for an unlisted code. Both
    // give index -1, which matches no object, so the loop below switches all weathers off.
    const auto found = route ? weatherMap.find(route->cityWeather) : weatherMap.end();
    const int32_t index = found == weatherMap.end() ? -1 : found->second;
    for (size_t i = 0; i < go_weathers.size(); ++i)
        if (engine::GameObject* w = go_weathers[i].Get()) w->SetActive(static_cast<int32_t>(i) == index);
    ClearTileEvents();
    ShowPathSigns(false);
}

int32_t CityBoardMap::ShownWeather() const {
    for (size_t i = 0; i < go_weathers.size(); ++i)
        if (go_weathers[i] && go_weathers[i]->ActiveSelf()) return static_cast<int32_t>(i);
    return -1;
}

// The hook is called even when SetItemTexture returned early, for example for an item that isn't
// built. The listener therefore can't take the call as proof that a plot is shown.
void CityBoardMap::LoadItemTexture(int32_t type, int32_t level, bool isNew) {
    SetItemTexture(type, level, isNew);
    if (loadItemTexture) loadItemTexture(type, level, isNew);
}

// The table is indexed by exploration: 0 gives 6 and 3 gives 5, whatever was rolled. From 6
// upwards, and for negative values, the roll passes through unchanged.
int CityBoardMap::FixedFirstRouteRoll(int32_t exploration, int roll) {
    static constexpr int kRolls[] = {6, 2, 5, 5, 2, 4};
    if (exploration < 0 || exploration >= static_cast<int32_t>(std::size(kRolls))) return roll;
    return kRolls[exploration];
}

// ---- a move ----------------------------------------------------------------------------------

void CityBoardMap::RollDice(int points) {
    // A throw during a move is dropped, not queued; FinishMove opens the board for the next one.
    if (moving) return;
    model::CompanyController* controller = Controller();
    if (!controller || !controller->HasEnergy()) {
        // Automatic mode ends here, so the board doesn't keep asking for throws that can't be paid
        // for.
        bAutoMove = false;
        if (onNoEnergy) onNoEnergy();
        return;
    }
    // 0 asks for a random throw; another value is taken as given, apart from the first route's
    // fixed rolls below, which replace it as well.
    if (points == 0) points = engine::Random::Shared().Range(1, kDieFaces + 1);
    model::PBRoute* route = Route();
    const auto& routes = controller->Company().allRoutes;
    // The first route is recognised by being the same object as the front of the company's list,
    // not by its type.
    if (route && !routes.empty() && routes.front().get() == route) points = FixedFirstRouteRoll(route->exploration, points);
    // The path is laid before the die plays: a die that has nothing to play answers at
    // once, and the walk needs the path then.
    BuildPath(points);
    if (pathTiles.empty()) {
        engine::Log::Warning("City board: a roll with no path");
        return;
    }
    // The energy is taken after the path is known to exist, so a throw that leads nowhere costs
    // nothing.
    controller->SpendEnergy(1);
    moving = true;
    if (dice) {
        dice->Show();
        // The board may be destroyed while the die is still playing, so the callback goes through
        // a reference that can come back empty.
        engine::Ref<CityBoardMap> self(this);
        dice->RollTo(points, [self] {
            if (CityBoardMap* board = self.Get()) board->OnDiceRolled();
        });
    } else {
        OnDiceRolled();
    }
}

// Lists the next tiles around the ring, taking the tile count as its length, so the tiles' idx
// values are expected to run from 0 to n - 1. On a ring of 24, from tile 22 with 4 points, the
// path is 23, 0, 1, 2.
void CityBoardMap::BuildPath(int points) {
    pathTiles.clear();
    const int32_t n = static_cast<int32_t>(tiles.size());
    if (n == 0) return;
    int32_t base = currentPlayerTile;
    for (int32_t i = 1; i <= points; ++i) {
        pathTiles.push_back(base + i < n ? base + i : 0);
        // Step i has just landed on tile 0, so the base becomes -i and the next step, i + 1, gives
        // tile 1. In the example above step 2 wraps, base becomes -2, and step 3 gives 1. A ring
        // shorter than the throw wraps again in the same way.
        if (base + i >= n) base = -i;
    }
}

void CityBoardMap::OnDiceRolled() {
    ShowPathSigns(true);
    RunAfter(kGoDelay, [this] { PendingGo(); });
}

void CityBoardMap::ShowPathSigns(bool on) {
    // Covers just the tiles still in pathTiles. Tiles already walked over have left the list, and
    // OnTokenArrived puts out their signs.
    for (int32_t idx : pathTiles)
        if (TileInfo* tile = FindTile(idx); tile && tile->moveSignRenderer)
            tile->moveSignRenderer->gameObject().SetActive(on);
}

void CityBoardMap::PendingGo() {
    if (pathTiles.empty()) {
        FinishMove();
        return;
    }
    // The end tile goes into the route before the first step, so PlaceTokenOnCityTile puts the
    // token at the destination even if the walk was cut short. It must be read here, as the walk
    // empties pathTiles.
    if (model::PBRoute* route = Route()) route->currentCityTile = pathTiles.back();
    WalkOn();
    if (onGo) onGo();
}

// Starts the next step, or ends the move when nothing is left. MoveToTile removes the tile it
// walks to; the erase in the loop is for a step that can't be taken, because the tile or the token
// is missing. Without a token the whole path drains at once and the move still finishes.
void CityBoardMap::WalkOn() {
    while (!pathTiles.empty()) {
        TileInfo* next = FindTile(pathTiles.front());
        BoardPlayerToken* token = player.Get();
        if (next && token) {
            token->MoveToTile(*this, *next);
            return;
        }
        pathTiles.erase(pathTiles.begin());
    }
    FinishMove();
}

// Each branch has to lead on to WalkOn, directly or through a later call, or the move would hang
// with moving still set. Way object and scenario take the first two branches and return, so the
// marker effect plays just on tiles without an event.
void CityBoardMap::OnTokenArrived(TileInfo& tile) {
    if (tile.moveSignRenderer) tile.moveSignRenderer->gameObject().SetActive(false);
    if (tile.eventType == 1) {
        ui::UIUtil::ShowToast(services::Localization::Shared().GetText(kWayObjectToast));
        // The count stops at 999; a pickup beyond that still clears the object.
        if (model::PBViewUser* user = SceneContext::User())
            user->recoverSteminaDrink = std::min(user->recoverSteminaDrink + 1, kMaxDrinks);
        // Cleared before OnWayObjectPicked, since that call may place a new object on this very
        // tile and set the event again.
        tile.eventType = 0;
        OnWayObjectPicked();
        return;
    }
    if (tile.eventType >= 2) {
        // The id is copied out and the tile cleared before the hook runs, so the scenario fires
        // once. The walk then waits until ContinueMove is called; with no hook set, it goes on at
        // once.
        const int32_t scenario = tile.eventType;
        tile.eventType = 0;
        if (onScenario) onScenario(scenario);
        else ContinueMove();
        return;
    }
    if (tile.type >= kFirstMarkedType && tile.type <= kLastMarkedType)
        if (engine::GameObject* stand = tile.transform.Get())
            if (engine::GameObject* marker = stand->FindChild(kMarkerName))
                if (auto* effects = marker->GetComponent<ArrivalEffects>()) effects->Play();
    WalkOn();
}

void CityBoardMap::ContinueMove() {
    if (pathTiles.empty()) {
        FinishMove();
        return;
    }
    // Saved before the walk resumes, so the event's read mark is stored together with the
    // destination that PendingGo wrote.
    if (model::PBRoute* route = Route()) route->cityEventRead = route->GetExplorationLevel();
    model::ModelServices::Saves().SaveUser();
    WalkOn();
}

void CityBoardMap::FinishMove() {
    // Must precede onMoveDone: a listener may go straight to the next throw, and RollDice ignores
    // calls while moving is set.
    moving = false;
    // The token's tile becomes the start of the next path and the plot position for a newly built
    // item, so it too has to be up to date before the hook runs.
    if (BoardPlayerToken* token = player.Get(); token && token->currentTile) currentPlayerTile = token->currentTile->idx;
    PlaceRandomWayObject();
    if (onMoveDone) onMoveDone();
}

// Reads the flag and clears it in one call, so a second call returns false until automatic mode is
// started again.
bool CityBoardMap::ConsumeAutoMove() {
    if (!bAutoMove) return false;
    bAutoMove = false;
    return true;
}

void CityBoardMap::StartAutoMove() {
    if (bAutoMove) return;
    // Set before the throw, because RollDice may clear it again when there is no energy.
    bAutoMove = true;
    RollDice(0);
}

void CityBoardMap::OnMoveDoneEventCompleted() {
    if (bAutoMove) RollDice(0);
}

void CityBoardMap::ContinueLater() {
    // The flag is read when the delay has passed, not now, so switching automatic mode off in the
    // meantime cancels the throw.
    RunAfter(kContinueDelay, [this] { OnMoveDoneEventCompleted(); });
}

// ---- the way object --------------------------------------------------------------------------

void CityBoardMap::PlaceRandomWayObject() {
    model::PBRoute* route = Route();
    model::PBViewUser* user = SceneContext::User();
    if (!route || !user) return;
    // An object already on display makes this a no-op, and the attempt counter stands still. A
    // stored location that isn't on display goes on, to be shown again below.
    if (route->cityEventLocation > 0 && isWayObjectShown) return;
    bool place = services::TextUtil::RollPercent(kWayObjectPercent);
    // Failed attempts add one to the counter. After 50 of them it stands at 50, and the next
    // failed roll is treated as a success and starts the count again.
    if (!place && user->pseudoRandom_cityObjTimes >= kWayObjectPity) {
        place = true;
        user->pseudoRandom_cityObjTimes = 0;
    }
    if (route->cityEventLocation > 0) {
        ShowObjectOnWay(route->cityEventLocation - 1);
    } else if (place) {
        const int32_t n = static_cast<int32_t>(tiles.size());
        const int32_t idx = n > 0 ? engine::Random::Shared().Below(n) : 0;
        if (std::find(std::begin(kWayObjectFreeTiles), std::end(kWayObjectFreeTiles), idx) == std::end(kWayObjectFreeTiles)) {
            // The location is stored as idx + 1, so that 0 can mean no object. Tile 7 is saved as
            // 8 and shown again as 8 - 1 = 7.
            route->cityEventLocation = idx + 1;
            ShowObjectOnWay(idx);
            model::ModelServices::Saves().SaveUser();
        }
    } else {
        user->pseudoRandom_cityObjTimes += 1;
    }
}

void CityBoardMap::ShowObjectOnWay(int32_t tileIdx) {
    // One object is made on first use and then moved from tile to tile; picking it up just hides
    // it.
    if (!wayObject) {
        engine::GameObject* made = engine::Templates::Instantiate(kWayObjectTemplate, &gameObject());
        if (!made) {
            engine::Log::Warning("City board: no template " + std::string(kWayObjectTemplate));
            return;
        }
        wayObject = engine::Ref<engine::GameObject>(made);
    }
    wayObject->SetActive(true);
    TileInfo* tile = FindTile(tileIdx);
    if (!tile || !tile->transform) return;
    // The parent comes first because the position, angles and scale below are relative to the
    // tile.
    wayObject->transform().SetParent(&tile->transform->transform(), false);
    wayObject->transform().SetLocalPosition(kWayObjectPosition);
    wayObject->transform().SetLocalEulerAngles(kWayObjectEuler);
    wayObject->transform().SetLocalScale(kWayObjectScale);
    tile->eventType = 1;
    isWayObjectShown = true;
}

void CityBoardMap::OnWayObjectPicked() {
    // Location and flag are cleared before the new placement, which would otherwise return early
    // or show the old location again. Hiding comes before it too, as a new placement switches the
    // same object back on. The save then covers the added drink and the new location, and the
    // interrupted walk resumes last.
    if (model::PBRoute* route = Route()) route->cityEventLocation = 0;
    isWayObjectShown = false;
    if (wayObject) wayObject->SetActive(false);
    PlaceRandomWayObject();
    model::ModelServices::Saves().SaveUser();
    WalkOn();
}

// ---- pictures --------------------------------------------------------------------------------

void CityBoardMap::SetSpotTexture(int spot) {
    if (spot < 0 || spot >= kSpots) return;
    const model::PBRoute* route = Route();
    const config::CityConfig* city = City();
    engine::MeshRenderer* renderer = spotMeshRenderers[static_cast<size_t>(spot)].Get();
    std::string& picture = spotPictures[static_cast<size_t>(spot)];
    // Spots unlock in order: at exploration level 2, spots 0 and 1 have their picture and spots 2
    // and 3 are grey with an empty name. A missing route or city locks them all.
    if (!route || !city || spot >= route->GetExplorationLevel()) {
        picture.clear();
        if (renderer) renderer->color = kLockedSpot;
        return;
    }
    picture = std::string(kSpotPicturePrefix) + city->GetSpotSprite(spot);
    if (renderer) renderer->color = kUnlockedSpot;
}

void CityBoardMap::SetTreeSprites() {
    const config::CityConfig* city = City();
    if (!city) return;
    treePicture = std::string(kTreePicturePrefix) + std::to_string(city->treeStyle);
}

// Kind 13003 lies within the range SetupBoardForCity loops over but has no plots here, so it gets
// null and SetItemTexture draws nothing for it.
std::array<engine::Ref<engine::MeshRenderer>, CityBoardMap::kPlots>* CityBoardMap::PlotsOf(int32_t kind) {
    switch (kind) {
        case 13001: return &buildingType2MeshRenderers;
        case 13002: return &buildingType3MeshRenderers;
        case 13004: return &buildingType1MeshRenderers;
        default: return nullptr;
    }
}

void CityBoardMap::ResetBuildingTextures() {
    for (int32_t kind : {13001, 13002, 13004})
        for (auto& renderer : *PlotsOf(kind)) {
            if (!renderer) continue;
            renderer->gameObject().SetActive(false);
            if (auto* clickable = renderer->gameObject().GetComponent<BoardSpot>()) clickable->HideStars();
        }
}

void CityBoardMap::SetItemTexture(int32_t kind, int32_t number, bool isNew) {
    const model::PBRoute* route = Route();
    if (!route) return;
    // Level 0 leaves the plot as ResetBuildingTextures left it.
    const int32_t level = route->GetCityItemSubLevel(kind, number);
    if (level == 0) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (!db.GetObject(kind) || !db.GetObjectLevel(kind, number)) {
        engine::Log::Warning("City board: no records of item " + std::to_string(kind) + "/" + std::to_string(number));
        return;
    }
    // A new item is placed where the token stands; an older one is placed at the position stored
    // in the route.
    const int32_t tile = isNew ? currentPlayerTile : route->GetCityItemPos(kind, number);
    // The slot is the distance from the run's first tile. If a run began at tile 7, tile 9 would
    // be slot 2, while tile 12 would give 5 and be dropped as outside the five plots.
    const int32_t slot = tile - FirstTileOfRun(kind);
    auto* plots = PlotsOf(kind);
    if (!plots || slot < 0 || slot >= kPlots) return;
    engine::MeshRenderer* renderer = (*plots)[static_cast<size_t>(slot)].Get();
    if (!renderer) return;
    renderer->gameObject().SetActive(true);
    // Levels 1 to 3 pick colours 0 to 2, and higher levels share the last colour. The stars still
    // get the unclamped level.
    renderer->color = kBuiltLevel[std::clamp(level, 1, 3) - 1];
    if (auto* clickable = renderer->gameObject().GetComponent<BoardSpot>()) clickable->ShowStars(level);
    // The plot pops up.
    engine::Ref<engine::GameObject> plot(&renderer->gameObject());
    engine::TweenParams pop;
    pop.time = kPlotPopSeconds;
    engine::Tweens::ValueTo(renderer->gameObject(), kPlotPopFrom, 1.0f, pop, [plot](float s) {
        if (engine::GameObject* o = plot.Get()) o->transform().SetLocalScale({s, s, s});
    });
}

void RegisterCityBoard() {
    engine::BehaviourRegistry::Register<CityBoardMap>(std::string(CityBoardMap::kTypeName));
    engine::BehaviourRegistry::Register<BoardPlayerToken>(std::string(BoardPlayerToken::kTypeName));
    engine::BehaviourRegistry::Register<BoardTile>(std::string(BoardTile::kTypeName));
    engine::BehaviourRegistry::Register<DiceReplayer>(std::string(DiceReplayer::kTypeName));
}

}  // namespace scene
