#pragma once
// Stored preferences: integers, decimals and texts by key, kept in one file in the
// data folder. Every Save writes the whole file atomically.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    // The process-wide store; backed by "prefs.json" in the data folder, or memory only
    // after UseMemory() (tests).
    static Preferences& Instance();

    explicit Preferences(std::string path = {});

    int GetInt(const std::string& key, int fallback = 0) const;
    double GetFloat(const std::string& key, double fallback = 0.0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now (it is also written by every Set when auto-save is on).
    bool Save();
    // Reads the file again; a missing or damaged file leaves an empty store. A damaged
    // file is kept beside itself ("prefs.json.kept-<time>") before anything replaces it.
    void Load();
    void SetAutoSave(bool on) { autoSave_ = on; }
    const std::string& Path() const { return path_; }
    // Switches the process-wide store to memory only (no file).
    static void UseMemory();
    // Points the process-wide store at a file and loads it.
    static void UseFile(const std::string& path);

private:
    void Changed();
    using Value = std::variant<int64_t, double, std::string>;
    std::string path_;
    std::map<std::string, Value> values_;
    bool autoSave_ = true;
    // A damaged file that could not be kept aside: Save leaves it alone.
    bool keptBack_ = false;
};

}  // namespace engine
