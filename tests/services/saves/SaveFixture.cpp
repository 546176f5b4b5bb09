/*
 * Builds the surroundings the save layer runs in during a test. SetUp fills the shared texts,
 * resets the login and hands pointers to the fixture's own fakes to the save layer; TearDown
 * withdraws them while those members still exist. The fake host owns the live records and logs
 * each install, so a test can save a full game, drop the live records, load, and compare both the
 * contents and the order of calls. Texts, hooks and account are process-wide, which is why each
 * test sets them afresh.
 */
#include "SaveFixture.h"

#include <algorithm>
#include <filesystem>

#include "FullGame.h"
#include "engine/base/Files.h"
#include "model/ModelServices.h"
#include "services/accounts/AccountChannelManager.h"

namespace saves_test {

void FakeHost::InstallUser(std::unique_ptr<model::PBViewUser> record) {
    calls.push_back("user");
    user = std::move(record);
}
void FakeHost::InstallGameTime(std::unique_ptr<model::GameTime> record) {
    calls.push_back("clock");
    time = std::move(record);
}
void FakeHost::InstallPassengers(std::unique_ptr<model::PBPassengers> record) {
    calls.push_back("passengers");
    passengers = std::move(record);
}

// Walks both values depth first and stops at the first mismatch. Comparing {"a":[1,2]} with
// {"a":[1,3]} gives ".a[1]": the key adds ".a", the index adds "[1]".
std::string FirstDifference(const model::RecordJson& a, const model::RecordJson& b, const std::string& path) {
    if (a.type() != b.type()) return path.empty() ? "(root)" : path;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string here = path + "." + it.key();
            if (!b.contains(it.key())) return here;
            std::string diff = FirstDifference(it.value(), b[it.key()], here);
            if (!diff.empty()) return diff;
        }
        // The loop has shown that b holds every key of a, so equal sizes mean equal key sets; a
        // larger b has keys the loop never visited.
        return a.size() == b.size() ? "" : path + " (extra keys)";
    }
    if (a.is_array()) {
        // Checked before the loop so that b[i] stays in range.
        if (a.size() != b.size()) return path + " (length)";
        for (size_t i = 0; i < a.size(); ++i) {
            std::string diff = FirstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]");
            if (!diff.empty()) return diff;
        }
        return "";
    }
    return a == b ? "" : path;
}

void SaveTest::SetUp() {
    EngineTest::SetUp();
    auto& entries = texts_.MutableEntries();
    entries[std::string(services::SaveTexts::kUserMissingKey)].text2 = "No player record to save.";
    entries[std::string(services::SaveTexts::kClockMissingKey)].text2 = "No game clock to save.";
    entries[std::string(services::SaveTexts::kSaveFailedKey)].text2 = "Saving failed: {0}";
    entries[std::string(services::SaveTexts::kClockLoadFailedKey)].text2 = "Clock not loaded: {0}";
    entries[std::string(services::SaveTexts::kPassengerLoadFailedKey)].text2 = "Passengers not loaded: {0}";
    entries[std::string(services::SaveTexts::kDamagedSaveKey)].text2 = "The save is damaged.";
    entries[std::string(services::SaveTexts::kUploadFailedKey)].text2 = "Nothing to upload.";
    entries[std::string(services::SaveTexts::kRestoreFailedKey)].text2 = "Cloud save refused: {0}";
    entries[std::string(services::SaveTexts::kMoveFailedKey)].text2 = "Moving failed: {0}";
    services::Localization::SetShared(&texts_);
    // The account manager is a singleton that outlives a test. Without this reset, a login made by
    // an earlier test would still decide the save folders.
    services::AccountChannelManager& accounts = services::AccountChannelManager::Instance();
    accounts.channel = services::LoginChannels::kDevice;
    accounts.accountId = std::string(services::AccountChannelManager::kNoAccount);
    services::InstallSaveFiles({&host, &ui, &server, &loginReceiver, &settingsReceiver}, nullptr);
}

void SaveTest::TearDown() {
    // A test that leaves early through a failed ASSERT never reaches its own reset, so the
    // injected failure is switched off here as well.
    engine::Files::InjectWriteFailureAfter(-1);
    services::UninstallSaveFiles(nullptr);
    services::Localization::SetShared(nullptr);
    model::ModelServices::Reset();
    EngineTest::TearDown();
}

void SaveTest::HoldFullGame() {
    FullGame game = MakeFullGame();
    host.user = std::move(game.user);
    host.time = std::move(game.time);
    host.passengers = std::move(game.passengers);
}

void SaveTest::SaveFullGame() {
    HoldFullGame();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(services::SaveFiles::SaveUser(0));
    ASSERT_TRUE(services::SaveFiles::SaveGameTime(0));
    ASSERT_TRUE(services::SaveFiles::SavePassengers(0));
}

void SaveTest::ClearLiveRecords() {
    host.user.reset();
    host.time.reset();
    host.passengers.reset();
    // The log restarts here, so a following load is checked without calls from the setup.
    host.calls.clear();
}

std::vector<uint8_t> SaveTest::ReadFile(const std::string& path) const {
    auto bytes = engine::Files::ReadBytes(path);
    // ASSERT cannot be used in a function that returns a value; a missing file fails the test and
    // reads as empty bytes.
    EXPECT_TRUE(bytes.has_value()) << path;
    return bytes.value_or(std::vector<uint8_t>{});
}

void SaveTest::WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) const {
    ASSERT_TRUE(engine::Files::WriteBytes(path, bytes)) << path;
}

std::vector<std::string> SaveTest::FilesBelow(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), dir).string());
    // Directory iteration has no defined order, so sorting makes the result comparable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace saves_test
