#pragma once
// What the save files need of the running game, as small interfaces that the company
// controller, the screens, the server client and the start-up implement and register
// (SaveFiles::SetHooks). Every operation has a no-op default, so the save layer runs and
// is tested with any of them missing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"

namespace services {

// The three records of a cloud save, checked and decoded.
struct CloudSave {
    std::unique_ptr<model::PBViewUser> user;
    std::unique_ptr<model::GameTime> gameTime;
    std::unique_ptr<model::PBPassengers> passengers;
};

// The company controller, which holds the three live records, and the game around it.
class SaveHost {
public:
    virtual ~SaveHost() = default;

    // The company controller exists; the live records, null when it holds none.
    virtual bool HasCompanyController() const { return false; }
    virtual model::PBViewUser* UserRecord() { return nullptr; }
    virtual model::GameTime* GameTimeRecord() { return nullptr; }
    virtual model::PBPassengers* PassengerRecord() { return nullptr; }

    // Takes a loaded player record; the controller refreshes its next company-level
    // target from the level table.
    virtual void InstallUser(std::unique_ptr<model::PBViewUser> /*user*/) {}
    // Takes a loaded clock record; the game clock resumes from it and works out the
    // offline progress.
    virtual void InstallGameTime(std::unique_ptr<model::GameTime> /*time*/) {}
    virtual void InstallPassengers(std::unique_ptr<model::PBPassengers> /*passengers*/) {}
    // The controller's post-load repair of the player record.
    virtual void RepairLoadedGame() {}
    // The loaded player's settings take effect: the guide manager's flag, the sound and
    // music switches and the frame rate (30 in energy mode, else 60).
    virtual void ApplyUserSettings(const model::PBViewUser& /*user*/) {}

    // The application's version text ("1.0.28").
    virtual std::string AppVersion() const { return {}; }
    // The state machine's current state id.
    virtual int32_t CurrentStateId() const { return 0; }
    // The game world's current save slot.
    virtual int32_t CurrentSlot() const { return 0; }
};

// The player-facing messages: the common one-button dialog and a toast.
class SaveUi {
public:
    virtual ~SaveUi() = default;
    virtual void ShowDialog(std::string_view /*text*/) {}
    virtual void ShowToast(std::string_view /*text*/) {}
};

// The server requests that carry save data, as Base64 texts. The upload of a slot's raw
// files is a development tool, declared only in builds with the development tools.
class SaveServer {
public:
    virtual ~SaveServer() = default;
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    virtual void UploadSlotFiles(const std::string& /*user*/, const std::string& /*time*/,
                                 const std::string& /*passengers*/) {}
#endif
    virtual void UploadCloudSave(const std::string& /*accountId*/, const std::string& /*user*/,
                                 const std::string& /*time*/, const std::string& /*passengers*/) {}
};

// A screen that offers a downloaded cloud save to the player (the login state, or the
// settings screen). It keeps the records; false when it cannot use them.
class CloudSaveReceiver {
public:
    virtual ~CloudSaveReceiver() = default;
    virtual bool DownloadCloudSaveCompleted(CloudSave save) = 0;
};

// Everything registered at once; null members use the no-op defaults.
struct SaveHooks {
    SaveHost* host = nullptr;
    SaveUi* ui = nullptr;
    SaveServer* server = nullptr;
    CloudSaveReceiver* loginReceiver = nullptr;
    CloudSaveReceiver* settingsReceiver = nullptr;
};

}  // namespace services
