#pragma once
// JSON values (nlohmann-json) and the lenient typed reads that outside input needs:
// a missing key or a value of the wrong kind reads as the fallback, never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

namespace json {

// Documents nested deeper than this are refused before they are parsed: the parser and
// the destructor do not recurse, but copying, comparing or writing a value takes one call
// per level, and a few thousand levels exhaust the stack.
constexpr int kMaxNesting = 512;

// Parses text; nullopt (and no exception) on malformed input or on nesting deeper than
// kMaxNesting.
std::optional<Json> Parse(std::string_view text);
// The deepest nesting of arrays and objects in JSON text (strings skipped); the count
// stops once it is past `limit`.
int NestingDepth(std::string_view text, int limit);

bool IsObject(const Json& j);
// A member of an object, or null when `j` is not an object or lacks the key.
const Json& Member(const Json& j, std::string_view key);

// Numbers given as a number, a numeric text ("12", " 3.5") or a bool; anything else
// gives the fallback. Integers are clamped into the target range.
int32_t GetInt(const Json& j, std::string_view key, int32_t fallback = 0);
int64_t GetInt64(const Json& j, std::string_view key, int64_t fallback = 0);
double GetDouble(const Json& j, std::string_view key, double fallback = 0.0);
float GetFloat(const Json& j, std::string_view key, float fallback = 0.0f);
// Texts: a string as is; a number as its shortest text; anything else the fallback.
std::string GetString(const Json& j, std::string_view key, std::string_view fallback = {});
// Flags: true, a non-zero number or "true"/"1".
bool GetBool(const Json& j, std::string_view key, bool fallback = false);

// The same conversions for a bare value.
std::optional<int64_t> ToInt64(const Json& v);
std::optional<double> ToDouble(const Json& v);
std::optional<std::string> ToText(const Json& v);

}  // namespace json
}  // namespace engine
