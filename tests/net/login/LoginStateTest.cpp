/*
 * Walks the login through the ways a start can go: a remembered account, the phone's two answers,
 * a local save that loads or is damaged, the backup offer and a cloud save. A test arranges
 * preferences and files first, enters the login, answers what it asks and then looks at where the
 * state machine stands. Success is the level load with one scene pending; waiting or refusing
 * leaves the login state current. SceneState::saveLoaded separates a loaded game from a new one,
 * and a kept slot folder shows that an old save was moved aside and not lost.
 */
#include "core/states/LoginState.h"

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/guides/GuideManager.h"
#include "core/states/SceneState.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "services/saves/SaveFiles.h"
#include "ui/common/UIUtil.h"

namespace {

namespace bridge = engine::platform::bridge;
using login_testing::LoginTest;
using services::SaveFiles;

// Names inside the slot folder, passed to SlotFile. Garbage in the player file or a missing clock
// file is enough to make the slot count as damaged.
constexpr std::string_view kPlayerFile = "player.sav";
constexpr std::string_view kClockFile = "clock.sav";

// The login has handed a new game or a loaded one to the airport: through the level
// load, with the scene pending.
#define EXPECT_HANDED_OVER()                                                  \
    do {                                                                      \
        EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad);       \
        EXPECT_EQ(Machine().PendingCount(), 1u);                              \
        EXPECT_TRUE(OpenDialog().empty()) << OpenDialog();                    \
    } while (false)

// Pins the limits of the shortcut: "ab" with validity 1 still asks the phone, "abc" with validity
// 1 does not, and "abc" with validity 0 asks again. Length and validity must both hold.
TEST_F(LoginTest, ARememberedAccountSkipsThePhoneOnlyWhenLongEnoughAndValid) {
    struct Case {
        const char* name;
        std::string remembered;
        int valid;
        bool asksThePhone;
    };
    const Case cases[] = {
        {"nothing remembered", "", 0, true},
        {"two characters", "ab", 1, true},
        {"validity 0", "abc", 0, true},
        {"three characters, valid", "abc", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RememberAccount(c.remembered, c.valid);
        // The recorder adds up calls, so it is emptied to make the counts below belong to this
        // case.
        phone_->Clear();
        EnterLogin();
        EXPECT_EQ(phone_->Count(bridge::kAccountLogin), c.asksThePhone ? 1u : 0u);
        EXPECT_EQ(phone_->Count(bridge::kPlayTimeCheck), 0u);
        if (c.asksThePhone) {
            EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
            // The company controller already exists while the login waits, carrying the default id
            // until an account arrives.
            EXPECT_EQ(Company()->charId, core::LoginState::kDefaultCharId);
        } else {
            EXPECT_EQ(Company()->charId, "abc");
            EXPECT_HANDED_OVER();
        }
        // Without draining the pending scene here, the next case would start with this one's
        // hand-over still queued.
        LeaveLogin();
    }
}

// Two ids are in play. The phone's install id becomes tapAccountId and is what gets remembered;
// the device id goes out with the play time check, comes back in the second answer and becomes the
// company's charId.
TEST_F(LoginTest, ThePhoneLoginThenThePlayTimeCheckLeadToANewGameAndTheAccountIsRemembered) {
    EnterLogin();
    ASSERT_EQ(phone_->Count(bridge::kAccountLogin), 1u);
    // The first call goes out before any account is known, so its id entry holds the placeholder.
    EXPECT_EQ(phone_->Calls().back().entries.at(std::string(bridge::kIdKey)), bridge::kIdPlaceholder);

    Answer(bridge::kAccountLoginDone, "install-id-1");
    EXPECT_EQ(net::LoginFrame::tapAccountId, "install-id-1");
    EXPECT_EQ(services::AccountChannelManager::Instance().channel, services::LoginChannels::kDevice);
    ASSERT_EQ(phone_->Count(bridge::kPlayTimeCheck), 1u);
    // The check is the latest call recorded, so back() is its entry; the count asserted above
    // guarantees there is one.
    const std::string checked = phone_->Calls().back().entries.at(std::string(bridge::kAccountKey));
    EXPECT_EQ(checked, std::to_string(net::LoginFrame::DeviceId()));
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);  // waits for the check

    Answer(bridge::kLoginDone, checked);
    EXPECT_EQ(Company()->charId, checked);
    EXPECT_HANDED_OVER();
    engine::Preferences& prefs = engine::Preferences::Instance();
    EXPECT_EQ(prefs.GetInt(std::string(net::LoginPreferenceKeys::kRememberedValid)), 1);
    EXPECT_EQ(prefs.GetString(std::string(net::LoginPreferenceKeys::kRememberedAccount)), "install-id-1");
}

// A late answer can arrive when the machine has already moved on. It must neither change the
// character id nor mark an account as valid.
TEST_F(LoginTest, APlayTimeAnswerOutsideTheLoginChangesNothing) {
    EnterLogin();
    Machine().SwitchTo(StateIds::kScene);
    Answer(bridge::kLoginDone, "12345");
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kScene);
    EXPECT_EQ(Company()->charId, core::LoginState::kDefaultCharId);
    // HasKey tells a value that was never written from a stored 0, which GetInt alone could not.
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(std::string(net::LoginPreferenceKeys::kRememberedValid)));
}

TEST_F(LoginTest, ANewGameStartsWithNoDiamondsAHundredCoinsNoDebtAndTheTutorial) {
    // Switched off first, so finding it on afterwards proves that the new game did it.
    core::GameServices::World()->Guides().guideEnabled = false;
    RememberAccount("player-1", 1);
    EnterLogin();
    EXPECT_HANDED_OVER();
    model::CompanyController* company = Company();
    // The pointer is used on the lines that follow, so a missing company has to end the test here.
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->User().mana, 0);
    EXPECT_EQ(company->Company().cash, 100);
    EXPECT_EQ(company->Company().debt, 0);
    EXPECT_TRUE(core::GameServices::World()->Guides().guideEnabled);
    EXPECT_TRUE(company->User().bGuideEnabled);
    EXPECT_FALSE(core::SceneState::saveLoaded);
    // The whole new game is in the slot at once, with the starting balance.
    EXPECT_TRUE(engine::Files::Exists(SlotFile(kPlayerFile)));
    EXPECT_TRUE(engine::Files::Exists(SlotFile(kClockFile)));
    EXPECT_FALSE(HasKeptSlot());  // there was nothing to keep
}

// A new game also starts with 100 coins, so the balance alone would not prove a load; saveLoaded
// does. An ordinary load leaves the slot where it is, hence no kept copy.
TEST_F(LoginTest, ASavedGameIsLoadedWithItsBalance) {
    MakeSavedGame();
    EnterLogin();
    EXPECT_HANDED_OVER();
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_EQ(Company()->Company().cash, 100);
    EXPECT_FALSE(HasKeptSlot());
}

// Crosses three kinds of damage with a backup present or absent. The login starts a new game
// without asking in one case, when there is neither a slot nor a backup. A slot that exists but
// cannot be loaded brings up the offer even with no backup on disk, so the player's save is not
// passed over silently.
TEST_F(LoginTest, EachLoadResultLeadsToANewGameOrTheBackupOffer) {
    enum class Damage { None, NoPlayerFile, Unreadable, NoClock };
    struct Case {
        const char* name;
        Damage damage;
        bool backup;
        bool offersBackup;
    };
    const Case cases[] = {
        {"no save, no backup", Damage::NoPlayerFile, false, false},
        {"no save, a backup", Damage::NoPlayerFile, true, true},
        {"unreadable, no backup", Damage::Unreadable, false, true},
        {"unreadable, a backup", Damage::Unreadable, true, true},
        {"no clock, no backup", Damage::NoClock, false, true},
        {"no clock, a backup", Damage::NoClock, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a complete slot and backup; the lines below then take away or spoil what the
        // case calls for.
        MakeSavedGame();
        if (!c.backup) engine::Files::DeleteDir(services::SavePaths::BackupDir());
        if (c.damage == Damage::NoPlayerFile) engine::Files::DeleteDir(services::SavePaths::SlotDir(0));
        if (c.damage == Damage::Unreadable) WriteGarbage(SlotFile(kPlayerFile));
        if (c.damage == Damage::NoClock) engine::Files::DeleteFile(SlotFile(kClockFile));
        EnterLogin();
        if (c.offersBackup) {
            EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
            EXPECT_EQ(OpenDialog(), services::Localization::Shared().GetText(services::SaveTexts::kDamagedSaveKey));
        } else {
            EXPECT_HANDED_OVER();
            EXPECT_FALSE(core::SceneState::saveLoaded);
        }
        // The offer is still open in most cases here, and the hand-over check in the next round
        // requires that no dialog is open.
        ui::UIUtil::ResetDialogs();
        LeaveLogin();
        // MakeSavedGame expects to start a new game, so a slot or backup left by this case would
        // send the next one down the wrong path.
        engine::Files::DeleteDir(services::SavePaths::SaveRootPath(true, true));
    }
}

TEST_F(LoginTest, TakingTheBackupKeepsTheDamagedSlotAsideAndWritesTheBackupIntoTheSlot) {
    MakeSavedGame();
    WriteGarbage(SlotFile(kPlayerFile));
    EnterLogin();
    ASSERT_FALSE(OpenDialog().empty());
    ui::UIUtil::ConfirmCommonDialog();
    EXPECT_HANDED_OVER();
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_TRUE(HasKeptSlot());
    // Reading slot 0 again from disk shows that the backup was written into it and not merely
    // loaded into memory. Status starts as NoSave so that it has a defined value before the call.
    services::LoadSlotStatus status = services::LoadSlotStatus::NoSave;
    EXPECT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(Company()->Company().cash, 100);
}

// Three routes end in the same place. Declining goes to the new game at once. Accepting fails
// because the backup is garbage too, which opens a second dialog, and either answer to that one
// starts the new game.
TEST_F(LoginTest, DecliningTheBackupOrAFailedBackupStartsANewGameAndKeepsTheSlotAside) {
    struct Case {
        const char* name;
        bool takeBackup;
        bool confirmFailure;
    };
    const Case cases[] = {
        {"backup declined", false, false},
        {"backup failed, confirmed", true, true},
        {"backup failed, cancelled", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSavedGame();
        WriteGarbage(SlotFile(kPlayerFile));
        // The backup's user file is spoiled as well, so that taking the offer leads to the failure
        // message.
        WriteGarbage(services::SavePaths::BackupUserFile());
        EnterLogin();
        ASSERT_FALSE(OpenDialog().empty());
        if (!c.takeBackup) {
            ui::UIUtil::CancelCommonDialog();
        } else {
            ui::UIUtil::ConfirmCommonDialog();
            // The failure message is looked for after a frame, once the confirmed dialog has gone
            // and the next has had its turn.
            Frames(1);
            EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
            EXPECT_EQ(OpenDialog(), core::LoginState::kBackupFailedText.Get());
            if (c.confirmFailure) ui::UIUtil::ConfirmCommonDialog();
            else ui::UIUtil::CancelCommonDialog();
        }
        EXPECT_HANDED_OVER();
        EXPECT_FALSE(core::SceneState::saveLoaded);
        EXPECT_EQ(Company()->Company().cash, 100);
        // The unreadable slot must survive in a kept folder on each of the three routes, since the
        // new game writes into slot 0.
        EXPECT_TRUE(HasKeptSlot());
        LeaveLogin();
        engine::Files::DeleteDir(services::SavePaths::SaveRootPath(true, true));
    }
}

// Calls the hand-over directly after emptying the id, a situation the normal answers do not
// produce. The login has to stay current, queue no scene and tell the player.
TEST_F(LoginTest, WithoutACharacterIdTheHandOverStops) {
    EnterLogin();  // waits for the phone
    Company()->charId.clear();
    Login().SwitchToMainFrame();
    Frames(1);
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
    EXPECT_EQ(Machine().PendingCount(), 0u);
    EXPECT_EQ(OpenDialog(), core::LoginState::kNoAccountText.Get());
}

// Fills in the user with a company, the game time and the passengers; the level is the one value
// set here, so tests can recognise the save by it.
services::CloudSave CloudSaveOfLevel(int32_t level) {
    services::CloudSave save;
    save.user = std::make_unique<model::PBViewUser>();
    save.user->myCompany = std::make_unique<model::PBViewCompany>();
    save.user->myCompany->currentLevel = level;
    save.gameTime = std::make_unique<model::GameTime>();
    save.passengers = std::make_unique<model::PBPassengers>();
    return save;
}

// The local save stays on disk while the cloud offer is open. Declining does not fall back to it:
// the company is at level 1, saveLoaded is false and the local slot is moved aside.
TEST_F(LoginTest, ACloudSaveIsOfferedAndDecliningItStartsANewGameEvenOverALocalSave) {
    MakeSavedGame();
    EnterLogin();  // remembered account: the local save loads at once
    LeaveLogin();
    // MakeSavedGame left a valid account behind; clearing it makes the login wait, which gives the
    // download time to arrive.
    RememberAccount("", 0);
    EnterLogin();  // now waits for the phone, with the local save on disk
    ASSERT_TRUE(Login().DownloadCloudSaveCompleted(CloudSaveOfLevel(4)));
    Frames(1);
    // The offer has to mention the level of the cloud save, which is 4 here.
    EXPECT_NE(OpenDialog().find('4'), std::string::npos) << OpenDialog();
    // The downloaded record is held by the login while the question is open, before anything
    // reaches the company.
    EXPECT_EQ(Login().CloudUser()->myCompany->currentLevel, 4);
    ui::UIUtil::CancelCommonDialog();
    EXPECT_HANDED_OVER();
    EXPECT_FALSE(core::SceneState::saveLoaded);
    EXPECT_EQ(Company()->Company().currentLevel, 1);
    EXPECT_TRUE(HasKeptSlot());
}

// The new game saved locally is at level 1, so level 4 after confirming can only have come from
// the cloud record.
TEST_F(LoginTest, ATakenCloudSaveReplacesTheLocalOneWhichIsKeptAside) {
    MakeSavedGame();
    RememberAccount("", 0);
    EnterLogin();
    ASSERT_TRUE(Login().DownloadCloudSaveCompleted(CloudSaveOfLevel(4)));
    Frames(1);
    ui::UIUtil::ConfirmCommonDialog();
    EXPECT_HANDED_OVER();
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_EQ(Company()->Company().currentLevel, 4);
    EXPECT_TRUE(HasKeptSlot());
    // An incomplete download is refused.
    services::CloudSave partial = CloudSaveOfLevel(2);
    partial.gameTime.reset();
    EXPECT_FALSE(Login().DownloadCloudSaveCompleted(std::move(partial)));
}

// Nothing in this test confirms the dialog. Left unattended, the offer is answered with taking the
// backup, so the outcome matches a player who accepted: a loaded game and the damaged slot kept.
TEST_F(LoginTest, UnattendedTheBackupOfferTakesItsDefaultAnswer) {
    MakeSavedGame();
    WriteGarbage(SlotFile(kPlayerFile));
    // Turned on after MakeSavedGame, so the preparation runs under normal dialog rules. TearDown
    // turns it off again.
    core::QueuedDialogs::SetUnattended(true);
    EnterLogin();
    Frames(2);
    EXPECT_HANDED_OVER();
    EXPECT_TRUE(core::SceneState::saveLoaded);
    EXPECT_TRUE(HasKeptSlot());
}

}  // namespace
