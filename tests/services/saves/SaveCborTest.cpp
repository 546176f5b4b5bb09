// The CBOR walk of the save reader against the examples of RFC 8949: every well-formed
// example of its Appendix A reads as its value or is refused cleanly (the writer never
// produces tags, indefinite lengths, simple values or integers beyond 64 bits), every
// malformed example of its Appendix F is refused, and so is text that is not UTF-8.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FullGame.h"
#include "model/records/SavedRecords.h"
#include "services/saves/SaveFormat.h"

namespace saves_test {
namespace {

using model::RecordJson;
using services::DecodeStatus;
using services::SaveFormatError;
using services::SaveRecordKind;

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The value of a payload as the save reader reads it, or nullopt when it refuses it. Any
// other way out (another exception, a crash) fails the test.
std::optional<RecordJson> Read(const std::vector<uint8_t>& payload) {
    try {
        return services::DecodeSaveFile(SaveRecordKind::User, services::FrameSavePayload(SaveRecordKind::User, payload));
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

struct WellFormed {
    const char* hex;
    // The value it reads as; nullopt when the reader refuses it.
    std::optional<RecordJson> value;
};

// Appendix A, in its order.
std::vector<WellFormed> AppendixA() {
    using J = RecordJson;
    const std::nullopt_t refused = std::nullopt;
    return {
        {"00", J(0)},
        {"01", J(1)},
        {"0a", J(10)},
        {"17", J(23)},
        {"1818", J(24)},
        {"1819", J(25)},
        {"1864", J(100)},
        {"1903e8", J(1000)},
        {"1a000f4240", J(1000000)},
        {"1b000000e8d4a51000", J(1000000000000)},
        {"1bffffffffffffffff", J(uint64_t{18446744073709551615u})},
        {"c249010000000000000000", refused},  // 18446744073709551616 as a bignum tag
        {"3bffffffffffffffff", refused},      // -18446744073709551616: below the 64-bit range
        {"c349010000000000000000", refused},  // -18446744073709551617 as a bignum tag
        {"20", J(-1)},
        {"29", J(-10)},
        {"3863", J(-100)},
        {"3903e7", J(-1000)},
        {"f90000", J(0.0)},
        {"f98000", J(-0.0)},
        {"f93c00", J(1.0)},
        {"fb3ff199999999999a", J(1.1)},
        {"f93e00", J(1.5)},
        {"f97bff", J(65504.0)},
        {"fa47c35000", J(100000.0)},
        {"fa7f7fffff", J(3.4028234663852886e+38)},
        {"fb7e37e43c8800759c", J(1.0e+300)},
        {"f90001", J(5.960464477539063e-8)},
        {"f90400", J(0.00006103515625)},
        {"f9c400", J(-4.0)},
        {"fbc010666666666666", J(-4.1)},
        {"f97c00", J(kInfinity)},
        {"f97e00", J(kNaN)},
        {"f9fc00", J(-kInfinity)},
        {"fa7f800000", J(kInfinity)},
        {"fa7fc00000", J(kNaN)},
        {"faff800000", J(-kInfinity)},
        {"fb7ff0000000000000", J(kInfinity)},
        {"fb7ff8000000000000", J(kNaN)},
        {"fbfff0000000000000", J(-kInfinity)},
        {"f4", J(false)},
        {"f5", J(true)},
        {"f6", J(nullptr)},
        {"f7", refused},    // undefined
        {"f0", refused},    // simple(16)
        {"f8ff", refused},  // simple(255)
        {"c074323031332d30332d32315432303a30343a30305a", refused},
        {"c11a514b67b0", refused},
        {"c1fb41d452d9ec200000", refused},
        {"d74401020304", refused},
        {"d818456449455446", refused},
        {"d82076687474703a2f2f7777772e6578616d706c652e636f6d", refused},
        {"40", J::binary({})},
        {"4401020304", J::binary({1, 2, 3, 4})},
        {"60", J("")},
        {"6161", J("a")},
        {"6449455446", J("IETF")},
        {"62225c", J("\"\\")},
        {"62c3bc", J("\xc3\xbc")},
        {"63e6b0b4", J("\xe6\xb0\xb4")},
        {"64f0908591", J("\xf0\x90\x85\x91")},
        {"80", J::array()},
        {"83010203", J::array({1, 2, 3})},
        {"8301820203820405", J::array({1, J::array({2, 3}), J::array({4, 5})})},
        {"98190102030405060708090a0b0c0d0e0f101112131415161718181819",
         J::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})},
        {"a0", J::object()},
        {"a201020304", refused},  // integer keys: a record's keys are texts
        {"a26161016162820203", J({{"a", 1}, {"b", J::array({2, 3})}})},
        {"826161a161626163", J::array({"a", J({{"b", "c"}})})},
        {"a56161614161626142616361436164614461656145",
         J({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}})},
        // Indefinite lengths.
        {"5f42010243030405ff", refused},
        {"7f657374726561646d696e67ff", refused},
        {"9fff", refused},
        {"9f018202039f0405ffff", refused},
        {"9f01820203820405ff", refused},
        {"83018202039f0405ff", refused},
        {"83019f0203ff820405", refused},
        {"9f0102030405060708090a0b0c0d0e0f101112131415161718181819ff", refused},
        {"bf61610161629f0203ffff", refused},
        {"826161bf61626163ff", refused},
        {"bf6346756ef563416d7421ff", refused},
    };
}

bool SameValue(const RecordJson& read, const RecordJson& expected) {
    if (expected.is_number_float() && read.is_number_float()) {
        const double a = read.get<double>();
        const double b = expected.get<double>();
        if (std::isnan(b)) return std::isnan(a);
        return a == b && std::signbit(a) == std::signbit(b);
    }
    return read == expected;
}

TEST(SaveCborTest, EveryWellFormedExampleReadsAsItsValueOrIsRefused) {
    for (const WellFormed& example : AppendixA()) {
        SCOPED_TRACE(example.hex);
        const std::optional<RecordJson> read = Read(FromHex(example.hex));
        if (!example.value) {
            EXPECT_FALSE(read.has_value()) << "read as " << read->dump();
            continue;
        }
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(SameValue(*read, *example.value)) << "read as " << read->dump();
    }
}

// The reader's integers are 64-bit: -2^63 is the lowest it takes; below that CBOR's
// negative integers have no 64-bit value and are refused (they used to wrap around).
TEST(SaveCborTest, NegativeIntegersBelowTheSignedRangeAreRefused) {
    const struct {
        const char* hex;
        std::optional<int64_t> value;
    } cases[] = {
        {"3b7fffffffffffffff", std::numeric_limits<int64_t>::min()},
        {"3b7ffffffffffffffe", std::numeric_limits<int64_t>::min() + 1},
        {"3b8000000000000000", std::nullopt},  // -2^63 - 1
        {"3bfffffffffffffffe", std::nullopt},
        {"3bffffffffffffffff", std::nullopt},  // -2^64
        {"a1616e3b8000000000000000", std::nullopt},  // inside a record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const std::optional<RecordJson> read = Read(FromHex(c.hex));
        if (!c.value) {
            EXPECT_FALSE(read.has_value()) << "read as " << read->dump();
            EXPECT_THROW(services::CheckCborShape(FromHex(c.hex)), SaveFormatError);
            continue;
        }
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(read->is_number_integer());
        EXPECT_EQ(read->get<int64_t>(), *c.value);
    }
}

// Appendix F.1: not well-formed. Each is refused by the walk, before the parser sees it.
TEST(SaveCborTest, EveryMalformedExampleIsRefused) {
    const char* const malformed[] = {
        // End of input in a head.
        "18", "19", "1a", "1b", "1901", "1a0102", "1b01020304050607", "38", "58", "78", "98", "9a01ff00", "b8", "d8",
        "f8", "f900", "fa0000", "fb000000",
        // Definite-length strings with short data.
        "41", "61", "5affffffff00", "5bffffffffffffffff010203", "7affffffff00", "7b7fffffffffffffff010203",
        // Definite-length maps and arrays not closed with enough items.
        "81", "818181818181818181", "8200", "a1", "a20102", "a100", "a2000000",
        // A tag number not followed by tag content.
        "c0",
        // Indefinite-length strings not closed by a break.
        "5f4100", "7f6100",
        // Indefinite-length maps and arrays not closed.
        "9f", "9f0102", "bf", "bf01020102", "819f", "9f8000", "9f9f9f9f9fffffffff", "9f819f819f9fffffff",
        // Reserved additional information values.
        "1c", "1d", "1e", "3c", "3d", "3e", "5c", "5d", "5e", "7c", "7d", "7e", "9c", "9d", "9e", "bc", "bd", "be", "dc",
        "dd", "de", "fc", "fd", "fe",
        // Reserved two-byte encodings of simple values.
        "f800", "f801", "f818", "f81f",
        // Indefinite-length string chunks of the wrong type, or not of definite length.
        "5f00ff", "5f21ff", "5f6100ff", "5f80ff", "5fa0ff", "5fc000ff", "5fe0ff", "7f4100ff", "5f5f4100ffff",
        "7f7f6100ffff",
        // A break on its own, or inside a definite-length array, map or tag.
        "ff", "81ff", "8200ff", "a1ff", "a1ff00", "a100ff", "a20000ff", "9f81ff", "9f829f819f9fffffffff",
        // A break where a map's value belongs.
        "bf00ff", "bf000000ff",
        // Major types 0, 1 and 6 with additional information 31.
        "1f", "3f", "df",
    };
    for (const char* hex : malformed) {
        SCOPED_TRACE(hex);
        EXPECT_THROW(services::CheckCborShape(FromHex(hex)), SaveFormatError);
        EXPECT_FALSE(Read(FromHex(hex)).has_value());
    }
}

// Text must be UTF-8 (RFC 3629): a record read with anything else could not be written
// again. Keys are texts too.
TEST(SaveCborTest, TextThatIsNotUtf8IsRefused) {
    const struct {
        const char* name;
        const char* hex;
        bool accepted;
    } cases[] = {
        {"ASCII", "63616263", true},
        {"two, three and four bytes", "69c3bce6b0b4f0908591", true},
        {"the last code point", "64f48fbfbf", true},
        {"the code point before the surrogates", "63ed9fbf", true},
        {"a lone continuation byte", "6180", false},
        {"a byte that never occurs", "61ff", false},
        {"a lead byte at the end", "6261c3", false},
        {"a lead byte without its continuation", "62c341", false},
        {"a three-byte sequence cut short", "62e6b0", false},
        {"an overlong two-byte form", "62c080", false},
        {"an overlong slash", "62c1af", false},
        {"an overlong three-byte form", "63e08080", false},
        {"an overlong four-byte form", "64f0808080", false},
        {"a high surrogate", "63eda080", false},
        {"a low surrogate", "63edbfbf", false},
        {"above the last code point", "64f4908080", false},
        {"a five-byte form", "65f888808080", false},
        {"in a key", "a16180f6", false},
        {"deep in a record", "a1616183a0a1616261ff00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> payload = FromHex(c.hex);
        if (c.accepted) {
            EXPECT_NO_THROW(services::CheckCborShape(payload));
            EXPECT_TRUE(Read(payload).has_value());
        } else {
            EXPECT_THROW(services::CheckCborShape(payload), SaveFormatError);
            EXPECT_FALSE(Read(payload).has_value());
        }
    }
}

// The whole way a record takes: a player file whose company name holds a byte that is not
// UTF-8 is damaged, not a record that the next save fails to write.
TEST(SaveCborTest, APlayerFileWithBrokenTextIsDamaged) {
    std::unique_ptr<model::PBViewUser> user = MakeFullUser();
    const std::string marker = "Marker-Name";
    user->baseCity = marker;
    std::vector<uint8_t> payload = RecordJson::to_cbor(model::WriteUserRecord(*user));
    ASSERT_EQ(services::DecodeUser(services::FrameSavePayload(SaveRecordKind::User, payload)).status,
              DecodeStatus::Decoded);
    const std::string bytes(payload.begin(), payload.end());
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    payload[at + 6] = 0xff;
    const auto decoded = services::DecodeUser(services::FrameSavePayload(SaveRecordKind::User, payload));
    EXPECT_EQ(decoded.status, DecodeStatus::Damaged);
    EXPECT_NE(decoded.error.find("UTF-8"), std::string::npos) << decoded.error;
}

}  // namespace
}  // namespace saves_test
