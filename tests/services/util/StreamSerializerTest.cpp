/*
 * Checks that objects survive a trip through a stream as CBOR, or through Base64 text, and that
 * foreign input is refused without an exception reaching the caller. Small local types supply a
 * type name and the JSON conversions, and the stored type name is what keeps a Voucher from being
 * read as a Ticket. The stream side reports a refusal as an empty optional plus a log line; the
 * text side returns false with a reason.
 */
#include "services/util/StreamSerializer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/base/Log.h"
#include "services/util/TextUtil.h"

namespace {

struct Ticket {
    static constexpr std::string_view kStreamType = "Ticket";
    int32_t number = 0;
    std::string holder;
};
void to_json(nlohmann::json& j, const Ticket& t) { j = {{"number", t.number}, {"holder", t.holder}}; }
void from_json(const nlohmann::json& j, Ticket& t) {
    // at() and get_to() throw on a missing key or a wrong type, which is how a value of the wrong
    // shape comes to light.
    j.at("number").get_to(t.number);
    j.at("holder").get_to(t.holder);
}

struct Voucher {
    static constexpr std::string_view kStreamType = "Voucher";
    int32_t amount = 0;
};
void to_json(nlohmann::json& j, const Voucher& v) { j = {{"amount", v.amount}}; }
// No test reads a Voucher back, so without the attribute this file-local function could raise an
// unused warning.
[[maybe_unused]] void from_json(const nlohmann::json& j, Voucher& v) { j.at("amount").get_to(v.amount); }

// A value that cannot be written.
struct Unwritable {
    static constexpr std::string_view kStreamType = "Unwritable";
};
[[noreturn]] void to_json(nlohmann::json&, const Unwritable&) { throw std::runtime_error("no form for it"); }

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor has to remove it before lines goes away.
struct LogCapture {
    LogCapture() {
        id = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::RemoveSink(id); }
    int id;
    std::vector<std::string> lines;
};

TEST(StreamSerializer, RoundTripsAnObject) {
    std::stringstream stream;
    services::StreamSerializer<Ticket>::WriteObject(stream, Ticket{42, "Ana \xc3\xa9"});
    const std::optional<Ticket> back = services::StreamSerializer<Ticket>::ReadObject(stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 42);
    EXPECT_EQ(back->holder, "Ana \xc3\xa9");
}

TEST(StreamSerializer, ANullObjectReadsAsNoneWithoutALogLine) {
    LogCapture log;
    std::stringstream stream;
    // A stored null is a valid result, not an error, so the same empty optional comes back but
    // nothing is logged.
    services::StreamSerializer<Ticket>::WriteNone(stream);
    EXPECT_FALSE(services::StreamSerializer<Ticket>::ReadObject(stream));
    EXPECT_TRUE(log.lines.empty());
}

TEST(StreamSerializer, ForeignStreamsReadAsNoneWithOneLogLine) {
    std::stringstream voucher;
    services::StreamSerializer<Voucher>::WriteObject(voucher, Voucher{5});
    const std::string wrongType = voucher.str();
    // The right type name with a value of the wrong shape.
    const std::vector<uint8_t> badShape =
        nlohmann::json::to_cbor({{"type", "Ticket"}, {"value", {{"number", "many"}, {"holder", 3}}}});
    const struct {
        const char* name;
        // Entries with a zero byte give their length explicitly, or the string would end at that
        // byte.
        std::string bytes;
    } cases[] = {
        {"another type", wrongType},
        {"wrong shape", std::string(badShape.begin(), badShape.end())},
        {"not CBOR", std::string("\xff\x00garbage", 9)},
        {"empty", ""},
        {"a bare number", std::string("\x05", 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count at exactly one line per refusal.
        LogCapture log;
        std::stringstream stream(c.bytes);
        EXPECT_FALSE(services::StreamSerializer<Ticket>::ReadObject(stream));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(SerializeBase64, RoundTripsAndRefusesBadTextAndOtherTypes) {
    using services::TextUtil;
    std::string text, error;
    ASSERT_TRUE(TextUtil::SerializeBase64(Ticket{7, "Bo"}, text, error)) << error;
    EXPECT_TRUE(error.empty());
    std::optional<Ticket> back;
    ASSERT_TRUE(TextUtil::DeserializeBase64(text, back, error)) << error;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 7);
    EXPECT_EQ(back->holder, "Bo");

    EXPECT_FALSE(TextUtil::SerializeBase64(Unwritable{}, text, error));
    // The message is the fixed prefix followed by the exception's own text.
    EXPECT_EQ(error, std::string(TextUtil::kSerializeError) + "no form for it");

    std::string voucher;
    ASSERT_TRUE(TextUtil::SerializeBase64(Voucher{3}, voucher, error));
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"another type", voucher, "holds Voucher"},
        {"not Base64", "%%%", "not Base64"},
        {"Base64 of other bytes", "Zm9vYmFy", "not a stored object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filling the result first proves that a failed read empties it, not just that it was
        // empty before.
        back = Ticket{};
        EXPECT_FALSE(TextUtil::DeserializeBase64(c.text, back, error));
        EXPECT_FALSE(back);
        // rfind with position 0 can match only at the start, so this checks that the error begins
        // with the prefix.
        EXPECT_EQ(error.rfind(TextUtil::kDeserializeError, 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
