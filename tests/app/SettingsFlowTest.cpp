// The settings screen in the whole game against the loopback server, by the mouse
// through hit tests: opened from the HUD's Settings button, music switched off and on,
// high quality and energy saving excluding each other, a language change relabelling the
// screen and the HUD, a gift code typed and posted, closing back to the HUD; then, with
// music left off and the game started again, switching it on fades the track in to 0.6.
// An offscreen screenshot of the screen is probed by pixels.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "audio/SoundManager.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "engine/input/RawInput.h"
#include "engine/net/ServerSettings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebRequestMgr.h"
#include "services/localization/Localization.h"
#include "support/OnlineWholeGame.h"
#include "test-server/ApiServer.h"

namespace {

using ui::FrameIdTable;

class SettingsFlowTest : public testing_support::OnlineWholeGameTest {
protected:
    // The airport with the tutorial skipped and the HUD's column open.
    void BootWithServer() {
        BootWithTestServer();
        if (HasFatalFailure()) return;
        SkipGuides();
        UnfoldHud();
    }
    static audio::SoundManager& Sound() { return core::GameServices::Sound(); }
    static model::PBViewUser& User() { return core::GameHooks::Company()->User(); }
    static engine::GameObject& Setting(std::string_view name) {
        engine::GameObject* object = InFrame(FrameIdTable::Setting, name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static std::string LabelText(engine::GameObject* object) {
        engine::Label* label = object ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
        return label ? label->Text() : "<none>";
    }
    void OpenSettings() {
        MouseClick(*InFrame(FrameIdTable::MainHud, "Settings"), 20);
        ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::Setting));
        ASSERT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud)) << "the settings replace the HUD";
    }
    // A pixel of the image under a widget's middle.
    static engine::Rgba8 PixelAt(const engine::Image& image, engine::Vec2 mouse) {
        return image.At(static_cast<int>(mouse.x), static_cast<int>(kScreenHeight - mouse.y));
    }
};

TEST_F(SettingsFlowTest, ThePlayerSetsTheGameUpFromTheHudsSettingsButton) {
    BootWithServer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Sound().IsMusicPlaying()) << "the airport's music plays";
    OpenSettings();
    if (HasFatalFailure()) return;
    Frames(30);

    // The screen as the player sees it: the window's panel, the music toggle's green track.
    const engine::Image shot = Screenshot("settings_screen");
    engine::Widget* track = AimedWidget(Setting("MusicToggle"));
    ASSERT_NE(track, nullptr);
    const engine::Vec2 trackCentre = ScreenCentre(*track);
    const engine::Rgba8 green = PixelAt(shot, {trackCentre.x - 30, trackCentre.y});
    EXPECT_GT(green.g, green.r + 60) << "the music toggle shows on";
    const engine::Rgba8 knob = PixelAt(shot, {trackCentre.x + 21, trackCentre.y});
    EXPECT_GT(knob.r, 235) << "its knob sits on the right";
    const engine::Rgba8 panel = PixelAt(shot, {440, 150});
    EXPECT_GT(panel.b, 235) << "the window's light panel";

    // Music off stops it at once; on plays it again.
    MouseClick(Setting("MusicToggle"));
    EXPECT_FALSE(Sound().IsMusicOn());
    EXPECT_FALSE(Sound().IsMusicPlaying());
    EXPECT_FALSE(User().bMusicOn);
    MouseClick(Setting("MusicToggle"));
    EXPECT_TRUE(Sound().IsMusicOn());
    EXPECT_TRUE(Sound().IsMusicPlaying());
    EXPECT_TRUE(User().bMusicOn);

    // High quality and energy saving exclude each other.
    MouseClick(Setting("EnergyToggle"));
    EXPECT_TRUE(User().bEnegryMode);
    EXPECT_EQ(engine::Time::targetFrameRate, 30);
    MouseClick(Setting("QualityToggle"));
    EXPECT_TRUE(User().bHighQuality);
    EXPECT_FALSE(User().bEnegryMode);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);

    // The language list: French relabels the screen.
    const std::string englishTitle = LabelText(&Setting("Title"));
    MouseClick(Setting("Language"));
    ASSERT_TRUE(Setting("LanguageGroup").ActiveSelf());
    MouseClick(Setting("Option4"));
    EXPECT_FALSE(Setting("LanguageGroup").ActiveSelf());
    EXPECT_EQ(core::GameServices::Texts().CurrentLanguage(), 4);
    EXPECT_NE(LabelText(&Setting("Title")), englishTitle);
    EXPECT_EQ(LabelText(&Setting("Title")), core::GameServices::Texts().GetText("frame.title.setting"));

    // A gift code typed into the input and posted by the button beside it.
    MouseClick(Setting("GiftInput"), 2);
    engine::RawInput::Instance().OnTextInput("GIFT100");
    Frames(2);
    const int32_t mana = User().mana;
    MouseClick(Setting("RedeemGift"));
    ASSERT_TRUE(FramesUntilInRealTime([&] {
        return !server.Seen(net::api::PathGiftCode).empty() && net::WebRequestMgr::Instance().InFlight() == 0;
    }, 20));
    EXPECT_EQ(server.Seen(net::api::PathGiftCode).front().Field("code"), "GIFT100");
    EXPECT_EQ(User().mana, mana + 100);

    // Closing saves, marks the notice read and gives the HUD back, relabelled.
    MouseClick(Setting("Close"), 20);
    EXPECT_TRUE(User().bSettingNoticeRead);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::MainHud); }, 30));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::Setting));
    Frames(5);
    EXPECT_EQ(LabelText(InFrame(FrameIdTable::MainHud, "Settings")),
              core::GameServices::Texts().GetText("hud.btn.settings"));
    EXPECT_NE(LabelText(InFrame(FrameIdTable::MainHud, "Settings")), "Settings");
}

TEST_F(SettingsFlowTest, MusicLeftOffStartsSilentAndSwitchedOnFadesInToPointSix) {
    BootWithServer();
    if (HasFatalFailure()) return;
    OpenSettings();
    if (HasFatalFailure()) return;
    MouseClick(Setting("MusicToggle"));
    ASSERT_FALSE(User().bMusicOn);
    MouseClick(Setting("Close"), 20);
    ShutDownGame();

    BootWithServer();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Sound().IsMusicOn()) << "the saved switch is applied";
    EXPECT_FALSE(Sound().IsMusicPlaying());
    EXPECT_FALSE(Sound().CurrentMusic().empty()) << "the airport's track is remembered";
    OpenSettings();
    if (HasFatalFailure()) return;
    MouseClick(Setting("MusicToggle"), 0);
    ASSERT_TRUE(FramesUntil([] { return Sound().IsMusicPlaying(); }, 3)) << "the click's message is handled";
    Frames(30);
    EXPECT_GT(Sound().MusicVolume(), 0.2f);
    EXPECT_LT(Sound().MusicVolume(), 0.45f) << "half way through the fade";
    Frames(40);
    EXPECT_FLOAT_EQ(Sound().MusicVolume(), audio::SoundManager::kMusicResumeVolume);
}

}  // namespace
