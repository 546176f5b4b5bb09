// The city board's moves: the path a roll lays around the ring, the first route's fixed
// rolls, the energy a roll spends, the token walking the path to the end of the move,
// the camera size by the screen's shape and the weather shown.

#include "ui/screens/city/CityMapFixture.h"

#include "engine/scene/GameObject.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirplaneMovers.h"
#include "scene/CityBoardMap.h"

namespace city_test {
namespace {

using scene::CityBoardMap;

class RecordingDie : public scene::BoardDie {
public:
    std::vector<int> rolls;
    int shown = 0;
    void Show() override { ++shown; }
    void RollTo(int points, std::function<void()> done) override {
        rolls.push_back(points);
        done();
    }
};

class CityBoardMovesTest : public CityMapTest {
protected:
    // A board of `count` tiles one unit apart, the token on `at`, for the first route.
    CityBoardMap& Board(int count, int32_t at) {
        engine::GameObject* object = engine::GameObject::Create("Board");
        CityBoardMap* board = object->AddComponent<CityBoardMap>();
        for (int i = 0; i < count; ++i) {
            scene::TileInfo tile;
            tile.idx = i;
            tile.transform = engine::GameObject::Create("Tile" + std::to_string(i), object);
            tile.transform->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            tile.eventType = 3;
            board->tiles.push_back(tile);
        }
        board->player = engine::GameObject::Create("Token", object)->AddComponent<scene::BoardPlayerToken>();
        board->currentPlayerTile = at;
        board->dice = &die;
        CityBoardMap::boardRouteType = config::ids::kFirstRoute;
        CityBoardMap::boardCityId = 1;
        return *board;
    }
    model::PBRoute& First() { return *Controller().FindRoute(config::ids::kFirstRoute); }
    RecordingDie die;
};

TEST_F(CityBoardMovesTest, ARollLaysItsPathAroundTheRingAndSpendsOneEnergy) {
    // Not the first route: the roll is as asked.
    AddRoute(config::ids::kSecondRoute);
    Company().energy = 5;
    CityBoardMap& board = Board(20, 18);
    CityBoardMap::boardRouteType = config::ids::kSecondRoute;
    board.RollDice(4);
    EXPECT_EQ(board.pathTiles, (std::vector<int32_t>{19, 0, 1, 2}));
    EXPECT_EQ(die.rolls, std::vector<int>{4});
    EXPECT_EQ(Company().energy, 4);
    EXPECT_TRUE(board.moving);
    // A roll while the token moves does nothing and spends nothing.
    board.RollDice(3);
    EXPECT_EQ(board.pathTiles.size(), 4u);
    EXPECT_EQ(Company().energy, 4);
    EXPECT_EQ(die.rolls.size(), 1u);

    // Once the die has rolled the token walks the path a tile at a time; the move ends
    // on the last one, which the route keeps from the start of the walk (four steps of
    // a second each).
    Step(100, 0.05f);
    EXPECT_EQ(Controller().FindRoute(config::ids::kSecondRoute)->currentCityTile, 2);
    EXPECT_FALSE(board.moving);
    EXPECT_TRUE(board.pathTiles.empty());
    EXPECT_EQ(board.currentPlayerTile, 2);
    EXPECT_NEAR(board.player->transform().Position().x, 2.0f, 1e-3f);
}

TEST_F(CityBoardMovesTest, TheFirstRouteRollsAreFixedByItsExplorationThenRandom) {
    struct Case {
        int32_t exploration;
        int asked;
        int rolled;
    };
    const Case cases[] = {{0, 1, 6}, {1, 6, 2}, {2, 1, 5}, {3, 1, 5}, {3, 6, 5}, {4, 5, 2}, {5, 1, 4}, {7, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exploration) + " asked " + std::to_string(c.asked));
        Company().energy = 5;
        First().exploration = c.exploration;
        CityBoardMap& board = Board(20, 0);
        die.rolls.clear();
        board.RollDice(c.asked);
        EXPECT_EQ(die.rolls, std::vector<int>{c.rolled});
        EXPECT_EQ(static_cast<int>(board.pathTiles.size()), c.rolled);
        engine::DestroyImmediate(&board.gameObject());
    }
}

TEST_F(CityBoardMovesTest, WithoutEnergyARollOnlyTellsTheBoardScreen) {
    Company().energy = 0;
    CityBoardMap& board = Board(20, 0);
    int told = 0;
    board.onNoEnergy = [&] { ++told; };
    board.RollDice(0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(board.pathTiles.empty());
    EXPECT_FALSE(board.moving);
    EXPECT_TRUE(die.rolls.empty());
}

TEST_F(CityBoardMovesTest, TheCameraSizeFollowsTheScreensShape) {
    struct Case {
        int width, height;
        float size;
    };
    const Case cases[] = {{1000, 2300, 11.5f}, {1000, 2200, 10.7f}, {1000, 2000, 10.7f}, {1000, 1900, 10.0f}, {1280, 720, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(CityBoardMap::CameraSizeFor(c.width, c.height), c.size);
    }
}

TEST_F(CityBoardMovesTest, SettingUpForTheCityShowsItsWeatherClearsTheTilesAndStartsTheRunway) {
    CityBoardMap& board = Board(10, 0);
    for (int i = 0; i < 9; ++i) board.go_weathers.emplace_back(engine::GameObject::Create("Weather" + std::to_string(i)));
    auto* runway = engine::GameObject::Create("Runway")->AddComponent<scene::RunwayAirplane>();
    board.airPlaneBhv = runway;
    int itemPictures = 0;
    board.loadItemTexture = [&](int32_t, int32_t, bool) { ++itemPictures; };
    struct Case {
        int32_t weather;
        int32_t shown;
    };
    const Case cases[] = {{3, 5}, {37, 1}, {24, 3}, {99, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        First().cityWeather = c.weather;
        board.SetupBoardForCity();
        EXPECT_EQ(board.ShownWeather(), c.shown);
    }
    EXPECT_EQ(itemPictures, 4 * 20);
    EXPECT_TRUE(runway->Cycling());
    EXPECT_EQ(runway->Phase(), scene::RunwayAirplane::kInbound);
    for (const scene::TileInfo& tile : board.tiles) EXPECT_EQ(tile.eventType, 0);
}

}  // namespace
}  // namespace city_test
