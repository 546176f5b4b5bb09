#pragma once
// Reads the game's configuration tables and its localisation file from their JSON text
// resources. A table file is an array of record objects, or an object whose member
// values are the records (member names are not read); records keep file order. Every
// field goes through one of the readings below, so a wrong type never throws: it reads
// as 0, false or empty, and a list key that is absent or not an array reads as an empty
// list and is reported once per table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// Table files keep their member order (an object-keyed file gives its records in file
// order), so the loader parses into order-keeping JSON values.
using Json = nlohmann::ordered_json;

// One text per language id (1 to 7); a language the file gives no text for is absent.
struct LocalizedEntry {
    std::optional<std::string> text2;
    std::optional<std::string> text3;
    std::optional<std::string> text1;
    std::optional<std::string> text4;
    std::optional<std::string> text5;
    std::optional<std::string> text6;
    std::optional<std::string> text7;

    // The text slot of a language id; null for ids outside 1..7.
    const std::optional<std::string>* ForLanguage(int languageId) const;
    std::optional<std::string>* ForLanguage(int languageId);
};

using LocalizedEntryMap = std::unordered_map<std::string, LocalizedEntry>;

// Counts the rows of one table whose list keys were absent or not arrays.
class ListKeyReport {
public:
    void Missing(std::string_view key);
    // Writes one warning line per key, naming the table.
    void Flush(std::string_view table) const;
    bool Empty() const { return missing_.empty(); }

private:
    std::map<std::string, int, std::less<>> missing_;
};

// The field readings of one record object.
class RecordReader {
public:
    RecordReader(const Json& record, ListKeyReport& report) : record_(record), report_(report) {}

    // A JSON number truncated toward zero into 32 bits (a numeric text the same way);
    // anything else 0.
    int32_t Int(std::string_view key) const;
    // A number (or numeric text) as a float; anything else, or beyond the float range, 0.
    float Number(std::string_view key) const;
    // A text as is, a number as its text form; anything else (or absent) empty.
    std::string String(std::string_view key) const;
    // A JSON boolean, or the text "true"/"false"; any other non-empty value is true
    // (a number 0 included); absent, null or an empty text is false.
    bool JsonFlag(std::string_view key) const;
    // The value read as an integer, true when above 0.
    bool IntFlag(std::string_view key) const;
    // Every element of an array read as an integer / text, in order.
    std::vector<int32_t> IntList(std::string_view key) const;
    std::vector<std::string> StringList(std::string_view key) const;
    // Every element the value holds (array elements or object member values), without
    // requiring an array: a plain value or an absent key gives an empty list.
    std::vector<int32_t> IntElements(std::string_view key) const;

    bool Has(std::string_view key) const;
    const Json& Value(std::string_view key) const;

private:
    const Json& record_;
    ListKeyReport& report_;
};

class ConfigJsonLoader {
public:
    // The game world's variant flag: 1 makes the loader read the alternate columns.
    static void SetVariantFlag(int flag);
    static int VariantFlag();

    // The whole text of a packaged text resource, or none when there is none.
    static std::optional<std::string> LoadText(std::string_view resourceName);
    // LoadText followed by the JSON parse; none (and an error line) when the resource
    // is missing or is not valid JSON.
    static std::optional<Json> ParseResource(std::string_view resourceName);

    // The conversions of the readings above, for a bare value.
    static int32_t ToInt(const Json& value);
    static float ToNumber(const Json& value);
    static std::optional<std::string> ToText(const Json& value);
    static bool ToJsonFlag(const Json& value);
    // True for a JSON number or a numeric text: what ToInt and ToNumber read as a value
    // rather than as their fallback 0.
    static bool ReadsAsNumber(const Json& value);

    // Calls `visit` with every record object of a parsed table file, in file order.
    // Elements that are not objects are skipped and counted.
    template <typename Visit>
    static size_t ForEachRecord(const Json& file, Visit&& visit);

    // The common load of one table: parse the resource; when that fails log it and
    // leave `target` as it was (returns false); otherwise clear `target` and append one
    // record per record object, filled by `fill(record, reader)`.
    template <typename Record, typename Fill>
    static bool LoadRecords(std::string_view resourceName, std::vector<Record>& target, Fill&& fill);

    // Clears `entries` and refills them from the localisation file. A repeated text key
    // stops the load there (entries before it stay) and gives false with `error` set;
    // a missing or malformed file leaves `entries` unchanged and gives false.
    static bool LoadLocalization(LocalizedEntryMap& entries, std::string* error = nullptr);
    static bool LoadLocalizationFrom(std::string_view resourceName, LocalizedEntryMap& entries,
                                     std::string* error = nullptr);

    // The resource of the localisation file, the key of its text keys, and its language
    // keys by language id 1..7 (the alternates are read when the variant flag is 1).
    static constexpr std::string_view kLocalizationResource = "text/localization";
    static constexpr std::string_view kTextKeyKey = "name";
    static constexpr std::array<std::string_view, 7> kLanguageKeys = {"lang1", "lang2", "lang3", "lang4",
                                                                       "lang5", "lang6", "lang7"};
    static constexpr std::array<std::string_view, 7> kAlternateLanguageKeys = {
        "lang1Alt", "lang2Alt", "lang3Alt", "lang4Alt", "lang5Alt", "lang6Alt", "lang7Alt"};
    static std::string_view LanguageKey(int languageId) { return kLanguageKeys.at(size_t(languageId - 1)); }
};

template <typename Visit>
size_t ConfigJsonLoader::ForEachRecord(const Json& file, Visit&& visit) {
    size_t skipped = 0;
    auto take = [&](const Json& element) {
        if (element.is_object())
            visit(element);
        else
            ++skipped;
    };
    if (file.is_array()) {
        for (const Json& element : file) take(element);
    } else if (file.is_object()) {
        for (const auto& [name, element] : file.items()) take(element);
    } else {
        skipped = 1;
    }
    return skipped;
}

namespace detail {
void LogSkippedElements(std::string_view resourceName, size_t skipped);
}

template <typename Record, typename Fill>
bool ConfigJsonLoader::LoadRecords(std::string_view resourceName, std::vector<Record>& target, Fill&& fill) {
    std::optional<Json> file = ParseResource(resourceName);
    if (!file) return false;
    target.clear();
    ListKeyReport report;
    size_t skipped = ForEachRecord(*file, [&](const Json& object) {
        Record record{};
        RecordReader reader(object, report);
        fill(record, reader);
        target.push_back(std::move(record));
    });
    report.Flush(resourceName);
    detail::LogSkippedElements(resourceName, skipped);
    return true;
}

}  // namespace services
