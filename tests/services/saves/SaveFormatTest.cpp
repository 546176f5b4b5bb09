/*
 * Checks how the save format answers good, foreign and broken bytes. Hand-built CBOR payloads go
 * straight to the shape check and also, framed as a player file, through the decoder; whole files
 * are given to the decoder of another kind; and a seeded random run edits a real player file. The
 * outcome looked for is a status rather than an escaping exception, with a record only on success.
 */
#include <random>

#include <gtest/gtest.h>

#include "FullGame.h"
#include "model/records/SavedRecords.h"
#include "services/saves/SaveFormat.h"

namespace saves_test {
namespace {

using services::DecodeStatus;
using services::SaveFormatError;
using services::SaveRecordKind;

// Joins head, repeated bytes and tail in that order. Payload({}, 3, 0x81, {0xf6}) gives 81 81 81
// f6, which in CBOR is a null inside three one-item lists.
std::vector<uint8_t> Payload(std::initializer_list<uint8_t> head, size_t repeat = 0, uint8_t repeated = 0,
                             std::initializer_list<uint8_t> tail = {}) {
    std::vector<uint8_t> bytes(head);
    bytes.insert(bytes.end(), repeat, repeated);
    bytes.insert(bytes.end(), tail);
    return bytes;
}

// Puts a matching header before the payload, so that a refusal comes from the payload and not from
// the frame.
std::vector<uint8_t> FileAround(const std::vector<uint8_t>& payload) {
    return services::FrameSavePayload(SaveRecordKind::User, payload);
}

TEST(SaveFormatTest, HostileCborIsRefusedBeforeItIsParsed) {
    struct Case {
        const char* name;
        std::vector<uint8_t> payload;
    };
    const Case cases[] = {
        {"a hundred thousand nested lists", Payload({}, 100'000, 0x81, {0xf6})},
        {"nesting one level too deep", Payload({}, services::SaveFileHeader::kMaxNesting + 1, 0x81, {0xf6})},
        {"a list claiming four billion items", Payload({0x9a, 0xff, 0xff, 0xff, 0xff, 0x00})},
        {"a map claiming 2^63 pairs", Payload({0xbb, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00})},
        {"a text longer than the data", Payload({0x7a, 0x00, 0x10, 0x00, 0x00, 'a', 'b'})},
        {"an endless list", Payload({0x9f, 0x01, 0xff})},
        {"a tag", Payload({0xc1, 0x1a, 0x00, 0x00, 0x00, 0x01})},
        {"a reserved length form", Payload({0x1c})},
        {"a simple value", Payload({0xf0})},
        {"two records", Payload({0xa0, 0xa0})},
        {"nothing", Payload({})},
        {"a float cut short", Payload({0xfb, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(services::CheckCborShape(c.payload), SaveFormatError);
        // The same bytes as above, but here the exception must have been turned into a Damaged
        // status with an error text.
        auto decoded = services::DecodeUser(FileAround(c.payload));
        EXPECT_EQ(decoded.status, DecodeStatus::Damaged);
        EXPECT_FALSE(decoded.error.empty());
    }
    // The deepest nesting allowed still reads (as a value of the wrong type here).
    EXPECT_NO_THROW(
        services::CheckCborShape(Payload({}, services::SaveFileHeader::kMaxNesting, 0x81, {0xf6})));
}

TEST(SaveFormatTest, EachRecordKindReadsOnlyItsOwnFiles) {
    const auto game = MakeFullGame();
    const auto user = services::SerializeUser(*game.user);
    const auto time = services::SerializeGameTime(*game.time);
    const auto passengers = services::SerializePassengers(*game.passengers);
    // Each file is first shown to be readable by its own decoder, so Damaged below can only come
    // from the mismatch of kinds.
    EXPECT_EQ(services::DecodeUser(user).status, DecodeStatus::Decoded);
    EXPECT_EQ(services::DecodeGameTime(time).status, DecodeStatus::Decoded);
    EXPECT_EQ(services::DecodePassengers(passengers).status, DecodeStatus::Decoded);
    EXPECT_EQ(services::DecodeUser(time).status, DecodeStatus::Damaged);
    EXPECT_EQ(services::DecodeGameTime(passengers).status, DecodeStatus::Damaged);
    EXPECT_EQ(services::DecodePassengers(user).status, DecodeStatus::Damaged);
}

// Random damage anywhere in a full player file always ends in a status, never in a crash
// or a half-read record. Half the rounds give the damaged payload a correct header, so
// the damage reaches the CBOR walker and the record reader.
TEST(SaveFormatTest, RandomDamageAlwaysGivesAStatus) {
    const std::vector<uint8_t> valid = services::SerializeUser(*MakeFullUser());
    // The payload without its header, which framed rounds damage before a new header is computed
    // over the result.
    const std::vector<uint8_t> validPayload(valid.begin() + services::SaveFileHeader::kSize, valid.end());
    // The standard fixes the sequence of mt19937 for a given seed, so a failing round can be
    // repeated.
    std::mt19937 random(20240517);
    int framedDamaged = 0;
    for (int round = 0; round < 400; ++round) {
        const bool framed = round % 2 == 1;
        std::vector<uint8_t> bytes = framed ? validPayload : valid;
        const int edits = 1 + static_cast<int>(random() % 4);
        // A cut at position 0 empties the buffer; the check then ends the edits, as the modulo
        // below would divide by zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0: bytes[at] = static_cast<uint8_t>(random()); break;
                case 1: bytes.resize(at); break;
                default: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random()));
            }
        }
        auto decoded = services::DecodeUser(framed ? FileAround(bytes) : bytes);
        // A record is present exactly when the status is Decoded, and the next line ties the error
        // text to Damaged in the same way.
        EXPECT_EQ(decoded.record != nullptr, decoded.status == DecodeStatus::Decoded);
        EXPECT_EQ(decoded.error.empty(), decoded.status != DecodeStatus::Damaged);
        if (!framed) {
            // These rounds keep the old header over changed bytes, so none may pass as a valid
            // save.
            EXPECT_NE(decoded.status, DecodeStatus::Decoded) << "round " << round;
        }
        if (framed && decoded.status == DecodeStatus::Damaged) ++framedDamaged;
    }
    // Half of the 400 rounds are framed, and some of those 200 may still decode, for instance when
    // an edit only alters a value. More than 100 must be refused, which shows that the damage
    // really gets past the header.
    EXPECT_GT(framedDamaged, 100);
}

}  // namespace
}  // namespace saves_test
