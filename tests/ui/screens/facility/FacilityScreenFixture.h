/*
 * Each test starts from a fresh game whose controller, host and frame manager are published as
 * shared UI services, and TearDown withdraws those three so that the next test inherits no pointer
 * into this fixture. A test changes the company or the desk record, opens a screen with OpenDetail
 * or OpenBuildList, then posts messages and reads the view, the toast or the saves. Frames advance
 * only through Step, which Post and both openers call themselves. The helpers share one desk
 * through desk_, so the record edited through DeskRecord is the one the detail shows.
 */
#pragma once
// The facility screens on a new game with the game's own data: the frame manager with
// its frames, the shared dialogs and toasts, and a check-in desk standing in for the
// tapped facility (its own queue places, each with a marker), as the scene would hand
// it over. Messages are posted as the screens' buttons would and delivered by stepping.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBContainerObject.h"
#include "scene/AirportSceneManager.h"
#include "scene/facilities/Facility.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/facility/DecorationFrame.h"
#include "ui/screens/facility/DecorationList.h"
#include "ui/screens/facility/FacilityDetailFrame.h"
#include "ui/screens/facility/FacilityDetailView.h"
#include "ui/screens/facility/FacilityRegistration.h"
#include "ui/screens/facility/FacilityText.h"

namespace facility_test {

using ui::FrameIdTable;

class FacilityScreenTest : public company_test::CompanyTest {
protected:
    // The upper limit of MarkersShown: a larger queue capacity would still show four markers.
    static constexpr int kQueuePoints = 4;

    void SetUp() override {
        CompanyTest::SetUp();
        UseGameData();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so it has to
        // cope with gui being null.
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        facility::RegisterFacilityScreens();
        ui::UIUtil::ResetDialogs();
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        Controller().StartNewGame();
        ui::UiServices::SetCompany(&Controller());
        // Records the route instead of opening a screen. The lambda holds this fixture, so
        // TearDown has to remove it.
        ui::ScreenLinks::SetRouteDetailOpener([this](int32_t route) { routesOpened.push_back(route); });
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        // Start comes last because the frames it brings up may already need the company, the
        // texts, the registered behaviours and the host.
        gui->Start();
    }
    void TearDown() override {
        scene::AirportSceneManager::SetDetailTarget(nullptr);
        // The manager goes while the host and company are still registered, so whatever its
        // destruction runs can still reach them.
        gui.reset();
        ui::ScreenLinks::SetRouteDetailOpener(nullptr);
        ui::UiServices::SetHost(nullptr);
        ui::UiServices::SetCompany(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiBuilder::ResetFrameClasses();
        CompanyTest::TearDown();
    }

    // One step is 0.05 s of engine time followed by one update of the frame manager, so Step(3)
    // covers 0.15 s and Step(10) half a second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(0.05f);
            gui->Update();
        }
    }
    // Queues the message and steps three frames so that its handler has run on return. To get
    // several messages into one frame a test must queue them itself, since this steps after each.
    void Post(std::string_view name, int32_t number = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = number;
        ui::GuiManager::OfUiRoot()->Post(std::move(message));
        Step(3);
    }

    // The company's check-in desk as the tapped facility, with its queue places.
    scene::Facility& Desk() {
        // Built on first use and then reused, so changes made to the record before a screen opens
        // are kept.
        if (desk_) return *desk_;
        const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
        engine::GameObject* object = engine::GameObject::Create("CheckInDesk1");
        desk_ = object->AddComponent<scene::Facility>();
        desk_->category = scene::FacilityCategory::checkInDesk;
        for (int i = 0; i < kQueuePoints; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Queue" + std::to_string(i), object);
            // The marker must be the point's first child, where MarkersShown looks for it, and
            // starts hidden so that a count above zero comes from the screen.
            engine::GameObject::Create("Marker", point)->SetActive(false);
            desk_->queuePoint.emplace_back(point);
        }
        desk_->SetObjectConfig(db.GetObject(config::ids::kCheckInDesk));
        desk_->SetLevelConfig(db.GetObjectLevel(config::ids::kCheckInDesk, 1));
        // This is the company's own record, not a copy: an upgrade made through the controller can
        // be read back through DeskRecord.
        desk_->SetContainer(Controller().FindObject(config::ids::kCheckInDesk, 1));
        // Runs last, once the object, its level and its record are all in place.
        desk_->ApplyUpgrades();
        return *desk_;
    }
    model::PBContainerObject& DeskRecord() { return *Desk().GetContainer(); }
    int MarkersShown() {
        int shown = 0;
        // Each active marker adds one. ActiveSelf reads the marker's own flag, whatever the state
        // of its parents.
        for (const auto& point : Desk().queuePoint) shown += point->transform().GetChild(0)->gameObject().ActiveSelf();
        return shown;
    }

    void OpenDetail() {
        // The target has to be set before the frame opens, since the frame is given no facility of
        // its own.
        scene::AirportSceneManager::SetDetailTarget(&Desk());
        gui->OpenFrame(FrameIdTable::FacilityDetail);
        Step(10);
        ASSERT_NE(DetailView(), nullptr);
    }
    void OpenBuildList() {
        gui->OpenFrame(FrameIdTable::Decoration);
        Step(10);
        ASSERT_NE(BuildList(), nullptr);
    }
    // Needs an open detail frame, so call OpenDetail first; DetailView instead gives null when
    // there is no frame or root.
    static facility::FacilityDetailFrame& Detail() { return *facility::FacilityDetailFrame::Instance(); }
    static facility::FacilityDetailView* DetailView() {
        facility::FacilityDetailFrame* frame = facility::FacilityDetailFrame::Instance();
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<facility::FacilityDetailView>() : nullptr;
    }
    static facility::DecorationList* BuildList() {
        facility::DecorationFrame* frame = facility::DecorationFrame::Instance();
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<facility::DecorationList>() : nullptr;
    }

    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    // A missing object or label reads as an empty string, so compare with a text that is known not
    // to be empty.
    static std::string LabelText(const engine::Ref<engine::GameObject>& object) {
        auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }
    static std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    // The row must exist: the check reports a missing one but does not stop the return.
    static const config::ObjectLevelConfig& Row(int32_t type, int32_t level) {
        const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(type, level);
        EXPECT_NE(row, nullptr) << type << " " << level;
        return *row;
    }

    // The host and the texts are registered by address and so have to live as long as the test.
    ui_test::TestHost host;
    services::Localization texts{services::LanguageIds::Lang2};
    std::unique_ptr<ui::GuiManager> gui;
    std::vector<int32_t> routesOpened;

private:
    scene::Facility* desk_ = nullptr;
};

}  // namespace facility_test
