/*
 * Parses JSON text and converts loosely typed values to C++ types. The numeric and text getters
 * share one path: Member finds the value or gives a shared null, a bare-value conversion makes an
 * optional of it, and an empty optional selects the fallback. GetBool converts for itself, because
 * it accepts only certain words as text.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::json {
namespace {

// A static object lets Member return a reference on a miss without referring to a temporary.
const Json& NullValue() {
    static const Json null;
    return null;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

template <typename T>
T ClampTo(int64_t v) {
    // ClampTo<int32_t>(3000000000) gives 2147483647 instead of wrapping to a negative number.
    return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Casting a double outside the int64_t range is undefined, so values from 9.2e18 on, slightly
// below the true limit, saturate. NaN becomes 0, and fractions are cut towards zero: -3.9 gives
// -3.
int64_t DoubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

}  // namespace

std::optional<Json> Parse(std::string_view text) {
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value. The text "null" is
    // valid and gives a null Json, not nullopt.
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Counts brackets without checking that they match; that is left to the parser. The `escaped` flag
// keeps \" from ending a string, so {"a":"[[","b":[1]} has depth 2.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool IsObject(const Json& j) { return j.is_object(); }

const Json& Member(const Json& j, std::string_view key) {
    if (!j.is_object()) return NullValue();
    auto it = j.find(key);
    return it == j.end() ? NullValue() : *it;
}

std::optional<int64_t> ToInt64(const Json& v) {
    if (v.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so ordinary positive numbers come
        // this way, and those above the int64_t maximum are held at it.
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            return u > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                     : static_cast<int64_t>(u);
        }
        return v.get<int64_t>();
    }
    if (v.is_number_float()) return DoubleToInt64(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        std::string_view s = Trim(v.get_ref<const std::string&>());
        if (s.empty()) return std::nullopt;
        int64_t i = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
        if (ec == std::errc() && end == s.data() + s.size()) return i;
        if (auto d = ToDouble(v)) return DoubleToInt64(*d);
    }
    return std::nullopt;
}

std::optional<double> ToDouble(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) {
        std::string_view s = Trim(v.get_ref<const std::string&>());
        if (s.empty()) return std::nullopt;
        double d = 0;
        // from_chars ignores the locale and takes no leading '+'. It does accept "inf" and "nan",
        // so callers that need finite numbers must test for that, as ReadNumbers does.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        if (ec == std::errc() && end == s.data() + s.size()) return d;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Whole doubles lose their ".0": 3.0 reads as "3", while 2.5 stays "2.5". The 1e15 bound
        // keeps the cast within range.
        if (std::floor(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
        return v.dump();
    }
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return std::nullopt;
}

int32_t GetInt(const Json& j, std::string_view key, int32_t fallback) {
    auto v = ToInt64(Member(j, key));
    return v ? ClampTo<int32_t>(*v) : fallback;
}

int64_t GetInt64(const Json& j, std::string_view key, int64_t fallback) {
    auto v = ToInt64(Member(j, key));
    return v ? *v : fallback;
}

double GetDouble(const Json& j, std::string_view key, double fallback) {
    auto v = ToDouble(Member(j, key));
    return v ? *v : fallback;
}

float GetFloat(const Json& j, std::string_view key, float fallback) {
    auto v = ToDouble(Member(j, key));
    return v ? static_cast<float>(*v) : fallback;
}

std::string GetString(const Json& j, std::string_view key, std::string_view fallback) {
    auto v = ToText(Member(j, key));
    return v ? *v : std::string(fallback);
}

bool GetBool(const Json& j, std::string_view key, bool fallback) {
    const Json& v = Member(j, key);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    if (v.is_string()) {
        std::string_view s = Trim(v.get_ref<const std::string&>());
        if (s == "true" || s == "True" || s == "1") return true;
        if (s == "false" || s == "False" || s == "0") return false;
    }
    // Unrecognised text such as "yes", like null, an array or an object, ends here.
    return fallback;
}

}  // namespace engine::json
