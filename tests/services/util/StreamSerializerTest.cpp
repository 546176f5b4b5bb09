#include "services/util/StreamSerializer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Log.h"

namespace {

struct Ticket {
    static constexpr std::string_view kStreamType = "Ticket";
    int32_t number = 0;
    std::string holder;
};
void to_json(nlohmann::json& j, const Ticket& t) { j = {{"number", t.number}, {"holder", t.holder}}; }
void from_json(const nlohmann::json& j, Ticket& t) {
    j.at("number").get_to(t.number);
    j.at("holder").get_to(t.holder);
}

struct Voucher {
    static constexpr std::string_view kStreamType = "Voucher";
    int32_t amount = 0;
};
void to_json(nlohmann::json& j, const Voucher& v) { j = {{"amount", v.amount}}; }
[[maybe_unused]] void from_json(const nlohmann::json& j, Voucher& v) { j.at("amount").get_to(v.amount); }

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
        LogCapture log;
        std::stringstream stream(c.bytes);
        EXPECT_FALSE(services::StreamSerializer<Ticket>::ReadObject(stream));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

}  // namespace
