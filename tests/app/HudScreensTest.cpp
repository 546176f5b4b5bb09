// Every screen the HUD opens, opened and closed with the mouse in the running game: after
// each, the airport has its HUD again and its buttons answer the mouse. Stand-in screens
// and real ones alike, and a facility's panel opened by a tap on the facility.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "config/ConfigDatabase.h"
#include "config/PBConf.h"
#include "config/PeopleRecords.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideStep.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/facilities/Facility.h"
#include "support/WholeGame.h"

namespace {

using ui::FrameIdTable;

class HudScreensTest : public testing_support::WholeGameTest {
protected:
    static model::PBViewUser& User() { return *model::ModelServices::User(); }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
    }

    // A company far enough on that every HUD button opens its screen.
    void UnlockEverything() {
        Company().currentLevel = 3;
        model::PBViewUser& user = User();
        user.bConstruction = user.bFood = user.bStaff = user.bReview = user.bSignIn = true;
        // The daily report's button shows from the third route on.
        for (int32_t route : {20002, 20003}) {
            Company().cash = 1000000;
            Controller().StartNewRoute(route);
            if (Company().newRouteId > 0) Controller().CompleteNewRoute();
        }
        ASSERT_GE(Company().allRoutes.size(), 3u);
        // The HUD shows the company as it is when it opens.
        Gui().CloseFrame(FrameIdTable::MainHud);
        Frames(2);
        Gui().OpenFrame(FrameIdTable::MainHud);
        Frames(10);
        CloseOfferedSignInBoard();
        UnfoldHud();
    }
    // A HUD button, or one of the resource bar over it.
    static engine::GameObject* Hud(std::string_view name) {
        if (engine::GameObject* button = InFrame(FrameIdTable::MainHud, name)) return button;
        return Named(*Gui().UiRootObject(), name);
    }
    // The HUD is back with its buttons under the mouse.
    void ExpectHudAnswers(std::string_view after) {
        SCOPED_TRACE(std::string("after closing ") + std::string(after));
        ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 30));
        Frames(30);  // the scene-click guard of the last click runs out
        for (std::string_view name : {"Routes", "Staff", "Settings", "Shop", "Mail", "Tasks"}) {
            engine::GameObject* button = Hud(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(AnswersHitTest(*button)) << name;
        }
    }
};

TEST_F(HudScreensTest, EveryScreenTheHudOpensGivesTheHudBackWhenItsCloseButtonIsClicked) {
    BootToTheAirport(false);
    SkipGuides();
    UnlockEverything();
    ExpectHudAnswers("nothing");

    struct Case {
        const char* button;     // in the HUD, or "LevelButton" of its resource bar
        int32_t frame;
        const char* closeName;  // the screen's close button
    };
    const Case cases[] = {
        {"Settings", FrameIdTable::Setting, "Close"},      {"Shop", FrameIdTable::StaffShop, "Close"},
        {"Routes", FrameIdTable::RouteList, "BackButton"}, {"Mail", FrameIdTable::Mail, "Close"},
        {"Flights", FrameIdTable::FlightList, "Close"},    {"Staff", FrameIdTable::StaffList, "Close"},
        {"Kitchen", FrameIdTable::Food, "Close"},          {"Reviews", FrameIdTable::Review, "Close"},
        {"Build", FrameIdTable::Decoration, "Close"},      {"Report", FrameIdTable::DailyReport, "Close"},
        {"Events", FrameIdTable::Activity, "Close"},       {"Tasks", FrameIdTable::TaskReward, "Close"},
        {"LevelButton", FrameIdTable::CompanyLevel, "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::GameObject* button = Hud(c.button);
        ASSERT_NE(button, nullptr);
        MouseClick(*button);
        ASSERT_TRUE(FramesUntil([&] { return Gui().IsTopFrame(c.frame); }, 30));
        engine::GameObject* close = InFrame(c.frame, c.closeName);
        ASSERT_NE(close, nullptr);
        MouseClick(*close);
        EXPECT_FALSE(Gui().IsFrameOpen(c.frame));
        ExpectHudAnswers(c.button);
    }
}

TEST_F(HudScreensTest, AFacilitysPanelOpenedByATapGivesTheHudBackWhenItCloses) {
    BootToTheAirport(false);
    SkipGuides();
    UnlockEverything();
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    scene::Facility* desk = nullptr;
    for (const auto& facility : manager->FacilitiesOf(scene::FacilityCategory::checkInDesk))
        if (facility && !facility->bLocked) desk = facility.Get();
    ASSERT_NE(desk, nullptr);
    engine::Camera* camera = scene::CameraRig::Shared().Camera();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 at = camera->WorldToScreenPoint(desk->transform().Position());
    Frames(40);  // past the scene-click guard of the fold button
    MouseClickAt({at.x, at.y}, 40);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::FacilityDetail); }, 60));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    MouseClick(*InFrame(FrameIdTable::FacilityDetail, "Close"));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::FacilityDetail));
    ExpectHudAnswers("the facility's panel");
}

TEST_F(HudScreensTest, TheShopGuidePointsAtTheHudsShopButtonAndAClickOnItMovesTheGuideOn) {
    constexpr int32_t kShopGuide = 51003;
    BootToTheAirport(false);
    SkipGuides();
    UnlockEverything();
    Guides().guideEnabled = true;
    Guides().StartGuide(kShopGuide);
    ASSERT_TRUE(FramesUntil([] { return Guides().IsGuiding() && Guides().CurrentGuideId() == kShopGuide; }, 60));
    ASSERT_EQ(Guides().CurrentStepIndex(), 0);
    engine::Transform* target = Guides().CurrentStep()->FindTarget();
    ASSERT_NE(target, nullptr);
    engine::GameObject* shop = Hud("Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(&target->gameObject(), shop);
    Frames(30);  // the overlay is up over the button
    MouseClick(*shop);
    EXPECT_TRUE(FramesUntil([] { return Guides().CurrentGuideId() != kShopGuide || Guides().CurrentStepIndex() >= 1; }, 60));
}

TEST_F(HudScreensTest, EveryGuideStepAimedAtTheHudNamesOneOfItsObjects) {
    BootToTheAirport(false);
    SkipGuides();
    UnlockEverything();
    Frames(10);
    const config::PBConf* bundle = config::ConfigDatabase::Shared().bundle();
    ASSERT_NE(bundle, nullptr);
    int checked = 0;
    for (const config::GuideDetailConf& row : bundle->nbGuideDetails) {
        // The first step of a guide that starts on the HUD (frame 5) and waits for a tap on
        // one of its buttons; the help button of 52037 is not on this HUD.
        if (row.frameID != FrameIdTable::MainHud || row.step != 1 || row.passType != core::GuideKinds::kTargetOnly) continue;
        if (row.guideGid == 52037) continue;
        SCOPED_TRACE(std::to_string(row.guideGid) + " step " + std::to_string(row.step) + ": " + row.nameTarget1);
        const core::GuideStep step = core::GuideStep::FromRow(row);
        if (!step.HasTarget()) continue;
        engine::Transform* target = step.FindTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(&target->gameObject(), Hud(row.nameTarget1));
        ++checked;
    }
    EXPECT_GE(checked, 5);  // among them the shop, task bar, build list, world map and kitchen
}

}  // namespace

// The company level screen's help: its button opens the rows of the screen's first page
// and closes them, and a row plays its dialogue in the NPC box.
TEST_F(HudScreensTest, TheCompanyLevelScreensHelpButtonOpensItsEntriesAndARowPlaysItsDialogue) {
    BootToTheAirport(false);
    SkipGuides();
    UnlockEverything();
    MouseClick(*Hud("LevelButton"));
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::CompanyLevel); }, 30));
    engine::GameObject* help = InFrame(FrameIdTable::CompanyLevel, "HelpPanel");
    ASSERT_NE(help, nullptr);
    engine::GameObject* button = help->FindChild("Button");
    engine::GameObject* group = help->FindChild("Group");
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(group->ActiveSelf());
    MouseClick(*button);
    ASSERT_TRUE(group->ActiveSelf());
    engine::GameObject* grid = help->FindChild("Group/Content/Scroll/Grid");
    ASSERT_EQ(grid->transform().ChildCount(), 3);
    MouseClick(*button);
    EXPECT_FALSE(group->ActiveSelf());
    MouseClick(*button);
    Frames(30);  // the opening tween ends and the rows show
    engine::GameObject* row = &grid->transform().GetChild(0)->gameObject();
    ASSERT_TRUE(AnswersHitTest(*row));
    Screenshot("company_level_help");
    MouseClick(*row);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::Dialogue); }, 30));
}
