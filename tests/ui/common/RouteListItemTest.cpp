// The route list's row on a company built in code, made from its template: the flight
// count's red for no active flight, the missing gate and desk, the crew's rest warning
// over the too-few-flights one, the crew stars, the wait for avatar atlases, the repair
// view and its end, and the click that the opening row does not post.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonUiFixture.h"
#include "config/FixedIds.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/RouteListItem.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kRoute;
using company_test::kRoute2;
using ui::RouteListItem;

// Builds one company in code and checks what a route row made from its template shows of it. SetUp
// loads the texts, creates the UI root and message manager, builds the configuration and only then
// adds facilities and a route; TearDown takes the services away before destroying what they point
// to. A test changes the company, makes a row with ShowRoute and reads its widgets. Filling a row
// goes through avatar atlases that the host may deliver late, so its later widgets can wait for
// frames; with no delay set they are read straight after Init.
constexpr const char* kTemplate = "item_route_list";

struct ClickLog {
    std::vector<int32_t> routes;
    void OnMessage(const ui::GuiMessage& message) {
        // Messages without data are passed over, so routes holds one entry for each data message
        // that arrived.
        if (const ui::GuiDataMessage* data = message.AsData()) routes.push_back(data->intValue);
    }
};

// Avatar atlases that arrive some frames after they are asked for (null when unknown).
class SlowAtlasHost : public ui_test::TestHost {
public:
    // At 0 no frame is awaited, which lets the other tests read a row without stepping frames.
    int atlasFrames = 0;
    std::vector<std::string> atlasLoads;
    // The name is taken by value so that the coroutine keeps its own copy while it is suspended.
    // The request is logged before the wait, which lets a test see that a load has begun and not
    // finished.
    engine::ValueTask<const engine::Atlas*> LoadAtlas(std::string name) override {
        atlasLoads.push_back(name);
        for (int i = 0; i < atlasFrames; ++i) co_await engine::NextFrame();
        co_return engine::Atlases::Find(name);
    }
};

class RouteListItemTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterFrameworkBehaviours();
        ui::RegisterCommonUiBehaviours();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        // Handlers are keyed by the hash of the message's name, so a row's click lands in the log
        // only if it is posted under this same name.
        gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(RouteListItem::kClickMessage),
                                          ui::GUIMsgHandler::Bind(&clicks, &ClickLog::OnMessage));

        config::RouteConfig& route = AddRouteConfig(kRoute);
        route.baseRisk = 30;  // an untrained pilot makes the route unsafe
        AddRouteConfig(kRoute2, 2000, 60);
        AddLevel(config::ids::kCheckInDesk, 1);
        AddLevel(config::ids::kBoardingGate, 1);
        AddLevel(config::ids::kAirplane, 1, 10);  // 10 seats a flight, against a demand of 50
        AddPerson(kPilot, model::PBViewEmployee::kPilot);
        AddPerson(kAttendant, model::PBViewEmployee::kAttendant);
        // Configuration entries are added above this call; the desk, gate and route below name ids
        // that it must already contain.
        BuildConfig();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        AddRoute(kRoute);
        ui::UiServices::SetCompany(&Controller());
    }
    // Order matters: the services let go of the company and host first, then the host of its raw
    // GuiManager pointer, and only then is the manager destroyed and the base fixture torn down.
    void TearDown() override {
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        host.gui = nullptr;
        gui.reset();
        CompanyTest::TearDown();
    }

    model::PBRoute& Route() { return *Controller().FindRoute(kRoute); }
    // ASSERT macros need a function returning void, so a failed instantiation is recorded with
    // EXPECT and passed on as null. The object's name is what the host receives as the guide
    // click.
    RouteListItem* MakeRow(const char* name = "RouteRow1") {
        engine::GameObject* object = engine::Templates::Instantiate(kTemplate, uiRoot);
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->SetName(name);
        return object->GetComponent<RouteListItem>();
    }
    RouteListItem* ShowRoute() {
        RouteListItem* row = MakeRow();
        if (row) row->Init(Route());
        return row;
    }
    void AddFlight(bool active = true) {
        auto flight = std::make_unique<model::PBFlight>();
        flight->bActivated = active;
        Route().flights.push_back(std::move(flight));
    }
    // Each call hires both people anew into crew 0, so call DropCrew first when a crew is already
    // there.
    void Crew(int32_t pilotMood, int32_t attendantMood) {
        model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
        model::PBViewEmployee& attendant = Hire(kAttendant, model::PBViewEmployee::kAttendant);
        pilot.curMood = pilotMood;
        attendant.curMood = attendantMood;
        Route().SetPilot(pilot, 0);
        Route().SetAttendant(attendant, 0);
    }
    void DropCrew() {
        // The route holds plain pointers to employees the company owns, so they are cleared before
        // the employees are destroyed.
        Route().pilot = Route().hostress = nullptr;
        Company().allEmployees.clear();
    }
    static engine::Label* LabelOf(const RouteListItem::Widget& widget) {
        return widget ? widget.Get()->GetComponent<engine::Label>() : nullptr;
    }
    static std::string TextOf(const RouteListItem::Widget& widget) {
        engine::Label* label = LabelOf(widget);
        // A missing label gives a text of its own, so that it is not mistaken for a label that is
        // there but empty, as lb_level is on the opening row.
        return label ? label->Text() : "<none>";
    }
    static bool Shown(const RouteListItem::Widget& widget) { return widget && widget.Get()->ActiveSelf(); }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    // The click message waits in the dispatcher; Update delivers it to the click log.
    void Click(RouteListItem* row) {
        row->gameObject().SendMessage("OnClick");
        gui->Dispatcher().Update();
    }

    services::Localization texts;
    SlowAtlasHost host;
    std::unique_ptr<ui::GuiManager> gui;
    engine::GameObject* uiRoot = nullptr;
    ClickLog clicks;
};

TEST_F(RouteListItemTest, EveryWidgetTheRowNamesIsInItsTemplate) {
    RouteListItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    using R = RouteListItem;
    // Pointers to members let one loop test each widget of the list; a new widget field has to be
    // added here to be covered.
    for (RouteListItem::Widget R::*field :
         {&R::sp_airPlane, &R::sp_curPilot, &R::sp_curPilotBg, &R::sp_curHostress, &R::sp_curHostressBg, &R::sp_noPilot,
          &R::sp_noHostress, &R::lb_airplane, &R::lb_name, &R::lb_level, &R::lb_flightCount, &R::lb_passengerPerDay,
          &R::lb_ticketPrice, &R::lb_estimatedIncomePerDay, &R::lb_boardingGate, &R::lb_checkInDesk,
          &R::routeDetailGroup, &R::newRouteTime, &R::newRouteGroup, &R::sp_satisfication, &R::lb_satisfication,
          &R::sp_safety, &R::lb_safety, &R::notEnoughFlight, &R::lb_notEnoughFlight, &R::sp_priceRaised})
        EXPECT_TRUE(row->*field);
    for (int i = 0; i < RouteListItem::kStarCount; ++i) {
        EXPECT_TRUE(row->curPilotStars[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(row->curHostressStars[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(row->lb_localizations.size(), 10u);
    // A label still showing its key instead of a translation would contain this prefix.
    for (const auto& label : row->lb_localizations) EXPECT_EQ(TextOf(label).find("route_item."), std::string::npos);
}

TEST_F(RouteListItemTest, NoActiveFlightShowsTheCountInPureRedAndAnActiveOneBringsBackItsColour) {
    AddFlight(false);
    RouteListItem* row = ShowRoute();
    ASSERT_NE(row, nullptr);
    engine::Label* count = LabelOf(row->lb_flightCount);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Text(), "0/5");
    EXPECT_EQ(count->GetColor(), engine::Color(1, 0, 0, 1));

    Route().flights.front()->bActivated = true;
    row->Refresh();
    EXPECT_EQ(count->Text(), "1/5");
    // This row is never initialised, so its label still has the template's colour to compare with.
    // The last check rules out a template that is red itself, where the comparison would prove
    // nothing.
    const RouteListItem* fresh = MakeRow("Fresh");
    EXPECT_EQ(count->GetColor(), LabelOf(fresh->lb_flightCount)->GetColor());
    EXPECT_NE(count->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(RouteListItemTest, AMissingGateOrDeskZeroesSatisfactionAndSafetyAndSilencesTheFlightWarning) {
    struct Case {
        int32_t removed;
        RouteListItem::Widget RouteListItem::*label;
        const char* key;
    } cases[] = {{config::ids::kBoardingGate, &RouteListItem::lb_boardingGate, "route_item.no_gate"},
                 {config::ids::kCheckInDesk, &RouteListItem::lb_checkInDesk, "route_item.no_desk"}};
    // A flight and a rested crew are in place, so the missing facility is what brings the figures
    // to 0; with the same crew and both facilities, the end of the test sees a safety other than
    // 0.
    AddFlight();
    Crew(20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto kept = std::move(Company().allObjects[c.removed]);
        // Moving the value out leaves its key behind, so the entry is erased too; otherwise a
        // lookup by type would still find one.
        Company().allObjects.erase(c.removed);
        RouteListItem* row = ShowRoute();
        ASSERT_NE(row, nullptr);
        EXPECT_NE(TextOf(row->*c.label).find(Text(c.key)), std::string::npos);
        EXPECT_EQ(TextOf(row->lb_satisfication), "0");
        EXPECT_EQ(TextOf(row->lb_safety), "0");
        EXPECT_FLOAT_EQ(row->sp_safety.Get()->GetComponent<engine::Sprite>()->FillAmount(), 0);
        EXPECT_EQ(TextOf(row->lb_estimatedIncomePerDay), Text("route_item.no_income"));
        // 10 seats against a demand of 50 would warn, but not while a facility is missing.
        EXPECT_FALSE(Shown(row->notEnoughFlight));
        // Put back so that the next case lacks one facility, not two.
        Company().allObjects[c.removed] = std::move(kept);
    }
    // Both in place: the figures come back and the warning shows.
    RouteListItem* row = ShowRoute();
    EXPECT_EQ(TextOf(row->lb_checkInDesk).find(Text("route_item.no_desk")), std::string::npos);
    EXPECT_TRUE(Shown(row->notEnoughFlight));
    EXPECT_EQ(TextOf(row->lb_notEnoughFlight), Text("route_item.too_few_flights"));
    EXPECT_NE(TextOf(row->lb_safety), "0");
}

// The rest warning needs one tired member, not both: 20/1 gives it just as 1/1 does. At 20/20 the
// route is still unsafe, but the too-few-flights text returns, since 10 seats do not meet a demand
// of 50.
TEST_F(RouteListItemTest, ATiredCrewOnAnUnsafeRouteReplacesTheTooFewFlightsWarning) {
    AddFlight();
    struct Case {
        int32_t pilotMood, attendantMood;
        const char* warning;
    } cases[] = {{1, 1, "route_item.crew_needs_rest"},
                 {20, 1, "route_item.crew_needs_rest"},
                 {20, 20, "route_item.too_few_flights"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pilotMood) + "/" + std::to_string(c.attendantMood));
        DropCrew();
        Crew(c.pilotMood, c.attendantMood);
        // Holds for the rested crew as well, so between the cases only mood can change the
        // warning.
        ASSERT_FALSE(Route().IsSafe());
        RouteListItem* row = ShowRoute();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row->notEnoughFlight));
        EXPECT_EQ(TextOf(row->lb_notEnoughFlight), Text(c.warning));
    }
}

TEST_F(RouteListItemTest, StarsShowForEachLevelUpToSixAndAMissingPilotShowsThePlaceholder) {
    AddFlight();
    // Star i shows when i is below the level: level 4 shows stars 0 to 3, level 8 all six, level 0
    // none.
    for (int32_t level : {0, 1, 4, 6, 8}) {
        SCOPED_TRACE(level);
        DropCrew();
        Crew(20, 20);
        Route().GetPilot()->level = level;
        RouteListItem* row = ShowRoute();
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < RouteListItem::kStarCount; ++i)
            EXPECT_EQ(Shown(row->curPilotStars[static_cast<size_t>(i)]), i < level) << "star " << i;
        EXPECT_TRUE(Shown(row->sp_curPilot));
        EXPECT_FALSE(Shown(row->sp_noPilot));
        // A picture is always drawn: the person's, or the job's figure.
        EXPECT_NE(row->sp_curPilot.Get()->GetComponent<engine::Sprite>()->GetSpriteData(), nullptr);
    }
    Route().pilot = nullptr;
    RouteListItem* row = ShowRoute();
    EXPECT_FALSE(Shown(row->sp_curPilot));
    EXPECT_TRUE(Shown(row->sp_noPilot));
    EXPECT_EQ(row->sp_curPilotBg.Get()->GetComponent<engine::Sprite>()->GetColor(), engine::Color::White());
}

TEST_F(RouteListItemTest, TheRowWaitsForTheAvatarAtlasesAndAMissingOneStillLetsTheRestShow) {
    AddFlight();
    Crew(20, 1);  // a rested pilot, a tired attendant
    engine::AtlasBuilder rested("ui_avatars_1");
    // The drawing function leaves the picture blank; the test compares names, not pixels.
    rested.Add("avatar_11001_rested", 8, 8, [](engine::Image&) {});
    engine::Atlases::Register(rested.Build());
    // Loads run one after the other: 3 frames for the pilot's atlas, then 3 for the attendant's.
    // One stepped frame ends inside the first wait, and the 8 that follow cover the rest of both.
    host.atlasFrames = 3;

    RouteListItem* row = ShowRoute();
    ASSERT_NE(row, nullptr);
    StepFrames(1);
    // Still waiting for the pilot's face: the later steps have not run.
    EXPECT_EQ(host.atlasLoads, std::vector<std::string>{"ui_avatars_1"});
    EXPECT_EQ(TextOf(row->lb_safety), "0");
    EXPECT_FALSE(Shown(row->notEnoughFlight));
    StepFrames(8);
    EXPECT_EQ(host.atlasLoads, (std::vector<std::string>{"ui_avatars_1", "ui_avatars_3"}));
    auto* pilotFace = row->sp_curPilot.Get()->GetComponent<engine::Sprite>();
    EXPECT_EQ(pilotFace->AtlasName(), "ui_avatars_1");
    EXPECT_EQ(pilotFace->SpriteName(), "avatar_11001_rested");
    // No atlas for the tired face: the attendant shows the job's figure, and the rest of
    // the row is filled all the same.
    auto* attendantFace = row->sp_curHostress.Get()->GetComponent<engine::Sprite>();
    EXPECT_EQ(attendantFace->AtlasName(), engine::art::kCharacterAtlas);
    EXPECT_EQ(attendantFace->SpriteName(), engine::art::kAttendant);
    EXPECT_NE(TextOf(row->lb_safety), "0");
    EXPECT_TRUE(Shown(row->notEnoughFlight));
    EXPECT_EQ(TextOf(row->lb_notEnoughFlight), Text("route_item.crew_needs_rest"));
}

TEST_F(RouteListItemTest, TheRepairViewRunsEachFrameAndItsEndBringsBackOnlyThePlainName) {
    AddFlight();
    RouteListItem* row = ShowRoute();
    ASSERT_NE(row, nullptr);
    const std::string name = TextOf(row->lb_name);
    Company().routeInRepair = kRoute;
    Route().airPlaneRepairStartTick = Now();
    Route().airPlaneRepairSeconds = 30;
    // No Refresh is called: the row notices the repair in its own per-frame update.
    StepFrames(1);
    EXPECT_EQ(TextOf(row->lb_name), name + Text("route_item.repair_suffix"));
    EXPECT_EQ(TextOf(row->lb_boardingGate), Text("route_item.in_repair"));
    EXPECT_EQ(TextOf(row->lb_checkInDesk), "00:00:30");
    // The countdown follows the clock, not the frames: 30 - 12 = 18 seconds after a single further
    // frame.
    Advance(12);
    StepFrames(1);
    EXPECT_EQ(TextOf(row->lb_checkInDesk), "00:00:18");

    // Once the repair ends, the frame update restores the name alone; the gate label keeps its
    // repair text until Refresh writes it again.
    Company().routeInRepair = 0;
    StepFrames(1);
    EXPECT_EQ(TextOf(row->lb_name), name);
    EXPECT_EQ(TextOf(row->lb_boardingGate), Text("route_item.in_repair"));  // until the next refresh
    row->Refresh();
    EXPECT_NE(TextOf(row->lb_boardingGate), Text("route_item.in_repair"));
}

TEST_F(RouteListItemTest, AClickOnAnOwnedRoutePostsItsTypeAndReportsTheGuideButTheOpeningRowPostsNothing) {
    host.guideActive = true;
    RouteListItem* owned = ShowRoute();
    ASSERT_NE(owned, nullptr);
    Click(owned);
    EXPECT_EQ(clicks.routes, std::vector<int32_t>{kRoute});
    EXPECT_EQ(host.guideClicks, std::vector<std::string>{"RouteRow1"});
    EXPECT_EQ(host.sounds.size(), 1u);

    // The cash is there for StartNewRoute; if the start failed, the assertion on newRouteId would
    // stop the test before the opening row is judged.
    Company().cash = 5000;
    Controller().StartNewRoute(kRoute2);
    ASSERT_EQ(Company().newRouteId, kRoute2);
    RouteListItem* opening = MakeRow("RouteRow99");
    opening->ShowNewRoute(kRoute2);
    EXPECT_TRUE(opening->IsNewRoute());
    EXPECT_FALSE(Shown(opening->routeDetailGroup));
    EXPECT_TRUE(Shown(opening->newRouteGroup));
    EXPECT_EQ(TextOf(opening->lb_level), "");
    // The 60 seconds configured for kRoute2 in SetUp, with no time passed since the route was
    // started.
    EXPECT_EQ(TextOf(opening->newRouteTime), Text("route_item.opens_in") + "00:01:00");
    Click(opening);
    // Both counts stay at the 1 left by the owned row's click.
    EXPECT_EQ(clicks.routes.size(), 1u);
    EXPECT_EQ(host.guideClicks.size(), 1u);

    // An id without a route configuration changes nothing.
    RouteListItem* unknown = MakeRow("Unknown");
    unknown->ShowNewRoute(99999);
    EXPECT_FALSE(unknown->IsNewRoute());
    EXPECT_FALSE(Shown(unknown->newRouteGroup));
}

}  // namespace
