// The records are written straight into CBOR, without a JSON document; the files must
// stay byte for byte what the JSON document's CBOR writer made of them, so that saves of
// earlier builds and of this one compare, check and read alike. Every value kind at each
// edge of its encoding, and the full game's three records, against the JSON path.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FullGame.h"
#include "model/records/RecordCbor.h"
#include "model/records/RecordIo.h"
#include "model/records/SavedRecords.h"
#include "services/saves/SaveFormat.h"

namespace saves_test {
namespace {

using model::RecordJson;
using services::SaveRecordKind;

// A record with a field of every kind the records save.
struct Probe {
    using IsSavedRecord = void;
    bool flag = false;
    int16_t small = 0;
    uint16_t smallUnsigned = 0;
    int32_t number = 0;
    uint32_t numberUnsigned = 0;
    int64_t big = 0;
    float ratio = 0;
    std::string text;
    std::unique_ptr<Probe> child;
    std::vector<std::unique_ptr<Probe>> children;
    std::vector<int32_t> numbers;
    std::vector<bool> flags;
    std::array<int16_t, 3> triple{};
    std::map<int32_t, std::string> names;

    // Self is a template parameter, so one list of names serves a const record being written and a
    // mutable one alike. A field added to Probe is compared only once it is listed here too.
    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("flag", r.flag);
        v("small", r.small);
        v("smallUnsigned", r.smallUnsigned);
        v("number", r.number);
        v("numberUnsigned", r.numberUnsigned);
        v("big", r.big);
        v("ratio", r.ratio);
        v("text", r.text);
        v("child", r.child);
        v("children", r.children);
        v("numbers", r.numbers);
        v("flags", r.flags);
        v("triple", r.triple);
        v("names", r.names);
    }
};

// The reference path: the record becomes a JSON document first, and the JSON library's own CBOR
// writer encodes that.
std::vector<uint8_t> ThroughJson(const Probe& probe) { return RecordJson::to_cbor(model::WriteRecord(probe)); }
// The path under test, which goes from the record to bytes with no document between. The buffer
// starts empty, so the result holds this record alone.
std::vector<uint8_t> Direct(const Probe& probe) {
    std::vector<uint8_t> out;
    model::WriteRecordCbor(probe, out);
    return out;
}

// Two digits a byte, high half first: 0x1f becomes "1f".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xf];
    }
    return text;
}

// Each case starts from a fresh Probe and sets only the fields it is about. The rest keep their
// defaults, so a difference points to the value named in the trace.
TEST(SaveBytesTest, EveryValueAtEachEdgeOfItsEncodingIsWrittenAsTheJsonWriterWroteIt) {
    using Limits64 = std::numeric_limits<int64_t>;
    struct Case {
        std::string name;
        std::function<void(Probe&)> set;
    };
    // Nothing set: zeros, an empty text, a null child and empty lists. It covers how absent and
    // empty values are written.
    std::vector<Case> cases = {{"defaults", [](Probe&) {}}};
    // Each head width of both integer signs, and the ends of every integer type.
    for (int64_t v : {int64_t{23}, int64_t{24}, int64_t{255}, int64_t{256}, int64_t{65535}, int64_t{65536},
                      int64_t{4294967295}, int64_t{4294967296}, Limits64::max(), int64_t{-1}, int64_t{-24},
                      int64_t{-25}, int64_t{-256}, int64_t{-257}, int64_t{-65536}, int64_t{-65537},
                      int64_t{-4294967296}, int64_t{-4294967297}, Limits64::min()})
        cases.push_back({"int64 " + std::to_string(v), [v](Probe& p) { p.big = v; }});
    // CBOR stores a negative v as -1 - v, so -32768 goes out as 32767. That and 65535 both need a
    // two-byte argument.
    cases.push_back({"int16 ends", [](Probe& p) {
                         p.small = std::numeric_limits<int16_t>::min();
                         p.smallUnsigned = std::numeric_limits<uint16_t>::max();
                     }});
    // Both take a four-byte argument: -2147483648 is stored as 2147483647, and 4294967295 as
    // itself.
    cases.push_back({"int32 ends", [](Probe& p) {
                         p.number = std::numeric_limits<int32_t>::min();
                         p.numberUnsigned = std::numeric_limits<uint32_t>::max();
                     }});
    cases.push_back({"int32 top", [](Probe& p) { p.number = std::numeric_limits<int32_t>::max(); }});
    // Negative zero must keep its sign, and 1e-45f becomes the smallest subnormal. 0.1f has no
    // exact binary form while 1.5f and -2.75f do. The bytes are compared rather than the values,
    // so NaN, which is not equal to itself, can be checked as well.
    for (float v : {-0.0f, 0.1f, 1.5f, -2.75f, 1e-45f, std::numeric_limits<float>::min(),
                    std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
        cases.push_back({"float " + std::to_string(v), [v](Probe& p) { p.ratio = v; }});
    // A CBOR length up to 23 fits in the head byte; 24 to 255 takes one more byte, 256 to 65535
    // two, and 65536 four. The lengths stand on both sides of each step.
    for (size_t length : {size_t{23}, size_t{24}, size_t{255}, size_t{256}, size_t{65535}, size_t{65536}})
        cases.push_back({"text of " + std::to_string(length), [length](Probe& p) { p.text.assign(length, 'x'); }});
    // The length in the head counts bytes, not characters: this text has 10 characters in 16
    // bytes, with sequences of two, three and four bytes.
    cases.push_back({"text beyond ASCII", [](Probe& p) { p.text = "Z\xc3\xbcrich \xe2\x9c\x88 \xf0\x9f\x9b\xab"; }});
    // List heads widen at the same counts as text heads.
    for (size_t count : {size_t{23}, size_t{24}, size_t{256}, size_t{65536}})
        cases.push_back({"list of " + std::to_string(count), [count](Probe& p) {
                             p.numbers.assign(count, -7);
                             // std::vector<bool> packs its bits and hands out proxies instead of
                             // bool references, so it is worth a check apart from the other lists.
                             p.flags.assign(count, true);
                         }});
    // A null entry has to keep its place in the list, or the record after it would move up by one.
    // The child nests two deep, to show that records are written recursively.
    cases.push_back({"records, a hole among them", [](Probe& p) {
                         p.child = std::make_unique<Probe>();
                         p.child->text = "inner";
                         p.child->child = std::make_unique<Probe>();
                         p.children.push_back(std::make_unique<Probe>());
                         p.children.push_back(nullptr);
                         p.children.push_back(std::make_unique<Probe>());
                         p.children.back()->number = -99;
                     }});
    cases.push_back({"fixed list and dictionary", [](Probe& p) {
                         p.triple = {-1, 0, 300};
                         p.flag = true;
                         // 60 entries, too many for a one-byte head. The keys run from -30 to 29,
                         // where numeric order and text order differ: -30 comes before -3 as a
                         // number, but "-3" before "-30" as text.
                         for (int32_t key = -30; key < 30; ++key) p.names[key] = "n" + std::to_string(key);
                     }});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        c.set(probe);
        const std::vector<uint8_t> expected = ThroughJson(probe);
        const std::vector<uint8_t> written = Direct(probe);
        // Short results are compared as hex so that a failure shows all their bytes; gtest cuts
        // off the print of a long vector. The big lists and texts are compared directly.
        if (expected.size() < 200) {
            EXPECT_EQ(Hex(written), Hex(expected));
        } else {
            EXPECT_EQ(written, expected);
        }
    }
}

// Whole files are compared, header included: one side serialises the record directly, the other
// frames its JSON document with EncodeSaveFile.
TEST(SaveBytesTest, TheFullGamesFilesAreTheBytesOfTheirJsonDocuments) {
    const FullGame game = MakeFullGame();
    struct Case {
        const char* name;
        std::vector<uint8_t> written;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"player", services::SerializeUser(*game.user),
         services::EncodeSaveFile(SaveRecordKind::User, model::WriteUserRecord(*game.user))},
        {"clock", services::SerializeGameTime(*game.time),
         services::EncodeSaveFile(SaveRecordKind::GameTime, model::WriteGameTimeRecord(*game.time))},
        {"passengers", services::SerializePassengers(*game.passengers),
         services::EncodeSaveFile(SaveRecordKind::Passengers, model::WritePassengersRecord(*game.passengers))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file must hold more than its header, or two files without a payload would pass as
        // equal.
        ASSERT_GT(c.expected.size(), services::SaveFileHeader::kSize);
        EXPECT_EQ(c.written, c.expected);
    }
}

// The writer serialises each record into the buffer of its previous save: a record that
// shrank must leave nothing of the longer one behind.
TEST(SaveBytesTest, ABufferThatHeldALargerSaveTakesASmallerOneWhole) {
    const FullGame game = MakeFullGame();
    std::vector<uint8_t> buffer;
    services::SerializePassengersInto(*game.passengers, buffer);
    // Taken now, because the second save below reuses the same buffer.
    const size_t larger = buffer.size();
    const auto fewer = MakePassengers(3, 2);
    services::SerializePassengersInto(*fewer, buffer);
    // Shows that the second save really is the smaller one; without that, the test would say
    // nothing about leftovers.
    EXPECT_LT(buffer.size(), larger);
    EXPECT_EQ(buffer, services::EncodeSaveFile(SaveRecordKind::Passengers, model::WritePassengersRecord(*fewer)));
    // Reading the buffer back confirms that the reader accepts it and finds the three passengers.
    const auto decoded = services::DecodePassengers(buffer);
    ASSERT_EQ(decoded.status, services::DecodeStatus::Decoded);
    EXPECT_EQ(decoded.record->allInfo.size(), 3u);
}

// The passengers are saved from a flat copy that is filled again for every save: each
// fill, with more, fewer or no entries than the last (and changed lists of needs done),
// is written as the record it copies.
TEST(SaveBytesTest, APassengersCopyFilledAgainIsWrittenAsTheRecordItCopies) {
    const FullGame game = MakeFullGame();
    auto changed = MakePassengers(40, 3);
    // Lists of zero to three entries, so lengths differ between neighbours: id 7 gets three
    // entries of 7, id 8 gets none.
    for (auto& [id, info] : changed->allInfo) info.needsDone.assign(id % 4, static_cast<uint16_t>(id));
    const auto fewer = MakePassengers(3, 2);
    const model::PBPassengers empty;
    // The order matters: from full to three, to none, up to 40, and back to the full game. The
    // copy thus shrinks, empties and grows again. The pointers only borrow; the records above own
    // the data and outlive the loop.
    const model::PBPassengers* records[] = {game.passengers.get(), fewer.get(), &empty, changed.get(),
                                            game.passengers.get()};
    // Copy and buffer are declared outside the loop on purpose: made anew for each pass, they
    // would never carry anything over from an earlier fill.
    services::PassengersCopy copy;
    std::vector<uint8_t> buffer;
    for (size_t i = 0; i < std::size(records); ++i) {
        SCOPED_TRACE("fill " + std::to_string(i));
        copy.Assign(*records[i]);
        services::SerializePassengersInto(copy, buffer);
        // The expected bytes come from the record itself, serialised into a new vector, so they
        // cannot be affected by earlier fills.
        EXPECT_EQ(buffer, services::SerializePassengers(*records[i]));
    }
}

}  // namespace
}  // namespace saves_test
