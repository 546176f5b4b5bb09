/*
 * Builds the surroundings of a report screen for each test and takes them down again. A derived
 * fixture calls this SetUp first, prepares its company and then calls AddFrame; its tests open the
 * frame, Post messages and read the view with TextOf and Shown. Screens reach the company, host
 * and clock through the static UiServices, which points at members of the fixture, so TearDown has
 * to clear it.
 */
#pragma once
// A frame manager of its own, the shared UI behaviours and the report screens' templates
// on a company built in code; the game clock the screens read is the company test's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/reports/ReportsRegistration.h"

namespace reports_testing {

// A test host that hands out the clock it is given; it returns null until SetUp points it at the
// company test's clock.
class ClockHost : public ui_test::TestHost {
public:
    services::GameClock* clock = nullptr;
    services::GameClock* Clock() override { return clock; }
};

class ReportsTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        reports::RegisterReportScreens();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        host.clock = &clock;
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
    }
    void TearDown() override {
        // The manager goes first, so its frames are destroyed while the host and company can still
        // be reached.
        gui.reset();
        ui::UIUtil::ResetDialogs();
        // The registered frame classes are static too and would otherwise carry over into the next
        // test.
        ui::UiBuilder::ResetFrameClasses();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // Adds the frame of the report class for its id, with its view template.
    template <typename Frame, typename View>
    Frame* AddFrame(int32_t id) {
        gui->Loader().RegisterTemplate(id, std::string(View::kFrameTableTemplate));
        return static_cast<Frame*>(gui->AddFrame(std::make_unique<Frame>(id)));
    }
    // The length of a frame can be set to get through long animations: 120 frames of 1/30 second
    // cover 4 seconds.
    void Step(int frames = 1, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(seconds);
            gui->Update();
        }
    }
    void Post(std::string_view name, int32_t value = 0) {
        ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(name, value));
        // Two frames, so the message has been handled and its effect is in the view when Post
        // returns.
        Step(2);
    }
    static std::string TextOf(const engine::Ref<engine::GameObject>& object) {
        auto* label = object.Get() ? object.Get()->GetComponent<engine::Label>() : nullptr;
        return label ? std::string(label->Text()) : std::string("<none>");
    }
    // An object that is gone counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }

    services::Localization texts;
    ClockHost host;
    std::unique_ptr<ui::GuiManager> gui;
};

}  // namespace reports_testing
