/*
 * Builds the world that the route list's view and screenshot tests run in, and takes it down
 * again. SetUp fills shared state (screen size, texts, UI host, company) before it creates the
 * frame, then builds the configuration and puts desk, gate and routes into the company. A test
 * changes the model, calls Open(), reads the widgets through View(), and calls Step() when the
 * frame's own updates have to catch up. TearDown resets the host, company, device and safe area so
 * that the next test does not inherit them.
 */
#pragma once
// The route list frame run by a frame manager of its own on a company built in code: its
// view registered as in the game, the row template, the shared UI behaviours and texts, and a host whose
// company is the test's. Two owned routes with a placed gate and desk; Open() shows the
// frame.

#include <memory>
#include <string>

#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RouteListView.h"

namespace route_list_testing {

// Configured in SetUp but not added to the company, so it is the route left to buy.
constexpr int kRoute3 = 20003;

class RouteListScreenTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // Tap() in the view tests and At() in the screenshot test add 640 and 360, half of this
        // size, so a change here has to reach both.
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        routes::RouteListView::Register();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        gui->Loader().RegisterTemplate(ui::FrameIdTable::RouteList, kFrameTemplate);
        frame = static_cast<routes::RouteListFrame*>(
            gui->AddFrame(std::make_unique<routes::RouteListFrame>(ui::FrameIdTable::RouteList)));

        // Each route to a city of its own.
        for (int city : {2, 3}) {
            config::CityConfig row;
            row.id = city;
            Conf().allCities.push_back(row);
        }
        AddRouteConfig(company_test::kRoute).cityId = 1;
        AddRouteConfig(company_test::kRoute2).cityId = 2;
        AddRouteConfig(kRoute3, 2000, 3600).cityId = 3;
        AddLevel(config::ids::kCheckInDesk, 1);
        AddLevel(config::ids::kBoardingGate, 1);
        AddLevel(config::ids::kAirplane, 1, 10);
        AddPerson(company_test::kPilot, model::PBViewEmployee::kPilot);
        AddPerson(company_test::kAttendant, model::PBViewEmployee::kAttendant);
        // Configuration rows come before this call, objects and routes after it; a row added later
        // needs another BuildConfig().
        BuildConfig();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        AddRoute(company_test::kRoute);
        AddRoute(company_test::kRoute2);
        // Covers the 2000 that kRoute3 costs, so tapping the add button leads to the confirm
        // dialog and not to the coin offer.
        Company().cash = 5000;
    }
    void TearDown() override {
        // The manager goes first, while the host and company its frames may use are still set.
        gui.reset();
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        // The notch test sets a phone; this puts the default back for later tests.
        ui::DeviceChecks::SetDevice({});
        engine::UiRoot::ResetSafeArea();
        CompanyTest::TearDown();
    }

    // One game frame: the engine's step, then the frame manager's.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::RouteList);
        Step(3);
    }
    routes::RouteListView* View() {
        engine::GameObject* root = frame->Root();
        return root ? root->GetComponent<routes::RouteListView>() : nullptr;
    }
    // passengersLeft replaces the route's count and is not added to it: calls with 0 and then 36
    // leave 36 for the whole route, not for one flight.
    void AddFlight(model::PBRoute& route, int32_t passengersLeft) {
        auto flight = std::make_unique<model::PBFlight>();
        flight->bActivated = true;
        route.flights.push_back(std::move(flight));
        route.todayPassengerCountLeft = passengersLeft;
    }
    void Crew(model::PBRoute& route) {
        model::PBViewEmployee& pilot = Hire(company_test::kPilot, model::PBViewEmployee::kPilot);
        model::PBViewEmployee& attendant = Hire(company_test::kAttendant, model::PBViewEmployee::kAttendant);
        pilot.level = 3;
        attendant.level = 2;
        attendant.curMood = 5;
        route.SetPilot(pilot, 0);
        route.SetAttendant(attendant, 0);
    }
    // A missing widget or label gives a marker text and not an empty string, so a check for an
    // empty label cannot pass on a widget that is not there.
    static std::string TextOf(const engine::Ref<engine::GameObject>& widget) {
        engine::Label* label = widget ? widget.Get()->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    static constexpr const char* kFrameTemplate = "frame_route_list";
    services::Localization texts;
    ui_test::TestHost host;
    std::unique_ptr<ui::GuiManager> gui;
    routes::RouteListFrame* frame = nullptr;
};

}  // namespace route_list_testing
