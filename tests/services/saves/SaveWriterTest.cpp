// The save writer's thread: snapshots of one file replace each other while they wait (the
// newest wins), waiting means every snapshot is on disk, a kill leaves the last whole
// save, and a write that fails on the thread is told on the game's thread.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/base/Files.h"
#include "model/ModelServices.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "services/saves/SaveWriter.h"

namespace saves_test {
namespace {

using engine::Files;
using services::SaveFiles;
using services::SavePaths;
using services::SaveWriter;

// A gate a write can be held at until the test opens it.
class Gate {
public:
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Pass() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Writes recorded in order (path and first byte), with the n-th write held at a gate.
struct RecordedWrites {
    std::mutex mutex;
    std::vector<std::string> writes;
    int holdWrite = -1;  // this write (0 the first) waits at the gate
    Gate started;        // opened when the held write has begun
    Gate release;
    SaveWriter* stopDuringHeldWrite = nullptr;

    SaveWriter::WriteFunction Function(std::function<bool(const std::string&, std::span<const uint8_t>)> then = {}) {
        return [this, then](const std::string& path, std::span<const uint8_t> bytes) {
            int index = 0;
            {
                std::lock_guard lock(mutex);
                index = static_cast<int>(writes.size());
                writes.push_back(path + ":" + std::string(bytes.begin(), bytes.end()));
            }
            if (index == holdWrite) {
                started.Open();
                release.Pass();
                // The process dies as this write ends: nothing after it is written.
                if (stopDuringHeldWrite) stopDuringHeldWrite->StopNow();
            }
            return then ? then(path, bytes) : true;
        };
    }
    std::vector<std::string> Writes() {
        std::lock_guard lock(mutex);
        return writes;
    }
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SaveWriterTest, WhileAWriteIsUnderWayTheNewestSnapshotOfAFileReplacesTheWaitingOne) {
    RecordedWrites recorded;
    recorded.holdWrite = 0;
    SaveWriter writer(recorded.Function());
    std::vector<uint8_t> buffer = Bytes("A");
    ASSERT_TRUE(writer.Submit("player", 1, buffer));
    recorded.started.Pass();  // A is being written
    for (const char* snapshot : {"B", "C", "D"}) {
        buffer = Bytes(snapshot);
        ASSERT_TRUE(writer.Submit("player", 1, buffer));
        EXPECT_TRUE(buffer.empty()) << "the caller gets an empty buffer back";
    }
    buffer = Bytes("c1");
    ASSERT_TRUE(writer.Submit("clock", 2, buffer));
    EXPECT_TRUE(writer.Busy());
    recorded.release.Open();
    writer.Wait();
    EXPECT_FALSE(writer.Busy());
    // B and C were never written; the files go in the order they were handed over.
    EXPECT_EQ(recorded.Writes(), (std::vector<std::string>{"player:A", "player:D", "clock:c1"}));
    EXPECT_EQ(writer.SnapshotsReplaced(), 2);
    EXPECT_EQ(writer.WritesDone(), 3);

    std::vector<SaveWriter::Outcome> outcomes;
    ASSERT_EQ(writer.TakeOutcomes(outcomes), 2u);
    EXPECT_EQ(outcomes[0].path, "player");
    EXPECT_EQ(outcomes[0].tag, 1);
    EXPECT_TRUE(outcomes[0].lastOk);
    EXPECT_FALSE(outcomes[0].failed);
    EXPECT_EQ(outcomes[1].path, "clock");
    EXPECT_EQ(writer.TakeOutcomes(outcomes), 0u) << "each outcome is taken once";
}

TEST(SaveWriterTest, WaitReturnsOnlyOnceEverySnapshotIsWritten) {
    RecordedWrites recorded;
    SaveWriter writer(recorded.Function([](const std::string&, std::span<const uint8_t>) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    }));
    std::vector<uint8_t> buffer;
    for (const char* path : {"a", "b", "c", "d"}) {
        buffer = Bytes(path);
        ASSERT_TRUE(writer.Submit(path, 0, buffer));
    }
    writer.Wait();
    EXPECT_EQ(writer.WritesDone(), 4);
    EXPECT_EQ(recorded.Writes().size(), 4u);
    writer.Wait();  // nothing waits: returns at once
}

TEST(SaveWriterTest, AFailedWriteIsAnOutcomeUntilTheNextWriteOfTheFileWorks) {
    bool fail = true;
    SaveWriter writer([&](const std::string&, std::span<const uint8_t>) { return !fail; });
    std::vector<uint8_t> buffer = Bytes("x");
    ASSERT_TRUE(writer.Submit("player", 0, buffer));
    writer.Wait();
    buffer = Bytes("y");
    fail = false;  // the thread only writes after Submit, and Wait orders both writes
    ASSERT_TRUE(writer.Submit("player", 0, buffer));
    writer.Wait();
    std::vector<SaveWriter::Outcome> outcomes;
    ASSERT_EQ(writer.TakeOutcomes(outcomes), 1u);
    EXPECT_TRUE(outcomes[0].failed) << "the failure is not lost behind the later success";
    EXPECT_TRUE(outcomes[0].lastOk);
}

TEST(SaveWriterTest, AWriterWithEveryFileBusyRefusesAnotherFileUntilTheOutcomesAreTaken) {
    SaveWriter writer([](const std::string&, std::span<const uint8_t>) { return true; });
    std::vector<uint8_t> buffer;
    for (size_t i = 0; i < SaveWriter::kMaxFiles; ++i) {
        buffer = Bytes("x");
        ASSERT_TRUE(writer.Submit("file" + std::to_string(i), 0, buffer));
    }
    writer.Wait();
    buffer = Bytes("x");
    EXPECT_FALSE(writer.Submit("one more", 0, buffer));
    EXPECT_TRUE(writer.Submit("file3", 0, buffer)) << "a file it knows is still taken";
    writer.Wait();
    std::vector<SaveWriter::Outcome> outcomes;
    EXPECT_EQ(writer.TakeOutcomes(outcomes), SaveWriter::kMaxFiles);
    EXPECT_TRUE(writer.Submit("one more", 0, buffer));
}

// A copy of a text that notes the thread it was encoded on; an empty one fails to encode.
struct TextCopy : services::SaveCopy {
    std::string text;
    mutable std::thread::id encodedOn;
    void EncodeInto(std::vector<uint8_t>& bytes) const override {
        encodedOn = std::this_thread::get_id();
        if (text.empty()) throw std::runtime_error("nothing to encode");
        bytes.assign(text.begin(), text.end());
    }
};

TEST(SaveWriterTest, CopiesAreEncodedOnTheWritersThreadAndTheNewestWaitingOneWins) {
    RecordedWrites recorded;
    recorded.holdWrite = 0;
    SaveWriter writer(recorded.Function());
    std::unique_ptr<services::SaveCopy> copy;
    auto submit = [&](const std::string& path, const char* text) {
        if (!copy) copy = std::make_unique<TextCopy>();
        static_cast<TextCopy&>(*copy).text = text;
        return writer.Submit(path, 3, copy);
    };
    ASSERT_TRUE(submit("passengers", "A"));
    EXPECT_EQ(copy, nullptr) << "no copy is free yet";
    recorded.started.Pass();  // A is being written
    for (const char* text : {"B", "C", "D"}) ASSERT_TRUE(submit("passengers", text));
    ASSERT_NE(copy, nullptr) << "a replaced copy comes back to be filled again";
    EXPECT_EQ(static_cast<TextCopy&>(*copy).text, "C");
    std::vector<uint8_t> buffer = Bytes("c1");
    ASSERT_TRUE(writer.Submit("clock", 2, buffer));
    recorded.release.Open();
    writer.Wait();
    EXPECT_EQ(recorded.Writes(), (std::vector<std::string>{"passengers:A", "passengers:D", "clock:c1"}));
    EXPECT_EQ(writer.SnapshotsReplaced(), 2);

    // Every copy is encoded on the writer's thread; one that cannot be fails its write.
    copy.reset();
    ASSERT_TRUE(submit("passengers", ""));
    writer.Wait();
    ASSERT_TRUE(submit("passengers", "E"));
    ASSERT_NE(copy, nullptr) << "the copy written before last comes back";
    writer.Wait();
    EXPECT_NE(static_cast<TextCopy&>(*copy).encodedOn, std::thread::id());
    EXPECT_NE(static_cast<TextCopy&>(*copy).encodedOn, std::this_thread::get_id());
    std::vector<SaveWriter::Outcome> outcomes;
    ASSERT_EQ(writer.TakeOutcomes(outcomes), 2u);
    EXPECT_EQ(outcomes[0].path, "passengers");
    EXPECT_TRUE(outcomes[0].failed) << "the copy that could not be encoded";
    EXPECT_TRUE(outcomes[0].lastOk) << "E was written after it";
    EXPECT_EQ(recorded.Writes().back(), "passengers:E");
}

class SaveWriterOnDiskTest : public SaveTest {};

// The process is killed at every moment of a save: in the middle of writing a file (cut
// after any number of bytes), or between two writes with a newer snapshot waiting. The
// file always holds a whole earlier save, which loads.
TEST_F(SaveWriterOnDiskTest, AKillDuringOrBetweenWritesLeavesAWholePreviousSave) {
    HoldFullGame();
    const std::string path = SavePaths::UserFile(0);
    std::vector<uint8_t> saved;
    services::SerializeUserInto(*host.user, saved);
    ASSERT_TRUE(Files::WriteAtomic(path, saved.data(), saved.size()));
    auto manaOnDisk = [&] {
        auto decoded = services::DecodeUser(ReadFile(path));
        EXPECT_EQ(decoded.status, services::DecodeStatus::Decoded);
        return decoded.record ? decoded.record->mana : -1;
    };
    const int32_t firstMana = host.user->mana;

    // Killed in the middle of the write of the next snapshot.
    for (int64_t cut : {int64_t{0}, int64_t{1}, int64_t{16}, static_cast<int64_t>(saved.size() / 2),
                        static_cast<int64_t>(saved.size() - 1)}) {
        SCOPED_TRACE("killed after " + std::to_string(cut) + " bytes");
        SaveWriter writer;
        host.user->mana = firstMana + 1;
        std::vector<uint8_t> next;
        services::SerializeUserInto(*host.user, next);
        Files::InjectWriteFailureAfter(cut);
        ASSERT_TRUE(writer.Submit(path, 0, next));
        writer.Wait();
        Files::InjectWriteFailureAfter(-1);
        writer.StopNow();
        EXPECT_EQ(manaOnDisk(), firstMana);
    }

    // Killed as one write ends, with a newer snapshot waiting: the written one is whole
    // on disk, the waiting one is lost and nothing half of it is there.
    RecordedWrites recorded;
    recorded.holdWrite = 0;
    SaveWriter writer(recorded.Function([](const std::string& p, std::span<const uint8_t> bytes) {
        return Files::WriteAtomic(p, bytes.data(), bytes.size());
    }));
    recorded.stopDuringHeldWrite = &writer;
    std::vector<uint8_t> buffer;
    host.user->mana = firstMana + 2;
    services::SerializeUserInto(*host.user, buffer);
    ASSERT_TRUE(writer.Submit(path, 0, buffer));
    recorded.started.Pass();
    host.user->mana = firstMana + 3;
    services::SerializeUserInto(*host.user, buffer);
    ASSERT_TRUE(writer.Submit(path, 0, buffer));
    recorded.release.Open();
    writer.StopNow();
    EXPECT_EQ(recorded.Writes().size(), 1u);
    EXPECT_EQ(manaOnDisk(), firstMana + 2);
    buffer = {1, 2, 3};
    EXPECT_TRUE(writer.Submit(path, 0, buffer)) << "a stopped writer takes and drops";
    writer.Wait();
    EXPECT_EQ(manaOnDisk(), firstMana + 2);
}

// What the toast hears, with the thread it heard it on.
struct ThreadRecordingUi : services::SaveUi {
    std::vector<std::string> toasts;
    std::vector<std::thread::id> threads;
    void ShowToast(std::string_view text) override {
        toasts.emplace_back(text);
        threads.push_back(std::this_thread::get_id());
    }
};

// A write that fails on the writer's thread reaches the failure report on the game's
// thread, at a later frame's end, once; the game goes on in the meantime.
TEST_F(SaveWriterOnDiskTest, AFailedBackgroundWriteIsToldOnTheGamesThreadAtAFramesEnd) {
    ThreadRecordingUi threadUi;
    services::SaveFiles::Hooks().ui = &threadUi;
    HoldFullGame();
    Files::InjectWriteFailureAfter(5);
    model::ModelServices::Saves().SaveUser();
    SaveFiles::EndOfFrame();
    // The frames go on while the writer fails; one of their ends tells it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (threadUi.toasts.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SaveFiles::EndOfFrame();
    }
    Files::InjectWriteFailureAfter(-1);
    ASSERT_EQ(threadUi.toasts.size(), 1u);
    EXPECT_EQ(threadUi.toasts[0], "Saving failed: the file player.sav could not be written");
    EXPECT_EQ(threadUi.threads[0], std::this_thread::get_id());
    for (int frame = 0; frame < 5; ++frame) SaveFiles::EndOfFrame();
    EXPECT_EQ(threadUi.toasts.size(), 1u);

    // Flush reports a failure too, and says so.
    Files::InjectWriteFailureAfter(5);
    model::ModelServices::Saves().SaveClock();
    EXPECT_FALSE(SaveFiles::Flush());
    Files::InjectWriteFailureAfter(-1);
    ASSERT_EQ(threadUi.toasts.size(), 2u);
    EXPECT_EQ(threadUi.toasts[1], "Saving failed: the file clock.sav could not be written");
    EXPECT_EQ(threadUi.threads[1], std::this_thread::get_id());
    EXPECT_TRUE(SaveFiles::SaveGameTime(0));
    EXPECT_TRUE(SaveFiles::Flush());
    services::SaveFiles::Hooks().ui = &ui;
}

}  // namespace
}  // namespace saves_test
