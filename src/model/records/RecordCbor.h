#pragma once
// Writing saved records straight into CBOR, through the same field visiting as the JSON
// writer in RecordIo.h and with the same overloads, so every field becomes exactly the
// bytes the JSON document would have become: records are maps in field order, lists and
// dictionaries ([key, value] pairs) arrays, missing records null. No document is built
// in between; a buffer with room enough takes a whole record without allocating.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CborWriter.h"
#include "model/records/RecordIo.h"

namespace model {

inline void WriteCborValue(engine::CborWriter& w, bool v) { w.Bool(v); }
inline void WriteCborValue(engine::CborWriter& w, int16_t v) { w.Int(v); }
inline void WriteCborValue(engine::CborWriter& w, uint16_t v) { w.Unsigned(v); }
inline void WriteCborValue(engine::CborWriter& w, int32_t v) { w.Int(v); }
inline void WriteCborValue(engine::CborWriter& w, uint32_t v) { w.Unsigned(v); }
inline void WriteCborValue(engine::CborWriter& w, int64_t v) { w.Int(v); }
// A value that is not finite is saved as 0, as the JSON writer has it.
inline void WriteCborValue(engine::CborWriter& w, float v) { w.Float(std::isfinite(v) ? v : 0.0f); }
inline void WriteCborValue(engine::CborWriter& w, const std::string& v) { w.Text(v); }

template <SavedRecord T>
void WriteCborValue(engine::CborWriter& w, const T& rec);
template <typename T>
void WriteCborValue(engine::CborWriter& w, const std::unique_ptr<T>& p);
template <typename T>
void WriteCborValue(engine::CborWriter& w, const std::vector<T>& list);
template <typename T, size_t N>
void WriteCborValue(engine::CborWriter& w, const std::array<T, N>& list);
template <typename K, typename V>
void WriteCborValue(engine::CborWriter& w, const std::map<K, V>& map);
template <typename Slot, typename Id>
void WriteCborValue(engine::CborWriter& w, const EmployeeRefT<Slot, Id>& ref);

// A copy of a dictionary in two flat lists (its first `count` keys and values, in the
// dictionary's order), written as the dictionary is. Filling it again assigns over the
// entries it already holds, so a copy taken again and again keeps its room instead of
// allocating a node per entry as a copied map would. `assign` copies one value over an
// earlier one; a value holding lists of its own can keep their room there.
template <typename K, typename V>
struct FlatDictionary {
    std::vector<K> keys;
    std::vector<V> values;
    size_t count = 0;

    template <typename AssignValue>
    void Assign(const std::map<K, V>& map, AssignValue assign) {
        if (keys.size() < map.size()) {
            const size_t room = std::max(map.size(), keys.size() + keys.size() / 2);
            keys.resize(room);
            values.resize(room);
        }
        size_t i = 0;
        for (const auto& [key, value] : map) {
            keys[i] = key;
            assign(values[i], value);
            ++i;
        }
        count = i;
    }
    void Assign(const std::map<K, V>& map) {
        Assign(map, [](V& to, const V& from) { to = from; });
    }
};
template <typename K, typename V>
void WriteCborValue(engine::CborWriter& w, const FlatDictionary<K, V>& map);

// Counts a record's fields, for the head of its map.
struct RecordFieldCounter {
    uint64_t fields = 0;
    template <typename T>
    void operator()(const char*, const T&) {
        ++fields;
    }
};

class RecordCborWriter {
public:
    explicit RecordCborWriter(engine::CborWriter& w) : w_(w) {}
    template <typename T>
    void operator()(const char* name, const T& value) {
        w_.Text(name);
        WriteCborValue(w_, value);
    }

private:
    engine::CborWriter& w_;
};

template <SavedRecord T>
void WriteCborValue(engine::CborWriter& w, const T& rec) {
    RecordFieldCounter counter;
    VisitRecord(rec, counter);
    w.BeginMap(counter.fields);
    RecordCborWriter writer(w);
    VisitRecord(rec, writer);
}
template <typename T>
void WriteCborValue(engine::CborWriter& w, const std::unique_ptr<T>& p) {
    if (p) {
        WriteCborValue(w, *p);
    } else {
        w.Null();
    }
}
// A missing entry in a list of records is left out, as the JSON writer leaves it out.
template <typename T>
void WriteCborValue(engine::CborWriter& w, const std::vector<T>& list) {
    uint64_t items = list.size();
    if constexpr (requires(const T& item) { item == nullptr; }) {
        items = 0;
        for (const auto& item : list)
            if (item != nullptr) ++items;
    }
    w.BeginArray(items);
    for (const auto& item : list) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) continue;
        }
        WriteCborValue(w, item);
    }
}
template <typename T, size_t N>
void WriteCborValue(engine::CborWriter& w, const std::array<T, N>& list) {
    w.BeginArray(N);
    for (const auto& item : list) WriteCborValue(w, item);
}
template <typename K, typename V>
void WriteCborValue(engine::CborWriter& w, const std::map<K, V>& map) {
    w.BeginArray(map.size());
    for (const auto& [key, value] : map) {
        w.BeginArray(2);
        WriteCborValue(w, key);
        WriteCborValue(w, value);
    }
}
template <typename K, typename V>
void WriteCborValue(engine::CborWriter& w, const FlatDictionary<K, V>& map) {
    w.BeginArray(map.count);
    for (size_t i = 0; i < map.count; ++i) {
        w.BeginArray(2);
        WriteCborValue(w, map.keys[i]);
        WriteCborValue(w, map.values[i]);
    }
}
template <typename Slot, typename Id>
void WriteCborValue(engine::CborWriter& w, const EmployeeRefT<Slot, Id>& ref) {
    const auto* employee = *ref.slot;
    w.Int(static_cast<int32_t>(employee ? employee->characterId : 0));
}

// Appends a whole record as one CBOR item.
template <SavedRecord T>
void WriteRecordCbor(const T& rec, std::vector<uint8_t>& out) {
    engine::CborWriter w(out);
    WriteCborValue(w, rec);
}

}  // namespace model
