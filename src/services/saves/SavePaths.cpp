/*
 * Builds save paths as strings, layer by layer: data folder, channel, account segment, save
 * folder, slot. The calls for a slot or backup path of the current account go through
 * EnsureSaveRoot, so merely asking for one can create the save root on disk. Those that take a
 * root or another channel only join text and leave the disk alone. Channel and account are read
 * from AccountChannelManager on each call, so a path kept across a change of login still points to
 * the old account.
 */
#include "services/saves/SavePaths.h"

#include <iterator>

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "services/accounts/AccountChannelManager.h"

namespace services {
namespace {

// The ranges are spelled out so that the answer does not depend on the locale, as isalnum would.
bool IsSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Ends without a separator because the suffixes bring their own: slot 2 gives "slot2", which
// becomes "slot2/player.sav", "slot2-cache/" or "slot2.old". The root must already end in '/', and
// the slot number is not checked against kMinSlot and kMaxSlot.
std::string WithSlot(const std::string& root, int32_t slot) {
    std::string path = root;
    path += SaveNames::kSlotDirPrefix;
    path += std::to_string(slot);
    return path;
}

}  // namespace

bool SavePaths::IsSafeAccountSegment(std::string_view accountId) {
    if (accountId.empty() || accountId.size() > SaveNames::kMaxAccountSegment) return false;
    for (char c : accountId)
        if (!IsSegmentChar(c)) return false;
    return true;
}

// The id "ab-1" becomes "id-ab-1", while "a/b" becomes "id~" and its hash. An empty id fails the
// check too, so the segment is never a bare prefix.
std::string SavePaths::AccountSegment(std::string_view accountId) {
    if (IsSafeAccountSegment(accountId)) {
        std::string segment(SaveNames::kAccountPrefix);
        segment += accountId;
        return segment;
    }
    std::string segment(SaveNames::kHashedAccountPrefix);
    segment += engine::codec::Md5Hex(accountId);
    return segment;
}

std::string SavePaths::PlatformBase() {
    std::string base = engine::Files::DataDir();
    // The empty test comes first because back() on an empty string is undefined.
    if (base.empty() || base.back() != '/') base += '/';
    base += SaveNames::kDesktopDataSubpath;
    return base;
}

std::string SavePaths::ChannelFolder(int32_t channel, bool withAccount) {
    std::string folder;
    constexpr auto kChannels = static_cast<int32_t>(std::size(SaveNames::kChannelFolderNames));
    // For account "ab", channel 2 gives "qq/id-ab/", while channel 6, outside the table, gives
    // just "id-ab/".
    if (channel >= 0 && channel < kChannels) folder += SaveNames::kChannelFolderNames[channel];
    if (withAccount) {
        folder += AccountSegment(AccountChannelManager::Instance().accountId);
        folder += '/';
    }
    return folder;
}

std::string SavePaths::SaveRootPath(bool withChannel, bool withAccount) {
    std::string root = PlatformBase();
    if (withChannel) root += ChannelFolder(AccountChannelManager::Instance().channel, withAccount);
    root += SaveNames::kSaveFolderName;
    return root;
}

std::string SavePaths::EnsureSaveRoot(bool withChannel, bool withAccount) {
    std::string root = SaveRootPath(withChannel, withAccount);
    if (!engine::Files::DirExists(root)) engine::Files::CreateDir(root);
    return root;
}

// Every platform of this game keeps its saves below the data folder, so the root of
// another channel has the same base as the current one.
std::string SavePaths::ChannelSaveRoot(int32_t channel) {
    std::string root = PlatformBase();
    root += ChannelFolder(channel, true);
    root += SaveNames::kSaveFolderName;
    return root;
}

std::string SavePaths::SlotDirIn(const std::string& root, int32_t slot) { return WithSlot(root, slot) + '/'; }
std::string SavePaths::UserFileIn(const std::string& root, int32_t slot) {
    return WithSlot(root, slot) + std::string(SaveNames::kUserFileName);
}

std::string SavePaths::SlotDir(int32_t slot) { return SlotDirIn(EnsureSaveRoot(true, true), slot); }
std::string SavePaths::UserFile(int32_t slot) { return UserFileIn(EnsureSaveRoot(true, true), slot); }
std::string SavePaths::TimeFile(int32_t slot) {
    return WithSlot(EnsureSaveRoot(true, true), slot) + std::string(SaveNames::kTimeFileName);
}
std::string SavePaths::PassengerFile(int32_t slot) {
    return WithSlot(EnsureSaveRoot(true, true), slot) + std::string(SaveNames::kPassengerFileName);
}
std::string SavePaths::ExtraSlotDir(int32_t slot) {
    return WithSlot(EnsureSaveRoot(true, true), slot) + std::string(SaveNames::kExtraSlotDirName);
}
std::string SavePaths::ExtraSlotFile(int32_t slot) {
    return WithSlot(EnsureSaveRoot(true, true), slot) + std::string(SaveNames::kExtraSlotFileName);
}
std::string SavePaths::BackupDir() { return EnsureSaveRoot(true, true) + std::string(SaveNames::kBackupDirName); }
// The constant already holds the "backup/" part, so it is joined to the root and not to BackupDir.
std::string SavePaths::BackupUserFile() {
    return EnsureSaveRoot(true, true) + std::string(SaveNames::kBackupUserFilePath);
}
std::string SavePaths::BackupTimeFile() {
    return EnsureSaveRoot(true, true) + std::string(SaveNames::kBackupTimeFilePath);
}
std::string SavePaths::BackupStagingDir() {
    return EnsureSaveRoot(true, true) + std::string(SaveNames::kBackupStagingDirName);
}
std::string SavePaths::BackupRetiredDir() {
    return EnsureSaveRoot(true, true) + std::string(SaveNames::kBackupRetiredDirName);
}

}  // namespace services
