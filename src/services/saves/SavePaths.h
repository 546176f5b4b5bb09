#pragma once
// Where the saves live. Every save root sits below the data folder:
//   <data>/<desktop subpath><channel folder><account segment>/<save folder>
// with slot n in "slot<n>/" (player, clock and passenger files) and the backup pair in
// "backup/". The account id of a login channel only becomes a folder name after a
// check: letters, digits, '-' and '_', at most 64 characters; any other id is replaced
// by a hash of it, so no id can lead outside its channel's folder. Account folders carry
// a prefix of their own, so no id can name a channel folder or the save folder either
// (an account "saves" would otherwise put the account's root inside the channel's old
// root, which the legacy move deletes).

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

struct SaveNames {
    static constexpr std::string_view kDesktopDataSubpath = "profiles/";
    // Folder of each login channel 0 to 5; other channels add none.
    static constexpr std::string_view kChannelFolderNames[] = {"device/", "channel1/", "qq/",
                                                               "channel3/", "channel4/", "channel5/"};
    static constexpr std::string_view kSaveFolderName = "saves/";
    static constexpr std::string_view kSlotDirPrefix = "slot";
    static constexpr std::string_view kUserFileName = "/player.sav";
    static constexpr std::string_view kTimeFileName = "/clock.sav";
    static constexpr std::string_view kPassengerFileName = "/passengers.sav";
    // Leftovers of a slot that only deletion looks at.
    static constexpr std::string_view kExtraSlotDirName = "-cache/";
    static constexpr std::string_view kExtraSlotFileName = ".old";
    static constexpr std::string_view kBackupDirName = "backup/";
    static constexpr std::string_view kBackupUserFilePath = "backup/player.sav";
    static constexpr std::string_view kBackupTimeFilePath = "backup/clock.sav";
    // A new backup pair is written here first, and the pair it replaces is moved here
    // until the new one is in place.
    static constexpr std::string_view kBackupStagingDirName = "backup.new/";
    static constexpr std::string_view kBackupRetiredDirName = "backup.old/";
    // Account segments: accepted as they are up to this length; others are hashed.
    static constexpr size_t kMaxAccountSegment = 64;
    static constexpr std::string_view kAccountPrefix = "id-";
    // Holds a character that safe ids never contain, so no real id can take a hashed name.
    static constexpr std::string_view kHashedAccountPrefix = "id~";
};

class SavePaths {
public:
    static constexpr int32_t kMinSlot = 0;
    static constexpr int32_t kMaxSlot = 3;

    // The account id as a folder name: the prefix and the id itself when it is safe, else
    // the hashed prefix and a hash of the id.
    static std::string AccountSegment(std::string_view accountId);
    static bool IsSafeAccountSegment(std::string_view accountId);

    // The data folder and the desktop subpath, with a trailing separator.
    static std::string PlatformBase();
    // The channel's folder text, then (when `withAccount`) the current account's segment.
    static std::string ChannelFolder(int32_t channel, bool withAccount);
    // The root of the current login channel (when `withChannel`) and account.
    static std::string SaveRootPath(bool withChannel, bool withAccount);
    // The same, created when missing.
    static std::string EnsureSaveRoot(bool withChannel, bool withAccount);
    // The root of another channel, for the current account.
    static std::string ChannelSaveRoot(int32_t channel);

    // Inside the save root of the current channel and account.
    static std::string SaveRoot() { return SaveRootPath(true, true); }
    static std::string SlotDir(int32_t slot);
    static std::string UserFile(int32_t slot);
    static std::string TimeFile(int32_t slot);
    static std::string PassengerFile(int32_t slot);
    static std::string ExtraSlotDir(int32_t slot);
    static std::string ExtraSlotFile(int32_t slot);
    static std::string BackupDir();
    static std::string BackupUserFile();
    static std::string BackupTimeFile();
    static std::string BackupStagingDir();
    static std::string BackupRetiredDir();

    // A slot's directory and files below any root.
    static std::string SlotDirIn(const std::string& root, int32_t slot);
    static std::string UserFileIn(const std::string& root, int32_t slot);
};

}  // namespace services
