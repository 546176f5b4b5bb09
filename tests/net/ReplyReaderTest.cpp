// Checked reads of a reply: each read gives a value only for the kind it names.

#include <gtest/gtest.h>

#include "net/ReplyReader.h"

namespace {

using net::ReplyObject;

// Parses one reply holding a value of each kind and reads it through the typed accessors, which
// give no value for a missing field, another kind or a number out of range. The later tests cover
// what counts as a reply at all, with its limits on nesting and size, and the strict parsing of
// decimal texts. Two reads are wider than the rest: Float also takes an integer, and
// IntOrDecimalText also takes a text of plain decimal digits with an optional minus.
TEST(ReplyReaderTest, ReadsOnlyTheKindTheyName) {
    std::optional<ReplyObject> reply = ReplyObject::Parse(R"({
        "int": 200, "negative": -5999, "big": 4294967296, "huge": 18446744073709551615,
        "decimal": 200.0, "text": "200", "textNumber": "-5999", "spaced": " 5", "flag": true,
        "float": 1.25, "object": {"inner": 7}, "array": [1, 2], "null": null})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Int("int"), 200);
    EXPECT_EQ(reply->Int("negative"), -5999);
    EXPECT_EQ(reply->Int("big"), std::nullopt) << "beyond 32 bits";
    EXPECT_EQ(reply->Int64("big"), 4294967296);
    EXPECT_EQ(reply->Int64("huge"), std::nullopt) << "beyond 64 signed bits";
    EXPECT_EQ(reply->Int("decimal"), std::nullopt);
    EXPECT_EQ(reply->Int("text"), std::nullopt);
    EXPECT_EQ(reply->Int("flag"), std::nullopt);
    EXPECT_EQ(reply->Int("missing"), std::nullopt);
    EXPECT_EQ(reply->Int("null"), std::nullopt);
    EXPECT_EQ(reply->Text("text"), "200");
    EXPECT_EQ(reply->Text("int"), std::nullopt);
    EXPECT_EQ(reply->Float("float"), 1.25f);
    EXPECT_EQ(reply->Float("int"), 200.0f);
    EXPECT_EQ(reply->Float("text"), std::nullopt);
    EXPECT_EQ(reply->IntOrDecimalText("textNumber"), -5999);
    EXPECT_EQ(reply->IntOrDecimalText("negative"), -5999);
    EXPECT_EQ(reply->IntOrDecimalText("spaced"), std::nullopt);
    EXPECT_EQ(reply->IntOrDecimalText("decimal"), std::nullopt);
    ASSERT_TRUE(reply->Object("object"));
    EXPECT_EQ(reply->Object("object")->Int("inner"), 7);
    EXPECT_EQ(reply->Object("array"), std::nullopt);
    EXPECT_NE(reply->Array("array"), nullptr);
    EXPECT_EQ(reply->Array("object"), nullptr);
}

TEST(ReplyReaderTest, OnlyAnObjectIsAReply) {
    // Valid JSON of another kind is refused just like broken JSON, and so is a complete object
    // with anything but the object after it.
    const char* bodies[] = {"", "[]", "200", "\"code\"", "{\"code\": 200,", "null", "{\"a\":1} trailing"};
    for (const char* body : bodies) EXPECT_FALSE(ReplyObject::Parse(body)) << body;
    // The hundred arrays are properly closed, so only the depth can be the reason for refusal.
    std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_FALSE(ReplyObject::Parse("{\"a\":" + deep + "}")) << "nested beyond the limit";
    // The real nesting is three arrays in an object; the five brackets within the text must not
    // disturb the depth count.
    EXPECT_TRUE(ReplyObject::Parse("{\"a\":[[[\"]]]]]\"]]]}")) << "brackets inside texts do not count";
    EXPECT_FALSE(ReplyObject::Parse(std::string(ReplyObject::kMaxReplyBytes + 1, ' ')));
}

TEST(ReplyReaderTest, DecimalTexts) {
    EXPECT_EQ(net::ParseDecimalInt64("5999"), 5999);
    EXPECT_EQ(net::ParseDecimalInt64("-0"), 0);
    EXPECT_EQ(net::ParseDecimalInt64("9223372036854775807"), INT64_MAX);
    // One above the largest 64-bit value gives no value and does not wrap to a negative number.
    EXPECT_EQ(net::ParseDecimalInt64("9223372036854775808"), std::nullopt);
    // The whole text has to be a number: signs without digits, a plus, spaces, hex and exponents
    // are refused, and no leading part is taken.
    for (const char* bad : {"", "-", "+5", "5 ", "0x10", "1e3", "--1"}) EXPECT_EQ(net::ParseDecimalInt64(bad), std::nullopt) << bad;
}

}  // namespace
