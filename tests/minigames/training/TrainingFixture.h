/*
 * Brings up the UI services around a test company and lets a test act on the frames and see what
 * they did. SetUp points shared services at members of the fixture and TearDown takes host,
 * company and recorder away again, so a derived SetUp has to call this one before it adds frames.
 * A test posts a message or opens a frame, steps the frames it needs, and then reads the recorded
 * sounds, the staff list's calls, the dialog or the toast.
 */
#pragma once
// The training games on a company built in code: the shared dialogs and toasts live, a
// frame manager of the test's own with the staff list beside the game's frame, the
// game's texts, and a host that records the sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/PBConf.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "minigames/training/TrainingRegistration.h"
#include "model/company/CompanyFixture.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace training_test {

// Stands for the staff list's view: records what its frame asks of it.
class StaffViewRecorder : public engine::Behaviour {
public:
    // Static because AddComponent creates the recorder and gives the test no place to pass a
    // target. It points at the fixture's list while a test runs and is null otherwise, when calls
    // are dropped.
    static inline std::vector<std::string>* calls = nullptr;
    bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
        if (calls) calls->emplace_back(name);
        return true;
    }
};

class TrainingTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::GameObject* uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        training::RegisterTrainingGames();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        StaffViewRecorder::calls = &staffCalls;
        staffList = static_cast<staff::StaffListFrame*>(
            gui->AddFrame(std::make_unique<staff::StaffListFrame>(ui::FrameIdTable::StaffList)));
        // The plate game's no-books dialogue has a line.
        config::PBScenarioConf noBooks;
        // The row is added before BuildConfig so that the built configuration includes it.
        noBooks.pk = 1103;
        noBooks.serialIndex = 1;
        Conf().plots.push_back(noBooks);
        BuildConfig();
    }
    void TearDown() override {
        // The frames go first, while the host, the company and the recorder's list they may use
        // are still in place. The base is taken down last, in the reverse order of SetUp.
        gui.reset();
        StaffViewRecorder::calls = nullptr;
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        ui::UiBuilder::ResetFrameClasses();
        CompanyTest::TearDown();
    }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            // The scene moves first and the frame manager after it, once each per frame.
            engine::Engine::Instance().Step(dt);
            gui->Update();
        }
    }
    // Frames until the condition holds (at most `frames`).
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        // The condition is tested before each step, so one that already holds costs no frames. It
        // is tested once more at the end to count the last step, and should therefore have no side
        // effects.
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    // The staff list open with a view that records its calls.
    void OpenStaffList() {
        engine::GameObject* view = engine::GameObject::Create("StaffView");
        view->AddComponent<StaffViewRecorder>();
        view->AddComponent<engine::Panel>();
        // The list gets its view before it opens, so no template is needed for it.
        staffList->SetRoot(view);
        gui->OpenFrame(ui::FrameIdTable::StaffList);
        Step(2);
        // Forgets the calls made by opening, so StaffCalled answers for what the test does
        // afterwards.
        staffCalls.clear();
    }
    void Post(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        gui->Dispatcher().PostMessage(std::move(message));
        // Posting includes one frame, which counts when a test measures time in frames.
        Step();
    }
    bool StaffCalled(std::string_view call) const {
        return std::find(staffCalls.begin(), staffCalls.end(), call) != staffCalls.end();
    }
    int Sounds(std::string_view name) const {
        return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), name));
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    static ui::CommonDialog* Dialog() { return ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }
    static std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        // Empty when no toast or label is there, so a comparison fails instead of crashing.
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }

    services::Localization texts;
    ui_test::TestHost host;
    std::unique_ptr<ui::GuiManager> gui;
    staff::StaffListFrame* staffList = nullptr;
    std::vector<std::string> staffCalls;
};

}  // namespace training_test
