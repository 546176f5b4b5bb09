#include "services/saves/SaveFiles.h"

#include <exception>

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "services/saves/SaveFileIo.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"

namespace services {
namespace {

using engine::Files;
using engine::Log;
using namespace saveio;

// Longest Base64 text of a record kind that is decoded at all.
size_t MaxBase64Chars(SaveRecordKind kind) { return (MaxSaveFileBytes(kind) + 2) / 3 * 4; }

bool RestoreFailed(std::string_view reason) {
    Log::Warning("SaveFiles: the cloud save is refused: " + std::string(reason));
    Dialog(SaveTexts::kRestoreFailedKey, reason);
    return false;
}

std::optional<std::vector<uint8_t>> DecodeText(std::string_view text, SaveRecordKind kind, std::string& error) {
    if (text.size() > MaxBase64Chars(kind)) {
        error = "too large";
        return std::nullopt;
    }
    auto bytes = engine::codec::Base64Decode(text);
    if (!bytes) error = "not valid Base64";
    return bytes;
}

}  // namespace

// ---- cloud saves -----------------------------------------------------------------------

#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
void SaveFiles::UploadSlotFiles(int32_t slot) {
    Flush();  // the saves handed over before this are on disk
    const std::string paths[] = {SavePaths::UserFile(slot), SavePaths::TimeFile(slot), SavePaths::PassengerFile(slot)};
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
        if (!Files::Exists(paths[i])) return;
        auto bytes = Files::ReadBytes(paths[i]);
        if (!bytes) return;
        texts[i] = engine::codec::Base64Encode(*bytes);
    }
    for (const std::string& text : texts) {
        if (text.size() <= 1) {
            Dialog(SaveTexts::kUploadFailedKey);
            return;
        }
    }
    SaveFiles::Server().UploadSlotFiles(texts[0], texts[1], texts[2]);
}
#endif

bool SaveFiles::UploadCloudSave(const std::string& accountId) {
    const model::PBViewUser* user = Host().UserRecord();
    const model::GameTime* time = Host().GameTimeRecord();
    if (user == nullptr || time == nullptr) {
        Dialog(user == nullptr ? SaveTexts::kUserMissingKey : SaveTexts::kClockMissingKey);
        return false;
    }
    const model::PBPassengers noPassengers;
    const model::PBPassengers* passengers = Host().PassengerRecord();
    std::string texts[3];
    try {
        texts[0] = engine::codec::Base64Encode(SerializeUser(*user));
        texts[1] = engine::codec::Base64Encode(SerializeGameTime(*time));
        texts[2] = engine::codec::Base64Encode(SerializePassengers(passengers ? *passengers : noPassengers));
    } catch (const std::exception& e) {
        Toast(SaveTexts::kSaveFailedKey, e.what());
        return false;
    }
    SaveFiles::Server().UploadCloudSave(accountId, texts[0], texts[1], texts[2]);
    return true;
}

// The download is checked as a local file would be, and completely, before anything
// reaches a screen: a bad download leaves the game as it was and says so.
bool SaveFiles::RestoreCloudSave(std::string_view userText, std::string_view timeText,
                                 std::string_view passengerText) {
    std::string error;
    auto userBytes = DecodeText(userText, SaveRecordKind::User, error);
    if (!userBytes) return RestoreFailed("the player record is " + error);
    auto timeBytes = DecodeText(timeText, SaveRecordKind::GameTime, error);
    if (!timeBytes) return RestoreFailed("the game clock is " + error);

    CloudSave save;
    Decoded<model::PBViewUser> user = DecodeUser(*userBytes);
    if (user.status != DecodeStatus::Decoded)
        return RestoreFailed(user.status == DecodeStatus::Empty ? "the cloud save holds no player record" : user.error);
    save.user = std::move(user.record);
    Decoded<model::GameTime> time = DecodeGameTime(*timeBytes);
    if (time.status != DecodeStatus::Decoded)
        return RestoreFailed(time.status == DecodeStatus::Empty ? "the cloud save holds no game clock" : time.error);
    save.gameTime = std::move(time.record);

    // Passengers follow the local file's rule: too many of them are dropped, not fatal.
    if (passengerText.size() > MaxBase64Chars(SaveRecordKind::Passengers)) {
        Log::Info("SaveFiles: the cloud save's passenger list is too large and is dropped");
    } else {
        auto passengerBytes = engine::codec::Base64Decode(passengerText);
        if (!passengerBytes) return RestoreFailed("the passenger list is not valid Base64");
        if (passengerBytes->size() <= MaxSaveFileBytes(SaveRecordKind::Passengers)) {
            Decoded<model::PBPassengers> passengers = DecodePassengers(*passengerBytes);
            if (passengers.status == DecodeStatus::Damaged) return RestoreFailed(passengers.error);
            save.passengers = std::move(passengers.record);
        }
    }
    if (!save.passengers) save.passengers = std::make_unique<model::PBPassengers>();

    engine::Preferences::Instance().SetInt(std::string(SavePreferenceKeys::kCloudRestoreFlag), 0);
    const SaveHooks& hooks = Hooks();
    CloudSaveReceiver* receiver =
        Host().CurrentStateId() == kLoginStateId ? hooks.loginReceiver : hooks.settingsReceiver;
    if (receiver == nullptr) return RestoreFailed("no screen can take the cloud save now");
    try {
        if (!receiver->DownloadCloudSaveCompleted(std::move(save)))
            return RestoreFailed("the cloud save cannot be used");
    } catch (const std::exception& e) {
        return RestoreFailed(e.what());
    }
    return true;
}

}  // namespace services
