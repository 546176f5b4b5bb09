#include "services/saves/SaveFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "services/saves/SaveFileIo.h"
#include "services/saves/SavePaths.h"
#include "services/util/TextUtil.h"

namespace services {
namespace {

using engine::Files;
using engine::Log;
using namespace saveio;

// Save trees are a few folders deep; anything deeper is not ours (or a link loop).
constexpr int kMaxMoveDepth = 16;

void MoveTree(const std::string& source, const std::string& target, int depth) {
    if (depth > kMaxMoveDepth) throw SaveMoveError("the folder " + FileName(source) + " is nested too deeply");
    if (!Files::DirExists(source)) throw SaveMoveError("the folder " + FileName(source) + " does not exist");
    if (!Files::DirExists(target) && !Files::CreateDir(target))
        throw SaveMoveError("cannot create the folder " + FileName(target));
    for (const std::string& file : Files::ListFiles(source)) {
        const std::string destination = Files::Combine(target, FileName(file));
        // A file in the way may be the newer save: it is kept beside, never deleted.
        if (Files::Exists(destination) && !Files::KeepAside(destination))
            throw SaveMoveError("cannot keep " + FileName(destination) + " aside");
        if (!Files::Move(file, destination)) throw SaveMoveError("cannot move " + FileName(file));
    }
    for (const std::string& dir : Files::ListDirs(source))
        MoveTree(dir, Files::Combine(target, FileName(dir)), depth + 1);
}

// Moves one save root into another and removes the emptied source; a failure is shown.
void MoveSaveRoot(const std::string& source, const std::string& target) {
    const std::string from = WithoutSlash(source);
    const std::string to = WithoutSlash(target);
    if (from == to) return;
    try {
        SaveFiles::MoveDirectoryTree(from, to);
        if (Files::DirExists(from)) Files::DeleteDir(from);
    } catch (const SaveMoveError& e) {
        Log::Warning(std::string("SaveFiles: moving the saves failed: ") + e.what());
        Dialog(SaveTexts::kMoveFailedKey, e.what());
    }
}

}  // namespace

void SaveFiles::MoveDirectoryTree(const std::string& source, const std::string& target) {
    Flush();  // the saves handed over before this are on disk
    MoveTree(WithoutSlash(source), WithoutSlash(target), 0);
}

void SaveFiles::RecordAppVersion() {
    int32_t main = 0;
    int32_t sub = 0;
    int32_t minor = 0;
    if (!TextUtil::SplitVersion(Host().AppVersion(), main, sub, minor)) {
        Log::Warning("SaveFiles: the application version cannot be read and is not recorded");
        return;
    }
    engine::Preferences& prefs = engine::Preferences::Instance();
    prefs.SetInt(std::string(SavePreferenceKeys::kAppVersionMain), main);
    prefs.SetInt(std::string(SavePreferenceKeys::kAppVersionSub), sub);
    prefs.SetInt(std::string(SavePreferenceKeys::kAppVersionMinor), minor);
}

// Every save is in slot 0, so the bind check looks there as well as in the older
// slots; a slot counts when its own player file is there.
bool SaveFiles::ChannelHasSaves(int32_t channel) {
    Flush();  // the saves handed over before this are on disk
    const std::string root = SavePaths::ChannelSaveRoot(channel);
    for (int32_t slot = SavePaths::kMinSlot; slot <= SavePaths::kMaxSlot; ++slot)
        if (Files::DirExists(SavePaths::SlotDirIn(root, slot)) && Files::Exists(SavePaths::UserFileIn(root, slot)))
            return true;
    return false;
}

void SaveFiles::MigrateLegacySaves() {
    Flush();  // the saves handed over before this are on disk
    const std::string legacyRoot = SavePaths::SaveRootPath(true, false);
    bool hasLegacySave = false;
    for (int32_t slot = 1; slot <= SavePaths::kMaxSlot && !hasLegacySave; ++slot)
        hasLegacySave = Files::Exists(SavePaths::UserFileIn(legacyRoot, slot));
    if (!hasLegacySave) return;
    const std::string accountRoot = SavePaths::SaveRootPath(true, true);
    Log::Debug("SaveFiles: moving legacy saves from " + legacyRoot + " to " + accountRoot);
    MoveSaveRoot(legacyRoot, accountRoot);
}

void SaveFiles::MoveGuestSavesToChannel(int32_t channel) {
    Flush();  // the saves handed over before this are on disk
    MoveSaveRoot(SavePaths::ChannelSaveRoot(0), SavePaths::ChannelSaveRoot(channel));
}

}  // namespace services
