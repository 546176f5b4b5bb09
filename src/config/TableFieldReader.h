#pragma once
// The one reader of the configuration tables' fields. Each table lists its record's fields
// once, as (file key, field) pairs, in a `VisitFields(record, visitor)`; this visitor reads
// them. A value of the wrong kind reads as the loader's fallback (0, false or empty) and
// is logged with its table, row and field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/configjson/ConfigJsonLoader.h"

namespace config {

// A file key, with the column read instead when the game world's variant flag is 1.
struct TableKey {
    std::string_view normal;
    std::string_view variant;

    constexpr TableKey(const char* key) : normal(key), variant(key) {}
    constexpr TableKey(std::string_view key) : normal(key), variant(key) {}
    constexpr TableKey(std::string_view key, std::string_view variantKey) : normal(key), variant(variantKey) {}
    std::string_view Resolve() const;
};

// Fields whose C++ type alone does not say how the file value is read.
struct AboveZero {  // an integer; the flag is true when it is above 0
    bool& flag;
};
struct WholeNumber {  // read as an integer, kept as a float
    float& value;
};
struct AnyElements {  // the values of an array or an object's members, as integers
    std::vector<int32_t>& list;
};

// Counts and logs the bad fields of one table load. The first few are logged one line
// each; the rest are counted in one closing line.
class TableProblems {
public:
    static constexpr size_t kLinesLogged = 20;

    explicit TableProblems(std::string_view table) : table_(table) {}
    // True while bad fields are still listed one line each.
    bool Listing() const { return count_ < kLinesLogged; }
    // Logs one bad field. `row` counts record objects from 0 in file order; `rowId` is the
    // row's "id", if it has one.
    void Report(size_t row, const std::string& rowId, std::string_view key, std::string_view problem);
    // Counts a bad field past the listed ones.
    void CountUnlisted() { ++count_; }
    // Logs the count of the bad fields that were not listed.
    void Flush() const;

private:
    std::string_view table_;
    size_t count_ = 0;
};

// Reads the fields of one record object (row `row` of its table).
class TableFieldReader {
public:
    TableFieldReader(size_t row, const services::RecordReader& in, TableProblems& problems)
        : row_(row), in_(in), problems_(problems) {}

    void operator()(TableKey key, int32_t& field);
    void operator()(TableKey key, float& field);
    void operator()(TableKey key, std::string& field);
    // A JSON flag: a boolean, a text ("false" and empty are false) or a number (true).
    void operator()(TableKey key, bool& field);
    void operator()(TableKey key, AboveZero field);
    void operator()(TableKey key, WholeNumber field);
    // An array of integers / texts; an absent list is counted by the loader's list report.
    void operator()(TableKey key, std::vector<int32_t>& field);
    void operator()(TableKey key, std::vector<std::string>& field);
    void operator()(TableKey key, AnyElements field);

private:
    void Problem(std::string_view key, std::string_view what, const services::Json& value);
    int32_t ReadInt(std::string_view key);
    // Reports a list field that is not a list (an object counts when `membersCount`), or
    // else its first element that does not read as a number / text.
    void CheckList(std::string_view key, bool membersCount, bool numbers);
    void CheckElements(std::string_view key, const services::Json& value, bool numbers);

    size_t row_;
    const services::RecordReader& in_;
    TableProblems& problems_;
};

}  // namespace config
