#pragma once
// The bytes of a save file: a 16-byte header (magic of the record kind, format version,
// minimum reader version, payload length, CRC-32 of the payload) followed by the record
// as CBOR. Everything here is pure: bytes in, records out, nothing on disk.
//
// Reading trusts nothing: the header, the length and the checksum are checked, the CBOR
// is walked without recursion (depth and every declared length capped) before it is
// parsed, and the record reader checks every field's type and range.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "model/records/RecordCbor.h"
#include "model/records/RecordIo.h"

namespace services {

enum class SaveRecordKind : uint8_t { User, GameTime, Passengers };

struct SaveFileHeader {
    static constexpr size_t kSize = 16;
    // What this build writes, and the oldest reader that understands it.
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr uint16_t kMinReaderVersion = 1;
    // The newest format this build reads; a file that needs a newer reader is refused.
    static constexpr uint16_t kReaderVersion = 1;
    // Containers nested deeper than this are refused (the records nest about ten deep).
    static constexpr size_t kMaxNesting = 64;
};

// A save file that cannot be read: bad header, length, checksum or CBOR.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The four magic bytes of a record kind.
std::string_view SaveMagic(SaveRecordKind kind);
// The largest file of a kind that is read at all. The passenger file's cap is the
// game's own rule (a larger file is dropped); the others only guard memory.
size_t MaxSaveFileBytes(SaveRecordKind kind);

// A whole file: header and CBOR payload.
std::vector<uint8_t> EncodeSaveFile(SaveRecordKind kind, const model::RecordJson& record);
// A file around payload bytes as they are, under a correct header.
std::vector<uint8_t> FrameSavePayload(SaveRecordKind kind, std::span<const uint8_t> payload);
// The record value of a file; throws SaveFormatError.
model::RecordJson DecodeSaveFile(SaveRecordKind kind, std::span<const uint8_t> bytes);
// Walks a CBOR item without recursion; throws SaveFormatError unless it is exactly one
// well-formed item of the kinds the writer produces, within the nesting cap, with every
// integer in the 64-bit range and every text UTF-8.
void CheckCborShape(std::span<const uint8_t> payload);

// The three records as file bytes, the payload written straight from the records'
// fields (the same bytes as EncodeSaveFile of their JSON values).
std::vector<uint8_t> SerializeUser(const model::PBViewUser& user);
std::vector<uint8_t> SerializeGameTime(const model::GameTime& time);
std::vector<uint8_t> SerializePassengers(const model::PBPassengers& passengers);
// The same into `out`, which is replaced and keeps its room: a buffer that held the
// previous save of a record takes the next one without allocating.
void SerializeUserInto(const model::PBViewUser& user, std::vector<uint8_t>& out);
void SerializeGameTimeInto(const model::GameTime& time, std::vector<uint8_t>& out);
void SerializePassengersInto(const model::PBPassengers& passengers, std::vector<uint8_t>& out);

// The passengers record copied at a frame's end, its entries in flat lists: a copy taken
// again reuses the room of the last, and copying costs a fraction of encoding, which can
// then be done off the game's thread. It is written as the record it copies (the same
// fields, the same bytes).
struct PassengersCopy {
    using IsSavedRecord = void;

    uint32_t lastId = 0;
    model::FlatDictionary<uint32_t, model::PBPassengerInfo> allInfo;

    void Assign(const model::PBPassengers& passengers) {
        lastId = passengers.lastId;
        // Each entry's list of needs done takes the room its passenger keeps for it, so
        // a passenger's next needs do not grow the copy's list step by step.
        allInfo.Assign(passengers.allInfo, [](model::PBPassengerInfo& to, const model::PBPassengerInfo& from) {
            if (to.needsDone.capacity() < from.needsDone.size()) to.needsDone.reserve(from.needsDone.capacity());
            to = from;
        });
    }
    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        model::PBPassengers::VisitFields(r, v);
    }
};
void SerializePassengersInto(const PassengersCopy& passengers, std::vector<uint8_t>& out);

// The result of reading one record: decoded, empty (the file holds no usable record) or
// damaged (with the reason). Never throws.
enum class DecodeStatus { Decoded, Empty, Damaged };

template <typename T>
struct Decoded {
    DecodeStatus status = DecodeStatus::Damaged;
    std::unique_ptr<T> record;
    std::string error;
};

// A player record without a company counts as empty: the game cannot run on it.
Decoded<model::PBViewUser> DecodeUser(std::span<const uint8_t> bytes);
Decoded<model::GameTime> DecodeGameTime(std::span<const uint8_t> bytes);
Decoded<model::PBPassengers> DecodePassengers(std::span<const uint8_t> bytes);

}  // namespace services
