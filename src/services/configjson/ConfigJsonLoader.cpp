/*
 * Reads configuration tables from JSON resources and converts their loosely typed values to
 * numbers, texts, flags and lists. A resource passes through ParseResource, which hands on an
 * object or array or logs why it could not. RecordReader then looks up keys in one record and
 * leaves each conversion to the static ConfigJsonLoader functions, which answer bad input with a
 * fallback value instead of an exception. The localisation load uses the same conversions to fill
 * its entry map, and the variant flag, shared by the whole process, decides whether alternate
 * texts may replace the main ones.
 */
#include "services/configjson/ConfigJsonLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

namespace services {
namespace {

// An alternate text replaces the main one from this many characters on.
constexpr size_t kMinAlternateLength = 2;

// Characters of a UTF-8 text: every byte that does not continue a sequence.
size_t CharacterCount(std::string_view text) {
    // A character of three bytes counts once, so the minimum length for alternate texts is
    // measured in characters and not in bytes.
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Read when a localisation load begins, so a change takes effect with the next load and leaves
// loaded entries as they are.
int gVariantFlag = 0;

// Static, so the reference stays valid after the call. Readings of an absent key go through this
// null and get the same fallback as an explicit null.
const Json& NullValue() {
    static const Json null;
    return null;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be a number: " +7.5 " gives 7.5, while "12abc", a lone "+" and blank text
// give nothing. The plus sign is removed by hand because from_chars does not accept one.
std::optional<double> ParseNumberText(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t TruncateToInt32(double value) {
    // NaN is tested first because it fails every comparison below, and the range is tested before
    // the cast, which is undefined for values that do not fit. So -2.9 gives -2 and 3e9 gives
    // 2147483647.
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

constexpr std::string_view kTextKey = ConfigJsonLoader::kTextKeyKey;

}  // namespace

const std::optional<std::string>* LocalizedEntry::ForLanguage(int languageId) const {
    // The other overload only picks an address and writes nothing, so casting const away here lets
    // one switch serve both.
    return const_cast<LocalizedEntry*>(this)->ForLanguage(languageId);
}

// Null for an id outside 1 to 7. An empty optional behind a valid pointer means instead that the
// language has no text.
std::optional<std::string>* LocalizedEntry::ForLanguage(int languageId) {
    switch (languageId) {
        case 1: return &text1;
        case 2: return &text2;
        case 3: return &text3;
        case 4: return &text4;
        case 5: return &text5;
        case 6: return &text6;
        case 7: return &text7;
        default: return nullptr;
    }
}

void ListKeyReport::Missing(std::string_view key) {
    // The key is copied into a string only at its first miss; later rows just raise the count.
    auto it = missing_.find(key);
    if (it == missing_.end())
        missing_.emplace(std::string(key), 1);
    else
        ++it->second;
}

void ListKeyReport::Flush(std::string_view table) const {
    // One warning per key with its row count, instead of one per row. The counts are not cleared,
    // so a second call would report them again.
    for (const auto& [key, rows] : missing_) {
        engine::Log::Warning(std::string(table) + ": " + std::to_string(rows) + " row(s) have no list under '" + key +
                             "'; read as empty lists");
    }
}

namespace detail {
void LogSkippedElements(std::string_view resourceName, size_t skipped) {
    if (skipped == 0) return;
    engine::Log::Warning(std::string(resourceName) + ": skipped " + std::to_string(skipped) +
                         " element(s) that are not record objects");
}
}  // namespace detail

// ---- bare value conversions ----

int32_t ConfigJsonLoader::ToInt(const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are handled apart because one above the int64 range would turn negative
        // if read as signed. Here 3000000000 becomes 2147483647.
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            return u > uint64_t(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                     : static_cast<int32_t>(u);
        }
        int64_t i = value.get<int64_t>();
        return static_cast<int32_t>(std::clamp<int64_t>(i, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    if (value.is_number_float()) return TruncateToInt32(value.get<double>());
    if (value.is_string()) {
        if (auto number = ParseNumberText(value.get_ref<const std::string&>())) return TruncateToInt32(*number);
    }
    // Booleans, null, lists, objects and texts that are not numbers all end here.
    return 0;
}

float ConfigJsonLoader::ToNumber(const Json& value) {
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        number = ParseNumberText(value.get_ref<const std::string&>()).value_or(0.0);
    }
    // Beyond the float range (the cast would be undefined) reads as 0, like a bad value.
    if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max())) return 0.0f;
    return static_cast<float>(number);
}

std::optional<std::string> ConfigJsonLoader::ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A number becomes its JSON spelling, so 5 reads as "5". An empty string is still a text,
    // while null, booleans, lists and objects give nothing.
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

bool ConfigJsonLoader::ToJsonFlag(const Json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        std::string text = LowerCase(Trim(value.get_ref<const std::string&>()));
        if (text.empty() || text == "false") return false;
        return true;
    }
    // Numbers, lists and objects count as true whatever they hold. The number 0 is therefore true
    // here, as is the text "0", but false through IntFlag.
    return true;
}

bool ConfigJsonLoader::ReadsAsNumber(const Json& value) {
    if (value.is_number()) return true;
    // Uses the same parser as ToInt and ToNumber, so a caller can tell a real zero from the 0 they
    // return for unreadable text.
    return value.is_string() && ParseNumberText(value.get_ref<const std::string&>()).has_value();
}

// ---- record readings ----

bool RecordReader::Has(std::string_view key) const { return record_.contains(key); }

const Json& RecordReader::Value(std::string_view key) const {
    auto it = record_.find(key);
    return it == record_.end() ? NullValue() : *it;
}

int32_t RecordReader::Int(std::string_view key) const { return ConfigJsonLoader::ToInt(Value(key)); }

float RecordReader::Number(std::string_view key) const { return ConfigJsonLoader::ToNumber(Value(key)); }

std::string RecordReader::String(std::string_view key) const {
    // A missing key, a null and a boolean all read as "", the same as a text that is really empty;
    // Has tells whether the key is there.
    return ConfigJsonLoader::ToText(Value(key)).value_or(std::string());
}

bool RecordReader::JsonFlag(std::string_view key) const { return ConfigJsonLoader::ToJsonFlag(Value(key)); }

// The value is truncated first, so 0.9 is false, as are 0 and negative numbers.
bool RecordReader::IntFlag(std::string_view key) const { return Int(key) > 0; }

std::vector<int32_t> RecordReader::IntList(std::string_view key) const {
    std::vector<int32_t> list;
    const Json& value = Value(key);
    // Only a missing key or a value that is not an array is reported; an empty array is a valid
    // empty list.
    if (!value.is_array()) {
        report_.Missing(key);
        return list;
    }
    list.reserve(value.size());
    // An unreadable element becomes 0 instead of being dropped, so the others keep their
    // positions: [4, "x", 6] gives 4, 0, 6.
    for (const Json& element : value) list.push_back(ConfigJsonLoader::ToInt(element));
    return list;
}

std::vector<std::string> RecordReader::StringList(std::string_view key) const {
    std::vector<std::string> list;
    const Json& value = Value(key);
    if (!value.is_array()) {
        report_.Missing(key);
        return list;
    }
    list.reserve(value.size());
    // Elements without a text become "", which keeps the list as long as the array.
    for (const Json& element : value) list.push_back(ConfigJsonLoader::ToText(element).value_or(std::string()));
    return list;
}

std::vector<int32_t> RecordReader::IntElements(std::string_view key) const {
    std::vector<int32_t> list;
    const Json& value = Value(key);
    // Accepts an object as well and takes its member values without their keys, so {"a": 1, "b":
    // 2} yields 1 and 2. Anything else gives an empty list without a report.
    if (!value.is_array() && !value.is_object()) return list;
    for (const Json& element : value) list.push_back(ConfigJsonLoader::ToInt(element));
    return list;
}

// ---- resources ----

void ConfigJsonLoader::SetVariantFlag(int flag) { gVariantFlag = flag; }

int ConfigJsonLoader::VariantFlag() { return gVariantFlag; }

std::optional<std::string> ConfigJsonLoader::LoadText(std::string_view resourceName) {
    return engine::Resources::LoadText(resourceName);
}

std::optional<Json> ConfigJsonLoader::ParseResource(std::string_view resourceName) {
    std::optional<std::string> text = LoadText(resourceName);
    if (!text) {
        engine::Log::Error("config: resource '" + std::string(resourceName) + "' is missing; its table keeps its rows");
        return std::nullopt;
    }
    // Measured on the raw text before parsing, so a text that nests too deeply is never built into
    // a value tree.
    if (engine::json::NestingDepth(*text, engine::json::kMaxNesting) > engine::json::kMaxNesting) {
        engine::Log::Error("config: resource '" + std::string(resourceName) + "' nests deeper than " +
                           std::to_string(engine::json::kMaxNesting) + " levels; its table keeps its rows");
        return std::nullopt;
    }
    Json value = Json::parse(text->begin(), text->end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions turned off, malformed text comes back as a discarded value, which has to be
    // caught before any use.
    if (value.is_discarded()) {
        engine::Log::Error("config: resource '" + std::string(resourceName) +
                           "' is not valid JSON; its table keeps its rows");
        return std::nullopt;
    }
    // `null`, a bare number or a text holds no records: the table keeps what it had.
    if (!value.is_object() && !value.is_array()) {
        engine::Log::Error("config: resource '" + std::string(resourceName) +
                           "' holds no records; its table keeps its rows");
        return std::nullopt;
    }
    return value;
}

// ---- localisation file ----

bool ConfigJsonLoader::LoadLocalization(LocalizedEntryMap& entries, std::string* error) {
    return LoadLocalizationFrom(kLocalizationResource, entries, error);
}

bool ConfigJsonLoader::LoadLocalizationFrom(std::string_view resourceName, LocalizedEntryMap& entries,
                                            std::string* error) {
    std::optional<Json> file = ParseResource(resourceName);
    if (!file) {
        if (error) *error = "localisation file '" + std::string(resourceName) + "' is missing or malformed";
        return false;
    }
    // Cleared only once the file has parsed, so a missing or malformed file leaves the earlier
    // entries in place.
    entries.clear();
    if (file->is_array()) entries.reserve(file->size());
    const bool variant = VariantFlag() == 1;
    bool ok = true;
    size_t withoutKey = 0;
    auto addEntry = [&](const Json& object) {
        // After a repeated key this flag turns the remaining calls into no-ops, because the
        // callback returns nothing that could end the walk.
        if (!ok) return;
        auto keyIt = object.find(kTextKey);
        // A numeric key is accepted through its spelling, so 101 is stored under "101".
        std::optional<std::string> key = ToText(keyIt != object.end() ? *keyIt : NullValue());
        if (!key) {
            ++withoutKey;
            return;
        }
        LocalizedEntry entry;
        // Language ids count from 1 and the key tables from 0, so id 3 reads index 2. These ids
        // all have a slot, so the pointer needs no null test.
        for (int id = 1; id <= 7; ++id) {
            auto* slot = entry.ForLanguage(id);
            auto it = object.find(kLanguageKeys[id - 1]);
            if (it != object.end()) *slot = ToText(*it);
            if (!variant) continue;
            auto alt = object.find(kAlternateLanguageKeys[id - 1]);
            if (alt == object.end()) continue;
            std::optional<std::string> alternate = ToText(*alt);
            // An alternate of one character or none leaves the main text standing. A longer one is
            // used even when the main text is absent.
            if (alternate && CharacterCount(*alternate) >= kMinAlternateLength) *slot = std::move(alternate);
        }
        // try_emplace leaves an existing entry untouched, so the first record with a key wins.
        // Entries added before the repeat stay in the map although the load returns false.
        auto [slot, added] = entries.try_emplace(std::move(*key), std::move(entry));
        if (!added) {
            std::string message = "localisation: text key '" + slot->first + "' is repeated; the load stops there";
            engine::Log::Error(message);
            if (error) *error = message;
            ok = false;
        }
    };
    size_t skipped = ForEachRecord(*file, addEntry);
    // Skipped elements and records without a key only cause warnings; they do not make the load
    // fail.
    detail::LogSkippedElements(resourceName, skipped);
    if (withoutKey > 0) {
        engine::Log::Warning("localisation: skipped " + std::to_string(withoutKey) + " record(s) without a text key");
    }
    return ok;
}

}  // namespace services
