// The city board's rules on the level's board in the running game: a spot unlocked by a
// move that opens an event waits for the event to close; a promoted route's promotion
// tile pays the plain reward; the go button held exactly 1.5 s is not yet automatic;
// builds and upgrades at their prices, refusals spending nothing, and the tiles that
// give the plain reward instead of an offer; the view's exploration line, passenger
// trend and spot panel; the way object's pity count and the tiles it never lies on; the
// scenario screen's lines and close button, and the walk going on after it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/CityBoardFlowFixture.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityBoardMap.h"
#include "support/WholeGame.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/city/CityBoardFrame.h"
#include "ui/screens/city/CityBoardWrapper.h"
#include "ui/screens/city/ScenarioFrame.h"
#include "ui/screens/city/ScenarioView.h"
#include "ui/framework/widgets/TypewriterLabel.h"
#include "config/BalanceTables.h"

namespace {

using ui::FrameIdTable;

class CityBoardRulesTest : public testing_support::WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        BootToTheAirport(false);
        SkipGuides();
        if (HasFatalFailure()) return;
        city_testing::ReadyTheFirstRoutesBoard();
        Gui().OpenFrame(FrameIdTable::CityBoard);
        Frames(10);
    }
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static model::PBRoute& First() { return *Controller().FindRoute(config::ids::kFirstRoute); }
    static scene::CityBoardMap& Board() { return *scene::AirportSceneManager::Instance()->CityBoard(); }
    static city::CityBoardFrame& Frame() { return *dynamic_cast<city::CityBoardFrame*>(Gui().GetFrame(FrameIdTable::CityBoard)); }
    static city::CityBoardWrapper& View() { return *Frame().Root()->GetComponent<city::CityBoardWrapper>(); }
    static std::string TextOf(const city::CityBoardWrapper::Widget& label) {
        return label->GetComponent<engine::Label>()->Text();
    }
    // The token put on a tile, as the board places it.
    static void PutTokenOn(int32_t tile) {
        First().currentCityTile = tile;
        Board().PlaceTokenOnCityTile();
    }
    void Post(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        Gui().Post(std::move(message));
        Frames(2);
    }
    // A throw of the remote dice, and the move to its end.
    void ThrowRemote(int number) {
        Company().remoteDice = 1;
        Post(city::CityBoardFrame::kClickRemoteDiceMsg, number);
        ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
        Frames(2);
    }
};

TEST_F(CityBoardRulesTest, ASpotUnlockedWithAnEventWaitsForItAndAPromotedRoutesPromotionTilePaysThePlainReward) {
    // Exploration 2: the first route throws a five, from tile 1 onto the lottery (6), and
    // the move reaches the first threshold.
    PutTokenOn(1);
    First().exploration = 2;
    const int32_t mana = model::ModelServices::User()->mana;
    MouseClick(*InFrame(FrameIdTable::CityBoard, "DiceButton"), 2);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(5);
    EXPECT_EQ(Board().currentPlayerTile, 6);
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::Lottery));
    EXPECT_TRUE(Frame().hasPendingSpot);
    EXPECT_EQ(Frame().pendingSpotIndex, 0);
    EXPECT_FALSE(View().SpotDetailGroup->ActiveSelf());
    EXPECT_EQ(model::ModelServices::User()->mana, mana);
    // The lottery closes: now the spot, with its diamonds.
    Gui().CloseFrame(FrameIdTable::Lottery);
    ui::ScreenLinks::ContinueCityBoardAfterEvent();
    Frames(5);
    EXPECT_TRUE(View().SpotDetailGroup->ActiveSelf());
    EXPECT_FALSE(Frame().hasPendingSpot);
    EXPECT_EQ(model::ModelServices::User()->mana, mana + 2);
    MouseClick(*View().SpotDetailGroup->FindChild("Close"), 5);

    // The promotion tile (3) of a promoted route: no promotion screen, the plain reward.
    struct Case {
        int32_t hotness;
        bool opens;
    };
    for (const Case c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.hotness);
        First().hotnessStatus = c.hotness;
        First().exploration = 8;
        PutTokenOn(1);
        const int32_t exploration = First().exploration;
        ThrowRemote(2);
        EXPECT_EQ(Board().currentPlayerTile, 3);
        EXPECT_EQ(First().exploration, exploration + 1);
        EXPECT_EQ(Gui().IsFrameOpen(FrameIdTable::Promotion), c.opens);
        Gui().CloseFrame(FrameIdTable::Promotion);
        Frames(70);
    }
}

TEST_F(CityBoardRulesTest, HoldingGoExactlyOneAndAHalfSecondsIsNotYetAutomaticTheNextFrameIs) {
    Post(city::CityBoardFrame::kHoldGoBtn);
    ASSERT_TRUE(Frame().isHoldingGo);
    Frame().goHoldTime = 0;  // the frames the press took to arrive
    const float frameTime = engine::Time::deltaTime;
    engine::Time::deltaTime = 0.5f;
    for (int i = 0; i < 3; ++i) Frame().Update();
    EXPECT_FLOAT_EQ(Frame().goHoldTime, 1.5f);
    EXPECT_TRUE(Frame().isHoldingGo);
    EXPECT_FALSE(Board().bAutoMove);
    engine::Time::deltaTime = 1.0f / 60;
    Frame().Update();
    engine::Time::deltaTime = frameTime;
    EXPECT_FALSE(Frame().isHoldingGo);
    EXPECT_TRUE(Board().bAutoMove);
    EXPECT_TRUE(Board().moving);
    // Without energy a hold does not even start.
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Board().ConsumeAutoMove();
    Company().energy = 0;
    Post(city::CityBoardFrame::kHoldGoBtn);
    EXPECT_FALSE(Frame().isHoldingGo);
}

TEST_F(CityBoardRulesTest, BuildsAndUpgradesCostTheirPricesAndARefusalSpendsNothing) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    constexpr int32_t kKind = 13004;
    // The first route stands first in the list: its prices are the records' own.
    First().exploration = 3;  // one spot: two items of a kind may stand
    PutTokenOn(7);
    const scene::TileInfo& plot = *Board().FindTile(7);
    ASSERT_TRUE(Frame().OpenTileEvent(plot));
    EXPECT_TRUE(View().investDetailGroup->ActiveSelf());
    EXPECT_EQ(Frame().selectedItemType, kKind);
    EXPECT_EQ(Frame().selectedItemLevel, 0);
    const int32_t build = static_cast<int32_t>(std::floor(db.GetObjectLevel(kKind * 10 + 1, 0)->upgradeCost));
    EXPECT_EQ(Frame().OfferPrice(), build);

    // Short of cash: nothing is built, nothing spent.
    Company().cash = build - 1;
    Post(city::CityBoardFrame::kConfirmInvestMsg);
    EXPECT_EQ(Company().cash, build - 1);
    EXPECT_EQ(First().GetCityGroupLevel(kKind), 0);
    // With it: item 1 on tile 7 at level 1, its plot shown with one star.
    Company().cash = build + 5000;
    Post(city::CityBoardFrame::kConfirmInvestMsg);
    EXPECT_EQ(Company().cash, 5000);
    EXPECT_EQ(First().GetCityGroupLevel(kKind), 1);
    EXPECT_EQ(city::CityBoardFrame::ItemOnTile(First(), kKind, 7), 1);
    EXPECT_EQ(First().GetCityItemSubLevel(kKind, 1), 1);
    EXPECT_TRUE(Board().buildingType1MeshRenderers[0]->gameObject().ActiveSelf());
    Frames(20);

    // The same tile offers the upgrade, at the level's price, up to level 3.
    for (int32_t level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Frame().OpenTileEvent(plot));
        EXPECT_EQ(Frame().selectedItemLevel, level);
        const int32_t price = db.GetObjectLevel(kKind * 10 + 1, level)->upgradeCost;
        EXPECT_EQ(Frame().OfferPrice(), price);
        Company().cash = price;
        Post(city::CityBoardFrame::kConfirmInvestMsg);
        EXPECT_EQ(Company().cash, 0);
        EXPECT_EQ(First().GetCityItemSubLevel(kKind, 1), level + 1);
        Frames(20);
    }
    // At level 3 the tile gives the plain reward.
    EXPECT_FALSE(Frame().OpenTileEvent(plot));
    // Another plot of the kind: a second item may stand (one spot) ...
    EXPECT_TRUE(Frame().OpenTileEvent(*Board().FindTile(8)));
    EXPECT_EQ(Frame().selectedItemNo, 1);
    Post(city::CityBoardFrame::kCloseInvestDetailMsg);
    Frames(20);
    // ... but with no spot unlocked only the one that stands.
    First().exploration = 0;
    EXPECT_FALSE(Frame().OpenTileEvent(*Board().FindTile(8)));
}

TEST_F(CityBoardRulesTest, TheViewShowsTheFinalExplorationThePromotedTrendAndHidesAMissingUnlockRow) {
    // All four spots: the line's final form, measured against 100.
    First().exploration = 20;
    View().RefreshPercent();
    EXPECT_NE(TextOf(View().lb_exploration).find("fully explored"), std::string::npos) << TextOf(View().lb_exploration);
    bool finalForm = false;
    EXPECT_FLOAT_EQ(city::CityBoardWrapper::ExplorationProgress(20, {3, 7, 12, 18}, 4, &finalForm), 2.0f / 82.0f);
    EXPECT_TRUE(finalForm);
    EXPECT_FLOAT_EQ(city::CityBoardWrapper::ExplorationProgress(5, {3, 7, 12, 18}, 1, &finalForm), 0.5f);
    EXPECT_FALSE(finalForm);
    EXPECT_FLOAT_EQ(city::CityBoardWrapper::ExplorationProgress(9, {3, 7, 12, 18}, 0), 1.0f);

    // A promoted route: the count less 3 with the suffix, the up arrow.
    First().hotnessStatus = 2;
    View().RefreshPercent();
    const int32_t count = First().GetDailyPassengerPool();
    EXPECT_EQ(TextOf(View().lb_passengers), std::to_string(count - 3) + " and rising");
    EXPECT_TRUE(View().sp_passenger_up->ActiveSelf());
    EXPECT_FALSE(View().sp_passenger_down->ActiveSelf());

    // A spot whose next items have records shows the row; one past them hides it.
    View().ShowSpotDetail(0);
    EXPECT_TRUE(View().unlockItemsGroup->ActiveSelf());
    EXPECT_FALSE(TextOf(View().unlockNewItems[0]).empty());
    View().HideSpotDetail();
    View().ShowSpotDetail(4);
    EXPECT_FALSE(View().unlockItemsGroup->ActiveSelf());
}

// The panels' texts are finished texts: the offer's effect line in its colours (no value
// marks left), descriptions without open places; the city's description is typed out,
// its weather and location have pictures, and the exploration line and the route detail
// button play their tweens again on a refresh.
TEST_F(CityBoardRulesTest, ThePanelTextsAreFilledThePicturesShowAndTheLinesTweenAgain) {
    auto hasOpenPlace = [](const std::string& text) { return text.find('{') != std::string::npos; };
    First().exploration = 3;
    PutTokenOn(7);
    ASSERT_TRUE(Frame().OpenTileEvent(*Board().FindTile(7)));
    Frames(2);
    const std::string effect = TextOf(View().lb_selected_upgrade_effect);
    EXPECT_EQ(effect.find("[b]"), std::string::npos) << effect;
    EXPECT_EQ(effect.find("[/b]"), std::string::npos) << effect;
    EXPECT_NE(effect.find(city::CityBoardWrapper::kValueInk), std::string::npos) << effect;
    EXPECT_FALSE(hasOpenPlace(TextOf(View().lb_selected_desc))) << TextOf(View().lb_selected_desc);
    EXPECT_EQ(TextOf(View().lb_selected_category), config::ConfigDatabase::Shared().GetObject(13004)->GetName());
    Company().cash = Frame().OfferPrice() + 1000;
    Post(city::CityBoardFrame::kConfirmInvestMsg);
    Frames(40);
    // The built item's panel (its tap on the board).
    ASSERT_FALSE(View().investDetailGroup->ActiveSelf());
    ASSERT_EQ(First().GetCityItemSubLevel(13004, 1), 1);
    View().ShowCityItemDetail(config::ConfigDatabase::Shared().GetObjectLevel(13004, 1)->id);
    ASSERT_TRUE(View().cityItemDetailGroup->ActiveSelf());
    EXPECT_NE(TextOf(View().lb_cityItemDetailEffect).find(config::ConfigDatabase::Shared().GetObject(13004)->GetName()),
              std::string::npos);
    EXPECT_FALSE(hasOpenPlace(TextOf(View().lb_cityItemDetailDesc))) << TextOf(View().lb_cityItemDetailDesc);
    EXPECT_FALSE(hasOpenPlace(TextOf(View().lb_cityItemDetailEffect))) << TextOf(View().lb_cityItemDetailEffect);
    View().HideCityItemDetail();

    // The description types out from nothing to the whole text.
    View().RefreshAll();
    auto* typer = View().cityDescTyper->GetComponent<ui::TypewriterLabel>();
    ASSERT_NE(typer, nullptr);
    const std::string description = config::ConfigDatabase::Shared().GetCity(1)->GetDescription();
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(typer->FullText(), description);
    Frames(2);
    EXPECT_LT(TextOf(View().cityDescTyper).size(), description.size());
    ASSERT_TRUE(FramesUntil([&] { return TextOf(View().cityDescTyper) == description; }, 600));

    // The weather icon is a picture of the icon atlas, the location a region's text.
    const auto* weather = View().sp_weather->GetComponent<engine::Sprite>();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->SpriteName(), config::WeatherTable::GetWeatherIcon(First().cityWeather));
    EXPECT_NE(engine::Atlases::FindSprite(weather->AtlasName(), weather->SpriteName()), nullptr);
    EXPECT_EQ(TextOf(View().lb_location), "Warm region");

    // A refresh plays the exploration line's fade and the route button's slide again.
    Frames(60);
    View().RefreshAll();
    Frames(1);
    EXPECT_LT(View().ta_exp->GetComponent<engine::TweenAlpha>()->Value(), 0.9f);
    const engine::Vec3 rest = View().tp_checkRouteDetail->GetComponent<engine::TweenPosition>()->to;
    EXPECT_LT(View().tp_checkRouteDetail->transform().LocalPosition().x, rest.x - 1);
    Frames(60);
    EXPECT_FLOAT_EQ(View().ta_exp->GetComponent<engine::TweenAlpha>()->Value(), 1.0f);
    EXPECT_FLOAT_EQ(View().tp_checkRouteDetail->transform().LocalPosition().x, rest.x);
}

// Without remote dice their button asks whether to buy some; yes opens the shop in place
// of the board's screen, which comes back when the shop closes.
TEST_F(CityBoardRulesTest, NoRemoteDiceOffersTheShopWhichCoversTheBoardUntilItCloses) {
    Company().remoteDice = 0;
    Post(city::CityBoardFrame::kSwitchRemoteDiceMsg);
    ASSERT_NE(ui::UIUtil::OpenCommonDialog(), nullptr);
    engine::GameObject* confirm = ActiveNamed(engine::GameObject::Find("CommonDialog", false), "Confirm");
    ASSERT_NE(confirm, nullptr);
    MouseClick(*confirm, 30);
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::StaffShop));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::CityBoard));
    EXPECT_TRUE(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf());
    Gui().CloseFrame(FrameIdTable::StaffShop);
    Frames(10);
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::CityBoard));
    EXPECT_TRUE(Frame().IsActive());

    // With a die the button unfolds the dice instead.
    Company().remoteDice = 1;
    Post(city::CityBoardFrame::kSwitchRemoteDiceMsg);
    EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
    EXPECT_TRUE(View().remoteDicesGroup->ActiveSelf());
}

TEST_F(CityBoardRulesTest, TheWayObjectComesAfterFiftyMovesAndNeverLiesOnTheFourCorners) {
    model::PBViewUser& user = *model::ModelServices::User();
    First().cityEventLocation = 0;
    // 49 moves without it and a failed 1 % roll: the count becomes 50, nothing lies.
    user.pseudoRandom_cityObjTimes = 49;
    engine::Random::Shared().ScriptInts({0});
    Board().PlaceRandomWayObject();
    EXPECT_EQ(user.pseudoRandom_cityObjTimes, 50);
    EXPECT_EQ(First().cityEventLocation, 0);
    // The next move places it for sure (on tile 5) and the count starts again.
    engine::Random::Shared().ScriptInts({0, 5});
    Board().PlaceRandomWayObject();
    EXPECT_EQ(user.pseudoRandom_cityObjTimes, 0);
    EXPECT_EQ(First().cityEventLocation, 6);
    EXPECT_EQ(Board().FindTile(5)->eventType, 1);
    EXPECT_TRUE(Board().isWayObjectShown);
    // Shown and stored, it stays.
    Board().PlaceRandomWayObject();
    EXPECT_EQ(First().cityEventLocation, 6);

    // A drawn corner places nothing, and the draw does not count.
    for (int32_t corner : {0, 6, 12, 18}) {
        SCOPED_TRACE(corner);
        First().cityEventLocation = 0;
        Board().isWayObjectShown = false;
        user.pseudoRandom_cityObjTimes = 0;
        engine::Random::Shared().ScriptInts({99, corner});  // the 1 % roll succeeds
        Board().PlaceRandomWayObject();
        EXPECT_EQ(First().cityEventLocation, 0);
        EXPECT_EQ(user.pseudoRandom_cityObjTimes, 0);
    }

    // A walk over the object's tile picks it up and goes on: one stamina drink.
    Board().isWayObjectShown = false;
    First().cityEventLocation = 4;
    First().exploration = 8;
    PutTokenOn(1);
    Board().ShowObjectOnWay(3);  // dressing the board cleared the tile's mark
    const int32_t drinks = user.recoverSteminaDrink;
    user.pseudoRandom_cityObjTimes = 0;
    ThrowRemote(4);
    EXPECT_EQ(Board().currentPlayerTile, 5);
    EXPECT_EQ(user.recoverSteminaDrink, drinks + 1);
    EXPECT_EQ(Board().FindTile(3)->eventType, 0);
}

TEST_F(CityBoardRulesTest, TheScenarioScreenShowsALineATapAndTheWalkGoesOnWhenItCloses) {
    struct Case {
        int32_t scenario;
        int lines;
    };
    // 1002 has one line, 1001 two, 424242 none.
    for (const Case c : {Case{1002, 1}, Case{1001, 2}, Case{424242, 0}}) {
        SCOPED_TRACE(c.scenario);
        city::ScenarioFrame::scenarioId = c.scenario;
        Gui().OpenFrame(FrameIdTable::Scenario);
        Frames(5);
        auto* view = Gui().GetFrame(FrameIdTable::Scenario)->Root()->GetComponent<city::ScenarioView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->LinesShown(), std::min(c.lines, 1));
        EXPECT_EQ(view->closeBtn->ActiveSelf(), c.lines <= 1);
        for (int tap = 0; tap < 3; ++tap) Post(city::ScenarioFrame::kNextScenario);
        EXPECT_EQ(view->LinesShown(), c.lines);
        EXPECT_TRUE(view->closeBtn->ActiveSelf());
        MouseClick(*view->closeBtn, 5);
        EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::Scenario));
        EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::CityBoard));  // its close is the scenario's
        EXPECT_FALSE(Board().moving);
    }

    // A tile holding a scenario: the walk stops there for the screen and goes on after it.
    First().exploration = 8;
    PutTokenOn(1);
    Board().FindTile(2)->eventType = 1002;
    Company().remoteDice = 1;
    Post(city::CityBoardFrame::kClickRemoteDiceMsg, 3);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::Scenario); }, 300));
    EXPECT_TRUE(Board().moving);
    EXPECT_EQ(Board().FindTile(2)->eventType, 0);
    Frames(20);
    EXPECT_EQ(Board().player->currentTile->idx, 2);
    Gui().CloseFrame(FrameIdTable::Scenario);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 300));
    EXPECT_EQ(Board().currentPlayerTile, 4);
    EXPECT_EQ(First().cityEventRead, First().GetExplorationLevel());
}

}  // namespace

namespace {
// Under automatic moves (go held), a move that unlocks a spot on a plot shows the offer
// and keeps the spot for later.
TEST_F(CityBoardRulesTest, AnOfferThatComesWithASpotShowsFirstAlsoWhenGoWasHeld) {
    PutTokenOn(8);
    First().exploration = 2;
    const engine::Vec2 at = ScreenCentre(*AimedWidget(*InFrame(FrameIdTable::CityBoard, "DiceButton")));
    engine::RawInput::Instance().OnMouseMove(at);
    Frame();
    engine::RawInput::Instance().OnMouseButton(0, true);
    Frames(100);
    engine::RawInput::Instance().OnMouseButton(0, false);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(5);
    EXPECT_EQ(Board().currentPlayerTile, 13);
    EXPECT_TRUE(View().investDetailGroup->ActiveSelf());
    EXPECT_TRUE(Frame().hasPendingSpot);
    EXPECT_FALSE(View().SpotDetailGroup->ActiveSelf());
}

// Each panel grows in as it opens; the offer's lines fade and slide in and its icon pops,
// also when the offer opens again after its shrinking close.
TEST_F(CityBoardRulesTest, ThePanelsPlayTheirOpeningTweensEachTimeTheyOpen) {
    auto scale = [](const city::CityBoardWrapper::Widget& w) { return w->transform().LocalScale().x; };
    View().ShowSpotDetail(0);
    Frames(1);
    EXPECT_LT(scale(View().ts_spotDetail), 0.95f);
    EXPECT_GT(scale(View().ts_spotDetailCaption), 1.05f);
    Frames(40);
    EXPECT_FLOAT_EQ(scale(View().ts_spotDetail), 1.0f);
    EXPECT_FLOAT_EQ(scale(View().ts_spotDetailCaption), 1.0f);
    View().HideSpotDetail();

    First().exploration = 3;
    PutTokenOn(7);
    ASSERT_EQ(View().ta_selected.size(), 3u);
    ASSERT_EQ(View().tp_selected.size(), 3u);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Frame().OpenTileEvent(*Board().FindTile(7)));
        Frames(1);
        const engine::Vec3 rest = View().tp_selected[0]->GetComponent<engine::TweenPosition>()->to;
        EXPECT_LT(View().ta_selected[0]->GetComponent<engine::TweenAlpha>()->Value(), 0.9f);
        EXPECT_LT(View().tp_selected[0]->transform().LocalPosition().x, rest.x - 1);
        EXPECT_LT(scale(View().ts_selected_icon), 0.95f);
        Frames(40);
        EXPECT_TRUE(View().investDetailGroup->ActiveSelf());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(View().ta_selected[i]->GetComponent<engine::TweenAlpha>()->Value(), 1.0f) << i;
            const engine::Vec3 to = View().tp_selected[i]->GetComponent<engine::TweenPosition>()->to;
            EXPECT_FLOAT_EQ(View().tp_selected[i]->transform().LocalPosition().x, to.x) << i;
        }
        EXPECT_FLOAT_EQ(scale(View().ts_selected_icon), 1.0f);
        Post(city::CityBoardFrame::kCloseInvestDetailMsg);
        Frames(40);
        EXPECT_FALSE(View().investDetailGroup->ActiveSelf());
    }
}

// The offer's icon waits for the investment atlas: without it (or without the icon in it)
// the icon keeps its kind's stand-in picture; once the atlas has it, the icon is drawn
// from it.
TEST_F(CityBoardRulesTest, TheOffersIconGoesOnTheInvestAtlasOnlyWhenTheAtlasHasIt) {
    First().exploration = 3;
    PutTokenOn(7);
    engine::Sprite* icon = View().sp_selected_icon->GetComponent<engine::Sprite>();
    ASSERT_NE(icon, nullptr);
    const std::string standIn = icon->AtlasName();
    ASSERT_NE(standIn, ui::AtlasLookup::kCityInvestAtlas);
    ASSERT_EQ(engine::Atlases::Find(ui::AtlasLookup::kCityInvestAtlas), nullptr);
    ASSERT_TRUE(Frame().OpenTileEvent(*Board().FindTile(7)));
    Frames(2);
    // The offered item's own icon; until its atlas has it the kind's stand-in shows.
    ASSERT_EQ(Frame().selectedItemLevel, 0);
    const config::ObjectLevelConfig* item =
        config::ConfigDatabase::Shared().GetObjectLevel(Frame().selectedItemType, Frame().selectedItemNo + 1);
    ASSERT_NE(item, nullptr);
    const std::string name = item->GetIconName();
    EXPECT_FALSE(icon->SpriteName().empty());
    EXPECT_NE(icon->SpriteName(), name);
    EXPECT_EQ(icon->AtlasName(), standIn);
    Post(city::CityBoardFrame::kCloseInvestDetailMsg);
    Frames(40);

    auto atlas = std::make_shared<engine::Atlas>(std::string(ui::AtlasLookup::kCityInvestAtlas), engine::Image(4, 4));
    atlas->AddSprite({"some_other_icon", 0, 0, 4, 4});
    engine::Atlases::Register(atlas);
    ASSERT_TRUE(Frame().OpenTileEvent(*Board().FindTile(7)));
    Frames(2);
    EXPECT_EQ(icon->AtlasName(), standIn);  // the atlas lacks this icon
    Post(city::CityBoardFrame::kCloseInvestDetailMsg);
    Frames(40);

    atlas->AddSprite({name, 0, 0, 4, 4});
    ASSERT_TRUE(Frame().OpenTileEvent(*Board().FindTile(7)));
    Frames(2);
    EXPECT_EQ(icon->AtlasName(), ui::AtlasLookup::kCityInvestAtlas);
    EXPECT_EQ(icon->SpriteName(), name);
}
}  // namespace
