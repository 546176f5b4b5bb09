/*
 * Reads one record object's fields by overload: the C++ type, or a wrapper such as AboveZero,
 * selects how a value is checked and converted. The checks only report; the conversion runs
 * afterwards in either case, so the field is assigned even when its value is bad. Reports go
 * through Problem to the TableProblems object that the caller passes in, which holds the count
 * behind the log limit. Flush therefore belongs after the last row of a table, when the count is
 * final.
 */
#include "config/TableFieldReader.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace config {
namespace {

using services::ConfigJsonLoader;
using services::Json;

// How much of a bad value a log line quotes.
constexpr size_t kQuotedValueBytes = 40;

constexpr std::string_view kIdKey = "id";

std::string Quote(const Json& value) {
    // Invalid UTF-8 is replaced because the strict handler would throw while a problem is being
    // logged. ASCII output also means the cut at 40 bytes cannot split a multi-byte character.
    std::string text = value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
    if (text.size() > kQuotedValueBytes) text = text.substr(0, kQuotedValueBytes) + "...";
    return text;
}

bool IsAbsent(const Json& value) { return value.is_null(); }

// A number outside what the field can hold reads clamped (integers) or as 0 (floats).
bool FitsInt32(const Json& value) {
    // Only JSON numbers are range-checked; values of another kind pass, as their kind is tested
    // separately.
    if (!value.is_number()) return true;
    const double v = value.get<double>();
    // The upper bound is exclusive at 2147483648, so 2147483647.5 still fits while 2147483648 does
    // not.
    return v >= double(std::numeric_limits<int32_t>::min()) && v < double(std::numeric_limits<int32_t>::max()) + 1.0;
}

bool FitsFloat(const Json& value) {
    if (!value.is_number()) return true;
    return std::fabs(value.get<double>()) <= double(std::numeric_limits<float>::max());
}

bool ReadsAsText(const Json& value) { return value.is_string() || value.is_number(); }

}  // namespace

std::string_view TableKey::Resolve() const { return ConfigJsonLoader::VariantFlag() == 1 ? variant : normal; }

void TableProblems::Report(size_t row, const std::string& rowId, std::string_view key, std::string_view problem) {
    ++count_;
    std::string line = std::string(table_) + ": row " + std::to_string(row);
    if (!rowId.empty()) line += " (id " + rowId + ")";
    line += ", field '" + std::string(key) + "': " + std::string(problem);
    engine::Log::Warning(line);
}

void TableProblems::Flush() const {
    // With 23 bad fields, 20 were listed one by one and this closing line reports 3.
    if (count_ <= kLinesLogged) return;
    engine::Log::Warning(std::string(table_) + ": " + std::to_string(count_ - kLinesLogged) +
                         " more bad field(s) not listed");
}

void TableFieldReader::Problem(std::string_view key, std::string_view what, const Json& value) {
    // Past the limit only the count grows, which spares reading the id and quoting the value for
    // lines nobody will see.
    if (!problems_.Listing()) {
        problems_.CountUnlisted();
        return;
    }
    std::string rowId;
    // The id is read straight from the record and not through ReadInt, since a bad id would report
    // itself and end up here again without end.
    if (in_.Has(kIdKey)) rowId = std::to_string(in_.Int(kIdKey));
    problems_.Report(row_, rowId, key, Quote(value) + " " + std::string(what));
}

int32_t TableFieldReader::ReadInt(std::string_view key) {
    const Json& value = in_.Value(key);
    // A null value is not a problem to report; it goes straight to the conversion.
    if (!IsAbsent(value)) {
        if (!ConfigJsonLoader::ReadsAsNumber(value))
            Problem(key, "is not a number; read as 0", value);
        else if (!FitsInt32(value))
            Problem(key, "does not fit in 32 bits; read as the nearest limit", value);
    }
    return ConfigJsonLoader::ToInt(value);
}

void TableFieldReader::operator()(TableKey key, int32_t& field) { field = ReadInt(key.Resolve()); }

void TableFieldReader::operator()(TableKey key, AboveZero field) { field.flag = ReadInt(key.Resolve()) > 0; }

void TableFieldReader::operator()(TableKey key, WholeNumber field) {
    field.value = static_cast<float>(ReadInt(key.Resolve()));
}

void TableFieldReader::operator()(TableKey key, float& field) {
    const std::string_view name = key.Resolve();
    const Json& value = in_.Value(name);
    if (!IsAbsent(value)) {
        if (!ConfigJsonLoader::ReadsAsNumber(value))
            Problem(name, "is not a number; read as 0", value);
        else if (!FitsFloat(value))
            Problem(name, "is too large; read as 0", value);
    }
    field = ConfigJsonLoader::ToNumber(value);
}

void TableFieldReader::operator()(TableKey key, std::string& field) {
    const std::string_view name = key.Resolve();
    const Json& value = in_.Value(name);
    // Numbers are accepted for text fields without a report.
    if (!IsAbsent(value) && !ReadsAsText(value)) Problem(name, "is not a text; read as empty", value);
    field = ConfigJsonLoader::ToText(value).value_or(std::string());
}

void TableFieldReader::operator()(TableKey key, bool& field) {
    const std::string_view name = key.Resolve();
    const Json& value = in_.Value(name);
    // Only arrays and objects are reported here; every other kind is converted silently.
    if (value.is_structured()) Problem(name, "is not a flag; read as true", value);
    field = ConfigJsonLoader::ToJsonFlag(value);
}

void TableFieldReader::CheckElements(std::string_view key, const Json& value, bool numbers) {
    size_t index = 0;
    for (const Json& element : value) {
        // For number lists an element fails on either its kind or its range; for text lists only
        // its kind matters.
        if (numbers ? !ConfigJsonLoader::ReadsAsNumber(element) || !FitsInt32(element) : !ReadsAsText(element)) {
            Problem(key,
                    "has an element (at " + std::to_string(index) + ") that is not a " +
                        (numbers ? "32-bit number; it reads as 0" : "text; it reads as empty"),
                    value);
            // Stopping at the first bad element makes a list count as one bad field, however many
            // of its elements are wrong.
            return;
        }
        ++index;
    }
}

void TableFieldReader::CheckList(std::string_view key, bool membersCount, bool numbers) {
    const Json& value = in_.Value(key);
    if (value.is_array() || (membersCount && value.is_object()))
        CheckElements(key, value, numbers);
    else if (!IsAbsent(value))
        Problem(key, "is not a list; read as empty", value);
}

void TableFieldReader::operator()(TableKey key, std::vector<int32_t>& field) {
    const std::string_view name = key.Resolve();
    CheckList(name, false, true);
    field = in_.IntList(name);
}

void TableFieldReader::operator()(TableKey key, std::vector<std::string>& field) {
    const std::string_view name = key.Resolve();
    CheckList(name, false, false);
    field = in_.StringList(name);
}

void TableFieldReader::operator()(TableKey key, AnyElements field) {
    const std::string_view name = key.Resolve();
    // Objects are accepted here as well as arrays, and their member values are checked as numbers.
    CheckList(name, true, true);
    field.list = in_.IntElements(name);
}

}  // namespace config
