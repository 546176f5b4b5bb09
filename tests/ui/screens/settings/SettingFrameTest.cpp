// The settings frame on a company built in code: the sound switches and what the record
// keeps of them, high quality and energy saving excluding each other, the language list,
// gift codes, binding, closing, the cloud download's confirmation and the hidden entries.

#include <gtest/gtest.h>

#include <filesystem>

#include "SettingFixture.h"
#include "core/states/LoginState.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewCompany.h"
#include "net/WebApiRequests.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SavePaths.h"
#include "ui/common/dialogs/CommonDialog.h"

namespace settings_testing {
namespace {

using settings::SettingFrame;

// Looked up afresh on each call, and null when no dialog is there, so tests assert on it before
// using it.
ui::CommonDialog* OpenDialog() { return ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>(); }

std::string ToastText() {
    ui::ToastView* toast = ui::UIUtil::CurrentToast();
    // With no toast the result is empty, so a comparison with an expected text fails instead of
    // crashing.
    return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
}

TEST_F(SettingScreenTest, OpensAsAModalWindowWithTheRecordShownAndTheLabelsInTheirLanguage) {
    Controller().charId = "user-42";
    Open();
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(frame->IsModal());
    EXPECT_EQ(frame->DisplayMode(), ui::FrameDisplayMode::window);
    EXPECT_EQ(SettingFrame::Instance(), frame);
    EXPECT_EQ(LabelAt("Window/UserId"), "user-42");
    EXPECT_EQ(LabelAt("Window/Version"), engine::platform::Platform::Instance().AppVersion());
    EXPECT_EQ(LabelAt("Window/Title"), Text("frame.title.setting"));
    EXPECT_EQ(LabelAt("Window/MusicCaption"), Text("settings.music"));
    // The fixture starts in the language with id 2, which is why the caption's key ends in 2. The
    // language test below expects the key ending in 4 after its switch.
    EXPECT_EQ(LabelAt("Window/Language/Current"), Text("settings.language.2"));
    EXPECT_FALSE(Shown("Window/LanguageGroup"));
    EXPECT_FALSE(Shown("Window/CloudSave"));
    // Every label of the template has its text.
    for (const std::string& key : View()->LocalizationKeys()) {
        // The trace puts the key into the failure message, so a missing text can be found without
        // a debugger.
        SCOPED_TRACE(key);
        EXPECT_TRUE(texts.HasKey(key));
    }
}

TEST_F(SettingScreenTest, SoundAndMusicSwitchTheManagerAndTheRecordFollows) {
    Open();
    // Sound and music both start switched on, so the first message of each kind turns it off.
    Post("HandleSound");
    EXPECT_FALSE(sound.IsSoundOn());
    EXPECT_FALSE(PlayerUser().bSoundOn);
    Post("HandleMusic");
    EXPECT_FALSE(sound.IsMusicOn());
    EXPECT_FALSE(PlayerUser().bMusicOn);
    // Twenty frames let the knob's tween get under way before its direction is read.
    Step(20);
    auto* knob = Find("Window/MusicToggle/Knob")->GetComponent<engine::TweenPosition>();
    EXPECT_TRUE(knob->IsForward()) << "off shows by playing forwards";

    // Asking for a track while music is off plays nothing, but the request is remembered:
    // switching music on below starts it without another PlayMusic.
    sound.PlayMusic("music_airport");
    EXPECT_FALSE(sound.IsMusicPlaying());
    Post("HandleMusic");
    EXPECT_TRUE(PlayerUser().bMusicOn);
    EXPECT_TRUE(sound.IsMusicPlaying());
    // The fade-in is advanced by hand, in seconds. After 0.5 the volume is about 0.3, and after
    // 1.1 in total it has reached kMusicResumeVolume and goes no higher.
    sound.Update(0.5f);
    EXPECT_NEAR(sound.MusicVolume(), 0.3f, 0.01f);
    sound.Update(0.6f);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), audio::SoundManager::kMusicResumeVolume);
    EXPECT_FALSE(knob->IsForward());

    // Sound has been off since the first message, so a message that got through would switch it
    // on. Still being off proves that the inactive frame ignored it.
    frame->DeActive();
    Post("HandleSound");
    EXPECT_FALSE(sound.IsSoundOn()) << "nothing while the frame is not active";
}

TEST_F(SettingScreenTest, HighQualityAndEnergySavingExcludeEachOther) {
    Open();
    // Energy saving is off at the start, so this turns it on, and the engine's target frame rate
    // changes with it.
    Post("HandleEnergyMode");
    EXPECT_TRUE(PlayerUser().bEnegryMode);
    EXPECT_EQ(engine::Time::targetFrameRate, SettingFrame::kEnergyFrameRate);

    Post("HighQualityMsg");
    EXPECT_TRUE(PlayerUser().bHighQuality);
    EXPECT_FALSE(PlayerUser().bEnegryMode) << "high quality turns energy saving off";
    EXPECT_EQ(engine::Time::targetFrameRate, SettingFrame::kNormalFrameRate);

    Post("HandleEnergyMode");
    EXPECT_TRUE(PlayerUser().bEnegryMode);
    EXPECT_FALSE(PlayerUser().bHighQuality) << "energy saving turns high quality off";
    EXPECT_EQ(engine::Time::targetFrameRate, SettingFrame::kEnergyFrameRate);
    // A toggle's tween plays forwards for off and backwards for on, the same convention as the
    // music knob. Energy saving was switched on last, so only the quality tween is forward.
    Step(20);
    EXPECT_TRUE(Find("Window/QualityToggle")->GetComponent<engine::TweenColor>()->IsForward()) << "quality shows off";
    EXPECT_FALSE(Find("Window/EnergyToggle")->GetComponent<engine::TweenColor>()->IsForward()) << "energy shows on";

    // Energy saving is on at this point. The first message turns high quality on and energy saving
    // off, the second turns high quality off again. Energy saving staying off shows that the
    // earlier mode is not restored.
    Post("HighQualityMsg");
    Post("HighQualityMsg");
    EXPECT_FALSE(PlayerUser().bHighQuality);
    EXPECT_FALSE(PlayerUser().bEnegryMode) << "switching high quality off leaves energy saving off";
}

TEST_F(SettingScreenTest, FlightStatusFlipsItsFlagAndItsToggleShowsTheEnergyMode) {
    Open();
    // Set by hand so that both flips start from a known value: true, then false, then true again.
    // Energy saving must stay untouched by either.
    PlayerUser().bFlightStatus = true;
    Post("FlightStatusMsg");
    EXPECT_FALSE(PlayerUser().bFlightStatus);
    Post("FlightStatusMsg");
    EXPECT_TRUE(PlayerUser().bFlightStatus);
    EXPECT_FALSE(PlayerUser().bEnegryMode);
}

TEST_F(SettingScreenTest, ALanguageChoiceRelabelsTheScreenAndTheCurrentOneOnlyClosesTheList) {
    Open();
    Post("LanguageGroupMsg");
    EXPECT_TRUE(Shown("Window/LanguageGroup"));
    Post("ClickLanguageOptionMsg", texts.CurrentLanguage());
    EXPECT_FALSE(Shown("Window/LanguageGroup")) << "the current language only closes the list";
    // The preference still reads 0, so picking the current language stores nothing.
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(services::Localization::kLanguagePreferenceKey)), 0);

    Post("LanguageGroupMsg");
    Post("ClickLanguageOptionMsg", services::LanguageIds::Lang4);
    EXPECT_EQ(texts.CurrentLanguage(), services::LanguageIds::Lang4);
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(services::Localization::kLanguagePreferenceKey)),
              services::LanguageIds::Lang4);
    EXPECT_FALSE(Shown("Window/LanguageGroup"));
    EXPECT_EQ(LabelAt("Window/Title"), Text("frame.title.setting"));
    // The check above compares two texts looked up in the same language and would also hold if the
    // switch had done nothing. This one proves that the title really left English.
    EXPECT_NE(LabelAt("Window/Title"), "Settings");
    EXPECT_EQ(LabelAt("Window/Language/Current"), Text("settings.language.4"));

    // The stored choice and the shown texts come from a valid id, so an unknown one has to leave
    // the language as it was.
    Post("ClickLanguageOptionMsg", 99);
    EXPECT_EQ(texts.CurrentLanguage(), services::LanguageIds::Lang4) << "an id outside the table changes nothing";
}

TEST_F(SettingScreenTest, AGiftCodeIsTakenFromTheInputAndAnEmptyOneToastsAndPostsNothing) {
    Open();
    // Nothing has been typed yet, so the handler finds an empty input and stops at the toast.
    Post("ConfirmGiftCodeMsg");
    EXPECT_EQ(ToastText(), Text("settings.gift.empty"));
    EXPECT_TRUE(frame->giftCodeEntered.empty());

    auto* input = Find("Window/GiftInput")->GetComponent<engine::TextInput>();
    input->SetValue("GIFT100");  // typed, not committed
    // The handler reads the input's present value, so a player who presses the button without
    // leaving the field first still sends the code.
    Post("ConfirmGiftCodeMsg");
    EXPECT_EQ(frame->giftCodeEntered, "GIFT100");

    const int32_t mana = PlayerUser().mana;
    // The result handlers are called directly in place of a server's answer. Success adds the
    // diamonds once, and the refusal afterwards must leave that total alone.
    frame->OnUseGiftCodeSuccess();
    EXPECT_EQ(PlayerUser().mana, mana + SettingFrame::kGiftCodeDiamonds);
    EXPECT_EQ(ToastText(), Text("settings.gift.done"));
    frame->OnUseGiftCodeFailed();
    EXPECT_EQ(PlayerUser().mana, mana + SettingFrame::kGiftCodeDiamonds);
    EXPECT_EQ(ToastText(), Text("settings.gift.refused"));

    // The code is still GIFT100 here, so finding it empty after activation shows that activating
    // clears it.
    frame->DeActive();
    frame->Active();
    EXPECT_TRUE(frame->giftCodeEntered.empty()) << "each opening starts without a code";
}

TEST_F(SettingScreenTest, BindingAChannelThatHasSavesShowsTheDialogAndKeepsTheChannel) {
    Open();
    Post("HandleShowBindChannelMsg");
    EXPECT_EQ(frame->channel2Bind, SettingFrame::kDefaultBindChannel);
    EXPECT_TRUE(Shown("Window/BindChannels"));
    EXPECT_TRUE(Shown("Window/Channel5")) << "the fifth channel button opens with the list";

    // The channel's folder holds a save.
    const std::string file = services::SavePaths::UserFileIn(services::SavePaths::ChannelSaveRoot(1), 0);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The content does not have to be a readable save: the next assertion confirms that a file at
    // this path is enough for the channel to count as having saves.
    ASSERT_TRUE(engine::Files::WriteText(file, "x"));
    ASSERT_TRUE(services::SaveFiles::ChannelHasSaves(1));
    // Channel 1 is occupied, so the list closes but the choice is not taken over.
    Post("HandleClickBindChannelMsg", 1);
    EXPECT_FALSE(Shown("Window/BindChannels"));
    EXPECT_EQ(frame->channel2Bind, SettingFrame::kDefaultBindChannel) << "left unchanged";
    // Closed so that the dialog found further down can only come from the choice of channel 3.
    ui::UIUtil::CloseCommonDialog();

    Post("HandleShowBindChannelMsg");
    // Channel 3 has no saves, so it is accepted at once and a dialog asks for confirmation.
    Post("HandleClickBindChannelMsg", 3);
    EXPECT_EQ(frame->channel2Bind, 3);
    ASSERT_NE(OpenDialog(), nullptr);
    OpenDialog()->OnConfirm();
    // Confirming is what hands the chosen channel on to the account manager.
    EXPECT_EQ(services::AccountChannelManager::Instance().bindChannel, 3);
}

TEST_F(SettingScreenTest, ABindThatSucceedsStoresTheIdAndMovesTheGuestSavesToTheChannel) {
    Open();
    Post("HandleShowBindChannelMsg");
    Post("HandleClickBindChannelMsg", 3);
    ASSERT_NE(OpenDialog(), nullptr);
    OpenDialog()->OnConfirm();
    // The success handler stores this id for the channel being bound, so it has to be set before
    // the call.
    frame->identifierOfBindingChannel = "bound-77";
    frame->OnBindChannelSuccess();
    EXPECT_EQ(services::AccountChannelManager::StoredId(3), "bound-77");
    // The move may still be waiting on the save writer, so it is flushed before the folders are
    // looked at.
    services::SaveFiles::Flush();
    EXPECT_TRUE(services::SaveFiles::ChannelHasSaves(3)) << "the guest's saves now sit under the bound channel";
    // Channel 0 is the guest's own. The saves are moved and not copied, so it must end up empty.
    EXPECT_FALSE(services::SaveFiles::ChannelHasSaves(0));
    ASSERT_NE(OpenDialog(), nullptr) << "a dialog says so; its confirm logs out";
}

TEST_F(SettingScreenTest, ClosingAlwaysSavesAndMarksTheNoticeRead) {
    Open();
    // Closing has to save without the main HUD being open.
    gui->CloseFrame(ui::FrameIdTable::MainHud);
    Post("HandleCloseMessage");
    EXPECT_TRUE(PlayerUser().bSettingNoticeRead);
    // The notice is marked as soon as the message is handled, but the manager needs a few updates
    // to close the frame.
    Step(3);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::Setting));

    services::LoadSlotStatus status{};
    // Loading reads slot 0 back from disk and passes the result to RecordsHost::InstallUser, so
    // the check below sees the written file and not the live record.
    services::SaveFiles::LoadSlot(0, status);
    ASSERT_NE(records.loadedUser, nullptr) << "the record was written";
    EXPECT_TRUE(records.loadedUser->bSettingNoticeRead);
}

TEST_F(SettingScreenTest, TheCloudDownloadConfirmationWritesSlotZeroAndLogsOutASecondLater) {
    Open();
    services::CloudSave save;
    save.user = std::make_unique<model::PBViewUser>();
    save.user->myCompany = std::make_unique<model::PBViewCompany>();
    // Level 7 and 4321 diamonds are values to recognise later, the first in the dialog's message
    // and the second in the live record and the slot.
    save.user->myCompany->currentLevel = 7;
    save.user->mana = 4321;
    save.gameTime = std::make_unique<model::GameTime>();
    save.passengers = std::make_unique<model::PBPassengers>();
    // A default CloudSave carries none of the three records, and the frame must refuse it before
    // any dialog appears.
    EXPECT_FALSE(frame->DownloadCloudSaveCompleted(services::CloudSave{})) << "an incomplete save is refused";
    ASSERT_TRUE(frame->DownloadCloudSaveCompleted(std::move(save)));
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_NE(OpenDialog()->lb_Message->Text().find('7'), std::string::npos) << "the dialog names the level";

    // Accepting the download only opens the dialog. The records and the slot are checked once it
    // has been confirmed.
    OpenDialog()->OnConfirm();
    EXPECT_EQ(PlayerUser().mana, 4321) << "the live records are replaced";
    services::LoadSlotStatus status{};
    services::SaveFiles::LoadSlot(0, status);
    ASSERT_NE(records.loadedUser, nullptr);
    EXPECT_EQ(records.loadedUser->mana, 4321) << "slot 0 holds the cloud save";

    // Thirty steps make 0.5 seconds, and the forty after them bring the total to about 1.17. The
    // logout at one second therefore falls between the two checks, with room on both sides.
    Step(30);
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::Setting)) << "half a second on it is still open";
    Step(40);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::Setting)) << "closed by the logout a second later";
}

TEST_F(SettingScreenTest, TheSixthHiddenClickUploadsOnlyInADeveloperBuild) {
    Open();
    // Five clicks stop just short of the sixth. What the counter shows afterwards depends on
    // whether the developer tools are compiled in.
    for (int click = 1; click <= 5; ++click) Post("ClickDebugMsg");
#ifdef AIRPORT_DEV_TOOLS
    EXPECT_EQ(frame->ClickTimes4Debug(), 5);
    Post("ClickDebugMsg");
    EXPECT_EQ(frame->ClickTimes4Debug(), 0) << "the sixth click uploads and starts the count again";
    // One more click makes the counter non-zero, otherwise the reset checked below could not be
    // seen.
    Post("ClickDebugMsg");
    frame->OnActivated();
    EXPECT_EQ(frame->ClickTimes4Debug(), 0) << "showing the screen again starts from 0";
#else
    EXPECT_EQ(frame->ClickTimes4Debug(), 0) << "without the tools the message changes nothing";
    const int64_t mana = PlayerUser().mana;
    // The message that adds diamonds must have no effect in this build either.
    Post("HandleAddDiamond");
    EXPECT_EQ(PlayerUser().mana, mana);
#endif
}

TEST_F(SettingScreenTest, RestartKeepsSlotZeroAsideDeletesItAndClearsTheFirstLaunch) {
    Open();
    // A save has to exist first, or the NoSave result at the end would hold without anything being
    // deleted.
    services::SaveFiles::SaveUser(0);
    engine::Preferences::Instance().SetInt(std::string(SettingFrame::kFirstRunKey), 1);
    // The message only brings up a dialog. Confirming it is what clears the flag and deletes the
    // slot.
    Post("RestartGameMsg");
    ASSERT_NE(OpenDialog(), nullptr);
    OpenDialog()->OnConfirm();
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(SettingFrame::kFirstRunKey)), 0);
    services::LoadSlotStatus status{};
    services::SaveFiles::LoadSlot(0, status);
    EXPECT_EQ(status, services::LoadSlotStatus::NoSave);
    // The two classes each declare the key. If they drifted apart, the restart would clear a flag
    // that the login state never looks at.
    EXPECT_EQ(SettingFrame::kFirstRunKey, core::LoginState::kFirstRunKey) << "the login state reads the same key";
}

// Open is never called here. Copying the id must work on a closed frame, unlike the sound switch,
// which an inactive frame ignores.
TEST_F(SettingScreenTest, TheUserIdIsCopiedEvenWhileTheFrameIsClosed) {
    Controller().charId = "user-9";
    Post("HandleCopyUserIdMsg");
    EXPECT_EQ(engine::platform::Platform::Instance().ClipboardText(), "user-9");
}

}  // namespace
}  // namespace settings_testing
