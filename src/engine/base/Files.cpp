/*
 * Keeps the process-wide data and content folder paths and does file work on top of
 * std::filesystem and POSIX calls, reporting failures mostly through return values and the log.
 * Text and byte writes both end in one atomic write: temporary file, data, fsync, rename, then a
 * flush of the folder. The temporary names share an infix, which is how the cleanup walk
 * recognises what an interrupted write left behind. The two folder paths are plain strings without
 * a lock, so set them before other threads start to use them.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Empty means not chosen yet; DataDir fills it in on first use.
std::string gDataDir;
std::string gContentDir = "data";
// Read by the save writer's thread too.
std::atomic<int64_t> gFailAfterBytes{-1};

// A variable that is set but empty counts as unset, hence the second test in each condition. The
// temporary folder is the last resort when neither variable helps.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "airport").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "airport").string();
    return (fs::temp_directory_path() / "airport").string();
}

// write may take fewer bytes than asked, so the loop advances by what went out: of 10 bytes, a
// first write of 4 leaves `data` 4 further on and `size` at 6. EINTR means a signal came before
// anything was written, so the same range is tried again.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own flush for the new name to
// survive a power loss. Failures are ignored: the new file is already in place by then.
void SyncDir(const char* dir) {
    int fd = ::open(dir, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// Returns the path even when the folder cannot be created; the failure then shows up in whatever
// uses the path. The reference is to the global itself, so a later SetDataDir changes what a held
// reference reads.
const std::string& Files::DataDir() {
    if (gDataDir.empty()) gDataDir = DefaultDataDir();
    // Asked for on every save: a stat when the folder is there, which allocates nothing.
    struct stat status {};
    if (::stat(gDataDir.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::error_code ec;
        fs::create_directories(gDataDir, ec);
    }
    return gDataDir;
}

void Files::SetDataDir(const std::string& path) { gDataDir = path; }
const std::string& Files::ContentDir() { return gContentDir; }
void Files::SetContentDir(const std::string& path) { gContentDir = path; }

// An absolute `b` replaces `a`, as the path operator does: "data" and "x" give "data/x", but
// "data" and "/x" give "/x".
std::string Files::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (fs::path(a) / b).string();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that was already there, so success is judged
    // by what exists afterwards.
    return fs::is_directory(path, ec);
}

bool Files::DeleteDir(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    // A path that does not exist is no error for remove_all, so deleting a missing folder
    // succeeds, whereas DeleteFile returns false for a missing file.
    return !ec;
}

bool Files::DeleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

// rename replaces an existing file at `to`, and it fails when the two paths lie on different file
// systems.
bool Files::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Warning("Files: cannot move " + from + " to " + to + ": " + ec.message());
    return !ec;
}

int64_t Files::Size(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

std::vector<std::string> Files::ListFiles(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) out.push_back(it->path().string());
    // Directory iteration has no defined order; sorting makes the listing repeatable. A folder
    // that cannot be opened gives an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Files::ListDirs(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_directory()) out.push_back(it->path().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // For an empty file this sets failbit on `ss`, not on `in`, so the result is an empty text and
    // not nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool Files::WriteText(const std::string& path, const std::string& text) {
    return WriteAtomic(path, text.data(), text.size());
}

bool Files::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size());
}

// The order of steps carries the guarantee: the data is flushed before the rename, so the target
// name refers to either the old content or the complete new one. Each call gets its own temporary
// file, so two writers of one path do not mix their bytes; the later rename wins.
bool Files::WriteAtomic(const std::string& path, const void* data, size_t size) {
    // Kept per thread, so a writer that writes the same files again and again builds
    // their names without allocating.
    thread_local std::string dir;
    thread_local std::string pattern;
    const size_t slash = path.find_last_of('/');
    // "a/b.json" gives "a", and "/b.json" keeps "/" as its folder. The clear matters because `dir`
    // still holds the folder of this thread's previous write.
    if (slash == std::string::npos) dir.clear();
    else dir.assign(path, 0, slash == 0 ? 1 : slash);
    // mkstemp replaces the X characters in place, so the pattern is rebuilt for every try.
    // Afterwards `pattern` holds the real temporary name, which the rename and unlink below rely
    // on.
    auto makeTemp = [&] {
        pattern.assign(path);
        pattern += kAtomicTempInfix;
        pattern += "XXXXXX";
        return ::mkstemp(pattern.data());
    };
    int fd = makeTemp();
    if (fd < 0 && errno == ENOENT && !dir.empty()) {
        // The folder is missing: made, with its parents, and tried once more.
        std::error_code ec;
        fs::create_directories(dir, ec);
        fd = makeTemp();
    }
    if (fd < 0) {
        Log::Error("Files: cannot create a temporary file for " + path + ": " + std::strerror(errno));
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    const int64_t failAfter = gFailAfterBytes.load(std::memory_order_relaxed);
    // A limit past the end still fails: size 40 with a limit of 100 writes all 40 bytes and
    // returns false. The temporary file stays on disk for RemoveAtomicTemps to find.
    if (failAfter >= 0) {
        // Simulated crash in the middle of the write: part of the temporary file is on
        // disk, the rename never happens.
        size_t partial = std::min(size, static_cast<size_t>(failAfter));
        WriteAll(fd, bytes, partial);
        ::close(fd);
        Log::Error("Files: write of " + path + " interrupted (injected fault)");
        return false;
    }
    bool ok = WriteAll(fd, bytes, size) && ::fsync(fd) == 0;
    // close comes first in the expression so that it runs even when the write failed; otherwise
    // the descriptor would leak.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Files: cannot write " + path + ": " + std::strerror(errno));
        ::unlink(pattern.c_str());
        return false;
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        Log::Error("Files: cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(pattern.c_str());
        return false;
    }
    SyncDir(dir.empty() ? "." : dir.c_str());
    return true;
}

// The infix has 5 characters and the random part 6, so the suffix is 11 long. "a.sav.tmp-Ab12Cd"
// has 16 characters, which puts the infix at 5. A name that is nothing but the suffix is refused,
// since it has no target name in front.
bool Files::IsAtomicTempName(std::string_view fileName) {
    constexpr size_t kRandomPart = 6;  // what mkstemp fills in for "XXXXXX"
    const size_t suffix = kAtomicTempInfix.size() + kRandomPart;
    if (fileName.size() <= suffix) return false;
    const size_t infixAt = fileName.size() - suffix;
    if (fileName.substr(infixAt, kAtomicTempInfix.size()) != kAtomicTempInfix) return false;
    return std::all_of(fileName.end() - kRandomPart, fileName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int Files::RemoveAtomicTemps(const std::string& dir, int depth) {
    int removed = 0;
    std::vector<fs::path> subfolders;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // symlink_status describes the link itself, so a link to a folder or file matches neither
        // branch below and is left alone.
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(status)) {
            if (depth > 0) subfolders.push_back(it->path());
        } else if (fs::is_regular_file(status) && IsAtomicTempName(it->path().filename().string())) {
            std::error_code removeError;
            if (fs::remove(it->path(), removeError)) ++removed;
        }
    }
    // Subfolders are visited after the loop has closed its iterator, so the recursion holds no
    // folder open while it goes deeper.
    for (const fs::path& subfolder : subfolders) removed += RemoveAtomicTemps(subfolder.string(), depth - 1);
    return removed;
}

std::string Files::KeptName(const std::string& path) {
    // Trailing slashes go first: otherwise the kept name of "saves/" would land inside the folder
    // being renamed.
    std::string plain = path;
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = plain + std::string(kKeptInfix) + stamp;
    std::string name = base;
    std::error_code ec;
    // symlink_status makes a dangling link count as a taken name too.
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::optional<std::string> Files::KeepAside(const std::string& path) {
    const std::string kept = KeptName(path);
    std::error_code ec;
    fs::rename(path, kept, ec);
    if (ec) {
        Log::Error("Files: cannot keep " + path + " aside as " + fs::path(kept).filename().string() + ": " +
                   ec.message());
        return std::nullopt;
    }
    Log::Info("Files: " + path + " kept as " + fs::path(kept).filename().string());
    return kept;
}

void Files::InjectWriteFailureAfter(int64_t bytes) { gFailAfterBytes.store(bytes, std::memory_order_relaxed); }

bool Files::IsSafeRelativePath(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // The `<=` catches a trailing slash: for "a/" the second round starts at 2, the size, and
    // finds an empty segment. For "a/b" the start goes 0, 2, 4 and the loop ends.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string_view segment(relative.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
