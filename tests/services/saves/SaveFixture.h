#pragma once
// The save tests' world: a temporary data folder, a stand-in company controller that
// holds the three live records and records what the save layer asks of it, recording
// dialogs, toasts, server uploads and cloud-save receivers, and the save texts.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/records/RecordIo.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "support/EngineFixture.h"

namespace saves_test {

struct FakeHost : services::SaveHost {
    std::unique_ptr<model::PBViewUser> user;
    std::unique_ptr<model::GameTime> time;
    std::unique_ptr<model::PBPassengers> passengers;
    bool hasController = true;
    std::string version = "1.0.30";
    int32_t stateId = 5;
    // "user", "clock", "passengers", "repair", "settings", in call order.
    std::vector<std::string> calls;

    bool HasCompanyController() const override { return hasController; }
    model::PBViewUser* UserRecord() override { return user.get(); }
    model::GameTime* GameTimeRecord() override { return time.get(); }
    model::PBPassengers* PassengerRecord() override { return passengers.get(); }
    void InstallUser(std::unique_ptr<model::PBViewUser> record) override;
    void InstallGameTime(std::unique_ptr<model::GameTime> record) override;
    void InstallPassengers(std::unique_ptr<model::PBPassengers> record) override;
    void RepairLoadedGame() override { calls.push_back("repair"); }
    void ApplyUserSettings(const model::PBViewUser&) override { calls.push_back("settings"); }
    std::string AppVersion() const override { return version; }
    int32_t CurrentStateId() const override { return stateId; }
};

struct RecordingUi : services::SaveUi {
    std::vector<std::string> dialogs;
    std::vector<std::string> toasts;
    void ShowDialog(std::string_view text) override { dialogs.emplace_back(text); }
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
};

struct RecordingServer : services::SaveServer {
    struct Upload {
        std::string accountId, user, time, passengers;
    };
    std::vector<Upload> slotUploads;
    std::vector<Upload> cloudUploads;
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    void UploadSlotFiles(const std::string& u, const std::string& t, const std::string& p) override {
        slotUploads.push_back({"", u, t, p});
    }
#endif
    void UploadCloudSave(const std::string& id, const std::string& u, const std::string& t,
                         const std::string& p) override {
        cloudUploads.push_back({id, u, t, p});
    }
};

struct RecordingReceiver : services::CloudSaveReceiver {
    std::vector<services::CloudSave> received;
    bool accept = true;
    bool DownloadCloudSaveCompleted(services::CloudSave save) override {
        received.push_back(std::move(save));
        return accept;
    }
};

// The first field where two record values differ, as a path ("" when equal), so a
// failed round trip names the field.
std::string FirstDifference(const model::RecordJson& a, const model::RecordJson& b, const std::string& path = {});

class SaveTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The full game, held by the stand-in controller.
    void HoldFullGame();
    // The full game written to slot 0 (player, clock, passengers).
    void SaveFullGame();
    // A controller with no records, as after start.
    void ClearLiveRecords();
    std::vector<uint8_t> ReadFile(const std::string& path) const;
    void WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) const;
    // Files below a folder, relative to it, sorted.
    static std::vector<std::string> FilesBelow(const std::string& dir);

    FakeHost host;
    RecordingUi ui;
    RecordingServer server;
    RecordingReceiver loginReceiver;
    RecordingReceiver settingsReceiver;

private:
    services::Localization texts_{services::LanguageIds::Lang2};
};

}  // namespace saves_test
