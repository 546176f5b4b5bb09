// The click sound of a widget: it plays its sound through the sound manager on every
// click, an empty name takes the default click and keeps it, and a message button with
// its own click sound plays that one instead of the default.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/widgets/ClickSound.h"

namespace ui_test {
namespace {

// Plays what the widgets ask for through a sound manager, as the game's host does.
class SoundHost : public TestHost {
public:
    audio::SoundManager* sound = nullptr;
    void PlaySound(std::string_view name) override {
        TestHost::PlaySound(name);
        if (sound) sound->PlaySound(name, false, 1.0f, false);
    }
};

class ClickSoundTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        auto backend = std::make_unique<engine::SilentAudio>();
        silent = backend.get();
        engine::Audio::SetBackend(std::move(backend));
        sound.Start();
        soundHost.sound = &sound;
        ui::UiServices::SetHost(&soundHost);
    }
    void TearDown() override {
        ui::UiServices::SetHost(&host);
        sound.Shutdown();
        CommonUiTest::TearDown();
        engine::Audio::SetBackend(nullptr);
    }
    engine::GameObject* Button(const char* name) { return engine::GameObject::Create(name, uiRoot); }
    void Click(engine::GameObject* object) {
        object->SendMessage("OnClick");
        silent->Update(1.0f);  // each click has sounded out before the next
    }

    engine::SilentAudio* silent = nullptr;
    audio::SoundManager sound;
    SoundHost soundHost;
};

TEST_F(ClickSoundTest, AnEmptyNamePlaysTheDefaultAndKeepsIt) {
    engine::GameObject* button = Button("Plain");
    auto* click = button->AddComponent<ui::ClickSound>();
    Click(button);
    EXPECT_EQ(click->sndName, ui::ClickSound::kDefaultSound);
    Click(button);
    ASSERT_EQ(silent->PlayedClips().size(), 2u);
    EXPECT_EQ(silent->PlayedClips().back(), "sounds/ui/ui_click");
}

TEST_F(ClickSoundTest, ANamedSoundPlaysAndSoundOffPlaysNothing) {
    engine::GameObject* button = Button("Named");
    button->AddComponent<ui::ClickSound>()->Configure(engine::Json{{"sndName", "sfx_confirm"}});
    Click(button);
    EXPECT_EQ(silent->PlayedClips(), std::vector<std::string>{"sounds/effects/sfx_confirm"});

    sound.SetSoundOn(false);
    Click(button);
    EXPECT_EQ(silent->PlayedClips().size(), 1u);
    EXPECT_EQ(soundHost.sounds.size(), 2u) << "the click asked; the manager said no";
}

TEST_F(ClickSoundTest, AMessageButtonPlaysItsOwnClickSoundOrElseTheDefault) {
    engine::GameObject* plain = Button("PlainMessage");
    plain->AddComponent<ui::MessageButton>()->msgname = "SomeMsg";
    engine::GameObject* voiced = Button("VoicedMessage");
    voiced->AddComponent<ui::MessageButton>()->msgname = "SomeMsg";
    voiced->AddComponent<ui::ClickSound>()->sndName = "sfx_hire";

    Click(plain);
    Click(voiced);
    EXPECT_EQ(soundHost.sounds, (std::vector<std::string>{"ui_click", "sfx_hire"})) << "one sound per click";
}

}  // namespace
}  // namespace ui_test
