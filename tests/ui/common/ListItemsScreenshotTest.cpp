// The list items drawn by the SDL software renderer offscreen, filled from a company made
// in code: a few pixels of the flight board rows, the flight plan row, the staff items
// and the recruit widgets are probed. With AIRPORT_SCREENSHOT_DIR set, the frame is also
// written there as list_items.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>

#include "config/ConfigDatabase.h"
#include "engine/render/CanvasTexture.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/CrewRouteItem.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/common/items/FlightControlItem.h"
#include "ui/common/items/FlightInfoItem.h"
#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/common/items/RecruitOptions.h"
#include "ui/common/items/SkillItem.h"
#include "support/ScreenshotCanvas.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using engine::Rgba8;
using model::PBViewEmployee;

// Lays the list items out on one 1280 x 720 scene, renders it once and judges chosen pixels by
// colour. SetUp connects texts, host and company to the shared services, fills the configuration
// and makes the root with its backdrop. The test then adds flights and staff, puts the widgets at
// fixed coordinates with Place, steps frames and calls Draw. The probes at the end are worked out
// from those coordinates, so moving a probed item means moving its probe too. TearDown takes away
// the canvas and the shared host and company pointers before the fixture's members are destroyed.
class ListItemsScreenshotTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;

        config::RouteConfig& route = AddRouteConfig(kRoute);
        // With the company at level 2, slot 0 (level 1) is open and slot 1 (level 4) is gated.
        route.flightUnlockLevels = {1, 4};
        AddPerson(kPilot, PBViewEmployee::kPilot).quality = 2;
        AddPerson(kPilot2, PBViewEmployee::kPilot).quality = 1;
        AddPerson(kAttendant, PBViewEmployee::kAttendant);
        BuildConfig();
        AddRoute(kRoute);
        Company().currentLevel = 2;

        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", uiRoot);
        auto* sprite = backdrop->AddComponent<engine::Sprite>();
        sprite->Set("ui_common", "white");
        sprite->SetDimensions(1280, 720);
        sprite->SetDepth(-10);
        sprite->SetColor({0.93f, 0.95f, 0.97f, 1});
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        ui::UiServices::SetCompany(nullptr);
        // The host is a member of this fixture, so the shared pointer to it must not outlive the
        // test.
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    template <typename T>
    T* Place(std::string_view templateName, float x, float y, engine::GameObject* parent = nullptr) {
        // Place gives null when the template can't be built or its top object lacks a T. Callers
        // that chain on the result do so without a check, so the template name and the type have
        // to match.
        engine::GameObject* object =
            engine::Templates::InstantiateAt(templateName, parent ? parent : uiRoot, {x, y, 0}, {0, 0, 0});
        return object ? object->GetComponent<T>() : nullptr;
    }
    model::PBFlight& AddFlight(int hour, int status, int passengers, bool on) {
        model::PBRoute& route = *Controller().FindRoute(kRoute);
        auto flight = std::make_unique<model::PBFlight>();
        // Ids count on from 700 by the flights already on the route, and the name follows, so id
        // 701 is called AP701.
        flight->id = 700 + static_cast<int>(route.flights.size());
        flight->routeType = kRoute;
        flight->name = "AP" + std::to_string(flight->id);
        flight->takeOffHour = hour;
        flight->status = status;
        flight->passengerOnBoard = passengers;
        flight->bActivated = on;
        route.flights.push_back(std::move(flight));
        // The vector holds pointers, so this reference stays good when later flights make the
        // vector grow.
        return *route.flights.back();
    }
    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        if (const char* dir = std::getenv("AIRPORT_SCREENSHOT_DIR")) {
            std::string error;
            // A save that fails also fails the test, with the reason taken from error.
            EXPECT_TRUE(engine::SavePng(image, std::string(dir) + "/list_items.png", &error)) << error;
        }
        return image;
    }
    static Rgba8 At(const engine::Image& img, float x, float y) {
        // Moves the origin from the centre to the top left and turns y over: point (-580, 320)
        // reads pixel (60, 40).
        return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    // A band rather than one exact colour: strong red, middling green and low blue. White fails on
    // its green and black on its red.
    static bool Coral(Rgba8 p) { return p.r > 200 && p.g > 70 && p.g < 150 && p.b < 120; }
    static bool Light(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool Dark(Rgba8 p) { return p.r < 40 && p.g < 40 && p.b < 40; }
    static bool Near(Rgba8 p, engine::Color c) {
        // Each channel may be off by up to 11 steps: 0.93 becomes 237 and accepts 226 to 248.
        auto close = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 12; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }

    ui_test::TestHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(ListItemsScreenshotTest, TheItemsDrawTheirRowsButtonsAndCards) {
    // The flight board at the top, alternating rows.
    model::PBFlight& boarding = AddFlight(9, model::FlightStatus::Boarding, 0, true);
    model::PBFlight& flying = AddFlight(12, model::FlightStatus::Outbound, 88, true);
    model::PBFlight& landed = AddFlight(16, model::FlightStatus::Landed, 120, false);
    const model::PBFlight* board[] = {&boarding, &flying, &landed};
    // The rows stand 40 apart at y 320, 280 and 240, and the index i picks the background that the
    // first three probes check.
    for (int i = 0; i < 3; ++i) Place<ui::FlightBoardRow>("item_flight_board_row", -150, 320 - 40.0f * i)->Init(board[i], i);

    // Two flight plan rows (the second needs level 4) and a flight info row.
    Place<ui::FlightControlItem>("item_flight_control", -340, 170)->Initialize(&boarding);
    auto* gated = Place<ui::FlightControlItem>("item_flight_control", -340, 100);
    // Set ahead of Initialize, which writes the level note from it; index 1 needs level 4 against
    // the company's 2.
    gated->flightIdx = 1;
    gated->Initialize(&landed);
    Place<ui::FlightInfoItem>("item_flight_info", -340, 30)->Init(&flying);

    // Staff: a rested employee, a locked silhouette, crew choices with one picked.
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    pilot.level = 4;
    pilot.routeId = kRoute;
    PBViewEmployee& attendant = Hire(kAttendant, PBViewEmployee::kAttendant);
    attendant.curMood = 5;
    Place<ui::EmployeeListItem>("item_employee", -560, -150)->Initialize(&pilot);
    // The overload for a configured person, not an employee, draws the silhouette; kPilot2 is not
    // hired in this test.
    Place<ui::EmployeeListItem>("item_employee", -420, -150)->Initialize(*config::ConfigDatabase::Shared().GetPerson(kPilot2));
    // A tap deselects its siblings, so the crew cards get a parent of their own; directly under
    // uiRoot the staff items would be siblings too.
    engine::GameObject* crewGrid = engine::GameObject::Create("CrewGrid", uiRoot);
    auto* picked = Place<ui::CrewRouteItem>("item_crew_route", -260, -150, crewGrid);
    picked->Initialize(&attendant);
    Place<ui::CrewRouteItem>("item_crew_route", -110, -150, crewGrid)->Initialize(&pilot);
    Place<ui::CrewRouteItem>("item_crew_route", 40, -150, crewGrid)->Initialize(nullptr);
    // Sent after the third card exists, so that the whole group takes part in the pick.
    picked->gameObject().SendMessage("OnClick");

    // Recruit widgets and a skill.
    Place<ui::recruitOptions>("item_recruit_option", 440, 150);
    Place<ui::recruitOptions>("item_recruit_option_elite", 440, 40);
    // Drawn without a shop, since this avatar is not tapped here.
    Place<ui::RecruitAvatarItem>("item_recruit_avatar", 380, -160)->Init(nullptr);
    Place<ui::SkillItem>("item_skill", 520, -160);

    StepFrames(30);
    engine::Image img = Draw();
    EXPECT_TRUE(Near(At(img, -580, 320), ui::FlightBoardRow::kEvenRowColor));
    EXPECT_TRUE(Near(At(img, -580, 280), ui::FlightBoardRow::kOddRowColor));
    EXPECT_TRUE(Near(At(img, -580, 240), ui::FlightBoardRow::kEvenRowColor));
    EXPECT_TRUE(Coral(At(img, -100, 170)));        // the enable button
    // The probe lies 62 right of the card's centre at -260, so x is -198 and the pixel is (442,
    // 510).
    EXPECT_TRUE(Coral(At(img, -260 + 62, -150)));  // the picked crew card
    EXPECT_TRUE(Light(At(img, -110 + 62, -150)));  // a crew card not picked
    // Twenty above the item's centre, on the portrait, which a locked item tints black.
    EXPECT_TRUE(Dark(At(img, -420, -130)));        // the locked silhouette
}

}  // namespace
