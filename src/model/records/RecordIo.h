#pragma once
// Turning saved records into JSON values and back. Every record lists its fields once,
// in save order, in a static `VisitFields(self, visitor)`; the writer and the reader
// below are such visitors, so names and order can never drift apart. The save files
// write records as CBOR straight from the same visiting (RecordCbor.h), byte for byte
// what this JSON value would become; the value itself is for comparing records.
//
// Reading is strict about what is present and lenient about what is not: a missing key
// (or null) keeps the record's default, an unknown key is ignored, and a present value of
// the wrong type or out of its type's range throws RecordError naming the field's path.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace model {

// Insertion-ordered, so a written record reads back with its fields in save order.
using RecordJson = nlohmann::ordered_json;

// A saved value that cannot be read: wrong type, out of range or too large.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Size caps applied before a value is read.
inline constexpr size_t kMaxSavedTextBytes = 4096;
inline constexpr size_t kMaxSavedListItems = 200'000;

// A record declares `using IsSavedRecord = void;` and a static VisitFields template.
// A type defined elsewhere (a shared configuration record) is made one by specialising
// ExternalRecord with the same two members.
template <typename T>
struct ExternalRecord {};

template <typename T>
concept OwnSavedRecord = requires { typename T::IsSavedRecord; };
template <typename T>
concept SavedRecord = OwnSavedRecord<T> || requires { typename ExternalRecord<T>::IsSavedRecord; };

template <typename T, typename V>
void VisitRecord(T& rec, V& visitor) {
    using Plain = std::remove_const_t<T>;
    if constexpr (OwnSavedRecord<Plain>) {
        Plain::VisitFields(rec, visitor);
    } else {
        ExternalRecord<Plain>::VisitFields(rec, visitor);
    }
}

// A reference to a shared employee, saved as its character id (0 for none). Reading stores
// the id in `savedId`; the owner re-links the pointer once every employee is read.
template <typename Slot, typename Id>
struct EmployeeRefT {
    Slot* slot;
    Id* savedId;
};
template <typename Slot, typename Id>
EmployeeRefT<Slot, Id> EmployeeRef(Slot& slot, Id& savedId) {
    return {&slot, &savedId};
}

// Where a value sits in the record tree, built on the stack and turned into text only
// when an error is reported.
struct RecordPath {
    const RecordPath* parent = nullptr;
    std::string_view name;
    long index = -1;
    std::string ToString() const;
};

[[noreturn]] void ThrowRecordError(const RecordPath& path, std::string_view what);

// ---- writing ---------------------------------------------------------------------------

class RecordWriter;

inline RecordJson ToRecordJson(bool v) { return v; }
inline RecordJson ToRecordJson(int16_t v) { return v; }
inline RecordJson ToRecordJson(uint16_t v) { return v; }
inline RecordJson ToRecordJson(int32_t v) { return v; }
inline RecordJson ToRecordJson(uint32_t v) { return v; }
inline RecordJson ToRecordJson(int64_t v) { return v; }
inline RecordJson ToRecordJson(float v) { return std::isfinite(v) ? RecordJson(v) : RecordJson(0.0f); }
inline RecordJson ToRecordJson(const std::string& v) { return v; }

template <SavedRecord T>
RecordJson ToRecordJson(const T& rec);
template <typename T>
RecordJson ToRecordJson(const std::unique_ptr<T>& p);
template <typename T>
RecordJson ToRecordJson(const std::vector<T>& list);
template <typename T, size_t N>
RecordJson ToRecordJson(const std::array<T, N>& list);
template <typename K, typename V>
RecordJson ToRecordJson(const std::map<K, V>& map);
template <typename Slot, typename Id>
RecordJson ToRecordJson(const EmployeeRefT<Slot, Id>& ref);

class RecordWriter {
public:
    explicit RecordWriter(RecordJson& out) : out_(out) { out_ = RecordJson::object(); }
    template <typename T>
    void operator()(const char* name, const T& value) {
        out_[name] = ToRecordJson(value);
    }

private:
    RecordJson& out_;
};

template <SavedRecord T>
RecordJson ToRecordJson(const T& rec) {
    RecordJson out;
    RecordWriter writer(out);
    VisitRecord(rec, writer);
    return out;
}
template <typename T>
RecordJson ToRecordJson(const std::unique_ptr<T>& p) {
    return p ? ToRecordJson(*p) : RecordJson(nullptr);
}
template <typename T>
RecordJson ToRecordJson(const std::vector<T>& list) {
    RecordJson out = RecordJson::array();
    for (const auto& item : list) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) continue;
        }
        out.push_back(ToRecordJson(item));
    }
    return out;
}
template <typename T, size_t N>
RecordJson ToRecordJson(const std::array<T, N>& list) {
    RecordJson out = RecordJson::array();
    for (const auto& item : list) out.push_back(ToRecordJson(item));
    return out;
}
// Dictionaries are saved as lists of [key, value] pairs: CBOR maps would need text keys.
template <typename K, typename V>
RecordJson ToRecordJson(const std::map<K, V>& map) {
    RecordJson out = RecordJson::array();
    for (const auto& [key, value] : map) out.push_back(RecordJson::array({ToRecordJson(key), ToRecordJson(value)}));
    return out;
}
template <typename Slot, typename Id>
RecordJson ToRecordJson(const EmployeeRefT<Slot, Id>& ref) {
    const auto* employee = *ref.slot;
    return static_cast<int32_t>(employee ? employee->characterId : 0);
}

// ---- reading ---------------------------------------------------------------------------

template <typename T>
void ReadIntegral(const RecordJson& j, T& out, const RecordPath& path) {
    if (!j.is_number_integer()) ThrowRecordError(path, "expected an integer");
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) ThrowRecordError(path, "integer out of range");
        out = static_cast<T>(v);
        return;
    }
    const int64_t v = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            ThrowRecordError(path, "integer out of range");
    } else {
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max()))
            ThrowRecordError(path, "integer out of range");
    }
    out = static_cast<T>(v);
}

inline void ReadRecordValue(const RecordJson& j, int16_t& out, const RecordPath& p) { ReadIntegral(j, out, p); }
inline void ReadRecordValue(const RecordJson& j, uint16_t& out, const RecordPath& p) { ReadIntegral(j, out, p); }
inline void ReadRecordValue(const RecordJson& j, int32_t& out, const RecordPath& p) { ReadIntegral(j, out, p); }
inline void ReadRecordValue(const RecordJson& j, uint32_t& out, const RecordPath& p) { ReadIntegral(j, out, p); }
inline void ReadRecordValue(const RecordJson& j, int64_t& out, const RecordPath& p) { ReadIntegral(j, out, p); }
void ReadRecordValue(const RecordJson& j, bool& out, const RecordPath& p);
void ReadRecordValue(const RecordJson& j, float& out, const RecordPath& p);
void ReadRecordValue(const RecordJson& j, std::string& out, const RecordPath& p);

template <SavedRecord T>
void ReadRecordValue(const RecordJson& j, T& rec, const RecordPath& path);
template <typename T>
void ReadRecordValue(const RecordJson& j, std::unique_ptr<T>& p, const RecordPath& path);
template <typename T>
void ReadRecordValue(const RecordJson& j, std::vector<T>& list, const RecordPath& path);
template <typename T, size_t N>
void ReadRecordValue(const RecordJson& j, std::array<T, N>& list, const RecordPath& path);
template <typename K, typename V>
void ReadRecordValue(const RecordJson& j, std::map<K, V>& map, const RecordPath& path);
template <typename Slot, typename Id>
void ReadRecordValue(const RecordJson& j, EmployeeRefT<Slot, Id> ref, const RecordPath& path);

class RecordReader {
public:
    RecordReader(const RecordJson& obj, const RecordPath& path) : obj_(obj), path_(path) {}
    template <typename T>
    void operator()(const char* name, T&& value) {
        auto it = obj_.find(name);
        if (it == obj_.end() || it->is_null()) return;  // missing: keep the default
        const RecordPath here{&path_, name};
        ReadRecordValue(*it, std::forward<T>(value), here);
    }

private:
    const RecordJson& obj_;
    const RecordPath& path_;
};

template <SavedRecord T>
void ReadRecordValue(const RecordJson& j, T& rec, const RecordPath& path) {
    if (!j.is_object()) ThrowRecordError(path, "expected a record");
    RecordReader reader(j, path);
    VisitRecord(rec, reader);
}
template <typename T>
void ReadRecordValue(const RecordJson& j, std::unique_ptr<T>& p, const RecordPath& path) {
    auto fresh = std::make_unique<T>();
    ReadRecordValue(j, *fresh, path);
    p = std::move(fresh);
}
inline void CheckList(const RecordJson& j, const RecordPath& path) {
    if (!j.is_array()) ThrowRecordError(path, "expected a list");
    if (j.size() > kMaxSavedListItems) ThrowRecordError(path, "list too long");
}
template <typename T>
void ReadRecordValue(const RecordJson& j, std::vector<T>& list, const RecordPath& path) {
    CheckList(j, path);
    std::vector<T> fresh;
    fresh.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const RecordPath here{&path, {}, static_cast<long>(i)};
        if constexpr (requires(T t) { t == nullptr; }) {
            if (j[i].is_null()) continue;  // a hole in a list of records is dropped
        }
        T item{};
        ReadRecordValue(j[i], item, here);
        fresh.push_back(std::move(item));
    }
    list = std::move(fresh);
}
template <typename T, size_t N>
void ReadRecordValue(const RecordJson& j, std::array<T, N>& list, const RecordPath& path) {
    CheckList(j, path);
    if (j.size() != N) ThrowRecordError(path, "list of the wrong length");
    std::array<T, N> fresh{};
    for (size_t i = 0; i < N; ++i) ReadRecordValue(j[i], fresh[i], RecordPath{&path, {}, static_cast<long>(i)});
    list = fresh;
}
// A repeated key keeps its first value, as adding to a dictionary twice would.
template <typename K, typename V>
void ReadRecordValue(const RecordJson& j, std::map<K, V>& map, const RecordPath& path) {
    CheckList(j, path);
    std::map<K, V> fresh;
    for (size_t i = 0; i < j.size(); ++i) {
        const RecordPath here{&path, {}, static_cast<long>(i)};
        const RecordJson& pair = j[i];
        if (!pair.is_array() || pair.size() != 2) ThrowRecordError(here, "expected a [key, value] pair");
        K key{};
        ReadRecordValue(pair[0], key, here);
        V value{};
        ReadRecordValue(pair[1], value, here);
        fresh.try_emplace(key, std::move(value));
    }
    map = std::move(fresh);
}
template <typename Slot, typename Id>
void ReadRecordValue(const RecordJson& j, EmployeeRefT<Slot, Id> ref, const RecordPath& path) {
    ReadIntegral(j, *ref.savedId, path);
}

// Writes a whole record.
template <SavedRecord T>
RecordJson WriteRecord(const T& rec) {
    return ToRecordJson(rec);
}

// Reads a whole record into `rec` (which keeps its defaults for missing keys). Throws
// RecordError; `rec` may then be partly filled, so read into a fresh record.
template <SavedRecord T>
void ReadRecordFields(const RecordJson& j, T& rec, std::string_view rootName) {
    const RecordPath root{nullptr, rootName};
    ReadRecordValue(j, rec, root);
}

}  // namespace model
