#pragma once
// Files and folders under the game's data folder. Writes are atomic: a temporary
// file in the same folder, flushed with fsync, then renamed over the target, so a
// failed or interrupted write leaves the old file whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // The writable data folder ($XDG_DATA_HOME/airport or ~/.local/share/airport,
    // or what --data-dir or SetDataDir gave). Created on first use.
    static const std::string& DataDir();
    static void SetDataDir(const std::string& path);
    // The read-only game content folder (tables, texts, levels, templates).
    static const std::string& ContentDir();
    static void SetContentDir(const std::string& path);

    static std::string Combine(const std::string& a, const std::string& b);
    static bool Exists(const std::string& path);
    static bool DirExists(const std::string& path);
    static bool CreateDir(const std::string& path);      // with parents
    static bool DeleteDir(const std::string& path);      // recursive
    static bool DeleteFile(const std::string& path);
    static bool Move(const std::string& from, const std::string& to);
    static int64_t Size(const std::string& path);        // -1 when missing
    static std::vector<std::string> ListFiles(const std::string& dir);
    static std::vector<std::string> ListDirs(const std::string& dir);

    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static bool WriteText(const std::string& path, const std::string& text);
    static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // Any thread may write (the saves are written on a thread of their own); the folder
    // is made when it is missing. Rewriting a file allocates nothing.
    static bool WriteAtomic(const std::string& path, const void* data, size_t size);

    // Temporary files of atomic writes: "<file name>.tmp-XXXXXX" beside the target, the
    // six characters letters or digits.
    static constexpr std::string_view kAtomicTempInfix = ".tmp-";
    static bool IsAtomicTempName(std::string_view fileName);
    // Deletes the temporary files that interrupted atomic writes left in `dir` and in
    // its folders down to `depth` levels below (links are not followed); nothing else is
    // touched. Returns how many went.
    static int RemoveAtomicTemps(const std::string& dir, int depth);

    // A file the game could not read is kept before it is replaced or deleted: beside
    // itself as "<name>.kept-<yyyyMMdd-HHmmss>" (local time), with "-2", "-3", ... added
    // when that name is taken.
    static constexpr std::string_view kKeptInfix = ".kept-";
    static std::string KeptName(const std::string& path);
    // Renames the file or folder at `path` to its kept name, with a log line; the kept
    // path, or nullopt (logged) when it cannot be renamed.
    static std::optional<std::string> KeepAside(const std::string& path);

    // Fault injection for tests: the next atomic writes fail after writing this many
    // bytes of the temporary file (as if the process died); -1 turns it off.
    static void InjectWriteFailureAfter(int64_t bytes);

    // True when `relative` is a plain relative path that stays inside its root:
    // no absolute path, no "..", no empty or "." segments, no backslash or NUL.
    static bool IsSafeRelativePath(const std::string& relative);
};

}  // namespace engine
