#include "scene/CityBoardMap.h"

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTweens.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirplaneMovers.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"

namespace scene {

namespace {
model::CompanyController* Controller() { return SceneServices::Host().Company(); }
}  // namespace

// ---- the token -------------------------------------------------------------------------------

void BoardPlayerToken::MoveToTile(CityBoardMap& board, TileInfo& tile) {
    currentTile = &tile;
    transform().SetLocalEulerAngles(tile.playerRotation);
    std::erase(board.pathTiles, tile.idx);
    engine::GameObject* target = tile.transform.Get();
    const engine::Vec3 to = target ? target->transform().Position() : transform().Position();
    engine::TweenParams params;
    params.time = board.moveDurationPerTile;
    params.ease = engine::EaseFromInt(kLinearEase);
    engine::Ref<CityBoardMap> boardRef(&board);
    TileInfo* arrived = &tile;
    params.onComplete = [boardRef, arrived] {
        if (CityBoardMap* b = boardRef.Get()) b->OnTokenArrived(*arrived);
    };
    engine::Tweens::MoveTo(gameObject(), to, params);
}

// ---- the board -------------------------------------------------------------------------------

void CityBoardMap::Awake() { BuildWeatherMap(); }

void CityBoardMap::BuildWeatherMap() {
    weatherMap.clear();
    weatherMap = {{1, 0}, {2, 1},  {3, 5},  {4, 6},  {5, 7},  {6, 8},  {12, 2},
                  {13, 2}, {14, 2}, {22, 3}, {24, 3}, {26, 3}, {47, 4}, {37, 1}};
}

float CityBoardMap::CameraSizeFor(int width, int height) {
    const float r = width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 0;
    if (r > kTallAspect) return kTallSize;
    if (r > kMidAspect) return kMidSize;
    return kWideSize;
}

void CityBoardMap::FitCameraToScreen(int width, int height) {
    cityCamSize = cityUICamSize = CameraSizeFor(width, height);
}

TileInfo* CityBoardMap::FindTile(int32_t idx) {
    for (TileInfo& tile : tiles)
        if (tile.idx == idx) return &tile;
    return nullptr;
}

void CityBoardMap::ClearTileEvents() {
    for (TileInfo& tile : tiles) tile.eventType = 0;
}

model::PBRoute* CityBoardMap::Route() const {
    model::CompanyController* controller = Controller();
    return controller ? controller->FindRoute(boardRouteType) : nullptr;
}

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
        token->currentTile = tile;
        if (engine::GameObject* at = tile->transform.Get()) token->transform().SetPosition(at->transform().Position());
        token->transform().SetLocalEulerAngles(tile->playerRotation);
    }
    SetupBoardForCity();
}

void CityBoardMap::SetupBoardForCity() {
    const config::CityConfig* city = config::ConfigDatabase::Shared().GetCity(boardCityId);
    if (!city) {
        engine::Log::Warning("City board: no city " + std::to_string(boardCityId));
        return;
    }
    for (int spot = 0; spot < kSpots; ++spot) {
        if (engine::MeshRenderer* r = spotMeshRenderers[static_cast<size_t>(spot)].Get();
            r && spot < static_cast<int>(city->spotPositions.size()))
            r->transform().SetLocalPosition(city->spotPositions[static_cast<size_t>(spot)]);
        if (setSpotPicture) setSpotPicture(spot);
    }
    for (int32_t type = kFirstItemType; type <= kLastItemType; ++type)
        for (int32_t level = 1; level <= kItemLevels; ++level) LoadItemTexture(type, level, false);
    if (RunwayAirplane* airplane = airPlaneBhv.Get()) airplane->Enable();
    const model::PBRoute* route = Route();
    const auto found = route ? weatherMap.find(route->cityWeather) : weatherMap.end();
    const int32_t index = found == weatherMap.end() ? -1 : found->second;
    for (size_t i = 0; i < go_weathers.size(); ++i)
        if (engine::GameObject* w = go_weathers[i].Get()) w->SetActive(static_cast<int32_t>(i) == index);
    ClearTileEvents();
}

int32_t CityBoardMap::ShownWeather() const {
    for (size_t i = 0; i < go_weathers.size(); ++i)
        if (go_weathers[i] && go_weathers[i]->ActiveSelf()) return static_cast<int32_t>(i);
    return -1;
}

void CityBoardMap::LoadItemTexture(int32_t type, int32_t level, bool isNew) {
    if (loadItemTexture) loadItemTexture(type, level, isNew);
}

int CityBoardMap::FixedFirstRouteRoll(int32_t exploration, int roll) {
    static constexpr int kRolls[] = {6, 2, 5, 5, 2, 4};
    if (exploration < 0 || exploration >= static_cast<int32_t>(std::size(kRolls))) return roll;
    return kRolls[exploration];
}

void CityBoardMap::RollDice(int points) {
    if (moving) return;
    model::CompanyController* controller = Controller();
    if (!controller || !controller->HasEnergy()) {
        if (onNoEnergy) onNoEnergy();
        return;
    }
    if (points == 0) points = engine::Random::Shared().Range(1, kDieFaces + 1);
    model::PBRoute* route = Route();
    const auto& routes = controller->Company().allRoutes;
    if (route && !routes.empty() && routes.front().get() == route) points = FixedFirstRouteRoll(route->exploration, points);
    if (dice) {
        dice->Show();
        dice->RollTo(points, [] {});
    }
    BuildPath(points);
    if (pathTiles.empty()) {
        engine::Log::Warning("City board: a roll with no path");
        return;
    }
    controller->SpendEnergy(1);
    moving = true;
}

void CityBoardMap::BuildPath(int points) {
    pathTiles.clear();
    const int32_t n = static_cast<int32_t>(tiles.size());
    if (n == 0) return;
    int32_t base = currentPlayerTile;
    for (int32_t i = 1; i <= points; ++i) {
        pathTiles.push_back(base + i < n ? base + i : 0);
        if (base + i >= n) base = -i;
    }
}

bool CityBoardMap::ConsumeAutoMove() {
    if (!bAutoMove) return false;
    bAutoMove = false;
    return true;
}

void CityBoardMap::ContinueMove() {
    if (pathTiles.empty()) {
        FinishMove();
        return;
    }
    if (model::PBRoute* route = Route()) route->cityEventRead = route->GetExplorationLevel();
    model::ModelServices::Saves().SaveUser();
    TileInfo* next = FindTile(pathTiles.front());
    BoardPlayerToken* token = player.Get();
    if (!next || !token) {
        pathTiles.erase(pathTiles.begin());
        ContinueMove();
        return;
    }
    token->MoveToTile(*this, *next);
}

void CityBoardMap::FinishMove() {
    moving = false;
    if (BoardPlayerToken* token = player.Get(); token && token->currentTile) currentPlayerTile = token->currentTile->idx;
    if (onMoveDone) onMoveDone();
}

void CityBoardMap::OnTokenArrived(TileInfo& tile) {
    if (onArrived) onArrived(tile);
    else ContinueMove();
}

void RegisterCityBoard() {
    engine::BehaviourRegistry::Register<CityBoardMap>(std::string(CityBoardMap::kTypeName));
    engine::BehaviourRegistry::Register<BoardPlayerToken>(std::string(BoardPlayerToken::kTypeName));
}

}  // namespace scene
