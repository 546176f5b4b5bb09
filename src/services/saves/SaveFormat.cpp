/*
 * Turns the save records into file bytes and back, without touching the disk. Writing lays the
 * CBOR payload down behind 16 reserved bytes and fills in the header last, because the header
 * needs the payload's length and checksum. Reading runs the other way: size cap, header fields,
 * checksum, a walk over the CBOR structure, the parser, then the reader of that record. Each step
 * relies on the ones before it, so their order matters. Inside, failures travel as exceptions; the
 * typed decoders at the end turn them into a status and an error text.
 */
#include "services/saves/SaveFormat.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string_view>

#include "engine/base/Codec.h"
#include "model/records/RecordCbor.h"
#include "model/records/SavedRecords.h"

namespace services {
namespace {

// Each magic must stay exactly four bytes long: PutHeader copies it whole to offset 0, and the
// format version starts at offset 4.
constexpr std::string_view kUserMagic = "APSU";
constexpr std::string_view kGameTimeMagic = "APST";
constexpr std::string_view kPassengersMagic = "APSP";

// The caps count the whole file, header included, so a passenger file of 500,000 bytes carries at
// most 499,984 bytes of payload.
constexpr size_t kMaxUserFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxGameTimeFileBytes = 4 * 1024;
constexpr size_t kMaxPassengerFileBytes = 500'000;

// Header numbers are stored low byte first, whatever the machine's own order: 0x0102 becomes the
// bytes 02 01.
void PutU16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
// Neither reader checks bounds. DecodeSaveFile calls them only after it has made sure that a full
// header is there.
uint16_t GetU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t GetU32(std::span<const uint8_t> b, size_t at) {
    // The bytes are widened to unsigned before the shift; a plain byte would promote to int, and
    // 0x80 or more shifted by 24 would reach its sign bit.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The header of a payload, into the 16 bytes at `at`.
void PutHeader(uint8_t* at, SaveRecordKind kind, std::span<const uint8_t> payload) {
    const std::string_view magic = SaveMagic(kind);
    std::copy(magic.begin(), magic.end(), at);
    PutU16(at + 4, SaveFileHeader::kFormatVersion);
    PutU16(at + 6, SaveFileHeader::kMinReaderVersion);
    PutU32(at + 8, static_cast<uint32_t>(payload.size()));
    // The checksum covers the payload alone, not the header in front of it.
    PutU32(at + 12, engine::codec::Crc32(payload.data(), payload.size()));
}

// A whole file in `out`: the record is written behind room for the header, which is
// filled in once the payload's length and checksum are known.
template <typename T>
void SerializeRecordInto(SaveRecordKind kind, const T& record, std::vector<uint8_t>& out) {
    // The snapshot buffers go round between the game and the writer; each starts with
    // room for a small record, so the first saves of a record do not grow it step by step.
    constexpr size_t kFirstRoom = 4096;
    if (out.capacity() < kFirstRoom) out.reserve(kFirstRoom);
    // Shrinking to the header size drops the previous save's payload but keeps the buffer's
    // capacity. Any old header bytes left here are overwritten by PutHeader.
    out.resize(SaveFileHeader::kSize);
    model::WriteRecordCbor(record, out);
    // The span is taken only after the record is written, since appending may move the buffer and
    // leave an earlier pointer dangling.
    const std::span<const uint8_t> payload(out.data() + SaveFileHeader::kSize, out.size() - SaveFileHeader::kSize);
    PutHeader(out.data(), kind, payload);
}

// Being noreturn, it can end a switch case or a catch block with no break or return after it.
[[noreturn]] void Fail(const std::string& what) { throw SaveFormatError(what); }

// Reads the argument of a CBOR item head whose additional information is `info`.
uint64_t ReadArgument(std::span<const uint8_t> p, size_t& pos, uint8_t info) {
    // Values below 24 sit in the head byte itself; 24 to 27 announce 1, 2, 4 or 8 bytes that
    // follow. The rest, including the indefinite-length form 31, are refused.
    if (info < 24) return info;
    size_t width = 0;
    switch (info) {
        case 24: width = 1; break;
        case 25: width = 2; break;
        case 26: width = 4; break;
        case 27: width = 8; break;
        default: Fail("save data uses an unsupported CBOR length form");
    }
    if (p.size() - pos < width) Fail("save data ends inside a CBOR item");
    uint64_t value = 0;
    // CBOR arguments are high byte first, unlike the file header: the bytes 19 01 f4 have info 25,
    // so two bytes are read and give 1 * 256 + 244 = 500.
    for (size_t i = 0; i < width; ++i) value = (value << 8) | p[pos + i];
    pos += width;
    return value;
}

// True when the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no surrogates,
// nothing above U+10FFFF. The JSON writer refuses any other text, so a record read with
// it could never be saved again.
bool IsUtf8(std::span<const uint8_t> text) {
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint8_t low = 0x80;  // the range of the byte after the lead
        uint8_t high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) low = 0xa0;   // overlong
            if (lead == 0xed) high = 0x9f;  // surrogates
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;   // overlong
            if (lead == 0xf4) high = 0x8f;  // above U+10FFFF
        } else {
            // Refuses stray continuation bytes (80 to bf), the leads c0 and c1, which could only
            // start overlong forms, and everything from f5 up.
            return false;
        }
        // Must come before the following bytes are indexed, as a sequence may be cut off by the
        // end of the text.
        if (text.size() - i < length) return false;
        if (text[i + 1] < low || text[i + 1] > high) return false;
        // Only the byte right after the lead has a narrowed range. For example ed a0 80, a
        // surrogate, already fails there, while e2 82 ac passes both checks.
        for (size_t k = 2; k < length; ++k)
            if (text[i + k] < 0x80 || text[i + k] > 0xbf) return false;
        i += length;
    }
    return true;
}

template <typename T>
Decoded<T> DecodeWith(SaveRecordKind kind, std::span<const uint8_t> bytes,
                      std::unique_ptr<T> (*read)(const model::RecordJson&)) {
    Decoded<T> result;
    try {
        const model::RecordJson value = DecodeSaveFile(kind, bytes);
        // A file that is intact but holds a CBOR null is Empty, not Damaged, and so carries no
        // error text.
        if (value.is_null()) {
            result.status = DecodeStatus::Empty;
            return result;
        }
        result.record = read(value);
        result.status = result.record ? DecodeStatus::Decoded : DecodeStatus::Empty;
    } catch (const std::exception& e) {
        result.status = DecodeStatus::Damaged;
        result.record.reset();
        result.error = e.what();
    }
    return result;
}

}  // namespace

std::string_view SaveMagic(SaveRecordKind kind) {
    switch (kind) {
        case SaveRecordKind::User: return kUserMagic;
        case SaveRecordKind::GameTime: return kGameTimeMagic;
        case SaveRecordKind::Passengers: return kPassengersMagic;
    }
    // Reached only by a value outside the enum, which is treated as a user record.
    return kUserMagic;
}

size_t MaxSaveFileBytes(SaveRecordKind kind) {
    switch (kind) {
        case SaveRecordKind::User: return kMaxUserFileBytes;
        case SaveRecordKind::GameTime: return kMaxGameTimeFileBytes;
        case SaveRecordKind::Passengers: return kMaxPassengerFileBytes;
    }
    return kMaxUserFileBytes;
}

std::vector<uint8_t> EncodeSaveFile(SaveRecordKind kind, const model::RecordJson& record) {
    return FrameSavePayload(kind, model::RecordJson::to_cbor(record));
}

std::vector<uint8_t> FrameSavePayload(SaveRecordKind kind, std::span<const uint8_t> payload) {
    std::vector<uint8_t> out(SaveFileHeader::kSize);
    out.reserve(SaveFileHeader::kSize + payload.size());
    PutHeader(out.data(), kind, payload);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

model::RecordJson DecodeSaveFile(SaveRecordKind kind, std::span<const uint8_t> bytes) {
    if (bytes.size() > MaxSaveFileBytes(kind)) Fail("save file is larger than " + std::to_string(MaxSaveFileBytes(kind)) + " bytes");
    // This check keeps the header reads below in bounds and the payload size subtraction from
    // wrapping below zero.
    if (bytes.size() < SaveFileHeader::kSize) Fail("save file is shorter than its header");
    const std::string_view magic = SaveMagic(kind);
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), magic.size()) != magic)
        Fail("not a save file of this kind");
    // Only the minimum reader version decides whether a file is refused. The format version at
    // offset 4 is not consulted here.
    const uint16_t minReader = GetU16(bytes, 6);
    if (minReader > SaveFileHeader::kReaderVersion)
        Fail("save file needs reader version " + std::to_string(minReader) + ", this game reads version " +
             std::to_string(SaveFileHeader::kReaderVersion));
    const uint32_t length = GetU32(bytes, 8);
    if (length != bytes.size() - SaveFileHeader::kSize)
        Fail("save file holds " + std::to_string(bytes.size() - SaveFileHeader::kSize) + " payload bytes, its header says " +
             std::to_string(length));
    const std::span<const uint8_t> payload = bytes.subspan(SaveFileHeader::kSize);
    if (engine::codec::Crc32(payload.data(), payload.size()) != GetU32(bytes, 12)) Fail("save file checksum mismatch");
    // Runs before the parser, so that nesting depth and declared counts are already bounded when
    // it builds values from them.
    CheckCborShape(payload);
    try {
        return model::RecordJson::from_cbor(payload.begin(), payload.end());
    } catch (const model::RecordJson::exception& e) {
        Fail(std::string("save data does not parse: ") + e.what());
    }
}

void CheckCborShape(std::span<const uint8_t> p) {
    // Items still to read in each open container, innermost last.
    std::vector<uint64_t> open;
    size_t pos = 0;
    bool first = true;
    while (first || !open.empty()) {
        first = false;
        // Every item read, containers included, uses up one place in the container around it. For
        // 81 81 01, a list in a list, the stack goes 1, then 0 1, then 0 0; both are popped and
        // the walk ends.
        if (!open.empty()) --open.back();
        if (pos >= p.size()) Fail("save data ends inside a CBOR item");
        const uint8_t head = p[pos++];
        const uint8_t major = head >> 5;
        const uint8_t info = head & 0x1f;
        const size_t left = p.size() - pos;
        uint64_t items = 0;
        switch (major) {
            case 0: ReadArgument(p, pos, info); break;
            case 1:
                // The negative integer -1 - n: below -2^63 it has no 64-bit value.
                if (ReadArgument(p, pos, info) > uint64_t(std::numeric_limits<int64_t>::max()))
                    Fail("save data holds an integer below the 64-bit range");
                break;
            case 2:  // byte and text strings
            case 3: {
                const uint64_t length = ReadArgument(p, pos, info);
                // Compared as 64-bit values before the cast to size_t, so a huge declared length
                // cannot be cut down to a small one.
                if (length > p.size() - pos) Fail("a CBOR string runs past the end of the save data");
                if (major == 3 && !IsUtf8(p.subspan(pos, static_cast<size_t>(length))))
                    Fail("save data holds text that is not UTF-8");
                pos += static_cast<size_t>(length);
                break;
            }
            case 4: items = ReadArgument(p, pos, info); break;
            case 5: {
                const uint64_t pairs = ReadArgument(p, pos, info);
                // Guards the doubling below: 2^63 pairs would wrap to 0 items and pass as an empty
                // map. The exact bound is checked after the switch.
                if (pairs > left) Fail("a CBOR map runs past the end of the save data");
                items = pairs * 2;
                break;
            }
            case 6: Fail("save data holds a CBOR tag");
            default:  // 7: simple values and floats
                if (info >= 20 && info <= 22) break;  // false, true, null
                if (info == 25 || info == 26 || info == 27) {
                    const size_t width = info == 25 ? 2 : (info == 26 ? 4 : 8);
                    if (p.size() - pos < width) Fail("save data ends inside a CBOR number");
                    pos += width;
                    break;
                }
                // Covers undefined, the other simple values and the break code.
                Fail("save data holds an unsupported CBOR value");
        }
        // Every item takes at least one byte, so a count above the bytes left is a lie.
        if (items > p.size() - pos) Fail("a CBOR list runs past the end of the save data");
        // An empty list or map is complete at once and is never pushed. The cap counts containers
        // open at the same time, so 64 levels pass and the 65th fails.
        if (items > 0) {
            if (open.size() >= SaveFileHeader::kMaxNesting) Fail("save data is nested too deeply");
            open.push_back(items);
        }
        while (!open.empty() && open.back() == 0) open.pop_back();
    }
    if (pos != p.size()) Fail("save data has bytes after its record");
}

std::vector<uint8_t> SerializeUser(const model::PBViewUser& user) {
    std::vector<uint8_t> out;
    SerializeUserInto(user, out);
    return out;
}
std::vector<uint8_t> SerializeGameTime(const model::GameTime& time) {
    std::vector<uint8_t> out;
    SerializeGameTimeInto(time, out);
    return out;
}
std::vector<uint8_t> SerializePassengers(const model::PBPassengers& passengers) {
    std::vector<uint8_t> out;
    SerializePassengersInto(passengers, out);
    return out;
}

void SerializeUserInto(const model::PBViewUser& user, std::vector<uint8_t>& out) {
    SerializeRecordInto(SaveRecordKind::User, user, out);
}
void SerializeGameTimeInto(const model::GameTime& time, std::vector<uint8_t>& out) {
    SerializeRecordInto(SaveRecordKind::GameTime, time, out);
}
void SerializePassengersInto(const model::PBPassengers& passengers, std::vector<uint8_t>& out) {
    SerializeRecordInto(SaveRecordKind::Passengers, passengers, out);
}
// Uses the same record kind as the live passengers, so DecodePassengers reads either file.
void SerializePassengersInto(const PassengersCopy& passengers, std::vector<uint8_t>& out) {
    SerializeRecordInto(SaveRecordKind::Passengers, passengers, out);
}

Decoded<model::PBViewUser> DecodeUser(std::span<const uint8_t> bytes) {
    Decoded<model::PBViewUser> result = DecodeWith(SaveRecordKind::User, bytes, &model::ReadUserRecord);
    // The record is dropped along with the status, so a caller that sees Decoded can rely on both
    // the record and its company being there.
    if (result.status == DecodeStatus::Decoded && result.record->myCompany == nullptr) {
        result.status = DecodeStatus::Empty;
        result.record.reset();
    }
    return result;
}

Decoded<model::GameTime> DecodeGameTime(std::span<const uint8_t> bytes) {
    return DecodeWith(SaveRecordKind::GameTime, bytes, &model::ReadGameTimeRecord);
}

Decoded<model::PBPassengers> DecodePassengers(std::span<const uint8_t> bytes) {
    return DecodeWith(SaveRecordKind::Passengers, bytes, &model::ReadPassengersRecord);
}

}  // namespace services
