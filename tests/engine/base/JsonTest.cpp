/*
 * Checks the forgiving layer over the JSON library. Readers take a value, a key and a fallback,
 * convert what can sensibly be converted, and return the fallback for the rest instead of
 * throwing. Parse returns an empty optional for bad text, and it measures nesting first so that
 * very deep input is turned away before the recursive work begins.
 */
#include "engine/base/Json.h"

#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace json = engine::json;
using engine::Json;

TEST(JsonTest, LenientNumberReads) {
    Json row = Json::parse(R"({"a": 12, "b": "34", "c": " 5.5 ", "d": true, "e": "x", "f": null,
                               "g": 3.9, "h": 99999999999, "i": [1], "j": "-7"})");
    struct Case {
        const char* key;
        int32_t expected;
    };
    // Texts are trimmed and then read as numbers, and fractions are cut, so " 5.5 " gives 5 and
    // 3.9 gives 3. A number too large for 32 bits is clamped, not wrapped. Null, lists, other
    // texts and missing keys give the fallback of -1.
    const Case cases[] = {{"a", 12}, {"b", 34}, {"c", 5},  {"d", 1},        {"e", -1}, {"f", -1},
                          {"g", 3},  {"h", INT32_MAX},  {"i", -1}, {"missing", -1}, {"j", -7}};
    for (const auto& c : cases) EXPECT_EQ(json::GetInt(row, c.key, -1), c.expected) << c.key;
    // The same value as "h" above, read whole because it fits in 64 bits.
    EXPECT_EQ(json::GetInt64(row, "h"), 99999999999);
    EXPECT_FLOAT_EQ(json::GetFloat(row, "c"), 5.5f);
    EXPECT_EQ(json::GetString(row, "a"), "12");
    EXPECT_EQ(json::GetString(row, "i", "none"), "none");
    EXPECT_TRUE(json::GetBool(row, "a"));
    EXPECT_FALSE(json::GetBool(row, "missing"));
}

TEST(JsonTest, NonObjectsAndBadTextReadAsFallbacks) {
    EXPECT_FALSE(json::Parse("{broken").has_value());
    EXPECT_FALSE(json::Parse("").has_value());
    Json array = Json::array({1, 2});
    EXPECT_EQ(json::GetInt(array, "a", 5), 5);
    // Member on something that is not an object yields a null value, so lookups can be chained
    // without a check at each step.
    EXPECT_TRUE(json::Member(array, "a").is_null());
    EXPECT_TRUE(json::Parse(R"({"k": [1, 2, 3]})")->at("k").is_array());
}

// Copying, comparing or writing a value takes one call per level of nesting, so a
// document nested deeper than any reader needs is refused before it is parsed, however
// deep it goes; brackets inside texts do not count.
TEST(JsonTest, DocumentsNestedDeeperThanTheLimitAreRefused) {
    // Puts a single 0 inside depth pairs of brackets: depth 2 with "[" and "]" gives [[0]].
    auto nested = [](size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += open;
        text += "0";
        for (size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    const size_t limit = json::kMaxNesting;
    struct Case {
        const char* name;
        std::string text;
        bool parsed;
    };
    // The limit itself is accepted. The mixed case opens two levels per repeat, so limit / 2 + 1
    // repeats always exceed the limit, whether it is odd or even. In the last case the escaped
    // quote must not end the text, or the bracket after it would be counted and the closing quote
    // would open a new text.
    const Case cases[] = {
        {"lists at the limit", nested(limit, "[", "]"), true},
        {"lists one past the limit", nested(limit + 1, "[", "]"), false},
        {"objects at the limit", nested(limit, R"({"c":)", "}"), true},
        {"objects one past the limit", nested(limit + 1, R"({"c":)", "}"), false},
        {"two hundred thousand levels", nested(200'000, "[", "]"), false},
        {"mixed, past the limit", nested(limit / 2 + 1, R"({"c": [)", "]}"), false},
        {"brackets in a text", R"({"text": ")" + std::string(100'000, '[') + R"(\" ["})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json::Parse(c.text).has_value(), c.parsed);
    }
    EXPECT_EQ(json::NestingDepth(nested(10, "[", "]"), 100), 10);
    EXPECT_EQ(json::NestingDepth(nested(10'000, "[", "]"), 100), 101);  // counting stops past the limit
}

}  // namespace
