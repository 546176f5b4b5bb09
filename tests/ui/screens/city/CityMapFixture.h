/*
 * Builds each map test's world in a set order: game data and texts, registered behaviours, a new
 * game, then the services through which screens reach the company and the hosts. A test posts
 * messages and steps the engine, then reads the outcome from the view, the toast, the company or
 * the lists kept by the two hosts. The services hold plain pointers to fixture members, so
 * teardown drops the frames first and then unregisters the hosts and the company before those
 * members go.
 */
#pragma once
// The city map on a new game with the game's own data: the frame manager with its
// frames, the shared dialogs and toasts, and a scene host that says whether the world
// map is the current state. Messages are posted as the screen's buttons would and
// delivered by stepping.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "scene/SceneHost.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/city/CityMapFrame.h"
#include "ui/screens/city/CityMapView.h"
#include "ui/screens/city/CityRegistration.h"

namespace city_test {

using ui::FrameIdTable;

// Records the calls instead of leaving the map; selected keeps order and repeats, so a test can
// compare the whole list of taps.
class MapUiHost : public ui_test::TestHost {
public:
    int airportSwitches = 0;
    std::vector<int32_t> selected;
    void SwitchToAirport() override { ++airportSwitches; }
    void SelectOnWorldMap(int32_t cityId) override { selected.push_back(cityId); }
};

class MapSceneHost : public scene::SceneHost {
public:
    bool onMap = true;
    model::CompanyController* company = nullptr;
    bool OnWorldMap() const override { return onMap; }
    model::CompanyController* Company() override { return company; }
    std::vector<std::string> sounds;
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
};

class CityMapTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        UseGameData();
        // A failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown, where gui may still be null.
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        city::RegisterCityScreens();
        ui::UIUtil::ResetDialogs();
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        Controller().StartNewGame();
        ui::UiServices::SetCompany(&Controller());
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        sceneHost.company = &Controller();
        scene::SceneServices::SetHost(&sceneHost);
        gui->Start();
    }
    void TearDown() override {
        // The frames go while the company and the hosts are still registered, so code that runs as
        // they close finds its services.
        gui.reset();
        scene::SceneServices::SetHost(nullptr);
        ui::UiServices::SetHost(nullptr);
        ui::UiServices::SetCompany(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiBuilder::ResetFrameClasses();
        CompanyTest::TearDown();
    }

    // The engine advances before the manager updates, so the frames see the new time in the same
    // pass. Twenty passes at the default are one second.
    void Step(int frames = 1, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(dt);
            gui->Update();
        }
    }
    // Three passes, 0.15 s, let the message arrive and its effects settle before the caller checks
    // them.
    void Post(std::string_view name, int32_t number = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = number;
        ui::GuiManager::OfUiRoot()->Post(std::move(message));
        Step(3);
    }
    void OpenMap() {
        gui->OpenFrame(FrameIdTable::CityMap);
        Step(10);
        ASSERT_NE(View(), nullptr);
    }
    // Null while the frame or its root is missing; looked up on each call, because a closed and
    // reopened frame may have a new view.
    city::CityMapView* View() const {
        ui::UiFrame* frame = gui->GetFrame(FrameIdTable::CityMap);
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<city::CityMapView>() : nullptr;
    }
    // The first route with two of its flights on, as after the tutorial.
    void TwoFlightsOn() {
        // The size is checked before the indexing, so a shorter route ends in a test failure and
        // not in a read past its end.
        model::PBRoute* first = Controller().FindRoute(config::ids::kFirstRoute);
        ASSERT_NE(first, nullptr);
        ASSERT_GE(first->flights.size(), 2u);
        first->flights[0]->bActivated = true;
        first->flights[1]->bActivated = true;
    }
    static std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    static int32_t PriceOf(int32_t routeId) { return config::ConfigDatabase::Shared().GetRoute(routeId)->openPrice; }

    MapUiHost host;
    MapSceneHost sceneHost;
    services::Localization texts{services::LanguageIds::Lang2};
    std::unique_ptr<ui::GuiManager> gui;
};

}  // namespace city_test
