#include "services/saves/SaveWriter.h"

#include <exception>
#include <utility>

#include "engine/base/Files.h"

namespace services {

SaveWriter::SaveWriter(WriteFunction write) : write_(std::move(write)) {
    if (!write_)
        write_ = [](const std::string& path, std::span<const uint8_t> bytes) {
            return engine::Files::WriteAtomic(path, bytes.data(), bytes.size());
        };
    files_.resize(kMaxFiles);
    thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

SaveWriter::File* SaveWriter::FileFor(const std::string& path) {
    File* unused = nullptr;
    File* idle = nullptr;
    for (File& file : files_) {
        if (file.used && file.path == path) return &file;
        if (!file.used) {
            if (!unused) unused = &file;
        } else if (!idle && !file.hasWaiting && !file.isWriting && !file.hasOutcome) {
            idle = &file;
        }
    }
    // A file never used before keeps the others' paths and room for their next saves.
    File* free = unused ? unused : idle;
    if (free) {
        free->used = true;
        free->path = path;
    }
    return free;
}

template <typename Place>
bool SaveWriter::HandOver(const std::string& path, int32_t tag, Place place) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return true;  // after a stop nothing more is written
        File* file = FileFor(path);
        if (!file) return false;
        if (file->hasWaiting) {
            ++replaced_;
        } else {
            file->waitingSince = ++handedOver_;
        }
        file->tag = tag;
        place(*file);
        file->hasWaiting = true;
    }
    wake_.notify_one();
    return true;
}

bool SaveWriter::Submit(const std::string& path, int32_t tag, std::vector<uint8_t>& bytes) {
    return HandOver(path, tag, [&bytes](File& file) {
        // The replaced snapshot's room goes back to the caller; a file that waited for
        // nothing, or for a copy, gives back the room of the one written last.
        const bool replacesBytes = file.hasWaiting && !file.waitingIsCopy;
        std::swap(file.waiting, bytes);
        if (!replacesBytes) std::swap(file.spare, bytes);
        bytes.clear();
        file.waitingIsCopy = false;
    });
}

bool SaveWriter::Submit(const std::string& path, int32_t tag, std::unique_ptr<SaveCopy>& copy) {
    return HandOver(path, tag, [&copy](File& file) {
        // The caller gets the replaced copy, or the one written before last, to fill next.
        std::swap(file.waitingCopy, copy);
        file.waitingIsCopy = true;
    });
}

SaveWriter::File* SaveWriter::NextToWrite() {
    File* next = nullptr;
    for (File& file : files_)
        if (file.hasWaiting && !file.isWriting && (!next || file.waitingSince < next->waitingSince)) next = &file;
    return next;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || NextToWrite() != nullptr; });
        if (stopping_ && dropWaiting_) break;
        File* file = NextToWrite();
        if (!file) break;  // stopping, and nothing waits
        const bool encode = file->waitingIsCopy;
        if (encode) {
            // The copy written before last goes to the waiting place, for the game to reuse.
            std::swap(file->writingCopy, file->waitingCopy);
        } else {
            std::swap(file->writing, file->waiting);
        }
        file->hasWaiting = false;
        file->waitingIsCopy = false;
        file->isWriting = true;
        // The path cannot change while the file is being written: a busy file is never
        // given to another path; nor is the copy being encoded handed back meanwhile.
        const std::string& path = file->path;
        lock.unlock();
        bool ok = true;
        if (encode) {
            try {
                file->writingCopy->EncodeInto(file->writing);
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (ok) ok = write_(path, std::span<const uint8_t>(file->writing));
        lock.lock();
        file->isWriting = false;
        std::swap(file->writing, file->spare);
        file->hasOutcome = true;
        file->failed = file->failed || !ok;
        file->lastOk = ok;
        ++writesDone_;
        idle_.notify_all();
    }
    // Whatever still waits is dropped: waiters must not wait for it.
    for (File& file : files_) file.hasWaiting = false;
    idle_.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] {
        for (const File& file : files_)
            if (file.isWriting || (file.hasWaiting && !dropWaiting_)) return false;
        return true;
    });
}

namespace {
constexpr size_t kPathRoom = 256;
}  // namespace

size_t SaveWriter::TakeOutcomes(std::vector<Outcome>& into) {
    if (into.size() < kMaxFiles) {
        into.resize(kMaxFiles);
        // Room for any save path, so that later outcomes are told without allocating.
        for (Outcome& outcome : into) outcome.path.reserve(kPathRoom);
    }
    std::lock_guard lock(mutex_);
    size_t taken = 0;
    for (File& file : files_) {
        if (!file.hasOutcome) continue;
        Outcome& outcome = into[taken++];
        outcome.path.assign(file.path);
        outcome.tag = file.tag;
        outcome.failed = file.failed;
        outcome.lastOk = file.lastOk;
        file.hasOutcome = false;
        file.failed = false;
    }
    return taken;
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    for (const File& file : files_)
        if (file.isWriting || file.hasWaiting) return true;
    return false;
}

void SaveWriter::StopNow() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropWaiting_ = true;
    }
    wake_.notify_all();
    // From a write on the thread itself, the thread ends once that write returns.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

int64_t SaveWriter::WritesDone() const {
    std::lock_guard lock(mutex_);
    return writesDone_;
}

int64_t SaveWriter::SnapshotsReplaced() const {
    std::lock_guard lock(mutex_);
    return replaced_;
}

}  // namespace services
