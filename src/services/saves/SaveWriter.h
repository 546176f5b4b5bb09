#pragma once
// Writes save files on a thread of its own, so that no frame waits for the disk: the
// game hands over a finished snapshot (the file's bytes) and goes on. Each file is
// written atomically (see Files::WriteAtomic), one at a time, in the order they were
// handed over; a snapshot that is still waiting when a newer one of the same file
// arrives is replaced by it (the newest wins, the older one is never written). The
// outcome of each write waits for the game's thread to take it, which reports failures.
//
// Handing over swaps buffers instead of copying them, and the writer keeps its buffers
// and paths, so a game that saves the same files again and again allocates nothing here.
//
// A large record can be handed over as a copy of its values instead (a SaveCopy), which
// the writer's thread encodes into the file's bytes before writing them: taking the copy
// costs the game's thread a fraction of the encoding. Copies go round like buffers.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace services {

// A record's values copied on the game's thread, to be encoded on the writer's.
class SaveCopy {
public:
    virtual ~SaveCopy() = default;
    // The whole file's bytes into `bytes`, which is replaced and keeps its room. Called
    // on the writer's thread; an exception fails the write.
    virtual void EncodeInto(std::vector<uint8_t>& bytes) const = 0;
};

class SaveWriter {
public:
    // Writes one file whole or not at all; false when it failed.
    using WriteFunction = std::function<bool(const std::string& path, std::span<const uint8_t> bytes)>;
    // The files the writer keeps track of at once (slots, records and the odd other file).
    static constexpr size_t kMaxFiles = 32;

    // The outcome of the writes of one file since it was last taken.
    struct Outcome {
        std::string path;
        int32_t tag = 0;       // what the game handed over with the file
        bool failed = false;   // some write failed
        bool lastOk = false;   // the latest write worked
    };

    // Atomic file writes by default.
    explicit SaveWriter(WriteFunction write = {});
    // Writes what is waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands the bytes of the file at `path` to the writer. `bytes` is swapped with a
    // spare buffer (empty, with the room of an earlier snapshot) for the next snapshot.
    // False when the writer already holds kMaxFiles other files with work or outcomes
    // pending: take the outcomes (after Wait) and try again.
    bool Submit(const std::string& path, int32_t tag, std::vector<uint8_t>& bytes);
    // Hands over a copy to encode and write, as above. `copy` is swapped with one that
    // is not in use (null, or one handed over earlier whose room the next copy reuses);
    // the writer never touches it again until it is handed over once more.
    bool Submit(const std::string& path, int32_t tag, std::unique_ptr<SaveCopy>& copy);
    // Blocks until every snapshot handed over is written or has failed.
    void Wait();
    // The outcomes of the files written since the last call, into the first entries of
    // `into` (which is grown to kMaxFiles entries and keeps their room); returns how many.
    size_t TakeOutcomes(std::vector<Outcome>& into);
    // True while a snapshot waits or is being written.
    bool Busy() const;

    // Ends the thread as a kill between two writes would: the write under way finishes,
    // the snapshots that wait are dropped. Later submissions are dropped too. Called
    // from a write on the writer's thread, it returns at once and the thread ends after
    // that write.
    void StopNow();

    // Counts of what happened since the start (tests, diagnostics).
    int64_t WritesDone() const;
    int64_t SnapshotsReplaced() const;

private:
    struct File {
        std::string path;
        int32_t tag = 0;
        std::vector<uint8_t> waiting;   // the newest snapshot not yet being written
        std::vector<uint8_t> writing;   // the snapshot the thread writes
        std::vector<uint8_t> spare;     // room given back to the next Submit
        std::unique_ptr<SaveCopy> waitingCopy;  // the waiting snapshot, when a copy
        std::unique_ptr<SaveCopy> writingCopy;  // the copy being encoded and written
        bool hasWaiting = false;
        bool waitingIsCopy = false;
        bool isWriting = false;
        uint64_t waitingSince = 0;      // hand-over order of the waiting snapshot
        bool hasOutcome = false;
        bool failed = false;
        bool lastOk = false;
        bool used = false;
    };

    void Run();
    // Makes `place` put a new waiting snapshot into the file of `path`; false when every
    // file is taken.
    template <typename Place>
    bool HandOver(const std::string& path, int32_t tag, Place place);
    // The file with the oldest waiting snapshot, or null. Under the lock.
    File* NextToWrite();
    // The file of this path, or a free one; null when every one is taken. Under the lock.
    File* FileFor(const std::string& path);

    WriteFunction write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the thread: work arrived or stop
    std::condition_variable idle_;   // waiters: a write finished
    std::vector<File> files_;
    uint64_t handedOver_ = 0;
    int64_t writesDone_ = 0;
    int64_t replaced_ = 0;
    bool stopping_ = false;
    bool dropWaiting_ = false;
    std::thread thread_;
};

}  // namespace services
