/*
 * Keeps typed values in one in-memory map and mirrors them to a JSON file with one section per
 * type. Constructing a store loads its path; the setters and deletes change the map and then go
 * through Changed(), which rewrites the whole file while auto-save is on. The shared store is
 * built on first use, or replaced by UseMemory() and UseFile(). After a damaged file that could
 * not be set aside, Save() refuses to write until a later Load() clears that state.
 */
#include "engine/base/Preferences.h"

#include <limits>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// A function-local static exists by the time the first caller asks for it, whatever the order of
// static initialisation.
std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

constexpr const char* kIntsKey = "ints";
constexpr const char* kFloatsKey = "floats";
constexpr const char* kStringsKey = "strings";

}  // namespace

Preferences& Preferences::Instance() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<Preferences>(Files::Combine(Files::DataDir(), "prefs.json"));
    return *slot;
}

// Replacing the slot destroys the previous store without saving it, so a reference taken earlier
// from Instance() must not be used afterwards.
void Preferences::UseMemory() { SharedSlot() = std::make_unique<Preferences>(); }
void Preferences::UseFile(const std::string& path) { SharedSlot() = std::make_unique<Preferences>(path); }

Preferences::Preferences(std::string path) : path_(std::move(path)) { Load(); }

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int64_t>(&it->second)) {
        // The file can hold wider integers than int: a stored 3000000000 gives the fallback, not a
        // wrapped value.
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return fallback;
        return static_cast<int>(*i);
    }
    return fallback;
}

double Preferences::GetFloat(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types do not convert on reading: after SetInt(key, 3), GetFloat(key) gives its fallback.
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Assignment replaces a value of another type too, so a key has one type at a time and lands
    // in one section when saved.
    values_[key] = static_cast<int64_t>(value);
    Changed();
}
void Preferences::SetFloat(const std::string& key, double value) {
    values_[key] = value;
    Changed();
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}
bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Changed();
}
void Preferences::DeleteAll() {
    values_.clear();
    Changed();
}

void Preferences::Changed() {
    if (autoSave_) Save();
}

bool Preferences::Save() {
    // A memory-only store has nothing to write, which counts as success.
    if (path_.empty()) return true;
    if (keptBack_) return false;
    Json doc = {{kIntsKey, Json::object()}, {kFloatsKey, Json::object()}, {kStringsKey, Json::object()}};
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int64_t>(&value)) doc[kIntsKey][key] = *i;
        else if (auto* d = std::get_if<double>(&value)) doc[kFloatsKey][key] = *d;
        else doc[kStringsKey][key] = std::get<std::string>(value);
    }
    std::string text = doc.dump(1);
    return Files::WriteText(path_, text);
}

void Preferences::Load() {
    values_.clear();
    keptBack_ = false;
    if (path_.empty() || !Files::Exists(path_)) return;
    auto text = Files::ReadText(path_);
    auto doc = text ? json::Parse(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        // The next Save would write over the damaged bytes: they are kept beside first,
        // and when they cannot be, nothing is written over them this run.
        keptBack_ = !Files::KeepAside(path_);
        Log::Warning("Preferences: " + path_ + " is damaged; starting with empty preferences" +
                     (keptBack_ ? " that stay in memory" : ""));
        return;
    }
    auto read = [&](const char* section, auto&& store) {
        const Json& part = json::Member(*doc, section);
        if (!part.is_object()) return;
        for (auto it = part.begin(); it != part.end(); ++it) store(it.key(), it.value());
    };
    // The sections share one map, so a key present in several ends with the last one read: strings
    // over floats over ints. Entries of the wrong type are skipped one by one and the rest still
    // load.
    read(kIntsKey, [&](const std::string& k, const Json& v) {
        if (v.is_number_integer()) values_[k] = v.get<int64_t>();
    });
    read(kFloatsKey, [&](const std::string& k, const Json& v) {
        // Whole numbers are accepted here as well, so a 2 in this section loads as the double 2.0.
        if (v.is_number()) values_[k] = v.get<double>();
    });
    read(kStringsKey, [&](const std::string& k, const Json& v) {
        if (v.is_string()) values_[k] = v.get<std::string>();
    });
}

}  // namespace engine
