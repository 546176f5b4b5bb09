// The label over a city on the world map: what it shows with and without a route, its
// opening ring, its hotness effect and its tap.

#include "ui/screens/city/CityMapFixture.h"

#include "config/WorldRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/CityMapLabel.h"
#include "scene/SceneBehaviours.h"

namespace city_test {
namespace {

using scene::CityMapLabel;

// MakeLabel instantiates a template by name, so the scene behaviours have to be registered before
// it runs.
class CityMapLabelTest : public CityMapTest {
protected:
    void SetUp() override {
        CityMapTest::SetUp();
        scene::RegisterSceneBehaviours();
    }
    // The route is looked up at the time of the call, so a test that wants the label to start with
    // a route, a hotness or an opening sets it first. The label belongs to its scene object, not
    // to the test.
    CityMapLabel& MakeLabel(int32_t cityId, float delay = 0) {
        engine::GameObject* object = engine::Templates::Instantiate(CityMapLabel::kTemplate);
        EXPECT_NE(object, nullptr);
        CityMapLabel* label = object->GetComponent<CityMapLabel>();
        const config::CityConfig* city = config::ConfigDatabase::Shared().GetCity(cityId);
        label->Init(city->GetName(), cityId, Controller().FindRouteByCity(cityId), delay);
        return *label;
    }
    // Alpha is left out, so a plate in mid-fade still matches its colour.
    static bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

TEST_F(CityMapLabelTest, ACityWithoutRouteShowsItsNameOnAWhitePlate) {
    CityMapLabel& label = MakeLabel(2);
    EXPECT_EQ(label.NameText(), config::ConfigDatabase::Shared().GetCity(2)->GetName());
    EXPECT_TRUE(Same(label.PlateColor(), CityMapLabel::kPlainColor));
    EXPECT_FALSE(label.NameBackgroundShown());
    EXPECT_FALSE(label.WeatherShown());
    EXPECT_FALSE(label.ProgressShown());
    EXPECT_EQ(label.HotnessEffect(), nullptr);
}

TEST_F(CityMapLabelTest, AnOwnedCityShowsItsStageAndWeatherAndTurnsRedWhenMarked) {
    model::PBRoute* home = Controller().FindRoute(config::ids::kFirstRoute);
    ASSERT_NE(home, nullptr);
    home->exploration = 3;  // the first threshold reached: stage 2
    CityMapLabel& label = MakeLabel(1);
    EXPECT_EQ(label.NameText(), config::ConfigDatabase::Shared().GetCity(1)->GetName() + " " +
                                    services::TextUtil::Format(Text(CityMapLabel::kStageFormat), {2}));
    EXPECT_TRUE(label.NameBackgroundShown());
    EXPECT_TRUE(label.WeatherShown());
    // A route bought to a city without one marks it owned.
    CityMapLabel& second = MakeLabel(2);
    // The label was made while city 2 had no route, so MarkOwned has to find the new one itself;
    // Route() below shows that it did.
    AddRoute(config::ids::kSecondRoute);
    second.MarkOwned();
    EXPECT_TRUE(Same(second.PlateColor(), CityMapLabel::kOwnedColor));
    EXPECT_NE(second.Route(), nullptr);
    EXPECT_TRUE(second.WeatherShown());
}

TEST_F(CityMapLabelTest, TheOpeningRingRisesOverTwoSecondsAndStartsAgain) {
    Company().newRouteId = config::ids::kSecondRoute;
    CityMapLabel& label = MakeLabel(2);
    ASSERT_TRUE(label.ProgressShown());
    // The value is elapsed time over two seconds: 20 steps give 1 / 2 = 0.5 and 38 give 1.9 / 2 =
    // 0.95. One step is worth 0.025, which the tolerance of 0.03 covers.
    Step(20, 0.05f);  // 1 s
    EXPECT_NEAR(label.ProgressValue(), 0.5f, 0.03f);
    Step(18, 0.05f);  // 1.9 s
    EXPECT_NEAR(label.ProgressValue(), 0.95f, 0.03f);
    // 42 steps make 2.1 s, a tenth of a second into the next round, so the value is about 0.05 at
    // most.
    Step(4, 0.05f);  // past 2 s
    EXPECT_LT(label.ProgressValue(), 0.1f);
    label.HideProgress();
    EXPECT_FALSE(label.ProgressShown());
}

TEST_F(CityMapLabelTest, TheHotnessEffectGoesTheFrameAfterTheRouteCoolsAndComesBack) {
    model::PBRoute* home = Controller().FindRoute(config::ids::kFirstRoute);
    home->hotnessStatus = 2;
    CityMapLabel& label = MakeLabel(1);
    ASSERT_NE(label.HotnessEffect(), nullptr);
    home->hotnessStatus = 0;
    // Nothing tells the label of the change: it reads the route's status as it steps, so one frame
    // is enough to drop or restore the effect.
    Step(1);
    EXPECT_EQ(label.HotnessEffect(), nullptr);
    home->hotnessStatus = 1;
    Step(1);
    ASSERT_NE(label.HotnessEffect(), nullptr);
    EXPECT_EQ(label.HotnessEffect()->Parent(), &label.gameObject());
}

TEST_F(CityMapLabelTest, ALabelWhoseRouteRecordsAreReplacedReadsTheLiveCompany) {
    model::PBRoute* home = Controller().FindRoute(config::ids::kFirstRoute);
    home->hotnessStatus = 2;
    CityMapLabel& label = MakeLabel(1);
    ASSERT_NE(label.Route(), nullptr);
    // A loaded game replaces the company's route records; the old ones are gone.
    Company().allRoutes.clear();
    // These frames run with the effect up and the route's record gone, so the label must look its
    // route up anew and cannot rely on a pointer taken in Init.
    Step(2);
    label.Refresh();
    EXPECT_EQ(label.Route(), nullptr);
    EXPECT_FALSE(label.WeatherShown());
    AddRoute(config::ids::kFirstRoute);
    // No Refresh comes between: Route() itself finds the record just added.
    EXPECT_NE(label.Route(), nullptr);
}

TEST_F(CityMapLabelTest, ALabelAppearsAfterItsDelay) {
    CityMapLabel& label = MakeLabel(2, 0.3f);
    EXPECT_FALSE(label.Appeared());
    // Five steps make 0.25 s and seven make 0.35 s, either side of the 0.3 s delay; the sixth
    // would land on the edge, where rounding decides.
    Step(5, 0.05f);
    EXPECT_FALSE(label.Appeared());
    Step(2, 0.05f);
    EXPECT_TRUE(label.Appeared());
}

TEST_F(CityMapLabelTest, ATapSendsTheCityToTheCityMapOnlyOnTheWorldMap) {
    OpenMap();
    CityMapLabel& label = MakeLabel(2);
    const std::string notConnected =
        services::TextUtil::Format(Text("citymap.not_connected"), {config::ConfigDatabase::Shared().GetCity(2)->GetName()});
    sceneHost.onMap = false;
    label.OnClick();
    // Six steps, 0.3 s, outlast the delay measured below, so an empty list means that the tap was
    // dropped and not that it is still waiting.
    Step(6);
    EXPECT_NE(ToastText(), notConnected);
    EXPECT_TRUE(host.selected.empty());
    sceneHost.onMap = true;
    label.OnClick();
    Step(1, 0.05f);
    EXPECT_TRUE(host.selected.empty());  // a tenth of a second later
    Step(6);
    EXPECT_EQ(ToastText(), notConnected);
    // A single entry: the tap made off the map does not arrive late.
    EXPECT_EQ(host.selected, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace city_test
