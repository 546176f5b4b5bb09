// The route detail view built from its real template on a company made in code: the
// child first shown, the page and lines of each kind of child, the add-flight button at
// five flights, the crew and food choice lists, the explanation popup, the recruit
// progress and the crew swap offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/FixedIds.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/items/CrewRouteItem.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/StaffCard.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/routes/RouteScreenTesting.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace {

using company_test::kAttendant;
using company_test::kAttendant2;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using company_test::kRoute2;
using routes::RouteDetailFrame;
using routes::RouteDetailView;
using Object = RouteDetailView::Object;

// What sets these pilots apart comes later: BuildRows gives the good one quality 2 and the fair
// one quality 1, while the crew list test raises the veteran's level and queues a change for the
// last one.
constexpr int kGoodPilot = 11003;
constexpr int kFairPilot = 11004;
constexpr int kVeteranPilot = 11005;
constexpr int kQueuedPilot = 11006;
// The digit is the food's category. Two foods share category 2, so the list for the second slot
// has an order to check.
constexpr int kFood1 = 3001;
constexpr int kFood2 = 3002;
constexpr int kFood2b = 3003;
constexpr int kFood3 = 3004;

using route_testing::TestDetailFrame;

// The frame is driven directly here, without a frame manager: Open makes the view from its
// template and shows the frame. Tests then set fields on the route, the company or the frame and
// read the view's objects back.
class RouteDetailViewTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        // The template names its behaviours by type, so the view must be registered before Open
        // instantiates it.
        engine::BehaviourRegistry::Register<RouteDetailView>(RouteDetailView::kTypeName);
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        engine::UiRoot::SetScreenSize(1280, 720);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        ui::UiServices::SetHost(&host);
        // The config rows come before the objects and routes, which are created from them.
        BuildRows();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        AddRoute(kRoute);
        AddRoute(kRoute2);
        // Enough for anything on sale in these tests, where the dearest upgrade costs 3000, so
        // that prices are never out of reach.
        Company().cash = 50000;
        Company().currentLevel = 2;
        routes::world::SetController(&Controller());
        frame = std::make_unique<TestDetailFrame>(ui::FrameIdTable::RouteDetail);
    }
    void TearDown() override {
        // The frame is destroyed while its controller and host are still set, and only then are
        // those cleared for the next test.
        frame.reset();
        routes::world::SetController(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    // The numbers are chosen so that each expected text or price points to a single row.
    void BuildRows() {
        config::RouteConfig& route = AddRouteConfig(kRoute);
        // One entry for each of the five flights a route can have. A route with four flights is
        // therefore offered the fifth for 500.
        route.flightPrices = {100, 200, 300, 400, 500};
        route.flightUnlockLevels = {1, 1, 1, 1, 1};
        route.takeOffHours = {5, 8, 11, 14, 17};
        AddRouteConfig(kRoute2);
        // Airplanes of three levels with four effects; seats and entertainment of two.
        for (int level = 1; level <= 3; ++level) {
            // The first value grows by 10 and the price by 1000 a level: level 2 has the value 20,
            // and going to level 3 costs 3000.
            config::ObjectLevelConfig& row = AddLevel(config::ids::kAirplane, level, 10.0f * level, 1, 1000 * level, 1);
            // Four kinds are set, one more than the largest effect group has in its name. The
            // effects test depends on this.
            row.attr1Kind = 3, row.attr2Kind = 5, row.attr3Kind = 7, row.attr3Value = 10, row.attr4Kind = 8;
        }
        for (int level = 1; level <= 2; ++level) {
            AddLevel(config::ids::kSeats, level, 2.0f * level, 0, 500 * level, 1).attr1Kind = 4;
            config::ObjectLevelConfig& fun = AddLevel(config::ids::kEntertainment, level, 3.0f * level, 1, 700 * level, 1);
            fun.attr1Kind = 4, fun.attr2Kind = 5;
        }
        // Crew and food have a single level, so there is nothing to upgrade and their pages show
        // no price.
        for (int child : {config::ids::kPilots, config::ids::kAttendants, config::ids::kFood})
            AddLevel(child, 1);
        // The slots count from 1, and the id of a slot's row is the base plus that number.
        for (int slot = 1; slot <= 3; ++slot) AddLevel(config::ids::kFoodSlotBase + slot, 1, 0, 0, 0, 1);
        AddLevel(config::ids::kCheckInDesk, 1);
        AddLevel(config::ids::kBoardingGate, 1);
        // Only these four pilots are marked as open to a search. The two below keep the default
        // and differ in quality instead.
        for (int id : {kPilot, kPilot2, kVeteranPilot, kQueuedPilot}) AddPerson(id, model::PBViewEmployee::kPilot).bCanSearch = true;
        AddPerson(kGoodPilot, model::PBViewEmployee::kPilot).quality = 2;
        AddPerson(kFairPilot, model::PBViewEmployee::kPilot).quality = 1;
        AddPerson(kAttendant, model::PBViewEmployee::kAttendant);
        AddPerson(kAttendant2, model::PBViewEmployee::kAttendant);
        AddFood(kFood1).category = 1;
        AddFood(kFood2).category = 2;
        AddFood(kFood2b).category = 2;
        AddFood(kFood3).category = 3;
        // Comes last, when all rows have been added.
        BuildConfig();
    }

    // A full first crew, so that the frame's own choice of child stands.
    void CrewRoute() {
        // The 0 stands for the first crew. The swap test passes 1 instead, which puts the pilot
        // into pilot2.
        Route().SetPilot(Hire(kPilot, model::PBViewEmployee::kPilot), 0);
        Route().SetAttendant(Hire(kAttendant, model::PBViewEmployee::kAttendant), 0);
    }
    // Flights go straight onto the route without being bought. Each one is pushed before the next
    // is created, so CreateFlight sees the route as it then stands. A second call adds to the
    // first: 4 and then 1 make 5.
    void AddFlights(int count) {
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<model::PBFlight> flight = Controller().CreateFlight(Route());
            flight->bActivated = true;
            Route().flights.push_back(std::move(flight));
        }
    }
    // Opens the frame on the route with its view made from the template.
    void Open(int32_t child = 0) {
        // A frame that is still open is closed and given one step to drop its view, so the check
        // below finds no root and builds a new one.
        if (frame->IsActive()) {
            frame->DeActive();
            StepFrames(1);
        }
        // Closing drops the view; each opening makes it anew, as the frame manager does.
        if (!frame->Root()) {
            engine::GameObject* root = engine::Templates::Instantiate("frame_route_detail", uiRoot);
            ASSERT_NE(root, nullptr);
            frame->SetRoot(root);
        }
        // This is only a wish, set before Show: the frame replaces it when a pilot or an attendant
        // is missing. 0 asks for no particular child.
        frame->selectedChild = child;
        frame->Show(kRoute);
        // One step lets the view start and fill its objects before a test reads them.
        StepFrames(1);
    }

    model::PBRoute& Route() { return *Controller().FindRoute(kRoute); }
    // Valid until the next Open, which may build another view. Take it again after reopening.
    RouteDetailView& View() { return *frame->Root()->GetComponent<RouteDetailView>(); }
    // True only if the object is set and it and all its parents are active, so a part of a hidden
    // page counts as hidden.
    static bool Shown(const Object& object) { return object && object->ActiveInHierarchy(); }
    static std::string Plain(const Object& object) {
        auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        // A missing label gives a text of its own, so it can't pass for a label that is there but
        // empty.
        return label ? engine::StripColorTags(label->Text()) : std::string("<no label>");
    }
    // Expected texts are read from the same tables the view uses, so a change of wording doesn't
    // break the tests.
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    static std::string Format(std::string_view key, std::initializer_list<services::FormatArg> args) {
        return services::TextUtil::Format(Text(key), args);
    }
    // The price on show: its count label's text, or empty while the price is hidden.
    static std::string PriceShown(const Object& object) {
        // An object that is unset or has no PriceInfo also gives the empty text, just like a
        // hidden price.
        auto* price = object ? object->GetComponent<ui::PriceInfo>() : nullptr;
        engine::Label* count = price ? price->lb_count.Get() : nullptr;
        return count && count->Enabled() ? count->Text() : std::string();
    }
    int ShownPage() {
        // Gives -1 when no page is shown and 99 when more than one is. With pages 0 and 2 both
        // active, shown goes from -1 to 0 and then to 99, which matches no expected page.
        int shown = -1;
        for (size_t i = 0; i < View().detailGroup.size(); ++i)
            if (Shown(View().detailGroup[i])) shown = shown < 0 ? static_cast<int>(i) : 99;
        return shown;
    }
    // The dialogs live in a shared registry. SetUp and TearDown reset it, so a dialog found here
    // was raised by the running test.
    ui::CommonDialog* Dialog() { return ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }

    ui_test::TestHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
    std::unique_ptr<TestDetailFrame> frame;
};

// ---- the destination ---------------------------------------------------------------------

TEST_F(RouteDetailViewTest, TheLocationPictureIsTheDestinationsRegionNotItsClimate) {
    const config::CityConfig* city = Route().GetDestinationCity();
    ASSERT_NE(city, nullptr);
    // If the two numbers were equal, a view that used the climate by mistake would pass as well.
    ASSERT_NE(city->locationIndex, city->climate);
    Open();
    auto* sprite = View().sp_location ? View().sp_location->GetComponent<engine::Sprite>() : nullptr;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), engine::art::kLocationPrefix + std::to_string(city->locationIndex));
}

// ---- the first child -------------------------------------------------------------------

TEST_F(RouteDetailViewTest, AMissingPilotOrAttendantDecidesTheChildShownFirst) {
    struct Case {
        const char* name;
        bool pilot, attendant;
        int32_t expected;
    };
    // Both people are hired once, and the cases only change which of the route's places point to
    // them.
    model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
    model::PBViewEmployee& attendant = Hire(kAttendant, model::PBViewEmployee::kAttendant);
    for (const Case& c : {Case{"nobody", false, false, config::ids::kPilots},
                          Case{"a pilot in the second crew only", true, false, config::ids::kAttendants},
                          Case{"a pilot and an attendant", true, true, config::ids::kSeats}}) {
        SCOPED_TRACE(c.name);
        // All four places are written in each round, so nothing is left over from the case before.
        // The pilot sits in the second crew and the attendant in the first, which shows that
        // either crew counts.
        Route().pilot = Route().hostress2 = nullptr;
        Route().pilot2 = c.pilot ? &pilot : nullptr;
        Route().hostress = c.attendant ? &attendant : nullptr;
        // Each case asks for the seats, but only the last, with both jobs filled, gets them.
        Open(config::ids::kSeats);
        EXPECT_EQ(frame->selectedChild, c.expected);
    }
    // With nobody the warning names the missing pilot.
    Route().pilot2 = Route().hostress = nullptr;
    Open();
    EXPECT_TRUE(Shown(View().lb_warning_noCrew));
    // Both are missing here, and the pilot is named before the attendant.
    EXPECT_EQ(Plain(View().lb_warning_noCrew), Text("route_detail.warning.no_pilot"));
    EXPECT_EQ(ShownPage(), RouteDetailView::kDetailPageCrew);
}

// ---- children ---------------------------------------------------------------------------

TEST_F(RouteDetailViewTest, EachKindOfChildShowsItsPageLinesAndPrice) {
    // Without a crew the frame would put its own child in place of the one each case asks for.
    CrewRoute();
    struct Case {
        const char* name;
        int32_t child;
        int level;  // the route's level of the child, where it has one
        int page;
        std::string current, next, max, price;
        bool arrow, maxPicture, explainButton;
    };
    const std::string noLevel = Text("route_detail.no_level");
    // The price is that of the next level: an airplane at 2 shows 3000 for level 3, and
    // entertainment at 0 shows 700 for level 1. At the top level there is nothing to buy, so price
    // and arrow are gone and the maximum picture stands in.
    const Case cases[] = {
        {"airplane in the middle", config::ids::kAirplane, 2, 0, "Lv.2", "Lv.3", "", "3000", true, false, false},
        {"airplane at the top", config::ids::kAirplane, 3, 0, "", "", "Lv.3", "", false, true, false},
        {"pilots", config::ids::kPilots, 0, 1, "", "", "", "", false, false, true},
        {"food", config::ids::kFood, 0, 2, "", "", "", "", false, false, false},
        {"entertainment not fitted", config::ids::kEntertainment, 0, 0, noLevel, "Lv.1", "", "700", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases about other children leave the airplane at level 1, so each round starts from a
        // known route.
        Route().airplaneLevel = c.child == config::ids::kAirplane ? c.level : 1;
        Route().entertainmentLevel = 0;
        // The buttons hold the levels shown when the view starts.
        Open(c.child);
        RouteDetailView& view = View();
        EXPECT_EQ(frame->selectedChild, c.child);
        EXPECT_EQ(ShownPage(), c.page);
        EXPECT_EQ(Shown(view.effectExplainGo), c.explainButton);
        // The crew and food pages have no level lines, so only the page and the explain button are
        // checked for them.
        if (c.page != 0) continue;
        // Only the start of the text is compared, as the line may go on after the level. An empty
        // expectation matches any text, which is why the maximum line is also checked for being
        // empty.
        EXPECT_EQ(Plain(view.lb_selected_currentLevelName).substr(0, c.current.size()), c.current);
        EXPECT_EQ(Plain(view.lb_selected_nextLevelName).substr(0, c.next.size()), c.next);
        EXPECT_EQ(Plain(view.lb_max_level_detail).substr(0, c.max.size()), c.max);
        EXPECT_EQ(Plain(view.lb_max_level_detail).empty(), c.max.empty());
        EXPECT_EQ(PriceShown(view.childUpgradePrice), c.price);
        EXPECT_EQ(Shown(view.sp_arrow2Right), c.arrow);
        EXPECT_EQ(Shown(view.sp_max_level_detai), c.maxPicture);
    }
}

TEST_F(RouteDetailViewTest, TheAirplanesFourEffectsFillTheThreeEffectGroupWithTheGainsToTheNextLevel) {
    CrewRoute();
    // From level 1 the next is 2, so the first effect goes from 10 to 20 and the line must begin
    // with 10+10.
    Route().airplaneLevel = 1;
    Open(config::ids::kAirplane);
    RouteDetailView& view = View();
    // Four effects still use the largest group, and the two smaller ones must be hidden or the
    // lines would overlap.
    EXPECT_TRUE(Shown(view.threeEffectGroup));
    EXPECT_FALSE(Shown(view.oneEffectGroup));
    EXPECT_FALSE(Shown(view.twoEffectGroup));
    // Seats 10 -> 20: the line says the current value and the gain.
    EXPECT_EQ(Plain(view.lb_selected_upgrade_effect1_3effects).rfind("10+10", 0), 0u)
        << Plain(view.lb_selected_upgrade_effect1_3effects);
    // The value marks of the attribute lines became colour tags.
    auto* label = view.lb_selected_upgrade_effect1_3effects->GetComponent<engine::Label>();
    EXPECT_EQ(label->Text().find("[b]"), std::string::npos);
}

// ---- flights ----------------------------------------------------------------------------

TEST_F(RouteDetailViewTest, FiveFlightsHideTheAddButtonAndCountFiveOfFive) {
    CrewRoute();
    AddFlights(4);
    Open();
    EXPECT_TRUE(Shown(View().newFlightBtn));
    // Four flights exist, so the price is the fifth entry of flightPrices.
    EXPECT_EQ(PriceShown(View().newFlightPrice), "500");
    EXPECT_EQ(View().allFlgihtItems.size(), 4u);

    AddFlights(1);
    // Opening again builds a new view, which is why View() is called afresh in the checks below.
    Open();
    EXPECT_FALSE(Shown(View().newFlightBtn));
    EXPECT_EQ(Plain(View().lb_flightCount), Format("route_detail.flight_count", {5, 5}));
    EXPECT_EQ(View().allFlgihtItems.size(), 5u);
}

// ---- choice lists -------------------------------------------------------------------------

TEST_F(RouteDetailViewTest, TheCrewListShowsFreePeopleFirstThenByQualityAndLevelWithTheEmptyItemLast) {
    // The pilot placed here flies on this very route and so must not turn up in the list.
    CrewRoute();
    Hire(kFairPilot, 0);                                       // free, quality 1
    Hire(kGoodPilot, 0).routeId = kRoute2;                     // on another route, quality 2
    model::PBViewEmployee& veteran = Hire(kVeteranPilot, 0);   // free, quality 0, level 3
    veteran.level = 3;
    model::PBViewEmployee& queued = Hire(kQueuedPilot, 0);     // has a queued change: left out
    Company().AddCrewChange(queued.characterId, kRoute2, 0);
    Hire(kAttendant2, 1);                                      // another job: left out
    Open(config::ids::kPilots);
    // The person already chosen keeps the normal place in the list and isn't moved to the front.
    frame->chosenCrew = kVeteranPilot;
    View().ShowCrew2Choose();

    // Being free comes before quality: the good pilot has quality 2 but is on another route and so
    // follows both free ones. Among the free, quality 1 comes before quality 0, although the
    // veteran's level is higher.
    const std::vector<int32_t> expected{kFairPilot, kVeteranPilot, kGoodPilot, RouteDetailFrame::kEmptyChoice};
    EXPECT_EQ(View().CrewChoiceIds(), expected);
    ASSERT_EQ(View().crewChoiceItems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        auto* item = View().crewChoiceItems[i]->GetComponent<ui::CrewRouteItem>();
        ASSERT_NE(item, nullptr);
        // The empty item has no employee, so it is compared as kEmptyChoice.
        EXPECT_EQ(item->employee ? item->employee->characterId : RouteDetailFrame::kEmptyChoice, expected[i]) << i;
    }
    EXPECT_TRUE(Shown(View().crew2ChooseGroup));
    EXPECT_FALSE(Shown(View().lb_noCrew2ChooseWarning));

    // Nobody left to choose: only the empty item, and the warning.
    for (int id : {kFairPilot, kVeteranPilot, kGoodPilot}) Controller().FindEmployee(id)->routeId = kRoute;
    View().ShowCrew2Choose();
    EXPECT_EQ(View().crewChoiceItems.size(), 1u);
    EXPECT_TRUE(Shown(View().lb_noCrew2ChooseWarning));
}

TEST_F(RouteDetailViewTest, TheFoodListOfSlotTwoHoldsOnlySecondCourseFoodsAndEndsWithTheEmptyItem) {
    CrewRoute();
    auto& storage = Company().foodStorage;
    // Six slots with four filled. The two empty ones must not show up as items.
    storage.assign(6, model::FoodStorageSlot{});
    const std::pair<int, int> stored[] = {{kFood1, 5}, {kFood2, 3}, {kFood3, 4}, {kFood2b, 7}};
    // The pairs hold the food id and then the amount, while the slot takes the amount first, hence
    // the swapped order.
    for (size_t i = 0; i < std::size(stored); ++i) storage[i] = {stored[i].second, stored[i].first, true};
    Open(config::ids::kFood);
    // Slot 2 takes foods of category 2, so kFood1 and kFood3 must drop out.
    frame->foodSlot = 2;
    frame->chosenFood = kFood2b;
    View().ShowFoodStorage2Choose();

    // Foods keep their storage order: kFood2 is at index 1 and kFood2b at index 3. The chosen one
    // isn't moved up, and the 0 at the end is the empty item.
    const std::vector<int32_t> expected{kFood2, kFood2b, 0};
    EXPECT_EQ(View().FoodChoiceIds(), expected);
    ASSERT_EQ(View().foodChoiceItems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        auto* item = View().foodChoiceItems[i]->GetComponent<ui::FoodStorageItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->FoodId(), expected[i]) << i;
    }
    EXPECT_FALSE(Shown(View().lb_noFoodWarning));
    View().HideFoodStorage2Choose();
    EXPECT_FALSE(Shown(View().foodStorage2ChooseGroup));
}

// ---- popups and recruiting -----------------------------------------------------------------

TEST_F(RouteDetailViewTest, TheSameExplanationStaysAsItIsAnotherMovesThePopupAndItHidesByItself) {
    CrewRoute();
    Open();
    RouteDetailView& view = View();
    // The number picks both the text and the place of the popup: 2 puts it at x = 140, 4 at 400
    // and 7 at 0.
    view.ShowExplain(2);
    ASSERT_TRUE(Shown(view.explainGroup));
    EXPECT_EQ(Plain(view.lb_explain), Text("route_detail.explain.2"));
    EXPECT_FLOAT_EQ(view.explainGroup->transform().LocalPosition().x, 140);

    // The same number again restarts nothing: a text changed meanwhile stays.
    view.lb_explain->GetComponent<engine::Label>()->SetText("marker");
    // One second passes at 60 frames a second, still within the popup's time.
    StepFrames(60);
    view.ShowExplain(2);
    EXPECT_EQ(Plain(view.lb_explain), "marker");

    view.ShowExplain(4);
    EXPECT_EQ(Plain(view.lb_explain), Text("route_detail.explain.4"));
    EXPECT_FLOAT_EQ(view.explainGroup->transform().LocalPosition().x, 400);
    view.ShowExplain(7);
    EXPECT_FLOAT_EQ(view.explainGroup->transform().LocalPosition().x, 0);

    // The timer runs from the last opening.
    StepFrames(static_cast<int>(RouteDetailView::kExplainSeconds * 60) - 30);
    // Half a second is left, counted from the last ShowExplain. Counted from the first one, the
    // second stepped earlier would already have taken the popup past its end.
    EXPECT_TRUE(Shown(view.explainGroup));
    // Another second goes half a second beyond the end.
    StepFrames(60);
    EXPECT_FALSE(Shown(view.explainGroup));
}

TEST_F(RouteDetailViewTest, TheRecruitProgressRunsThreeSecondsThenShowsTheCandidate) {
    CrewRoute();
    Open(config::ids::kPilots);
    // The job and the option are set by hand, since no recruit message is sent in this test.
    frame->recruitJob = model::PBViewEmployee::kPilot;
    frame->recruitOption = 0;
    RouteDetailView& view = View();
    view.ShowRecruitProgress();
    EXPECT_TRUE(Shown(view.recruitInProgressGroup));
    EXPECT_FALSE(Shown(view.recruitResult));

    StepFrames(170);  // 2.83 s
    EXPECT_TRUE(view.recruitRunning);
    // The candidate is chosen only when the progress ends, so the id stays 0 until then.
    EXPECT_EQ(frame->recruitCandidate, 0);
    EXPECT_FALSE(Shown(view.recruitResult));

    // 190 frames in all are about 3.17 seconds, just past the three.
    StepFrames(20);
    EXPECT_FALSE(view.recruitRunning);
    EXPECT_FALSE(Shown(view.recruitInProgressGroup));
    ASSERT_TRUE(Shown(view.recruitResult));
    // The second route's scripted pilot, shown on the card.
    EXPECT_EQ(frame->recruitCandidate, kPilot2);
    auto* card = view.recruitResult->GetComponent<ui::StaffCard>();
    ASSERT_NE(card, nullptr);
    // The card must hold the candidate's person before its id can be read.
    ASSERT_NE(card->person, nullptr);
    EXPECT_EQ(card->person->id, kPilot2);

    view.CloseRecruit();
    EXPECT_FALSE(Shown(view.recruitResultGroupGo));
}

// ---- the crew swap ------------------------------------------------------------------------

TEST_F(RouteDetailViewTest, APilotAloneInTheSecondCrewIsOfferedToTheFirstCrewThatLacksOne) {
    model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
    // The first crew has its attendant, so the missing pilot is all that the offer can be about.
    Route().SetAttendant(Hire(kAttendant, model::PBViewEmployee::kAttendant), 0);
    Route().SetPilot(pilot, 1);
    Open(config::ids::kPilots);

    // A pilot in the second crew counts as having one, so the frame keeps the child that was asked
    // for.
    ASSERT_EQ(frame->selectedChild, config::ids::kPilots);
    EXPECT_TRUE(Shown(View().crewCards[0].invalidCrewDetail));
    EXPECT_EQ(Plain(View().crewCards[0].lb_warning_noCrewInDetail), Text("route_detail.crew.none"));
    // Opening the window is enough to raise the question. The frame remembers whom it is about in
    // swapEmployee until the answer comes.
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(frame->swapEmployee, kPilot);
    // Calls what the confirm button would call. The pilot is moved and not copied: the first crew
    // gets the same employee and the second crew's place becomes null.
    Dialog()->OnConfirm();
    EXPECT_EQ(Route().pilot, &pilot);
    EXPECT_EQ(Route().pilot2, nullptr);
}

}  // namespace
