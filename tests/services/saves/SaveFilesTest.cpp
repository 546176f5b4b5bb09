/*
 * Saves a game to files, damages or interrupts those files in chosen ways, loads them again and
 * checks what comes back. The live records, the controller calls, the dialogs and the toasts sit
 * in `host` and `ui`, which the fixture provides, so a test clears them before it trusts what a
 * load put there. Direct calls such as SaveUser write at once, while the calls made through
 * ModelServices::Saves() mark a record that EndOfFrame hands to the writer and Flush sees written.
 * An injected write failure stays armed until it is set back to -1, which has to happen before the
 * next save that should succeed.
 */
#include <functional>

#include <gtest/gtest.h>

#include "FullGame.h"
#include "SaveFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "model/ModelServices.h"
#include "model/records/SavedRecords.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"

namespace saves_test {
namespace {

using engine::Files;
using model::RecordJson;
using services::LoadSlotStatus;
using services::SaveFiles;
using services::SavePaths;

// Adds one helper to the shared fixture. `host` and `ui`, used throughout the tests below, are
// inherited from SaveTest.
class SaveFilesTest : public SaveTest {
protected:
    // The copies kept beside `path` ("<path>.kept-<time>", a file or a folder).
    static std::vector<std::string> KeptBeside(const std::string& path) {
        // Trailing slashes go first, because a folder path may end in one: "a/backup/" must give
        // the prefix "a/backup" plus the infix, not "a/backup/" plus the infix. The size check
        // keeps a lone "/" from becoming empty.
        std::string plain = path;
        while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
        const std::string prefix = plain + std::string(Files::kKeptInfix);
        // The parent folder is listed, since a kept copy lies next to the original and not inside
        // it.
        const std::string dir = plain.substr(0, plain.find_last_of('/'));
        std::vector<std::string> kept;
        // Files and folders are both searched: a dropped passenger file is kept as a file, a
        // broken backup as a folder.
        for (const auto& list : {Files::ListFiles(dir), Files::ListDirs(dir)})
            for (const std::string& entry : list)
                if (entry.rfind(prefix, 0) == 0) kept.push_back(entry);
        // Files come before folders in the result. The callers check that there is exactly one
        // entry before they use kept[0].
        return kept;
    }
};

// ---- round trip ------------------------------------------------------------------------

TEST_F(SaveFilesTest, AFullGameReadsBackFieldByFieldWithCrewStillShared) {
    SaveFullGame();
    // The expected values are taken as JSON before the live records are cleared; afterwards there
    // would be nothing left to compare with.
    const RecordJson user = model::WriteUserRecord(*host.user);
    const RecordJson time = model::WriteGameTimeRecord(*host.time);
    const RecordJson passengers = model::WritePassengersRecord(*host.passengers);
    ClearLiveRecords();

    LoadSlotStatus status{};
    // ASSERT stops the test here on failure, because the checks below dereference the records this
    // load should have set.
    ASSERT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::Loaded);
    ASSERT_TRUE(host.user && host.time && host.passengers);
    // FirstDifference gives an empty string for equal records, so a failure prints the place that
    // differs instead of two whole records.
    EXPECT_EQ(FirstDifference(user, model::WriteUserRecord(*host.user)), "");
    EXPECT_EQ(FirstDifference(time, model::WriteGameTimeRecord(*host.time)), "");
    EXPECT_EQ(FirstDifference(passengers, model::WritePassengersRecord(*host.passengers)), "");
    EXPECT_EQ(host.passengers->allInfo.size(), static_cast<size_t>(FullGame::kPassengers));

    const model::PBViewCompany& company = *host.user->myCompany;
    ASSERT_EQ(company.allEmployees.size(), 60u);
    ASSERT_EQ(company.allRoutes.size(), static_cast<size_t>(FullGame::kRoutes));
    // Reviews are summed over the routes, so the total of 600 shows that none were lost, though
    // not which route each belongs to.
    size_t reviews = 0;
    for (const auto& route : company.allRoutes) reviews += route->reviews.size();
    EXPECT_EQ(reviews, 600u);
    for (int r = 0; r < FullGame::kRoutes; ++r) {
        const model::PBRoute& route = *company.allRoutes[r];
        // Addresses are compared, not contents: the route has to point at the very employee object
        // the company owns. Employee r is the pilot of route r, and the hostesses follow after the
        // first kPilots entries, so route 2 has employee kPilots + 2.
        EXPECT_EQ(route.pilot, company.allEmployees[r].get()) << "route " << r;
        EXPECT_EQ(route.hostress, company.allEmployees[FullGame::kPilots + r].get()) << "route " << r;
    }
    // Route 19's second crew is route 0's first crew: the same two objects, not copies.
    const model::PBRoute& last = *company.allRoutes.back();
    EXPECT_EQ(last.pilot2, company.allRoutes[0]->pilot);
    EXPECT_EQ(last.hostress2, company.allRoutes[0]->hostress);
    // The order matters as well as the set: the player is handed over and repaired before the
    // settings, the clock and the passengers follow.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"user", "repair", "settings", "clock", "passengers"}));
}

// ---- damaged files ---------------------------------------------------------------------

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
    // The minimum makes this a pure cut. Without it a `keep` above the size would pad the file
    // with zeros: 5 bytes cut to 10 stay 5.
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}
std::vector<uint8_t> Flipped(std::vector<uint8_t> bytes, size_t at) {
    // XOR with 0x20 changes exactly one bit, so the byte is sure to differ from before: 0x41
    // becomes 0x61 and 0x61 becomes 0x41. An offset past the end throws from at() and so fails the
    // test.
    bytes.at(at) ^= 0x20;
    return bytes;
}
std::vector<uint8_t> WithU16(std::vector<uint8_t> bytes, size_t at, uint16_t value) {
    // The low byte goes first, so the value 7 is stored as 07 00. The cast drops the high bits
    // here and the shift brings them into the next byte.
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
    return bytes;
}
// The player record with one field changed in its saved form.
std::vector<uint8_t> Edited(const std::function<void(RecordJson&)>& edit) {
    // The record is built afresh on each call, so one edit cannot leak into another case. Encoding
    // happens after the edit, so header and payload agree and the load gets as far as judging the
    // record itself.
    RecordJson value = model::WriteUserRecord(*MakeFullUser());
    edit(value);
    return services::EncodeSaveFile(services::SaveRecordKind::User, value);
}

// One row of the table below: a label for the trace, a way to make the file, and the status the
// load must give.
struct DamagedCase {
    const char* name;
    // Receives the undamaged file and returns the bytes to write. Cases that build their file from
    // scratch ignore the argument.
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>& valid)> make;
    LoadSlotStatus expected;
};

TEST_F(SaveFilesTest, LoadSlotGivesTheStatusOfEachDamagedPlayerFile) {
    SaveFullGame();
    const std::string userFile = SavePaths::UserFile(0);
    // Read once and never changed, so each case starts from the same whole file and not from the
    // damage of the case before.
    const std::vector<uint8_t> valid = ReadFile(userFile);
    // A whole file that was written properly, but for another kind of record. It shows that an
    // intact file is still refused under the player's name.
    const std::vector<uint8_t> clockBytes = ReadFile(SavePaths::TimeFile(0));
    const size_t n = valid.size();

    // The rows run from damage to the bytes to damage to the record. Offsets 1, 4, 6, 8 and 13
    // land in the magic, the format version, the minimum reader version, the length and the
    // checksum. A newer format alone still loads; a minimum reader version of 2 does not. 1LL <<
    // 40 is 1099511627776, too large for 32 bits. Content that cannot be read gives Unreadable,
    // while a readable record lacking something essential gives Incomplete.
    const std::vector<DamagedCase> cases = {
        {"empty file", [](auto&) { return std::vector<uint8_t>{}; }, LoadSlotStatus::Unreadable},
        {"cut inside the magic", [](auto& v) { return Truncated(v, 3); }, LoadSlotStatus::Unreadable},
        {"cut inside the header", [](auto& v) { return Truncated(v, 10); }, LoadSlotStatus::Unreadable},
        {"header only", [](auto& v) { return Truncated(v, services::SaveFileHeader::kSize); },
         LoadSlotStatus::Unreadable},
        {"cut after one payload byte", [](auto& v) { return Truncated(v, services::SaveFileHeader::kSize + 1); },
         LoadSlotStatus::Unreadable},
        {"cut in the middle", [n](auto& v) { return Truncated(v, n / 2); }, LoadSlotStatus::Unreadable},
        {"last byte missing", [n](auto& v) { return Truncated(v, n - 1); }, LoadSlotStatus::Unreadable},
        {"one byte too many", [](auto& v) { auto b = v; b.push_back(0); return b; }, LoadSlotStatus::Unreadable},
        {"flipped magic byte", [](auto& v) { return Flipped(v, 1); }, LoadSlotStatus::Unreadable},
        {"flipped length byte", [](auto& v) { return Flipped(v, 8); }, LoadSlotStatus::Unreadable},
        {"flipped checksum byte", [](auto& v) { return Flipped(v, 13); }, LoadSlotStatus::Unreadable},
        {"flipped payload byte", [n](auto& v) { return Flipped(v, n / 3); }, LoadSlotStatus::Unreadable},
        {"flipped last byte", [n](auto& v) { return Flipped(v, n - 1); }, LoadSlotStatus::Unreadable},
        {"future minimum reader version", [](auto& v) { return WithU16(v, 6, 2); }, LoadSlotStatus::Unreadable},
        {"newer format this reader may read", [](auto& v) { return WithU16(v, 4, 7); }, LoadSlotStatus::Loaded},
        {"clock file under the player's name", [&](auto&) { return clockBytes; }, LoadSlotStatus::Unreadable},
        {"not a save at all", [](auto&) { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}; },
         LoadSlotStatus::Unreadable},
        {"text where a number belongs", [](auto&) { return Edited([](RecordJson& j) { j["mana"] = "lots"; }); },
         LoadSlotStatus::Unreadable},
        {"number out of range",
         [](auto&) { return Edited([](RecordJson& j) { j["myCompany"]["energy"] = 1LL << 40; }); },
         LoadSlotStatus::Unreadable},
        {"record where a list belongs",
         [](auto&) { return Edited([](RecordJson& j) { j["myCompany"]["allRoutes"] = RecordJson::object(); }); },
         LoadSlotStatus::Unreadable},
        {"unknown key", [](auto&) { return Edited([](RecordJson& j) { j["addedInAFutureVersion"] = {1, 2}; }); },
         LoadSlotStatus::Loaded},
        {"missing key takes its default", [](auto&) { return Edited([](RecordJson& j) { j.erase("mana"); }); },
         LoadSlotStatus::Loaded},
        {"empty record", [](auto&) { return Edited([](RecordJson& j) { j = nullptr; }); },
         LoadSlotStatus::Incomplete},
        {"player without a company", [](auto&) { return Edited([](RecordJson& j) { j.erase("myCompany"); }); },
         LoadSlotStatus::Incomplete},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(userFile, c.make(valid));
        // Without this the record loaded by an earlier case would still be in `host`, and the null
        // check below would say nothing about this load.
        ClearLiveRecords();
        ui.dialogs.clear();
        LoadSlotStatus status{};
        const bool loaded = SaveFiles::LoadSlot(0, status);
        EXPECT_EQ(status, c.expected);
        // The return value and the status have to agree: true goes with Loaded, and with no other
        // status in the table.
        EXPECT_EQ(loaded, c.expected == LoadSlotStatus::Loaded);
        // Only a loadable record reaches the controller.
        EXPECT_EQ(host.user != nullptr, c.expected == LoadSlotStatus::Loaded);
        // A bad player file is told through the status alone. A damaged clock or passenger file
        // does raise a dialog, as the tests below show.
        EXPECT_TRUE(ui.dialogs.empty());
    }
}

TEST_F(SaveFilesTest, LoadSlotWithoutFilesOrWithABrokenClock) {
    LoadSlotStatus status{};
    // An empty slot is NoSave, which is a different answer from a slot whose files are there but
    // bad.
    EXPECT_FALSE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::NoSave);

    SaveFullGame();
    const std::vector<uint8_t> clock = ReadFile(SavePaths::TimeFile(0));

    // The player record is in place when the backup is offered.
    Files::DeleteFile(SavePaths::TimeFile(0));
    ClearLiveRecords();
    EXPECT_FALSE(SaveFiles::LoadSlot(0, status));
    // A player file without its clock counts as Incomplete, not as NoSave, and the missing file
    // raises no dialog.
    EXPECT_EQ(status, LoadSlotStatus::Incomplete);
    EXPECT_NE(host.user, nullptr);
    EXPECT_TRUE(ui.dialogs.empty());

    // Two bytes short is enough to make the clock unreadable. Unlike the missing file above, this
    // one is reported in a dialog.
    WriteRaw(SavePaths::TimeFile(0), Truncated(clock, clock.size() - 2));
    ClearLiveRecords();
    EXPECT_FALSE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::Incomplete);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    // Only the start of the text is checked, since the reason after the colon depends on how the
    // file failed.
    EXPECT_EQ(ui.dialogs[0].rfind("Clock not loaded: ", 0), 0u) << ui.dialogs[0];

    // This file is well formed but holds a null record, so it passes the decoding that stopped the
    // cut file and gets a different message.
    WriteRaw(SavePaths::TimeFile(0), services::EncodeSaveFile(services::SaveRecordKind::GameTime, nullptr));
    ui.dialogs.clear();
    EXPECT_FALSE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::Incomplete);
    EXPECT_EQ(ui.dialogs, std::vector<std::string>{"The save is damaged."});
}

// ---- passengers ------------------------------------------------------------------------

// A valid passenger file of exactly `size` bytes: whole passengers up to a little below
// the size, then one-byte entries of their lists (a list below 24 entries keeps its
// one-byte head, so each entry adds exactly one byte).
std::vector<uint8_t> PassengerFileOfSize(size_t size) {
    // Starts with no passengers, so the first measurement below is the bare cost of the file
    // around the list.
    auto passengers = MakePassengers(0, 1);
    model::PBPassengerInfo filler;
    filler.currentNeed = model::CharacterNeed::cn_CheckIn;
    uint32_t id = 0;
    // Adds to what is already there and returns the new encoded size. Ids keep counting up across
    // calls, because emplace ignores a key that exists and a repeated id would add nothing.
    auto addFillers = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            filler.id = ++id;
            passengers->allInfo.emplace(filler.id, filler);
        }
        // Kept equal to the highest id in use, so the list and its counter agree in the file.
        passengers->lastId = id;
        return services::SerializePassengers(*passengers).size();
    };
    const size_t empty = services::SerializePassengers(*passengers).size();
    size_t current = addFillers(10);
    // The average over ten passengers, rounded up by one. Growth of 605 bytes gives 605 / 10 + 1 =
    // 61, so the estimate leans towards adding too few.
    const size_t perPassenger = (current - empty) / 10 + 1;
    // Comes near the size from below by filling nine tenths of the estimated room each time. With
    // 498000 bytes left at 100 each, that is 4980 * 9 / 10 = 4482 passengers. The loop runs on
    // while more than two passengers fit; even a quotient of 2 gives 2 * 9 / 10 = 1, so each pass
    // makes progress.
    while (current + 2 * perPassenger < size)
        current = addFillers(std::max<size_t>(1, (size - current) / perPassenger * 9 / 10));
    // The subtraction that follows is unsigned and has meaning only while `current` does not
    // exceed `size`.
    EXPECT_LE(current, size);
    size_t gap = size - current;
    for (auto it = passengers->allInfo.begin(); gap > 0 && it != passengers->allInfo.end(); ++it) {
        // Stops at 23 entries, the longest list whose head is still one byte. A 24th entry would
        // add a byte for itself and more for the head, and the count would no longer come out
        // exactly. A gap larger than one list can take spills into the next passenger.
        for (; gap > 0 && it->second.needsDone.size() < 23; --gap)
            it->second.needsDone.push_back(model::CharacterNeed::cn_CheckIn);
    }
    auto file = services::SerializePassengers(*passengers);
    // Confirms the byte arithmetic on the real encoding, as the tests at the limit mean nothing if
    // the size is off by one.
    EXPECT_EQ(file.size(), size);
    return file;
}

TEST_F(SaveFilesTest, APassengerFileOfExactlyTheLimitIsReadAndOneByteMoreIsDropped) {
    SaveFullGame();
    const std::string path = SavePaths::PassengerFile(0);

    // The limit itself is still accepted: 500000 bytes load, and 500001 below do not.
    WriteRaw(path, PassengerFileOfSize(500000));
    ClearLiveRecords();
    LoadSlotStatus status{};
    EXPECT_TRUE(SaveFiles::LoadSlot(0, status));
    ASSERT_NE(host.passengers, nullptr);
    // Rules out a file that reached its size with few passengers, and a load that returned an
    // empty list.
    EXPECT_GT(host.passengers->allInfo.size(), 1000u);
    EXPECT_TRUE(Files::Exists(path));

    const std::vector<uint8_t> tooLarge = PassengerFileOfSize(500001);
    WriteRaw(path, tooLarge);
    ClearLiveRecords();
    // The slot still loads without its passengers; they are the one part it can do without.
    EXPECT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::Loaded);
    EXPECT_EQ(host.passengers, nullptr);
    EXPECT_FALSE(Files::Exists(path));
    // Dropping a file for its size is silent, whereas a damaged one is reported to the player in
    // the next test.
    EXPECT_TRUE(ui.dialogs.empty());
    // Dropped, not lost: its bytes are kept beside it.
    const std::vector<std::string> kept = KeptBeside(path);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), tooLarge);
}

TEST_F(SaveFilesTest, ADamagedPassengerFileIsReportedAndDroppedWhileTheSlotLoads) {
    SaveFullGame();
    const std::string path = SavePaths::PassengerFile(0);
    // The damaged bytes are held in memory, so the kept copy can be compared after the original
    // has gone from its place.
    const std::vector<uint8_t> damaged = Flipped(ReadFile(path), 100);
    WriteRaw(path, damaged);
    ClearLiveRecords();
    LoadSlotStatus status{};
    EXPECT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(host.passengers, nullptr);
    // The bad file leaves its place, so a later load does not meet it and report it again.
    EXPECT_FALSE(Files::Exists(path));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].rfind("Passengers not loaded: ", 0), 0u);
    const std::vector<std::string> kept = KeptBeside(path);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), damaged);

    // The next save writes a new file; the kept copy stays.
    HoldFullGame();
    ASSERT_TRUE(SaveFiles::SavePassengers(0));
    EXPECT_EQ(ReadFile(kept[0]), damaged);
}

TEST_F(SaveFilesTest, LoadedPassengersLeaveWhenTheirFlightNoLongerBoards) {
    using model::CharacterNeed;
    using model::FlightStatus;
    HoldFullGame();
    model::PBViewCompany& company = *host.user->myCompany;
    model::PBFlight& boarding = *company.allRoutes[0]->flights[0];  // 06:15, the clock reads 00:00
    // Take-off at 00:10 is ten minutes ahead of the clock, so this flight is really boarding and
    // its passenger may go on waiting.
    boarding.status = FlightStatus::Boarding;
    boarding.takeOffHour = 0;
    boarding.takeOffMinute = 10;
    model::PBFlight& staleBoarding = *company.allRoutes[1]->flights[0];
    // The status says Boarding but the take-off time stays as the fixture set it. Loading finds
    // that the two do not fit and cancels the flight.
    staleBoarding.status = FlightStatus::Boarding;
    model::PBFlight& outbound = *company.allRoutes[2]->flights[1];
    // Guards the assumption about the fixture: if this flight were not outbound, passenger 3 would
    // test something else.
    ASSERT_EQ(outbound.status, FlightStatus::Outbound);

    auto passengers = std::make_unique<model::PBPassengers>();
    // Passengers 1 to 6 each stand for one rule. The flight id alone ties a passenger to a flight,
    // so an id without a flight can be saved too.
    auto add = [&](uint32_t id, int32_t flightId, uint16_t need) {
        model::PBPassengerInfo info;
        info.id = id;
        info.flightId = flightId;
        info.currentNeed = need;
        passengers->allInfo.emplace(id, info);
    };
    add(1, boarding.id, CharacterNeed::cn_Boarding);
    add(2, staleBoarding.id, CharacterNeed::cn_Boarding);
    add(3, outbound.id, CharacterNeed::cn_Boarding);
    add(4, 9999, CharacterNeed::cn_Boarding);  // the flight is gone
    add(5, outbound.id, CharacterNeed::cn_leaveAirport);
    add(6, outbound.id, CharacterNeed::cn_shop);
    passengers->lastId = 6;
    host.passengers = std::move(passengers);
    ASSERT_TRUE(SaveFiles::SavePassengers(0));
    // Only the passengers are dropped. The company stays, because loading checks them against its
    // live flights and the references above must remain valid.
    host.passengers.reset();

    ASSERT_TRUE(SaveFiles::LoadPassengers(0));
    ASSERT_NE(host.passengers, nullptr);
    const auto& info = host.passengers->allInfo;
    // Six were saved and five are left: passenger 5 was already leaving the airport and is
    // removed.
    EXPECT_EQ(info.size(), 5u);
    EXPECT_EQ(info.at(1).currentNeed, CharacterNeed::cn_Boarding);
    // The load changes the flight as well as its passenger, and the change shows through the
    // reference taken earlier.
    EXPECT_EQ(staleBoarding.status, FlightStatus::Cancelled);
    EXPECT_EQ(info.at(2).currentNeed, CharacterNeed::cn_leaveAirport);
    // The flight exists but has already left, so a passenger still waiting to board is sent home.
    EXPECT_EQ(info.at(3).currentNeed, CharacterNeed::cn_leaveAirport);
    // No flight has the id 9999, and the passenger keeps the need it was saved with.
    EXPECT_EQ(info.at(4).currentNeed, CharacterNeed::cn_Boarding);
    EXPECT_EQ(info.count(5), 0u);
    // Same flight as passenger 3, but this one was shopping and not boarding, so the departed
    // flight does not change its need.
    EXPECT_EQ(info.at(6).currentNeed, CharacterNeed::cn_shop);
}

TEST_F(SaveFilesTest, AFailedPassengerWriteIsLoggedAndPlayGoesOn) {
    HoldFullGame();
    engine::LogCapture log;
    // Lets ten bytes through and then fails the write, so it breaks off inside the file.
    Files::InjectWriteFailureAfter(10);
    EXPECT_FALSE(SaveFiles::SavePassengers(0));
    Files::InjectWriteFailureAfter(-1);
    EXPECT_TRUE(log.Contains("saving the passengers failed"));
    EXPECT_TRUE(ui.dialogs.empty());
    // A failed passenger write goes to the log alone, while a failed player write also shows a
    // toast.
    EXPECT_TRUE(ui.toasts.empty());

    host.passengers.reset();  // nothing to save is no failure worth a word
    EXPECT_FALSE(SaveFiles::SavePassengers(0));
    EXPECT_TRUE(ui.dialogs.empty());
}

// ---- writing ---------------------------------------------------------------------------

TEST_F(SaveFilesTest, MissingRecordsAreReportedAndNothingIsWritten) {
    EXPECT_FALSE(SaveFiles::SaveUser(0));
    EXPECT_FALSE(SaveFiles::SaveGameTime(0));
    EXPECT_FALSE(SaveFiles::SaveBackup());
    // Each call reports what it misses, in order. The backup needs both records but names the
    // first one missing, the player.
    EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"No player record to save.", "No game clock to save.",
                                                    "No player record to save."}));
    EXPECT_FALSE(Files::Exists(SavePaths::UserFile(0)));
    EXPECT_FALSE(Files::Exists(SavePaths::TimeFile(0)));
    EXPECT_FALSE(SaveFiles::BackupExists());
}

TEST_F(SaveFilesTest, AWriterKilledAfterAnyNumberOfBytesLeavesThePreviousSaveLoadable) {
    SaveFullGame();
    const size_t fileSize = ReadFile(SavePaths::UserFile(0)).size();
    const int32_t savedMana = host.user->mana;
    // Covers a stop before the first byte, around the start, in the middle and at the end. With
    // fileSize and beyond the bytes may all be out, yet the save still has to fail and must not
    // have replaced the old file.
    std::vector<size_t> cuts = {0, 1, 4, 15, 16, 17, fileSize / 2, fileSize - 1, fileSize, fileSize + 10};
    // Spreads about eleven more cuts over the file. The body runs only for files above 97 bytes,
    // so the step is at least 98 / 11 = 8 and cannot be zero.
    for (size_t k = 97; k < fileSize; k += fileSize / 11) cuts.push_back(k);

    for (size_t cut : cuts) {
        SCOPED_TRACE("killed after " + std::to_string(cut) + " bytes");
        // The value being written differs from the one on disk, so a new file that slipped into
        // place would show in the last check.
        host.user->mana = savedMana + 1000;
        Files::InjectWriteFailureAfter(static_cast<int64_t>(cut));
        EXPECT_FALSE(SaveFiles::SaveUser(0));
        EXPECT_FALSE(SaveFiles::SaveGameTime(0));
        Files::InjectWriteFailureAfter(-1);
        ASSERT_FALSE(ui.toasts.empty());
        EXPECT_EQ(ui.toasts.back().rfind("Saving failed: ", 0), 0u);

        ClearLiveRecords();
        LoadSlotStatus status{};
        // The load also puts the player back into `host`, which the next round changes and tries
        // to save.
        ASSERT_TRUE(SaveFiles::LoadSlot(0, status));
        EXPECT_EQ(status, LoadSlotStatus::Loaded);
        EXPECT_EQ(host.user->mana, savedMana);
    }
    // The half-written temporary files are still there, beside the save, and ignored.
    size_t leftovers = 0;
    for (const std::string& file : Files::ListFiles(SavePaths::SlotDir(0)))
        if (file.find(".tmp-") != std::string::npos) ++leftovers;
    // Each cut leaves at least one temporary file, which shows that the writes were truly broken
    // off and not refused beforehand.
    EXPECT_GE(leftovers, cuts.size());
}

// The passengers reach the writer as a copy that its thread encodes: a write of them cut
// short anywhere leaves the previous list, whole; the next write that works is the list
// as it was at the frame's end that handed it over.
TEST_F(SaveFilesTest, APassengersWriteKilledPartWayLeavesThePreviousListLoadable) {
    SaveFullGame();
    // Counts what is on disk: the live list is thrown away first, then loaded. It also restores
    // the full list for the next round, which removes one passenger again.
    auto loadedCount = [&] {
        host.passengers.reset();
        EXPECT_TRUE(SaveFiles::LoadPassengers(0));
        return host.passengers ? host.passengers->allInfo.size() : size_t{0};
    };
    const size_t savedCount = loadedCount();
    // More than one is needed, so that the list is not empty after a passenger is erased.
    ASSERT_GT(savedCount, 1u);
    const size_t fileSize = ReadFile(SavePaths::PassengerFile(0)).size();
    for (size_t cut : {size_t{0}, size_t{16}, fileSize / 2, fileSize - 1}) {
        SCOPED_TRACE("killed after " + std::to_string(cut) + " bytes");
        // One passenger fewer makes the list being written differ from the saved one, so the count
        // tells which of the two survived.
        host.passengers->allInfo.erase(host.passengers->allInfo.begin());
        Files::InjectWriteFailureAfter(static_cast<int64_t>(cut));
        EXPECT_FALSE(SaveFiles::SavePassengers(0));
        Files::InjectWriteFailureAfter(-1);
        EXPECT_EQ(loadedCount(), savedCount);
    }
    host.passengers->allInfo.erase(host.passengers->allInfo.begin());
    const size_t fewer = host.passengers->allInfo.size();
    // This marks the list and writes nothing yet. EndOfFrame takes the copy, and Flush returns
    // once it has been written.
    model::ModelServices::Saves().SavePassengers();
    SaveFiles::EndOfFrame();            // handed over, not yet written
    host.passengers->allInfo.clear();   // a change after the hand-over is not in it
    ASSERT_TRUE(SaveFiles::Flush());
    // Zero here would mean that the writer had read the live list after it was cleared.
    EXPECT_EQ(loadedCount(), fewer);
}

// What a kill in the middle of writes leaves behind goes at the next start, and only that:
// names of the atomic writer's own pattern in the data folder and the save folders.
TEST_F(SaveFilesTest, TheTemporaryFilesOfInterruptedWritesAreRemovedAtStartAndNothingElse) {
    SaveFullGame();
    ASSERT_TRUE(SaveFiles::SaveBackup());
    ASSERT_TRUE(SaveFiles::KeepSlotAside(0));
    engine::Preferences prefs(Files::Combine(TempDir(), "prefs.json"));
    // Written before failures are injected, so 3 is the value on disk that the broken write of 4
    // must leave alone.
    prefs.SetInt("volume", 3);
    // Stays armed over all the saves below. Each stops after five bytes and leaves its own
    // temporary file behind.
    Files::InjectWriteFailureAfter(5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SaveFiles::SaveUser(0));
        EXPECT_FALSE(SaveFiles::SaveGameTime(0));
        EXPECT_FALSE(SaveFiles::SavePassengers(0));
    }
    EXPECT_FALSE(SaveFiles::SaveBackup());
    prefs.SetInt("volume", 4);
    Files::InjectWriteFailureAfter(-1);
    // Beside them, files that only look similar, and one of the writer's names in a folder
    // the game does not write to.
    const std::vector<std::string> others = {
        Files::Combine(SavePaths::SlotDir(0), "player.sav.tmp-12345"),
        Files::Combine(SavePaths::SlotDir(0), "player.sav.tmp-1234567"),
        Files::Combine(SavePaths::SlotDir(0), "player.sav.tmp-abc_12"),
        Files::Combine(SavePaths::SlotDir(0), ".tmp-abc123"),
        Files::Combine(SavePaths::SlotDir(0), "player.sav.kept-20300601-090000"),
        Files::Combine(TempDir(), "notes.tmp-old"),
        Files::Combine(TempDir(), "elsewhere/prefs.json.tmp-Ab12Cd"),
    };
    // The near misses have five or seven characters after ".tmp-", an underscore, no file name
    // before it, or another infix. The file under "elsewhere" does match the pattern and survives
    // because of where it lies.
    for (const std::string& other : others) WriteRaw(other, {1, 2, 3});

    auto temps = [&] {
        size_t count = 0;
        // The pattern applies to the bare file name, so the folders are cut off. A path without a
        // slash works too: npos + 1 wraps to 0 and the whole string is used.
        for (const std::string& file : FilesBelow(TempDir()))
            if (Files::IsAtomicTempName(file.substr(file.find_last_of('/') + 1))) ++count;
        return count;
    };
    const size_t left = temps();
    ASSERT_GE(left, 11u);  // nine records, the staged backup, the preferences, the stray one

    engine::LogCapture log;
    // One less than were counted, since the matching file under "elsewhere" is not to be touched.
    EXPECT_EQ(SaveFiles::RemoveInterruptedWrites(), static_cast<int>(left - 1));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("removed " + std::to_string(left - 1) + " temporary files"));
    EXPECT_EQ(temps(), 1u);
    for (const std::string& other : others) EXPECT_TRUE(Files::Exists(other)) << other;
    // The saves themselves are whole and load.
    ClearLiveRecords();
    LoadSlotStatus status{};
    EXPECT_TRUE(SaveFiles::LoadSlot(0, status));
    // A new Preferences object reads the file again; `prefs` itself was already set to 4 in
    // memory.
    EXPECT_EQ(engine::Preferences(Files::Combine(TempDir(), "prefs.json")).GetInt("volume"), 3);

    engine::LogCapture quiet;
    // A second run finds nothing and stays quiet, so a normal start adds no line to the log.
    EXPECT_EQ(SaveFiles::RemoveInterruptedWrites(), 0);
    EXPECT_TRUE(quiet.Lines().empty());
}

// A change of the model marks its record; the frame's end hands one snapshot of each
// marked record to the writer, taken then, so the file holds the frame's last change.
TEST_F(SaveFilesTest, TheModelsSaveCallsWriteTheCurrentSlotAtTheEndOfTheFrame) {
    HoldFullGame();
    // The counter runs on across saves, so the test compares against its value at the start
    // instead of expecting an absolute number.
    const int64_t snapshots = SaveFiles::SnapshotsTaken();
    for (int change = 1; change <= 3; ++change) {
        host.user->mana = 1000 + change;
        // Three changes mark the same record three times and still cost one snapshot.
        model::ModelServices::Saves().SaveUser();
    }
    model::ModelServices::Saves().SaveClock();
    model::ModelServices::Saves().SavePassengers();
    EXPECT_TRUE(FilesBelow(SavePaths::SlotDir(0)).empty()) << "nothing is written within the frame";
    host.user->mana = 2000;  // changed after the last call, still in the frame

    SaveFiles::EndOfFrame();
    EXPECT_EQ(SaveFiles::SnapshotsTaken() - snapshots, 3) << "one snapshot per marked record";
    EXPECT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(FilesBelow(SavePaths::SlotDir(0)), (std::vector<std::string>{"clock.sav", "passengers.sav", "player.sav"}));
    auto onDisk = services::DecodeUser(ReadFile(SavePaths::UserFile(0)));
    ASSERT_EQ(onDisk.status, services::DecodeStatus::Decoded);
    // Neither 1003, the value at the last call, nor an earlier one: the snapshot is taken at the
    // frame's end and sees 2000.
    EXPECT_EQ(onDisk.record->mana, 2000);

    // Nothing marked, nothing written.
    SaveFiles::EndOfFrame();
    // Handing over clears the marks, so a frame without changes takes no snapshot.
    EXPECT_EQ(SaveFiles::SnapshotsTaken() - snapshots, 3);
}

// A change of a record that is not there is told at once, as its save would have told
// it; a record that goes before the frame's end (a new game, a logout) is not saved.
TEST_F(SaveFilesTest, AMissingRecordIsToldWhenMarkedAndARecordGoneByTheFramesEndIsNotSaved) {
    model::ModelServices::Saves().SaveUser();
    model::ModelServices::Saves().SaveClock();
    model::ModelServices::Saves().SavePassengers();
    // Missing passengers are passed over without a word, which is why three calls give two
    // dialogs.
    EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"No player record to save.", "No game clock to save."}));

    HoldFullGame();
    model::ModelServices::Saves().SaveUser();
    ClearLiveRecords();
    // The player was there when marked and is gone now. That counts as nothing to do, so Flush
    // succeeds and no third dialog appears.
    EXPECT_TRUE(SaveFiles::Flush());
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_FALSE(Files::Exists(SavePaths::UserFile(0)));
}

// ---- version stamp ---------------------------------------------------------------------

TEST_F(SaveFilesTest, AnUnstampedSaveIsStampedAndWrittenAtOnce) {
    SaveFullGame();
    // All three numbers at zero are what marks a save as unstamped.
    host.user->saveSlotMainVersion = host.user->saveSlotSubVersion = host.user->saveSlotMinorVersion = 0;
    // A copy, because the record it comes from is about to be cleared.
    const std::vector<int32_t> cityItems = host.user->myCompany->allRoutes[0]->cityUpgradeableItemLevels;
    ASSERT_TRUE(SaveFiles::SaveUser(0));
    ClearLiveRecords();
    // Read as main 1, sub 0 and minor 12, the three numbers checked below.
    host.version = "1.0.12";

    LoadSlotStatus status{};
    ASSERT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(host.user->saveSlotMinorVersion, 12);
    // No upgrade ran, although 1.0.12 is older than the city-item change.
    EXPECT_EQ(host.user->myCompany->allRoutes[0]->cityUpgradeableItemLevels, cityItems);
    // Decoded from the file and not from `host`, to show that the stamp was written during the
    // load without another save.
    auto onDisk = services::DecodeUser(ReadFile(SavePaths::UserFile(0)));
    ASSERT_EQ(onDisk.status, services::DecodeStatus::Decoded);
    EXPECT_EQ(onDisk.record->saveSlotMainVersion, 1);
    EXPECT_EQ(onDisk.record->saveSlotMinorVersion, 12);
}

TEST_F(SaveFilesTest, AnOlderStampIsUpgradedAndTheNewStampWaitsForTheNextSave) {
    SaveFullGame();
    // The sub number stays 0. Against 1.2.3 the stamp counts as older, although its minor number
    // 20 is above 3: the sub number weighs first.
    host.user->saveSlotMinorVersion = 20;
    ASSERT_TRUE(SaveFiles::SaveUser(0));
    ClearLiveRecords();
    host.version = "1.2.3";

    LoadSlotStatus status{};
    ASSERT_TRUE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(host.user->saveSlotSubVersion, 2);
    EXPECT_EQ(host.user->saveSlotMinorVersion, 3);
    auto onDisk = services::DecodeUser(ReadFile(SavePaths::UserFile(0)));
    ASSERT_EQ(onDisk.status, services::DecodeStatus::Decoded);
    // The file still has the old stamp, so a game that ends before its next save is upgraded again
    // at the next load.
    EXPECT_EQ(onDisk.record->saveSlotSubVersion, 0);
    EXPECT_EQ(onDisk.record->saveSlotMinorVersion, 20);
}

// ---- backup ----------------------------------------------------------------------------

TEST_F(SaveFilesTest, TheBackupLoadsPlayerAndClockAndLeavesThePassengersAlone) {
    HoldFullGame();
    host.user->mana = 77;
    host.time->gameMinutes = 4242;
    EXPECT_FALSE(SaveFiles::BackupExists());
    ASSERT_TRUE(SaveFiles::SaveBackup());
    EXPECT_TRUE(SaveFiles::BackupExists());
    // The pair is built in the staging folder and moved into place, so a finished backup leaves no
    // such folder behind.
    EXPECT_FALSE(Files::DirExists(SavePaths::BackupStagingDir()));
    ClearLiveRecords();
    host.passengers = MakePassengers(3, 1);

    ASSERT_TRUE(SaveFiles::LoadBackup());
    EXPECT_EQ(host.user->mana, 77);
    EXPECT_EQ(host.time->gameMinutes, 4242);
    // The three passengers set just before the load are still there; a backup holds the player and
    // the clock and has no say over them.
    EXPECT_EQ(host.passengers->allInfo.size(), 3u);
    // The repair runs a second time after the clock, and the settings come last. Loading a slot
    // uses a different order.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"user", "repair", "clock", "repair", "settings"}));
}

// A backup that does not load is logged and changes no record; its pair is kept beside
// as it was, so the backup the game writes next replaces nothing.
TEST_F(SaveFilesTest, ABrokenBackupIsLoggedAndKeptAsideAndChangesNothingElse) {
    struct Case {
        const char* name;
        // Runs after a whole backup was written and does its harm to the files on disk.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a flipped byte in the clock",
         [&] {
             const std::vector<uint8_t> clock = ReadFile(SavePaths::BackupTimeFile());
             WriteRaw(SavePaths::BackupTimeFile(), Flipped(clock, clock.size() - 1));
         }},
        {"no clock", [] { Files::DeleteFile(SavePaths::BackupTimeFile()); }},
        {"an empty clock record",
         [&] {
             WriteRaw(SavePaths::BackupTimeFile(), services::EncodeSaveFile(services::SaveRecordKind::GameTime, nullptr));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldFullGame();
        ASSERT_TRUE(SaveFiles::SaveBackup());
        ClearLiveRecords();
        host.calls.clear();
        c.damage();
        // Listed after the damage, since the copy has to match the backup as it was found, with a
        // missing file still missing.
        const std::vector<std::string> before = FilesBelow(SavePaths::BackupDir());
        const std::vector<uint8_t> player = ReadFile(SavePaths::BackupUserFile());

        engine::LogCapture log;
        EXPECT_FALSE(SaveFiles::LoadBackup());
        // The player file is intact in all three cases and is still not handed over: both records
        // must be good before either reaches the controller.
        EXPECT_TRUE(host.calls.empty());
        EXPECT_TRUE(ui.dialogs.empty());
        EXPECT_FALSE(SaveFiles::BackupExists());
        const std::vector<std::string> kept = KeptBeside(SavePaths::BackupDir());
        ASSERT_EQ(kept.size(), 1u);
        // The lists compare equal across two folders because FilesBelow gives names relative to
        // the folder it is asked about.
        EXPECT_EQ(FilesBelow(kept[0]), before);
        EXPECT_EQ(ReadFile(Files::Combine(kept[0], "player.sav")), player);
        EXPECT_TRUE(log.Contains("kept as backup.kept-"));
        // Without this the next case would find two kept copies and fail the count above.
        Files::DeleteDir(kept[0]);
    }
}

TEST_F(SaveFilesTest, AFailedBackupWriteKeepsTheOldPairWhole) {
    HoldFullGame();
    host.user->mana = 1;
    host.time->gameMinutes = 1;
    ASSERT_TRUE(SaveFiles::SaveBackup());
    host.user->mana = 2;
    host.time->gameMinutes = 2;
    // The values 2 are what the failed attempts try to write, and 1 is the pair that has to
    // survive them.
    for (int64_t cut : {0, 20, 5000}) {
        Files::InjectWriteFailureAfter(cut);
        EXPECT_FALSE(SaveFiles::SaveBackup());
        Files::InjectWriteFailureAfter(-1);
    }
    EXPECT_FALSE(Files::DirExists(SavePaths::BackupStagingDir()));
    ClearLiveRecords();
    ASSERT_TRUE(SaveFiles::LoadBackup());
    // Both values are checked, since a new player beside an old clock would be a mixed pair that
    // neither save produced.
    EXPECT_EQ(host.user->mana, 1);
    EXPECT_EQ(host.time->gameMinutes, 1);
}

// A crash between the steps of the pair swap leaves the folders in one of these states;
// the next look at the backup puts a whole pair back in place.
TEST_F(SaveFilesTest, AnInterruptedBackupSwapIsRepairedToAWholePair) {
    HoldFullGame();
    host.user->mana = 1;
    ASSERT_TRUE(SaveFiles::SaveBackup());
    const std::string backup = SavePaths::BackupDir();
    const std::string staging = SavePaths::BackupStagingDir();
    const std::string retired = SavePaths::BackupRetiredDir();
    // The raw bytes are kept so that each folder state can be laid out by hand, without running a
    // real swap.
    const std::vector<uint8_t> oldUser = ReadFile(SavePaths::BackupUserFile());
    const std::vector<uint8_t> oldClock = ReadFile(SavePaths::BackupTimeFile());
    host.user->mana = 2;
    // Encoded in memory and not saved, so the backup on disk stays the old one.
    const std::vector<uint8_t> newUser = services::SerializeUser(*host.user);

    struct Case {
        // `stagedWhole` says whether the staging folder has both files, `keepBackup` whether the
        // old pair still lies in its place or was already moved to the retired folder. The mana
        // tells which pair was loaded: 1 for the old, 2 for the new.
        const char* name;
        bool stagedWhole;
        bool keepBackup;
        int32_t expectedMana;
    };
    // A backup in place wins whatever is staged. If it is gone, a whole staged pair is used, and a
    // half one falls back to the retired pair.
    const Case cases[] = {
        {"old pair moved away, new pair staged", true, false, 2},
        {"old pair moved away, new pair half staged", false, false, 1},
        {"new pair half staged, old pair in place", false, true, 1},
        {"new pair staged, old pair in place", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three folders are removed first, so that what one case repaired does not become part
        // of the next.
        Files::DeleteDir(backup);
        Files::DeleteDir(staging);
        Files::DeleteDir(retired);
        const std::string oldDir = c.keepBackup ? backup : retired;
        WriteRaw(Files::Combine(oldDir, "player.sav"), oldUser);
        WriteRaw(Files::Combine(oldDir, "clock.sav"), oldClock);
        WriteRaw(Files::Combine(staging, "player.sav"), newUser);
        // Leaving out the clock makes the staged pair half finished. The old clock's bytes serve
        // for both pairs, as the player's mana is enough to tell them apart.
        if (c.stagedWhole) WriteRaw(Files::Combine(staging, "clock.sav"), oldClock);

        ClearLiveRecords();
        ASSERT_TRUE(SaveFiles::LoadBackup());
        EXPECT_EQ(host.user->mana, c.expectedMana);
        EXPECT_FALSE(Files::DirExists(retired));
        // A backup has to work normally after the repair, and to clear away what was still staged.
        ASSERT_TRUE(SaveFiles::SaveBackup());
        EXPECT_FALSE(Files::DirExists(staging));
    }
}

// ---- slots -----------------------------------------------------------------------------

TEST_F(SaveFilesTest, DeleteSlotRemovesTheSlotAndItsLeftoversOnly) {
    SaveFullGame();
    ASSERT_TRUE(SaveFiles::SaveBackup());
    ASSERT_TRUE(SaveFiles::KeepSlotAside(0));
    // Gives the slot's extra file and folder some content, and slot 1 a player file, to tell what
    // belongs to slot 0 from what does not.
    WriteRaw(SavePaths::ExtraSlotFile(0), {1});
    WriteRaw(Files::Combine(SavePaths::ExtraSlotDir(0), "x"), {1});
    WriteRaw(SavePaths::UserFile(1), {1});

    SaveFiles::DeleteSlot(0);
    EXPECT_FALSE(Files::DirExists(SavePaths::SlotDir(0)));
    EXPECT_FALSE(Files::DirExists(SavePaths::ExtraSlotDir(0)));
    EXPECT_FALSE(Files::Exists(SavePaths::ExtraSlotFile(0)));
    EXPECT_TRUE(Files::Exists(SavePaths::UserFile(1)));
    // The backup is not tied to the slot and outlives it.
    EXPECT_TRUE(SaveFiles::BackupExists());
    LoadSlotStatus status{};
    EXPECT_FALSE(SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(status, LoadSlotStatus::NoSave);
    // The copy kept for a new game is not part of the slot.
    size_t kept = 0;
    for (const std::string& dir : Files::ListDirs(SavePaths::SaveRoot()))
        if (dir.find("slot0.kept-") != std::string::npos) ++kept;
    EXPECT_EQ(kept, 1u);
}

TEST_F(SaveFilesTest, ASlotIsKeptAsideWholeBeforeANewGameReplacesIt) {
    std::string keptDir;
    // An empty slot is no failure: the call returns true and leaves the folder name empty, so a
    // caller tells the two outcomes apart by the name.
    EXPECT_TRUE(SaveFiles::KeepSlotAside(0, &keptDir));  // nothing to keep
    EXPECT_TRUE(keptDir.empty());

    SaveFullGame();
    Files::InjectWriteFailureAfter(3);  // a temporary leftover in the slot
    // The result does not matter here; the call is made for the half-written file it leaves in the
    // slot.
    SaveFiles::SaveUser(0);
    Files::InjectWriteFailureAfter(-1);
    ASSERT_TRUE(SaveFiles::KeepSlotAside(0, &keptDir));
    ASSERT_FALSE(keptDir.empty());
    EXPECT_NE(keptDir.find("slot0.kept-"), std::string::npos);
    // Three names and no temporary file: the copy takes the records and leaves the leftover
    // behind.
    EXPECT_EQ(FilesBelow(keptDir), (std::vector<std::string>{"clock.sav", "passengers.sav", "player.sav"}));
    // The slot is copied, not moved, so its own player file is still there to compare with.
    EXPECT_EQ(ReadFile(Files::Combine(keptDir, "player.sav")), ReadFile(SavePaths::UserFile(0)));

    std::string second;
    ASSERT_TRUE(SaveFiles::KeepSlotAside(0, &second));
    // Two copies taken in quick succession get different names, so the second does not overwrite
    // the first.
    EXPECT_NE(second, keptDir);

    // The new game then saves over slot 0; the kept copy still holds the old game.
    host.user = MakeFullUser();
    host.user->name = "New player";
    ASSERT_TRUE(SaveFiles::SaveUser(0));
    auto kept = services::DecodeUser(ReadFile(Files::Combine(keptDir, "player.sav")));
    ASSERT_EQ(kept.status, services::DecodeStatus::Decoded);
    EXPECT_EQ(kept.record->name, "Ada Lindqvist");
}

}  // namespace
}  // namespace saves_test
