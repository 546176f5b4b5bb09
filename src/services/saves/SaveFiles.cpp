#include "services/saves/SaveFiles.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WritableFolder.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFileIo.h"
#include "services/saves/SaveFormat.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/saves/SavePaths.h"
#include "services/saves/SaveWriter.h"
#include "services/util/TextUtil.h"

namespace services {
namespace {

using engine::Files;
using engine::Log;
using namespace saveio;

// Folders below the platform base that the start-up sweep looks into: the save roots sit
// four levels down, their slots, backups and kept copies one more.
constexpr int kMaxSaveTreeDepth = 8;

SaveHost gNoHost;
SaveUi gNoUi;
SaveServer gNoServer;
SaveHooks gHooks;

// Why a write into a folder failed: the folder itself, when it cannot be written (the
// same reason for every record), else the one file.
std::string WriteFailure(const std::string& path) {
    const std::string dir = WithoutSlash(path.substr(0, path.find_last_of('/') + 1));
    std::string reason;
    if (!dir.empty() && !engine::CheckWritableFolder(dir, &reason))
        return TextUtil::Format(Localization::Shared().GetText(SaveTexts::kFolderNotWritableKey), {dir, reason});
    return "the file " + FileName(path) + " could not be written";
}

// Serialises and writes one record; the reason of a failure goes to `error`.
template <typename Serialize>
bool WriteRecord(const std::string& path, Serialize serialize, std::string& error) {
    std::vector<uint8_t> bytes;
    try {
        bytes = serialize();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!WriteFile(path, bytes)) {
        error = WriteFailure(path);
        return false;
    }
    return true;
}

// Files whose last write failed, with the reason the player was told.
std::map<std::string, std::string> gFailing;

// A failed save is logged and shown (as a toast, when `toast`) once per reason: a folder
// that cannot be written fails a save every game minute, and the player hears of it once
// while it lasts, not once a minute.
void ReportFailure(const std::string& path, std::string_view logLine, const std::string& error, bool toast) {
    const bool known = std::any_of(gFailing.begin(), gFailing.end(), [&](const auto& f) { return f.second == error; });
    gFailing[FileName(path)] = error;
    if (known) return;
    Log::Error(std::string(logLine) + error);
    if (toast) Toast(SaveTexts::kSaveFailedKey, error);
}

// A write worked: a later failure of this file is news again.
void ReportWritten(const std::string& path) {
    if (!gFailing.empty()) gFailing.erase(FileName(path));
}

// ---- the writer ------------------------------------------------------------------------

// How each record is written and how its failure is told.
struct RecordKindInfo {
    std::string_view logLine;
    bool toast;
};
RecordKindInfo InfoOf(SaveRecordKind kind) {
    switch (kind) {
        case SaveRecordKind::User: return {"SaveFiles: saving the player record failed: ", true};
        case SaveRecordKind::GameTime: return {"SaveFiles: saving the game clock failed: ", true};
        case SaveRecordKind::Passengers: return {"SaveFiles: saving the passengers failed: ", false};
    }
    return {"SaveFiles: saving failed: ", true};
}

constexpr size_t kRecordKinds = 3;

// What the game's thread keeps of one record between its saves: whether it changed, the
// buffer of its next snapshot and its file's path, worked out again only when the slot,
// the data folder, the channel or the account changed.
struct RecordSaves {
    bool dirty = false;
    int32_t dirtySlot = 0;
    std::vector<uint8_t> bytes;
    std::string path;
    int32_t pathSlot = -1;
    std::string pathDataDir;
    int32_t pathChannel = -1;
    std::string pathAccount;
};
std::array<RecordSaves, kRecordKinds> gRecords;
std::unique_ptr<SaveWriter> gWriter;
std::vector<SaveWriter::Outcome> gOutcomes;
int64_t gSnapshots = 0;

RecordSaves& SavesOf(SaveRecordKind kind) { return gRecords[static_cast<size_t>(kind)]; }

SaveWriter& Writer() {
    if (!gWriter) gWriter = std::make_unique<SaveWriter>();
    return *gWriter;
}

const std::string& RecordFile(SaveRecordKind kind, int32_t slot) {
    RecordSaves& saves = SavesOf(kind);
    const std::string& dataDir = Files::DataDir();
    const AccountChannelManager& account = AccountChannelManager::Instance();
    if (saves.pathSlot == slot && saves.pathDataDir == dataDir && saves.pathChannel == account.channel &&
        saves.pathAccount == account.accountId)
        return saves.path;
    switch (kind) {
        case SaveRecordKind::User: saves.path = SavePaths::UserFile(slot); break;
        case SaveRecordKind::GameTime: saves.path = SavePaths::TimeFile(slot); break;
        case SaveRecordKind::Passengers: saves.path = SavePaths::PassengerFile(slot); break;
    }
    saves.pathSlot = slot;
    saves.pathDataDir = dataDir;
    saves.pathChannel = account.channel;
    saves.pathAccount = account.accountId;
    return saves.path;
}

// Reports the outcomes of the writes finished since the last call. With `path`, the
// latest outcome of that file goes to `pathOk`. False when a write failed.
bool ReportOutcomes(const std::string* path = nullptr, bool* pathOk = nullptr) {
    if (!gWriter) return true;
    const size_t count = gWriter->TakeOutcomes(gOutcomes);
    bool allOk = true;
    for (size_t i = 0; i < count; ++i) {
        const SaveWriter::Outcome& outcome = gOutcomes[i];
        if (path && pathOk && outcome.path == *path) *pathOk = outcome.lastOk;
        if (outcome.failed) {
            allOk = false;
            const RecordKindInfo info = InfoOf(static_cast<SaveRecordKind>(outcome.tag));
            ReportFailure(outcome.path, info.logLine, WriteFailure(outcome.path), info.toast);
        }
        if (outcome.lastOk) ReportWritten(outcome.path);
    }
    return allOk;
}

// The live record of a kind is there to be saved. A missing player record or clock is
// told (unless `quiet`); missing passengers are no failure.
bool HasLiveRecord(SaveRecordKind kind, bool quiet) {
    SaveHost& host = SaveFiles::Host();
    switch (kind) {
        case SaveRecordKind::User:
            if (host.UserRecord() != nullptr) return true;
            if (!quiet) Dialog(SaveTexts::kUserMissingKey);
            return false;
        case SaveRecordKind::GameTime:
            if (host.GameTimeRecord() != nullptr) return true;
            if (!quiet) Dialog(SaveTexts::kClockMissingKey);
            return false;
        case SaveRecordKind::Passengers: return host.HasCompanyController() && host.PassengerRecord() != nullptr;
    }
    return false;
}

// Serialises the live record, which is there, into its snapshot buffer; a failure is
// reported.
bool SerializeLive(SaveRecordKind kind, int32_t slot, std::vector<uint8_t>& bytes) {
    SaveHost& host = SaveFiles::Host();
    std::string error;
    try {
        switch (kind) {
            case SaveRecordKind::User: SerializeUserInto(*host.UserRecord(), bytes); return true;
            case SaveRecordKind::GameTime: SerializeGameTimeInto(*host.GameTimeRecord(), bytes); return true;
            case SaveRecordKind::Passengers: SerializePassengersInto(*host.PassengerRecord(), bytes); return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    const RecordKindInfo info = InfoOf(kind);
    ReportFailure(RecordFile(kind, slot), info.logLine, error, info.toast);
    return false;
}

// The passengers, the one record that grows with the crowd (thousands of entries in a
// busy airport), go to the writer as a copy that its thread encodes: the frame that saves
// them pays for the copy only. What is written is the record as it was at the copy.
class PassengersSaveCopy final : public SaveCopy {
public:
    PassengersCopy passengers;
    void EncodeInto(std::vector<uint8_t>& bytes) const override { SerializePassengersInto(passengers, bytes); }
};
// The copy to fill next; the writer hands back one it is done with.
std::unique_ptr<SaveCopy> gPassengersCopy;

// The live passengers into gPassengersCopy; a failure is reported.
bool CopyLivePassengers(int32_t slot) {
    try {
        if (dynamic_cast<PassengersSaveCopy*>(gPassengersCopy.get()) == nullptr)
            gPassengersCopy = std::make_unique<PassengersSaveCopy>();
        static_cast<PassengersSaveCopy&>(*gPassengersCopy).passengers.Assign(*SaveFiles::Host().PassengerRecord());
        return true;
    } catch (const std::exception& e) {
        const RecordKindInfo info = InfoOf(SaveRecordKind::Passengers);
        ReportFailure(RecordFile(SaveRecordKind::Passengers, slot), info.logLine, e.what(), info.toast);
        return false;
    }
}

// Hands a snapshot (bytes or a copy) to the writer, waiting for room when it has none.
template <typename Snapshot>
void Submit(const std::string& path, SaveRecordKind kind, Snapshot& snapshot) {
    SaveWriter& writer = Writer();
    while (!writer.Submit(path, static_cast<int32_t>(kind), snapshot)) {
        // Every file of the writer has work or an outcome pending: finish and tell them.
        writer.Wait();
        ReportOutcomes();
    }
}

// One snapshot of the live record to the writer; false when nothing was handed over. A
// record that is gone by the frame's end (`quiet`) was told of when it was marked.
bool Snapshot(SaveRecordKind kind, int32_t slot, bool quiet = false) {
    RecordSaves& saves = SavesOf(kind);
    if (saves.dirty && saves.dirtySlot == slot) saves.dirty = false;
    if (!HasLiveRecord(kind, quiet)) return false;
    if (kind == SaveRecordKind::Passengers) {
        if (!CopyLivePassengers(slot)) return false;
        Submit(RecordFile(kind, slot), kind, gPassengersCopy);
    } else {
        if (!SerializeLive(kind, slot, saves.bytes)) return false;
        Submit(RecordFile(kind, slot), kind, saves.bytes);
    }
    ++gSnapshots;
    return true;
}

void SnapshotDirtyRecords() {
    for (size_t i = 0; i < kRecordKinds; ++i) {
        RecordSaves& saves = gRecords[i];
        if (saves.dirty) Snapshot(static_cast<SaveRecordKind>(i), saves.dirtySlot, true);
    }
}

// Hands the record over and waits for its write; the outcome is reported.
bool SaveNow(SaveRecordKind kind, int32_t slot) {
    if (!Snapshot(kind, slot)) return false;
    Writer().Wait();
    bool ok = false;
    ReportOutcomes(&RecordFile(kind, slot), &ok);
    return ok;
}

template <typename T>
Decoded<T> ReadRecord(const std::string& path, SaveRecordKind kind, Decoded<T> (*decode)(std::span<const uint8_t>)) {
    std::string error;
    auto bytes = ReadCapped(path, kind, error);
    if (!bytes) {
        Decoded<T> failed;
        failed.error = error;
        return failed;
    }
    return decode(*bytes);
}

// Every flight of the live company by id.
std::unordered_map<int32_t, model::PBFlight*> FlightsById(model::PBViewUser* user) {
    std::unordered_map<int32_t, model::PBFlight*> flights;
    if (user == nullptr || user->myCompany == nullptr) return flights;
    for (const auto& route : user->myCompany->allRoutes)
        for (const auto& flight : route->flights) flights.try_emplace(flight->id, flight.get());
    return flights;
}

void CleanLoadedPassengers(model::PBPassengers& passengers, model::PBViewUser* user) {
    using model::CharacterNeed;
    const auto flights = FlightsById(user);
    std::vector<uint32_t> leaving;
    for (auto& [id, info] : passengers.allInfo) {
        if (info.currentNeed == CharacterNeed::cn_leaveAirport) leaving.push_back(id);
        auto it = flights.find(info.flightId);
        if (it == flights.end()) continue;
        model::PBFlight& flight = *it->second;
        flight.FixStaleBoarding();
        // A passenger sent away here is still in the airport and walks out.
        if (info.currentNeed == CharacterNeed::cn_Boarding && flight.status != model::FlightStatus::Boarding)
            info.currentNeed = CharacterNeed::cn_leaveAirport;
    }
    for (uint32_t id : leaving) passengers.allInfo.erase(id);
}

// The next backup would replace a pair that did not load: the pair's folder is kept
// beside as "backup.kept-<time>/" first.
void KeepUnreadableBackup() { Files::KeepAside(WithoutSlash(SavePaths::BackupDir())); }

// A backup pair left half-swapped by an interrupted SaveBackup is put back in place:
// the staged pair when it is complete, else the pair it was replacing.
void RecoverBackupPair() {
    const std::string backup = WithoutSlash(SavePaths::BackupDir());
    const std::string staging = WithoutSlash(SavePaths::BackupStagingDir());
    const std::string retired = WithoutSlash(SavePaths::BackupRetiredDir());
    if (Files::DirExists(backup)) {
        if (Files::DirExists(retired)) Files::DeleteDir(retired);
        return;
    }
    const bool stagedWhole = Files::Exists(Files::Combine(staging, FileName(SavePaths::BackupUserFile()))) &&
                             Files::Exists(Files::Combine(staging, FileName(SavePaths::BackupTimeFile())));
    if (stagedWhole && Files::Move(staging, backup)) {
        Log::Warning("SaveFiles: an interrupted backup was completed from its staged pair");
        if (Files::DirExists(retired)) Files::DeleteDir(retired);
        return;
    }
    if (Files::DirExists(retired) && Files::Move(retired, backup))
        Log::Warning("SaveFiles: an interrupted backup was rolled back to the previous pair");
}

}  // namespace

// ---- registration ----------------------------------------------------------------------

void SaveFiles::SetHooks(const SaveHooks& hooks) {
    gHooks = hooks;
    gFailing.clear();  // a new game, or a test: failures are reported afresh
}
SaveHooks& SaveFiles::Hooks() { return gHooks; }
SaveHost& SaveFiles::Host() { return gHooks.host ? *gHooks.host : gNoHost; }
SaveUi& SaveFiles::Ui() { return gHooks.ui ? *gHooks.ui : gNoUi; }
SaveServer& SaveFiles::Server() { return gHooks.server ? *gHooks.server : gNoServer; }

// ---- writing ---------------------------------------------------------------------------

void SaveFiles::MarkDirty(SaveRecordKind kind) {
    // A record that is not there is told now, as a save of it would be.
    if (!HasLiveRecord(kind, false)) return;
    RecordSaves& saves = SavesOf(kind);
    const int32_t slot = Host().CurrentSlot();
    // Marked for another slot than before: the earlier slot gets its save first.
    if (saves.dirty && saves.dirtySlot != slot) Snapshot(kind, saves.dirtySlot, true);
    saves.dirty = true;
    saves.dirtySlot = slot;
}

void SaveFiles::EndOfFrame() {
    SnapshotDirtyRecords();
    ReportOutcomes();
}

bool SaveFiles::Flush() {
    SnapshotDirtyRecords();
    if (gWriter) gWriter->Wait();
    return ReportOutcomes();
}

int64_t SaveFiles::SnapshotsTaken() { return gSnapshots; }

void SaveFiles::StopWriter() {
    Flush();
    gWriter.reset();
    for (RecordSaves& saves : gRecords) saves.dirty = false;
}

bool SaveFiles::SaveUser(int32_t slot) { return SaveNow(SaveRecordKind::User, slot); }
bool SaveFiles::SaveGameTime(int32_t slot) { return SaveNow(SaveRecordKind::GameTime, slot); }
bool SaveFiles::SavePassengers(int32_t slot) { return SaveNow(SaveRecordKind::Passengers, slot); }

// ---- loading ---------------------------------------------------------------------------

bool SaveFiles::LoadSlot(int32_t slot, LoadSlotStatus& status) {
    Flush();  // the saves handed over before this are on disk
    const std::string path = SavePaths::UserFile(slot);
    if (!Files::Exists(path)) {
        status = LoadSlotStatus::NoSave;
        return false;
    }
    Decoded<model::PBViewUser> user = ReadRecord(path, SaveRecordKind::User, &DecodeUser);
    if (user.status == DecodeStatus::Damaged) {
        Log::Warning("SaveFiles: the player file of slot " + std::to_string(slot) + " is unreadable: " + user.error);
        status = LoadSlotStatus::Unreadable;
        return false;
    }
    if (user.status == DecodeStatus::Empty) {
        status = LoadSlotStatus::Incomplete;
        return false;
    }
    Host().InstallUser(std::move(user.record));
    ApplyLoadedUser();
    if (!LoadGameTime(slot)) {
        status = LoadSlotStatus::Incomplete;
        return false;
    }
    LoadPassengers(slot);
    status = LoadSlotStatus::Loaded;
    return true;
}

bool SaveFiles::LoadGameTime(int32_t slot) {
    Flush();  // the saves handed over before this are on disk
    const std::string path = SavePaths::TimeFile(slot);
    if (!Files::Exists(path)) return false;
    Decoded<model::GameTime> time = ReadRecord(path, SaveRecordKind::GameTime, &DecodeGameTime);
    if (time.status == DecodeStatus::Damaged) {
        Log::Warning("SaveFiles: the clock file of slot " + std::to_string(slot) + " is unreadable: " + time.error);
        Dialog(SaveTexts::kClockLoadFailedKey, time.error);
        return false;
    }
    if (time.status == DecodeStatus::Empty) {
        Dialog(SaveTexts::kDamagedSaveKey);
        return false;
    }
    Host().InstallGameTime(std::move(time.record));
    return true;
}

bool SaveFiles::LoadPassengers(int32_t slot) {
    Flush();  // the saves handed over before this are on disk
    const std::string path = SavePaths::PassengerFile(slot);
    if (!Files::Exists(path)) return false;
    // A file that is not read is dropped, its bytes kept beside it.
    if (static_cast<uint64_t>(Files::Size(path)) > MaxSaveFileBytes(SaveRecordKind::Passengers)) {
        Log::Info("SaveFiles: the passenger file of slot " + std::to_string(slot) + " is too large and is dropped");
        Files::KeepAside(path);
        return false;
    }
    Decoded<model::PBPassengers> passengers = ReadRecord(path, SaveRecordKind::Passengers, &DecodePassengers);
    if (passengers.status == DecodeStatus::Damaged) {
        Log::Warning("SaveFiles: the passenger file of slot " + std::to_string(slot) +
                     " is unreadable and is dropped: " + passengers.error);
        Dialog(SaveTexts::kPassengerLoadFailedKey, passengers.error);
        Files::KeepAside(path);
        return false;
    }
    if (passengers.status == DecodeStatus::Empty) return false;
    CleanLoadedPassengers(*passengers.record, Host().UserRecord());
    Host().InstallPassengers(std::move(passengers.record));
    return true;
}

void SaveFiles::ApplyLoadedUser() {
    StampSaveVersion();
    Host().RepairLoadedGame();
    if (const model::PBViewUser* user = Host().UserRecord()) Host().ApplyUserSettings(*user);
}

void SaveFiles::StampSaveVersion() {
    model::PBViewUser* user = Host().UserRecord();
    if (user == nullptr) return;
    int32_t main = 0;
    int32_t sub = 0;
    int32_t minor = 0;
    const bool parsed = TextUtil::SplitVersion(Host().AppVersion(), main, sub, minor);
    if (!parsed) {
        Log::Warning("SaveFiles: the application version cannot be read; the save keeps its stamp");
        return;
    }
    const bool neverStamped =
        user->saveSlotMainVersion == 0 && user->saveSlotSubVersion == 0 && user->saveSlotMinorVersion == 0;
    if (!neverStamped) {
        if (main == user->saveSlotMainVersion && sub == user->saveSlotSubVersion && minor == user->saveSlotMinorVersion)
            return;
        user->MigrateCityItems(user->saveSlotMainVersion, user->saveSlotSubVersion, user->saveSlotMinorVersion);
    }
    user->saveSlotMainVersion = main;
    user->saveSlotSubVersion = sub;
    user->saveSlotMinorVersion = minor;
    // A first stamp is written at once; a new stamp goes out with the next save.
    if (neverStamped) SaveUser(0);
}

// ---- backup ----------------------------------------------------------------------------

bool SaveFiles::SaveBackup() {
    const model::PBViewUser* user = Host().UserRecord();
    if (user == nullptr) {
        Dialog(SaveTexts::kUserMissingKey);
        return false;
    }
    const model::GameTime* time = Host().GameTimeRecord();
    if (time == nullptr) {
        Dialog(SaveTexts::kClockMissingKey);
        return false;
    }
    RecoverBackupPair();
    const std::string backup = WithoutSlash(SavePaths::BackupDir());
    const std::string staging = WithoutSlash(SavePaths::BackupStagingDir());
    const std::string retired = WithoutSlash(SavePaths::BackupRetiredDir());
    Files::DeleteDir(staging);
    Files::CreateDir(staging);
    std::string error;
    const bool staged =
        WriteRecord(Files::Combine(staging, FileName(SavePaths::BackupUserFile())), [&] { return SerializeUser(*user); },
                    error) &&
        WriteRecord(Files::Combine(staging, FileName(SavePaths::BackupTimeFile())),
                    [&] { return SerializeGameTime(*time); }, error);
    if (!staged) {
        Files::DeleteDir(staging);
        ReportFailure(backup, "SaveFiles: the backup was not written: ", error, true);
        return false;
    }
    // The old pair steps aside only once the new pair is whole on disk.
    Files::DeleteDir(retired);
    if (Files::DirExists(backup) && !Files::Move(backup, retired)) {
        Files::DeleteDir(staging);
        Toast(SaveTexts::kSaveFailedKey, "the old backup could not be replaced");
        return false;
    }
    if (!Files::Move(staging, backup)) {
        if (Files::DirExists(retired)) Files::Move(retired, backup);
        Toast(SaveTexts::kSaveFailedKey, "the new backup could not be put in place");
        return false;
    }
    Files::DeleteDir(retired);
    ReportWritten(backup);
    return true;
}

bool SaveFiles::BackupExists() {
    RecoverBackupPair();
    return Files::Exists(SavePaths::BackupUserFile());
}

bool SaveFiles::LoadBackup() {
    Flush();  // the saves handed over before this are on disk
    RecoverBackupPair();
    const std::string userPath = SavePaths::BackupUserFile();
    if (!Files::Exists(userPath)) return false;
    Decoded<model::PBViewUser> user = ReadRecord(userPath, SaveRecordKind::User, &DecodeUser);
    Decoded<model::GameTime> time;
    if (user.status != DecodeStatus::Damaged) {
        const std::string timePath = SavePaths::BackupTimeFile();
        if (Files::Exists(timePath)) {
            time = ReadRecord(timePath, SaveRecordKind::GameTime, &DecodeGameTime);
        } else {
            time.error = "the backup has no clock file";
        }
    }
    if (user.status == DecodeStatus::Damaged || time.status == DecodeStatus::Damaged) {
        Log::Warning("SaveFiles: the backup is unreadable: " + (user.error.empty() ? time.error : user.error));
        KeepUnreadableBackup();
        return false;
    }
    if (user.status == DecodeStatus::Empty || time.status == DecodeStatus::Empty) {
        KeepUnreadableBackup();
        return false;
    }
    Host().InstallUser(std::move(user.record));
    Host().RepairLoadedGame();
    Host().InstallGameTime(std::move(time.record));
    ApplyLoadedUser();
    return true;
}

// ---- slots -----------------------------------------------------------------------------

void SaveFiles::DeleteSlot(int32_t slot) {
    Flush();  // the saves handed over before this are on disk
    for (const std::string& dir : {SavePaths::ExtraSlotDir(slot), SavePaths::SlotDir(slot)})
        if (Files::DirExists(dir)) Files::DeleteDir(dir);
    for (const std::string& file : {SavePaths::UserFile(slot), SavePaths::ExtraSlotFile(slot),
                                    SavePaths::PassengerFile(slot), SavePaths::TimeFile(slot)})
        if (Files::Exists(file)) Files::DeleteFile(file);
}

bool SaveFiles::KeepSlotAside(int32_t slot, std::string* keptDir) {
    Flush();  // the saves handed over before this are on disk
    const std::string slotDir = WithoutSlash(SavePaths::SlotDir(slot));
    std::vector<std::string> files;
    for (const std::string& file : Files::ListFiles(slotDir))
        if (!Files::IsAtomicTempName(FileName(file))) files.push_back(file);
    if (files.empty()) return true;
    const std::string target = Files::KeptName(slotDir);
    if (!Files::CreateDir(target)) {
        Log::Error("SaveFiles: cannot create the folder for the kept copy of slot " + std::to_string(slot));
        return false;
    }
    for (const std::string& file : files) {
        auto bytes = Files::ReadBytes(file);
        if (!bytes || !WriteFile(Files::Combine(target, FileName(file)), *bytes)) {
            Log::Error("SaveFiles: cannot copy " + FileName(file) + " of slot " + std::to_string(slot) + " aside");
            return false;
        }
    }
    Log::Info("SaveFiles: slot " + std::to_string(slot) + " kept as " + FileName(target));
    if (keptDir) *keptDir = target;
    return true;
}

// ---- start -----------------------------------------------------------------------------

int SaveFiles::RemoveInterruptedWrites() {
    // A write under way has a temporary file of the same pattern, which must stay.
    Flush();
    // The preferences sit in the data folder itself; every save folder is below the
    // platform base, a few levels down (channel, account, saves, slot, kept copies).
    const int removed = Files::RemoveAtomicTemps(Files::DataDir(), 0) +
                        Files::RemoveAtomicTemps(WithoutSlash(SavePaths::PlatformBase()), kMaxSaveTreeDepth);
    if (removed > 0)
        Log::Info("SaveFiles: removed " + std::to_string(removed) + " temporary files of interrupted writes");
    return removed;
}

}  // namespace services
