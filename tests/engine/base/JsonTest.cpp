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
    const Case cases[] = {{"a", 12}, {"b", 34}, {"c", 5},  {"d", 1},        {"e", -1}, {"f", -1},
                          {"g", 3},  {"h", INT32_MAX},  {"i", -1}, {"missing", -1}, {"j", -7}};
    for (const auto& c : cases) EXPECT_EQ(json::GetInt(row, c.key, -1), c.expected) << c.key;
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
    EXPECT_TRUE(json::Member(array, "a").is_null());
    EXPECT_TRUE(json::Parse(R"({"k": [1, 2, 3]})")->at("k").is_array());
}

// The parser and the destructor walk a document without recursion, so a document nested
// deeper than any reader accepts (readers cap their own depth) costs memory, not the stack.
TEST(JsonTest, DocumentsNestedTwoHundredThousandDeepParseAndGoWithoutExhaustingTheStack) {
    constexpr size_t kDepth = 200'000;
    struct Case {
        const char* name;
        std::string open, close;
    };
    const Case cases[] = {{"lists", "[", "]"}, {"objects", R"({"c":)", "}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (size_t i = 0; i < kDepth; ++i) text += c.open;
        text += "0";
        for (size_t i = 0; i < kDepth; ++i) text += c.close;
        std::optional<Json> parsed = json::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        text.pop_back();  // one closing bracket short
        EXPECT_FALSE(json::Parse(text).has_value());
        parsed.reset();
    }
}

}  // namespace
