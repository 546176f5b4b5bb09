#pragma once
// The one place that knows where the save lives and how it is written, read, copied,
// moved, deleted and sent to or fetched from the server as a cloud save. It works on the
// three live records the company controller holds (player with company, game clock,
// passengers) through the registered SaveHost, and keeps no game state of its own:
// every call reads or writes the files afresh.
//
// The records are written by a thread of their own (SaveWriter), so that a frame never
// waits for the disk: a change of the game marks its record dirty, and at the end of the
// frame one snapshot of each dirty record goes to the writer. The Save* calls below hand
// over a snapshot and wait for it; everything that reads, copies, moves or deletes the
// slot's files, and Flush, waits for the writer first, so it sees every save that came
// before it. A failed write is reported on the game's thread, at the end of a frame or
// in the call that waited for it.
//
// Every file is written atomically (a temporary file in the same folder, fsync, rename),
// so a failed or interrupted write leaves the previous file whole. The backup pair is
// staged whole before it replaces the old pair. Moves never delete a file they find in
// the way: it is kept beside, renamed with a time stamp.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/saves/SaveHooks.h"

namespace services {

class GameClock;
enum class SaveRecordKind : uint8_t;

enum class LoadSlotStatus : int32_t {
    Loaded = 0,      // player record and clock loaded
    NoSave = 1,      // the slot has no player file
    Unreadable = 2,  // reading or decoding the player file failed
    Incomplete = 3,  // the player file holds no usable record, or the clock did not load
};

// A directory move that cannot go on.
class SaveMoveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text keys of the messages the player sees; "{0}" takes the reason.
struct SaveTexts {
    static constexpr std::string_view kUserMissingKey = "save.userMissing";
    static constexpr std::string_view kClockMissingKey = "save.clockMissing";
    static constexpr std::string_view kSaveFailedKey = "save.failed";
    // The reason of a failed save when its folder cannot be written: "{0}" the folder,
    // "{1}" the system's reason.
    static constexpr std::string_view kFolderNotWritableKey = "save.folderNotWritable";
    static constexpr std::string_view kClockLoadFailedKey = "save.clockLoadFailed";
    static constexpr std::string_view kPassengerLoadFailedKey = "save.passengersLoadFailed";
    // Shared with the login state, which offers the backup with it.
    static constexpr std::string_view kDamagedSaveKey = "save.damaged";
    static constexpr std::string_view kUploadFailedKey = "save.uploadFailed";
    static constexpr std::string_view kRestoreFailedKey = "save.restoreFailed";
    static constexpr std::string_view kMoveFailedKey = "save.moveFailed";
};

// Preference keys the save layer writes.
struct SavePreferenceKeys {
    static constexpr std::string_view kAppVersionMain = "app.version.main";
    static constexpr std::string_view kAppVersionSub = "app.version.sub";
    static constexpr std::string_view kAppVersionMinor = "app.version.minor";
    // Set to 0 when a cloud save arrives.
    static constexpr std::string_view kCloudRestoreFlag = "save.cloudRestorePending";
};

class SaveFiles {
public:
    // The state id of the login state, which takes a downloaded cloud save itself.
    static constexpr int32_t kLoginStateId = 3;

    // ---- registration ----
    static void SetHooks(const SaveHooks& hooks);
    // The registered hooks, to change one of them (a screen registering as receiver).
    static SaveHooks& Hooks();
    static SaveHost& Host();
    static SaveUi& Ui();
    static SaveServer& Server();

    // ---- writing the live records ----
    // A change of the record: it is written to the current slot at the end of the frame
    // (a record marked again before then is written once).
    static void MarkDirty(SaveRecordKind kind);
    // The end of the frame: a snapshot of each dirty record goes to the writer, and the
    // failures of the writes finished since the last frame are reported.
    static void EndOfFrame();
    // Waits for the writer, the dirty records handed to it first (pause, focus loss,
    // scene change, quit). False when a write that finished meanwhile failed.
    static bool Flush();
    // Snapshots handed to the writer since the start (diagnostics, benchmarks).
    static int64_t SnapshotsTaken();
    // Flushes and ends the writer's thread; the next save starts it again.
    static void StopWriter();

    // The player record to the slot's player file, waiting for the writer; a missing
    // record shows a dialog, a failed write a toast. False when nothing was written.
    static bool SaveUser(int32_t slot);
    static bool SaveGameTime(int32_t slot);
    // The passengers, when the controller holds them. A failure is logged and play goes
    // on (it runs from the per-second tick).
    static bool SavePassengers(int32_t slot);

    // ---- loading ----
    // Player record, clock and passengers of the slot into the controller.
    static bool LoadSlot(int32_t slot, LoadSlotStatus& status);
    static bool LoadGameTime(int32_t slot);
    // Loads the passengers, dropping those who were leaving and sending boarding
    // passengers of a flight that no longer boards on their way out.
    static bool LoadPassengers(int32_t slot);
    // Stamps the version, repairs the record and applies its settings.
    static void ApplyLoadedUser();
    static void StampSaveVersion();

    // ---- backup ----
    // The player record and the clock as one pair; both are written before either
    // replaces the old pair.
    static bool SaveBackup();
    static bool BackupExists();
    static bool LoadBackup();

    // ---- slots ----
    static void DeleteSlot(int32_t slot);
    // Copies the slot's files into "slot<n>.kept-<time>/" beside it, for the new game
    // that is about to replace it. True when there was nothing to keep or the copy is
    // complete; `keptDir` (optional) receives the copy's folder.
    static bool KeepSlotAside(int32_t slot, std::string* keptDir = nullptr);

    // ---- start ----
    // Deletes the temporary files that atomic writes cut short by a kill left in the data
    // folder and in the save folders below it (only names of the writer's own pattern),
    // with one log line when there were any. Returns how many went.
    static int RemoveInterruptedWrites();

    // ---- cloud saves ----
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    // Posts the slot's three files as they are on disk (a development tool).
    static void UploadSlotFiles(int32_t slot);
#endif
    // Posts the three live records with the account id.
    static bool UploadCloudSave(const std::string& accountId);
    // Checks and decodes a downloaded cloud save and hands it to the login state (when
    // it is current) or the settings screen. A bad download changes nothing and says so.
    static bool RestoreCloudSave(std::string_view userText, std::string_view timeText,
                                 std::string_view passengerText);

    // ---- versions, channels and moves ----
    // The application version as three integer preferences.
    static void RecordAppVersion();
    // The channel's root holds a save in some slot.
    static bool ChannelHasSaves(int32_t channel);
    // Moves saves from the channel folder without account into the account's folder.
    static void MigrateLegacySaves();
    // Moves the device channel's saves of this account into the channel's folder.
    static void MoveGuestSavesToChannel(int32_t channel);
    // Moves every file and sub-folder of the source into the target. A file already at
    // a destination is kept beside it with a time stamp. Throws SaveMoveError.
    static void MoveDirectoryTree(const std::string& source, const std::string& target);
};

// Registers the save files: the hooks, the model's save sink and the game clock's record
// saver (when a clock is given). Called once by the start-up.
void InstallSaveFiles(const SaveHooks& hooks, GameClock* clock);
// Back to the defaults (tests, shutdown), once the writer has written what it holds.
void UninstallSaveFiles(GameClock* clock);

}  // namespace services
