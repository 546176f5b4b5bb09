/*
 * Drives the settings frame through the real manager and dispatcher and reads the outcome from the
 * company's records, the sound manager and the view's object tree. SetUp lends the fixture's
 * members to process-wide holders by raw pointer (texts, sound, records host, UI host, company),
 * so TearDown has to take each one back before the members die. A test usually opens the frame,
 * posts messages by name and then checks state. Post delivers at once without running the engine,
 * while Step advances time for whatever needs frames, such as tweens and closing.
 */
#pragma once
// The settings frame run by a frame manager of its own on a company built in code: its
// view and template registered as in the game, the shared UI behaviours and texts, a
// sound manager on the silent backend, and the save files writing the company's
// records into the test's data folder. Open() shows the frame.

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveHooks.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/settings/SettingFrame.h"
#include "ui/screens/settings/SettingView.h"

namespace settings_testing {

// The UI host of the test with its sound manager.
class SoundTestHost : public ui_test::TestHost {
public:
    audio::SoundManager* sound = nullptr;
    audio::SoundManager* Sound() override { return sound; }
};

// The company's records for the save files, and what a load hands back.
class RecordsHost : public services::SaveHost {
public:
    model::CompanyController* controller = nullptr;
    // Filled by InstallUser alone and kept apart from the live user, so a test can tell what the
    // file holds from what the company holds.
    std::unique_ptr<model::PBViewUser> loadedUser;
    bool HasCompanyController() const override { return controller != nullptr; }
    model::PBViewUser* UserRecord() override { return controller ? &controller->User() : nullptr; }
    model::GameTime* GameTimeRecord() override { return controller ? controller->GetGameTime() : nullptr; }
    model::PBPassengers* PassengerRecord() override { return controller ? &controller->Passengers() : nullptr; }
    void InstallUser(std::unique_ptr<model::PBViewUser> user) override { loadedUser = std::move(user); }
};

class SettingScreenTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        // A fatal failure here leaves SetUp early. gtest then skips the test body but still runs
        // TearDown, where gui is null and its reset does nothing.
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        auto backend = std::make_unique<engine::SilentAudio>();
        // The plain pointer is taken before the move, because the local unique_ptr is empty
        // afterwards.
        silent = backend.get();
        engine::Audio::SetBackend(std::move(backend));
        sound.Start();
        host.sound = &sound;
        records.controller = &Controller();
        services::SaveFiles::SetHooks(services::SaveHooks{.host = &records});
        settings::SettingView::Register();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        gui->Loader().RegisterTemplate(ui::FrameIdTable::Setting, std::string(settings::SettingView::kFrameTableTemplate));
        // The manager owns the frame. The downcast is valid because the object was created as a
        // SettingFrame just here, and the pointer is dead once gui is reset.
        frame = static_cast<settings::SettingFrame*>(
            gui->AddFrame(std::make_unique<settings::SettingFrame>(ui::FrameIdTable::Setting)));
        BuildConfig();
        engine::Time::targetFrameRate = 60;
    }
    void TearDown() override {
        // The manager goes first, so its frames are destroyed while the host, the company and the
        // texts are still registered.
        gui.reset();
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        // The writer stops before its hooks are cleared, since those point at the records host of
        // this fixture.
        services::SaveFiles::StopWriter();
        services::SaveFiles::SetHooks({});
        sound.Shutdown();
        services::Localization::SetShared(nullptr);
        CompanyTest::TearDown();
        engine::Audio::SetBackend(nullptr);
        // The frame rate is a static that the energy saving tests change, so it is put back for
        // whichever test runs next.
        engine::Time::targetFrameRate = 60;
    }

    // One step is 1/60 of a second, so Step(30) is half a second. The engine runs before the
    // manager in each of them.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::Setting);
        Step(3);
    }
    // A message as the view's buttons post it, delivered now.
    void Post(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(std::string(name));
        message->intValue = value;
        gui->Dispatcher().PostMessage(std::move(message));
        gui->Dispatcher().Update();
    }
    settings::SettingView* View() {
        engine::GameObject* root = frame->Root();
        return root ? root->GetComponent<settings::SettingView>() : nullptr;
    }
    engine::GameObject* Find(std::string_view path) {
        engine::GameObject* root = frame->Root();
        return root ? root->FindChild(path) : nullptr;
    }
    std::string LabelAt(std::string_view path) {
        engine::GameObject* object = Find(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        // A marker instead of an empty string keeps a wrong path from comparing equal to a label
        // that is really empty.
        return label ? label->Text() : "<none>";
    }
    // A path that finds nothing also reads as not shown.
    bool Shown(std::string_view path) {
        engine::GameObject* object = Find(path);
        return object && object->ActiveSelf();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    model::PBViewUser& PlayerUser() { return Controller().User(); }

    services::Localization texts;
    engine::SilentAudio* silent = nullptr;
    audio::SoundManager sound;
    SoundTestHost host;
    RecordsHost records;
    std::unique_ptr<ui::GuiManager> gui;
    settings::SettingFrame* frame = nullptr;
};

}  // namespace settings_testing
